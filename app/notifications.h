#pragma once

#include "foundation/common.h"

namespace Tallowick::Core {

/// Hands the reminders to the phone. Every start replaces those of the one before.
class MobileNotificationRegister {
public:
    struct NotificationMessage {
        std::string title, msg;
        DateTime tm;  ///< Local.
    };

    /// Nothing waits for the answer to the permission.
    static constexpr bool isInitialized = true;

    static std::vector<NotificationMessage>& notificationMessageList() {
        return Engine::Local<MobileNotificationRegister>().messages;
    }

    /// Asks for the permission, once in an installation.
    static void Initilize();
    static void RegistMobileNotification();
    static void CancelAllNotifications();
    static std::string_view GetRequestInfo() { return "\n RequestAuthorization:"; }
    static bool IsGranted() { return true; }

private:
    std::vector<NotificationMessage> messages;
};

/// The texts of the reminders, and their times.
struct LocalPushMsg {
    /// Draws 15 texts and lays them over the next 13 days. It runs by itself after the first scene has loaded.
    static void RegistMobileNotifications();
};

}  // namespace Tallowick::Core
