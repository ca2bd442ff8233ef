#pragma once

#include "foundation/common.h"

namespace Tallowick::Core {

/// The maker's pages on the social networks. Remote configuration may replace the links, and sets the rewards.
class SNSLinker {
public:
    enum class ESNSType { Instagram, Youtube, TikTok };

    /// As the configuration stood when this was first asked.
    static bool Enabled();
    /// False when there is no link that may be opened.
    static bool TryOpenSNS(ESNSType type);
    static int GetRewardAmount(ESNSType type);
};

/// Asks the store to show its rating dialogue. Whether it does, and what the player says, the game never learns.
class InappReview {
public:
    static void Show();
    /// Raised first by every `Show`, for analytics.
    static Event<>& Prompted() { return Engine::Local<InappReview>().prompted; }

private:
    Event<> prompted;
};

/// Marks a menu object of a scene.
class Menu : public Component {};

}  // namespace Tallowick::Core
