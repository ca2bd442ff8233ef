#pragma once

#include "foundation/imaging/sprite_import.h"

namespace Platform {
class SpriteRenderer;
}  // namespace Platform

namespace Platform::UI {
class Image;
}  // namespace Platform::UI

namespace Tallowick {

/// Plays its sprite list as a flip-book, on an interface image, a sprite renderer or both.
class SpriteAnimator : public SpriteImport {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;

    /// Starts over from the first sprite, cutting short what was playing.
    void Play(bool inLoop);

private:
    /// Shows each sprite for `m_Interval` seconds of game time, and at least one frame, so that a loop never spins
    /// within a frame. With no sprites there is nothing to play, and it ends.
    Routine Co_Sprite(bool inLoop);

    bool m_SetNativeSize = false;  ///< Sizes the image to each sprite.
    bool m_Loop = false;           ///< When it plays by itself.
    bool playOnAwake = false;      ///< Plays whenever it is enabled.
    Ref<UI::Image> m_Image;
    Ref<SpriteRenderer> m_Renderer;
    float m_Interval = 0.1f;  ///< Seconds each sprite stays.
    RoutineHandle _coSprite;
};

}  // namespace Tallowick
