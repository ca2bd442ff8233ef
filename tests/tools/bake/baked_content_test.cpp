/*
 * Loads the baked models, clips and icons through the engine's resources and holds them to fixed
 * limits. Most tests walk the paths that List finds, so they need no list of files here. List
 * itself fails when it finds nothing, because a loop over no paths would pass without checking
 * anything.
 */
#include "platform/model/model_file.h"
#include "platform/scene/template.h"
#include "tests/support/engine_test.h"
#include "tools/bake/pictures/studio.h"

namespace Bake {
namespace {

using namespace Platform;

class BakedContent : public Testing::EngineTest {
protected:
    std::vector<std::string> List(std::string_view folder, std::string_view extension) {
        std::vector<std::string> paths = App->Resources().List(folder, extension);
        EXPECT_FALSE(paths.empty()) << folder;
        return paths;
    }
};

TEST_F(BakedContent, EveryModelIsATemplateWithinItsShareOfTriangles) {
    // The first matching prefix decides, so the empty one must stay last: it takes every model no
    // earlier entry names, and the search below always finds a budget. An entry placed after it
    // would never be reached.
    const std::vector<std::pair<std::string, std::size_t>> budgets{
        {"people/", 800},      {"machines/", 700}, {"furniture/table", 250}, {"furniture/chair", 120}, {"food/", 130},
        {"ingredients/", 130}, {"props/bill", 20}, {"street/tree", 200},     {"vehicles/car", 500},    {"", 800}};
    for (const std::string& path : List("models", ".glb")) {
        EXPECT_TRUE(Template<>::Load(path)) << path;
        std::size_t triangles = 0;
        for (const MeshData& mesh : FromJson<Asset<ModelFile>>(path)->Meshes) {
            for (const SubmeshData& submesh : mesh.Submeshes) triangles += submesh.Indices.size() / 3;
        }
        const auto budget =
            std::ranges::find_if(budgets, [&](const auto& entry) { return path.starts_with("models/" + entry.first); });
        EXPECT_LE(triangles, budget->second) << path;
    }
}

TEST_F(BakedContent, EveryClipEndsAsItBegins) {
    for (const std::string& path : List("models", ".glb")) {
        for (const ClipData& clip : FromJson<Asset<ModelFile>>(path)->Clips) {
            for (const TrackData& track : clip.Tracks) {
                // A whole turn ends on the negative of the rotation it began with.
                const Vec4 first = track.Values.front(), last = track.Values.back();
                // The nearer of the two ends counts: from (0, 0, 0, 1) to (0, 0, 0, -1) the
                // distances are 2 and 0, so the clip passes.
                EXPECT_LT(std::min(glm::distance(first, last), glm::distance(first, -last)), 0.01f)
                    << path << "#" << clip.Name << " " << track.Node;
            }
        }
    }
}

TEST_F(BakedContent, AFootOnTheGroundDoesNotSlideAtTheGaitsSpeed) {
    const Ref<SceneObject> person = Template<>::Load("models/people/player").Instantiate();
    const std::vector<std::pair<std::string, float>> gaits{
        {"Walk", 1.5f}, {"CarryWalk", 1.5f}, {"Run", 4}, {"CarryRun", 4}};
    for (const auto& [name, speed] : gaits) {
        const Asset<AnimationClip> clip = LoadAsset<AnimationClip>("models/people/clips#" + name);
        std::optional<Vec3> landing;
        for (float seconds = 0; seconds < clip->Length / 4; seconds += 0.01f) {
            Strike(*person, *clip, seconds);
            // Adds the ground the person would have covered by now. At 1.5 after 0.2 seconds that
            // is 0.3, so the clip must have carried the foot 0.3 backwards for the sum to stay at
            // the landing point.
            const Vec3 foot = person->FindDescendant("ToeL")->Position() + kForward * speed * seconds;
            if (!landing) landing = Flat(foot);
            EXPECT_LT(glm::distance(foot, *landing), 0.01f) << name << " at " << seconds;
        }
    }
}

TEST_F(BakedContent, EveryFoodHasAnIconWithAClearEdge) {
    for (const std::string& path : List("models/food", ".glb")) {
        const Asset<Image> icon = LoadAsset<Image>("icons/food/" + Path(path).filename().string());
        ASSERT_TRUE(icon) << path;
        const int last = icon->Width() - 1;
        EXPECT_EQ(icon->At(last / 2, last / 2).a, 255) << path;
        // Alpha is never negative, so the sum is 0 only when all four border pixels are clear. The
        // width serves for both axes, so icons are taken to be square.
        for (int i = 0; i <= last; ++i)
            ASSERT_EQ(icon->At(i, 0).a + icon->At(i, last).a + icon->At(0, i).a + icon->At(last, i).a, 0) << path;
    }
}

}  // namespace
}  // namespace Bake
