/*
 * Turns the physics engine's trigger callbacks into one arrival and one departure for each visit.
 * Both callbacks go through Record, which finds the interactor behind a collider and keeps a
 * count; only a change between zero and more than zero runs the virtual hook and then raises the
 * event. InteractAreaImage uses the hooks to recolour and scale its marking.
 */
#include "game/world/interaction/interact_area.h"

#include "game/world/interaction/interactor_controller.h"
#include "game/world/interaction/interactor_reach.h"
#include "platform/animation/tweens.h"
#include "platform/physics/collider.h"

namespace Tarnmoor {
namespace {

const RegisterComponent<InteractArea> kInteractArea;
const RegisterComponent<InteractAreaImage> kInteractAreaImage;

}  // namespace

void InteractArea::OnCreate() {
    GetComponent<BoxCollider>()->IsTrigger = true;
}

void InteractArea::OnTriggerEnter(Collider& other) {
    if (!Record(other, +1)) return;
    InteractStart();
    OnInteractStart.Raise();
}

void InteractArea::OnTriggerExit(Collider& other) {
    if (!Record(other, -1)) return;
    InteractEnd();
    OnInteractEnd.Raise();
}

bool InteractArea::Record(const Collider& body, int change) {
    // The player's body and its reach each come and go; the player is inside while either is.
    const Ref<InteractorReach> reach = body.GetComponent<InteractorReach>();
    const Ref<InteractorController> interactor = reach ? reach->Interactor : body.GetComponent<InteractorController>();
    if (!interactor) return false;
    const bool wasInside = partsInside > 0;
    // Body in gives 1, reach in gives 2, body out gives 1 again, so none but the first entry and
    // the last exit change the answer. Without the floor at 0, an uncounted exit would leave -1
    // and the next entry would go unnoticed.
    partsInside = std::max(0, partsInside + change);
    Interactor = interactor;
    IsInteracting = partsInside > 0;
    return wasInside != IsInteracting;
}

void InteractAreaImage::Mark(const Color& border, const Vec3& scale) const {
    if (BorderImage) BorderImage->Color = border;
    for (const Ref<SpriteRenderer>& image : {BorderImage, SpotImage}) {
        if (image) Tweens::Scale(image->GetTransform(), scale, 0.5f).SetEase(Ease::OutBack);
    }
}

}  // namespace Tarnmoor
