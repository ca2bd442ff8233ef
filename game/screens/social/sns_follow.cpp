/*
 * Opens a social network's page, pays for the first follow and picks which button to show; a
 * caller must run ShowButtons again after Follow, since Follow itself touches no button.
 */
#include "game/screens/social/sns_follow.h"

#include "game/core/progression/game_manager.h"

namespace Tarnmoor {

// The enumerator's name is part of the stored key, so renaming one would forget the follow and pay
// its reward again.
std::string SNSFollow::Key(ESNSType type) {
    return fmt::format("sns_follow_{}", EnumName(type));
}

void SNSFollow::Follow(ESNSType type) {
    Enter(type);
    if (IsFollowed(type)) return;
    Prefs().SetInt(Key(type), 1);
    Prefs().Flush();
    GameManager& hub = *GameManager::Instance();
    hub.AdjustMoney(Tallowick::Core::SNSLinker::GetRewardAmount(type));
    // The reward is saved in the same frame as the mark that it was paid.
    hub.SaveGameData();
}

void SNSFollow::ShowButtons(ESNSType type, UI::Button& followButton, UI::Button& enterButton, UI::Text& amountText) {
    const bool isFollowed = IsFollowed(type);
    followButton.SetActive(!isFollowed);
    enterButton.SetActive(isFollowed);
    const int reward = Tallowick::Core::SNSLinker::GetRewardAmount(type);
    amountText.SetText(fmt::format("GET\n+ {}", GameManager::GetFormattedMoney(reward)));
}

}  // namespace Tarnmoor
