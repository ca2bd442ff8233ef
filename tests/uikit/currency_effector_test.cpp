/*
 * Flies pooled coins from one point to another and checks when they arrive, how the pool grows and
 * what is called back. The fixture writes a coin template, opens a scene whose effect starts with
 * four coins, and counts arrivals and finished plays. Each Play reports its shortest and longest
 * flight once the burst is over, then its end when the last coin is in. Tests move time on by
 * hand, so the order of Play and RunFor decides what each check sees.
 */
#include "uikit/currency/currency_effector.h"

#include "tests/platform/ui/interface_test.h"

namespace Testing {
namespace {

using Tallowick::UI::CurrencyEffector;

/// An effect with a small pool that flies coins from the middle of the screen to its top.
class CurrencyEffectorTest : public InterfaceTest {
protected:
    void SetUp() override {
        // Written before the scene opens and Init runs, since the effect's coins are made from
        // this template.
        WriteContent("templates/test/coin.json", R"({"components": {"RectTransform": {"Size": 40},
            "Image": {}, "CanvasGroup": {}, "CurrencyParticle": {"_icon": ".", "_group": "."}}})");
        OpenScene(OnCanvas(R"({"name": "Spread", "components": {"RectTransform": {"Size": 0}}},
            {"name": "Counter", "components": {"RectTransform": {"Size": 0, "Position": [0, 400]}}},
            {"name": "Fx", "components": {"CurrencyEffector": {"_particleOrigin": "templates/test/coin",
                "_particleCount": 4, "_autoGenerateCount": 5, "_autoGenerateMaxCount": 12,
                "_spread_CenterPoint": "../Spread", "_absorb_CenterPoint": "../Counter"}}})"));
        Effect().Init();
        // Counts every coin that arrives, whichever play it belongs to.
        Effect().OnAbsorbParticle().Subscribe(Effect(), [this] { ++arrived; });
    }
    static CurrencyEffector& Effect() { return Get<CurrencyEffector>("UI/Fx"); }
    /// Plays `count` coins and notes what its callbacks said.
    void Play(int count) {
        Effect().Play(
            count, [this](float shortest, float longest) { times.emplace_back(shortest, longest); },
            [this] { ++finished; });
    }

    int arrived = 0, finished = 0;
    std::vector<std::pair<float, float>> times;
};

TEST_F(CurrencyEffectorTest, CoinsBurstThenArriveOneByOneAtTheCounter) {
    Play(4);
    Step();
    const Vec2 firstCoin = UI::RectTransform::Of(*Object("UI/Fx").Children()[0]).AnchoredPosition();
    EXPECT_LE(glm::length(firstCoin), 130);
    // Long enough for the burst to end and the flight times to be told, but too short for even the
    // quickest coin to arrive.
    RunFor(0.45);
    ASSERT_EQ(times.size(), 1);
    EXPECT_FLOAT_EQ(times[0].first, 0.3f);
    EXPECT_FLOAT_EQ(times[0].second, 0.7f);
    EXPECT_EQ(arrived, 0);
    // The flights began before 0.45 seconds, so the shortest, of 0.3, is over by 0.75, within the
    // 0.8 played.
    RunFor(0.35);
    EXPECT_GE(arrived, 1);
    // Likewise the longest, of 0.7, is over by 1.15, within 1.2.
    RunFor(0.4);
    EXPECT_EQ(arrived, 4);
    EXPECT_EQ(finished, 1);
    // Coins that are done stay children of the effect, parked far off the screen for the next
    // play.
    for (const Ref<SceneObject>& coin : Object("UI/Fx").Children())
        EXPECT_EQ(UI::RectTransform::Of(*coin).AnchoredPosition().x, 100000);
}

TEST_F(CurrencyEffectorTest, APoolThatRunsShortGrowsByStepsUpToItsLimit) {
    Play(4);
    // All four coins are in the air, so the pool grows by 5 to 9. Three fly and two stay free.
    Play(3);
    EXPECT_EQ(Effect().PoolSize(), 9);
    // Two are free and the limit allows three more, so five fly of the 20 asked for: 4 + 3 + 5
    // make the 12 arrivals below.
    Play(20);
    EXPECT_EQ(Effect().PoolSize(), 12);
    RunFor(1.5);
    EXPECT_EQ(arrived, 12);  // the two coins left over from the first growth fly too
    EXPECT_EQ(finished, 3);
}

TEST_F(CurrencyEffectorTest, WithNoFreeCoinThePlayEndsAtOnceAndHidingEndsEveryPlaySilently) {
    // Takes the whole pool at its limit, which leaves nothing for the next play.
    Play(12);
    Play(1);
    EXPECT_EQ(times.back(), std::pair(0.0f, 0.0f));
    EXPECT_EQ(finished, 1);
    // A play of no coins calls nothing back, so this callback must leave the count at 1.
    Effect().Play(0, [this](float, float) { ++finished; });
    EXPECT_EQ(finished, 1);

    // Still within the burst, so the twelve coins' play has not told its times. Hiding drops that
    // call as well as the final one, and the single entry in `times` is that of the play without
    // coins.
    RunFor(0.2);
    Effect().HideAllParticle();
    RunFor(2);
    EXPECT_EQ(arrived, 0);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(times.size(), 1);
}

}  // namespace
}  // namespace Testing
