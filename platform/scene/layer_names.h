#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/scene/engine.h"
#include "platform/scene/scene_object.h"

namespace Platform {

/// The names that code and content may use in place of layer numbers. Layer 0 is "Default"; the others have none
/// until they are given one.
class LayerNames {
public:
    static LayerNames& Current() { return Engine::Local<LayerNames>(); }

    /// -1 when no layer has that name.
    int NameToLayer(std::string_view name) const {
        for (int layer = 0; layer < kLayerCount; ++layer) {
            if (!name.empty() && names[static_cast<std::size_t>(layer)] == name) return layer;
        }
        return -1;
    }
    /// Empty for a layer without a name, or one outside 0..31.
    std::string_view Name(int layer) const {
        return layer >= 0 && layer < kLayerCount ? std::string_view(names[static_cast<std::size_t>(layer)]) : "";
    }
    /// Throws for a layer outside 0..31.
    void SetName(int layer, std::string name) {
        if (layer < 0 || layer >= kLayerCount) throw Error("There is no layer {}", layer);
        names[static_cast<std::size_t>(layer)] = std::move(name);
    }

private:
    std::array<std::string, kLayerCount> names{"Default"};
};

}  // namespace Platform
