#pragma once

#include "foundation/common.h"

namespace Tallowick::Core {

/// Tells the team's chat channel of the errors of a development build: each call stack once a run, as an alert, a
/// thread reply with the device and the call stack, and a capture of the screen. It also raises the build's error
/// flag in the test database. Nothing is sent unless the chat address (TARNMOOR_CHAT_URL), its token
/// (TARNMOOR_CHAT_TOKEN) or the database (TARNMOOR_TEST_DB_URL) is set; the token is never written anywhere.
class ChatLogger {
public:
    static constexpr std::string_view JNN_COLOR = "color";
    static constexpr std::string_view JNN_TITLE = "title";
    static constexpr std::string_view JNN_TEXT = "text";
    static constexpr std::string_view JNN_THREAD_TS = "ts";
    /// What the alert names as the platform, whatever it runs on.
    static constexpr std::string_view PLATFORM_TYPE = "Android";

    static bool IsInited() { return State().isInited; }
    static const std::string& ChatChannelId();
    static const std::string& ChatUserId();

    /// Notes the device's facts for the thread replies, once.
    static void Init();
    /// Reports one logged error (its text and call stack) in a development build, unless its call stack was
    /// reported already in this run.
    static void Send(std::string_view condition, std::string_view stackTrace);

    /// The alert's text: the build, the platform, version and name, and whom it mentions.
    static std::string AlertText();
    /// The path of the error flag in the test database.
    static std::string ErrorFlagPath();

private:
    /// One coloured block of a message.
    struct Attachment {
        std::string Color, Title, Text;
    };
    struct Reports {
        bool isInited = false;
        std::vector<std::int32_t> _reportedHashes;  ///< Of the call stacks reported in this run.
        std::vector<Attachment> _additionalDatas;   ///< The device's facts.
        int captures = 0;                           ///< Each report captures the screen to a file of its own.
    };
    static Reports& State() { return Engine::Local<Reports>(); }

    static void AddAdditionalData(std::string title, std::string contents);
    static void SendErrorEvent();
    static Routine Co_Send(std::string condition, std::string stackTrace);
    /// The records as one object under fresh keys, as the chat service takes them.
    static std::string AttachmentsText(std::span<const Attachment> records);
};

}  // namespace Tallowick::Core
