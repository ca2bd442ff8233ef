#pragma once

#include <map>
#include <string>

#include "foundation/common.h"

namespace Tallowick {

/// The resources of one type that have been asked for by path, kept for the rest of the run.
template <class T>
class SimpleResourcePool {
public:
    /// Empty, after an error line, when there is none; the next call tries again.
    static Asset<T> GetResource(const std::string& resourcePath) {
        std::map<std::string, Asset<T>>& loaded = Engine::Local<SimpleResourcePool>()._loadedResourceSet;
        if (const auto found = loaded.find(resourcePath); found != loaded.end()) return found->second;
        Asset<T> resource = TryLoadAsset<T>(resourcePath);
        if (!resource) {
            Log::Error("[SimpleResourcePool<{}>.GetResource] 해당 경로의 리소스를 로드하지 못했습니다. path: {}",
                       TypeName<T>(), resourcePath);
            return nullptr;
        }
        return loaded[resourcePath] = resource;
    }

private:
    std::map<std::string, Asset<T>> _loadedResourceSet;
};

}  // namespace Tallowick
