/*
 * Puts short messages on screen through one settings asset and one view, both kept in the instance
 * that Engine::Local returns. Show and SetFont call Init first, so callers need no set-up step,
 * and then pass their arguments on if there is a view. Loaded settings mark Init as done, whether
 * or not a view followed.
 */
#include "foundation/toasts/simple_toast_message.h"

#include "foundation/asset_helpers.h"

namespace Tallowick {

void SimpleToastMessage::Init() {
    SimpleToastMessage& toasts = Engine::Local<SimpleToastMessage>();
    if (toasts._settings) return;
    toasts._settings = TryLoadAsset<SimpleToastMessageSettings>("Tallowick/SimpleToastMessageSettings");
    if (!toasts._settings) {
        Log::Error("[SimpleToastMessage.Init] 셋팅 파일을 로드하지 못했습니다.");
        return;
    }
    toasts._view = ObjectUtil::LoadAndInstantiate<SimpleToastMessageView>("SimpleToastMessageView", nullptr);
    if (!toasts._view) {
        Log::Error("[SimpleToastMessage.Init] 토스트 팝업 프리팹을 로드하지 못했습니다.");
        return;
    }
    toasts._view->Object().KeepAcrossScenes();
    const SimpleToastMessageSettings& settings = *toasts._settings;
    toasts._view->Init(settings.PositionOffset(), settings.BgSprite(), settings.BgColor(), settings.FontAsset(),
                       settings.FontMaterial());
    toasts._view->SetSortingOrder(settings.SortingOrder());
}

void SimpleToastMessage::Show(const std::string& message, std::function<void()> doneCallback) {
    if (message.empty()) return;
    Init();
    // Without a view the message is dropped, and doneCallback is dropped with it rather than
    // called.
    if (const Ref<SimpleToastMessageView> view = Engine::Local<SimpleToastMessage>()._view)
        view->Show(message, std::move(doneCallback));
}

void SimpleToastMessage::SetFont(const Asset<UI::FontAsset>& fontAsset, const Asset<UI::FontMaterial>& fontMaterial) {
    Init();
    if (const Ref<SimpleToastMessageView> view = Engine::Local<SimpleToastMessage>()._view)
        view->SetFont(fontAsset, fontMaterial);
}

}  // namespace Tallowick
