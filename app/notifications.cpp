/*
 * Draws reminder texts, gives each a local time and hands them to the phone's notification
 * service. A load hook fills the shared message list, and `RegistMobileNotification` later cancels
 * the earlier reminders and sends that list. The list therefore has to be filled first: with an
 * empty one, registering only cancels. Two stored preferences remember that the permission was
 * requested and that a development build has had its early showing.
 */
#include "app/notifications.h"

#include "app/build_setting.h"
#include "foundation/collection_extensions.h"
#include "platform/base/text_format.h"
#include "platform/services/phone_services.h"

namespace Tallowick::Core {
namespace {

using namespace std::chrono_literals;

// This only fills the list. Nothing reaches the phone until `RegistMobileNotification` is called.
const LoadHook kDrawSchedule(LoadHook::AfterFirstScene, &LocalPushMsg::RegistMobileNotifications);

constexpr const char* kPermission = "android.permission.POST_NOTIFICATIONS";

/// Title and content.
constexpr std::array<std::pair<const char*, const char*>, 20> kTexts{{
    {"🌟 A Flavor to Remember!", "Baristas are raving about today's roast—have a sip and see why!"},
    {"🌙 Late-Night Brew!", "Craving coffee at midnight? We're always here to serve you."},
    {"📈 Brew Up More Sales!", "Upgrade your café and bring in more loyal customers!"},
    {"🏙️ Open Your Flagship Café!", "Bring your signature drinks to a brand-new location."},
    {"🌍 Share Your Coffee with the World!", "Introduce your flavors to coffee lovers across the globe."},
    {"👨🍳 Refine Your Craft!", "Perfect your pour and make every cup unforgettable."},
    {"👥 Build Your Dream Team!", "Hire skilled baristas and keep the café running smooth."},
    {"💰 Profits Are Pouring In!", "What will you reinvest in—equipment, décor, or a new recipe?"},
    {"📦 Fresh Beans Delivered!", "Your new stock is here—start brewing with the freshest roasts."},
    {"🍩 Sweet Surprise!", "Daily rewards are waiting—don't miss today's treat!"},
    {"🎁 Tips Are Waiting!", "You've been away, but your café kept earning. Claim now!"},
    {"👥 The Line's Getting Long!", "Serve handcrafted drinks and keep every guest smiling."},
    {"🔥 Let's Crush Today's Goal!", "Team up with your crew and hit peak sales together!"},
    {"✨ Your Café, Your Stage!", "Show the world your style and make your café shine."},
    {"⚠️ Rush Hour's Brewing!", "Orders are piling up—time to hustle and stay ahead!"},
    {"🧁 Fresh from the Oven!", "The scent of warm pastries is filling the air. Care for a bite?"},
    {"🎨 Style Meets Coffee", "Your café is looking sharp—customers love your sense of design!"},
    {"🎉 Something Special's Brewing", "It's a great day to drop by. There's a little surprise in every cup!"},
    {"🚚 Fresh Stock Incoming!", "The morning rush is over, and supplies are right on time."},
    {"📣 Your Fans Are Talking!", "Word is spreading fast—keep serving great coffee to grow your buzz!"},
}};

// Gives 2 + 7 + 6 = 15 times, not in order of time. Called on a Monday at 10:00, it gives that day
// at 13:00 and 22:00, then noon from Tuesday to the next Monday, then 18:00 on every second day
// from Thursday on.
std::vector<DateTime> ScheduleFrom(DateTime now) {
    const DateTime tomorrow = now.Date() + 24h;
    std::vector<DateTime> times{now + 3h, now + 12h};
    for (int day = 0; day < 7; ++day) times.push_back(tomorrow + 12h + day * 24h);
    // Days 2, 4, 6, 8, 10 and 12 after tomorrow, so the last reminder falls 13 days from today.
    for (int day = 2; day <= 12; day += 2) times.push_back(tomorrow + 18h + day * 24h);
    return times;
}

/// Brackets an operation's lines with "Begin" and "End".
class Operation {
public:
    explicit Operation(std::string_view name) : name(name) { Note("Begin"); }
    // Written by the destructor so that early returns are closed with "End" too.
    ~Operation() { Note("End"); }

    void Note(std::string_view text) const { Log::Info("[Tallowick.MobileNotiRegister.{}] {}", name, text); }

private:
    // A view, so the name must outlive the operation; the callers here pass literals.
    std::string_view name;
};

}  // namespace

void MobileNotificationRegister::Initilize() {
    const Operation log("Initilize");
    if (NotificationService::Current().HasPermission(kPermission)) return log.Note("Has Permission True");
    if (Prefs().GetInt("request_noti") != 0) return log.Note("Already Requested");
    // Stored before the request is made, so a request that is never answered still counts as made
    // and is not repeated.
    Prefs().SetInt("request_noti", 1);
    NotificationService::Current().RequestPermission(kPermission);
    log.Note("Request");
}

void MobileNotificationRegister::RegistMobileNotification() {
    const Operation log("RegistMobileNotification");
    const NotificationChannel channel{"game_channel0", "Default Channel", 3, "Generic notifications"};
    const bool isDevelopment = BuildTools::BuildSetting::IS_DEV();
    // Cancelling has to come before the sending, or it would also remove the reminders sent below.
    CancelAllNotifications();
    for (const auto& [title, msg, tm] : notificationMessageList()) {
        log.Note(fmt::format("Begin. title: {},  msg: {},  time: {}", title, msg, ToText(tm)));
        // A developer sees them all at once, the first time.
        const DateTime time = isDevelopment && Prefs().GetInt("PUSH_TEST") == 0 ? Time::LocalNow() + 1min : tm;
        // The channel is registered before the message that refers to it by id.
        NotificationService::Current().RegisterChannel(channel);
        const int id = NotificationService::Current().Send(title, msg, time, channel.Id);
        log.Note(FormatText("Result. title: {0}, msg: {1}, time: {2}, result: {3}", title, msg, time, id));
    }
    // Set after the loop, so that the whole list gets the early time on that first run. Set inside
    // it, only the first message would.
    if (isDevelopment) Prefs().SetInt("PUSH_TEST", 1);
}

void MobileNotificationRegister::CancelAllNotifications() {
    const Operation log("CancelAllNotifications");
    NotificationService::Current().CancelAll();
}

void LocalPushMsg::RegistMobileNotifications() {
    // A copy, because the constant list cannot be shuffled.
    auto texts = kTexts;
    Util::CollectionExtensions::Shuffle(texts);
    const auto* text = texts.begin();
    // `text` moves on without a bounds check, so the schedule must not hold more times than there
    // are texts. With 15 times and 20 texts, five stay unused and none appears twice in a draw.
    for (const DateTime time : ScheduleFrom(Time::LocalNow())) {
        // Messages are appended and the list is not cleared here, so a second call would add
        // another 15.
        MobileNotificationRegister::notificationMessageList().push_back({text->first, text->second, time});
        ++text;
    }
}

}  // namespace Tallowick::Core
