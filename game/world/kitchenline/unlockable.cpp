/*
 * Raises a purchasable object level by level: the first unlock shows it, and later ones pass the
 * level on to its parts, which swap their meshes. Each unlock then updates the stats and may end
 * in a short punch of the parts.
 */
#include "game/world/kitchenline/unlockable.h"

#include "platform/animation/tweens.h"
#include "platform/render/mesh_renderer.h"

namespace Hollowpine::Kitchenline {
namespace {

const RegisterComponent<UpgradeableMesh> kUpgradeableMesh;
const RegisterComponent<Unlockable> kUnlockable("Kitchenline.Unlockable");

constexpr float kPunchSeconds = 0.3f;

}  // namespace

void UpgradeableMesh::OnCreate() {
    meshFilter = GetComponent<MeshRenderer>();
}

void UpgradeableMesh::ApplyUpgrade(int unlockLevel) const {
    // Level 2 takes mesh 0, so three meshes cover levels 2 to 4.
    const int index = unlockLevel - 2;
    if (index < 0 || index >= std::ssize(upgradeMeshes)) {
        return Log::Warning(
            "The unlock level exceeds the available upgrade meshes. Please ensure that the unlock "
            "level is within the valid range.");
    }
    if (meshFilter) meshFilter->Mesh = upgradeMeshes[index];
}

void Unlockable::Describe(Fields& fields) {
    fields("buyingPoint", buyingPoint)("punchScale", punchScale)("unlockLevel", unlockLevel);
}

void Unlockable::OnCreate() {
    // Gathered once, so parts added later are neither upgraded nor animated.
    upgradeableMeshes = Object().GetComponentsInChildren<UpgradeableMesh>(Search::All);
    SetActive(false);
}

void Unlockable::Unlock(bool animate) {
    ++unlockLevel;
    if (unlockLevel == 1) SetActive(true);
    if (unlockLevel >= 2) {
        for (const Ref<UpgradeableMesh>& part : upgradeableMeshes) part->ApplyUpgrade(unlockLevel);
    }
    // Called after the level and meshes have changed, so an override reads the new level.
    UpdateStats();
    if (!animate) return;
    for (const Ref<UpgradeableMesh>& part : upgradeableMeshes) {
        Transform& transform = part->GetTransform();
        Tweens::PunchScale(transform, punchScale, kPunchSeconds, 10, 1).OnComplete(part, [&transform] {
            // Punches that overlap could leave a part off its size. This sets it to 1, which must
            // therefore be its normal scale.
            transform.SetLocalScale(Vec3(1));
        });
    }
}

}  // namespace Hollowpine::Kitchenline
