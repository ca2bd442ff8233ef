/*
 * Turns a logged error of a development build into a chat report and an error flag in the test
 * database. Send filters by build and by call stack, then starts two coroutines that run on over
 * later frames: SendErrorEvent raises the flag, and Co_Send posts the alert, the thread reply and
 * the screen capture. Those three go out strictly in turn, since each later message needs an id
 * from the answer to an earlier one, and a failed step ends the report. The hashes, device facts
 * and capture counter they share live in State().
 */
#include "devtools/chat_logger.h"

#include "analytics/record_files.h"
#include "app/app_state.h"
#include "app/build_setting.h"
#include "devtools/text_hash.h"
#include "platform/base/environment.h"
#include "platform/base/http.h"
#include "platform/base/unicode.h"
#include "platform/render/renderer.h"

namespace Tallowick::Core {
namespace {

using BuildTools::BuildSetting;

/// Errors of the ad service are its own business: they are reported, but raise no flag.
constexpr std::string_view kAdServiceWord = "mediation";

// Turns a version such as 1.2.3 into 1_2_3, so that the only dot ErrorFlagPath itself adds is the
// one before json.
std::string WithUnderscores(std::string text) {
    std::ranges::replace(text, '.', '_');
    return text;
}

/// The bot's token, which authorises every request; it is sent to the chat service and written nowhere else.
std::string S_TOKEN() {
    return EnvironmentValue("TARNMOOR_CHAT_TOKEN");
}

/// A web method of the chat service; empty when no address or token is set.
std::string ChatMethod(std::string_view method) {
    // Without a token the result is empty even when an address is set, and Co_Send takes an empty
    // address as the sign to stop.
    return S_TOKEN().empty() ? "" : Analytics::ServerAddress("TARNMOOR_CHAT_URL", fmt::format("/{}", method));
}

std::string IconEmoji() {
    return fmt::format(":{}:", BuildSetting::CODE());
}

/// 8-4-4-4-12 hexadecimal digits, different for every call.
std::string NewGuid() {
    static int made = 0;
    // The counter goes into the text handed over, so two calls in one run never ask with the same
    // text.
    const std::string hex = Analytics::NewIdentifier(fmt::format("chat attachment {}", ++made));
    // The cuts take 32 digits in all. The last one starts at 20, and substr throws if the text is
    // shorter than that.
    return fmt::format("{}-{}-{}-{}-{}", hex.substr(0, 8), hex.substr(8, 4), hex.substr(12, 4), hex.substr(16, 4),
                       hex.substr(20, 12));
}

/// The message id in a reply of the chat service; none when the reply is no object with one.
std::optional<std::string> ThreadTs(const std::string& reply) {
    try {
        const Json json = Json::Parse(reply);
        const Json* ts = json.IsObject() ? json.Find(ChatLogger::JNN_THREAD_TS) : nullptr;
        // A string is returned without its JSON quotes. Any other kind is returned as its JSON
        // text, so the number 17 becomes "17".
        if (ts && ts->IsString()) return ts->AsString();
        if (ts) return ts->Dump();
    } catch (const DataError&) {
    }
    return std::nullopt;
}

/// Whether a whole answer with a success status and a body came.
bool WasAnswered(const HttpResponse& response) {
    return response.IsSuccess() && !response.Body.empty();
}

/// Whether the service took what was sent: it answered, and says nothing of `"ok": false`.
bool WasTaken(const HttpResponse& response) {
    if (!WasAnswered(response)) return false;
    try {
        const Json json = Json::Parse(response.Body);
        const Json* ok = json.IsObject() ? json.Find("ok") : nullptr;
        // Only an explicit false counts as a refusal; a missing ok, or one that is not a boolean,
        // passes.
        return !(ok && ok->IsBool() && !ok->AsBool());
    } catch (const DataError&) {
        // A body that is not JSON still came with a success status, so it counts as taken.
        return true;
    }
}

}  // namespace

const std::string& ChatLogger::ChatChannelId() {
    return BuildSetting::CHAT();
}

const std::string& ChatLogger::ChatUserId() {
    return BuildSetting::DEVELOPER_ID();
}

void ChatLogger::Init() {
    // The exchange sets the flag and returns its old value, so a second call leaves before it
    // could add the device's facts again.
    if (std::exchange(State().isInited, true)) return;
    const Device& device = CurrentDevice();
    AddAdditionalData("Device Name", "- " + device.Name);
    AddAdditionalData("Device Model", "- " + device.Model);
    AddAdditionalData("Operating System", "- " + device.OperatingSystem);
}

void ChatLogger::AddAdditionalData(std::string title, std::string contents) {
    State()._additionalDatas.push_back({"5040ff", std::move(title), std::move(contents)});
}

void ChatLogger::Send(std::string_view condition, std::string_view stackTrace) {
    if (!BuildSetting::IS_DEV()) return;
    Init();
    // The key comes from the call stack alone: the same stack with another message is not reported
    // again, and errors that come with an empty stack share one key.
    const std::int32_t key = StableTextHash(stackTrace);
    if (std::ranges::find(State()._reportedHashes, key) != State()._reportedHashes.end()) return;
    // The text is lowered before the search, so "Mediation failed" matches as well. Such an error
    // skips the flag but still goes on to the chat report.
    if (Unicode::ToLower(condition).find(kAdServiceWord) == std::string::npos) SendErrorEvent();
    State()._reportedHashes.push_back(key);
    // The coroutine outlives this call, so it gets strings of its own; the views may point to text
    // that is gone by the time it resumes.
    App::Coroutine(Co_Send(std::string(condition), std::string(stackTrace)));
}

std::string ChatLogger::ErrorFlagPath() {
    const Device& device = CurrentDevice();
    // For example error_log/com_example_game/aos/1_2_3.json. Any platform other than Android is
    // filed under ios.
    return fmt::format("error_log/{}/{}/{}.json", WithUnderscores(device.AppId),
                       device.Kind == RuntimePlatform::Android ? "aos" : "ios", WithUnderscores(device.AppVersion));
}

void ChatLogger::SendErrorEvent() {
    const std::string url = Analytics::ServerAddress("TARNMOOR_TEST_DB_URL", "/" + ErrorFlagPath());
    if (url.empty()) return;
    // Its answer is of no interest, but the call must live until it is sent.
    App::Coroutine([](std::string url) -> Routine {
        HttpCall call({.Method = HttpMethod::Put, .Url = std::move(url), .Body = "1"});
        co_await Until([&] { return call.Poll(); });
    }(url));
}

std::string ChatLogger::AlertText() {
    std::string others;
    for (const std::string& id : BuildSetting::EX_DEVELOPER_IDS()) others += fmt::format(" <@{}>", id);
    // With developer D and further ids A and B, the second line reads <@D> <@A> <@B>.
    return fmt::format("`Alert!`  `{}`  {}  v{}  {}\n<@{}>{}", BuildSetting::IS_DeployAll() ? "QA" : "DEV",
                       PLATFORM_TYPE, CurrentDevice().AppVersion, CurrentDevice().ProductName,
                       BuildSetting::DEVELOPER_ID(), others);
}

std::string ChatLogger::AttachmentsText(std::span<const Attachment> records) {
    std::string text = "{";
    for (const Attachment& record : records) {
        // The text starts as a lone brace, so a size above 1 means a record is already there and
        // needs a comma before the next. No records give {}.
        if (text.size() > 1) text += ", ";
        // Dump puts the values in quotes and escapes them, so quotes and line breaks in an error
        // text or call stack can't break the object. The doubled braces are fmt's way of writing
        // single ones.
        text += fmt::format(R"("{}":{{"{}":{}, "{}":{}, "{}":{}}})", NewGuid(), JNN_COLOR, Json(record.Color).Dump(),
                            JNN_TITLE, Json(record.Title).Dump(), JNN_TEXT, Json(record.Text).Dump());
    }
    return text + "}";
}

// Takes its strings by value because it is suspended many times. Each HttpCall is a local of the
// coroutine, so it stays alive in the frame while Until polls it.
Routine ChatLogger::Co_Send(std::string condition, std::string stackTrace) {
    Log::Info("SEND_TO_CHAT] Begin.");
    const std::string postMessage = ChatMethod("chat.postMessage");
    if (postMessage.empty()) co_return;
    const std::string& product = CurrentDevice().ProductName;

    const Attachment alert{"ff5040", "Exception type", condition};
    HttpCall main({.Method = HttpMethod::Post,
                   .Url = postMessage,
                   .Form = {{"token", S_TOKEN()},
                            {"channel", BuildSetting::CHAT()},
                            {"text", AlertText()},
                            {"attachments", AttachmentsText({&alert, 1})},
                            {"icon_emoji", IconEmoji()},
                            {"username", product}}});
    co_await Until([&] { return main.Poll(); });
    if (!WasAnswered(main.Response())) co_return Log::Info("SEND_TO_CHAT] Failed to send main message.");
    Log::Info("SEND_TO_CHAT] Send main message.");
    // The id of the alert makes the next message a reply in its thread; without it there is
    // nothing to attach the details to.
    std::optional<std::string> thread = ThreadTs(main.Response().Body);
    if (!thread) co_return Log::Info("SEND_TO_CHAT] Failed to parse thread ts");

    // Works on a copy, so this error's call stack doesn't end up among the device facts that later
    // reports send.
    std::vector<Attachment> facts = State()._additionalDatas;
    facts.push_back({"50ff40", "Callstack", stackTrace});
    HttpCall reply({.Method = HttpMethod::Post,
                    .Url = postMessage,
                    .Form = {{"token", S_TOKEN()},
                             {"thread_ts", *thread},
                             {"channel", BuildSetting::CHAT()},
                             {"attachments", AttachmentsText(facts)},
                             {"icon_emoji", IconEmoji()},
                             {"username", product}}});
    co_await Until([&] { return reply.Poll(); });
    if (!WasAnswered(reply.Response())) co_return Log::Info("SEND_TO_CHAT] Failed to send thread message.");
    Log::Info("SEND_TO_CHAT] Send thread message.");
    // From here on the id is the one from the reply's answer, and the upload below sends that as
    // its thread_ts.
    thread = ThreadTs(reply.Response().Body);
    if (!thread) co_return Log::Info("SEND_TO_CHAT] Failed to parse thread ts2");
    co_await EndOfFrame();

    // Each report has a capture of its own, so that none uploads another's.
    const Path capture = Engine::Current().DataFolder() / fmt::format("screen_shot_{}.png", ++State().captures);
    std::optional<Image> screen;
    // Without a renderer no picture is taken, no file is written, and the report ends at the read
    // below.
    if (const Ref<Renderer> renderer = Renderer::Current()) screen = renderer->Screenshot();
    co_await EndOfFrame();
    if (screen) {
        try {
            screen->SavePng(capture);
        } catch (const std::exception& failure) {
            // A failed save is only logged here; the missing file then ends the report further
            // down.
            Log::Info("SEND_TO_CHAT] {}", failure.what());
        }
    }
    // Frees the picture's memory before the wait, as only the file is needed from here.
    screen.reset();
    co_await Seconds(2);

    const std::optional<std::string> png = Files::Read(capture);
    if (!png) co_return Log::Info("SEND_TO_CHAT] Failed to make a Screenshop");
    std::error_code ignored;
    // The bytes are already in memory, so the file can go before the upload. The error_code
    // overload keeps a failed removal from throwing.
    std::filesystem::remove(capture, ignored);
    HttpCall upload({.Method = HttpMethod::Post,
                     .Url = ChatMethod("files.upload"),
                     .Form = {{"token", S_TOKEN()},
                              {"thread_ts", *thread},
                              {"channels", BuildSetting::CHAT()},
                              {"icon_emoji", IconEmoji()},
                              {"username", product},
                              {"file", *png, "screenshot.png", "image/png"}}});
    co_await Until([&] { return upload.Poll(); });
    // Stricter than the checks above: an answer that says "ok": false counts as a failure here
    // too.
    if (!WasTaken(upload.Response())) co_return Log::Info("SEND_TO_CHAT] Failed to send screenshop message.");
    Log::Info("SEND_TO_CHAT] Send screenshop message.");
    Log::Info("SEND_TO_CHAT] End");
}

}  // namespace Tallowick::Core
