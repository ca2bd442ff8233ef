/*
 * Loads clips and samples their tracks. A JSON clip is parsed into authored tracks, which are
 * checked and converted to the same track data that a model file supplies, so that `Sample` needs
 * to know only one form. Both the clip's constructor and `Sample` count on each track having at
 * least one key.
 */
#include "platform/animation/animation_clip.h"

#include "platform/model/model_file.h"

namespace Platform {
namespace {

struct AuthoredTrack {
    std::string Node;
    TrackProperty Property = TrackProperty::Position;
    bool IsStepped = false;
    std::vector<float> Times;
    std::vector<Vec3> Values;  ///< Rotations are Euler angles.

    void Describe(Fields& fields) {
        fields("Node", Node)("Property", Property)("IsStepped", IsStepped)("Times", Times)("Values", Values);
    }

    TrackData ToTrack() const {
        // Equal neighbouring times pass this check and make a jump: `Sample` takes the later key
        // from that moment on.
        if (Times.empty() || Times.size() != Values.size() || !std::ranges::is_sorted(Times)) {
            throw DataError("the track of \"{}\" needs ascending times and one value for each", Node);
        }
        TrackData track{Node, Property, IsStepped, Times};
        for (const Vec3& value : Values) {
            const Quat turn = FromEuler(value);
            // Every value becomes four numbers. A rotation is stored as x, y, z, w, while the
            // `Quat` constructor used in `Sample` takes w first.
            track.Values.push_back(Property == TrackProperty::Rotation ? Vec4(turn.x, turn.y, turn.z, turn.w)
                                                                       : Vec4(value, 0));
        }
        return track;
    }
};

struct AuthoredClip {
    std::vector<AuthoredTrack> Tracks;

    void Describe(Fields& fields) { fields("Tracks", Tracks); }
};

}  // namespace

Asset<AnimationClip> AnimationClip::Load(const ResourceFile& file) {
    if (file.Location.extension() == ".json") {
        ClipData clip{file.Location.stem()};
        for (const AuthoredTrack& track : FromJson<AuthoredClip>(Json::Parse(file.Contents())).Tracks) {
            clip.Tracks.push_back(track.ToTrack());
        }
        return std::make_shared<AnimationClip>(std::move(clip));
    }

    // The fragment names the clip within the model, whose resource name is this one without its
    // extension.
    const Asset<ModelFile> model = LoadAsset<ModelFile>(Path(file.Name).replace_extension().string());
    if (!model) return nullptr;
    const auto clip = std::ranges::find(model->Clips, file.Fragment, &ClipData::Name);
    if (clip == model->Clips.end()) throw DataError("there is no clip \"{}\"", file.Fragment);
    return std::make_shared<AnimationClip>(*clip);
}

AnimationClip::AnimationClip(ClipData data) : Name(std::move(data.Name)), Tracks(std::move(data.Tracks)) {
    // The longest track sets the length; shorter ones hold their last key until then. A clip
    // without tracks has length 0.
    for (const TrackData& track : Tracks) Length = std::max(Length, track.Times.back());
}

Vec4 Sample(const TrackData& track, float seconds) {
    // `next` is the first key later than `seconds`. With times 0 and 0.4, 0.1 gives `next` 1 and
    // `t` 0.25, while exactly 0.4 gives 2 and so the last value.
    const std::size_t next = std::ranges::upper_bound(track.Times, seconds) - track.Times.begin();
    if (next == 0) return track.Values.front();
    if (next == track.Times.size() || track.IsStepped) return track.Values[next - 1];

    const Vec4 from = track.Values[next - 1], to = track.Values[next];
    const float t = InverseLerp(track.Times[next - 1], track.Times[next], seconds);
    if (track.Property != TrackProperty::Rotation) return LerpUnclamped(from, to, t);
    const Quat turn = Slerp(Quat(from.w, from.x, from.y, from.z), Quat(to.w, to.x, to.y, to.z), t);
    return {turn.x, turn.y, turn.z, turn.w};
}

}  // namespace Platform
