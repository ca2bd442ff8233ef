#pragma once

#include "game/core/common.h"
#include "platform/render/sprite.h"

namespace Tarnmoor {

class HUDUpgrade;
class TableSeat;
class Unlockable;

/// Gives a table the look that the player has chosen for it, which is saved under the table object's name. A new
/// table offers the choice at once; later a button over it offers it again, until the best look is taken.
class TableLevelUpHandler : public Component {
public:
    Ref<Tarnmoor::Unlockable> Unlockable;
    std::vector<Ref<TableSeat>> TableSeatList;
    Ref<SceneObject> Table1, Table2, Table3;
    Asset<Sprite> TableImage1, TableImage2, TableImage3;  ///< Their pictures.

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnStart() override;
    /// The button shows while the player stands at the table.
    void OnUpdate() override;

    /// Shows look 0, 1 or 2, and saves the choice.
    void OnSetTable(int index);
    /// Offers the three looks.
    void OnOpenPopup();
    Ref<HUDUpgrade> UpgradeButton() const { return hudUpgrade; }

private:
    static constexpr float kReachSqr = 1.5f;  ///< Square metres: the player is at the table within about 1.2 m.

    void OnLevelUp(bool playAnimation, Ref<SceneObject>);
    int& StoredLook() const;

    Ref<HUDUpgrade> hudUpgrade;
};

/// Marks the next map as bought when the unlockable beside it is unlocked, and shows the world map when that is a
/// purchase. List it before that one.
class MapOpener : public Component {
public:
    void Describe(Fields& fields) override { fields("mapName", mapName); }
    void OnCreate() override;

private:
    void OnUnlock(bool playAnimation, Ref<SceneObject>) const;

    std::string mapName = "Map_02";
};

}  // namespace Tarnmoor
