#include "analytics/analytics_helper.h"
#include "app/purchases/payments.h"
#include "app/social.h"
#include "platform/services/attribution_service.h"
#include "platform/services/event_analytics.h"
#include "platform/services/live_ops.h"
#include "tests/analytics/analytics_test.h"

namespace Testing {
namespace {

using Events = AnalyticsTest;

TEST_F(Events, FirstOpenIsSentOnceAndAnUpdateMakesTheUserOld) {
    AttributionService::Current().Answer = {"id", "Ads", "summer (123)"};
    Start();
    EXPECT_THAT(StartUp["attribution"], HasSubstr("token:first_open"));
    EXPECT_THAT(StartUp["game_metrics"], HasSubstr("value:NEW"));
    EXPECT_THAT(StartUp["event_analytics"], HasSubstr("name:campaign_id,value:123\n"));

    Options.Device.AppVersion = "1.1.0";
    Relaunch();
    Start();
    EXPECT_THAT(StartUp["attribution"], Not(HasSubstr("first_open")));
    EXPECT_THAT(StartUp["game_metrics"], HasSubstr("value:OLD"));
}

TEST_F(Events, ACopyUnderAnotherIdSendsNothing) {
    CurrentDevice().AppId = "com.example.copy";
    Start();
    AnalyticsSender::CustomEvent().Send("hello");
    EXPECT_EQ(Sent("live_ops") + Sent("event_analytics"), "");
}

TEST_F(Events, SilentServicesAreGivenUpOnAndTheirEventsDropped) {
    LiveOps::Current().IsSilent = EventAnalytics::Current().IsSilent = true;
    Start();
    AnalyticsSender::CustomEvent().Send("early");
    RunFor(4.5);
    EXPECT_EQ(Sent("event_analytics"), "");
    RunFor(1);
    EXPECT_THAT(Sent("event_analytics"), HasSubstr("call:trace,name:TW_RemoteConfig_b,milliseconds:50"));
}

TEST_F(Events, ARewardedVideoReachesAllFourServices) {
    Start();
    AdsEventDelegator& video = AnalyticsSender::AdsRewardedVideoEvent();
    video.FailedToLoad("gem", EErrorFromType::MediationSdk, 509, "No Fill");
    video.Show("gem");
    video.Complete("gem");
    video.Click("unit");

    EXPECT_EQ(Sent("game_metrics"),
              "call:ad,action:FailedShow,type:RewardedVideo,sdk:local_mediation,placement:gem,error:NoFill\n"
              "call:ad,action:Show,type:RewardedVideo,sdk:local_mediation,placement:gem,duration:0\n"
              "call:ad,action:RewardReceived,type:RewardedVideo,sdk:local_mediation,placement:gem\n");
    EXPECT_EQ(Sent("event_analytics"),
              "call:event,name:ad_rewarded,parameters:{action:fail_load,placement:gem,fail_platform:MediationSdk,fail_"
              "code:509}\n"
              "call:event,name:ad_rewarded,parameters:{action:show,placement:gem,is_first:1}\n"
              "call:event,name:ad_rewarded,parameters:{action:complete,placement:gem,is_first:0}\n"
              "call:event,name:ad_rewarded,parameters:{action:click,placement:unit,is_first:0}\n");
    EXPECT_EQ(Sent("attribution"), "call:event,token:ads_1\ncall:event,token:rv_1\n");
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
    App->Step(2);
    AnalyticsSender::StageEvent().CompleteStage(1, 120);
    AnalyticsSender::StageEvent().CompleteStage({"city", 2, "dungeon", 4, "boss"}, 7);
    AnalyticsSender::StageEvent().StartStage({2, 6});

    EXPECT_EQ(Sent("game_metrics"),
              "call:progression,status:Start,parts:[stage_1]\ncall:design,name:Tutorial:FirstOpen:Start\n"
              "call:progression,status:Complete,parts:[stage_1],score:120\ncall:design,name:Tutorial:Level001:End\n"
              "call:progression,status:Complete,parts:[city_2,dungeon_4,boss],score:7\n"
              "call:design,name:Tutorial:city002_dungeon004_boss:End\n"
              "call:progression,status:Start,parts:[world_2,stage_6]\n");
    EXPECT_THAT(Sent("event_analytics"),
                AllOf(HasSubstr("{success:1,fail:0,stage_id:stage_001,timespent:2.0}"),
                      HasSubstr("{success:1,fail:0,world_id:city_002,stage_id:dungeon_004,stage_state:boss}")));
    EXPECT_THAT(Sent("live_ops"), HasSubstr("kind:Completed,environment:world_0,stage:stage_1,value:120\n"));
}

TEST_F(Events, APurchasesRevenueIsAttributedOnceAndOnlyAtAListPrice) {
    Start();
    Core::PaymentManager::RevenueEarned().Raise({{}, "own", "USD", 499, "gems", "gems_499", "none"});
    Step();
    EXPECT_EQ(Sent("attribution"),
              "call:event,token:own,revenue:0.0,currency:USD\ncall:event,token:purchase,revenue:4.99,currency:USD\n");

    AnalyticsSender::PaymentEvent().Send({"own", "USD", 450, "gems", "gems_450", "none"});
    EXPECT_EQ(Sent("attribution"), "");
    EXPECT_THAT(Errors.Take(), ElementsAre(HasSubstr("found invalid price. 4.5,")));
}

TEST_F(Events, AReviewPromptIsReported) {
    Start();
    Core::InappReview::Show();
    EXPECT_EQ(Sent("event_analytics"), "call:event,name:prompt_ratings,parameters:{}\n");
}

TEST_F(Events, CustomAndDesignEventsCarryTheirParameters) {
    Start();
    AnalyticsSender::AddUserProperty("tier", "gold");
    AnalyticsSender::CustomEvent().Send("e", {{"empty", ""}}, {{"n", 5}}, {{"d", 0.5}});
    EXPECT_EQ(Sent("event_analytics"), "call:event,name:e,parameters:{n:5,d:0.5,tier:gold}\n");
    EXPECT_EQ(Sent("live_ops"), "call:event,name:e,parameters:{tier:gold,empty:,n:5,d:0.5}\n");

    AnalyticsSender::DesignEvent().SendEvent("Open");
    AnalyticsSender::DesignEvent().SendEvent({"Shop", "Open"}, 3.5f);
    EXPECT_EQ(Sent("game_metrics"), "call:design,name:Open\ncall:design,name:Shop:Open,value:3.5\n");
    EXPECT_THAT(Sent("live_ops"),
                HasSubstr("name:Shop,parameters:{call_cnt:1,event_name:Open,category_main:Shop,event_value:3.5}"));
}

}  // namespace
}  // namespace Testing
