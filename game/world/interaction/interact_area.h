#pragma once

#include "game/core/common.h"
#include "platform/render/sprite_renderer.h"

namespace Tarnmoor {

class InteractorController;

/// A station's zone on the floor. It notices the player, by the feet and by the floor that the body covers on screen,
/// and nobody else.
class InteractArea : public Component {
public:
    Ref<InteractorController> Interactor;  ///< Who entered or left last.
    bool IsInteracting = false;            ///< The player is inside.
    Event<> OnInteractStart;
    Event<> OnInteractEnd;
    Event<> OnInteracted;  ///< The station beside it has done a turn of its work for whoever is inside.

    void OnCreate() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

protected:
    virtual void InteractStart() {}
    virtual void InteractEnd() {}

private:
    /// Counts the interactor's body or reach in or out. True when that makes the interactor come or go.
    bool Record(const Collider& body, int change);

    int partsInside = 0;  ///< Of the interactor's body and reach.
};

/// A zone whose marking lights up and swells under the player.
class InteractAreaImage : public InteractArea {
public:
    Ref<SpriteRenderer> BorderImage;  ///< Either may be missing.
    Ref<SpriteRenderer> SpotImage;

    void Describe(Fields& fields) override { fields("BorderImage", BorderImage)("SpotImage", SpotImage); }

protected:
    void InteractStart() override { Mark({0, 1, 0, 1}, {1.2f, 1.2f, 1}); }
    void InteractEnd() override { Mark(kWhite, Vec3(1)); }

private:
    void Mark(const Color& border, const Vec3& scale) const;
};

}  // namespace Tarnmoor
