/*
 * Runs the app through single analytics events and compares what each service received, line for
 * line, with the expected text. Start brings the app up and its output is looked up in StartUp by
 * service name; whatever comes later is read with Sent, which hands out the lines since the last
 * reading, so the order of the reads matters. Relaunch begins a new run on the data of the last
 * one, so options and environment variables are changed around it. Errors and LogLines catch what
 * is logged on the way. The last two tests look at the token tables and the user properties
 * directly, without a start.
 */
#include "analytics/analytics_helper.h"
#include "analytics/handlers/dummy_handlers.h"
#include "app/purchases/payments.h"
#include "app/social.h"
#include "app/user.h"
#include "platform/services/attribution_service.h"
#include "platform/services/event_analytics.h"
#include "platform/services/live_ops.h"
#include "tests/analytics/analytics_test.h"
#include "tests/support/error_log.h"

namespace Testing {
namespace {

using Events = AnalyticsTest;
using Tokens = Core::AnalyticsCommon::AttributionEventSettings;

// The filter for LogLines that lets every entry through, for tests that search the whole log and
// not one kind of line.
bool IsAnyEntry(const LogEntry&) {
    return true;
}

TEST_F(Events, FirstOpenIsSentOnceAndAnUpdateMakesTheUserOld) {
    // The number in the brackets of the campaign name is what must come out as campaign_id:
    // "summer (123)" gives 123.
    AttributionService::Current().Answer = {"id", "Ads", "summer (123)"};
    Start();
    EXPECT_THAT(StartUp["attribution"], HasSubstr("token:first_open"));
    EXPECT_THAT(StartUp["game_metrics"], HasSubstr("value:NEW"));
    EXPECT_THAT(StartUp["event_analytics"], HasSubstr("name:campaign_id,value:123\n"));

    // The first launch is remembered across Relaunch. With the version raised, the second start
    // sends no first_open token and reports OLD where the first reported NEW.
    Options.Device.AppVersion = "1.1.0";
    Relaunch();
    Start();
    EXPECT_THAT(StartUp["attribution"], Not(HasSubstr("first_open")));
    EXPECT_THAT(StartUp["game_metrics"], HasSubstr("value:OLD"));
}

TEST_F(Events, AMalformedAttributionSecretIsNamedButNeverShown) {
    // Well formed means five whole numbers parted by commas, with or without the brackets. The
    // rest break one rule each: four numbers, six numbers, a letter, a decimal point, and a number
    // too large for 64 bits.
    const std::pair<std::string, bool> cases[] = {
        {"(7301, 4029, 9911, 5813, 6607)", true},
        {"7301,4029,9911,5813,6607", true},
        {"(7301, 4029, 9911, 5813)", false},
        {"(7301, 4029, 9911, 5813, 6607, 2207)", false},
        {"(7301, 4029, 99x1, 5813, 6607)", false},
        {"(7301, 4029, 9.911, 5813, 6607)", false},
        {"(73019999999999999999, 4029, 9911, 5813, 6607)", false},
    };
    for (const auto& [secret, isWellFormed] : cases) {
        SCOPED_TRACE(secret);
        // Set before the app is built anew, so that the whole run sees this case. The final 1
        // makes setenv replace the value left by the case before.
        setenv("TARNMOOR_ATTRIBUTION_SECRET", secret.c_str(), 1);
        Relaunch();
        // Made before Start, since the lines to be searched are those which the start logs.
        LogLines<IsAnyEntry> lines;
        Start();
        EXPECT_THAT(StartUp["attribution"], HasSubstr(isWellFormed ? "has_secret:true" : "has_secret:false"));
        const std::vector<std::string> said = lines.Take();
        // Every case begins with 7301, the overlong number too, so this one piece of text is
        // enough to notice a secret in any line.
        for (const std::string& line : said) EXPECT_THAT(line, Not(HasSubstr("7301"))) << "the secret is shown";
        if (isWellFormed) continue;
        // Exactly one error for each malformed case: it names the variable, and Take empties the
        // list for the next round.
        EXPECT_THAT(Errors.Take(),
                    ElementsAre(HasSubstr("attribution secret (TARNMOOR_ATTRIBUTION_SECRET) is malformed")));
    }
    // The environment belongs to the whole process, so a value left here would reach the tests
    // that run after this one.
    unsetenv("TARNMOOR_ATTRIBUTION_SECRET");
}

TEST_F(Events, ACopyUnderAnotherIdSendsNothing) {
    CurrentDevice().AppId = "com.example.copy";
    Start();
    AnalyticsSender::CustomEvent().Send("hello");
    // The two outputs are joined, so a single line at either service fails the check.
    EXPECT_EQ(Sent("live_ops") + Sent("event_analytics"), "");
}

TEST_F(Events, SilentServicesAreGivenUpOnAndTheirEventsDropped) {
    // Both are silenced before Start, so the app waits for answers from its very beginning.
    LiveOps::Current().IsSilent = EventAnalytics::Current().IsSilent = true;
    Start();
    AnalyticsSender::CustomEvent().Send("early");
    // Nothing has arrived 4.5 seconds after the start, and a second later something has, so the
    // wait is given up between 4.5 and 5.5 seconds.
    RunFor(4.5);
    EXPECT_EQ(Sent("event_analytics"), "");
    RunFor(1);
    EXPECT_THAT(Sent("event_analytics"), HasSubstr("call:trace,name:TW_RemoteConfig_b,milliseconds:50"));
}

TEST_F(Events, ARewardedVideoReachesAllFourServices) {
    Start();
    AdsEventDelegator& video = AnalyticsSender::AdsRewardedVideoEvent();
    // The failure carries a code and a text. game_metrics turns them into the error name NoFill,
    // event_analytics keeps only the code, and live_ops gets both unchanged.
    video.FailedToLoad("gem", EErrorFromType::MediationSdk, 509, "No Fill");
    video.Show("gem");
    video.Complete("gem");
    video.Click("unit");

    // Three lines for four calls: the click is not reported here, and the completion is called
    // RewardReceived.
    EXPECT_EQ(Sent("game_metrics"),
              "call:ad,action:FailedShow,type:RewardedVideo,sdk:local_mediation,placement:gem,error:NoFill\n"
              "call:ad,action:Show,type:RewardedVideo,sdk:local_mediation,placement:gem,duration:0\n"
              "call:ad,action:RewardReceived,type:RewardedVideo,sdk:local_mediation,placement:gem\n");
    // is_first is 1 for the show and 0 for the completion and the click after it; the failed load
    // has no such parameter.
    EXPECT_EQ(Sent("event_analytics"),
              "call:event,name:ad_rewarded,parameters:{action:fail_load,placement:gem,fail_platform:MediationSdk,fail_"
              "code:509}\n"
              "call:event,name:ad_rewarded,parameters:{action:show,placement:gem,is_first:1}\n"
              "call:event,name:ad_rewarded,parameters:{action:complete,placement:gem,is_first:0}\n"
              "call:event,name:ad_rewarded,parameters:{action:click,placement:unit,is_first:0}\n");
    // The four calls yield just two tokens. The impression table in the token test below holds
    // ads_10 at count 10, and ads_1 follows the same pattern.
    EXPECT_EQ(Sent("attribution"), "call:event,token:ads_1\ncall:event,token:rv_1\n");
    // The show gives two lines, the event and an ad_impression. The click names its unit_id where
    // the others name a placement.
    EXPECT_EQ(Sent("live_ops"),
              "call:event,name:ad_rv,parameters:{action:FailedToLoad,placement:gem,error_type:MediationSdk,error_code:"
              "509,error_str:No Fill}\n"
              "call:event,name:ad_rv,parameters:{action:Show,placement:gem}\n"
              "call:ad_impression,type:Reward,placement:gem\n"
              "call:event,name:ad_rv,parameters:{action:Complete,placement:gem}\n"
              "call:event,name:ad_rv,parameters:{action:Click,unit_id:unit}\n");
}

TEST_F(Events, EachServiceNamesStagesItsOwnWay) {
    Start();
    Tallowick::Orvane::Analytics::AnalyticsHelper::SendStage_Start(1);
    // These two seconds between the start and the completion of stage 1 come back as timespent:2.0
    // below.
    App->Step(2);
    AnalyticsSender::StageEvent().CompleteStage(1, 120);
    // A stage can be a path of names and numbers. This one was completed without being started,
    // and its line below has no timespent.
    AnalyticsSender::StageEvent().CompleteStage({"city", 2, "dungeon", 4, "boss"}, 7);
    // Bare numbers get the names world and stage: {2, 6} becomes world_2 and stage_6.
    AnalyticsSender::StageEvent().StartStage({2, 6});

    // Progression parts keep plain numbers (city_2), while design names pad them to three digits
    // (city002, Level001). The start of {2, 6} gives a progression line but no design line.
    EXPECT_EQ(Sent("game_metrics"),
              "call:progression,status:Start,parts:[stage_1]\ncall:design,name:Tutorial:FirstOpen:Start\n"
              "call:progression,status:Complete,parts:[stage_1],score:120\ncall:design,name:Tutorial:Level001:End\n"
              "call:progression,status:Complete,parts:[city_2,dungeon_4,boss],score:7\n"
              "call:design,name:Tutorial:city002_dungeon004_boss:End\n"
              "call:progression,status:Start,parts:[world_2,stage_6]\n");
    EXPECT_THAT(Sent("event_analytics"),
                AllOf(HasSubstr("{success:1,fail:0,stage_id:stage_001,timespent:2.0}"),
                      HasSubstr("{success:1,fail:0,world_id:city_002,stage_id:dungeon_004,stage_state:boss}")));
    // A stage given without a world is filed under world_0.
    EXPECT_THAT(Sent("live_ops"), HasSubstr("kind:Completed,environment:world_0,stage:stage_1,value:120\n"));
}

TEST_F(Events, APurchasesRevenueIsAttributedOnceAndOnlyAtAListPrice) {
    Start();
    Core::PaymentManager::RevenueEarned().Raise({{}, "own", "USD", 499, "gems", "gems_499", "none"});
    Step();
    // Both lines belong to one purchase. The amount 499 becomes 4.99 and stands on the purchase
    // token only; the product's own token carries 0.0, so adding up the revenue gives 4.99 and not
    // 9.98.
    EXPECT_EQ(Sent("attribution"),
              "call:event,token:own,revenue:0.0,currency:USD\ncall:event,token:purchase,revenue:4.99,currency:USD\n");

    // 450 becomes 4.5, which is refused as a price. Then not even the product's own token is sent,
    // and the error is the only trace.
    AnalyticsSender::PaymentEvent().Send({"own", "USD", 450, "gems", "gems_450", "none"});
    EXPECT_EQ(Sent("attribution"), "");
    EXPECT_THAT(Errors.Take(), ElementsAre(HasSubstr("found invalid price. 4.5,")));
}

TEST_F(Events, AReviewPromptIsReported) {
    Start();
    // No analytics call is made here: showing the prompt must be enough to produce the one line.
    Core::InappReview::Show();
    EXPECT_EQ(Sent("event_analytics"), "call:event,name:prompt_ratings,parameters:{}\n");
}

TEST_F(Events, CustomAndDesignEventsCarryTheirParameters) {
    Start();
    AnalyticsSender::AddUserProperty("tier", "gold");
    AnalyticsSender::CustomEvent().Send("e", {{"empty", ""}}, {{"n", 5}}, {{"d", 0.5}});
    // The services differ in two ways: event_analytics leaves out the empty text and puts the user
    // property last, while live_ops keeps "empty:" and puts the property first.
    EXPECT_EQ(Sent("event_analytics"), "call:event,name:e,parameters:{n:5,d:0.5,tier:gold}\n");
    EXPECT_EQ(Sent("live_ops"), "call:event,name:e,parameters:{tier:gold,empty:,n:5,d:0.5}\n");

    AnalyticsSender::DesignEvent().SendEvent("Open");
    AnalyticsSender::DesignEvent().SendEvent({"Shop", "Open"}, 3.5f);
    EXPECT_EQ(Sent("game_metrics"), "call:design,name:Open\ncall:design,name:Shop:Open,value:3.5\n");
    // For live_ops the first part of the path becomes the event's name and category_main, and the
    // last part its event_name.
    EXPECT_THAT(Sent("live_ops"),
                HasSubstr("name:Shop,parameters:{call_cnt:1,event_name:Open,category_main:Shop,event_value:3.5}"));
}

TEST_F(Events, AStandInSendsNothingButCountsWhatItsFormatShows) {
    Start();
    LogLines<IsAnyEntry> lines;
    Handlers::InterstitialEventHandler_Dummy interstitial;
    Handlers::BannerEventHanlder_Dummy banner;
    interstitial.Send({AdOperation::Show, "gem"});
    banner.Send({AdOperation::Show, "top"});

    // Two ads were shown but both counters stand at 1: the interstitial is counted in each of
    // them, the banner in neither.
    EXPECT_EQ(Core::User::AdImpressionCount(), 1);
    EXPECT_EQ(Core::User::IsImpressionCount(), 1);
    // The interstitial's line already says adImpCnt: 1, so the count is raised before the line is
    // put together.
    EXPECT_THAT(
        lines.Take(),
        testing::AllOf(testing::Contains("<color=#88ff55>[AnalyticsV2.Interstitial.Show]</color> placement: gem,  "
                                         "adImpCnt: 1,  rvImpCnt: 0"),
                       testing::Contains("<color=#88ff55>[AnalyticsV2.Banner.Show]</color> placement: top")));
    EXPECT_EQ(Sent("attribution"), "");
}

TEST_F(Events, TokensAreLookedUpByStyleAndMilestoneAndTheLaterEntryCounts) {
    WriteContent("Tallowick/AttributionEventSettings.json", R"({
        "_firstOpenEventInfos": [{"FirstOpenStyleEnum": "App", "EventToken": "old"},
                                 {"FirstOpenStyleEnum": "App", "EventToken": "open"},
                                 {"FirstOpenStyleEnum": "Unknown", "EventToken": "never"}],
        "_specificValueEventInfos": [
            {"ValueStyleEnum": "Level", "ActionStyleEnum": "Start", "Value": 3, "EventToken": "start_3"},
            {"ValueStyleEnum": "Level", "ActionStyleEnum": "End", "Value": 3, "EventToken": ""},
            {"ValueStyleEnum": "Level", "ActionStyleEnum": "Unknown", "Value": 4, "EventToken": "never"}],
        "_iapEventInfos": [{"ActionStyleEnum": "NoAds", "EventToken": ""}]})");
    const Tokens& tokens = Tokens::Instance();
    std::string token;
    // Two entries share the style App, and the later one, "open", replaces "old".
    EXPECT_TRUE(tokens.TryGetFirstOpenEventToken(Tokens::EFirstOpenStyle::App, token));
    EXPECT_EQ(token, "open");
    // An Unknown style is not found although the content lists one. The failed lookup also empties
    // token, so the "open" of the call before does not linger.
    EXPECT_FALSE(tokens.TryGetFirstOpenEventToken(Tokens::EFirstOpenStyle::Unknown, token));
    EXPECT_EQ(token, "");

    using enum Tokens::ESpecificActionStyle;
    EXPECT_TRUE(tokens.TryGetSpecificEventToken(Tokens::ESpecificValueStyle::Level, Start, 3, token));
    EXPECT_EQ(token, "start_3");
    // An entry without a token still holds its milestone, so that nothing is sent for it.
    EXPECT_TRUE(tokens.TryGetSpecificEventToken(Tokens::ESpecificValueStyle::Level, End, 3, token));
    EXPECT_FALSE(tokens.TryGetSpecificEventToken(Tokens::ESpecificValueStyle::Level, Unknown, 4, token));
    // Unlike a milestone, a purchase entry with an empty token counts as not found.
    EXPECT_FALSE(tokens.TryGetIapEventToken(Tokens::EIapActionStyle::NoAds, token));
    EXPECT_FALSE(tokens.HasIapCommonEventToken());
    // The key joins the numbers of the two enum values and the milestone with underscores; the 10
    // at the end is the one passed in.
    EXPECT_EQ(Tokens::GetHashCode(Tokens::ESpecificValueStyle::AdImpression_All, Allways, 10), "20_3_10");

    // The older asset knows thirteen counts, and ships tokens for some.
    const std::map<int, std::string>& impressions = Util::ImpressionTokenSet();
    EXPECT_THAT(impressions, SizeIs(13));
    EXPECT_EQ(impressions.at(10), "ads_10");
    // Count 3 is in the table but has no token, so finding a count does not mean there is
    // something to send.
    EXPECT_EQ(impressions.at(3), "");
}

TEST_F(Events, UnderOneKeyATextPropertyWinsOverTheNumbers) {
    AnalyticsSender::AddUserProperty("k", std::int64_t{1});
    // Values of different types are kept side by side under one key, so this does not replace the
    // integer. Within one type the later value wins: "n" goes from 1 to 7.
    AnalyticsSender::AddUserProperty("k", 2.5);
    AnalyticsSender::AddUserProperty("k", std::string("text"));
    AnalyticsSender::AddUserProperty("n", std::int64_t{1});
    AnalyticsSender::AddUserProperty("n", std::int64_t{7});
    // The event already has a "k" of its own, and the user property overwrites it.
    OrderedMap<std::string, std::string> sent{{"k", "own"}};
    AnalyticsSender::TryAppendUserPropertiesTo(sent);
    EXPECT_EQ(sent, (OrderedMap<std::string, std::string>{{"k", "text"}, {"n", "7"}}));

    // Then an integer wins over a real.
    AnalyticsSender::RemoveUserProperty("k", std::string());
    sent = {};
    AnalyticsSender::TryAppendUserPropertiesTo(sent);
    EXPECT_EQ(sent, (OrderedMap<std::string, std::string>{{"k", "1"}, {"n", "7"}}));
}

}  // namespace
}  // namespace Testing
