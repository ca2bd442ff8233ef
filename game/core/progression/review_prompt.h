#pragma once

#include "game/core/common.h"

namespace Tarnmoor {

/// Decides when to ask for a rating: once after enough play, and after an unlock when the last asking is long past.
class ReviewPrompt : public SingletonBase<ReviewPrompt> {
public:
    static constexpr int MIN_PLAYTIME_FOR_REVIEW_MINUTES = 10;
    static constexpr int PLAYTIME_AUTO_REVIEW_SECONDS = 870;
    static constexpr int REVIEW_COOLDOWN_DAYS = 2;

    Event<> OnShowReviewPopup;

    void OnStart() override { StartRoutine(Poll()); }

    void TryShowReviewWhenUnlock();
    static bool IsReviewCooldownExpired();
    void ShowReviewPopup();

private:
    Routine Poll();
};

}  // namespace Tarnmoor
