#pragma once

#include "platform/base/event.h"
#include "platform/scene/scene_object.h"

namespace Platform {

/// Base of the components that are stepped in the animation phase of each frame, while they run.
class AnimatedComponent : public Component {
public:
    bool IgnoreTimeScale = false;

    void Describe(Fields& fields) override { fields("IgnoreTimeScale", IgnoreTimeScale); }
    void OnEnable() override;
    void OnDisable() override;

protected:
    virtual void Advance(float seconds) = 0;

private:
    Subscription subscription{};
};

}  // namespace Platform
