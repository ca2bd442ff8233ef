#include "devtools/cheat/cheat_console.h"

#include "devtools/cheat/cheat_view.h"
#include "devtools/text_hash.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "tests/support/drawn_test.h"

namespace Testing {

enum class CheatGroup { Money, Ads, Time };

namespace {

using namespace Tallowick::Util::Cheat;
using testing::ElementsAre, testing::HasSubstr;
using Console = CheatManager<CheatGroup>;

constexpr std::string_view kRows = "[CheatManager]/CheatView/Panel/Body/List/View/Rows";
constexpr std::string_view kTabs = "[CheatManager]/CheatView/Panel/Body/Tabs";

/// The console over an empty scene, worked by taps as a developer works it.
class CheatConsoleTest : public DrawnTest {
protected:
    CheatConsoleTest() { Open(); }

    void Open() {
        OpenScene(R"([{"name": "Backdrop", "components": {"Canvas": {}, "CanvasScaler": {}},
          "children": [{"name": "Floor", "components": {"Image": {"Color": "#E9C9A0"}}}]}])");
    }

    static Console& Cheats() { return Console::Instance(); }
    static CheatView& View() { return *Cheats().View(); }

    void TapOn(SceneObject& object) {
        Step();  // lays out what was just made
        Tap(UI::RectTransform::Of(object).WorldRect().Center());
    }
    /// The row at `index` of the tab shown, or a part of it.
    static SceneObject& Row(int index, std::string_view part = {}) {
        SceneObject& row = *Object(kRows).Children().at(index);
        return part.empty() ? row : *row.Find(part);
    }
    static std::vector<std::string> RowNames() {
        std::vector<std::string> names;
        for (const Ref<SceneObject>& row : Object(kRows).Children()) {
            if (!row->IsDestroyed()) names.push_back(row->Find("Name")->GetComponent<UI::Text>()->GetText());
        }
        return names;
    }
    static std::string TextOf(const SceneObject& object) { return object.GetComponent<UI::Text>()->GetText(); }
    void SelectTab(int index) { TapOn(*Object(kTabs).Children().at(index)); }
    static std::vector<bool> Highlighted() {
        std::vector<bool> lit;
        for (const Ref<CheatGroupButton>& tab : View().GroupButtons())
            lit.push_back(tab->Object().GetComponent<UI::Image>()->GetColor() == CheatGroupButton::COLOR_SELECTED);
        return lit;
    }
};

TEST(StableTextHashTest, GivesTheStoredValues) {
    EXPECT_EQ(Tallowick::StableTextHash("abc"), 1099313834);
    EXPECT_EQ(Tallowick::StableTextHash(""), 371857150);
    EXPECT_EQ(Tallowick::StableTextHash(std::string_view("ab\0cd", 5)), Tallowick::StableTextHash("ab"));
}

TEST_F(CheatConsoleTest, AFreshConsoleHasATabPerGroupAfterTheAppsOwn) {
    EXPECT_THAT(Cheats().GroupNames(), ElementsAre("AppInfo", "Money", "Ads", "Time"));
    EXPECT_THAT(Cheats().GroupItems("AppInfo"), ElementsAre(1, 2));
    EXPECT_EQ(Cheats().FindItem(1)->Name(), "Product Id");
    EXPECT_EQ(Cheats().FindItem(2)->Name(), "BuildVersion");
    EXPECT_FALSE(View().IsShown());

    Cheats().Init();
    EXPECT_THAT(Errors.Take(), ElementsAre("CheatManager 싱글턴은 이미 Initialize 되었습니다."));
    EXPECT_THAT(Cheats().GroupNames(), ElementsAre("AppInfo", "Money", "Ads", "Time"));
}

TEST_F(CheatConsoleTest, IdsGrowAndNamesAreUniqueWithinAGroup) {
    EXPECT_EQ(Cheats().RegisterButton(CheatGroup::Money, "Add", "", [] {}), 3);
    EXPECT_EQ(Cheats().RegisterButton(CheatGroup::Money, "Add", "", [] {}), -1);
    EXPECT_THAT(Errors.Take(), ElementsAre("해당 그룹에 동일한 이름의 치트가 존재합니다.groupType(Money)Name(Add)"));
    EXPECT_EQ(Cheats().RegisterButton(CheatGroup::Ads, "Add", "", [] {}), 4);

    EXPECT_EQ(Cheats().RegisterButton(static_cast<CheatGroup>(7), "Add", "", [] {}), -1);
    EXPECT_THAT(Errors.Take(), ElementsAre("해당 그룹이 초기화되지 않았습니다.groupType(7)Name(Add)"));

    Cheats().UnRegister(3);
    Cheats().UnRegister(99);
    EXPECT_THAT(Cheats().GroupItems("Money"), testing::IsEmpty());
    EXPECT_EQ(Cheats().RegisterButton(CheatGroup::Money, "Add", "", [] {}), 5);

    Cheats().UnRegisterAll();
    Cheats().Show();
    EXPECT_FALSE(View().IsShown());
    EXPECT_EQ(Cheats().RegisterButton(CheatGroup::Money, "Add", "", [] {}), -1);
    EXPECT_THAT(Errors.Take(), ElementsAre(HasSubstr("해당 그룹이 초기화되지 않았습니다")));
}

TEST_F(CheatConsoleTest, EveryKindOfRowWorksByTapsAndComesBackAsItWasLeft) {
    const auto registerAll = [](std::vector<std::string>& heard) {
        Cheats().RegisterButton(CheatGroup::Money, "Add 1000", "Adds 1000 coins.", [&] { heard.push_back("add"); });
        Cheats().RegisterCheckBox(CheatGroup::Money, "Free upgrades", "",
                                  [&](bool on) { heard.push_back(on ? "on" : "off"); });
        Cheats().RegisterInputField(CheatGroup::Money, "Set coins", "",
                                    [&](std::string text) { heard.push_back("set " + text); });
        Cheats().RegisterSlider(CheatGroup::Money, "Speed", "",
                                [&](double value) { heard.push_back(fmt::format("speed {}", value)); });
        Cheats().RegisterLabel(CheatGroup::Money, "Frames", "", [] { return fmt::to_string(Time::Frame()); });
    };
    std::vector<std::string> heard;
    registerAll(heard);
    Cheats().Show();
    EXPECT_TRUE(View().IsShown());
    EXPECT_THAT(RowNames(), ElementsAre("Product Id", "BuildVersion"));
    EXPECT_EQ(TextOf(Row(0, "Control/Value/Text")), "Tarnmoor Café");
    EXPECT_THAT(Highlighted(), ElementsAre(true, false, false, false));

    SelectTab(1);
    EXPECT_THAT(Highlighted(), ElementsAre(false, true, false, false));
    EXPECT_THAT(RowNames(), ElementsAre("Add 1000", "Free upgrades", "Set coins", "Speed", "Frames"));

    EXPECT_FALSE(Row(0, "Description").IsActive());
    TapOn(Row(0, "Info"));
    EXPECT_TRUE(Row(0, "Description").IsActive());
    EXPECT_EQ(TextOf(Row(0, "Description/Text")), "Adds 1000 coins.");
    TapOn(Row(0, "Description"));
    EXPECT_FALSE(Row(0, "Description").IsActive());

    TapOn(Row(0, "Control/Run"));
    TapOn(Row(1, "Control/Box"));
    TapOn(Row(1, "Control/Box"));
    TapOn(Row(1, "Control/Box"));
    TapOn(Row(2, "Control/Field"));
    CurrentInput().TypeText("2500");
    Step();
    TapOn(Row(2, "Control/Send"));
    EXPECT_EQ(Row(2, "Control/Field").GetComponent<UI::InputField>()->GetText(), "");
    EXPECT_EQ(TextOf(Row(2, "Control/Field/Placeholder")), "2500");
    Row(3, "Control/Slider").GetComponent<UI::Slider>()->SetValue(2.5f);
    TapOn(Row(3, "Control/Set"));
    EXPECT_THAT(heard, ElementsAre("add", "on", "off", "on", "set 2500", "speed 2.5"));

    const std::string before = TextOf(Row(4, "Control/Value/Text"));
    RunFor(0.1);
    EXPECT_EQ(TextOf(Row(4, "Control/Value/Text")), before);
    RunFor(0.15);
    EXPECT_NE(TextOf(Row(4, "Control/Value/Text")), before);

    // Each use was written to the file as it happened, and the next run finds it.
    Relaunch();
    Open();
    heard.clear();
    registerAll(heard);
    Cheats().Show();
    Step();
    EXPECT_THAT(Highlighted(), ElementsAre(false, true, false, false));
    EXPECT_TRUE(Row(1, "Control/Box/Tick").IsActive());
    EXPECT_EQ(TextOf(Row(2, "Control/Field/Placeholder")), "2500");
    EXPECT_EQ(Row(3, "Control/Slider").GetComponent<UI::Slider>()->Value(), 2.5f);
    EXPECT_THAT(heard, testing::IsEmpty());

    // Hiding takes the rows away; showing builds them again.
    TapOn(Object("[CheatManager]/CheatView/Panel/Close"));
    EXPECT_FALSE(View().IsShown());
    Step();
    EXPECT_THAT(RowNames(), testing::IsEmpty());
}

TEST_F(CheatConsoleTest, ACheckBoxTakesOnlyTrueOrFalseButStoresWhatItWasGiven) {
    std::vector<bool> heard;
    const int id = Cheats().RegisterCheckBox(CheatGroup::Ads, "Skip ads", "", [&](bool on) { heard.push_back(on); });
    const StatusCallback& use = Cheats().FindItem(id)->OnExecute();
    for (const char* status : {"True", " false ", "TRUE", "maybe"}) use(status);
    EXPECT_THAT(heard, ElementsAre(true, false, true));
    EXPECT_THAT(Errors.Take(), ElementsAre("bool으로 형변환에 실패했습니다."));
    EXPECT_EQ(Cheats().GetStatus("Ads", "Skip ads"), "maybe");

    Cheats().RegisterSlider(CheatGroup::Ads, "Volume", "", [](double) { ADD_FAILURE(); });
    Cheats().FindItem(id + 1)->OnExecute()("loud");
    EXPECT_THAT(Errors.Take(), ElementsAre("float으로 형변환에 실패했습니다."));
}

TEST_F(CheatConsoleTest, AStoredTabOutsideTheTabsIsClampedForTheRowsOnly) {
    struct Case {
        int stored;
        std::vector<std::string> rows;
        std::vector<bool> lit;
    };
    for (const Case& c : {Case{7, {"Rewind"}, {false, false, false, false}},
                          Case{-2, {"Product Id", "BuildVersion"}, {false, false, false, false}},
                          Case{2, {"Free ads"}, {false, false, true, false}}}) {
        ASSERT_FALSE(
            Files::Replace(CheatMetaData::FILE_PATH(),
                           fmt::format(R"({{"_lastSelectGroupIndex": {}, "_cheatStatusDatas": []}})", c.stored)));
        Relaunch();
        Open();
        Cheats().RegisterButton(CheatGroup::Ads, "Free ads", "", [] {});
        Cheats().RegisterButton(CheatGroup::Time, "Rewind", "", [] {});
        Cheats().Show();
        EXPECT_EQ(RowNames(), c.rows) << c.stored;
        EXPECT_EQ(Highlighted(), c.lit) << c.stored;
    }
}

TEST_F(CheatConsoleTest, AnUnreadableFileIsSetAsideAndTheConsoleStartsAfresh) {
    ASSERT_FALSE(Files::Replace(CheatMetaData::FILE_PATH(), "{\"_lastSelectGroupIndex\": "));
    Relaunch();
    Open();
    Cheats().Show();
    EXPECT_THAT(Errors.Take(),
                ElementsAre(HasSubstr("[Tallowick.CheatMetaData.CreateMetaData] Failed to load CheatMetaData: ")));
    EXPECT_THAT(RowNames(), ElementsAre("Product Id", "BuildVersion"));
    EXPECT_TRUE(std::filesystem::exists(CheatMetaData::FILE_PATH().string() + ".corrupt"));

    SelectTab(3);
    const Json stored = Json::Parse(*Files::Read(CheatMetaData::FILE_PATH()));
    EXPECT_EQ(stored.Find("_lastSelectGroupIndex")->AsInteger(), 3);
}

TEST_F(CheatConsoleTest, TheConsoleLooksTidy) {
    Cheats().RegisterButton(CheatGroup::Money, "Add 1000 coins", "Adds 1000 coins to the purse.", [] {});
    Cheats().RegisterCheckBox(CheatGroup::Money, "Free upgrades", "", [](bool) {});
    Cheats().RegisterInputField(CheatGroup::Money, "Set coins", "", [](std::string) {});
    Cheats().RegisterSlider(CheatGroup::Money, "Game speed", "", [](double) {});
    Cheats().RegisterLabel(CheatGroup::Money, "Coins", "", [] { return std::string("12,500"); });
    Cheats().Show();
    SelectTab(1);
    TapOn(Row(1, "Control/Box"));
    Row(3, "Control/Slider").GetComponent<UI::Slider>()->SetValue(4);
    TapOn(Row(0, "Info"));
    Step();
    Draw("cheat_console");
    // The tabs stand in one row, in order.
    std::vector<Vec3> tabs;
    for (const Ref<SceneObject>& tab : Object(kTabs).Children()) tabs.push_back(tab->Position());
    ASSERT_EQ(tabs.size(), 4);
    for (std::size_t i = 1; i < tabs.size(); ++i) {
        EXPECT_GT(tabs[i].x, tabs[i - 1].x + 50);
        EXPECT_EQ(tabs[i].y, tabs[0].y);
    }
    EXPECT_TRUE(View().IsShown());
}

}  // namespace
}  // namespace Testing
