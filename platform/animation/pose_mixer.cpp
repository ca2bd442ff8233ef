/*
 * Sums weighted clip samples per object property, then writes the sums to the transforms. `Add`
 * looks up, once for each pair of root and clip, which channel every track feeds, and adds its
 * samples there. `Apply` fills what weight is left with the rest value, writes each channel and
 * clears it, so all calls of `Add` for one pose must come before its `Apply`.
 */
#include "platform/animation/pose_mixer.h"

namespace Platform {
namespace {

Vec4 ReadLocal(const Transform& target, TrackProperty property) {
    const Quat turn = target.LocalRotation();
    if (property == TrackProperty::Rotation) return {turn.x, turn.y, turn.z, turn.w};
    return {property == TrackProperty::Position ? target.LocalPosition() : target.LocalScale(), 0};
}

void WriteLocal(Transform& target, TrackProperty property, const Vec4& value) {
    switch (property) {
        case TrackProperty::Position: return target.SetLocalPosition(value);
        case TrackProperty::Rotation:
            // `Quat` takes w first while the `Vec4` keeps it last. A weighted sum of rotations is
            // not of unit length, hence the normalizing.
            return target.SetLocalRotation(glm::normalize(Quat(value.w, value.x, value.y, value.z)));
        case TrackProperty::Scale: return target.SetLocalScale(value);
    }
}

}  // namespace

void PoseMixer::Channel::Add(const Vec4& value, float share) {
    // A rotation and its negative are the same; only the one on the sum's side blends the short way.
    const bool isOpposite = property == TrackProperty::Rotation && glm::dot(sum, value) < 0;
    sum += value * (isOpposite ? -share : share);
    weight += share;
}

void PoseMixer::Add(SceneObject& root, const Asset<AnimationClip>& clip, float seconds, float weight) {
    const Binding& binding = Bind(root, clip);
    for (std::size_t i = 0; i < binding.channels.size(); ++i) {
        if (binding.channels[i] >= 0) channels[binding.channels[i]].Add(Sample(clip->Tracks[i], seconds), weight);
    }
}

void PoseMixer::Apply() {
    for (Channel& channel : channels) {
        // Weights of 0.7 in all leave 0.3 for the rest value. A channel that no clip fed this time
        // gets the rest value whole, so its object returns there.
        if (channel.weight < 1) channel.Add(channel.rest, 1 - channel.weight);
        if (channel.target) WriteLocal(*channel.target, channel.property, channel.sum);
        channel.sum = {};
        channel.weight = 0;
    }
}

const PoseMixer::Binding& PoseMixer::Bind(SceneObject& root, const Asset<AnimationClip>& clip) {
    for (const Binding& known : bindings) {
        if (known.clip == clip && known.root.Get() == &root) return known;
    }
    Binding& binding = bindings.emplace_back(Binding{root, clip});
    for (const TrackData& track : clip->Tracks) {
        const Ref<SceneObject> node = track.Node.empty() ? root : root.FindDescendant(track.Node);
        // The -1 keeps `channels` parallel to the clip's tracks, which `Add` walks by one index.
        binding.channels.push_back(node ? ChannelOf(node->GetTransform(), track.Property) : -1);
    }
    return binding;
}

int PoseMixer::ChannelOf(Transform& target, TrackProperty property) {
    const auto known = std::ranges::find_if(channels, [&](const Channel& channel) {
        return channel.target.Get() == &target && channel.property == property;
    });
    // Taken before `push_back`, which may invalidate `known`. For a new channel, the distance to
    // the end is the index it is about to get.
    const int index = static_cast<int>(known - channels.begin());
    if (known == channels.end()) channels.push_back({target, property, ReadLocal(target, property)});
    return index;
}

}  // namespace Platform
