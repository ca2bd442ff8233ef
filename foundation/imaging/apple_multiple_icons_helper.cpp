/*
 * Reads a list of icon-set folders from a config file and copies those folders into another asset
 * folder. Each public query or copy runs LoadAssetNames first, so its answer follows what is on
 * disk at the time of the call. The folder paths and folder names are filled in step and matched
 * by index when copying.
 */
#include "foundation/imaging/apple_multiple_icons_helper.h"

#include <sstream>

namespace Tallowick {

void AppleMultipleIconsHelper::LoadAssetNames() {
    // Cleared before anything can fail, so a repeated call does not add duplicates and an early
    // return leaves all three empty.
    _assetFolderPathes.clear();
    _assetFolderNames.clear();
    _allAssetNames.clear();
    try {
        if (!std::filesystem::is_directory(RootFolder()) || !std::filesystem::exists(ConfigFilePath())) return;
        const std::optional<std::string> config = Files::Read(ConfigFilePath());
        if (!config) throw Error("{} cannot be read", ConfigFilePath().string());
        std::istringstream lines(*config);
        for (std::string line; std::getline(lines, line);) {
            if (line.ends_with('\r')) line.pop_back();  // Written on Windows.
            if (line.empty()) continue;
            const Path folder = RootFolder() / line;
            if (!std::filesystem::is_directory(folder)) continue;
            _assetFolderPathes.push_back(folder);
            _assetFolderNames.push_back(line);
        }
        for (const std::string& name : _assetFolderNames) {
            // Only the shown name loses its suffix; the stored one keeps it, because it also names
            // the destination folder. Red.appiconset and Blue.appiconset give "Red Blue AppIcon".
            std::string shown = name;
            if (const std::size_t suffix = shown.find(".appiconset"); suffix != std::string::npos)
                shown.erase(suffix, std::string_view(".appiconset").size());
            _allAssetNames += (_allAssetNames.empty() ? "" : " ") + shown;
        }
        if (!_assetFolderNames.empty()) _allAssetNames += " AppIcon";
    } catch (const std::exception& exception) {
        Log::Error("[AppleMultipleIconsHelper.LoadAssetNames] 예외 발생. {}", exception.what());
    }
}

bool AppleMultipleIconsHelper::UseMultipleIcons() {
    LoadAssetNames();
    return !_assetFolderPathes.empty();
}

std::string AppleMultipleIconsHelper::AssetNames() {
    LoadAssetNames();
    return _allAssetNames;
}

void AppleMultipleIconsHelper::CopyAssetsToXCode(const Path& xCodeAssetFolderPath) {
    LoadAssetNames();
    for (std::size_t i = 0; i < _assetFolderPathes.size(); ++i)
        _CopyAllFiles(_assetFolderPathes[i], xCodeAssetFolderPath / _assetFolderNames[i]);
}

void AppleMultipleIconsHelper::_CopyAllFiles(const Path& from, const Path& to) {
    // Makes missing parents too, and accepts a folder that already exists. Files there without a
    // counterpart in from stay. A failure here or in the copying is not caught in this class and
    // reaches the caller.
    std::filesystem::create_directories(to);
    for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(from)) {
        const Path target = to / entry.path().filename();
        if (entry.is_directory()) {
            _CopyAllFiles(entry.path(), target);
        } else {
            std::filesystem::copy_file(entry.path(), target, std::filesystem::copy_options::overwrite_existing);
        }
    }
}

}  // namespace Tallowick
