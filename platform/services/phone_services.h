#pragma once

#include "platform/services/local_service.h"

namespace Platform {

/// The social network's kit, which hears when the app is used. Its journal is "social".
class SocialService : public LocalService {
public:
    /// The kit has put a screen of its own over the game (false), or has taken it away (true).
    Event<bool> GameShown;

    SocialService() : LocalService("social") {}
    static SocialService& Current() { return Engine::Local<SocialService>(); }
    virtual ~SocialService() = default;

    virtual bool IsInitialized() const { return isInitialized; }
    /// `done` is called also when that has failed.
    virtual void Initialize(std::function<void()> done, std::string_view locale = {});
    virtual void ActivateApp() { Record("activate_app"); }
    virtual void EnableAdvertiserTracking() { Record("enable_advertiser_tracking"); }

private:
    bool isInitialized = false;
};

enum class ReviewErrorCode { NoError, ErrorRequestingFlow, ErrorLaunchingFlow, StoreNotFound };

/// The store's dialogue for rating the app. Its journal is "review".
class ReviewService : public LocalService {
public:
    ReviewService() : LocalService("review") {}
    static ReviewService& Current() { return Engine::Local<ReviewService>(); }
    virtual ~ReviewService() = default;

    virtual void RequestFlow(std::function<void(ReviewErrorCode)> done) {
        Call("request", ReviewErrorCode::ErrorRequestingFlow, std::move(done));
    }
    virtual void LaunchFlow(std::function<void(ReviewErrorCode)> done) {
        Call("launch", ReviewErrorCode::ErrorLaunchingFlow, std::move(done));
    }

private:
    void Call(std::string_view call, ReviewErrorCode failure, std::function<void(ReviewErrorCode)> done);
};

struct NotificationChannel {
    std::string Id, Name;
    int Importance = 0;
    std::string Description;
};

/// Reminders that the phone shows while the game is closed. Its journal is "notifications", and what is scheduled
/// stands in "services/notifications.json".
class NotificationService : public LocalService {
public:
    NotificationService() : LocalService("notifications") {}
    static NotificationService& Current() { return Engine::Local<NotificationService>(); }
    virtual ~NotificationService() = default;

    virtual bool HasPermission(std::string_view permission) const { return granted == permission; }
    virtual void RequestPermission(const std::string& permission);
    virtual void RegisterChannel(const NotificationChannel& channel);
    /// Returns the notification's id.
    virtual int Send(std::string_view title, std::string_view text, DateTime localFireTime, std::string_view channelId);
    virtual void CancelAll();

private:
    /// Once for all the changes of a frame.
    void StoreScheduleSoon();

    std::string granted;
    std::vector<std::string> channelIds;
    Json::Array schedule;
    bool isStorePending = false;
};

/// Opens web addresses in the browser. Its journal is "urls".
class UrlOpener : public LocalService {
public:
    std::function<bool(const std::string& url)> Browser;  ///< Set by the host; without one, opening is only recorded.

    UrlOpener() : LocalService("urls") {}
    static UrlOpener& Current() { return Engine::Local<UrlOpener>(); }
    virtual ~UrlOpener() = default;

    /// False when that fails, and for anything but a plain http or https address.
    virtual bool Open(const std::string& url);
};

}  // namespace Platform
