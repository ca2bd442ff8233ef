#include "devtools/chat_logger.h"

#include <ranges>

#include <httplib.h>

#include "app/startup/app_bootstrap.h"
#include "platform/render/renderer.h"
#include "tests/support/engine_test.h"

namespace Testing {

// Apart and outside the unnamed namespace, so that each has a call stack of its own that names it.
[[gnu::noinline]] void FailHere() {
    Log::Error("Order \"7\" lost\nat the counter");
    asm volatile("");  // no tail call, which would leave this function out of the stack
}
[[gnu::noinline]] void FailThere() {
    Log::Error("Order 8 lost");
    asm volatile("");
}

/// A call stack of its own for each depth.
[[gnu::noinline]] void FailDeep(int depth) {
    if (depth == 0) {
        Log::Error("Oven cold");
    } else {
        FailDeep(depth - 1);
    }
    asm volatile("");
}

namespace {

using namespace std::chrono_literals;
using Tallowick::Core::ChatLogger;
using testing::ElementsAre, testing::HasSubstr, testing::IsEmpty, testing::Not;

constexpr std::string_view kToken = "test-bot-token-0000";

/// How the chat service answers.
enum class Answer { Well, NoThreadId, EmptyThreadReply, RefusedUpload, AlertError, ThreadError, UploadError };

/// One request that reached the chat service or the database.
struct Call {
    std::string Path;
    std::vector<std::pair<std::string, std::string>> Fields;  ///< In the order they were sent.
    std::string Body;
};

/// A development build whose chat service and test database listen on the loopback interface, with the app's
/// bootstrap hearing the log as it does in the game.
class ChatLoggerTest : public EngineTest {
protected:
    ChatLoggerTest() {
        const auto answerTo = [this](const httplib::Request& request, httplib::Response& response, Call call) {
            const std::scoped_lock lock(mutex);
            const bool isThreadReply = FieldOf(call, "thread_ts") != "(none)";
            calls.push_back(std::move(call));
            const Answer failing = request.path.ends_with("files.upload") ? Answer::UploadError
                                   : isThreadReply                        ? Answer::ThreadError
                                                                          : Answer::AlertError;
            if (answer == failing) {
                response.status = 500;
                response.set_content("Internal Server Error", "text/plain");
            } else if (request.path.ends_with("files.upload")) {
                response.set_content(
                    answer == Answer::RefusedUpload ? R"({"ok": false, "error": "not_allowed"})" : R"({"ok": true})",
                    "application/json");
            } else if (isThreadReply) {
                if (answer != Answer::EmptyThreadReply)
                    response.set_content(R"({"ok": true, "ts": "222.2"})", "application/json");
            } else if (request.path.ends_with("postMessage")) {
                response.set_content(answer == Answer::NoThreadId ? R"({"ok": false, "error": "channel_not_found"})"
                                                                  : R"({"ok": true, "ts": "111.1"})",
                                     "application/json");
            }
        };
        // Forms are read part by part, to see the order in which they were sent.
        const auto form = [answerTo](const httplib::Request& request, httplib::Response& response,
                                     const httplib::ContentReader& read) {
            Call call{request.path, {}, {}};
            if (request.is_multipart_form_data()) {
                read(
                    [&](const httplib::MultipartFormData& part) {
                        call.Fields.emplace_back(part.name, "");
                        call.Body += fmt::format("{}|{}|{}\n", part.name, part.filename, part.content_type);
                        return true;
                    },
                    [&](const char* data, std::size_t length) {
                        call.Fields.back().second.append(data, length);
                        return true;
                    });
            } else {
                std::string body;
                read([&](const char* data, std::size_t length) {
                    body.append(data, length);
                    return true;
                });
                for (const auto piece : std::views::split(body, '&')) {
                    const std::string pair(piece.begin(), piece.end());
                    const std::size_t equals = pair.find('=');
                    call.Fields.emplace_back(httplib::detail::decode_url(pair.substr(0, equals), true),
                                             httplib::detail::decode_url(pair.substr(equals + 1), true));
                }
            }
            answerTo(request, response, std::move(call));
        };
        const auto record = [answerTo](const httplib::Request& request, httplib::Response& response) {
            answerTo(request, response, Call{request.path, {}, request.body});
        };
        server.Post(R"(/api/.*)", form);
        server.Put(R"(/db/.*)", record);
        url = fmt::format("http://127.0.0.1:{}", server.bind_to_any_port("127.0.0.1"));
        thread = std::jthread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::yield();
        setenv("TARNMOOR_CHAT_URL", (url + "/api").c_str(), 1);
        setenv("TARNMOOR_CHAT_TOKEN", kToken.data(), 1);
        setenv("TARNMOOR_TEST_DB_URL", (url + "/db").c_str(), 1);

        WriteContent("Tallowick/BuildSetting.json", R"({"_dev": true, "_code": "tarnmoor", "_chat": "C0CHANNEL",
                                                      "_developerId": "U1", "_exDeveloperIds": ["U2", "U3"]})");
        Relaunch();
        OpenScene(R"([{"name": "App", "components": {"AppBootstrap": {}}}])");
    }

    ~ChatLoggerTest() override {
        App.reset();
        server.stop();
        thread.join();
        for (const char* name : {"TARNMOOR_CHAT_URL", "TARNMOOR_CHAT_TOKEN", "TARNMOOR_TEST_DB_URL"}) unsetenv(name);
    }

    std::vector<Call> Calls() {
        const std::scoped_lock lock(mutex);
        return calls;
    }
    /// Runs until the reporter has said its last word on a report, and returns what it said since the last call.
    std::vector<std::string> RunReport() {
        EXPECT_TRUE(RunUntil(
            [&] {
                std::this_thread::sleep_for(1ms);
                const std::scoped_lock lock(mutex);
                return !said.empty() && (said.back() == "End" || said.back().starts_with("Failed"));
            },
            20));
        const std::scoped_lock lock(mutex);
        return std::exchange(said, {});
    }
    /// Runs until at least `count` requests have come in, however slowly the machine goes.
    void AwaitCalls(std::size_t count) {
        EXPECT_TRUE(RunUntil(
            [&] {
                std::this_thread::sleep_for(1ms);
                return Calls().size() >= count;
            },
            20));
    }
    static std::string FieldOf(const Call& call, std::string_view name) {
        for (const auto& [key, value] : call.Fields) {
            if (key == name) return value;
        }
        return "(none)";
    }
    static std::vector<std::string> NamesOf(const Call& call) {
        std::vector<std::string> names;
        for (const auto& [key, value] : call.Fields) names.push_back(key);
        return names;
    }
    /// The titles of an attachments object, in order, after checking that its keys are fresh GUIDs.
    static std::vector<std::string> Titles(const std::string& attachments) {
        std::vector<std::string> titles;
        const Json records = Json::Parse(attachments);
        for (const auto& [key, record] : records.AsObject()) {
            EXPECT_THAT(key, testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}"));
            titles.push_back(record.Find("title")->AsString());
        }
        return titles;
    }

    std::atomic<Answer> answer = Answer::Well;

private:
    httplib::Server server;
    std::string url;
    std::jthread thread;
    std::mutex mutex;
    std::vector<Call> calls;
    std::vector<std::string> said;  ///< By the reporter.
    LogListener listener{[this](const LogEntry& entry) {
        const std::scoped_lock lock(mutex);
        if (entry.Message.starts_with("SEND_TO_CHAT]")) said.push_back(entry.Message.substr(14));
    }};
};

TEST_F(ChatLoggerTest, AnErrorIsPostedThreadedWithACaptureAndFlaggedOncePerCallStack) {
    Renderer::StartOffscreen();
    std::vector<std::string> lines;
    const LogListener listen([&](const LogEntry& entry) { lines.push_back(entry.Message + entry.Stack); });
    // "Begin." comes while the log tells its listeners of the error, so it is printed but not passed round.
    FailHere();
    EXPECT_THAT(RunReport(),
                ElementsAre("Send main message.", "Send thread message.", "Send screenshop message.", "End"));
    FailHere();
    AwaitCalls(4);
    RunFor(1);
    EXPECT_EQ(Calls().size(), 4);

    // The flag goes its own way, and may come before or after the alert.
    std::vector<Call> calls = Calls();
    ASSERT_EQ(calls.size(), 4);
    std::ranges::stable_partition(calls, [](const Call& call) { return call.Path.starts_with("/db/"); });
    const Call& flag = calls[0];
    EXPECT_EQ(flag.Path, "/db/error_log/com_tallowick_tarnmoor/aos/1_0_0.json");
    EXPECT_EQ(flag.Body, "1");

    const Call& alert = calls[1];
    EXPECT_EQ(alert.Path, "/api/chat.postMessage");
    EXPECT_THAT(NamesOf(alert), ElementsAre("token", "channel", "text", "attachments", "icon_emoji", "username"));
    EXPECT_EQ(FieldOf(alert, "token"), kToken);
    EXPECT_EQ(FieldOf(alert, "channel"), "C0CHANNEL");
    EXPECT_EQ(FieldOf(alert, "text"), "`Alert!`  `DEV`  Android  v1.0.0  Tarnmoor Café\n<@U1> <@U2> <@U3>");
    EXPECT_EQ(FieldOf(alert, "icon_emoji"), ":tarnmoor:");
    EXPECT_EQ(FieldOf(alert, "username"), "Tarnmoor Café");
    EXPECT_THAT(Titles(FieldOf(alert, "attachments")), ElementsAre("Exception type"));
    const Json alertRecords = Json::Parse(FieldOf(alert, "attachments"));
    const Json& exception = alertRecords.AsObject().begin()->second;
    EXPECT_EQ(exception.Find("text")->AsString(), "Order \"7\" lost\nat the counter");
    EXPECT_EQ(exception.Find("color")->AsString(), "ff5040");

    const Call& reply = calls[2];
    EXPECT_THAT(NamesOf(reply), ElementsAre("token", "thread_ts", "channel", "attachments", "icon_emoji", "username"));
    EXPECT_EQ(FieldOf(reply, "thread_ts"), "111.1");
    EXPECT_THAT(Titles(FieldOf(reply, "attachments")),
                ElementsAre("Device Name", "Device Model", "Operating System", "Callstack"));
    EXPECT_THAT(FieldOf(reply, "attachments"), HasSubstr("FailHere"));

    const Call& upload = calls[3];
    EXPECT_EQ(upload.Path, "/api/files.upload");
    EXPECT_THAT(NamesOf(upload), ElementsAre("token", "thread_ts", "channels", "icon_emoji", "username", "file"));
    EXPECT_EQ(FieldOf(upload, "thread_ts"), "222.2");
    EXPECT_TRUE(FieldOf(upload, "file").starts_with("\x89PNG\r\n"));
    EXPECT_THAT(upload.Body, HasSubstr("file|screenshot.png|image/png"));

    // Another call stack is another report.
    FailThere();
    EXPECT_THAT(RunReport(), testing::Contains("End"));
    AwaitCalls(8);
    EXPECT_EQ(Calls().size(), 8);

    // The token went to the service alone.
    for (const std::string& line : lines) EXPECT_THAT(line, Not(HasSubstr(kToken)));
    for (const auto& file : std::filesystem::recursive_directory_iterator(Options.DataFolder)) {
        if (file.is_regular_file()) {
            EXPECT_THAT(Files::Read(file.path()).value_or(""), Not(HasSubstr(kToken)));
        }
    }
    Errors.Take();
}

TEST_F(ChatLoggerTest, EachWayOfFailingEndsTheReportWhereItFailed) {
    struct Case {
        Answer answer;
        std::vector<std::string> said;
    };
    const Case cases[] = {
        {Answer::NoThreadId, {"Send main message.", "Failed to parse thread ts"}},
        {Answer::EmptyThreadReply, {"Send main message.", "Failed to send thread message."}},
        {Answer::RefusedUpload, {"Send main message.", "Send thread message.", "Failed to send screenshop message."}},
        {Answer::AlertError, {"Failed to send main message."}},
        {Answer::ThreadError, {"Send main message.", "Failed to send thread message."}},
        {Answer::UploadError, {"Send main message.", "Send thread message.", "Failed to send screenshop message."}},
    };
    Renderer::StartOffscreen();
    int stack = 0;
    for (const Case& c : cases) {
        answer = c.answer;
        FailDeep(++stack);
        EXPECT_EQ(RunReport(), c.said);
    }
    Errors.Take();
}

TEST_F(ChatLoggerTest, WithoutAPictureAServiceOrAnAddressTheReportStops) {
    Log::Error("Fridge open");
    EXPECT_THAT(RunReport(), ElementsAre("Send main message.", "Send thread message.", "Failed to make a Screenshop"));

    setenv("TARNMOOR_CHAT_URL", "http://127.0.0.1:1", 1);  // nobody listens there
    FailDeep(1);
    EXPECT_THAT(RunReport(), ElementsAre("Failed to send main message."));

    // Two flags so far, each on its own way, and the first report's alert and reply.
    AwaitCalls(4);
    unsetenv("TARNMOOR_CHAT_URL");
    FailThere();
    AwaitCalls(5);
    RunFor(1);
    EXPECT_EQ(Calls().size(), 5);  // the database's flag alone
    Errors.Take();
}

TEST_F(ChatLoggerTest, TheAdServicesOwnErrorsRaiseNoFlag) {
    Log::Error("MEDIATION adapter timed out");
    RunReport();
    const std::vector<Call> calls = Calls();
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls[0].Path, "/api/chat.postMessage");
    for (const Call& call : calls) EXPECT_FALSE(call.Path.starts_with("/db/"));
    Errors.Take();
}

TEST_F(ChatLoggerTest, AReleaseBuildSendsNothing) {
    WriteContent("Tallowick/BuildSetting.json", R"({"_dev": false})");
    Relaunch();
    OpenScene(R"([{"name": "App", "components": {"AppBootstrap": {}}}])");
    ChatLogger::Init();
    ChatLogger::Send("Order lost", "at the counter");
    Log::Error("Order lost");
    RunFor(3);
    EXPECT_THAT(Calls(), IsEmpty());
    Errors.Take();
}

TEST_F(ChatLoggerTest, TheAlertSaysWhoIsToLook) {
    WriteContent("Tallowick/BuildSetting.json", R"({"_dev": true, "_isDeployAll": true, "_developerId": "U1"})");
    Relaunch();
    OpenScene("[]");
    CurrentDevice().AppVersion = "1.2.0";
    CurrentDevice().ProductName = "Demo";
    CurrentDevice().AppId = "a.b.c";
    EXPECT_EQ(ChatLogger::AlertText(), "`Alert!`  `QA`  Android  v1.2.0  Demo\n<@U1>");
    EXPECT_EQ(ChatLogger::ErrorFlagPath(), "error_log/a_b_c/aos/1_2_0.json");
}

}  // namespace
}  // namespace Testing
