/*
 * Checks that models survive being written to and read from glTF, and that foreign or broken files
 * are handled. Puppet builds a small model with every kind of part for the round trip and serves
 * as the raw material for damaged files. ForeignModel keeps a valid text with external data and
 * lets each test swap one piece of it. Errors are expected as DataError; any other exception fails
 * the test.
 */
#include "platform/model/model_file.h"

#include <random>

#include <gmock/gmock.h>

#include "tests/support/temp_folder.h"

namespace Platform {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

/// A textured triangle on two bones, with a clip.
ModelData Puppet() {
    // The axes, channels and joints hold different values, so mixing them up in the file would
    // change the result.
    const Vertex corner{.Normal = kRight, .Uv = {0.25f, 1}, .Tint = {242, 118, 3, 128}, .Joints = {1, 0, 0, 0}};
    SubmeshData triangle{{corner, corner, corner}, {0, 1, 2}, 0};
    triangle.Vertices[1].Position = {1, 2, 3};
    Mat4 bind(1);
    // Column 3 of the matrix is its translation.
    bind[3] = {-1, -2, -3, 1};
    return {.Nodes = {{.Name = "Hips", .Position = {1, 2, 3}, .Rotation = FromEuler({10, 20, 30}), .Scale = {1, 2, 1}},
                      {.Name = "Head", .Parent = 0},
                      {.Name = "Body", .Mesh = 0, .Skin = 0}},
            .Meshes = {{"Body", {triangle}}},
            .Materials = {{"Glass", Color::Hex(0x8ECAE6, 0.5f), "picture", true, true, true}},
            .Skins = {{{0, 1}, {Mat4(1), bind}}},
            .Clips = {{"Nod",
                       {{"Head", TrackProperty::Rotation, false, {0, 1}, {{0, 0, 0, 1}, {0, 1, 0, 0}}},
                        {"Hips", TrackProperty::Position, true, {0.5f}, {{1, 2, 3, 0}}}}}}};
}

/// A file as a modelling program might write it: children before parents, a matrix, interleaved and normalised
/// attributes, a strip, no normals, and its data in a file of its own.
class ForeignModel : public testing::Test {
protected:
    ForeignModel() {
        // 16 bytes: 12 of position, then 4 of colour. The stride of 16, the offset of 12 and the
        // length of 64 for four corners in the text below rely on this layout.
        struct Corner {
            Vec3 Position;
            glm::u8vec4 Color{55, 255, 0, 255};
        };
        const std::array<Corner, 4> corners{{{{0, 0, 0}}, {{1, 0, 0}}, {{0, 1, 0}}, {{1, 1, 0}}}};
        const std::string_view bytes(reinterpret_cast<const char*>(corners.data()), sizeof corners);
        folder.Write("models/quad.bin", bytes);
        // The same valid data one level above the model's folder, so a path that leads out of it
        // fails for its place and not for its contents.
        folder.Write("secret.bin", bytes);
    }

    // Replaces the first occurrence of `from` by `to`; with the defaults the text stays as it is.
    // `from` must occur in the text, or replace throws std::out_of_range.
    ModelData Read(std::string_view from = "", std::string_view to = "") const {
        std::string text = R"({"asset": {"version": "2.0"},
            "nodes": [{"mesh": 0}, {"name": "Part", "children": [0]},
                      {"name": "Part", "children": [1], "matrix": [0,0,-2,0, 0,2,0,0, 2,0,0,0, 5,6,7,1]}],
            "meshes": [{"primitives": [{"mode": 5, "attributes": {"POSITION": 0, "COLOR_0": 1}}]}],
            "accessors": [{"bufferView": 0, "componentType": 5126, "type": "VEC3", "count": 4},
                          {"bufferView": 0, "byteOffset": 12, "componentType": 5121, "normalized": true,
                           "count": 4, "type": "VEC3"}],
            "bufferViews": [{"buffer": 0, "byteStride": 16, "byteLength": 64}],
            "buffers": [{"byteLength": 64, "uri": "quad.bin"}]})";
        return ReadGltf(text.replace(text.find(from), from.size(), to), folder / "models");
    }

    Testing::TempFolder folder;
};

TEST(ModelFile, WhatIsWrittenIsReadBack) {
    const ModelData written = Puppet();
    const Testing::TempFolder folder;
    folder.Write("puppet.glb", WriteGlb(written));
    const Asset<ModelFile> read = Resources({folder.Path()}).Find<ModelFile>("puppet").value();

    ASSERT_EQ(read->Nodes.size(), 3u);
    EXPECT_EQ(read->Nodes[0].Position, written.Nodes[0].Position);
    // Rotations and colours may shift slightly by conversion; the other values compared here must
    // come back exactly.
    EXPECT_LT(AngleBetween(read->Nodes[0].Rotation, written.Nodes[0].Rotation), 0.01f);
    EXPECT_EQ(read->Nodes[0].Scale, written.Nodes[0].Scale);
    EXPECT_EQ(read->Nodes[1].Parent, 0);
    EXPECT_EQ(read->Skins.at(read->Nodes[2].Skin).InverseBindMatrices, written.Skins[0].InverseBindMatrices);

    const auto fields = [](const Vertex& v) {
        // Ties the fields into one tuple of references, which compares them all at once. The
        // vertex must outlive the result.
        return std::tie(v.Position, v.Normal, v.Uv, v.Tint, v.Joints, v.Weights);
    };
    const SubmeshData& triangle = read->Meshes.at(0).Submeshes.at(0);
    EXPECT_THAT(triangle.Indices, ElementsAre(0, 1, 2));
    EXPECT_EQ(fields(triangle.Vertices.at(1)), fields(written.Meshes[0].Submeshes[0].Vertices[1]));

    const MaterialData& glass = read->Materials.at(0);
    EXPECT_LT(glm::distance(glass.BaseColor.ToVec4(), written.Materials[0].BaseColor.ToVec4()), 1e-4f);
    EXPECT_EQ(glass.Image, "picture");
    EXPECT_TRUE(glass.IsUnlit && glass.IsTransparent && glass.IsDoubleSided);

    const auto keys = [](const TrackData& t) { return std::tie(t.Node, t.Property, t.IsStepped, t.Times, t.Values); };
    for (const int i : {0, 1}) EXPECT_EQ(keys(read->Clips.at(0).Tracks.at(i)), keys(written.Clips[0].Tracks[i]));
}

TEST(ModelFile, ADamagedFileIsAnErrorOrStillSafeToDraw) {
    const std::string whole = WriteGlb(Puppet());
    // Every cut that is shorter than the whole file must be refused, down to the empty one.
    for (std::size_t size = 0; size < whole.size(); ++size)
        EXPECT_THROW(ReadGltf(whole.substr(0, size), {}), DataError) << size;

    // The fixed seed gives the same bytes on each run, so a failure can be repeated.
    std::minstd_rand random(1);
    for (std::size_t place = 0; place < whole.size(); ++place) {
        // Besides a random byte, a minus sign and digits are tried, because they can turn a number
        // in the JSON part into another valid one, such as an index that is negative or too large.
        for (const char byte : {char(random()), '-', '1', '9'}) {
            std::string mutated = whole;
            mutated[place] = byte;
            ModelData model;
            try {
                model = ReadGltf(mutated, {});
            } catch (const DataError&) {
                // Refusing the file is a good outcome; only a model that was accepted has to pass
                // the checks below.
                continue;
            }
            for (const NodeData& node : model.Nodes) {
                if (node.Mesh == -1) continue;
                for (const SubmeshData& submesh : model.Meshes.at(node.Mesh).Submeshes) {
                    ASSERT_LT(submesh.Material, std::ssize(model.Materials));
                    for (const std::uint32_t index : submesh.Indices) {
                        // at() throws if the index has no vertex, which fails the test as well.
                        const int joint = submesh.Vertices.at(index).Joints[0];
                        ASSERT_TRUE(node.Skin == -1 || joint < std::ssize(model.Skins.at(node.Skin).Joints));
                    }
                }
            }
        }
    }
}

TEST_F(ForeignModel, IsConvertedToOurSpaceAndKeepsItsFront) {
    const ModelData model = Read();

    ASSERT_EQ(model.Nodes.size(), 3u);
    // Nodes are reordered so that parents come first: the file's nodes 2, 1 and 0 become 0, 1 and
    // 2. The second \"Part\" gets a number and the unnamed node a name.
    EXPECT_EQ(model.Nodes[1].Name, "Part_2");
    EXPECT_EQ(model.Nodes[2].Name, "Node");
    EXPECT_EQ(model.Nodes[2].Parent, 1);
    // The conversion mirrors x, so the translation 5, 6, 7 becomes -5, 6, 7.
    EXPECT_EQ(model.Nodes[0].Position, Vec3(-5, 6, 7));
    EXPECT_EQ(model.Nodes[0].Scale, Vec3(2));
    // In the file the matrix turns by +90 degrees about y and scales by 2. Mirroring x reverses
    // the turn.
    EXPECT_LT(AngleBetween(model.Nodes[0].Rotation, FromEuler({0, -90, 0})), 0.01f);

    const SubmeshData& quad = model.Meshes.at(0).Submeshes.at(0);
    // A strip of four corners makes two triangles, written out as six indices.
    ASSERT_EQ(quad.Indices.size(), 6u);
    for (const Vertex& vertex : quad.Vertices) {
        EXPECT_LE(vertex.Position.x, 0);
        // The file has no normals, so they follow from the triangles. Both must face the same way
        // although a strip alternates its winding.
        EXPECT_EQ(vertex.Normal, kForward);
        // glTF stores vertex colours as linear values: 55 of 255 is about 0.216, which is about
        // 0.502 in sRGB, hence 128. The accessor has three channels, so alpha is filled with 255.
        EXPECT_EQ(vertex.Tint, glm::u8vec4(128, 255, 0, 255));
    }
}

TEST_F(ForeignModel, FaultsAreNamed) {
    // Each row holds the text to replace, its replacement and a part of the expected message. The
    // first count belongs to the positions: 5 of them would pass the 64 bytes, and 3 no longer
    // match the four colours. An offset of 4 pushes the 64-byte view past its buffer. %2E%2E is an
    // encoded `..`, and children [2] closes the ring 0, 2, 1, 0.
    const std::vector<std::array<std::string, 3>> cases{
        {"quad.bin", "../secret.bin", "not found"},
        {"quad.bin", "%2E%2E/secret.bin", "not found"},
        {"quad.bin", folder / "secret.bin", "secret.bin"},
        {R"("count": 4})", R"("count": 5})", "beyond buffer view"},
        {R"("count": 4})", R"("count": 3})", "COLOR_0"},
        {R"("byteStride")", R"("byteOffset": 4, "byteStride")", "beyond its buffer"},
        {R"({"mesh": 0})", R"({"children": [2]})", "its own ancestor"},
        {R"({"mesh": 0})", R"({"children": [1]})", "two parents"},
        {R"({"mesh": 0})", R"({"mesh": 1})", "no mesh 1"},
        {R"("nodes")", R"("extensionsRequired": ["EXT_packed"], "nodes")", "EXT_packed"},
    };
    for (const auto& fault : cases)
        EXPECT_THAT([&] { Read(fault[0], fault[1]); }, ThrowsMessage<DataError>(HasSubstr(fault[2]))) << fault[1];
}

}  // namespace
}  // namespace Platform
