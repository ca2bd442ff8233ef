#pragma once

#include "game/core/save/records.h"
#include "platform/render/sprite.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace Tarnmoor {

/// One place on the world map: a map that is open, locked behind the one before it, or still to come.
class ListItemMap : public Component {
public:
    /// Raised with the map's scene name when its place is tapped.
    Event<const std::string&> OnClickMap;

    void Describe(Fields& fields) override;

    const std::string& MapName() const { return mapName; }
    /// Shows what the world-map record says of the map.
    void UpdateItem();
    void OnClickMapButton();
    void ShowSelectedMarker() const { selectedMarker->SetActive(true); }
    void HideSelectedMarker() const { selectedMarker->SetActive(false); }

private:
    void SetNameTag(bool isActive) const;

    Ref<UI::Button> mapButton;
    std::string mapName;  ///< The scene that the place opens.
    Ref<UI::Image> nameTagImage;
    Asset<Sprite> actTagImage;    ///< The name tag of a place that can be entered.
    Asset<Sprite> deactTagImage;  ///< And of one that cannot.
    Ref<SceneObject> markerIcon;  ///< These three say that the player is here.
    Ref<SceneObject> hereText;
    Ref<SceneObject> messageImage;
    Ref<SceneObject> lockForeground;  ///< Covers a place whose map the player has not reached.
    Ref<SceneObject> unlockLevel;     ///< Says what it takes to reach it.
    Ref<UI::Text> unlockLevelText;    ///< Art of the scene, like the four after it; nothing writes them.
    Ref<UI::Text> levelText;
    Ref<SceneObject> comingSoon;
    Ref<UI::Text> priceText;
    Ref<SceneObject> priceTag;
    Ref<UI::Image> priceSlider;
    Ref<SceneObject> selectedMarker;
    WorldMapInfo currentMapInfo;                 ///< What opens the map.
    std::optional<SceneData> previousSceneData;  ///< The record of the map before it, when it was played.
};

}  // namespace Tarnmoor
