/*
 * Plays the part of a phone's social, review, notification and browser services. Calls are
 * recorded first, and those with a delayed outcome then pass through `Reply`, where `Behaviour`
 * decides between success, failure and silence. Notifications are also kept in a schedule that is
 * written to a file as a whole.
 */
#include "platform/services/phone_services.h"

#include "platform/base/date_format.h"

namespace Platform {

void SocialService::Initialize(std::function<void()> done, std::string_view locale) {
    Record("initialize", {{"locale", locale}});
    Reply([this, done = std::move(done)](bool isSuccess) {
        // `done` runs after a failure too, so the caller has to look at the flag to learn the
        // outcome. A failed repeat also resets an earlier success.
        isInitialized = isSuccess;
        done();
    });
}

void ReviewService::Call(std::string_view call, ReviewErrorCode failure, std::function<void(ReviewErrorCode)> done) {
    Record(call);
    Reply([failure, done = std::move(done)](bool isSuccess) { done(isSuccess ? ReviewErrorCode::NoError : failure); });
}

void NotificationService::RequestPermission(const std::string& permission) {
    Record("request_permission", {{"permission", permission}});
    // A refusal stores an empty text, which also wipes a permission granted before.
    Reply([this, permission](bool isGranted) { granted = isGranted ? permission : ""; });
}

void NotificationService::RegisterChannel(const NotificationChannel& channel) {
    // The first registration of an id wins: a repeat is neither recorded nor applied, even with
    // another name or importance.
    if (std::ranges::count(channelIds, channel.Id) > 0) return;
    channelIds.push_back(channel.Id);
    Record("register_channel", {{"id", channel.Id},
                                {"name", channel.Name},
                                {"importance", channel.Importance},
                                {"description", channel.Description}});
}

int NotificationService::Send(std::string_view title, std::string_view text, DateTime localFireTime,
                              std::string_view channelId) {
    // Ids count from 1 by the length of the schedule, so after `CancelAll` the next notification
    // is 1 again.
    const int id = static_cast<int>(schedule.size()) + 1;
    const Json::Object notification{{"id", id},
                                    {"channel", channelId},
                                    {"fire_time", FormatDate(localFireTime, "yyyy-MM-dd HH:mm")},
                                    {"title", title},
                                    {"text", text}};
    schedule.emplace_back(notification);
    Record("send", notification);
    StoreScheduleSoon();
    return id;
}

void NotificationService::CancelAll() {
    schedule.clear();
    Record("cancel_all");
    StoreScheduleSoon();
}

void NotificationService::StoreScheduleSoon() {
    // One pending task serves all changes made before it runs: three sends in a row cause a single
    // write.
    if (std::exchange(isStorePending, true)) return;
    Engine::Current().MainThread()->Post([this] {
        isStorePending = false;
        const Path file = Engine::Current().DataFolder() / "services/notifications.json";
        // The schedule is read here and not when the task was posted, so the file also gets
        // changes made in between.
        if (const std::error_code problem = Files::Replace(file, Json(schedule).Dump(2))) {
            Log::Warning("{} cannot be written: {}", file.string(), problem.message());
        }
    });
}

bool UrlOpener::Open(const std::string& url) {
    const bool isWeb = url.starts_with("http://") || url.starts_with("https://");
    // Refuses spaces and control characters anywhere in the address. The unsigned type matters:
    // bytes above 127, as in UTF-8 text, could count as negative otherwise and be refused.
    if (!isWeb || std::ranges::any_of(url, [](unsigned char c) { return c <= ' '; })) return false;
    Record("open", {{"url", url}});
    // Without a `Browser` the opening counts as done; failing and silent conduct both give false,
    // though the call is already recorded.
    return Behaviour == Conduct::Answers && (!Browser || Browser(url));
}

}  // namespace Platform
