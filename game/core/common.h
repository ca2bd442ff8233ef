#pragma once

// What every file of the game starts from.

#include "foundation/singleton_base.h"
#include "platform/scene/prelude.h"

namespace Platform {

class Animator;
class AudioSource;
struct AnimationClip;

}  // namespace Platform

namespace Tarnmoor {

using namespace Platform;
using Tallowick::SingletonBase;

/// For an object that a scene may leave out.
inline void SetActiveIfPresent(Ref<SceneObject> object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace Tarnmoor
