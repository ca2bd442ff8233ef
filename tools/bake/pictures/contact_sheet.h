#pragma once

#include "platform/render/image.h"

namespace Bake {

/// Pictures of baked models from the game camera's angle, in rows from the top left, each `cell` pixels square.
/// A subject is a model, or a pose in a clip such as "people/cook#Stir@0.25", which is a quarter of the way through.
/// A folder's name stands for all the models in it, and "food/cookie_0+food/cookie_1" puts two side by side.
Platform::Image ContactSheet(const Platform::Path& bakedFolder, const std::vector<std::string>& subjects, int cell);

}  // namespace Bake
