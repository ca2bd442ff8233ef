#include "game/core/progression/review_prompt.h"

#include "game/core/managers/custom_event_manager.h"

namespace Tarnmoor {
namespace {

const RegisterComponent<ReviewPrompt> kReviewPrompt;

/// Seconds since 1970, UTC.
constexpr const char* kLastReviewKey = "last_review";

bool HasAsked() {
    return Prefs().GetInt(kLastReviewKey) != 0;
}

float TotalPlaytime() {
    return CustomEventManager::Instance()->Stats().totalPlaytime;
}

}  // namespace

void ReviewPrompt::TryShowReviewWhenUnlock() {
    if (TotalPlaytime() / 60 < MIN_PLAYTIME_FOR_REVIEW_MINUTES) return;
    if (!HasAsked() || IsReviewCooldownExpired()) ShowReviewPopup();
}

bool ReviewPrompt::IsReviewCooldownExpired() {
    const std::chrono::seconds since(Time::UtcNow().UnixSeconds() - Prefs().GetInt(kLastReviewKey, -1));
    return since > std::chrono::days(REVIEW_COOLDOWN_DAYS);
}

void ReviewPrompt::ShowReviewPopup() {
    OnShowReviewPopup.Raise();
    Prefs().SetInt(kLastReviewKey, static_cast<int>(Time::UtcNow().UnixSeconds()));
}

Routine ReviewPrompt::Poll() {
    while (!HasAsked()) {
        co_await Seconds(1);
        if (!HasAsked() && TotalPlaytime() > PLAYTIME_AUTO_REVIEW_SECONDS) ShowReviewPopup();
    }
}

}  // namespace Tarnmoor
