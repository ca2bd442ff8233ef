#pragma once

#include "foundation/common.h"

namespace Tallowick {

/// The other app icons that an iPhone build offers, for the player to pick from. They are icon-set folders beside the
/// content, in "AppleIcons", and "IconConfig.txt" there names the ones to ship, one a line.
class AppleMultipleIconsHelper {
public:
    /// `projectDataFolder` is the authored content.
    explicit AppleMultipleIconsHelper(Path projectDataFolder = ShippedContentFolders().front())
        : dataFolder(std::move(projectDataFolder)) {}

    Path RootFolder() const { return dataFolder.string() + "/../AppleIcons"; }
    Path SettingsFilePath() const { return RootFolder().string() + "/IconSettings.json"; }
    Path ConfigFilePath() const { return RootFolder().string() + "/IconConfig.txt"; }

    /// Finds the folders that the config names and that exist. What goes wrong is logged, and leaves what was found.
    void LoadAssetNames();
    /// Whether there is any icon set to ship.
    bool UseMultipleIcons();
    /// The icon sets' names, one blank apart, and last "AppIcon" when there is any.
    std::string AssetNames();
    /// Copies each icon set into the asset folder of the generated Xcode project.
    void CopyAssetsToXCode(const Path& xCodeAssetFolderPath);

private:
    /// Everything in `from`, folders and all, into `to`; what is there already is replaced.
    static void _CopyAllFiles(const Path& from, const Path& to);

    Path dataFolder;
    std::vector<Path> _assetFolderPathes;
    std::vector<std::string> _assetFolderNames;
    std::string _allAssetNames;  ///< The names, joined as `AssetNames` gives them.
};

}  // namespace Tallowick
