#pragma once

#include "platform/animation/animation_clip.h"
#include "platform/render/image.h"
#include "platform/scene/scene_object.h"
#include "tools/bake/builder/shape.h"

namespace Bake {

/// Puts the nodes of a model as they are at one moment of a clip.
void Strike(SceneObject& model, const AnimationClip& clip, float seconds);

/// An engine of its own in which baked models are photographed by the game's renderer.
class Studio {
public:
    /// `sun` is the pitch and yaw of the light.
    Studio(const Path& bakedFolder, const Vec2& sun);

    /// Puts a model or template into the next picture. Its front is turned as most of the café's are: towards -z.
    SceneObject& Place(const std::string& model, const Vec3& position = {}, float heading = 0);
    void Place(const Shape& shape);
    /// A square picture that is filled by what was placed, but for a margin given as a fraction of its side.
    /// `view` is the camera's pitch and yaw. The studio is empty afterwards.
    Image Shoot(int side, const Vec2& view, float margin, const Color& background = kClear);

private:
    /// The engine's data folder, which nothing here needs to keep.
    struct Scratch {
        Path Folder;
        ~Scratch();
    };

    SceneObject& Stage();

    Scratch scratch;
    Engine engine;
    Ref<SceneObject> stage;
};

}  // namespace Bake
