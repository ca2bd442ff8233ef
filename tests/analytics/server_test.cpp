/*
 * Posts analytics rows to a real HTTP server on this machine and checks which bodies arrive, how
 * often, and what the app keeps when the answer is bad. Rows go from Stack to the Logger, which
 * posts them in batches of ten; the server notes each body and then replies as Answering says. The
 * tests run the app until a body, an error or the stored row count shows that a step is over,
 * since the server works on its own threads. Relaunch stands for a restart, after which the
 * waiting rows must be posted again.
 */
#include <httplib.h>

#include "analytics/device/device_info_manager.h"
#include "analytics/server/logger.h"
#include "analytics/server/tw_analytic_helper.h"
#include "app/file_save_util.h"
#include "app/remote_config.h"
#include "app/statics_loader.h"
#include "tests/analytics/analytics_test.h"

namespace Testing {
namespace {

using namespace std::chrono_literals;
using Handlers::TwAnalyticHelper;
using Tallowick::Analytics::DeviceInfo::DeviceInfoManager;
using Tallowick::Analytics::Server::Logger;

/// How the collection server answers: with a success, a body it cannot give, an error status, or not at all.
enum class Answer {
    Accept,
    // A good status, with a body that carries code 888 and names the table _iaa.
    CloseTable,
    Garbage,
    Endless,
    BadRequest,
    Forbidden,
    RequestTimeout,
    TooManyRequests,
    Unavailable,
    Hang,
    // Redirections: to where the rows are stored, round in a loop, out of the web, and to where nobody listens.
    MovedPermanently,
    Found,
    TemporaryRedirect,
    PermanentRedirect,
    RedirectLoop,
    RedirectOutOfTheWeb,
    RedirectToNobody
};

/// A collection server and a country service on the loopback interface.
class Servers : public AnalyticsTest {
protected:
    // The addresses are set up and the server is running before the collection variable is set, so
    // no post can come too early.
    Servers() {
        server.Post("/write_to_bigqueryV2", [this](const httplib::Request& request, httplib::Response& response) {
            // Read once on arrival, so a test that changes Answering meanwhile does not alter the
            // reply to a request already under way.
            const Answer answer = Answering;
            {
                // The lock is let go before Reply. Under Hang that call does not return until the
                // fixture ends, and Bodies would wait for the lock just as long.
                const std::scoped_lock lock(mutex);
                bodies.push_back(request.body);
            }
            Reply(answer, response);
        });
        // Succeeds whatever Answering says, so rows that get here count as accepted.
        server.Post("/stored", [this](const httplib::Request& request, httplib::Response& response) {
            const std::scoped_lock lock(mutex);
            stored.push_back(request.body);
            response.body = R"({"code":200})";
        });
        server.Post("/loop", [this](const httplib::Request&, httplib::Response& response) {
            // Leads back to itself, so a client that follows it without a limit would not come to
            // an end.
            response.set_redirect(Url + "/loop", 308);
        });
        server.Get("/country", [this](const httplib::Request&, httplib::Response& response) {
            // The blank and the line break are there on purpose: the app has to trim them to get
            // the two letters.
            response.body = Answering == Answer::Garbage ? "<html>" : " KR\n";
        });
        // The system picks a free port. Binding comes before the thread starts, because the
        // address must be known by then.
        Url = fmt::format("http://127.0.0.1:{}", server.bind_to_any_port("127.0.0.1"));
        thread = std::jthread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::yield();
        setenv("TARNMOOR_COLLECTION_URL", Url.c_str(), 1);
    }

    ~Servers() override {
        // The order matters. The app goes first, so that it posts nothing more; then isEnding
        // frees the handlers that hang, without which stopping the server and joining its thread
        // would wait for them forever.
        App.reset();
        isEnding = true;
        server.stop();
        thread.join();
        unsetenv("TARNMOOR_COLLECTION_URL");
        unsetenv("TARNMOOR_COUNTRY_URL");
    }

    std::vector<std::string> Bodies() {
        // The handlers write from the server's threads, so the list is copied under the lock.
        const std::scoped_lock lock(mutex);
        return bodies;
    }
    /// What reached the address to which the server moved.
    std::vector<std::string> Stored() {
        const std::scoped_lock lock(mutex);
        return stored;
    }
    // Keeps the app running until the condition holds. The short sleep gives the server's threads
    // real time, as the app's frames alone could pass too quickly. A failed assertion here leaves
    // only this function, not the test that called it.
    void Await(const std::function<bool()>& condition) {
        ASSERT_TRUE(RunUntil(
            [&] {
                std::this_thread::sleep_for(2ms);
                return condition();
            },
            120));
    }
    void AwaitError(std::string_view text) {
        std::vector<std::string> errors;
        // Take empties the log, so what it returned is kept, and it is not called again once there
        // is something.
        Await([&] { return !errors.empty() || !(errors = Errors.Take()).empty(); });
        EXPECT_THAT(errors, ElementsAre(HasSubstr(text)));
    }
    void AwaitAllAccepted() {
        // The stored text is the number of rows still waiting: "0" when all are settled, "20" when
        // two batches are left.
        Await([] { return Core::FileSaveUtil::Load("lg_pfs_iaa") == "0"; });
    }

    /// The rows are their own numbers.
    static void Stack(int first, int last) {
        for (int row = first; row <= last; ++row)
            Logger::Current().StackedLog(Logger::ETableType::_iaa, std::to_string(row));
    }
    // The exact body expected for a batch. The doubled braces are how the format string writes
    // single ones.
    static std::string Envelope(std::string_view table, std::string_view rows) {
        return fmt::format(R"({{"api_v":241210,"bundle_id":"com.tallowick.tarnmoor","t_id":"{}","data":[{}]}})", table,
                           rows);
    }

    // Atomic because the test sets it while the server's threads read it.
    std::atomic<Answer> Answering = Answer::Accept;
    std::string Url;

private:
    void Reply(Answer answer, httplib::Response& response) {
        constexpr std::pair<Answer, int> kStatuses[] = {{Answer::BadRequest, 400},
                                                        {Answer::Forbidden, 403},
                                                        {Answer::RequestTimeout, 408},
                                                        {Answer::TooManyRequests, 429},
                                                        {Answer::Unavailable, 503}};
        constexpr std::tuple<Answer, int, std::string_view> kRedirections[] = {
            {Answer::MovedPermanently, 301, "/stored"},
            {Answer::Found, 302, "/stored"},
            {Answer::TemporaryRedirect, 307, "/stored"},
            {Answer::PermanentRedirect, 308, "/stored"},
            {Answer::RedirectLoop, 308, "/loop"},
            {Answer::RedirectOutOfTheWeb, 301, "ftp://127.0.0.1/"},
            {Answer::RedirectToNobody, 301, "http://127.0.0.1:1/"}};
        const auto status = std::ranges::find(kStatuses, answer, &std::pair<Answer, int>::first);
        // An answer without an entry in the table goes out as 200; for those it is the body that
        // makes the difference.
        response.status = status == std::end(kStatuses) ? 200 : status->second;
        for (const auto& [redirection, code, target] : kRedirections) {
            if (redirection == answer)
                return response.set_redirect(target.starts_with('/') ? Url + std::string(target) : std::string(target),
                                             code);
        }
        if (answer == Answer::Endless) {
            // The provider is called again and again and never says it is done, so the body grows
            // until the client hangs up.
            return response.set_chunked_content_provider("application/json", [](std::size_t, httplib::DataSink& sink) {
                return sink.write(std::string(4096, ' ').data(), 4096);
            });
        }
        while (answer == Answer::Hang && !isEnding) std::this_thread::sleep_for(5ms);
        response.body = answer == Answer::CloseTable ? R"({"code":888,"table":"_iaa"})" : R"({"code":200})";
        if (answer == Answer::Garbage) response.body = "<html>";
    }

    std::mutex mutex;
    std::vector<std::string> bodies, stored;
    std::atomic<bool> isEnding = false;
    httplib::Server server;
    std::jthread thread;
};

TEST_F(Servers, NineRowsSurviveARestart) {
    // Nine rows are one short of a batch, so nothing is posted in this run. The tenth row, in the
    // next run, brings all ten in one body and in order, which shows that the nine were stored.
    Stack(1, 9);
    Relaunch();
    Stack(10, 10);
    AwaitAllAccepted();
    EXPECT_THAT(Bodies(), ElementsAre(Envelope("_iaa", "1,2,3,4,5,6,7,8,9,10")));
}

/// The rows of two batches and then a third, and whether the first answer settles the rows: stored, or refused for
/// good. Either way the next batch goes at once; otherwise the rows wait for the next run, and posting ends.
struct Outcome {
    Answer answer;
    bool isSettled;
};
class BadAnswer : public Servers, public testing::WithParamInterface<Outcome> {};
// The empty first argument leaves the test names without a prefix, and the function at the end
// names each case after its answer.
INSTANTIATE_TEST_SUITE_P(, BadAnswer,
                         testing::Values(Outcome{Answer::Garbage, true}, Outcome{Answer::Endless, true},
                                         Outcome{Answer::BadRequest, true}, Outcome{Answer::Forbidden, true},
                                         Outcome{Answer::RequestTimeout, false},
                                         Outcome{Answer::TooManyRequests, false}, Outcome{Answer::Unavailable, false},
                                         Outcome{Answer::Hang, false}, Outcome{Answer::RedirectLoop, true},
                                         Outcome{Answer::RedirectOutOfTheWeb, true},
                                         Outcome{Answer::RedirectToNobody, false}),
                         [](const auto& test) { return std::string(EnumName(test.param.answer)); });

TEST_P(BadAnswer, NothingTakenIsLostOrDoubledAndNothingWaitsBehindARefusal) {
    const auto [answer, isSettled] = GetParam();
    const std::string first = Envelope("_iaa", "1,2,3,4,5,6,7,8,9,10");
    const std::string second = Envelope("_iaa", "11,12,13,14,15,16,17,18,19,20");
    const std::string third = Envelope("_iaa", "21,22,23,24,25,26,27,28,29,30");
    Answering = answer;
    Stack(1, 10);
    // The second batch is stacked only once the first has reached the server, so it meets a post
    // that is under way or has just been answered.
    Await([&] { return !Bodies().empty(); });
    Stack(11, 20);
    if (isSettled) {
        AwaitAllAccepted();
        EXPECT_THAT(Bodies(), ElementsAre(first, second));
    } else if (answer != Answer::Hang) {
        // Hang is left out, because without an answer there is no error to wait for yet. In the
        // other cases the failed post ends the posting, and all 20 rows stay stored.
        AwaitError("[Tallowick.Analytics.Server.Logger] ERROR : ");
        EXPECT_EQ(Core::FileSaveUtil::Load("lg_pfs_iaa"), "20");
    }
    if (isSettled) {
        // Two bad answers, and one line in the log.
        EXPECT_THAT(Errors.Take(), ElementsAre(HasSubstr("[Tallowick.Analytics.Server.Logger] ERROR : ")));
    }

    Relaunch();
    // Changed only after Relaunch, so that the earlier run does not get the good answer. A request
    // that still hangs keeps hanging, as its answer was read on arrival.
    Answering = Answer::Accept;
    Start();
    Stack(21, 30);
    AwaitAllAccepted();
    if (isSettled) {
        // A settled batch is not posted again, even though its answer was bad, so each batch
        // appears once.
        EXPECT_THAT(Bodies(), ElementsAre(first, second, third));
    } else {
        // The first batch was posted in the earlier run without being settled, so it comes twice.
        // The second was held back then and comes once, ahead of the new rows.
        EXPECT_THAT(Bodies(), ElementsAre(first, first, second, third));
    }
}

class Redirection : public Servers, public testing::WithParamInterface<Answer> {};
INSTANTIATE_TEST_SUITE_P(, Redirection,
                         testing::Values(Answer::MovedPermanently, Answer::Found, Answer::TemporaryRedirect,
                                         Answer::PermanentRedirect),
                         [](const auto& test) { return std::string(EnumName(test.param)); });

TEST_P(Redirection, TheRowsFollowTheServerWhereItHasMovedAndNoneWaitsBehindThem) {
    const std::string first = Envelope("_iaa", "1,2,3,4,5,6,7,8,9,10");
    const std::string second = Envelope("_iaa", "11,12,13,14,15,16,17,18,19,20");
    Answering = GetParam();
    Stack(1, 10);
    // The address /stored takes only POST. A client that turns the post into a GET after a 301 or
    // 302, as many do, would leave this list empty.
    Await([&] { return !Stored().empty(); });
    Stack(11, 20);
    AwaitAllAccepted();
    // Each batch shows up at both addresses: the second is posted to the old one as well and
    // redirected again.
    EXPECT_THAT(Bodies(), ElementsAre(first, second));
    EXPECT_THAT(Stored(), ElementsAre(first, second)) << "each posted whole, once";
}

TEST_F(Servers, RowsWaitWhileNobodyListens) {
    setenv("TARNMOOR_COLLECTION_URL", "http://127.0.0.1:1", 1);  // nobody listens there
    Stack(1, 10);
    AwaitError("[Tallowick.Analytics.Server.Logger] ERROR : ");
    // Stacked after the failure, these rows wait behind the first ten and are posted in the next
    // run.
    Stack(11, 20);

    setenv("TARNMOOR_COLLECTION_URL", Url.c_str(), 1);
    Relaunch();
    Start();
    AwaitAllAccepted();
    // The twenty waiting rows go out as two bodies of ten, not as one.
    EXPECT_THAT(Bodies(), ElementsAre(Envelope("_iaa", "1,2,3,4,5,6,7,8,9,10"),
                                      Envelope("_iaa", "11,12,13,14,15,16,17,18,19,20")));
}

TEST_F(Servers, TheOldestRowsGoWhenTooManyWait) {
    Answering = Answer::Hang;
    // Three rows more than are kept: the oldest, 1 to 3, go, and a thousand stay. Hence the first
    // batch of the next run begins with row 4.
    Stack(1, 1003);
    Await([&] { return !Bodies().empty(); });
    Relaunch();
    Start();
    // The server still hangs in the second run, but a body is noted before the reply, so the
    // second one can be seen.
    Await([&] { return Bodies().size() == 2; });
    EXPECT_EQ(Bodies().back(), Envelope("_iaa", "4,5,6,7,8,9,10,11,12,13"));
}

TEST_F(Servers, TheServerCanCloseOneTable) {
    Answering = Answer::CloseTable;
    Stack(1, 10);
    // One post ends before the next begins, so the first answer has come when the second envelope is there.
    Logger::Current().Log(Logger::ETableType::_pf, "0");
    Logger::Current().Log(Logger::ETableType::_iap, "0");
    Await([&] { return Bodies().size() == 2; });
    // One more frame, so that the app can act on the answers that have come.
    Step();
    Stack(11, 20);
    // The rows 11 to 20 were not taken up: the count stays at the ten that waited before the table
    // was closed, and the last body is still that of _iap.
    EXPECT_EQ(Core::FileSaveUtil::Load("lg_pfs_iaa"), "10");
    EXPECT_EQ(Bodies().back(), Envelope("_iap", "0"));
}

TEST_F(Servers, RowsCarryTheRemoteCohortAndEscapeTheirTexts) {
    using namespace Tallowick::Statics;
    // The blanks around 30 must be cut off, and the quoted blank under IS_ON must give "1".
    // AB_TEST names another key, speed, whose value is B; together they make the "speed_B" in the
    // row below.
    Data.Write("services/remote_config.json",
               R"({"IS_INTERVAL": " 30 ", "IS_ON": "' '", "AB_TEST": "speed", "speed": "B"})");
    Data.Write("device_info.json", R"({"countryCode": "KR", "deviceId": "d"})");
    Helper::Init(std::make_unique<Parser>());
    Helper::Load();
    Start();
    EXPECT_EQ(DataBase::Get<RemoteConfig>("IS_INTERVAL")->value, "30");
    EXPECT_EQ(DataBase::Get<RemoteConfig>("IS_ON")->value, "1");

    TwAnalyticHelper::Log(TwAnalyticHelper::ItemCategory::inapp, "gems", 4.99f);
    // The text is built to break out of its quotes and add a key "x". Escaped as it should be, it
    // stays one value under one key.
    AnalyticsSender::CustomEvent().Send("e", {{"a\"", "\",\"x\":\""}, {"empty", ""}}, {{"n", 5}}, {{"d", 0.5}}, true,
                                        true);
    Await([&] { return Bodies().size() == 2; });
    EXPECT_EQ(
        Bodies()[0],
        Envelope("_iap",
                 R"({"date":"2025-03-03","install_date":"2025-03-03","country":"KR","cohort":0,"cohort_play":0,)"
                 R"("user_id":"","os":"android","session_count":1,"version":"1.0.0","playtime_user":1,)"
                 R"("playtime_device":1,"lv_current":1,"lv_max":1,"stage_current":1,"stage_max":1,)"
                 R"("ab_status":"on","ab_config":"speed_B","dynamic_tier":0,"bundle_id":"com.tallowick.tarnmoor",)"
                 R"("campaign":"","traffic_source":"Unattributed","device_id":"d","api_v":241210,)"
                 R"("attribution_id":"local","category":"inapp","pid":"gems","price":4.99,"count":0})"));
    EXPECT_THAT(Bodies()[1], AllOf(HasSubstr(R"([{"event_name":"e","date":"2025-03-03",)"),
                                   HasSubstr(R"("cohort_play":"0","os":)"), HasSubstr(R"("api_v":"241210")"),
                                   testing::EndsWith(R"("a\"":"\",\"x\":\"","n":"5","d":0.5}]})")));
}

TEST_F(Servers, TheCountryIsAskedForUntilTwoLettersCome) {
    setenv("TARNMOOR_COUNTRY_URL", Url.c_str(), 1);
    // A page in place of two letters is logged as an error, and the country stays "Unknown".
    Answering = Answer::Garbage;
    Start();
    AwaitError("Error fetching country code: ");
    EXPECT_EQ(DeviceInfoManager::CountryCode(), "Unknown");

    Answering = Answer::Accept;
    Relaunch();
    Start();
    Await([] { return DeviceInfoManager::CountryCode() == "KR"; });
    Relaunch();
    // Neither Start nor any waiting follows, so the country must come from what the last run
    // stored.
    DeviceInfoManager::Initialize();
    EXPECT_EQ(DeviceInfoManager::CountryCode(), "KR");
}

}  // namespace
}  // namespace Testing
