/*
 * Registers the canvas group as a component and describes its fade and its two touch switches.
 */
#include "platform/ui/canvas_group.h"

namespace Platform::UI {
namespace {

const RegisterComponent<CanvasGroup> kCanvasGroup;

}  // namespace

void CanvasGroup::Describe(Fields& fields) {
    fields("Alpha", Alpha)("Interactable", Interactable)("BlocksTouches", BlocksTouches);
}

}  // namespace Platform::UI
