#pragma once

#include <span>
#include <vector>

#include "platform/base/fields.h"
#include "platform/navigation/height_map.h"
#include "platform/physics/shape.h"

namespace Platform {

/// Who a navigation mesh is made for, and how finely. All in metres.
struct BakeSettings {
    float AgentRadius = 0.3f;  ///< The mesh keeps this far from obstacles and from the floor's edge.
    float AgentHeight = 1.5f;
    float StepHeight = 0.2f;    ///< The highest kerb that is no obstacle.
    float HighestFloor = 0.3f;  ///< A solid that reaches above this height in the world is furniture, not floor.
    float CellSize = 0.1f;

    void Describe(Fields& fields);
};

/// What a bake leaves behind.
struct BakedNavMesh {
    std::vector<unsigned char> Polygons;  ///< In Detour's form.
    HeightMap Heights;
};

/// A mesh of one storey for walking on and among `solids`, each of which counts as the box around it.
/// Throws when the settings are senseless or leave nowhere to walk.
BakedNavMesh BakeNavMesh(std::span<const Shape> solids, const BakeSettings& settings);

}  // namespace Platform
