/*
 * Starts the social service on creation, or only reports activity if it is already running, and
 * sets the time scale to 0 while the game is hidden and to 1 when it shows again.
 */
#include "game/core/managers/social_manager.h"

#include "platform/services/phone_services.h"

namespace Tarnmoor {
namespace {

const RegisterComponent<SocialManager> kSocialManager;

}  // namespace

void SocialManager::OnCreate() {
    SocialService& social = SocialService::Current();
    social.GameShown.Subscribe(this, &SocialManager::OnGameShown);
    if (social.IsInitialized()) return social.ActivateApp();
    // Checks the state again, since the attempt may have failed.
    const auto activate = [&social] {
        social.IsInitialized() ? social.ActivateApp() : Log::Info("Failed to Initialize the social SDK");
    };
    social.Initialize(activate, "en_US");
}

void SocialManager::OnGameShown(bool isShown) {
    Time::SetScale(isShown ? 1 : 0);
}

}  // namespace Tarnmoor
