/*
 * Steps through the sprites in a single routine, whose handle `_coSprite` lets a new `Play` stop
 * the one before; enabling the component starts it when `playOnAwake` is set.
 */
#include "foundation/components/sprite_animator.h"

#include "platform/render/sprite_renderer.h"
#include "platform/ui/image.h"

namespace Tallowick {
namespace {

const RegisterComponent<SpriteAnimator> kSpriteAnimator;

}  // namespace

void SpriteAnimator::Describe(Fields& fields) {
    SpriteImport::Describe(fields);
    fields("m_SetNativeSize", m_SetNativeSize)("m_Loop", m_Loop)("playOnAwake", playOnAwake);
    fields("m_Image", m_Image)("m_Renderer", m_Renderer)("m_Interval", m_Interval);
}

void SpriteAnimator::OnEnable() {
    if (playOnAwake) Play(m_Loop);
}

void SpriteAnimator::Play(bool inLoop) {
    // Without this, two routines would write to the same image and renderer in turn.
    _coSprite.Stop();
    _coSprite = StartRoutine(Co_Sprite(inLoop));
}

Routine SpriteAnimator::Co_Sprite(bool inLoop) {
    do {
        for (std::size_t i = 0; i < m_Sprites.size(); ++i) {
            const Asset<Sprite> sprite = m_Sprites[i];
            if (m_Image) {
                m_Image->SetSprite(sprite);
                if (m_SetNativeSize) m_Image->SetNativeSize();
            }
            if (m_Renderer) m_Renderer->Sprite = sprite;
            // Counted from when the sprite appears, so lateness is not made up: at 0.1 s with
            // frames of 0.04 s, each sprite stays 0.12 s.
            const double done = Time::Now() + m_Interval;
            // The slack lets a frame that lands a rounding error before the deadline count as
            // reaching it.
            do {
                co_await NextFrame();
            } while (Time::Now() < done - kTimeRoundingSlack);
        }
    } while (inLoop && !m_Sprites.empty());
}

}  // namespace Tallowick
