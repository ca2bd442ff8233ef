#pragma once

#include "game/core/common.h"
#include "platform/render/sprite.h"

namespace Tarnmoor {

class TableSeat;
class Unlockable;

/// Gives a table the look that the player has chosen for it, which is saved under the table object's name.
class TableLevelUpHandler : public Component {
public:
    Ref<Tarnmoor::Unlockable> Unlockable;
    std::vector<Ref<TableSeat>> TableSeatList;
    Ref<SceneObject> Table1, Table2, Table3;
    Asset<Sprite> TableImage1, TableImage2, TableImage3;  ///< Their pictures.

    void Describe(Fields& fields) override;
    void OnStart() override;

    /// Shows look 0, 1 or 2, and saves the choice.
    void OnSetTable(int index);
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
