/*
 * Runs the game's managers inside the small café and checks lookup, pooling, texts, sound, camera
 * moves and the measured frame rate. Managers are reached through their Instance and scene objects
 * by path, and many effects show only after frames have been stepped. Where a test changes content
 * or captures audio, it does so before the map is opened.
 */
#include "game/core/helpers/util.h"
#include "game/core/managers/camera_manager.h"
#include "game/core/managers/language_manager.h"
#include "game/core/managers/option_manager.h"
#include "game/core/managers/performance_manager.h"
#include "game/core/managers/pool_manager.h"
#include "game/core/managers/sound_manager.h"
#include "game/core/managers/ui_manager.h"
#include "platform/audio/audio_output.h"
#include "tests/game/cafe_test.h"

namespace Testing {
namespace {

using ManagersTest = CafeTest;

TEST_F(ManagersTest, AManagerIsFoundOnlyWhileItLivesAndWasActiveWhenAskedFor) {
    ResourceManager::Instance()->Remove();
    Step();
    const Ref<ResourceManager> heir = Spawn<ResourceManager>();
    heir->SetActive(false);
    // The heir is inactive at this first lookup, so nothing is found. The next lookup finds it,
    // which shows that the empty answer was not kept.
    EXPECT_FALSE(ResourceManager::Instance());
    heir->SetActive(true);
    EXPECT_EQ(ResourceManager::Instance(), heir);
}

TEST_F(ManagersTest, PoolsHandBackWhatWasReturnedEvenTwice) {
    const auto trash = Template<StackItem>::Load("templates/items/trash");
    const Ref<StackItem> item = PoolManager::Instance()->Spawn(trash, {});
    PoolManager::Instance()->Despawn(item);
    // A second return must not put the item in the pool twice, or the two spawns below would hand
    // the same trash to two owners.
    PoolManager::Instance()->Despawn(item);
    EXPECT_EQ(item->Object().Path(), "/@Pool Container/trash Container/trash");
    EXPECT_EQ(PoolManager::Instance()->Spawn(trash, kUp), item);
    EXPECT_NE(PoolManager::Instance()->Spawn(trash, kUp), item);

    const Ref<HUDEmojiBubble> bubble = UIManager::Instance()->Get<HUDEmojiBubble>();
    bubble->SetIcon(3);
    EXPECT_TRUE(bubble->Object().Find("Sleep")->IsActive());
    bubble->Hide();
    RunFor(0.2);
    EXPECT_FALSE(bubble->Object().IsActive());
    EXPECT_EQ(UIManager::Instance()->Get<HUDEmojiBubble>(), bubble);
}

TEST_F(ManagersTest, TextsFollowTheLanguageAtOnce) {
    // Written before Reopen, so that the fresh launch can read it. The loop covers three cases:
    // Russian has its own column, and its common text comes back in capitals while the tutorial
    // text keeps its case; Korean gives empty texts; French gives the English ones.
    WriteContent("Text Sheets/text_language.json", R"({
        "common": [{"Id": "ok_1", "Key": "button_ok", "English": "Ok", "Russian": "да"}],
        "tutorial": [{"Id": "next", "Key": "unlock_next_object", "English": "Build", "Russian": "Строй"}]})");
    Reopen();
    const LanguageManager& texts = *LanguageManager::Instance();
    for (const auto& [language, button, guidance] : {std::tuple{SystemLanguage::Russian, "ДА", "Строй"},
                                                     {SystemLanguage::Korean, "", ""},
                                                     {SystemLanguage::French, "OK", "Build"}}) {
        OptionManager::Instance()->SetSelectedLanguage(language);
        EXPECT_EQ(texts.GetTextData(LanguageDataType::Common, "button_ok"), button);
        EXPECT_EQ(Get<UI::Text>("Managers/MainView/Guidance").GetText(), guidance);
    }
    EXPECT_EQ(texts.GetTextData(LanguageDataType::Entity, "button_ok"), "");
    // "ok" is just a part of both the id and the key: passing true finds the row, passing false
    // does not.
    EXPECT_EQ(texts.GetTextDataList(LanguageDataType::Common, "ok", true).size(), 1);
    EXPECT_EQ(texts.GetTextDataList(LanguageDataType::Common, "ok", false).size(), 0);
}

TEST_F(ManagersTest, TheSwitchesSilenceMusicAndSoundsApart) {
    // Relaunches without opening the map, unlike Reopen, so that the loopback is in place before
    // the map is.
    Relaunch();
    ASSERT_TRUE(OpenAudioLoopback());
    CurrentScene().Open("Map_01");
    const auto isHeard = [&] {
        Step();
        ReadAudioLoopback(0.05);  // A change of volume takes a moment.
        return std::ranges::max(ReadAudioLoopback(0.2).Samples) > 0.01f;
    };
    EXPECT_TRUE(isHeard());
    OptionManager::Instance()->SetIsOnMusic(false);
    EXPECT_FALSE(isHeard());
    SoundManager::Instance()->PlaySoundUI("unlock");
    // The music is still off, so what is heard now is the interface sound.
    EXPECT_TRUE(isHeard());
    OptionManager::Instance()->SetIsOnSound(false);
    EXPECT_FALSE(isHeard());
}

TEST_F(ManagersTest, TheJukeboxGoesOnAndNeverRepeatsATrack) {
    const AudioSource& music = Get<AudioSource>("Managers/Sound");
    for (int track = 0; track < 6; ++track) {
        const Asset<AudioClip> before = music.Clip;
        // Allows up to 200 steps of 0.3 s, a minute per track, and stops as soon as the clip
        // changes. Comparing with the clip before rules out an immediate repeat, not the later
        // return of a track.
        for (int frame = 0; frame < 200 && music.Clip == before; ++frame) App->Step(0.3);
        EXPECT_NE(music.Clip, before);
    }
}

TEST_F(ManagersTest, TheButtonShowsTheNextUnlockOnceNothingHoldsTheCameraBack) {
    const auto isInTheMiddle = [](std::string_view path) {
        // Viewport coordinates run from 0 to 1 across the screen, so the middle is (0.5, 0.5),
        // here with a tolerance of 0.05.
        return glm::distance(Vec2(Camera::Main()->WorldToViewportPoint(Object(path).Position())), Vec2(0.5f)) < 0.05f;
    };
    CameraManager::Instance()->WaitForCameraMoving = true;
    TapOn("Managers/MainView/NextTarget");
    RunFor(3);
    EXPECT_TRUE(isInTheMiddle("Managers/Player"));
    // The tap made while the camera was held is not lost: clearing the flag is enough to send the
    // camera to the pay-in zone and, 3.1 s later, to have it back on the player.
    CameraManager::Instance()->WaitForCameraMoving = false;
    RunFor(1.9);
    EXPECT_TRUE(isInTheMiddle("Managers/PayInZone"));
    RunFor(1.2);
    EXPECT_TRUE(isInTheMiddle("Managers/Player"));
    EXPECT_FALSE(Object("Managers/MainView/NextTarget/Hint").IsActive());
}

TEST_F(ManagersTest, TheFrameRateIsMeasuredAndALowOneLowersTheRenderScale) {
    PerformanceManager& performance = *PerformanceManager::Instance();
    for (int frame = 0; frame < 20; ++frame) {
        // Frames of 0.25 s make 4 a second, which is the rate expected below after 5 s of them.
        App->Step(0.25);
        performance.DetermineResolution();
    }
    EXPECT_EQ(performance.CurrentFPS(), 4);
    EXPECT_FLOAT_EQ(performance.CurrentRenderScale(), 0.9f);
}

TEST_F(ManagersTest, SmallHelpersGiveTheirWorkedValues) {
    for (const auto& [text, number] : {std::pair{"Map_12", 12}, {"Map", -1}, {"a1b2", 12}, {"99999999999", -1}}) {
        // Digits are joined wherever they stand, so "a1b2" gives 12. The result is -1 both without
        // digits and for a number too large for a 32-bit integer.
        EXPECT_EQ(Util::ExtractDigitsAsNumber(text), number) << text;
    }
    for (int i = 0; i < 20; ++i) {
        // Both ends of the range are allowed results, and a range given backwards throws.
        EXPECT_THAT(Util::GetRandom(StackType::FOOD_06, StackType::TRASH),
                    testing::AnyOf(StackType::FOOD_06, StackType::TRASH));
    }
    EXPECT_THROW(Util::GetRandom(StackType::TRASH, StackType::FOOD_01), Error);

    EquipmentItem item{EquipmentType::Hat, EquipmentGrade::Rare, 2};
    EXPECT_EQ(item.GetSellPrice(), 16);
    EXPECT_EQ(item.GetStat(StatType::Capacity), 5);
    while (item.CanMerge(item)) item.Merge();
    // The loop above ends because CanMerge refuses the item in this state; without such a top it
    // would not finish.
    EXPECT_EQ(item, (EquipmentItem{EquipmentType::Hat, EquipmentGrade::Legendary, 3}));
}

}  // namespace

}  // namespace Testing
