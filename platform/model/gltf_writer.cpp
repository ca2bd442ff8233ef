/*
 * Turns a `ModelData` into the bytes of one binary glTF file. The constructor converts materials,
 * meshes, nodes, skins and clips in turn, and `Glb` then only serialises the result. Entries are
 * appended in the order of their source lists, so the model's indices stay valid in the file
 * without a translation table. Numbers and images go through `AddView` into one shared buffer, and
 * whatever uses them keeps an index. Space is mirrored and colours are made linear on the way,
 * while the model itself stays untouched.
 */
#include <sstream>

#include <tiny_gltf.h>

#include "platform/model/gltf_space.h"
#include "platform/model/model_file.h"

namespace Platform::Gltf {
namespace {

/// Builds up a glTF file with a single buffer.
class Writer {
public:
    explicit Writer(const ModelData& model) : model(model) {
        file.asset.version = "2.0";
        // `AddView` and the root nodes reach for entry 0 of the buffers and scenes, so both must
        // exist before the first `Add`.
        file.buffers.emplace_back();
        file.scenes.emplace_back();
        file.defaultScene = 0;
        for (const MaterialData& material : model.Materials) Add(material);
        for (const MeshData& mesh : model.Meshes) Add(mesh);
        for (const NodeData& node : model.Nodes) Add(node);
        for (const SkinData& skin : model.Skins) Add(skin);
        for (const ClipData& clip : model.Clips) Add(clip);
        // glTF allows no buffer of zero length, so a model that stored nothing, such as one of
        // bare nodes, gets none.
        if (file.bufferViews.empty()) file.buffers.clear();
    }

    std::string Glb() {
        std::ostringstream stream;
        tinygltf::TinyGLTF writer;
        // Images already lie in the buffer, which leaves no files for an image writer to produce.
        writer.SetImageWriter(nullptr, nullptr);
        if (!writer.WriteGltfSceneToStream(&file, stream, false, true)) throw Error("The model cannot be written");
        return std::move(stream).str();
    }

private:
    int AddView(std::span<const std::byte> bytes) {
        std::vector<unsigned char>& buffer = file.buffers[0].data;
        tinygltf::BufferView& view = file.bufferViews.emplace_back();
        view.buffer = 0;
        view.byteOffset = buffer.size();
        view.byteLength = bytes.size();
        // Views start at multiples of four, as floats and 32-bit indices need. Five bytes take up
        // eight in the buffer, the rest being zeros, while `byteLength` stays five.
        buffer.resize(buffer.size() + (bytes.size() + 3) / 4 * 4);
        std::ranges::transform(bytes, buffer.data() + view.byteOffset, std::to_integer<unsigned char>);
        return int(file.bufferViews.size()) - 1;
    }

    /// Adds an accessor that holds `convert` of each of `items`.
    template <class Item, class Convert = std::identity>
    int AddAccessor(const std::vector<Item>& items, int type, Convert convert = {},
                    int componentType = TINYGLTF_COMPONENT_TYPE_FLOAT) {
        // `std::identity` and member pointers yield references; decaying them gives a type that
        // the vector can hold. Its memory is copied as it lies, so `type` and `componentType` have
        // to match that type.
        std::vector<std::decay_t<std::invoke_result_t<Convert, const Item&>>> values;
        for (const Item& item : items) values.push_back(std::invoke(convert, item));
        tinygltf::Accessor& accessor = file.accessors.emplace_back();
        accessor.bufferView = AddView(std::as_bytes(std::span(values)));
        accessor.type = type;
        accessor.componentType = componentType;
        accessor.count = values.size();
        return int(file.accessors.size()) - 1;
    }

    int AddPositions(const std::vector<Vertex>& vertices) {
        const int index =
            AddAccessor(vertices, TINYGLTF_TYPE_VEC3, [](const Vertex& v) { return Mirrored(v.Position); });
        // The box starts inside out, so the first vertex sets both ends. It is taken after
        // mirroring, since x from 1 to 3 becomes -3 to -1. glTF demands these limits for
        // positions.
        Bounds bounds{Vec3(std::numeric_limits<float>::max()), Vec3(std::numeric_limits<float>::lowest())};
        for (const Vertex& vertex : vertices) bounds = bounds.Including(Mirrored(vertex.Position));
        file.accessors[index].minValues = {bounds.Min.x, bounds.Min.y, bounds.Min.z};
        file.accessors[index].maxValues = {bounds.Max.x, bounds.Max.y, bounds.Max.z};
        return index;
    }

    void Add(const MaterialData& source) {
        tinygltf::Material& material = file.materials.emplace_back();
        const Vec4 color = ToLinear(source.BaseColor.ToVec4());
        material.name = source.Name;
        material.pbrMetallicRoughness.baseColorFactor = {color.r, color.g, color.b, color.a};
        // glTF takes a missing factor as 1, which would make the material a metal.
        material.pbrMetallicRoughness.metallicFactor = 0;
        material.alphaMode = source.IsTransparent ? "BLEND" : "OPAQUE";
        material.doubleSided = source.IsDoubleSided;
        if (source.IsUnlit) {
            material.extensions[kUnlitExtension] = tinygltf::Value(tinygltf::Value::Object());
            // Assigned rather than appended, so that several unlit materials still list the name
            // once.
            file.extensionsUsed = {kUnlitExtension};
        }
        if (source.Image.empty()) return;
        // Both indices are read before their lists grow, so they point at the entries added next.
        material.pbrMetallicRoughness.baseColorTexture.index = int(file.textures.size());
        file.textures.emplace_back().source = int(file.images.size());
        tinygltf::Image& image = file.images.emplace_back();
        image.mimeType = source.Image.starts_with("\xFF\xD8") ? "image/jpeg" : "image/png";
        image.bufferView = AddView(std::as_bytes(std::span(source.Image)));
    }

    tinygltf::Primitive Primitive(const SubmeshData& source, bool isSkinned) {
        const std::vector<Vertex>& vertices = source.Vertices;
        tinygltf::Primitive primitive;
        primitive.mode = TINYGLTF_MODE_TRIANGLES;
        primitive.material = source.Material;
        std::map<std::string, int>& attributes = primitive.attributes;
        attributes["POSITION"] = AddPositions(vertices);
        attributes["NORMAL"] =
            AddAccessor(vertices, TINYGLTF_TYPE_VEC3, [](const Vertex& v) { return Mirrored(v.Normal); });
        // Tints are bytes: 128 becomes 0.502 and, made linear, about 0.216. Alpha is only scaled.
        attributes["COLOR_0"] =
            AddAccessor(vertices, TINYGLTF_TYPE_VEC4, [](const Vertex& v) { return ToLinear(Vec4(v.Tint) / 255.f); });
        // Coordinates are stored only for a material with an image; testing for -1 first keeps the
        // lookup in range.
        if (source.Material != -1 && !model.Materials[source.Material].Image.empty())
            attributes["TEXCOORD_0"] = AddAccessor(vertices, TINYGLTF_TYPE_VEC2, &Vertex::Uv);
        if (isSkinned) {
            attributes["JOINTS_0"] =
                AddAccessor(vertices, TINYGLTF_TYPE_VEC4, &Vertex::Joints, TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE);
            attributes["WEIGHTS_0"] = AddAccessor(vertices, TINYGLTF_TYPE_VEC4, &Vertex::Weights);
        }
        // The model is const, so a copy is turned: 0, 1, 2 becomes 0, 2, 1.
        std::vector<std::uint32_t> indices = source.Indices;
        ReverseWinding(indices);
        primitive.indices = AddAccessor(indices, TINYGLTF_TYPE_SCALAR, {}, TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT);
        return primitive;
    }

    void Add(const MeshData& source) {
        const int index = int(file.meshes.size());
        // One node that pairs this mesh with a skin is enough to store joints and weights for all
        // its submeshes.
        const bool isSkinned = std::ranges::any_of(
            model.Nodes, [&](const NodeData& node) { return node.Mesh == index && node.Skin != -1; });
        tinygltf::Mesh& mesh = file.meshes.emplace_back();
        mesh.name = source.Name;
        for (const SubmeshData& submesh : source.Submeshes) mesh.primitives.push_back(Primitive(submesh, isSkinned));
    }

    void Add(const NodeData& source) {
        // `siblings` may point into `file.nodes`, so it has to be used before `emplace_back` can
        // move that list. The parent is already there because parents come first.
        std::vector<int>& siblings = source.Parent == -1 ? file.scenes[0].nodes : file.nodes[source.Parent].children;
        siblings.push_back(int(file.nodes.size()));
        const Vec3 position = Mirrored(source.Position);
        const Quat rotation = Mirrored(source.Rotation);
        tinygltf::Node& node = file.nodes.emplace_back();
        node.name = source.Name;
        node.mesh = source.Mesh;
        node.skin = source.Skin;
        node.translation = {position.x, position.y, position.z};
        // glTF stores w last.
        node.rotation = {rotation.x, rotation.y, rotation.z, rotation.w};
        node.scale = {source.Scale.x, source.Scale.y, source.Scale.z};
    }

    void Add(const SkinData& source) {
        tinygltf::Skin& skin = file.skins.emplace_back();
        skin.joints = source.Joints;
        skin.inverseBindMatrices =
            AddAccessor(source.InverseBindMatrices, TINYGLTF_TYPE_MAT4, [](const Mat4& m) { return Mirrored(m); });
    }

    tinygltf::AnimationSampler Sampler(const TrackData& track) {
        tinygltf::AnimationSampler sampler;
        sampler.interpolation = track.IsStepped ? "STEP" : "LINEAR";
        sampler.input = AddAccessor(track.Times, TINYGLTF_TYPE_SCALAR);
        // The times were added last, so `back` is their accessor. As they ascend, their ends are
        // the limits that glTF requires here; `front` needs at least one.
        file.accessors.back().minValues = {track.Times.front()};
        file.accessors.back().maxValues = {track.Times.back()};
        const auto mirror = [&](const Vec4& value) { return Mirrored(value, track.Property); };
        // Keys are four wide in the model; w is dropped except for rotations, which already lie in
        // glTF's order.
        sampler.output =
            track.Property == TrackProperty::Rotation
                ? AddAccessor(track.Values, TINYGLTF_TYPE_VEC4, mirror)
                : AddAccessor(track.Values, TINYGLTF_TYPE_VEC3, [&](const Vec4& value) { return Vec3(mirror(value)); });
        return sampler;
    }

    void Add(const ClipData& source) {
        tinygltf::Animation& clip = file.animations.emplace_back();
        clip.name = source.Name;
        for (const TrackData& track : source.Tracks) {
            // The place in the model's list serves as the index in the file, as nodes were copied
            // one for one.
            const auto node = std::ranges::find(model.Nodes, track.Node, &NodeData::Name);
            if (node == model.Nodes.end()) throw Error("The clip {} moves {}, which is no node", clip.name, track.Node);
            tinygltf::AnimationChannel& channel = clip.channels.emplace_back();
            channel.sampler = int(clip.samplers.size());
            channel.target_node = int(node - model.Nodes.begin());
            channel.target_path = kTrackPaths[std::size_t(track.Property)];
            clip.samplers.push_back(Sampler(track));
        }
    }

    const ModelData& model;
    tinygltf::Model file;
};

}  // namespace
}  // namespace Platform::Gltf

// A clip that names an unknown node throws in the constructor, before anything is serialised.
std::string Platform::WriteGlb(const ModelData& model) {
    return Gltf::Writer(model).Glb();
}
