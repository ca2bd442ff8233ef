/*
 * Keeps at most one update notice up and brings its answer back to whoever asked. ShowPopup has
 * TryLoadView make the view from the settings' template if there is none yet, stores the caller's
 * callback in the shared Status and shows the view. The lambda given to the view passes the answer
 * on and then clears the flag. HidePopup goes the same way, through the view's own close.
 */
#include "app/update_notify/update_notify_helper.h"

#include "foundation/asset_helpers.h"

namespace Tallowick::Core {

Asset<UpdateNotifySettings> UpdateNotifySettings::Load() {
    return TryLoadAsset<UpdateNotifySettings>("Tallowick/UpdateNotifySettings");
}

void UpdateNotifyHelper::ShowPopup(HideCallback onHideCallback) {
    Status& state = State();
    if (state.isVisiblePopup || !TryLoadView()) {
        if (onHideCallback) onHideCallback(EResult::NotNow);
        return;
    }
    // Flag and callback are set before Show because a view may answer inside that call, as
    // UpdateNotifyPopupView does when it has no place for its texts. Set afterwards, the flag
    // would stay true with nothing on the screen.
    state.isVisiblePopup = true;
    state.onHideCallback = std::move(onHideCallback);
    state.view->Show([](EResult result) {
        Status& closed = State();
        const HideCallback callback = std::exchange(closed.onHideCallback, {});
        if (callback) callback(result);
        closed.isVisiblePopup = false;
    });
}

void UpdateNotifyHelper::HidePopup() {
    Status& state = State();
    if (!state.isVisiblePopup) return;
    // A view that went with a change of scene has nothing left to close.
    if (state.view) state.view->Hide();
    state.isVisiblePopup = false;
}

bool UpdateNotifyHelper::TryLoadView() {
    Status& state = State();
    if (state.view) return true;
    const Asset<UpdateNotifySettings> settings = UpdateNotifySettings::Load();
    if (!settings) {
        Log::Error("[UpdateNorifyHelper.TryLoadView] 셋팅 로드에 실패했습니다.");
        return false;
    }
    const std::string& path = settings->ViewPrefabPath();
    if (path.empty()) {
        Log::Error("[UpdateNorifyHelper.TryLoadView] 셋팅에 프리팹 경로가 없습니다.");
        return false;
    }
    const Template<> prefab = PrefabLoader::TryLoad<SceneObject>(path);
    if (!prefab) {
        Log::Error("[UpdateNorifyHelper.TryLoadView] 뷰 프리팹 로드에 실패했습니다. 경로 : {}", path);
        return false;
    }
    const Ref<SceneObject> instance = ObjectUtil::Instantiate(prefab, nullptr);
    if (!instance) {
        Log::Error("[UpdateNotifyHelper.TryLoadView] 뷰 생성에 실패했습니다. 경로 : {}", path);
        return false;
    }
    state.view = instance->GetComponent<IUpdateNotifyPopupView>();
    if (!state.view) {
        Log::Error("[UpdateNotifyHelper.TryLoadView] 뷰에서 IUpdateNotifyPopupView 를 찾지 못했습니다. 경로 : {}",
                   path);
        // What cannot show the notice has no business on the screen.
        instance->Destroy();
        return false;
    }
    // Status keeps the reference for later notices, so the object has to outlast the scene it was
    // made in.
    instance->KeepAcrossScenes();
    return true;
}

}  // namespace Tallowick::Core
