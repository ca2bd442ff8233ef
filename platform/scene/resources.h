#pragma once

#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <typeindex>

#include "platform/base/fields.h"
#include "platform/base/files.h"
#include "platform/scene/engine.h"

namespace Platform {

/// A loaded resource, shared by all who asked for it. Empty when it could not be loaded.
template <class T>
using Asset = std::shared_ptr<T>;

/// The file behind a resource path.
struct ResourceFile {
    std::string Name;      ///< The resource path with the file's extension: "models/chef.glb".
    std::string Fragment;  ///< What followed a '#' in the path: one of several things in the file.
    Path Location;

    /// Throws a `DataError` when the file cannot be read.
    std::string Contents() const;
};

/// A resource type with a file format of its own. Any other type is read from ".json" through its field list.
///
///     static constexpr std::array<std::string_view, 1> kExtensions{".wav"};
///     static Asset<Sound> Load(const ResourceFile& file);  // throws a DataError for a damaged file
template <class T>
concept HasFileFormat = requires(const ResourceFile& file) {
    T::kExtensions;
    T::Load(file);
};

/// A text file as it stands.
struct TextAsset {
    static constexpr std::array<std::string_view, 3> kExtensions{".json", ".txt", ".yaml"};
    static Asset<TextAsset> Load(const ResourceFile& file) {
        return std::make_shared<TextAsset>(TextAsset{file.Contents()});
    }

    std::string Text;
};

/// The content, by paths without an extension such as "sounds/coin". Each resource is loaded once in a run.
class Resources {
public:
    explicit Resources(std::vector<Path> folders) : folders(std::move(folders)) {}

    /// The file of the last folder that has one. Throws a `DataError` for a path that leads out of the content.
    std::optional<ResourceFile> Locate(std::string_view path, std::span<const std::string_view> extensions) const;
    /// The paths of the resources with that extension in and below `folder`, sorted.
    std::vector<std::string> List(std::string_view folder, std::string_view extension) const;

    /// Nothing when there is no such file, and an empty asset when it is damaged, which is logged once.
    /// Throws like `Locate`.
    template <class T>
    std::optional<Asset<T>> Find(std::string_view path) {
        const std::optional<std::shared_ptr<void>> found = Find(typeid(T), path, Extensions<T>(), &LoadErased<T>);
        return found ? std::optional(std::static_pointer_cast<T>(*found)) : std::nullopt;
    }

    /// Lets go of everything loaded so far.
    void Forget() { cache.clear(); }
    /// Lets go of what no one but the cache holds; it is read afresh when next asked for. Damage stays noted.
    void ForgetUnused() {
        std::erase_if(cache, [](const auto& entry) { return entry.second.use_count() == 1; });
    }

private:
    using Loader = std::shared_ptr<void> (*)(const ResourceFile&);
    static constexpr std::array<std::string_view, 1> kJsonExtension{".json"};

    template <class T>
    static std::span<const std::string_view> Extensions() {
        if constexpr (HasFileFormat<T>) {
            return T::kExtensions;
        } else {
            return kJsonExtension;
        }
    }

    template <class T>
    static std::shared_ptr<void> LoadErased(const ResourceFile& file) {
        if constexpr (HasFileFormat<T>) {
            return T::Load(file);
        } else {
            auto value = std::make_shared<T>();
            ReadValue(Json::Parse(file.Contents()), *value);
            return value;
        }
    }

    std::optional<std::shared_ptr<void>> Find(std::type_index type, std::string_view path,
                                              std::span<const std::string_view> extensions, Loader load);

    std::vector<Path> folders;
    std::map<std::pair<std::string, std::type_index>, std::shared_ptr<void>> cache;
};

/// An asset field is a resource path or null. A type that lists its fields may also be written out in place.
template <class T>
struct Codec<Asset<T>> {
    static void Read(const Json& json, Asset<T>& value, const ReadContext&) {
        if constexpr (Described<T> && !HasFileFormat<T>) {
            if (json.IsObject()) return ReadValue(json, *(value = std::make_shared<T>()));
        }
        if (json.IsNull()) return value.reset();
        const std::optional<Asset<T>> found = Engine::Current().Resources().Find<T>(json.AsString());
        if (!found) throw DataError("there is no {} \"{}\"", TypeName<T>(), json.AsString());
        value = *found;
    }
};

/// The resource at `path`. When it is missing or damaged that is logged, and the result is empty.
template <class T>
Asset<T> LoadAsset(std::string_view path) {
    try {
        return FromJson<Asset<T>>(path);
    } catch (const DataError& error) {
        Log::Error("{}", error.what());
        return nullptr;
    }
}

/// The same, for a resource that need not exist.
template <class T>
Asset<T> TryLoadAsset(std::string_view path) {
    try {
        return Engine::Current().Resources().Find<T>(path).value_or(nullptr);
    } catch (const DataError& error) {
        Log::Error("{}", error.what());
        return nullptr;
    }
}

}  // namespace Platform
