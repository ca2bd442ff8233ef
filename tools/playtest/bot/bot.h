#pragma once

#include "tools/playtest/bot/finger.h"
#include "tools/playtest/bot/planner.h"
#include "tools/playtest/bot/reward_claimer.h"
#include "tools/playtest/bot/shopper.h"
#include "tools/playtest/bot/traveller.h"
#include "tools/playtest/bot/walker.h"
#include "tools/playtest/remarks.h"

namespace Tarnmoor {

class GameManager;
class UIPopupBase;

}  // namespace Tarnmoor

namespace Playtest {

/// A player made of code. It reads the scene but changes nothing in it, draws no random numbers, and acts through its
/// finger alone: it closes what pops up, and otherwise runs one errand after another.
class Bot {
public:
    /// An idle bot only closes what pops up.
    enum class Mode { Working, Idle };

    /// A travelling bot goes on to the next map when the open one has everything.
    Bot(Mode mode, bool isTravelling, RemarkSink remark)
        : mode(mode), isTravelling(isTravelling), remark(std::move(remark)) {}

    /// To be called before every frame.
    void Act();
    /// Where it stands, and what it is waiting for.
    std::string Status() const;

private:
    /// Accepts the consent form, and closes an ad once it has run its time.
    void LeaveServiceScreens(bool isLookingAround);
    /// False when none is open.
    bool ClosePopups(bool isLookingAround);
    void BeginErrand();
    void SetOut();
    void RunErrand();
    bool HasArrived(const Vec3& position) const;
    void Abandon(std::string_view reason);
    void EndErrand();
    std::string Activity() const;

    Mode mode;
    bool isTravelling;
    RemarkSink remark;
    Finger finger;
    RewardClaimer rewards;
    Shopper shopper;  ///< Upgrades, menu tiers and pick-ups.
    Traveller traveller;
    FloorPlan floorPlan;
    Planner planner{floorPlan};
    std::vector<Ref<UIPopupBase>> popups;  ///< Those that were open when it last looked around.
    std::optional<Errand> errand;
    std::optional<Walker> walker;  ///< While it is on the way.
    float standingTime = 0;        ///< Seconds at the errand's place.
    Ref<GameManager> map;          ///< That its plans are for.
};

}  // namespace Playtest
