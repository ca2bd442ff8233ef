#pragma once

#include "game/core/common.h"

namespace Platform {
class Mesh;
class MeshRenderer;
}  // namespace Platform

namespace Hollowpine::Kitchenline {

using namespace Platform;

/// A part whose mesh changes with the level of its unlockable.
class UpgradeableMesh : public Component {
public:
    void Describe(Fields& fields) override { fields("upgradeMeshes", upgradeMeshes); }
    void OnCreate() override;

    /// The first mesh from level 2 on; a level without a mesh keeps the current one, after a warning.
    void ApplyUpgrade(int unlockLevel) const;

private:
    std::vector<Asset<Mesh>> upgradeMeshes;
    Ref<MeshRenderer> meshFilter;
};

/// The template's thing to buy: hidden at level 0, shown at 1, and its meshes upgraded from 2 on.
class Unlockable : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;

    /// With `animate`, every upgradeable part gives a punch.
    virtual void Unlock(bool animate);
    /// The world position at which it is paid for.
    Vec3 GetBuyingPoint() const { return GetTransform().TransformPoint(buyingPoint); }
    int Level() const { return unlockLevel; }

protected:
    virtual void UpdateStats() {}

private:
    Vec3 buyingPoint{0};  ///< In its own space.
    Vec3 punchScale{0.1f, 0.2f, 0.1f};
    int unlockLevel = 0;
    std::vector<Ref<UpgradeableMesh>> upgradeableMeshes;
};

}  // namespace Hollowpine::Kitchenline
