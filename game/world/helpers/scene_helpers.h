#pragma once

#include "game/core/common.h"

namespace Tarnmoor {

/// Marks a body for which doors open.
class DoorTrigger : public Component {};

/// A settings asset that holds one template.
struct ObjectTemplateAsset {
    Platform::Template<> Template;

    void Describe(Fields& fields) { fields("Template", Template); }
};

/// Lets its object live through changes of scene.
class DontDestroyObject : public Component {
public:
    void OnCreate() override { Object().KeepAcrossScenes(); }
};

/// Brings in the managers that outlive a scene, unless an earlier scene has.
class ManagerLoader : public Component {
public:
    void Describe(Fields& fields) override { fields("managerTemplate", managerTemplate); }
    void OnCreate() override;

private:
    Template<> managerTemplate;
};

enum class MoneyDisplayType { UI, Ingame, Material, Color, Sprite_Ingame };

/// Dresses the image, mesh or sprite beside it in the open map's money.
class MoneyDisplayController : public Component {
public:
    Tarnmoor::MoneyDisplayType MoneyDisplayType = Tarnmoor::MoneyDisplayType::UI;

    void Describe(Fields& fields) override { fields("MoneyDisplayType", MoneyDisplayType); }
    void OnStart() override;
};

/// Passing traffic: drives straight ahead, and at the end of the road starts again as another car.
class PatrolCarController : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnUpdate() override;

private:
    float carSpeed = 10;  ///< Metres per second.
    Ref<Transform> carSpawnPoint, carDespawnPoint;
    std::vector<Ref<SceneObject>> carList;
};

/// Holds its object half way between two others, as a thing carried in both hands.
class FollowTarget : public Component {
public:
    void Describe(Fields& fields) override;
    void OnLateUpdate() override;

private:
    Ref<Transform> target, target2;
    Vec3 offset, offset2;  ///< From each, in its own directions.
    Vec3 localPositionWhenTargetsYAreBelow1;
};

}  // namespace Tarnmoor
