/*
 * Drives a wallet of coins through rises, falls and quick double changes, and reads the counters'
 * labels back to see when each shows the new value. Setting the wallet reaches the counters, which
 * either jump or count up, the latter after icons have flown if the counter has an effect. Several
 * tests switch Main or Popup off first, to leave the other as the one that counts. Frames advance
 * through Step, RunFor and RunUntil, so a label read straight after Set shows what happened within
 * that call.
 */
#include "tests/platform/ui/interface_test.h"
#include "tests/uikit/coin_counters.h"

namespace Testing {
namespace {

using namespace Tallowick::UI;

// No object in the scene holds this type, which lets a test ask for its focused counter and get
// none while a WalletCounter has the focus.
struct OtherWalletCounter final : CoinCounter<int> {};

class CurrencyHUDTest : public InterfaceTest {
protected:
    /// A wallet of 100 coins with a counter on the screen and one in a popup, the popup's enabled last.
    void SetUp() override {
        // Written before the scene opens, because _particleOrigin names this template by its path.
        WriteContent("templates/test/coin.json", R"({"components": {"RectTransform": {"Size": 40},
            "Image": {}, "CanvasGroup": {}, "CurrencyParticle": {"_icon": ".", "_group": "."}}})");
        OpenScene(OnCanvas(R"({"name": "Wallet", "components": {"Wallet": {"Coins": 100}}, "children": [
            {"name": "Fx", "components": {"RectTransform": {"Size": 0}, "CurrencyEffector": {"_particleOrigin": "templates/test/coin",
                "_particleCount": 8, "_spread_CenterPoint": ".", "_absorb_CenterPoint": "../Main"}}},
            {"name": "Main", "components": {"RectTransform": {"Size": [200, 60], "Position": [0, 400]},
                "Text": {}, "WalletCounter": {"_fx": "../Fx", "_valueLabel": "."}}},
            {"name": "Popup", "components": {"Text": {}, "WalletCounter": {"_valueLabel": "."}}}]},
            {"name": "Vault", "components": {"Vault": {}}, "children": [
                {"name": "Counter", "components": {"VaultCounter": {}}}]})"));
        Step();
    }
    static Wallet& Purse() { return Get<Wallet>("UI/Wallet"); }
    static WalletCounter& Counter(std::string_view name) {
        return Get<WalletCounter>(fmt::format("UI/Wallet/{}", name));
    }
    static std::string Shown(std::string_view name) {
        return Get<UI::Text>(fmt::format("UI/Wallet/{}", name)).GetText();
    }
};

TEST_F(CurrencyHUDTest, AGainCountsUpOnTheCounterEnabledLastAndTheOthersJump) {
    EXPECT_EQ(Shown("Main"), "100");
    Purse().Set(103);
    EXPECT_EQ(Shown("Main"), "103");
    EXPECT_EQ(Shown("Popup"), "100");
    EXPECT_TRUE(RunUntil([] { return Shown("Popup") == "103"; }, 2));
    EXPECT_EQ(WalletCounter::GetFocusedHUD<WalletCounter>(), Ref(Counter("Popup")));
    EXPECT_FALSE(OtherWalletCounter::GetFocusedHUD<OtherWalletCounter>());
}

TEST_F(CurrencyHUDTest, TwoChangesInOneFrameEndOnTheLatestValue) {
    Purse().Set(150);
    Purse().Set(120);
    // The first change shows within Set and the second waits for a later frame, so Main still
    // reads 150 here.
    EXPECT_EQ(Shown("Main"), "150");
    RunFor(1);
    EXPECT_EQ(Shown("Main"), "120");
    EXPECT_EQ(Shown("Popup"), "120");

    WalletCounter::RefreshAll(typeid(WalletCounter), 90, false);
    // The jump to 80 overrides the refresh to 90 just before it, and the label needs no further
    // frame.
    WalletCounter::RefreshAll(typeid(WalletCounter), 80, true);
    EXPECT_EQ(Shown("Popup"), "80");
}

TEST_F(CurrencyHUDTest, GainsCountUpTogetherALossCountsAtOnceAndNothingShowsBelowZero) {
    Object("UI/Wallet/Main").SetActive(false);
    Counter("Popup").SetUseAbsorbFx(false);
    Purse().Set(110);
    Step();
    Purse().Set(130);
    RunFor(0.1);
    // A tenth of a second into the count from 110, the label must lie strictly between both
    // values.
    const int midway = std::stoi(Shown("Popup"));
    EXPECT_GT(midway, 110);
    EXPECT_LT(midway, 130);
    Step();
    // A loss is on the label after one frame, and a balance of -500 is shown as 0.
    Purse().Set(-500);
    Step();
    EXPECT_EQ(Shown("Popup"), "0");
    RunFor(0.5);
    EXPECT_EQ(Shown("Popup"), "0");
    Purse().Set(40);
    RunFor(0.5);
    EXPECT_EQ(Shown("Popup"), "40");
    EXPECT_EQ(Counter("Popup").pulses, 0);

    Object("UI/Wallet/Popup").SetActive(false);
    // An inactive object gets no frames to count in, so Refresh writes 70 at once.
    Counter("Popup").Refresh(70, false);
    EXPECT_EQ(Shown("Popup"), "70");
}

TEST_F(CurrencyHUDTest, WithoutAnEffectTheCountTakesAQuarterSecondAndPulsesAtMostEveryTenth) {
    Object("UI/Wallet/Main").SetActive(false);
    Purse().Set(200);
    RunFor(0.2);
    EXPECT_NE(Shown("Popup"), "200");
    RunFor(0.1);
    EXPECT_EQ(Shown("Popup"), "200");
    EXPECT_EQ(Counter("Popup").pulses, 2);  // no closer than a tenth of a second
    // The count lasts 0.25 seconds, which at 60 frames a second makes 15 steps, one for each
    // frame.
    EXPECT_EQ(Counter("Popup").absorbed, 15);
}

TEST_F(CurrencyHUDTest, IconsFlyToTheCounterAndTheCountStartsWhenTheFirstArrives) {
    Object("UI/Wallet/Popup").SetActive(false);
    Purse().Set(105);
    EXPECT_EQ(Counter("Main").FxCountFor(5), 4);
    RunFor(0.5);
    EXPECT_EQ(Shown("Main"), "100");
    EXPECT_TRUE(RunUntil([] { return Shown("Main") == "105"; }, 2));
    Step();
    EXPECT_EQ(Counter("Main").absorbed, 4);

    // A gain too small for any icon does not wait for icons that never come.
    Counter("Main").SetFxCountInfo(0, 30, 0.1f);
    // The gain is 4, and 4 * 0.1 = 0.4 rounds to no icons, which the minimum of 0 lets stand.
    Purse().Set(109);
    RunFor(0.3);
    EXPECT_EQ(Shown("Main"), "109");
}

TEST_F(CurrencyHUDTest, IconCountsRoundHalfToEvenOrTruncateForBigIntegers) {
    WalletCounter& counter = Counter("Main");
    for (const auto& [gain, icons] : {std::pair{3, 2}, {100, 30}, {1, 1}}) EXPECT_EQ(counter.FxCountFor(gain), icons);
    counter.SetFxCountInfo(1, 30, 0.5f);
    // 5 * 0.5 = 2.5 lies halfway and goes to the even 2, where rounding up would give 3.
    EXPECT_EQ(counter.FxCountFor(5), 2);
    EXPECT_EQ(Get<VaultCounter>("UI/Vault/Counter").FxCountFor(3), 2);
}

}  // namespace
}  // namespace Testing
