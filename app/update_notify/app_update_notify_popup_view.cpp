/*
 * Fills the update popup from a built-in table of texts and turns a button press into a single
 * answer. `Show` unlocks the buttons and stores the callback, and `Close` is the one way out: a
 * press, `Hide` and a failed fill all end there.
 */
#include "app/update_notify/app_update_notify_popup_view.h"

#include <array>

#include "app/app_state.h"
#include "platform/ui/text.h"

namespace Tallowick::Core::AppUpdateNotify {
namespace {

const RegisterComponent<AppUpdateNotifyPopupView> kAppUpdateNotifyPopupView;

using enum SystemLanguage;

// clang-format off
constexpr std::array<std::pair<SystemLanguage, LocalizeText>, 15> _textSet{{
    {English, {"Notice", "This feature requires an update.", "UPDATE", "Not now"}},
    {Japanese, {"知らせ", "この機能にはアップデートが必要です。", "アップデート", "今じゃない"}},
    {Korean, {"Notice", "이 기능을 사용하려면 업데이트가 필요합니다.", "업데이트", "나중에 하기"}},
    {ChineseSimplified, {"注意", "此功能需要更新。", "更新", "现在不要"}},
    {ChineseTraditional, {"注意", "此功能需要更新。", "更新", "現在不要"}},
    {German, {"Beachten", "Für diese Funktion ist ein Update erforderlich.", "AKTUALISIEREN", "Nicht jetzt"}},
    {French, {"Avis", "Cette fonctionnalité nécessite une mise à jour.", "MISE À JOUR", "Pas maintenant"}},
    {Spanish, {"Aviso", "Esta característica requiere una actualización.", "ACTUALIZAR", "Ahora no"}},
    {Thai, {"สังเกต", "คุณลักษณะนี้ต้องมีการอัปเดต", "อัปเดต", "ไม่ใช่ตอนนี้"}},
    {Indonesian, {"Melihat", "Fitur ini memerlukan pembaruan.", "MEMPERBARUI", "Tidak sekarang"}},
    {Portuguese, {"Perceber", "Este recurso requer uma atualização.", "ATUALIZAR", "Agora não"}},
    {Arabic, {"يلاحظ", "هذه الميزة تتطلب التحديث.", "تحديث", "ليس الآن"}},
    {Turkish, {"Fark etme", "Bu özellik bir güncelleme gerektirir.", "GÜNCELLEME", "Şimdi değil"}},
    {Italian, {"Avviso", "Questa funzionalità richiede un aggiornamento.", "AGGIORNAMENTO", "Non adesso"}},
    {Russian, {"Уведомление", "Эта функция требует обновления.", "ОБНОВЛЯТЬ", "Не сейчас"}},
}};
// clang-format on

}  // namespace

const LocalizeText& AppUpdateNotifyPopupView::TextsOf(SystemLanguage language) {
    const auto row = std::ranges::find(_textSet, language, &std::pair<SystemLanguage, LocalizeText>::first);
    // The fallback is simply the first row, so English has to stay at the top of the table.
    return row != _textSet.end() ? row->second : _textSet.front().second;
}

bool AppUpdateNotifyPopupView::FillTexts(AppUpdateNotifyPopupView_Base& view) {
    const std::array<std::pair<Ref<UI::Text>, std::string_view>, 4> texts{{
        {view.TXT_Title, TextsOf(App::Language()).Title},
        {view.TXT_Message, TextsOf(App::Language()).Message},
        {view.TXT_UpdateCaption, TextsOf(App::Language()).Update},
        {view.TXT_NotNowCaption, TextsOf(App::Language()).NotNow},
    }};
    // All four controls are checked before one is written, so a view that lacks a control is left
    // unchanged.
    if (!std::ranges::all_of(texts, [](const auto& text) { return static_cast<bool>(text.first); })) return false;
    for (const auto& [control, text] : texts) control->SetText(std::string(text));
    return true;
}

void AppUpdateNotifyPopupView::Show(AppUpdateNotifyManager::HideCallback onHideCallback) {
    _lockedButtons = false;
    // Stored before the texts are filled, because a failure is reported through this callback, and
    // before `Show` returns.
    _onHideCallback = std::move(onHideCallback);
    if (FillTexts(*this)) {
        SetActive(true);
    } else {
        Close(AppUpdateNotifyManager::EResult::FailedToShow);
    }
}

void AppUpdateNotifyPopupView::OnButtonEvent(Ref<UI::Button> button) {
    // A press that arrives after closing is dropped here. Buttons other than the two known ones do
    // nothing and leave the popup open.
    if (_lockedButtons) return;
    if (button == BTN_Update) {
        Close(AppUpdateNotifyManager::EResult::Update);
    } else if (button == BTN_NotNow) {
        Close(AppUpdateNotifyManager::EResult::NotNow);
    }
}

void AppUpdateNotifyPopupView::Close(AppUpdateNotifyManager::EResult result) {
    // The callback comes last, after the popup is locked and switched off. If it calls `Show`
    // again, the new popup stays up; in the reverse order these lines would lock and hide it. The
    // exchange empties the member first, so a second `Close`, for example through `Hide`, finds no
    // callback and answers nobody.
    _lockedButtons = true;
    SetActive(false);
    if (const AppUpdateNotifyManager::HideCallback callback = std::exchange(_onHideCallback, {})) callback(result);
}

}  // namespace Tallowick::Core::AppUpdateNotify
