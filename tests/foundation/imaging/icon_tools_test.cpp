/*
 * Checks two icon utilities: one that passes icon names for scene objects to a setter an editor
 * installs, and one that finds alternate app icon folders and copies them into an Xcode asset
 * catalogue. The first is observed through a recording setter, so nothing is really drawn. The
 * second works on real files in a temporary folder: a config lists the folder names, those that
 * exist are reported, and then they are copied whole.
 */
#include "foundation/imaging/apple_multiple_icons_helper.h"
#include "foundation/imaging/select_icon_util.h"
#include "tests/support/engine_test.h"

namespace Testing {
namespace {

using namespace Tallowick;
using testing::ElementsAre, testing::IsEmpty, testing::Pair;

using IconsTest = EngineTest;

TEST_F(IconsTest, EditorIconsAreNamedByTheirNumberAndChangeNothingWithoutAnEditor) {
    using Label = SelectIconUtil::LabelIcon;
    using Icon = SelectIconUtil::Icon;
    SceneObject& marker = *CurrentScene().Create("Marker");
    SelectIconUtil::SetIcon(marker, Label::Teal);  // No editor has installed its setter: nothing happens.

    std::vector<std::pair<std::string, std::string>> applied;
    // The recorder stores name pairs in call order, so the final check covers both the order and
    // the translation of each call.
    SelectIconUtil::InstallSetter(
        [&](SceneObject& object, const std::string& name) { applied.emplace_back(object.Name, name); });
    SelectIconUtil::SetIcon(marker, Label::Teal);
    SelectIconUtil::SetIcon(marker, Label::Purple);
    SelectIconUtil::SetIcon(marker, Icon::CircleGray);
    SelectIconUtil::SetIcon(marker, Icon::DiamondPurple);
    SelectIconUtil::SetIcon(marker, "icons/spawn");
    SelectIconUtil::RemoveIcon(marker);
    // The enumerator's number goes into the name: Teal is 2 and DiamondPurple is 15. A path is
    // passed on as given, and removing an icon means setting an empty name.
    EXPECT_THAT(applied,
                ElementsAre(Pair("Marker", "sv_label_2"), Pair("Marker", "sv_label_7"),
                            Pair("Marker", "sv_icon_dot0_pix16_gizmo"), Pair("Marker", "sv_icon_dot15_pix16_gizmo"),
                            Pair("Marker", "icons/spawn"), Pair("Marker", "")));
}

TEST_F(IconsTest, AlternateAppIconsAreTheConfiguredFoldersThatExist) {
    // The content lies beside the icons' folder, as the repository lays them out.
    TempFolder project;
    // The helper reaches the icons through "content/..", and on POSIX systems such a path resolves
    // only while the content folder exists.
    std::filesystem::create_directory(project / "content");
    AppleMultipleIconsHelper helper(project / "content");
    EXPECT_EQ(helper.RootFolder(), Path((project / "content").string() + "/../AppleIcons"));
    EXPECT_EQ(helper.ConfigFilePath(), Path(helper.RootFolder().string() + "/IconConfig.txt"));
    EXPECT_EQ(helper.SettingsFilePath(), Path(helper.RootFolder().string() + "/IconSettings.json"));
    EXPECT_FALSE(helper.UseMultipleIcons());
    EXPECT_EQ(helper.AssetNames(), "");

    // The list mixes a Windows line end, a blank line, a folder that does not exist and a name
    // without the extension. The helper was made before this file was written, so it has to look
    // at the disk when asked.
    project.Write("AppleIcons/IconConfig.txt", "Winter.appiconset\r\n\nMissing.appiconset\nSeaside\n");
    project.Write("AppleIcons/Winter.appiconset/Contents.json", "{}");
    project.Write("AppleIcons/Winter.appiconset/icon-1024.png", "winter");
    project.Write("AppleIcons/Seaside/Contents.json", "{\"sea\": 1}");
    project.Write("AppleIcons/Seaside/sizes/icon-60.png", "sea");
    // An older copy in the catalogue, which the copying must overwrite.
    project.Write("Xcode/Images.xcassets/Seaside/Contents.json", "old");
    EXPECT_TRUE(helper.UseMultipleIcons());
    // The extension is dropped, the order of the config is kept and the standard AppIcon comes
    // last. Without a config the same call gave an empty text.
    EXPECT_EQ(helper.AssetNames(), "Winter Seaside AppIcon");

    const Path xcode = project / "Xcode/Images.xcassets";
    helper.CopyAssetsToXCode(xcode);
    EXPECT_EQ(Files::Read(xcode / "Winter.appiconset/icon-1024.png"), "winter");
    EXPECT_EQ(Files::Read(xcode / "Seaside/Contents.json"), "{\"sea\": 1}");
    // Subfolders are copied along with the files at the top.
    EXPECT_EQ(Files::Read(xcode / "Seaside/sizes/icon-60.png"), "sea");
    EXPECT_FALSE(std::filesystem::exists(xcode / "Missing.appiconset"));
    EXPECT_THAT(Errors.Take(), IsEmpty());
}

TEST_F(IconsTest, AConfigThatCannotBeReadIsLogged) {
    TempFolder project;
    std::filesystem::create_directory(project / "content");
    // Writing a file beneath IconConfig.txt makes that name a folder, so it exists but cannot be
    // read as text.
    project.Write("AppleIcons/IconConfig.txt/oops", "a folder where the file should be");
    AppleMultipleIconsHelper helper(project / "content");
    EXPECT_FALSE(helper.UseMultipleIcons());
    const std::vector<std::string> errors = Errors.Take();
    // Asserted, not expected, because the next line reads the first element.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_TRUE(errors[0].starts_with("[AppleMultipleIconsHelper.LoadAssetNames] 예외 발생. ")) << errors[0];
}

}  // namespace
}  // namespace Testing
