#pragma once

#include "foundation/common.h"

namespace Tallowick {

/// Shows other objects along with its own, a frame after it appears, and hides them as soon as it goes.
class VisibleFollower : public Component {
public:
    void Describe(Fields& fields) override { fields("_followers", _followers); }
    void OnEnable() override;
    void OnDisable() override;

    /// Switches every follower there is on or off.
    void SetVisibleFollowers(bool visible);

private:
    Routine Co_ShowFollowers();

    std::vector<Ref<SceneObject>> _followers;  ///< Entries may be empty.
};

}  // namespace Tallowick
