/*
 * Renders small scenes of cubes offscreen and checks colours at projected world points, along with
 * counts of draws, triangles and poses. The fixture writes a cube model, aims a camera at the
 * origin from 45 metres away and lays a floor whose top is at y 0. The sun shines towards positive
 * x and 45 degrees down, so a shadow falls to the right and is as long as its caster is high.
 * Tests place their cubes, call Draw, and then read the picture or the statistics.
 */
#include "platform/render/light.h"
#include "platform/render/mesh_renderer.h"
#include "tests/support/drawn_test.h"

namespace Testing {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

constexpr Color kRed = Color::Hex(0xFF0000);
constexpr Color kBlue = Color::Hex(0x0000FF);
constexpr Color kSky = Color::Hex(0x8ECAE6);

/// A metre cube that stands on the origin.
MeshData Cube(std::string name = "Cube") {
    SubmeshData cube;
    // Each face has four vertices of its own so that its normal stays flat, which makes 24
    // vertices and 12 triangles.
    for (const Vec3& normal : {kUp, -kUp, kRight, -kRight, kForward, -kForward}) {
        // The normal is one of the axes, so passing its components round gives another axis, at
        // right angles to it.
        const Vec3 across(normal.y, normal.z, normal.x);
        const Vec3 along = glm::cross(normal, across);
        const auto first = static_cast<std::uint32_t>(cube.Vertices.size());
        // Adding kUp before halving moves the cube from -0.5 to 0.5 in height to 0 to 1.
        for (const Vec3& corner : {-across - along, across - along, across + along, along - across})
            cube.Vertices.push_back({(normal + corner + kUp) / 2.0f, normal});
        cube.Indices.insert(cube.Indices.end(), {first, first + 1, first + 2, first + 2, first + 3, first});
    }
    return {std::move(name), {cube}};
}

/// Lifts the bone "Arm" when it is asked to pose.
class Lifter : public Component, public IPoser {
public:
    int Poses = 0;

    void Pose() override {
        ++Poses;
        Object().FindDescendant("Arm")->GetTransform().SetLocalPosition({0, 0.3f, 0});
    }
};

class MeshTest : public DrawnTest {
protected:
    MeshTest() {
        WriteContent("models/cube.glb", WriteGlb({.Nodes = {{.Name = "Body", .Mesh = 0}}, .Meshes = {Cube()}}));
        OpenScene(R"([
            {"name": "Camera", "position": [0, 34.5, -28.9], "rotation": [50, 0, 0],
             "components": {"Camera": {"FieldOfView": 22}}},
            {"name": "Sun", "rotation": [45, 90, 0], "components": {"Light": {}}},
            {"name": "Floor", "template": "models/cube", "position": [0, -1, 0], "scale": [8, 1, 12]}])");
    }

    static MeshRenderer& AddCube(const Vec3& position, Color color = kWhite, Asset<Mesh> mesh = {}) {
        MeshRenderer& cube = *Spawn<MeshRenderer>();
        cube.Mesh = mesh ? mesh : LoadAsset<Mesh>("models/cube#Cube");
        // Unlit, the cube shows its exact colour whatever the sun does. Tests that want it lit
        // like the floor clear its materials.
        cube.SetMaterial(std::make_shared<Material>(Material{.Color = color, .IsUnlit = true}));
        cube.GetTransform().SetPosition(position);
        return cube;
    }
};

TEST_F(MeshTest, TheSunCastsACoolShadowAwayFromItself) {
    MeshRenderer& cube = AddCube({0, 0, 0});
    Draw();
    const Pixel sunny = PixelOver({-1, 0, 0});
    // The cube shades the floor from x 0.5 to 1.5, and this is the middle of that strip.
    EXPECT_THAT(PixelOver({1, 0, 0}), HasColor(Lighting().SkyColor));
    EXPECT_GT(sunny.r, 240);
    EXPECT_GT(sunny.r, sunny.b);

    cube.CastsShadows = false;
    Draw();
    EXPECT_EQ(PixelOver({1, 0, 0}), sunny);
}

TEST_F(MeshTest, AThingOutOfViewStillCastsItsShadowIntoIt) {
    // The cube's middle is 8.5 up, so its shadow lands 8.5 further right, at x -0.5.
    AddCube({-9, 8, 0});
    Draw();
    EXPECT_THAT(PixelOver({-0.5f, 0, 0}), HasColor(Lighting().SkyColor));
}

TEST_F(MeshTest, AShadowThatFallsOutOfViewIsNotDrawn) {
    Draw();
    const int withoutCube = Stats().Triangles;
    // Just past the right edge, on the side away from the sun, where the sun's view still reaches.
    AddCube({6.5f, 0, 0});
    Draw();
    EXPECT_EQ(Stats().Triangles, withoutCube);
}

TEST_F(MeshTest, ShadowEdgesHoldStillWhileTheCameraTravels) {
    // Turned by 30 degrees, the cube throws slanted shadow edges, where any crawling would show.
    AddCube({0, 0, 0}).GetTransform().Rotate(FromEuler({0, 30, 0}));
    Camera& camera = *Camera::Main();
    camera.IsOrthographic = true;
    camera.OrthographicSize = 9.6f;  // 50 pixels to the metre.
    const Image before = Draw();
    // This is 7 whole pixels, so the new picture must be the old one shifted by 7. If the shadow
    // map slid along with the camera by parts of its own texels, the edges would change.
    camera.GetTransform().SetPosition(camera.Position() + kRight * (7 / 50.0f));
    Draw();

    const Int2 shadow = camera.WorldToScreenPoint({1.3f, 0, 0});
    for (int y = shadow.y - 40; y < shadow.y + 40; ++y) {
        for (int x = shadow.x - 20; x < shadow.x + 40; ++x)
            ASSERT_THAT(Screen.At(x, y), HasColor(ToColor(before.At(x + 7, y)))) << x << ", " << y;
    }
}

TEST_F(MeshTest, DifferentStillPropsAreOneDrawAPassAndAreCulledOneByOne) {
    // Each cube has a mesh object of its own, so sharing a mesh cannot be what joins them. The 160
    // at x 100 are out of sight.
    for (int i = 0; i < 200; ++i)
        AddCube({i < 40 ? 0 : 100, 0, i * 0.1f}, kRed, std::make_shared<Mesh>(Cube())).Materials.clear();
    Draw();
    // One draw is for the shadows and one for the camera. The 40 near cubes count in both and the
    // floor in one, so 81 cubes of 12 triangles make 972.
    EXPECT_EQ(Stats().DrawCalls, 2);
    EXPECT_EQ(Stats().Triangles, 12 * (40 + 40 + 1));
}

TEST_F(MeshTest, AMergedPropFollowsEveryChangeAtOnceAndMergesAgain) {
    MeshRenderer& cube = AddCube({-2, 0, 0}, kRed);
    AddCube({0, 0, 3}, kRed);
    Draw();
    const int mergedDraws = Stats().DrawCalls;

    cube.GetTransform().SetPosition({2, 0, 0});
    // The first round looks straight after the move, the second 60 frames later. By then the cube
    // must be merged again, which the draw count confirms.
    for (const int frames : {1, 60}) {
        Step(frames);
        Draw();
        EXPECT_THAT(PixelOver({2, 1, 0}), HasColor(kRed));
        EXPECT_THAT(PixelOver({-2, 1, 0}), Not(HasColor(kRed)));
    }
    EXPECT_EQ(Stats().DrawCalls, mergedDraws);

    // The material is changed in place, with no call on the renderer, and the next picture must
    // still show it.
    cube.GetMaterial()->Color = kBlue;
    Draw();
    EXPECT_THAT(PixelOver({2, 1, 0}), HasColor(kBlue));
    cube.SetEnabled(false);
    Draw();
    EXPECT_THAT(PixelOver({2, 1, 0}), Not(HasColor(kBlue)));
}

TEST_F(MeshTest, MovingCopiesAreInstancedWithTheirOwnColours) {
    std::vector<Ref<MeshRenderer>> cubes;
    // Only the first cube is red, so one colour used for the whole batch would be noticed.
    for (int i = 0; i < 120; ++i) cubes.emplace_back(AddCube({i == 0 ? -2 : 2, 0, 0}, i == 0 ? kRed : kBlue));
    Draw();
    for (const Ref<MeshRenderer>& cube : cubes) cube->GetTransform().SetPosition(cube->Position() + kForward);
    Draw();
    // The cubes take one draw in each of the two passes, and the floor takes the third.
    EXPECT_EQ(Stats().DrawCalls, 3);
    EXPECT_THAT(PixelOver({-2, 1, 1}), HasColor(kRed));
    EXPECT_THAT(PixelOver({2, 1, 1}), HasColor(kBlue));
}

TEST_F(MeshTest, AMirroredMeshIsLitLikeItsTwinWhetherMergedOrNot) {
    AddCube({-2, 0, 0}).Materials.clear();
    MeshRenderer& mirrored = AddCube({2, 0, 0});
    mirrored.Materials.clear();
    // A negative width reverses the winding of the triangles, so the wrong sides would show if
    // that were not allowed for. The second width changes the cube after it has already been drawn
    // once.
    for (const float width : {-1.0f, -1.5f}) {
        mirrored.GetTransform().SetLocalScale({width, 1, 1});
        Draw();
        EXPECT_THAT(PixelOver({2, 1, 0}), HasColor(ToColor(PixelOver({-2, 1, 0}))));
    }
}

TEST_F(MeshTest, TransparentMeshesBlendFromBackToFront) {
    Object("Floor").SetActive(false);
    Camera::Main()->BackgroundColor = kBlack;
    const Vec3 towardsCamera = -Camera::Main()->GetTransform().Forward();
    // Red is moved along the line of sight, so both cubes cover the same pixels, and it is added
    // first although it is nearer. Blue over black gives 0, 0, 0.5 and red over that 0.5, 0, 0.25;
    // the other order would give 0.25, 0, 0.5.
    AddCube(towardsCamera * 3.0f, kRed.WithAlpha(0.5f)).GetMaterial()->IsTransparent = true;
    AddCube({0, 0, 0}, kBlue.WithAlpha(0.5f)).GetMaterial()->IsTransparent = true;
    Draw();
    EXPECT_THAT(PixelOver({0, 0.5f, 0}), HasColor({0.5f, 0, 0.25f}));
}

TEST_F(MeshTest, SkinsAreInstancedAndPosedOnlyWhenSeen) {
    // The body hangs on the arm alone, with an identity bind matrix, so raising the arm by 0.3
    // raises the whole cube.
    WriteContent("models/person.glb", WriteGlb({.Nodes = {{.Name = "Arm"}, {.Name = "Body", .Mesh = 0, .Skin = 0}},
                                                .Meshes = {Cube()},
                                                .Skins = {{.Joints = {0}, .InverseBindMatrices = {Mat4(1)}}}}));
    Object("Floor").SetActive(false);
    const auto person = Template<>::Load("models/person");
    std::vector<Ref<Lifter>> lifters;
    for (const float x : {-2.0f, 2.0f, 100.0f})
        lifters.push_back(person.Instantiate({}, Placement{{x, 0, 0}})->AddComponent<Lifter>());
    Draw();

    // Both people in view share one draw in each pass. The third, at x 100, must not be posed at
    // all.
    EXPECT_EQ(Stats().DrawCalls, 2);
    EXPECT_EQ(lifters[2]->Poses, 0);
    for (const float x : {-2.0f, 2.0f}) {
        // Without the pose the cube would end at height 1 and leave sky here. Raised, it spans 0.3
        // to 1.3, so the sky shows below it instead.
        EXPECT_THAT(PixelOver({x, 1.25f, 0.5f}), Not(HasColor(kSky)));
        EXPECT_THAT(PixelOver({x, 0.1f, -0.5f}), HasColor(kSky));
    }
}

TEST_F(MeshTest, ACameraDrawsItsLayersIntoATexture) {
    AddCube({0, 0, 0}, kRed).Object().Layer = 5;
    Camera::Main()->CullingMask = ~(1u << 5);
    Camera& showcase = *Spawn<Camera>();
    showcase.GetTransform().SetPosition({0, 1, -2});
    showcase.CullingMask = 1u << 5;
    showcase.BackgroundColor = kClear;
    showcase.TargetTexture = std::make_shared<RenderTexture>(Int2(64));
    Draw();

    const Image picture = Renderer::Current()->Read(*showcase.TargetTexture);
    // The camera looks level from height 1, which is the cube's top, so the cube lies wholly in
    // the lower half of the 64 rows.
    EXPECT_THAT(picture.At(32, 20), HasColor(kRed));
    EXPECT_THAT(picture.At(32, 44), HasColor(kClear));
    EXPECT_THAT(picture.At(1, 1), HasColor(kClear));
    EXPECT_THAT(PixelOver({0, 1, 0}), Not(HasColor(kRed)));
}

TEST_F(MeshTest, ALaterCameraThatClearsOnlyDepthDrawsOverAnEarlierOne) {
    AddCube({0, -3, 0}, kRed).Object().Layer = 5;
    Camera& over = *CurrentScene().Clone(Object("Camera"))->GetComponent<Camera>();
    over.Depth = 1;
    over.CullingMask = 1u << 5;
    // The cube is under the floor. Clearing only depth keeps the floor's colours but lets the cube
    // be painted over them; with nothing cleared, the floor's depth hides it again.
    over.Clear = ClearMode::DepthOnly;
    Draw();
    EXPECT_THAT(PixelOver({0, -2, 0}), HasColor(kRed));
    EXPECT_THAT(PixelOver({2, 0, 0}), Not(HasColor(kSky)));

    over.Clear = ClearMode::Nothing;
    Draw();
    EXPECT_THAT(PixelOver({0, -2, 0}), Not(HasColor(kRed)));
}

TEST_F(MeshTest, ADamagedModelIsLoggedOnceAndShowsNothing) {
    WriteContent("models/broken.glb", WriteGlb({.Meshes = {Cube()}}).substr(0, 100));
    EXPECT_THAT(Template<>::Load("models/broken").Instantiate()->Children(), testing::IsEmpty());
    // The broken file has now been asked for twice but may be logged only once. The second error
    // expected below belongs to the missing Lid, whose file is sound.
    EXPECT_FALSE(LoadAsset<Mesh>("models/broken#Cube"));
    EXPECT_FALSE(LoadAsset<Mesh>("models/cube#Lid"));
    EXPECT_THAT(Errors.Take(), ElementsAre(HasSubstr("models/broken.glb"), HasSubstr("no mesh \"Lid\"")));
}

}  // namespace
}  // namespace Testing
