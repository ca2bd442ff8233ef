/*
 * Checks built meshes against numbers worked out by hand: shapes by the volume their triangles
 * enclose, a model by the keys of its clips.
 */
#include <gmock/gmock.h>

#include "tools/bake/builder/model.h"

namespace Bake {
namespace {

/// The volume between the origin and the triangles; those that are wound inside out count against it.
float Volume(const Shape& shape) {
    const SubmeshData mesh = shape.ToSubmesh();
    float volume = 0;
    for (std::size_t i = 0; i < mesh.Indices.size(); i += 3) {
        const auto corner = [&](int n) { return mesh.Vertices[mesh.Indices[i + n]].Position; };
        // Each triangle forms a tetrahedron with the origin, whose signed volume is a sixth of
        // this product. In a closed mesh the parts outside the shape cancel, wherever it stands.
        volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
    }
    return volume;
}

TEST(Shapes, AreWholeAndFaceOutwards) {
    const Shape corner = Extrusion({{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}}, 2, kWood);
    // The extrusion is a 2 by 2 square without a 1 by 1 corner, so 3 * 2 = 6. A cylinder of four
    // sides has a square base of area 2, so 4.
    const std::vector<std::tuple<std::string, Shape, float>> cases{
        {"box", Box({1, 2, 3}, kWood), 6},
        {"slab", Slab({2, 2, 2}, kWood, 1), 4 + 4 / 3.0f},
        {"pillow", Pillow({2, 2, 2}, kWood, 1).At(1, 2, 3), 4 / 3.0f},
        {"cylinder", Cylinder(1, 2, kWood, 4), 4},
        {"ball", Ball(1, kWood, 64, 32).At(1, 2, 3), 4 * kPi / 3},
        {"torus", Torus(1, 0.25f, kWood, 64, 64), kPi * kPi / 8},
        {"concave extrusion", corner.At(1, 2, 3), 6},
        {"mirrored", corner.Paired().TwoSided(), 24},
    };
    for (const auto& [name, shape, volume] : cases) EXPECT_NEAR(Volume(shape), volume, 0.02f) << name;
}

TEST(Model, EveryClipUndoesTheOthers) {
    const ModelData model = Model(Box({1, 1, 1}, kWood))
                                .Add("Lid", {}, {0, 1, 0})
                                .Clip("Idle", 1, {})
                                .Clip("Open", 2, {{"Lid", [](float phase) { return Move{.Offset = kUp * phase}; }}})
                                .Build();

    ASSERT_EQ(model.Clips[0].Tracks.size(), 1u);
    // Idle moves nothing, yet needs a track holding the lid at rest, or the lid would stay where
    // Open left it.
    EXPECT_THAT(model.Clips[0].Tracks[0].Values, testing::Each(Vec4(0, 1, 0, 0)));
    EXPECT_EQ(model.Clips[1].Tracks.at(0).Values.back(), Vec4(0, 2, 0, 0));
    EXPECT_EQ(model.Clips[1].Tracks.at(0).Times.back(), 2);
}

}  // namespace
}  // namespace Bake
