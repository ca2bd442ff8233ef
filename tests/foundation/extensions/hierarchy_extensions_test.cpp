/*
 * Checks searches by name and path through a tree of objects, and the helpers that set and test
 * layers. The fixture builds a shelf with repeated names and one inactive branch, so a result
 * shows both the order of a search and whether it entered that branch. Found nodes are compared by
 * path, and missing starts by an empty result or a logged error.
 */
#include "foundation/extensions/hierarchy_extensions.h"

#include "platform/render/camera.h"
#include "platform/scene/layer_names.h"
#include "tests/support/engine_test.h"

namespace Testing {
namespace {

using namespace Tallowick::Util::HierarchyExtensions;
using testing::ElementsAre, testing::IsEmpty;

/// A shelf of slots, one of them switched off with an active slot inside it.
class HierarchyExtensionsTest : public EngineTest {
protected:
    HierarchyExtensionsTest() {
        // The inactive Slot2 holds a Slot1 and a Cup that are active themselves, and the shelf
        // contains another Shelf, so that a search can be seen to include or leave out its start.
        OpenScene(R"([{"name": "Shelf", "children": [
            {"name": "Slot1", "children": [{"name": "Cup"}]},
            {"name": "Slot2", "active": false, "children": [{"name": "Slot1"}, {"name": "Cup", "components": {"Camera": {}}}]},
            {"name": "Slot1"},
            {"name": "Shelf"}]}])");
    }

    static Transform& Shelf() { return Object("Shelf").GetTransform(); }
    static std::vector<std::string> Paths(const std::vector<Ref<Transform>>& found) {
        std::vector<std::string> paths;
        for (const Ref<Transform>& node : found) paths.push_back(node->Object().Path());
        return paths;
    }
};

TEST_F(HierarchyExtensionsTest, NameSearchesGoDepthFirstFromTheStartAndCanSkipInactiveSubtrees) {
    EXPECT_EQ(GetChildWith(Shelf(), "Shelf"), Ref(Shelf())) << "the start itself comes first";
    EXPECT_EQ(FindRecursive(Shelf(), "Shelf")->Object().Path(), "/Shelf/Shelf") << "never the start";
    EXPECT_EQ(GetChildWith(Shelf(), "Cup")->Object().Path(), "/Shelf/Slot1/Cup");
    EXPECT_FALSE(GetChildWith(Shelf(), "cup")) << "names are compared exactly";
    EXPECT_FALSE(FindRecursive(Ref<Transform>(), "Cup"));

    // The two slots directly on the shelf have the same path, which is why it appears twice around
    // the one from inside Slot2.
    EXPECT_THAT(Paths(GetChildsWithName(Shelf(), "Slot1")),
                ElementsAre("/Shelf/Slot1", "/Shelf/Slot2/Slot1", "/Shelf/Slot1"));
    EXPECT_THAT(Paths(GetChildsWithName(Shelf(), "Cup", true)), ElementsAre("/Shelf/Slot1/Cup"))
        << "the active cup below the inactive slot is skipped with it";

    // The searched text is cut out of each matching name and equal remainders are listed once:
    // three objects called Slot1 give a single "1".
    EXPECT_THAT(GetChildNames(Shelf(), "Slot"), ElementsAre("1", "2"));
    EXPECT_THAT(GetChildNames(Shelf(), "Slot", true), ElementsAre("1"));
    // The text may stand anywhere in the name, and Cup drops out because it has no "l". "Shef"
    // comes first because the start is included.
    EXPECT_THAT(GetChildNames(Shelf(), "l"), ElementsAre("Shef", "Sot1", "Sot2"));
    EXPECT_THAT(GetChildNames(Shelf(), ""), ElementsAre("Shelf", "Slot1", "Cup", "Slot2"));
    std::vector<std::string> names{"Cup"};
    ShearchChildNamesWith(names, Shelf(), "Cup");
    // Cutting "Cup" from "Cup" leaves an empty name, added once although there are two cups.
    EXPECT_THAT(names, ElementsAre("Cup", "")) << "the worker appends to what the list holds";
}

TEST_F(HierarchyExtensionsTest, PathLookupsGiveNothingForAMissingStartOrTarget) {
    const Ref<SceneObject> shelf = Object("Shelf");
    const Ref<Component> camera = Object("Shelf/Slot2/Cup").GetComponent<Camera>();
    EXPECT_EQ(FindTransform(shelf, "Slot2/Cup")->Object().Path(), "/Shelf/Slot2/Cup");
    EXPECT_EQ(FindTransform(Ref(Shelf()), "Slot1/Cup")->Object().Path(), "/Shelf/Slot1/Cup");
    // The path is followed from the cup's own place, so ".." leads to Slot2 and its inner Slot1,
    // not to one on the shelf.
    EXPECT_EQ(FindSceneObject(camera, "../Slot1"), Ref(Object("Shelf/Slot2/Slot1")));
    EXPECT_EQ(FindComponent<Camera>(shelf, "Slot2/Cup"), camera);
    EXPECT_FALSE(FindComponent<Camera>(shelf, "Slot1/Cup")) << "no such component";
    EXPECT_FALSE(FindComponent<Camera>(shelf, "Slot3")) << "no such object";
    EXPECT_FALSE(FindTransform(Ref<SceneObject>(), "Slot1"));
    EXPECT_FALSE(FindSceneObject(Ref<Component>(), "Slot1"));
}

TEST_F(HierarchyExtensionsTest, LayersReachTheWholeSubtreeAndMasksTestTheLayerModulo32) {
    SetLayerWithChildren(Ref(Object("Shelf/Slot2")), 5);
    EXPECT_EQ(Object("Shelf/Slot2/Cup").Layer, 5) << "inactive objects too";
    EXPECT_EQ(Object("Shelf/Slot1").Layer, 0);

    LayerNames::Current().SetName(7, "Counter");
    // The name is looked up first, and becomes layer 7 for the object that owns the camera.
    SetLayerWithChildren(Object("Shelf/Slot2/Cup").GetComponent<Camera>(), "Counter");
    EXPECT_EQ(Object("Shelf/Slot2/Cup").Layer, 7);
    SetLayerWithChildren(Ref(Object("Shelf")), "Kitchen");
    EXPECT_THAT(Errors.Take(), ElementsAre(testing::HasSubstr("Kitchen")));
    EXPECT_EQ(Object("Shelf").Layer, 0) << "an unknown name changes nothing";

    // A missing object or component is reported, while a missing transform a few lines below is
    // passed over in silence.
    SetLayerWithChildren(Ref<SceneObject>(), 3);
    SetLayerWithChildren(Ref<Component>(), "Counter");
    EXPECT_THAT(Errors.Take(), ElementsAre("[SetLayerWithChildren] This object is null !",
                                           "[SetLayerWithChildren] This object is null !"));
    SetLayerWithChildren(Ref<Transform>(), 3);
    EXPECT_THAT(Errors.Take(), IsEmpty());

    // Layers wrap round at 32: 35 tests bit 3 and -1 tests bit 31. An empty mask has no layer, not
    // even 0.
    const std::tuple<LayerMask, int, bool> cases[] = {
        {1U << 3, 3, true}, {1U << 3, 35, true}, {1U << 3, 4, false}, {1U << 31, -1, true}, {0, 0, false}};
    for (const auto& [mask, layer, has] : cases) EXPECT_EQ(HasLayer(mask, layer), has) << layer;
}

}  // namespace
}  // namespace Testing
