#pragma once

#include <deque>
#include <map>
#include <typeindex>

#include "game/core/common.h"
#include "game/screens/hud/hud_markers.h"
#include "platform/render/material.h"
#include "platform/render/sprite.h"

namespace Tarnmoor {

class UIViewMain;
class UIViewTutorial;

/// The way to the map's views, the source of the markers that float over the café, and of each map's money art.
class UIManager : public SingletonBase<UIManager> {
public:
    Ref<UIViewMain> uiMainView;
    Ref<UIViewTutorial> uiTutorialView;

    void Describe(Fields& fields) override;

    /// A new marker; empty for a type that has no template.
    template <class T>
    Ref<T> Create() const {
        if constexpr (std::same_as<T, HUDOrderInfo>) return orderInfoPrefab.Instantiate(uiParent);
        if constexpr (std::same_as<T, HUDCircleProgressBar>) return circleProgressBarPrefab.Instantiate(uiParent);
        if constexpr (std::same_as<T, HUDEmojiBubble>) return emojiBubblePrefab.Instantiate(uiParent);
        if constexpr (std::same_as<T, HUDMax>) return maxPrefab.Instantiate(uiParent);
        if constexpr (std::same_as<T, HUDUpgrade>) return upgradePrefab.Instantiate(uiParentForClick);
        return {};
    }

    /// The marker that was released longest ago, still hidden, or else a new one.
    template <class T>
    Ref<T> Get() {
        std::deque<Ref<HUDBase>>& released = poolList[typeid(T)];
        if (released.empty()) return Create<T>();
        const Ref<HUDBase> element = released.front();
        released.pop_front();
        return element.As<T>();
    }

    /// A marker for a station to keep: it follows `target`, and is hidden until it is needed.
    template <class T>
    Ref<T> GetHidden(Ref<Transform> target) {
        const Ref<T> element = Get<T>();
        element->SetTarget(target).Hide();
        return element;
    }

    /// Hides a marker and keeps it for a later `Get`.
    void Release(HUDBase& element);

    // Without a map id, each answers for the open map.
    Asset<Sprite> GetMoneyIconUI(std::string_view mapID = {}) const { return UIMoneyIcon.at(IndexOf(mapID)); }
    Asset<Sprite> GetMoneyIconIngame(std::string_view mapID = {}) const { return IngameMoneyIcon.at(IndexOf(mapID)); }
    Asset<Material> GetMoneyMaterial(std::string_view mapID = {}) const { return MoneyMaterial.at(IndexOf(mapID)); }
    Color GetMoneyColor(std::string_view mapID = {}) const { return MoneyColor.at(IndexOf(mapID)); }

private:
    static std::size_t IndexOf(std::string_view mapID);

    Ref<SceneObject> uiParent;
    Ref<SceneObject> uiParentForClick;  ///< For the markers that are buttons.
    Template<HUDOrderInfo> orderInfoPrefab;
    Template<HUDCircleProgressBar> circleProgressBarPrefab;
    Template<HUDEmojiBubble> emojiBubblePrefab;
    Template<HUDMax> maxPrefab;
    Template<HUDUpgrade> upgradePrefab;
    std::map<std::type_index, std::deque<Ref<HUDBase>>> poolList;

    // One entry for each map, from "Map_01" on.
    std::vector<Asset<Sprite>> UIMoneyIcon;
    std::vector<Asset<Sprite>> IngameMoneyIcon;
    std::vector<Asset<Material>> MoneyMaterial;
    std::vector<Color> MoneyColor;
};

}  // namespace Tarnmoor
