#pragma once

#include "foundation/common.h"

namespace Platform {
class Camera;
}

/// Writes what the main camera sees, with a see-through background, to "Screenshots/capture_<time>.png" under the
/// working folder: once when it starts, and again at each press of Space. For test scenes; it acts in any build.
class CaptureScreenshot : public Platform::Component {
public:
    void OnStart() override { Capture(); }
    void OnUpdate() override;

    /// Draws `camera` once into a picture of `width` × `height`, cleared with its background colour (transparent
    /// where that has no alpha), and writes it as a PNG over any file at `savePath`. The camera is left as it was.
    static void TakeTransparentScreenshot(Platform::Camera& camera, int width, int height,
                                          const Platform::Path& savePath);

private:
    static void Capture();
};
