/*
 * Builds a ModelData from a parsed glTF document, changing coordinates and colours to the game's
 * own on the way. ReadModel sets the order: materials and meshes, then nodes, then the skins and
 * clips that refer to nodes. Nodes are reordered so that parents come first, and the `places` list
 * that ReadNodes returns turns the file's node numbers into the model's. Damaged data raises a
 * DataError, so a model is returned whole or not at all.
 */
#include <numeric>
#include <set>

#include <glm/gtc/type_ptr.hpp>
#include <tiny_gltf.h>

#include "platform/model/gltf_document.h"
#include "platform/model/gltf_space.h"
#include "platform/model/model_file.h"

namespace Platform::Gltf {
namespace {

/// `index`, which is -1 or a place in `items`.
int OptionalIndex(int index, const auto& items, std::string_view what) {
    // At is called for its check alone, and its result is dropped.
    if (index != -1) At(items, index, what);
    return index;
}

/// A vector or matrix that is written out in the file's JSON, or `value` when it is left out.
template <class T>
T Literal(const std::vector<double>& numbers, T value) {
    if (numbers.empty()) return value;
    // T is made of floats, so its size gives the count expected: 3 for a Vec3, 16 for a Mat4.
    if (numbers.size() != sizeof(T) / sizeof(float)) throw DataError("a vector has {} numbers", numbers.size());
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        // Written as a negation so that NaN fails as well. Below this bound even a square, at most
        // 1e30, fits in a float.
        if (!(std::abs(numbers[i]) < 1e15)) throw DataError("the number {} is too large", numbers[i]);
        glm::value_ptr(value)[i] = float(numbers[i]);
    }
    return value;
}

Vec4 UnitRotation(const Vec4& rotation) {
    const Vec4 unit = Normalized(rotation);
    // A rotation of no length has no direction to keep, so it becomes the one that turns nothing.
    return unit == Vec4(0) ? Vec4(0, 0, 0, 1) : unit;
}

MaterialData ReadMaterial(const Document& file, const tinygltf::Material& source) {
    // The file gives its colour factor in linear light, and white stands in when it is left out.
    const Vec4 color = ToSrgb(Literal(source.pbrMetallicRoughness.baseColorFactor, Vec4(1)));
    const int texture = source.pbrMetallicRoughness.baseColorTexture.index;
    // Every alpha mode but OPAQUE counts as transparent, cut-outs included. A texture that names
    // no image fails in file.Image, whereas a material without a texture gets an empty image.
    return {.Name = source.name,
            .BaseColor = {color.r, color.g, color.b, color.a},
            .Image = texture == -1 ? "" : file.Image(At(file->textures, texture, "texture").source),
            .IsUnlit = source.extensions.contains(kUnlitExtension),
            .IsTransparent = source.alphaMode != "OPAQUE",
            .IsDoubleSided = source.doubleSided};
}

// The positions are read first because they create the vertices. Every other attribute only fills
// in vertices that exist, and must have exactly as many values.
std::vector<Vertex> ReadVertices(const Document& file, const std::map<std::string, int>& attributes) {
    if (!attributes.contains("POSITION")) throw DataError("a mesh has no positions");
    std::vector<Vertex> vertices;
    for (const Vec4& position : file.Vectors(attributes.at("POSITION"))) vertices.push_back({Mirrored(Vec3(position))});

    const auto read = [&](const char* name, const Vec4& rest, auto store) {
        // A missing attribute is no error: the vertices keep the defaults that Vertex gives them.
        if (!attributes.contains(name)) return;
        const std::vector<Vec4> values = file.Vectors(attributes.at(name), rest);
        if (values.size() != vertices.size()) throw DataError("{} is not given once for each vertex", name);
        for (std::size_t i = 0; i < values.size(); ++i) store(vertices[i], values[i]);
    };
    read("NORMAL", Vec4(0),
         [](Vertex& vertex, const Vec4& value) { vertex.Normal = Normalized(Mirrored(Vec3(value))); });
    read("TEXCOORD_0", Vec4(0), [](Vertex& vertex, const Vec4& value) { vertex.Uv = value; });
    // Colours without alpha get 1 from `rest`. Rounding matters when the tint is stored in steps
    // of 255: 0.999 * 255 = 254.7 becomes 255 and not 254.
    read("COLOR_0", Vec4(1),
         [](Vertex& vertex, const Vec4& value) { vertex.Tint = glm::round(ToSrgb(value) * 255.f); });
    read("WEIGHTS_0", Vec4(0), [](Vertex& vertex, const Vec4& value) { vertex.Weights = value; });
    read("JOINTS_0", Vec4(0), [](Vertex& vertex, const Vec4& value) {
        // Clamping changes a value only if some component lies outside 0 to 255. The check must
        // come before the conversion, which could turn a larger number into another joint's.
        if (value != glm::clamp(value, 0.0f, 255.0f)) throw DataError("a vertex names a joint beyond 255");
        vertex.Joints = value;
    });
    return vertices;
}

/// The primitive's corners as a list of triangles, whether it is a list, a strip or a fan.
std::vector<std::uint32_t> ReadTriangles(const Document& file, const tinygltf::Primitive& source,
                                         std::size_t vertices) {
    // Without indices, the vertices are taken in order as 0, 1, 2 and so on. With indices the list
    // starts empty, and the fill does nothing.
    std::vector<std::uint32_t> corners(source.indices == -1 ? vertices : 0);
    std::iota(corners.begin(), corners.end(), 0);
    if (source.indices != -1) {
        for (const float index : file.Numbers(source.indices, 1)) {
            // The limit also keeps the floats exact, since a mesh has no more vertices than an
            // accessor may have elements.
            if (index < 0 || index >= float(vertices)) throw DataError("there is no vertex {}", index);
            corners.push_back(std::uint32_t(index));
        }
    }
    if (source.mode == TINYGLTF_MODE_TRIANGLES) {
        if (corners.size() % 3 != 0) throw DataError("a triangle lacks a corner");
        return corners;
    }
    std::vector<std::uint32_t> triangles;
    // Each corner from the third on completes one more triangle, so fewer than three give none.
    // Adding to i, where subtracting from the size would wrap around, keeps short lists out.
    for (std::size_t i = 0; i + 2 < corners.size(); ++i) {
        if (source.mode == TINYGLTF_MODE_TRIANGLE_FAN) {
            // Every triangle of a fan shares corner 0: (0, 1, 2), then (0, 2, 3).
            triangles.insert(triangles.end(), {corners[0], corners[i + 1], corners[i + 2]});
        } else {
            // Every other triangle of a strip would face the wrong way, so the odd ones swap their
            // last two corners: (0, 1, 2), then (1, 3, 2).
            triangles.insert(triangles.end(), {corners[i], corners[i + 1 + i % 2], corners[i + 2 - i % 2]});
        }
    }
    return triangles;
}

/// Gives every triangle corners of its own, with the triangle's normal.
void ShadeFlat(SubmeshData& submesh) {
    // A vertex can hold only one normal, so those shared between triangles are copied out. A cube
    // of 8 vertices and 12 triangles ends up with 36.
    std::vector<Vertex> corners;
    for (const std::uint32_t index : submesh.Indices) corners.push_back(submesh.Vertices[index]);
    // Counts on whole triangles, which ReadTriangles guarantees; otherwise i + 2 would run past
    // the end.
    for (std::size_t i = 0; i < corners.size(); i += 3) {
        // The edges are brought to unit length before they are multiplied, so that the product of
        // two tiny ones does not vanish.
        const Vec3 normal = glm::cross(Normalized(corners[i + 1].Position - corners[i].Position),
                                       Normalized(corners[i + 2].Position - corners[i].Position));
        corners[i].Normal = corners[i + 1].Normal = corners[i + 2].Normal = Normalized(normal);
    }
    submesh.Vertices = std::move(corners);
    // There are as many corners as there were indices, so the list keeps its length and simply
    // counts up.
    std::iota(submesh.Indices.begin(), submesh.Indices.end(), 0);
}

MeshData ReadMesh(const Document& file, const tinygltf::Mesh& source) {
    MeshData mesh{.Name = source.name};
    for (const tinygltf::Primitive& primitive : source.primitives) {
        // Modelling programs export loose edges and points, which have no surface to draw.
        if (primitive.mode < TINYGLTF_MODE_TRIANGLES) continue;
        SubmeshData& submesh = mesh.Submeshes.emplace_back();
        submesh.Material = OptionalIndex(primitive.material, file->materials, "material");
        // Vertices come before triangles, because the indices are checked against their number.
        submesh.Vertices = ReadVertices(file, primitive.attributes);
        submesh.Indices = ReadTriangles(file, primitive, submesh.Vertices.size());
        // Mirroring the positions turns every triangle's winding round, and reversing the corners
        // turns it back. Flat shading has to follow this step, since its normals depend on the
        // order of the corners.
        ReverseWinding(submesh.Indices);
        if (!primitive.attributes.contains("NORMAL")) ShadeFlat(submesh);
    }
    return mesh;
}

// A node gives its pose either as a matrix or as separate parts. The parts are taken over
// directly, while a matrix has to be taken apart into position, rotation and scale.
void ReadPose(const tinygltf::Node& source, NodeData& node) {
    if (source.matrix.empty()) {
        const Vec4 turn = UnitRotation(Literal(source.rotation, Vec4(0, 0, 0, 1)));
        node.Position = Mirrored(Literal(source.translation, Vec3(0)));
        // The file stores a rotation as x, y, z, w, but the constructor takes w first.
        node.Rotation = Mirrored(Quat(turn.w, turn.x, turn.y, turn.z));
        node.Scale = Literal(source.scale, Vec3(1));
        return;
    }
    const Mat4 matrix = Mirrored(Literal(source.matrix, Mat4(1)));
    const glm::mat3 axes(matrix);
    // The fourth column is the position. The other three are the node's axes: their directions
    // give the rotation and their lengths the scale.
    node.Position = matrix[3];
    node.Rotation = LookRotation(axes[2], axes[1]);
    node.Scale = {glm::length(axes[0]), glm::length(axes[1]), glm::length(axes[2])};
    // Lengths are never negative, so a reflection would be lost. With axes (-1, 0, 0), (0, 1, 0)
    // and (0, 0, 1) the determinant is -1, and x gets the scale -1. The rotation comes from the y
    // and z axes alone, so x is the one to carry the sign.
    if (glm::determinant(axes) < 0) node.Scale.x = -node.Scale.x;
}

/// A name that no other node has, and that can stand in an object path.
std::string UniqueName(std::string wanted, std::set<std::string>& taken) {
    if (wanted.empty()) wanted = "Node";
    std::ranges::replace(wanted, '/', '_');
    std::string name = wanted;
    // The insertion both tests and claims a name. Three nodes called "Arm" become "Arm", "Arm_2"
    // and "Arm_3", and a number that is already taken is passed over.
    for (int number = 2; !taken.insert(name).second; ++number) name = fmt::format("{}_{}", wanted, number);
    return name;
}

/// Reads the nodes, parents first, and returns where each of the file's nodes went.
std::vector<int> ReadNodes(const Document& file, ModelData& model) {
    const int count = int(file->nodes.size());
    std::vector<int> parents(count, -1);
    for (int index = 0; index < count; ++index) {
        for (const int child : file->nodes[index].children) {
            // The exchange records the parent and yields the one before. Anything but -1 means
            // that the child was listed already, be it by another node or twice by the same one.
            if (std::exchange(At(parents, child, "node"), index) != -1)
                throw DataError("node {} has two parents", child);
        }
    }

    std::vector<int> waiting, places(count, -1);
    // Roots go onto the stack last first, so that they come off in the file's order.
    for (int index = count - 1; index >= 0; --index) {
        if (parents[index] == -1) waiting.push_back(index);
    }
    std::set<std::string> names;
    while (!waiting.empty()) {
        const int index = waiting.back();
        waiting.pop_back();
        const tinygltf::Node& source = file->nodes[index];
        // The place is noted before the children are put on the stack, so a child always finds its
        // parent's place filled in.
        places[index] = int(model.Nodes.size());
        model.Nodes.push_back({.Name = UniqueName(source.name, names),
                               .Parent = parents[index] == -1 ? -1 : places[parents[index]],
                               .Mesh = OptionalIndex(source.mesh, file->meshes, "mesh"),
                               .Skin = OptionalIndex(source.skin, file->skins, "skin")});
        ReadPose(source, model.Nodes.back());
        // Pushed in reverse, the children come off in their own order, each followed by everything
        // below it.
        waiting.insert(waiting.end(), source.children.rbegin(), source.children.rend());
    }
    // Nodes in a ring all have a parent, so none of them is a root and the walk never reaches
    // them. Two nodes that name each other leave 0 of 2 read.
    if (std::ssize(model.Nodes) != count) throw DataError("a node is its own ancestor");
    return places;
}

SkinData ReadSkin(const Document& file, const tinygltf::Skin& source, const std::vector<int>& places) {
    SkinData skin;
    // From here on joints are places in model.Nodes, no longer the file's node numbers.
    for (const int joint : source.joints) skin.Joints.push_back(At(places, joint, "node"));
    // Without matrices in the file, every joint keeps the identity.
    skin.InverseBindMatrices.resize(skin.Joints.size(), Mat4(1));
    if (source.inverseBindMatrices == -1) return skin;

    const std::vector<float> numbers = file.Numbers(source.inverseBindMatrices, 16);
    // Surplus matrices are allowed and ignored. Joint 2 takes the 16 numbers from 32 on.
    if (numbers.size() < skin.Joints.size() * 16) throw DataError("a joint has no bind matrix");
    for (std::size_t i = 0; i < skin.Joints.size(); ++i)
        skin.InverseBindMatrices[i] = Mirrored(glm::make_mat4(&numbers[i * 16]));
    return skin;
}

// A vertex names its joints by their place in the skin's list, so a skin of 3 joints accepts 0 to
// 2. All four are checked, even those that carry no weight.
void RequireJoints(const MeshData& mesh, const SkinData& skin) {
    for (const SubmeshData& submesh : mesh.Submeshes) {
        for (const Vertex& vertex : submesh.Vertices) {
            for (int i = 0; i < 4; ++i) At(skin.Joints, vertex.Joints[i], "joint");
        }
    }
}

void ReadKeys(const Document& file, const tinygltf::AnimationSampler& sampler, TrackData& track) {
    track.IsStepped = sampler.interpolation == "STEP";
    track.Times = file.Numbers(sampler.input, 1);
    // Equal times in a row are allowed, but a step back in time is not.
    if (track.Times.empty() || !std::ranges::is_sorted(track.Times)) throw DataError("a track's times do not ascend");

    // A spline keeps each value between its two tangents, which we do without.
    const std::size_t stride = sampler.interpolation == "CUBICSPLINE" ? 3 : 1;
    const std::vector<Vec4> values = file.Vectors(sampler.output);
    if (values.size() != track.Times.size() * stride) throw DataError("a track lacks a value for each time");
    // Starts in the middle of each group. For a spline the stride is 3, so two times have six
    // values, of which 1 and 4 are kept. Otherwise the stride is 1, and the loop takes every value
    // from 0.
    for (std::size_t i = stride / 2; i < values.size(); i += stride) {
        const Vec4 value = Mirrored(values[i], track.Property);
        // A file's rotations may be slightly off unit length, so each key is normalized.
        track.Values.push_back(track.Property == TrackProperty::Rotation ? UnitRotation(value) : value);
    }
}

ClipData ReadClip(const Document& file, const tinygltf::Animation& source, const ModelData& model,
                  const std::vector<int>& places) {
    ClipData clip{.Name = source.name};
    for (const tinygltf::AnimationChannel& channel : source.channels) {
        const auto path = std::ranges::find(kTrackPaths, channel.target_path);
        // Channels that animate something else, such as morph weights, are left out without
        // failing the clip.
        if (path == kTrackPaths.end()) continue;
        // Tracks refer to nodes by name, which works because UniqueName has made the names
        // distinct. The property is the path's position in kTrackPaths, so that list and the enum
        // must keep the same order.
        clip.Tracks.push_back({.Node = model.Nodes[At(places, channel.target_node, "node")].Name,
                               .Property = TrackProperty(path - kTrackPaths.begin())});
        ReadKeys(file, At(source.samplers, channel.sampler, "sampler"), clip.Tracks.back());
    }
    return clip;
}

ModelData ReadModel(const Document& file) {
    // A file lists here what a reader must understand to show it properly. Quantized meshes need
    // no code of their own, because Read turns the smaller component types into floats. Extensions
    // that are used but not required do not stop the file.
    for (const std::string& extension : file->extensionsRequired) {
        if (extension != kUnlitExtension && extension != "KHR_mesh_quantization")
            throw DataError("the extension {} is not supported", extension);
    }
    ModelData model;
    for (const tinygltf::Material& material : file->materials) model.Materials.push_back(ReadMaterial(file, material));
    for (const tinygltf::Mesh& mesh : file->meshes) model.Meshes.push_back(ReadMesh(file, mesh));
    // Skins and clips need `places`, and clips also need the final node names, so the nodes have
    // to be complete first.
    const std::vector<int> places = ReadNodes(file, model);
    for (const tinygltf::Skin& skin : file->skins) model.Skins.push_back(ReadSkin(file, skin, places));
    for (const NodeData& node : model.Nodes) {
        // Only a node brings a mesh and a skin together, so their joints cannot be checked sooner.
        // A mesh used with several skins is checked against each.
        if (node.Mesh != -1 && node.Skin != -1) RequireJoints(model.Meshes[node.Mesh], model.Skins[node.Skin]);
    }
    for (const tinygltf::Animation& clip : file->animations) model.Clips.push_back(ReadClip(file, clip, model, places));
    return model;
}

}  // namespace
}  // namespace Platform::Gltf

Platform::ModelData Platform::ReadGltf(std::string_view contents, const Path& folder) {
    // The temporary document lasts until ReadModel returns, and the model owns copies of all that
    // it took, so nothing refers to the file afterwards.
    return Gltf::ReadModel(Gltf::Document(contents, folder));
}
