/*
 * Keeps the small pass gauge in step with the game manager and celebrates gains. The manager's
 * change event leads to one refresh, which redraws the level, gauge and alert, then either just
 * records the level or launches the stars and checks for a level-up. Later refreshes compare with
 * the recorded level, so one marked as initial has to come before the first gain.
 */
#include "game/screens/pass/ui_view_pass.h"

#include "game/core/managers/ui_manager.h"
#include "game/core/progression/game_manager.h"
#include "game/screens/main/ui_view_main.h"
#include "platform/animation/tweens.h"

namespace Tarnmoor {
namespace {

const RegisterComponent<UIViewPass> kUIViewPass;

constexpr float kBurstRadius = 100;  ///< Units.
constexpr float kBurstTime = 0.3f, kFlightTime = 0.5f;

}  // namespace

void UIViewPass::Describe(Fields& fields) {
    fields("levelPassText", levelPassText)("levelPassSlider", levelPassSlider)("starList", starList);
    fields("starTargetPosition", starTargetPosition)("alertIcon", alertIcon);
}

void UIViewPass::OnCreate() {
    GameManager::Instance()->OnChangeLevelPass.Subscribe(this, &UIViewPass::RefreshLevelPass);
}

void UIViewPass::RefreshLevelPass(bool isInit) {
    const GameManager& hub = *GameManager::Instance();
    levelPassText->SetText(std::to_string(hub.PassLevel()));
    levelPassSlider->SetValue(hub.CurrentPassProgress());
    RefreshAlertIcon();
    if (isInit) {
        passLevel = hub.PassLevel();
        return;
    }
    ShowStarAnimation();
    if (passLevel < hub.PassLevel()) OnPassLevelUp();
}

void UIViewPass::RefreshAlertIcon() const {
    GameManager& hub = *GameManager::Instance();
    const auto& items = hub.PassData().DataItemList;
    // Compares the number of records with the level reached: 2 records at level 3 light the icon,
    // 3 put it out. A list that is not there counts as 0.
    alertIcon->SetActive((items ? std::ssize(*items) : 0) < hub.PassLevel());
}

void UIViewPass::ShowStarAnimation() {
    if (!starRoutine) starRoutine = StartRoutine(FlyStars());
}

void UIViewPass::OnPassLevelUp() {
    GameManager& hub = *GameManager::Instance();
    passLevel = hub.PassLevel();
    UIManager::Instance()->uiMainView->OpenPopupLevelUp();
    // Level 1 pays entry 0. A level past the end of the table pays nothing, though its popup has
    // opened.
    if (passLevel >= 1 && passLevel <= std::ssize(hub.PassLevelReward))
        hub.AdjustGem(hub.PassLevelReward[passLevel - 1]);
}

Routine UIViewPass::FlyStars() {
    for (const Ref<UI::Image>& star : starList) {
        UI::RectTransform& place = star->GetRect();
        place.SetAnchoredPosition(Vec2(0));
        star->SetActive(true);
        co_await NextFrame();

        // The draw is taken as radians, which scatters the stars round the circle all the same.
        const float angle = Random::Range(0.0f, 360.0f);
        // An angle of 90 gives about (-45, 89), still 100 units from the centre.
        const Vec2 burst = kBurstRadius * Vec2(std::cos(angle), std::sin(angle));
        // The callbacks hold their own copy of the star's reference, since they run after the loop
        // has moved on. The target's position is read only when the second leg starts.
        Tweens::Property(place, &UI::RectTransform::AnchoredPosition, &UI::RectTransform::SetAnchoredPosition, burst,
                         kBurstTime)
            .SetEase(Ease::OutQuad)
            .OnComplete(star, [this, star] {
                Tweens::Move(star->GetTransform(), starTargetPosition->Position(), kFlightTime)
                    .SetEase(Ease::InQuad)
                    .OnComplete(star, [star] {
                        star->GetRect().SetAnchoredPosition(Vec2(0));
                        star->SetActive(false);
                    });
            });
    }
}

}  // namespace Tarnmoor
