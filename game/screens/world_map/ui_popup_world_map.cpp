/*
 * Runs the world map popup, from selecting a place to loading its scene. Taps on the places arrive
 * at OnClickMap, which compares them with selectedMapName to tell a selection from a wish to
 * travel. The top bar and the markers follow that name, so it is set before they are refreshed.
 * Travel writes the destination to the preferences before the load starts, and UndoFailedTravel
 * puts the former value back if the load fails.
 */
#include "game/screens/world_map/ui_popup_world_map.h"

#include "game/core/config.h"
#include "game/core/managers/language_manager.h"
#include "game/core/managers/ui_manager.h"
#include "game/core/progression/game_manager.h"
#include "game/screens/main/ui_view_main.h"
#include "game/screens/world_map/list_item_map.h"
#include "platform/base/text_format.h"
#include "platform/ui/scroll_view.h"

namespace Tarnmoor {
namespace {

const RegisterComponent<UIPopupWorldMap> kUIPopupWorldMap;

/// The start-up opens only the maps of the scene list, so the world map travels to no other.
bool IsShipped(const std::string& mapName) {
    return std::ranges::count(Scene::List(), mapName) > 0;
}

}  // namespace

std::string UIPopupWorldMap::LastMapKey() {
    // The compatibility version is part of the key: version 3 gives "LastMapName_v3", and a name
    // stored under another version is not found.
    return fmt::format("LastMapName_v{}", Config::CurrentCompatibilityVersion);
}

void UIPopupWorldMap::Describe(Fields& fields) {
    UIPopupBase::Describe(fields);
    fields("mapList", mapList)("passiveIncomePopup", passiveIncomePopup)("nationalFlagImage", nationalFlagImage);
    fields("countryNameText", countryNameText)("perIncomeText", perIncomeText)("maxStorageText", maxStorageText);
    fields("levelUpAmountText", levelUpAmountText)("mapParent", mapParent)("unlockCountText", unlockCountText);
    fields("mapTotalText", mapTotalText)("moneyIcon", moneyIcon)("moneyText", moneyText);
    fields.Method("OnClickIncomePopupOpen", this, &UIPopupWorldMap::OnClickIncomePopupOpen);
    fields.Method("OnClickIncomePopupClose", this, &UIPopupWorldMap::OnClickIncomePopupClose);
}

void UIPopupWorldMap::OnCreate() {
    UIPopupBase::OnCreate();
    for (const Ref<ListItemMap>& item : mapList) item->OnClickMap.Subscribe(this, &UIPopupWorldMap::OnClickMap);
}

void UIPopupWorldMap::Open() {
    UIPopupBase::Open();
    // The selection returns to the current map whenever the popup opens, whatever was tapped the
    // last time.
    selectedMapName = CurrentScene().Name();
    SetTopBar(selectedMapName);
    RefreshContents();
}

bool UIPopupWorldMap::CheckReddot() const {
    WorldMapData& world = GameManager::Instance()->WorldMapData();
    return std::ranges::any_of(mapList, [&](const Ref<ListItemMap>& item) {
        // Unlocked is enough here, and a purchase is not asked for. The mark goes once the map
        // counts as visited.
        return world.IsUnlock(item->MapName()) && !world.HasVisited(item->MapName());
    });
}

void UIPopupWorldMap::SetTopBar(const std::string& mapName) const {
    GameManager& hub = *GameManager::Instance();
    // The open map's record is saved only now and then, so its money is taken from the hub.
    const std::optional<SceneData> record = GameManager::GetSceneData(mapName);
    // A map without a record shows zero money.
    const std::int64_t money = mapName == hub.MapID() ? hub.PlayerMoney() : record ? record->Money : 0;
    moneyText->SetText(GameManager::GetFormattedMoney(money));
    // An entry in IsPurchasedMap may hold false, so the true values are counted and not the size
    // of the map.
    const auto open =
        std::ranges::count_if(hub.WorldMapData().IsPurchasedMap, [](const auto& map) { return map.second; });
    unlockCountText->SetText(std::to_string(open));
    const auto listed = std::ranges::count_if(mapList, [&](const Ref<ListItemMap>& item) {
        return hub.WorldMapData().DataItemList.Contains(item->MapName());
    });
    const std::string words = LanguageManager::Instance()->GetTextData(LanguageDataType::Common, "world_map_open");
    mapTotalText->SetText(FormatText(words, listed));
    moneyIcon->SetSprite(UIManager::Instance()->GetMoneyIconIngame(mapName));
}

void UIPopupWorldMap::OnClickMap(const std::string& mapName) {
    // The first tap on another place ends here after selecting it, so travelling takes a second
    // tap on the same place.
    if (mapName != selectedMapName) {
        selectedMapName = mapName;
        SetTopBar(mapName);
        ShowSelected();
        return;
    }
    if (mapName == CurrentScene().Name()) return;
    // The purchase is checked here too, and a selected map that is not bought simply stays
    // selected.
    if (GameManager::Instance()->WorldMapData().IsPurchasedMap.ValueOr(mapName, false)) Travel(mapName);
}

void UIPopupWorldMap::RefreshContents() const {
    for (const Ref<ListItemMap>& item : mapList) item->UpdateItem();
    // Has to follow the updates above, since UpdateItem hides the selected marker.
    ShowSelected();
    // The search runs from the back, so if several places carry the selected name, the last one in
    // the list is centred.
    const auto selected = std::find_if(mapList.rbegin(), mapList.rend(), [&](const Ref<ListItemMap>& item) {
        return item->MapName() == selectedMapName;
    });
    if (selected == mapList.rend()) return;
    // The place comes to the middle of the view, along the directions in which the map scrolls.
    const Vec2 place = UI::RectTransform::Of((*selected)->Object()).AnchoredPosition();
    const Ref<UI::ScrollView> scroll = mapParent->Parent()->GetComponent<UI::ScrollView>();
    const Vec2 now = mapParent->AnchoredPosition();
    // The parent moves opposite to the place's offset. For a place at (300, -120), a view that
    // scrolls only sideways sets x to -300 and keeps y; one that scrolls both ways gives (-300,
    // 120). Without a scroll view both axes move.
    mapParent->SetAnchoredPosition(
        {!scroll || scroll->Horizontal ? -place.x : now.x, !scroll || scroll->Vertical ? -place.y : now.y});
}

void UIPopupWorldMap::ShowSelected() const {
    for (const Ref<ListItemMap>& item : mapList) {
        item->MapName() == selectedMapName ? item->ShowSelectedMarker() : item->HideSelectedMarker();
    }
}

void UIPopupWorldMap::Travel(const std::string& mapName) {
    UIViewMain& mainView = *UIManager::Instance()->uiMainView;
    mainView.ShowLoadingProgressBar();
    // The test comes before the preferences are touched, so a map outside the scene list never
    // becomes the one that the next launch opens.
    if (!IsShipped(mapName)) {
        Log::Error("The world map cannot open {}: the game has no such map", mapName);
        return mainView.HideLoadingProgressBar();
    }
    // The old value is read before it is overwritten and handed to the routine, which needs it to
    // undo the change.
    std::string previousMap = Prefs().GetString(LastMapKey());
    Prefs().SetString(LastMapKey(), mapName);
    // Flushed before the load begins, because this popup does not outlive a successful one.
    Prefs().Flush();
    StartRoutine(UndoFailedTravel(CurrentScene().Load(mapName), std::move(previousMap)));
}

Routine UIPopupWorldMap::UndoFailedTravel(std::shared_ptr<SceneLoad> load, std::string previousMap) {
    // A map that opens takes this popup with it, so whatever comes after the load is a failure, which is logged.
    co_await Until([&] { return load->IsDone; });
    UIManager::Instance()->uiMainView->HideLoadingProgressBar();
    // An empty string means that no name was stored before, so the key is removed instead of being
    // left with an empty name.
    previousMap.empty() ? Prefs().DeleteKey(LastMapKey()) : Prefs().SetString(LastMapKey(), previousMap);
    Prefs().Flush();
}

}  // namespace Tarnmoor
