/*
 * Dresses one place of the world map from the world-map record and passes its taps on by scene
 * name. UpdateItem clears the optional parts and then settles on one of four outcomes: not listed,
 * the current map, unlocked or locked. It also hides the selected marker, so a caller has to show
 * the selection again afterwards.
 */
#include "game/screens/world_map/list_item_map.h"

#include "game/core/progression/game_manager.h"

namespace Tarnmoor {
namespace {

const RegisterComponent<ListItemMap> kListItemMap;

}  // namespace

void ListItemMap::Describe(Fields& fields) {
    fields("mapButton", mapButton)("mapName", mapName)("nameTagImage", nameTagImage);
    fields("actTagImage", actTagImage)("deactTagImage", deactTagImage);
    fields("markerIcon", markerIcon)("hereText", hereText)("messageImage", messageImage);
    fields("lockForeground", lockForeground)("unlockLevel", unlockLevel);
    fields("unlockLevelText", unlockLevelText)("levelText", levelText)("comingSoon", comingSoon);
    fields("priceText", priceText)("priceTag", priceTag)("priceSlider", priceSlider);
    fields("selectedMarker", selectedMarker);
    fields.Method("OnClickMapButton", this, &ListItemMap::OnClickMapButton);
}

void ListItemMap::UpdateItem() {
    // Starting from hidden parts lets the branches below switch on only what they need, and
    // nothing lingers from an earlier update.
    for (const Ref<SceneObject>& part : {messageImage, lockForeground, unlockLevel, comingSoon, selectedMarker})
        SetActiveIfPresent(part, false);
    SetActiveIfPresent(priceTag, false);

    WorldMapData& world = GameManager::Instance()->WorldMapData();
    const WorldMapInfo* info = world.DataItemList.Find(mapName);
    // A name that the record does not list is a place still to come: it shows comingSoon and
    // cannot be pressed.
    if (!info) {
        SetActiveIfPresent(markerIcon, false);
        SetActiveIfPresent(hereText, false);
        SetNameTag(false);
        mapButton->Interactable = false;
        SetActiveIfPresent(comingSoon, true);
        return;
    }
    currentMapInfo = *info;
    if (info->PreviousMap) previousSceneData = GameManager::GetSceneData(*info->PreviousMap);

    const bool isHere = mapName == CurrentScene().Name();
    SetActiveIfPresent(markerIcon, isHere);
    SetActiveIfPresent(hereText, isHere);
    SetActiveIfPresent(messageImage, isHere);
    // The current map is tested first, so its button stays usable whatever the record says of its
    // lock or purchase.
    if (isHere) {
        SetNameTag(true);
        mapButton->Interactable = true;
    } else if (world.IsUnlock(mapName)) {
        // Unlocked is not yet enterable. Without a purchase, or without an entry for one, the lock
        // stays hidden but the name tag and button remain inactive.
        const bool isPurchased = world.IsPurchasedMap.ValueOr(mapName, false);
        SetNameTag(isPurchased);
        mapButton->Interactable = isPurchased;
    } else {
        SetActiveIfPresent(lockForeground, true);
        SetActiveIfPresent(unlockLevel, true);
        SetNameTag(false);
        mapButton->Interactable = false;
    }
}

void ListItemMap::OnClickMapButton() {
    OnClickMap.Raise(mapName);
}

void ListItemMap::SetNameTag(bool isActive) const {
    if (nameTagImage) nameTagImage->SetSprite(isActive ? actTagImage : deactTagImage);
}

}  // namespace Tarnmoor
