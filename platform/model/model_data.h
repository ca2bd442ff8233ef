#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/base/maths.h"

/// What a model file holds, as plain data in the engine's space. Indices of -1 mean "none".
namespace Platform {

struct Vertex {
    Vec3 Position;
    Vec3 Normal{0, 1, 0};
    Vec2 Uv;                ///< From the top left of the image.
    glm::u8vec4 Tint{255};  ///< sRGB; multiplies the material's colour.
    glm::u8vec4 Joints{0};  ///< Places in the skin's joint list.
    Vec4 Weights{1, 0, 0, 0};
};

/// The triangles of a mesh that share one material slot. Seen from the front, they wind clockwise.
struct SubmeshData {
    std::vector<Vertex> Vertices;
    std::vector<std::uint32_t> Indices;
    int Material = -1;
};

struct MeshData {
    std::string Name;
    std::vector<SubmeshData> Submeshes;
};

struct MaterialData {
    std::string Name;
    Color BaseColor;
    std::string Image;  ///< The bytes of a PNG or JPEG file, or empty.
    bool IsUnlit = false;
    bool IsTransparent = false;
    bool IsDoubleSided = false;
};

struct NodeData {
    std::string Name;  ///< Unique within the model.
    int Parent = -1;   ///< Always an earlier node.
    Vec3 Position;
    Quat Rotation;
    Vec3 Scale{1};
    int Mesh = -1;
    int Skin = -1;
};

struct SkinData {
    std::vector<int> Joints;  ///< Nodes.
    std::vector<Mat4> InverseBindMatrices;
};

enum class TrackProperty { Position, Rotation, Scale };

/// The keys of one local value of one node.
struct TrackData {
    std::string Node;
    TrackProperty Property = TrackProperty::Position;
    bool IsStepped = false;    ///< Holds each key until the next, instead of moving evenly between them.
    std::vector<float> Times;  ///< Seconds, ascending; at least one.
    std::vector<Vec4> Values;  ///< One for each time; a rotation is x, y, z, w.
};

struct ClipData {
    std::string Name;
    std::vector<TrackData> Tracks;
};

struct ModelData {
    std::vector<NodeData> Nodes;
    std::vector<MeshData> Meshes;
    std::vector<MaterialData> Materials;
    std::vector<SkinData> Skins;
    std::vector<ClipData> Clips;
};

}  // namespace Platform
