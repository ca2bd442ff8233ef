#pragma once

#include <map>
#include <typeindex>

#include "foundation/common.h"
#include "platform/base/text_format.h"

namespace Tallowick {

/// Templates by their component's type and a number, through a path format such as "Items/Item_{0}" for each type.
class PrefabLoader {
public:
    static PrefabLoader& Instance() { return Engine::Local<PrefabLoader>(); }

    void AddResourcePathes(const std::vector<std::type_index>& types, const std::vector<std::string>& pathFormats);

    /// Empty, after an error line, when there is none.
    template <class T>
    Template<T> GetPrefab(int id) {
        std::map<int, Template<T>>& cache = Engine::Local<Cache<T>>()._resourceSet;
        if (cache.contains(id)) return cache[id];
        const auto format = _resourcePathSet.find(typeid(T));
        if (format == _resourcePathSet.end()) {
            Log::Error("[PrefabLoader.GetPrefab] pathFormat 이 지정되지 않은 리소스를 로드하려 합니다. type: {}",
                       TypeName<T>());
            return {};
        }
        const std::string path = FormatText(format->second, id);
        if (const Template<T> prefab = TryLoad<T>(path)) return cache[id] = prefab;
        Log::Error("[PrefabLoader.GetPrefab] 프리팹 로드에 실패했습니다. type: {},  path: {}", TypeName<T>(), path);
        return {};
    }

    template <class T>
    void ClearAllPrefabs() {
        Engine::Local<Cache<T>>()._resourceSet.clear();
    }

    /// Empty, without a word, when there is no such template. A faulty one is logged.
    template <class T>
    static Template<T> TryLoad(std::string_view path) {
        return Exists(path) ? Template<T>::Load(path) : Template<T>();
    }

private:
    template <class T>
    struct Cache {
        std::map<int, Template<T>> _resourceSet;
    };

    static bool Exists(std::string_view path);

    std::map<std::type_index, std::string> _resourcePathSet;
};

/// Makes objects from templates. A failure is logged, and gives an empty result.
namespace ObjectUtil {

/// Where a new object goes within its parent, whatever its template says.
struct LocalPose {
    Vec3 Position{0};
    Vec3 Scale{1};
    Quat Rotation;
};

Ref<SceneObject> Instantiate(const Template<>& prefab, Ref<SceneObject> parent, const LocalPose& pose = {});

/// An object that lacks the component stays in the scene.
template <class T>
Ref<T> Instantiate(const Template<>& prefab, Ref<SceneObject> parent, const LocalPose& pose = {}) {
    const Ref<SceneObject> object = Instantiate(prefab, parent, pose);
    const Ref<T> component = object ? object->GetComponent<T>() : nullptr;
    if (!object) Log::Error("[ObjectUtil.Instantiate] 오브젝트 생성에 실패했습니다. type: {0}", TypeName<T>());
    if (object && !component)
        Log::Error("[ObjectUtil.Instantiate] 해당 컴포넌트를 찾을 수 없습니다. type: {0}", TypeName<T>());
    return component;
}

template <std::derived_from<Component> T>
Ref<T> Instantiate(const Template<T>& prefab, Ref<SceneObject> parent, const LocalPose& pose = {}) {
    return Instantiate<T>(Template<>(prefab->Object()), parent, pose);
}

/// A path that names nothing gives an empty result, and no line.
template <class T>
Ref<T> LoadAndInstantiate(std::string_view path, Ref<SceneObject> parent, const LocalPose& pose = {}) {
    const Template<> prefab = PrefabLoader::TryLoad<SceneObject>(path);
    return prefab ? Instantiate<T>(prefab, parent, pose) : nullptr;
}

template <class T>
Ref<T> LoadAndInstantiate(int key, Ref<SceneObject> parent, const LocalPose& pose = {}) {
    const Template<T> prefab = PrefabLoader::Instance().GetPrefab<T>(key);
    return prefab ? Instantiate<T>(prefab, parent, pose) : nullptr;
}

inline void SafeDestroy(Ref<Component> component) {
    if (component) component->Object().Destroy();
}
void ChangeLayerWithAllChilds(Ref<SceneObject> object, int layer);

}  // namespace ObjectUtil

/// Resources of one type, or templates of one component, by their paths below a base path.
template <class T>
class CachedAsset final {
public:
    static constexpr bool kIsTemplate = std::derived_from<T, Component> || std::same_as<T, SceneObject>;
    using Handle = std::conditional_t<kIsTemplate, Template<T>, Asset<T>>;

    std::string PathBase;

    explicit CachedAsset(std::string pathBase = {}) : PathBase(std::move(pathBase)) {}

    bool IsCached(const std::string& path) const { return assets.contains(path); }

    /// Empty, after an error line, when there is none; the next call tries again.
    Handle Get(const std::string& path) {
        if (path.empty()) {
            Log::Error("Get : {}가 Empty 입니다.", path);
            return {};
        }
        if (IsCached(path)) return assets[path];
        const std::string loadPath = PathBase.empty() ? path : PathBase + "/" + path;
        if (const Handle asset = Load(loadPath)) return assets[path] = asset;
        Log::Error("Get : {}는 존재하지 않는 Asset 입니다.", loadPath);
        return {};
    }

    void Caching(const std::string& path) { Get(path); }
    void Caching(const std::vector<std::string>& paths) {
        for (const std::string& path : paths) Get(path);
    }

    /// Lets go of it; a resource lives on for as long as anybody else holds it.
    bool Remove(const std::string& path) {
        if (path.empty()) Log::Warning("Remove : path가 Empty 입니다.");
        return assets.erase(path) > 0;
    }
    void Clear() { assets.clear(); }

private:
    static Handle Load(const std::string& path) {
        if constexpr (kIsTemplate) {
            return PrefabLoader::TryLoad<T>(path);
        } else {
            return TryLoadAsset<T>(path);
        }
    }

    std::map<std::string, Handle> assets;
};

/// Changes of scene that leave nothing behind but the application's bootstrap.
struct SceneUtil {
    /// Raised when everything has been given up, for the bootstrap to take itself back.
    static Event<>& Emptied() { return Engine::Local<SceneUtil>().emptied; }

    /// Deactivates every object, and lets none of them live through the next change of scene.
    static void CancelDontDestroyObject();
    /// `scene` is a name, or a place in the scene list.
    static void LoadSceneCompletely(const auto& scene) {
        CancelDontDestroyObject();
        Emptied().Raise();
        CurrentScene().Load(scene);
    }

private:
    Event<> emptied;
};

}  // namespace Tallowick
