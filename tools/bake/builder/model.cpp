/*
 * Gathers nodes, meshes, skins and clips in one ModelData through chained calls; Build then
 * returns a trimmed copy, which WriteModels saves. The order of calls matters: a parent must be
 * added before its children, and Skin and Clip cover only the nodes that exist when they are
 * called. Nodes are found by name through IndexOf, which throws when none matches.
 */
#include "tools/bake/builder/model.h"

#include <set>

#include "platform/model/model_file.h"

namespace Bake {
namespace {

Vec4 ValueOf(const NodeData& node, const Move& move, TrackProperty property) {
    // The offset adds to the rest position, while scale and turn replace the value outright.
    if (property == TrackProperty::Position) return {node.Position + move.Offset, 0};
    if (property == TrackProperty::Scale) return {move.Scale, 0};
    return {move.Turn.x, move.Turn.y, move.Turn.z, move.Turn.w};
}

bool Holds(const TrackData& track, const Vec4& value) {
    return std::ranges::all_of(track.Values, [&](const Vec4& key) { return glm::distance(key, value) < 1e-5f; });
}

}  // namespace

Model::Model() {
    data.Materials.push_back({.Name = "Paint"});
}

Model::Model(const Shape& body) : Model() {
    Add("Body", body);
}

Model& Model::Add(std::string name, const Shape& shape, const Vec3& position, std::string_view parent) {
    NodeData node{.Name = std::move(name), .Parent = parent.empty() ? -1 : IndexOf(parent), .Position = position};
    // An empty shape makes a node without a mesh, which can still be a parent, a joint or a pivot.
    if (!shape.IsEmpty()) {
        node.Mesh = int(data.Meshes.size());
        data.Meshes.push_back({node.Name, {shape.ToSubmesh()}});
    }
    data.Nodes.push_back(std::move(node));
    return *this;
}

Model& Model::Skin(const Shape& body) {
    SkinData& skin = data.Skins.emplace_back();
    for (const NodeData& node : data.Nodes) {
        // Parents precede their children in the list, so the parent's matrix is ready here. Nodes
        // at rest are only shifted, never turned: a parent at height 1 with a child 0.5 above it
        // gives shifts of -1 and -1.5.
        Mat4 inverse = node.Parent == -1 ? Mat4(1) : skin.InverseBindMatrices[node.Parent];
        inverse[3] -= Vec4(node.Position, 0);
        skin.Joints.push_back(int(skin.Joints.size()));
        skin.InverseBindMatrices.push_back(inverse);
    }
    Add("Body", body).data.Nodes.back().Skin = int(data.Skins.size()) - 1;
    return *this;
}

Model& Model::Clip(std::string name, float seconds, const std::vector<Motion>& motions, int steps) {
    ClipData clip{.Name = std::move(name)};
    // Called only to throw on a motion that names an unknown node, which the loop below would
    // silently ignore.
    for (const Motion& motion : motions) IndexOf(motion.Node);
    for (const NodeData& node : data.Nodes) {
        const auto motion = std::ranges::find(motions, node.Name, &Motion::Node);
        for (const TrackProperty property : {TrackProperty::Position, TrackProperty::Rotation, TrackProperty::Scale}) {
            TrackData track{.Node = node.Name, .Property = property};
            // Both ends are sampled, so 24 steps give 25 keys. `steps` must be at least 1, because
            // the phase is divided by it.
            for (int step = 0; step <= steps; ++step) {
                const float phase = float(step) / steps;
                track.Times.push_back(phase * seconds);
                track.Values.push_back(ValueOf(node, motion == motions.end() ? Move() : motion->At(phase), property));
            }
            // A constant track needs only its two ends, and the second still marks the clip's full
            // length.
            if (Holds(track, track.Values[0])) {
                track.Times = {0, seconds};
                track.Values.resize(2);
            }
            clip.Tracks.push_back(std::move(track));
        }
    }
    data.Clips.push_back(std::move(clip));
    return *this;
}

Model& Model::Tint(const Color& color) {
    data.Materials[0].BaseColor = color;
    return *this;
}

ModelData Model::Build() const {
    // Trimming waits until all clips are known. If one clip turns an arm and another leaves it
    // alone, the second keeps its constant track, which puts the arm back to rest.
    std::set<std::pair<std::string, TrackProperty>> moved;
    for (const ClipData& clip : data.Clips) {
        for (const TrackData& track : clip.Tracks) {
            if (!Holds(track, ValueOf(data.Nodes[IndexOf(track.Node)], {}, track.Property)))
                moved.emplace(track.Node, track.Property);
        }
    }
    ModelData built = data;
    for (ClipData& clip : built.Clips)
        std::erase_if(clip.Tracks, [&](const TrackData& track) {
            return !moved.contains({track.Node, track.Property});
        });
    return built;
}

int Model::IndexOf(std::string_view node) const {
    const auto found = std::ranges::find(data.Nodes, node, &NodeData::Name);
    if (found == data.Nodes.end()) throw Error("The model has no node {}", node);
    return int(found - data.Nodes.begin());
}

void WriteModels(const Output& output, std::string_view folder,
                 const std::vector<std::pair<std::string, Model>>& models) {
    for (const auto& [name, model] : models)
        output.Write(fmt::format("models/{}/{}.glb", folder, name), WriteGlb(model.Build()));
}

}  // namespace Bake
