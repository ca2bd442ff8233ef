/*
 * Plays the game through a finger, one decision at each call of `Act`. Service screens come first,
 * then rewards, shopping, travel and popups, and whichever of them is busy ends the turn.
 * Otherwise the bot follows an errand: the planner chooses it, `walker` leads there, and the bot
 * then stands until the errand is over or its patience runs out. An errand with a walker is on the
 * way; one without is waiting.
 */
#include "tools/playtest/bot/bot.h"

#include <ranges>

#include "game/core/progression/game_manager.h"
#include "game/screens/popups/ui_popup_base.h"
#include "game/world/actors/character_movement_controller.h"
#include "game/world/actors/player_controller.h"
#include "game/world/unlocks/unlockable.h"
#include "platform/ad_services/service_screen.h"
#include "platform/ui/button.h"

namespace Playtest {
namespace {

/// Frames between two searches of the scene, which is about a person's reaction time.
constexpr int kLookInterval = 20;
constexpr float kPatience = 30;            ///< Seconds of standing after which an errand has failed.
constexpr float kArrivalDistance = 0.15f;  ///< Metres.

const CharacterMovementController& Legs() {
    // Needs an open map, which `Act` and `Status` make sure of before anything here is reached.
    return *GameManager::Instance()->PlayerController->CharacterMovementController;
}

std::string DescribeNextUnlock(const GameManager& map) {
    // This has to come first: the count of unlocks serves below as the index of the next item, and
    // there is none once all are unlocked.
    if (map.IsAllUnlocked()) return "Everything is unlocked.";
    return fmt::format("It has {} of the {} that are left to pay for {}.", map.PlayerMoney(),
                       map.CurrentUnlockPrice() - map.PaidAmount(),
                       map.GetUnlockableItems()[map.UnlockCount()].unlockable->Name());
}

}  // namespace

void Bot::Act() {
    // True on frames 0, 20, 40 and so on. The helpers get it too, so that they can keep to the
    // same pace.
    const bool isLookingAround = Time::Frame() % kLookInterval == 0;
    // A new map is a new plan: the errands and the places remembered were of the last one.
    if (const Ref<GameManager> open = GameManager::Instance(); open && open != map) {
        map = open;
        EndErrand();
        planner.Forget();
    }
    if (ServiceScreen::IsAnyOpen()) return LeaveServiceScreens(isLookingAround);
    if (mode == Mode::Working && rewards.Act(finger, isLookingAround)) return;
    if (mode == Mode::Working && shopper.Act(finger, isLookingAround)) return finger.Lift();
    if (mode == Mode::Working && isTravelling && traveller.Act(finger, isLookingAround)) return;
    // `ClosePopups` stands first in the condition so that popups are closed in idle mode as well.
    // The check for a map must precede the errands, which ask for the player's position.
    if (ClosePopups(isLookingAround) || mode == Mode::Idle || !GameManager::Instance()) return finger.Lift();

    const bool hasFinished = errand && !(errand->Place && errand->IsOpen());
    if (hasFinished) EndErrand();
    // A finished errand is followed by the next in the same frame. When the planner had nothing to
    // offer, it is asked again at the next look around.
    if (hasFinished || (!errand && isLookingAround)) BeginErrand();
    if (!errand) return finger.Lift();
    RunErrand();
}

std::string Bot::Status() const {
    const Ref<GameManager> map = GameManager::Instance();
    if (!map) return fmt::format("The bot is waiting for a map, in the scene {}.", CurrentScene().Name());
    return fmt::format("The bot stands at {}, {}. {}", DescribePosition(Legs().Position()), Activity(),
                       DescribeNextUnlock(*map));
}

void Bot::LeaveServiceScreens(bool isLookingAround) {
    finger.Lift();
    if (!isLookingAround) return;
    for (const Ref<ServiceScreen>& screen : ServiceScreen::OpenScreens()) {
        // If a tap does not succeed, the next screen gets its chance.
        if (const Ref<UI::Button> wayOut = screen->WayOut(); wayOut && finger.Tap(*wayOut)) return;
    }
}

bool Bot::ClosePopups(bool isLookingAround) {
    if (isLookingAround) popups = CurrentScene().FindAll<UIPopupBase>();
    // The list outlives the frame in which it was filled, so popups that have closed since are
    // dropped before it is used.
    std::erase_if(popups, [](const Ref<UIPopupBase>& popup) { return !popup || !popup->IsRunning(); });
    if (!isLookingAround) return !popups.empty();

    // The last one found is tried first.
    for (const Ref<UIPopupBase>& popup : popups | std::views::reverse) {
        for (const Ref<UI::Button>& control : popup->CloseControls()) {
            if (control && finger.Tap(*control)) return true;
        }
    }
    // Still true when no control could be tapped: an open popup holds up the errands until it is
    // gone.
    return !popups.empty();
}

void Bot::BeginErrand() {
    errand = planner.Choose(Legs().Position(), Legs().MoveSpeed(), shopper.Saving());
    standingTime = 0;
    if (errand) SetOut();
}

void Bot::SetOut() {
    // Also used in the middle of an errand, to plan the way afresh from where the player is now.
    walker.emplace(floorPlan, Legs().Position(), errand->Destination());
}

void Bot::RunErrand() {
    const Vec3 position = Legs().Position();
    // On arrival the walker goes, and the same frame already counts as standing.
    if (walker && HasArrived(position)) walker.reset();
    if (walker) {
        // A player who cannot steer is not stuck, so a walk that the game interrupts begins afresh.
        if (!finger.Steer(walker->Advance(position, Legs().MoveSpeed() * Time::Delta()))) SetOut();
        if (walker->IsStuck()) Abandon("Stuck");
        return;
    }
    finger.Lift();
    // Setting out again does not reset this, only a new errand does. Three waits of 10 seconds at
    // one errand use up the patience, even with walks between them.
    standingTime += Time::Delta();
    if (standingTime > kPatience) return Abandon("Nothing happens");
    // An unlock may push the player aside, or move the pay-in zone from under their feet.
    if (errand->Zone && !errand->Zone->IsInteracting) SetOut();
}

bool Bot::HasArrived(const Vec3& position) const {
    const bool isAtEnd = walker->DistanceLeft(position) < kArrivalDistance;
    if (!errand->Zone) return isAtEnd;
    // In a zone, nearness is not enough: the game itself must have noticed the player. Once it
    // has, being well inside or stepping around something will do, so the bot need not reach the
    // exact spot.
    return errand->Zone->IsInteracting && (isAtEnd || errand->IsWellInside(position) || walker->IsSidestepping());
}

void Bot::Abandon(std::string_view reason) {
    // The remark has to be made before the errand ends, as `Status` describes the errand and
    // whether it was being walked to. `Shun` needs the errand too.
    remark(fmt::format("{}. {}", reason, Status()));
    planner.Shun(*errand);
    EndErrand();
}

void Bot::EndErrand() {
    // Both go together, since a walker without an errand would have no destination to plan for
    // again.
    errand.reset();
    walker.reset();
}

std::string Bot::Activity() const {
    // The popup may have gone since the list was last tidied, hence the second check.
    if (!popups.empty() && popups.back()) return fmt::format("waiting to close {}", popups.back()->Name());
    if (mode == Mode::Idle) return "idle";
    if (!errand || !errand->Place) return "waiting for something to do";
    return fmt::format("{} to {}", walker ? "on the way" : "waiting", errand->Describe());
}

}  // namespace Playtest
