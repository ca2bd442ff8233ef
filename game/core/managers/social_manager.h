#pragma once

#include "game/core/common.h"

namespace Tarnmoor {

/// Tells the social network's kit that the game is being played, and stops the time while the kit covers the screen.
class SocialManager : public SingletonBase<SocialManager> {
public:
    void OnCreate() override;

private:
    void OnGameShown(bool isShown);
};

}  // namespace Tarnmoor
