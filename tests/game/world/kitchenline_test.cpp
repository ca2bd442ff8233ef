/*
 * Drives the components of the Kitchenline namespace, and the menu that leads into the game, in
 * small scenes written as JSON. Each test opens its scene, steps once so that the components can
 * start, and then calls them directly or lets time run. What they do is read from volumes,
 * positions, meshes, texts and the warnings they log. Many checks depend on timing, so the run
 * lengths are chosen to fall inside or just after a fade.
 */
#include "game/world/kitchenline/audio_manager.h"
#include "game/world/kitchenline/order_info.h"
#include "game/world/kitchenline/pool_manager_ex.h"
#include "game/world/kitchenline/unlockable.h"
#include "platform/audio/audio_source.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "tests/support/engine_test.h"

namespace Testing {
namespace {

using namespace Hollowpine::Kitchenline;
using testing::ElementsAre, testing::HasSubstr, testing::SizeIs;

class KitchenlineTest : public EngineTest {
protected:
    // Gathers logged warnings. Take hands over those since the last Take, so each check sees just
    // the new ones.
    WarningLog warnings;
};

TEST_F(KitchenlineTest, AnEffectThatPausesTheMusicBringsItBackFromSilence) {
    // Two audio sources sit on one object, told apart by the names after "#", which the manager's
    // references use to pick one for music and one for effects.
    OpenScene(R"([{"name": "Audio", "components": {"AudioSource#bgm": {"Volume": 0.6}, "AudioSource#sfx": {},
        "Kitchenline.AudioManager": {"BGMPlayer": ".#bgm", "SFXPlayer": ".#sfx",
            "SFXList": [{"id": "Kaching", "clip": "sounds/money"}]}}},
        {"name": "Another", "components": {"Kitchenline.AudioManager": {}}}])");
    Step();
    // A second manager does not survive beside the first; its object is gone after one step.
    EXPECT_FALSE(CurrentScene().Find("Another"));
    AudioManager& audio = *AudioManager::Instance();
    // Relies on the music source being the first component listed; the reference cast throws if
    // another type comes first.
    auto& music = dynamic_cast<AudioSource&>(*Object("Audio").Components().front());
    audio.PlayBGM(LoadAsset<AudioClip>("sounds/counter"), true, true);
    RunFor(0.7);  // the old music fades out, and then the new one in
    EXPECT_LT(music.Volume, 0.05f);
    RunFor(0.85);
    EXPECT_TRUE(music.IsPlaying());
    EXPECT_NEAR(music.Volume, 0.6f, 0.01f);
    // Asking for the clip that is already playing must not start another fade, so the volume is
    // still full one frame later.
    audio.PlayBGM(LoadAsset<AudioClip>("sounds/counter"), true, true);
    Step();
    EXPECT_NEAR(music.Volume, 0.6f, 0.01f);

    const float length = LoadAsset<AudioClip>("sounds/money")->Length();
    audio.PlaySFX(AudioID::Kaching, true);
    EXPECT_FALSE(music.IsPlaying());
    // The music stays paused for the length of the effect; the extra 0.05 s lets it resume while
    // its volume is still low.
    RunFor(length + 0.05);
    EXPECT_TRUE(music.IsPlaying());
    EXPECT_LT(music.Volume, 0.2f);
    RunFor(0.8);
    EXPECT_NEAR(music.Volume, 0.6f, 0.01f);
    // Pop has no entry in the SFXList above, so this call just has to get by without a clip.
    audio.PlaySFX(AudioID::Pop, false);
}

TEST_F(KitchenlineTest, AnEmptyPoolGrowsWithAWarningAndAZeroPositionLeavesACopyWhereItWas) {
    WriteContent("templates/test/cup.json", R"({"name": "Cup"})");
    OpenScene(
        R"([{"name": "Pools", "components": {"PoolManagerEx": {"pools": [{"prefab": "templates/test/cup", "size": 2}]}}}])");
    Step();
    PoolManagerEx& pools = *PoolManagerEx::Instance();
    const Ref<SceneObject> first = pools.SpawnObject("Cup", {1, 0, 0});
    pools.SpawnObject("Cup", {2, 0, 0});
    // The pool holds two cups and both are out, so the third is created on the spot with a
    // warning.
    const Ref<SceneObject> third = pools.SpawnObject("Cup", {3, 0, 0});
    EXPECT_THAT(warnings.Take(), ElementsAre(HasSubstr("Instantiating Cup because pool is empty!")));
    EXPECT_TRUE(third->IsActive());
    EXPECT_THAT(third->Position(), IsNear(Vec3(3, 0, 0)));

    pools.ReturnObject(first);
    EXPECT_FALSE(first->IsActive());
    // A zero position means "leave it in place": the returned cup comes back at its old (1, 0, 0)
    // and not at the origin.
    EXPECT_EQ(pools.SpawnObject("Cup", Vec3(0)), first);
    EXPECT_THAT(first->Position(), IsNear(Vec3(1, 0, 0)));

    // An unknown name yields no object, and returning an object that has no pool is refused as
    // well; both just log a warning.
    EXPECT_FALSE(pools.SpawnObject("Saucer", Vec3(0)));
    pools.ReturnObject(CurrentScene().Create("Saucer"));
    EXPECT_THAT(warnings.Take(),
                ElementsAre("Pool with name Saucer doesn't exist!", "No pool found for object: Saucer"));
}

TEST_F(KitchenlineTest, AnOrderWithoutAmountSaysThereIsNoSeat) {
    OpenScene(R"([{"name": "Camera", "position": [0, 5, -5], "components": {"Camera": {}}},
        {"name": "UI", "components": {"Canvas": {}}, "children": [{"name": "Bubble", "components": {
            "OrderInfo": {"iconImage": "Icon", "amountText": "Amount"}}, "children": [
            {"name": "Icon", "components": {"Image": {}}}, {"name": "Amount", "components": {"Text": {}}}]}]},
        {"name": "Guest"}])");
    Step();
    OrderInfo& bubble = Get<OrderInfo>("UI/Bubble");
    // The bubble hides itself when the scene starts and appears on ShowInfo.
    EXPECT_FALSE(Object("UI/Bubble").IsActive());
    // An amount of 0 is shown as words in place of a number, and the icon is hidden with it.
    bubble.ShowInfo(Object("Guest").GetTransform(), 0);
    EXPECT_EQ(Get<UI::Text>("UI/Bubble/Amount").GetText(), "NO SEAT!");
    EXPECT_FALSE(Object("UI/Bubble/Icon").IsActive());
    bubble.ShowInfo(Object("Guest").GetTransform(), 3);
    Step();
    EXPECT_EQ(Get<UI::Text>("UI/Bubble/Amount").GetText(), "3");
    EXPECT_TRUE(Object("UI/Bubble/Icon").IsActive());
    // The guest stands at the origin, so the bubble belongs at the screen point 2.5 above it.
    const Vec3 onScreen = Camera::Main()->WorldToScreenPoint(Vec3(0, 2.5f, 0));
    EXPECT_THAT(Object("UI/Bubble").Position(), IsNear(onScreen, 0.01f));
    bubble.HideInfo();
    EXPECT_FALSE(Object("UI/Bubble").IsActive());
}

TEST_F(KitchenlineTest, AnUnlockableShowsAtLevelOneAndChangesMeshesUntilItRunsOutOfThem) {
    OpenScene(R"([{"name": "Stand", "components": {"Kitchenline.Unlockable": {"buyingPoint": [0, 0, 2]}},
        "rotation": [0, 90, 0], "children": [{"name": "Top", "components": {"MeshRenderer": {},
            "UpgradeableMesh": {"upgradeMeshes": [null, "models/stations/toilet#Door"]}}}]}])");
    Step();
    auto& stand = Get<Unlockable>("Stand");
    EXPECT_FALSE(Object("Stand").IsActive());
    // The buying point is local to the stand: turned by 90° about the vertical, (0, 0, 2) becomes
    // (2, 0, 0).
    EXPECT_THAT(stand.GetBuyingPoint(), IsNear(Vec3(2, 0, 0)));
    stand.Unlock(true);
    EXPECT_TRUE(Object("Stand").IsActive());
    float punched = 0;
    for (int frame = 0; frame < 24; ++frame) {
        Step();
        // Keeps the greatest departure from normal scale, because the bounce is over by the last
        // frame, where the scale must be exactly 1 again.
        punched = std::max(punched, glm::distance(Object("Stand/Top").GetTransform().LocalScale(), Vec3(1)));
    }
    EXPECT_GT(punched, 0.05f);
    EXPECT_EQ(Object("Stand/Top").GetTransform().LocalScale(), Vec3(1));
    // The first unlock sets level 1 and uses no upgrade mesh. Levels 2 and 3 take entries 0 and 1
    // of the list, so the empty entry passes without a warning and the door mesh follows.
    stand.Unlock(false);
    stand.Unlock(false);
    EXPECT_EQ(Get<MeshRenderer>("Stand/Top").Mesh, LoadAsset<Mesh>("models/stations/toilet#Door"));
    EXPECT_THAT(warnings.Take(), SizeIs(0));
    stand.Unlock(false);
    EXPECT_THAT(warnings.Take(), ElementsAre(HasSubstr("The unlock level exceeds the available upgrade meshes.")));
    // The level still rises to 4 although no mesh was left for it.
    EXPECT_EQ(stand.Level(), 4);
}

TEST_F(KitchenlineTest, TheStartButtonFadesTheScreenToBlackAndOpensTheLastScene) {
    WriteContent("settings/scenes.json", R"({"Scenes": ["Test", "Other", "Kitchen"]})");
    WriteContent("scenes/Kitchen.json", R"({"objects": []})");
    // Stored before the scene opens, so that the menu finds it. Counting from 0, index 2 is
    // "Kitchen".
    Prefs().SetString("LastSceneIndex", "2");
    OpenScene(R"([{"name": "UI", "components": {"Canvas": {}}, "children": [
        {"name": "Start", "components": {"RectTransform": {"Size": 200}, "Image": {}, "Button": {}}},
        {"name": "Fader", "components": {"Image": {"BlocksTouches": false}, "ScreenFader": {"fadeTime": 0.5}}}]},
        {"name": "Menu", "components": {"MainMenuManager": {"startButton": "/UI/Start", "screenFader": "/UI/Fader"}}}])");
    Step();
    RunFor(0.25);
    // The waiting button pulses, so its scale is above normal at this moment.
    EXPECT_GT(Object("UI/Start").GetTransform().LocalScale().x, 1.02f);
    Tap({270, 480});
    RunFor(0.25);
    // Halfway through the 0.5 s fade the screen is partly dark, and the fader now blocks touches
    // although the scene had that switched off.
    EXPECT_GT(Get<UI::Image>("UI/Fader").Alpha(), 0.5f);
    EXPECT_LT(Get<UI::Image>("UI/Fader").Alpha(), 1);
    EXPECT_TRUE(Get<UI::Image>("UI/Fader").BlocksTouches);
    RunFor(0.4);
    EXPECT_EQ(CurrentScene().Name(), "Kitchen");
}

}  // namespace
}  // namespace Testing
