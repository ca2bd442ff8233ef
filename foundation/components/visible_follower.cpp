/*
 * Enabling starts a routine that switches the followers on one frame later; disabling switches
 * them off at once.
 */
#include "foundation/components/visible_follower.h"

namespace Tallowick {
namespace {

const RegisterComponent<VisibleFollower> kVisibleFollower;

}  // namespace

void VisibleFollower::OnEnable() {
    StartRoutine(Co_ShowFollowers());
}

void VisibleFollower::OnDisable() {
    // Drops a show still waiting for its frame, so that it cannot undo the hide below.
    StopAllRoutines();
    SetVisibleFollowers(false);
}

void VisibleFollower::SetVisibleFollowers(bool visible) {
    for (const Ref<SceneObject>& follower : _followers) {
        if (follower) follower->SetActive(visible);
    }
}

Routine VisibleFollower::Co_ShowFollowers() {
    co_await NextFrame();
    SetVisibleFollowers(true);
}

}  // namespace Tallowick
