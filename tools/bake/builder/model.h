#pragma once

#include "tools/bake/builder/primitives.h"
#include "tools/bake/recipe.h"

namespace Bake {

/// How a node differs from its rest at one moment.
struct Move {
    Vec3 Offset{0};
    Quat Turn;
    Vec3 Scale{1};
};

/// What one node does in a clip, for each phase from 0 to 1.
struct Motion {
    std::string Node;
    std::function<Move(float phase)> At;
};

/// Swings between -1 and 1, `times` in a clip.
inline float Wave(float phase, float times = 1) {
    return std::sin(2 * kPi * phase * times);
}

/// Rises from 0 to 1 and falls back, `times` in a clip.
inline float Pulse(float phase, float times = 1) {
    return 0.5f - 0.5f * std::cos(2 * kPi * phase * times);
}

/// Named nodes with shapes, and clips that move them, all in one material.
class Model {
public:
    Model();
    /// A model whose one node is "Body".
    Model(const Shape& body);

    /// Adds a node at `position` in its parent. `shape` is in the node's own space, so it turns about its origin.
    Model& Add(std::string name, const Shape& shape, const Vec3& position = {}, std::string_view parent = "");
    /// Adds the node "Body", whose corners follow the nodes added so far: joint 0 is the first.
    Model& Skin(const Shape& body);
    /// Adds a clip, sampled in `steps` equal steps. It has tracks for what moves in any of the model's clips, so that
    /// each clip undoes the others.
    Model& Clip(std::string name, float seconds, const std::vector<Motion>& motions, int steps = 24);
    /// Colours the material, which a scene can do otherwise.
    Model& Tint(const Color& color);

    ModelData Build() const;

private:
    int IndexOf(std::string_view node) const;

    ModelData data;
};

/// Writes each model as `models/<folder>/<name>.glb`.
void WriteModels(const Output& output, std::string_view folder,
                 const std::vector<std::pair<std::string, Model>>& models);

}  // namespace Bake
