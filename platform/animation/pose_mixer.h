#pragma once

#include <array>
#include <vector>

#include "platform/animation/animation_clip.h"
#include "platform/scene/scene_object.h"

namespace Platform {

/// Blends clips onto the objects below a root, which tracks find by name.
///
/// It writes only the values that some clip of its has had a track for. Where the clips of one pose leave weight over,
/// that goes to the value the object had before it was first animated.
class PoseMixer {
public:
    /// Adds `clip` as it is at `seconds` to the next pose. The weights of a pose add up to at most 1.
    void Add(SceneObject& root, const Asset<AnimationClip>& clip, float seconds, float weight);
    /// Moves the objects into the pose, and begins the next.
    void Apply();

private:
    /// One local value of one object.
    struct Channel {
        Ref<Transform> target;
        TrackProperty property;
        Vec4 rest;
        Vec4 sum{0};
        float weight = 0;

        void Add(const Vec4& value, float share);
    };

    /// The channel of each of a clip's tracks, or -1 when the object is missing.
    struct Binding {
        Ref<SceneObject> root;
        Asset<AnimationClip> clip;
        std::vector<int> channels;
    };

    const Binding& Bind(SceneObject& root, const Asset<AnimationClip>& clip);
    int ChannelOf(Transform& target, TrackProperty property);

    std::vector<Channel> channels;
    std::vector<Binding> bindings;
};

}  // namespace Platform
