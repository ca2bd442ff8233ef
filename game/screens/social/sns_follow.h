#pragma once

#include "app/social.h"
#include "game/core/common.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace Tarnmoor {

/// The café's pages on the social networks. Following one pays its reward, once per install.
struct SNSFollow {
    using ESNSType = Tallowick::Core::SNSLinker::ESNSType;
    static constexpr std::array kNetworks{ESNSType::Instagram, ESNSType::Youtube, ESNSType::TikTok};

    /// "sns_follow_Instagram" and so on: 1 once the player has followed.
    static std::string Key(ESNSType type);
    static bool IsFollowed(ESNSType type) { return Prefs().GetInt(Key(type)) == 1; }
    /// Opens the network's page, and pays the reward unless it was paid before. A page that cannot be opened is
    /// logged, and pays all the same.
    static void Follow(ESNSType type);
    static void Enter(ESNSType type) { Tallowick::Core::SNSLinker::TryOpenSNS(type); }
    /// Shows the button that follows, with the reward on it, or after that the one that visits.
    static void ShowButtons(ESNSType type, UI::Button& followButton, UI::Button& enterButton, UI::Text& amountText);
};

}  // namespace Tarnmoor
