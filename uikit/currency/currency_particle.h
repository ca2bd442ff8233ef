#pragma once

#include "foundation/common.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"

namespace Tallowick::UI {

/// One flying icon of a `CurrencyEffector`. Every accessor does nothing, or reads as zero, without its part.
class CurrencyParticle : public Platform::UI::Element {
public:
    void Describe(Fields& fields) override { fields("_icon", _icon)("_group", _group); }

    /// Parks it out of sight and frees it.
    void Init();
    void Use() { _isUsed = true; }
    bool IsUsed() const { return _isUsed; }
    void SetUsed(bool used) { _isUsed = used; }

    Asset<Sprite> IconSprite() const;
    void SetIconSprite(const Asset<Sprite>& sprite);
    Vec2 SizeDelta() const { return GetRect().Size(); }
    void SetSizeDelta(Vec2 size) { GetRect().SetSize(size); }
    Vec2 AnchoredPosition() const { return GetRect().AnchoredPosition(); }
    void SetAnchoredPosition(Vec2 position) { GetRect().SetAnchoredPosition(position); }
    Vec3 LocalScale() const { return GetTransform().LocalScale(); }
    void SetLocalScale(const Vec3& scale) { GetTransform().SetLocalScale(scale); }
    float Alpha() const { return _group ? Clamp01(_group->Alpha) : 0; }
    void SetAlpha(float alpha) {
        if (_group) _group->Alpha = alpha;
    }

private:
    Ref<Platform::UI::Image> _icon;
    Ref<Platform::UI::CanvasGroup> _group;  ///< Fades it.
    bool _isUsed = false;
};

}  // namespace Tallowick::UI
