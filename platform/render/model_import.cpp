// Turns a model file into meshes, materials and skins, and lets it serve as a template.

#include "platform/render/mesh.h"
#include "platform/scene/object_builder.h"

namespace Platform {
namespace {

// Gives "models/cup" for "models/cup.glb", the form to which a "#" and a mesh or skin number can
// be added.
std::string ResourcePathOf(const ResourceFile& file) {
    return Path(file.Name).replace_extension();
}

Asset<Material> ImportMaterial(const MaterialData& data) {
    Asset<Texture> texture;
    if (!data.Image.empty()) {
        texture = std::make_shared<Texture>(Image::FromPng(data.Image), Texture::Mipmaps::Yes);
        // In glTF an image repeats by default, so coordinates may run past its edges.
        texture->Repeats = true;
    }
    return std::make_shared<Material>(
        Material{data.BaseColor, texture, data.IsUnlit, data.IsTransparent, data.IsDoubleSided});
}

/// All that a model gives the renderer, made once so that every path to a mesh leads to the same one.
struct ImportedModel {
    static constexpr auto kExtensions = ModelFile::kExtensions;

    // Goes through LoadAsset for the model file and gives null when that does. The materials are
    // made first and in file order, because submeshes refer to them by place, and all the meshes
    // share them.
    static Asset<ImportedModel> Load(const ResourceFile& file) {
        const Asset<ModelFile> data = LoadAsset<ModelFile>(ResourcePathOf(file));
        if (!data) return nullptr;
        std::vector<Asset<Material>> materials;
        for (const MaterialData& material : data->Materials) materials.push_back(ImportMaterial(material));

        const auto model = std::make_shared<ImportedModel>();
        model->Data = data;
        for (const MeshData& mesh : data->Meshes) model->Meshes.push_back(std::make_shared<Mesh>(mesh, materials));
        return model;
    }

    // Kept beside the meshes because Mesh::Load searches the names here. Both lists have the same
    // order, so a place in one is valid in the other.
    Asset<ModelFile> Data;
    std::vector<Asset<Mesh>> Meshes;
};

/// A name may not hold the characters that paths are put together with.
std::string ObjectName(const NodeData& node) {
    // "Arm/L#2" becomes "Arm_L_2".
    std::string name = node.Name;
    std::ranges::replace_if(
        name, [](char letter) { return letter == '/' || letter == '#'; }, '_');
    return name;
}

// Climbs to the root and joins the names on the way back, so a hand under an arm gives
// "/Arm/Hand". It must use ObjectName just as DescribeChildren does, or bone paths would not match
// the objects built.
std::string PathOfNode(const ModelData& model, int node) {
    return node < 0 ? ""
                    : fmt::format("{}/{}", PathOfNode(model, model.Nodes[node].Parent), ObjectName(model.Nodes[node]));
}

// Expects a node that has a mesh. Numbers are used instead of names, as in "models/person#0", so
// two meshes with the same name stay apart.
Json DescribeRenderer(const ModelData& model, const NodeData& node, const std::string& path) {
    Json renderer;
    renderer["Mesh"] = fmt::format("{}#{}", path, node.Mesh);
    if (node.Skin < 0) return renderer;
    renderer["Skin"] = fmt::format("{}#{}", path, node.Skin);
    // The order of the joints matters: AppendBoneRows pairs each bone with the inverse bind matrix
    // at the same place.
    for (const int joint : model.Skins[node.Skin].Joints) renderer["Bones"].Add(PathOfNode(model, joint));
    return renderer;
}

Json DescribeChildren(const ModelData& model, int parent, const std::string& path) {
    Json::Array children;
    // Starts just after the parent, so it relies on parents standing before their children in the
    // list. This also makes the recursion end. The roots have parent -1, for which the search
    // starts at 0.
    for (int i = parent + 1; i < std::ssize(model.Nodes); ++i) {
        const NodeData& node = model.Nodes[i];
        if (node.Parent != parent) continue;
        Json& child = children.emplace_back();
        child["name"] = ObjectName(node);
        child["position"] = ToJson(node.Position);
        child["rotation"] = ToJson(node.Rotation);
        child["scale"] = ToJson(node.Scale);
        const char* renderer = node.Skin < 0 ? "MeshRenderer" : "SkinnedMeshRenderer";
        // A node without a mesh still becomes an object, since it may be a bone or hold other
        // nodes.
        if (node.Mesh >= 0) child["components"][renderer] = DescribeRenderer(model, node, path);
        child["children"] = DescribeChildren(model, i, path);
    }
    return children;
}

/// A damaged model has been logged, and gives an object with nothing in it.
Json DescribeModel(const ResourceFile& file) {
    const std::string path = ResourcePathOf(file);
    const Asset<ModelFile> model = LoadAsset<ModelFile>(path);
    Json description;
    description["children"] = model ? DescribeChildren(*model, -1, path) : Json::Array();
    return description;
}

/// The place among `count` things that a fragment names by its number; no fragment names the first.
std::size_t NumberedPlace(const std::string& fragment, std::size_t count, std::string_view kind) {
    // Stays 0 when there is no fragment to parse.
    std::size_t place = 0;
    const char* end = std::from_chars(fragment.data(), fragment.data() + fragment.size(), place).ptr;
    // Parsing stops at the first character that is no digit, so "2b" is refused. Reading at the
    // end is valid because a string's data ends in a null character. With a count of 0 even the
    // first place is refused.
    if (*end != '\0' || place >= count) throw DataError("there is no {} \"{}\"", kind, fragment);
    return place;
}

const TemplateFormat kBinaryModels(".glb", &DescribeModel);
const TemplateFormat kTextModels(".gltf", &DescribeModel);

}  // namespace

Asset<Mesh> Mesh::Load(const ResourceFile& file) {
    const Asset<ImportedModel> model = LoadAsset<ImportedModel>(ResourcePathOf(file));
    if (!model) return nullptr;
    const std::vector<MeshData>& meshes = model->Data->Meshes;
    // A fragment of digits alone is a number, so a mesh named "12" is not found by that name.
    const bool isName = file.Fragment.find_first_not_of("0123456789") != std::string::npos;
    const auto named = isName ? std::ranges::find(meshes, file.Fragment, &MeshData::Name) : meshes.end();
    if (named != meshes.end()) return model->Meshes[named - meshes.begin()];
    // An unknown name ends up here too, and throws because it is not a number.
    return model->Meshes[NumberedPlace(file.Fragment, meshes.size(), "mesh")];
}

Asset<Skin> Skin::Load(const ResourceFile& file) {
    const Asset<ModelFile> model = LoadAsset<ModelFile>(ResourcePathOf(file));
    if (!model) return nullptr;
    // Skins go by number only; a name throws.
    const SkinData& skin = model->Skins[NumberedPlace(file.Fragment, model->Skins.size(), "skin")];
    return std::make_shared<Skin>(Skin{skin.InverseBindMatrices});
}

}  // namespace Platform
