/*
 * Changes each setting through the options popup and checks its effect at once, on the option
 * manager, the mixer, the device or the labels, and then mostly again after reopening the game.
 * Paths inside the popup come from one helper, and the popup must be opened anew after every
 * reopening before its parts can be tapped.
 */
#include "game/core/managers/option_manager.h"
#include "game/screens/widgets/slide_toggle_button.h"
#include "platform/audio/audio_mixer.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "tests/game/map_screens_test.h"

namespace Testing {
namespace {

class OptionsTest : public MapScreensTest {
protected:
    static OptionManager& Options() { return *OptionManager::Instance(); }
    // In("Close") gives "Managers/MainView/Options/Panel/Close".
    static std::string In(std::string_view part) { return fmt::format("Managers/MainView/Options/Panel/{}", part); }
    static const UI::Text& Label(std::string_view path) { return Get<UI::Text>(path); }

    void OpenOptions() {
        TapOn("Managers/MainView/Safe/SideButtons/Options");
        RunFor(0.4);
    }
    void CloseOptions() {
        TapOn(In("Close"));
        RunFor(0.3);
    }
};

TEST_F(OptionsTest, MusicAndSoundGoQuietAtOnceAndStayOff) {
    // Ties a switch's name in the popup to the getter and the mixer parameter it must change, so
    // both options go through the same steps.
    struct Case {
        const char* tile;
        bool (OptionManager::*isOn)() const;
        const char* volume;
    };
    for (const Case& option : {Case{"Music", &OptionManager::IsOnMusic, "volume_bgm"},
                               Case{"Sound", &OptionManager::IsOnSound, "volume_effect"}}) {
        SCOPED_TRACE(option.tile);
        const std::string toggle = In(fmt::format("Switches/{}/Switch", option.tile));
        OpenOptions();
        TapOn(toggle);
        EXPECT_FALSE((Options().*option.isOn)());
        // Read before any further time runs, so a volume that faded out slowly would fail here.
        EXPECT_EQ(LoadAsset<AudioMixer>("audio/mixer")->GetFloat(option.volume), AudioMixer::kSilence);
        RunFor(0.3);
        Draw();

        Reopen();
        // Asked before the popup opens, so the value comes from what was saved and not from the
        // switch.
        EXPECT_FALSE((Options().*option.isOn)());
        OpenOptions();
        EXPECT_FALSE(Get<SlideToggleButton>(toggle).IsOn());
        TapOn(toggle);
        EXPECT_TRUE((Options().*option.isOn)());
        EXPECT_EQ(LoadAsset<AudioMixer>("audio/mixer")->GetFloat(option.volume), 0);
        // The next round opens the popup by its side button again, so this one has to be out of
        // the way. The option is back on by now, as it was at the start.
        CloseOptions();
    }
}

TEST_F(OptionsTest, TheFrameRateTogglesChooseOneRateAndKeepIt) {
    // rate(60) gives the path that ends in "FrameRate/Rates/Fps60".
    const auto rate = [](int frames) { return In(fmt::format("FrameRate/Rates/Fps{}", frames)); };
    OpenOptions();
    EXPECT_TRUE(Get<UI::Toggle>(rate(60)).IsOn());
    // 60 is the rate at the start, so both taps are real changes, and 45 is the one left to be
    // kept.
    for (const int frames : {30, 45}) {
        TapOn(rate(frames));
        EXPECT_EQ(Options().TargetFrameRate(), frames);
        EXPECT_EQ(CurrentDevice().TargetFrameRate, frames);
    }
    Reopen();
    // The device has the rate before the options are opened, so the start-up applies it, not the
    // popup.
    EXPECT_EQ(CurrentDevice().TargetFrameRate, 45);
    OpenOptions();
    // Exactly one toggle may be on: 45, with 30 and 60 off.
    for (const int frames : {30, 45, 60}) EXPECT_EQ(Get<UI::Toggle>(rate(frames)).IsOn(), frames == 45) << frames;
}

TEST_F(OptionsTest, TheLanguageChangesEveryTextAtOnceAndIsKept) {
    OpenOptions();
    EXPECT_EQ(Label(In("Banner/Title")).GetText(), "OPTIONS");
    EXPECT_EQ(Label(In("Version")).GetText(), "VERSION 1.0.0");
    // English is the last in the order, and one step back from it is Korean.
    TapOn(In("Language/Choice/Prev"));
    EXPECT_EQ(Options().SelectedLanguage(), SystemLanguage::Korean);
    EXPECT_EQ(Label(In("Banner/Title")).GetText(), "설정");
    EXPECT_EQ(Label(In("Language/Choice/Name")).GetText(), "한국어");
    // The version and the follow reward are written the same in every language.
    EXPECT_EQ(Label(In("Version")).GetText(), "VERSION 1.0.0");
    EXPECT_EQ(Label(In("Photos/Button/Label")).GetText(), "GET\n+ 0");
    Draw();

    Reopen();
    // This label is outside the popup, so it shows that the saved language reaches the main view
    // at the start.
    EXPECT_EQ(Label("Managers/MainView/Safe/SideButtons/Options/Label").GetText(), "설정");
    OpenOptions();
    TapOn(In("Language/Choice/Next"));
    EXPECT_EQ(Label(In("Language/Choice/Name")).GetText(), "English");
    EXPECT_EQ(Label("Managers/MainView/Safe/SideButtons/Options/Label").GetText(), "OPTIONS");
}

// Starts at English. Six steps forward pass through the whole order and end at English again, the
// first of them being the wrap to Spanish; two steps back then give Korean and Japanese.
TEST_F(OptionsTest, TheArrowsStepThroughEveryLanguageAndWrapAround) {
    const std::pair<SystemLanguage, const char*> order[] = {
        {SystemLanguage::Spanish, "Español"}, {SystemLanguage::Portuguese, "Português"},
        {SystemLanguage::Russian, "Русский"}, {SystemLanguage::Japanese, "日本語"},
        {SystemLanguage::Korean, "한국어"},   {SystemLanguage::English, "English"}};
    OpenOptions();
    for (const auto& [language, name] : order) {
        TapOn(In("Language/Choice/Next"));
        EXPECT_EQ(Options().SelectedLanguage(), language) << name;
        EXPECT_EQ(Label(In("Language/Choice/Name")).GetText(), name);
    }
    TapOn(In("Language/Choice/Prev"));
    EXPECT_EQ(Options().SelectedLanguage(), SystemLanguage::Korean);
    TapOn(In("Language/Choice/Prev"));
    EXPECT_EQ(Options().SelectedLanguage(), SystemLanguage::Japanese);
    EXPECT_EQ(Label(In("Banner/Title")).GetText(), "設定");
}

TEST_F(OptionsTest, OnlyADevelopmentBuildHasTheSwitchesForAds) {
    OpenOptions();
    EXPECT_FALSE(IsShown(In("TestAds")) || IsShown(In("TestAds2")));

    // Written before the reopening, so the new run reads it; the run above had no such setting and
    // showed neither switch.
    WriteContent("Tallowick/BuildSetting.json", R"({"_dev": true})");
    Reopen();
    OpenOptions();
    TapOn(In("TestAds/Switch"));
    TapOn(In("TestAds2/Switch"));
    // One tap on each has to leave both options off.
    EXPECT_FALSE(Options().IsTestAds() || Options().IsTestAds2());
    RunFor(0.3);
    Draw();
}

}  // namespace
}  // namespace Testing
