/*
 * Maps resource paths to files in a list of content folders and caches what is loaded from them.
 * `Find` looks in the cache, then asks `Locate` for the file and runs the loader; `List` walks the
 * same folders.
 */
#include "platform/scene/resources.h"

#include <set>

namespace Platform {
namespace {

void RequireInside(std::string_view path) {
    if (!Files::StaysInside(path)) throw DataError("the resource path \"{}\" leads out of the content folder", path);
}

}  // namespace

std::string ResourceFile::Contents() const {
    std::optional<std::string> contents = Files::Read(Location);
    if (!contents) throw DataError("the file cannot be read");
    return std::move(*contents);
}

std::optional<ResourceFile> Resources::Locate(std::string_view path,
                                              std::span<const std::string_view> extensions) const {
    const std::string_view stem = path.substr(0, path.find('#'));
    // "models/chef#Hat" gives the stem "models/chef" and the fragment "Hat". Without a '#',
    // `stem.size() + 1` lies past the end, and the clamp turns that into an empty fragment.
    const std::string fragment(path.substr(std::min(path.size(), stem.size() + 1)));
    RequireInside(stem);
    // Folder goes before extension: a match in a later folder hides those in earlier ones,
    // whatever their extensions.
    for (auto folder = folders.rbegin(); folder != folders.rend(); ++folder) {
        for (const std::string_view extension : extensions) {
            const std::string name = std::string(stem).append(extension);
            std::error_code missing;
            if (std::filesystem::is_regular_file(*folder / name, missing))
                return ResourceFile{name, fragment, *folder / name};
        }
    }
    return std::nullopt;
}

std::vector<std::string> Resources::List(std::string_view folder, std::string_view extension) const {
    RequireInside(folder);
    std::set<std::string> paths;
    for (const Path& top : folders) {
        std::error_code missing;
        // With the error code, a folder that is absent below this top gives an empty walk, not an
        // exception.
        for (const auto& entry : std::filesystem::recursive_directory_iterator(top / folder, missing)) {
            if (entry.path().extension() == extension)
                paths.insert(entry.path().lexically_relative(top).replace_extension());
        }
    }
    return {paths.begin(), paths.end()};
}

std::optional<std::shared_ptr<void>> Resources::Find(std::type_index type, std::string_view path,
                                                     std::span<const std::string_view> extensions, Loader load) {
    const std::pair key(std::string(path), type);
    // An empty asset counts as cached too, so a damaged file is not loaded again. A missing file
    // leaves no entry.
    if (const auto cached = cache.find(key); cached != cache.end()) return cached->second;

    const std::optional<ResourceFile> file = Locate(path, extensions);
    if (!file) return std::nullopt;
    // Entered before it is loaded, so that a resource that leads back to itself finds an empty one and ends.
    std::shared_ptr<void>& asset = cache[key];
    try {
        // `load` may come back here and add entries; the reference into the `std::map` survives
        // that.
        asset = load(*file);
    } catch (const DataError& error) {
        Log::Error("{}", error.Within(file->Name).what());
    }
    return asset;
}

}  // namespace Platform
