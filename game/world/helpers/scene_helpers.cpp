/*
 * Small independent scene components that share no state: a loader for lasting managers, money
 * art, looping traffic and an object held between two others. Each does its work in its own
 * lifecycle hooks.
 */
#include "game/world/helpers/scene_helpers.h"

#include "game/core/helpers/util.h"
#include "game/core/managers/ui_manager.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/image.h"

namespace Tarnmoor {
namespace {

const RegisterComponent<DoorTrigger> kDoorTrigger;
const RegisterComponent<DontDestroyObject> kDontDestroyObject;
const RegisterComponent<ManagerLoader> kManagerLoader;
const RegisterComponent<MoneyDisplayController> kMoneyDisplayController;
const RegisterComponent<PatrolCarController> kPatrolCarController;
const RegisterComponent<FollowTarget> kFollowTarget;

}  // namespace

void ManagerLoader::OnCreate() {
    constexpr std::string_view kName = "DontDestroyManagers";
    // The name is the only sign that the managers exist, so the new instance must be given it for
    // later loaders to find.
    if (!CurrentScene().FindByName(kName)) managerTemplate.Instantiate()->Name = kName;
}

void MoneyDisplayController::OnStart() {
    using Type = Tarnmoor::MoneyDisplayType;
    const UIManager& art = *UIManager::Instance();
    // The chosen type must match what sits on the same object: an image for UI, Ingame and Color,
    // a mesh renderer for Material, a sprite renderer for Sprite_Ingame.
    switch (MoneyDisplayType) {
        case Type::UI: GetComponent<UI::Image>()->SetSprite(art.GetMoneyIconUI()); break;
        case Type::Ingame: GetComponent<UI::Image>()->SetSprite(art.GetMoneyIconIngame()); break;
        case Type::Material: GetComponent<MeshRenderer>()->SetMaterial(art.GetMoneyMaterial()); break;
        case Type::Color: GetComponent<UI::Image>()->SetColor(art.GetMoneyColor()); break;
        case Type::Sprite_Ingame: GetComponent<SpriteRenderer>()->Sprite = art.GetMoneyIconIngame(); break;
    }
}

void PatrolCarController::Describe(Fields& fields) {
    fields("carSpeed", carSpeed)("carSpawnPoint", carSpawnPoint)("carDespawnPoint", carDespawnPoint)("carList",
                                                                                                     carList);
}

void PatrolCarController::OnEnable() {
    Util::ShowRandom(carList);
}

void PatrolCarController::OnUpdate() {
    constexpr float kEndOfRoad = 2;  ///< Metres.
    // Scaled by frame time: 10 metres per second over 0.02 seconds moves the car 0.2 metres.
    GetTransform().SetPosition(Position() + GetTransform().Forward() * (carSpeed * Time::Delta()));
    if (!Util::IsInRange(Position(), carDespawnPoint->Position(), kEndOfRoad)) return;
    Util::ShowRandom(carList);
    // Only the position is reset; the car keeps its heading, so the road must run along its
    // forward direction.
    GetTransform().SetPosition(carSpawnPoint->Position());
}

void FollowTarget::Describe(Fields& fields) {
    fields("target", target)("offset", offset)("target2", target2)("offset2", offset2);
    fields("localPositionWhenTargetsYAreBelow1", localPositionWhenTargetsYAreBelow1);
}

void FollowTarget::OnLateUpdate() {
    if (!target || !target2) return;
    // Each offset is turned by its target's rotation before the midpoint is taken, so the grip
    // follows the hands as they turn.
    const Vec3 middle = Lerp(target->Position() + target->Rotation() * offset,
                             target2->Position() + target2->Rotation() * offset2, 0.5f);
    // Tests the midpoint, not each target: heights 0.6 and 1.2 average 0.9 and use the fixed local
    // position, while 0.8 and 1.4 average 1.1 and do not.
    if (middle.y < 1) return GetTransform().SetLocalPosition(localPositionWhenTargetsYAreBelow1);
    GetTransform().SetPosition(middle);
}

}  // namespace Tarnmoor
