/*
 * Hands routines and named calls to `src` to run, wrapping a job and its callback in
 * `WaitForInvoke`. Where something new replaces something old, the old is stopped or cancelled
 * first.
 */
#include "foundation/extensions/behaviour_extensions.h"

namespace Tallowick::Util::BehaviourExtensions {

RoutineHandle Invoke(Component& src, std::function<void()> callback) {
    // The wrapper holds the callback by value, so it outlives this call.
    return src.StartRoutine(WaitForInvoke(NextFrame(), std::move(callback)));
}

RoutineHandle Invoke(Component& src, Routine enumerator, std::function<void()> callback) {
    return src.StartRoutine(WaitForInvoke(std::move(enumerator), std::move(callback)));
}

void ReleaseCoroutine(Component& /*src*/, RoutineHandle& target) {
    target.Stop();
    target = {};
}

void SwapCoroutine(Component& src, RoutineHandle& target, std::optional<Routine> routine) {
    // Stopped before the handle is overwritten, since afterwards `target` no longer names the old
    // routine.
    target.Stop();
    target = routine ? src.StartRoutine(std::move(*routine)) : RoutineHandle();
}

RoutineHandle StopAllAndStartCoroutine(Component& src, Routine routine) {
    src.StopAllRoutines();
    return src.StartRoutine(std::move(routine));
}

void CancelAndInvoke(Component& src, std::string_view methodName, float time) {
    // Cancelling after the new call was queued would drop that one as well, as it has the same
    // name.
    src.CancelCalls(methodName);
    src.CallLater(time, methodName);
}

void CancelAllAndInvoke(Component& src, std::string_view methodName, float time) {
    src.CancelCalls();
    src.CallLater(time, methodName);
}

void Show(UI::CanvasGroup& cg, bool blocksRaycasts, bool interactable) {
    cg.Alpha = 1;
    cg.BlocksTouches = blocksRaycasts;
    cg.Interactable = interactable;
}

void Hide(UI::CanvasGroup& cg, bool blocksRaycasts, bool interactable) {
    // Only the alpha is fixed; a hidden group can still block touches if the caller asks for it.
    cg.Alpha = 0;
    cg.BlocksTouches = blocksRaycasts;
    cg.Interactable = interactable;
}

}  // namespace Tallowick::Util::BehaviourExtensions
