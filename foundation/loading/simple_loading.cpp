/*
 * Forwards requests for the two loading covers to a single view, kept with the settings in the
 * state of the running engine. Each show or hide first runs Init, which loads what is still
 * absent, and then looks the view up again, since making it can fail. The two visibility queries
 * skip Init, so asking never creates anything.
 */
#include "foundation/loading/simple_loading.h"

#include "foundation/asset_helpers.h"

namespace Tallowick {

bool SimpleLoading::IsVisibleFullOfScreen() {
    const Ref<SimpleLoadingView> view = Engine::Local<SimpleLoading>()._view;
    return view && view->IsVisibleFullOfScreen;
}

bool SimpleLoading::IsVisiblePartsOfScreen() {
    const Ref<SimpleLoadingView> view = Engine::Local<SimpleLoading>()._view;
    return view && view->IsVisiblePartsOfScreen;
}

// The settings come first because InitView hands them to the new view.
void SimpleLoading::Init() {
    InitSettings();
    InitView();
}

void SimpleLoading::InitSettings() {
    SimpleLoading& loading = Engine::Local<SimpleLoading>();
    if (loading.isLoaded) return;
    loading._settings = TryLoadAsset<SimpleLoadingSettings>(SettingsPath);
    // Only a loaded asset sets the flag, so after a failure each later Init tries the load again.
    loading.isLoaded = static_cast<bool>(loading._settings);
    if (loading.isLoaded) return;
    // An empty settings object stands in, so the view is built with its template's values and
    // default fade times.
    loading._settings = std::make_shared<SimpleLoadingSettings>();
    Log::Error("[SimpleLoading.InitSettings] 셋팅 파일을 로드하지 못했습니다.");
}

void SimpleLoading::InitView() {
    SimpleLoading& loading = Engine::Local<SimpleLoading>();
    if (loading._view) return;
    const Template<> prefab = PrefabLoader::TryLoad<SceneObject>("SimpleLoadingView");
    if (!prefab) {
        Log::Error("[SimpleLoading.InitView] 뷰 프리팹을 로드하지 못했습니다.");
        return;
    }
    loading._view = ObjectUtil::Instantiate<SimpleLoadingView>(prefab, nullptr);
    if (!loading._view) {
        Log::Error("[SimpleLoading.InitView] 뷰 생성에 실패했습니다.");
        return;
    }
    // The view has to outlast a scene change, which a cover may be shown to hide.
    loading._view->Object().KeepAcrossScenes();
    loading._view->Init(loading._settings);
}

void SimpleLoading::ShowFullOfScreen(std::function<void()> doneCallback) {
    Init();
    if (const Ref<SimpleLoadingView> view = Engine::Local<SimpleLoading>()._view) {
        view->ShowFullOfScreen(std::move(doneCallback));
    } else if (doneCallback) {
        // With no view there is no fade to wait for, so the caller's next step runs now instead of
        // being lost.
        doneCallback();
    }
}

void SimpleLoading::HideFullOfScreen(std::function<void()> doneCallback) {
    Init();
    if (const Ref<SimpleLoadingView> view = Engine::Local<SimpleLoading>()._view) {
        view->HideFullOfScreen(std::move(doneCallback));
    } else if (doneCallback) {
        doneCallback();
    }
}

void SimpleLoading::ShowPartsOfScreen() {
    Init();
    if (const Ref<SimpleLoadingView> view = Engine::Local<SimpleLoading>()._view) view->ShowPartsOfScreen();
}

void SimpleLoading::HidePartsOfScreen() {
    Init();
    if (const Ref<SimpleLoadingView> view = Engine::Local<SimpleLoading>()._view) view->HidePartsOfScreen();
}

}  // namespace Tallowick
