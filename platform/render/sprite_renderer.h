#pragma once

#include "platform/render/camera.h"
#include "platform/render/draw_queue.h"
#include "platform/render/sprite.h"

namespace Platform {

/// Shows a sprite in its object's x-y plane, unlit. Pitched by 90 degrees it lies on the floor.
class SpriteRenderer : public Component {
public:
    Asset<Platform::Sprite> Sprite;
    Platform::Color Color;
    int SortOrder = 0;
    std::optional<Vec2> Size;  ///< Metres, in place of the sprite's own size. Its border does not stretch.

    void Describe(Fields& fields) override;
    void OnEnable() override { seat.Take(*this); }
    void OnDisable() override { seat.Leave(); }

    /// Hands in the sprites that `camera` sees.
    static void HandInAll(const Camera& camera, DrawQueue& queue);

private:
    Rect LocalRect() const;
    void Rebuild();

    Roster<SpriteRenderer>::Seat seat;
    DrawList list;
};

}  // namespace Platform
