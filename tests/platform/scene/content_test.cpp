/*
 * Writes scenes, templates and recipes as JSON into the content folder, has the engine load them,
 * and checks the resulting objects, references and errors. Machine is the probe: its described
 * fields cover numbers, enums, references, assets, templates and method calls, and its creation
 * hook records what was already wired. The fixture writes two nested templates that most of the
 * scene tests build on. Errors collects what the engine reports, and taking them empties it, so a
 * test can demand an exact number of reports.
 */
#include "tests/support/engine_test.h"

namespace Testing {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

enum class Flavour { Plain, Mocha, Caramel };

struct Recipe {
    int Shots = 1;

    // Maps the JSON key to the member; an absent key leaves the default, so "{}" is a valid
    // recipe.
    void Describe(Fields& fields) { fields("Shots", Shots); }
};

class Machine : public Component {
public:
    int Cups = 0;
    Flavour Taste = Flavour::Plain;
    Ref<Transform> Spout;
    Ref<Machine> Partner;
    Asset<Recipe> House;
    Template<Machine> Spare;
    std::vector<MethodCall> OnReady;
    // Stays at -1 if the hook has not run or found no partner, which tells both apart from a
    // partner with 0 cups.
    int CupsOfPartnerAtCreation = -1;

    // The names given here are the ones content files use. The range is enforced on loading, so -1
    // and 100 cups are errors, and Fill can be the target of a method call because it is listed
    // here.
    void Describe(Fields& fields) override {
        fields("Cups", Cups, Range{.Min = 0, .Max = 99})("Taste", Taste)("Spout", Spout)("Partner", Partner);
        fields("House", House)("Spare", Spare)("OnReady", OnReady).Method("Fill", this, &Machine::Fill);
    }
    // Reads through the reference at the earliest possible moment, so a partner that is wired or
    // filled in later shows up as a wrong number.
    void OnCreate() override { CupsOfPartnerAtCreation = Partner ? Partner->Cups : -1; }
    void Fill(int cups) { Cups += cups; }
};

// Makes the type known under its name before a test runs, so that "Machine" in JSON finds it.
const RegisterComponent<Machine> kMachine;

class ContentTest : public EngineTest {
protected:
    // The base class is constructed first, so the content folder can already be written to. Left
    // comes before Right in the bar and refers forward to it, so references cannot be resolved
    // while objects are still being read one by one.
    ContentTest() {
        WriteContent("templates/machine.json", R"({
            "components": {"Machine": {"Cups": 2, "Taste": "Mocha", "Spout": "Spout",
                                       "OnReady": [{"Target": "/", "Method": "Fill", "Argument": 10}]}},
            "children": [{"name": "Spout", "position": [0, 1, 0]}]})");
        WriteContent("templates/bar.json", R"({"children": [
            {"name": "Left", "template": "templates/machine", "components": {"Machine": {"Partner": "/Right"}}},
            {"name": "Right", "template": "templates/machine", "position": [2, 0, 0]}]})");
    }
};

TEST_F(ContentTest, NestedTemplatesTakeOverridesAndAreWiredBeforeAnyHook) {
    // A path starts at the root of the file it is written in: "/Right" in the bar means the bar's
    // own child, "/Urns#tea" here an object of the scene. The part after # picks one of several
    // components of the same type.
    OpenScene(R"([
        {"name": "Bar", "template": "templates/bar", "position": [0, 0, 5], "rotation": [0, 90, 0],
         "overrides": {"Right": {"components": {"Machine": {"Cups": 7, "Partner": "/Urns#tea"}}},
                       "Left/Spout": {"active": false}}},
        {"name": "Urns", "components": {"Machine#coffee": {"Cups": 30}, "Machine#tea": {"Cups": 40, "enabled": false}}}
    ])");

    const Machine& right = Get<Machine>("Bar/Right");
    // Left is created before Right, yet already sees the 7 that the scene puts in place of the
    // template's 2.
    EXPECT_EQ(Get<Machine>("Bar/Left").CupsOfPartnerAtCreation, 7);
    EXPECT_EQ(right.CupsOfPartnerAtCreation, 40);
    // A disabled component can still be referred to.
    EXPECT_FALSE(right.Partner->IsRunning());
    EXPECT_EQ(right.Taste, Flavour::Mocha);
    // The turn of 90 degrees takes Right's offset (2, 0, 0) to (0, 0, -2). Added to the bar at z =
    // 5 and the spout's height of 1, that gives (0, 1, 3).
    EXPECT_THAT(right.Spout->Position(), IsNear({0, 1, 3}));
    EXPECT_FALSE(Object("Bar/Left/Spout").IsActive());
}

TEST_F(ContentTest, ACloneRefersToItsOwnPartsAndSharesWhatLiesOutside) {
    OpenScene(R"([{"name": "Bar", "template": "templates/bar"}])");
    // Left is cloned alone: its spout lies inside the copied part and Right outside it.
    const Ref<Machine> copy = CurrentScene().Clone(Object("Bar/Left"))->GetComponent<Machine>();

    EXPECT_TRUE(copy->Spout->Object().IsInside(copy->Object()));
    EXPECT_EQ(copy->Partner.Get(), &Get<Machine>("Bar/Right"));
    // The call's target is moved to the copy as well: 2 + 10 = 12 cups there, while the original
    // keeps its 2.
    copy->OnReady[0]();
    EXPECT_EQ(copy->Cups, 12);
    EXPECT_EQ(Get<Machine>("Bar/Left").Cups, 2);
}

TEST_F(ContentTest, ATemplateIsInertUntilItIsInstantiated) {
    const auto machine = Template<Machine>::Load("templates/machine");
    EXPECT_EQ(machine->Cups, 2);
    // Search::All takes in inactive objects too, so the loaded template is not merely hidden in
    // the scene.
    EXPECT_FALSE(CurrentScene().FindFirst<Machine>(Search::All));

    const Ref<Machine> copy = machine.Instantiate({}, Placement{{3, 0, 0}});
    // The template gives its root no name, so the copy is named after the file.
    EXPECT_EQ(copy->Name(), "machine");
    EXPECT_TRUE(copy->IsRunning());
    EXPECT_THAT(copy->Spout->Position(), IsNear({3, 1, 0}));
}

TEST_F(ContentTest, AMistakeGivesOneErrorThatNamesFileAndPlaceAndKeepsTheOpenScene) {
    // Two ways for a template to contain itself, as a child and through a template field, and one
    // reference that climbs above the template's own root.
    WriteContent("templates/loop.json", R"({"children": [{"template": "templates/loop"}]})");
    WriteContent("templates/heir.json", R"({"components": {"Machine": {"Spare": "templates/heir"}}})");
    WriteContent("templates/nosy.json", R"({"components": {"Machine": {"Spout": ".."}}})");
    // Wraps bare Machine fields in an object named A, which is why the messages of these cases
    // speak of /A.
    const auto machine = [](std::string_view fields) {
        return fmt::format(R"({{"name": "A", "components": {{"Machine": {{{}}}}}}})", fields);
    };
    // Pairs an object, placed in scenes/Bad.json, with a part of the message it must cause. For a
    // template the message names the template's file rather than the scene's. In "a/../../secret"
    // one step down and two up end one level above the content folder.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"name": "A",})", "scenes/Bad.json: parse error at line 1"},
        {R"({"name": "A", "colour": 1})", R"(scenes/Bad.json: A: unknown property "colour")"},
        {R"({"name": "A", "children": [{"position": [1, 2]}]})", "A: object 0: position: expected a list of 3"},
        {R"({"name": "A", "layer": 32})", "A: layer: 32 is no layer"},
        {R"({"name": "A", "scale": 1e30})", "A: scale: 1e+30 is more than 1000"},
        {R"({"name": "A", "scale": [1, 1, -2e3]})", "A: scale: -2000 is less than -1000"},
        {R"({"name": "A", "position": [0, -1e30, 0]})", "A: position: -1e+30 is less than -10000"},
        {R"({"name": "A", "components": {"Toaster": {}}})", R"(A: unknown component "Toaster")"},
        {R"({"template": "templates/bar", "overrides": {"Mid": {}}})", R"(bar: overrides: there is no object "Mid")"},
        {R"({"template": "templates/none"})", R"(there is no scene or template "templates/none")"},
        {R"({"template": "templates/loop"})", R"(templates/loop.json: loop: the template "templates/loop" includes)"},
        {R"({"template": "templates/heir"})", R"(the template "templates/heir" includes itself)"},
        {R"({"template": "templates/nosy"})", R"(templates/nosy.json: /: Machine: Spout: there is no object "..")"},
        {machine(R"("Mugs": 1)"), R"(scenes/Bad.json: /A: Machine: unknown field "Mugs")"},
        {machine(R"("Cups": "two")"), "/A: Machine: Cups: expected an integer, found a text"},
        {machine(R"("Cups": -1)"), "/A: Machine: Cups: -1 is less than 0"},
        {machine(R"("Cups": 100)"), "/A: Machine: Cups: 100 is more than 99"},
        {machine(R"("Taste": "Mint")"), R"(Taste: "Mint" is no Flavour)"},
        {machine(R"("Partner": "../B")"), R"(Partner: there is no object "../B")"},
        {machine(R"("Spare": "templates/bar")"), R"(Spare: the template "templates/bar" has no Machine)"},
        {machine(R"("House": "recipes/none")"), R"(House: there is no Recipe "recipes/none")"},
        {machine(R"("House": "a/../../secret")"), "leads out of the content folder"},
        {machine(R"("House": "/etc/passwd")"), "leads out of the content folder"},
        {machine(R"("OnReady": [{"Method": "Spill"}])"), R"(OnReady: 0: "." has no component with the method "Spill")"},
        {machine(R"("OnReady": [{"Method": "Fill"}])"), "OnReady: 0: Argument: expected an integer, found null"},
    };
    OpenScene(R"([{"name": "Good"}])");
    // Loaded before the count is taken, so that whatever this adds is part of the number compared
    // below and does not look like a leftover of a failed scene.
    Template<>::Load("templates/bar");
    const int objectCount = CurrentScene().ObjectCount();

    for (const auto& [object, message] : cases) {
        WriteContent("scenes/Bad.json", fmt::format(R"({{"objects": [{}]}})", object));
        EXPECT_FALSE(CurrentScene().Open("Bad")) << object;
        // ElementsAre with one matcher also fails on a second report. Taking the errors here keeps
        // one case from spilling into the next.
        EXPECT_THAT(Errors.Take(), ElementsAre(HasSubstr(message)));
        EXPECT_EQ(CurrentScene().ObjectCount(), objectCount) << object;
    }
    // The failed attempts have replaced neither the objects nor the name of the open scene.
    EXPECT_EQ(CurrentScene().Name(), "Test");
}

TEST_F(ContentTest, AnOverlayReplacesAResourceAndADamagedOneIsReportedOnce) {
    const TempFolder overlay;
    WriteContent("recipes/latte.json", R"({"Shots": 2})");
    WriteContent("recipes/broken.json", R"({"Shots": [)");
    overlay.Write("recipes/latte.json", R"({"Shots": 3})");
    overlay.Write("recipes/iced/frappe.json", "{}");
    // Folders added later win: latte has 3 shots instead of 2. The engine must be started again to
    // take up the changed options.
    Options.ContentFolders.push_back(overlay.Path());
    Relaunch();

    EXPECT_EQ(LoadAsset<Recipe>("recipes/latte")->Shots, 3);
    // Loading twice gives the same asset, not an equal second one.
    EXPECT_EQ(LoadAsset<Recipe>("recipes/latte"), LoadAsset<Recipe>("recipes/latte"));
    // The list merges both folders, goes into subfolders, names latte once, and includes the
    // broken recipe because listing does not parse.
    EXPECT_THAT(App->Resources().List("recipes", ".json"),
                ElementsAre("recipes/broken", "recipes/iced/frappe", "recipes/latte"));
    // Trying to load an absent recipe reports nothing; the single error taken below belongs to the
    // broken one.
    EXPECT_FALSE(TryLoadAsset<Recipe>("recipes/none"));
    EXPECT_FALSE(LoadAsset<Recipe>("recipes/broken"));
    EXPECT_FALSE(LoadAsset<Recipe>("recipes/broken"));
    EXPECT_THAT(Errors.Take(), ElementsAre(HasSubstr("recipes/broken.json: parse error")));
}

TEST_F(ContentTest, ForgettingTheUnusedKeepsWhatIsHeldAndReadsTheRestAfresh) {
    WriteContent("recipes/latte.json", R"({"Shots": 2})");
    WriteContent("recipes/mocha.json", R"({"Shots": 1})");
    WriteContent("recipes/broken.json", R"({"Shots": [)");
    const Asset<Recipe> held = LoadAsset<Recipe>("recipes/latte");
    // Changes the shared recipe in memory but keeps no handle to it, so it counts as unused
    // afterwards.
    LoadAsset<Recipe>("recipes/mocha")->Shots = 5;
    EXPECT_FALSE(LoadAsset<Recipe>("recipes/broken"));
    // Discards the first report, so that the check at the end sees just what happens after
    // forgetting.
    Errors.Take();

    App->Resources().ForgetUnused();
    EXPECT_EQ(LoadAsset<Recipe>("recipes/latte"), held);
    // Back to the 1 in the file: the changed recipe was dropped and read again.
    EXPECT_EQ(LoadAsset<Recipe>("recipes/mocha")->Shots, 1);
    // The broken recipe fails again, but its error is not repeated even after forgetting.
    EXPECT_FALSE(LoadAsset<Recipe>("recipes/broken"));
    EXPECT_TRUE(Errors.Take().empty());
}

}  // namespace
}  // namespace Testing
