#include "game/core/progression/review_prompt.h"

#include "game/core/managers/custom_event_manager.h"

namespace Tarnmoor {
namespace {

const RegisterComponent<ReviewPrompt> kReviewPrompt;

/// Seconds since 1970, UTC; 0 before the first asking. The key holds 32 bits, which are read and written unsigned,
/// so that a time after 2038 does not turn negative and read as long past. They last until 2106.
constexpr const char* kLastReviewKey = "last_review";

bool HasAsked() {
    return Prefs().GetInt(kLastReviewKey) != 0;
}

std::int64_t LastAsked() {
    return static_cast<std::uint32_t>(Prefs().GetInt(kLastReviewKey));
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
    if (!HasAsked()) return true;
    const std::chrono::seconds since(Time::UtcNow().UnixSeconds() - LastAsked());
    return since > std::chrono::days(REVIEW_COOLDOWN_DAYS);
}

void ReviewPrompt::ShowReviewPopup() {
    OnShowReviewPopup.Raise();
    Prefs().SetInt(kLastReviewKey, static_cast<int>(static_cast<std::uint32_t>(Time::UtcNow().UnixSeconds())));
}

Routine ReviewPrompt::Poll() {
    while (!HasAsked()) {
        co_await Seconds(1);
        if (!HasAsked() && TotalPlaytime() > PLAYTIME_AUTO_REVIEW_SECONDS) ShowReviewPopup();
    }
}

}  // namespace Tarnmoor
