#pragma once

#include "foundation/common.h"
#include "platform/render/camera.h"

namespace Tallowick {

/// Saves what a camera sees as a square PNG picture.
class ScreenShotUtil {
public:
    /// What may be done to a picture before it is written. Nothing reads it yet.
    enum class EOutputPostProcessing { None = 0, ChangeScale = 1 };

    /// Draws `camera` into an `outputSize` × `outputSize` picture, or takes what it last drew into its own target, and
    /// writes it to `folder`/`fileName`, ".png" added when the name has none. Bad arguments are logged and leave no
    /// file.
    static void SaveScene(const std::string& folder, std::string fileName, Ref<Camera> camera, int outputSize);
};

}  // namespace Tallowick
