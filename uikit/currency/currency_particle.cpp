/*
 * Puts a flying icon into its idle state and passes its sprite through to the image, if it has
 * one.
 */
#include "uikit/currency/currency_particle.h"

namespace Tallowick::UI {
namespace {

const RegisterComponent<CurrencyParticle> kCurrencyParticle;

/// Far outside any screen.
constexpr Vec2 kParked{100000, 0};

}  // namespace

void CurrencyParticle::Init() {
    SetAnchoredPosition(kParked);
    SetLocalScale(Vec3(1));
    // Without a group this does nothing, and the parked position alone hides it.
    SetAlpha(0);
    _isUsed = false;
}

Asset<Sprite> CurrencyParticle::IconSprite() const {
    return _icon ? _icon->GetSprite() : nullptr;
}

void CurrencyParticle::SetIconSprite(const Asset<Sprite>& sprite) {
    if (_icon) _icon->SetSprite(sprite);
}

}  // namespace Tallowick::UI
