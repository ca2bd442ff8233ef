#include "game/world/interaction/interact_area.h"

#include "game/world/interaction/interactor_controller.h"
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
    if (!Record(other, true)) return;
    InteractStart();
    OnInteractStart.Raise();
}

void InteractArea::OnTriggerExit(Collider& other) {
    if (!Record(other, false)) return;
    InteractEnd();
    OnInteractEnd.Raise();
}

bool InteractArea::Record(const Collider& body, bool isInside) {
    const Ref<InteractorController> interactor = body.GetComponent<InteractorController>();
    if (!interactor) return false;
    Interactor = interactor;
    IsInteracting = isInside;
    return true;
}

void InteractAreaImage::Mark(const Color& border, const Vec3& scale) const {
    if (BorderImage) BorderImage->Color = border;
    for (const Ref<SpriteRenderer>& image : {BorderImage, SpotImage}) {
        if (image) Tweens::Scale(image->GetTransform(), scale, 0.5f).SetEase(Ease::OutBack);
    }
}

}  // namespace Tarnmoor
