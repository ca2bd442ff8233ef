#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "foundation/common.h"
#include "platform/ui/canvas_group.h"

/// Starting, swapping and stopping a component's routines, delayed calls by method name, and showing or hiding a
/// canvas group. Routines started here belong to `src`: stopping its routines or destroying it ends them without
/// the callback.
namespace Tallowick::Util::BehaviourExtensions {

/// The body of every `Invoke`: awaits `job` once, then calls `callback` when there is one.
template <class Job>
Routine WaitForInvoke(Job job, std::function<void()> callback) {
    co_await job;
    if (callback) callback();
}

/// Calls `callback` in the next frame.
RoutineHandle Invoke(Component& src, std::function<void()> callback);
/// Calls `callback` once `enumerator` has run to its end.
RoutineHandle Invoke(Component& src, Routine enumerator, std::function<void()> callback);
/// Calls `callback` once `instruction` is over, as after `Seconds(2)`.
template <std::derived_from<Wait> Instruction>
RoutineHandle Invoke(Component& src, Instruction instruction, std::function<void()> callback) {
    return src.StartRoutine(WaitForInvoke(std::move(instruction), std::move(callback)));
}

/// Stops the routine that `target` names, and empties it.
void ReleaseCoroutine(Component& src, RoutineHandle& target);
/// Stops the routine that `target` names and puts `routine` in its place, started; without one it empties `target`.
void SwapCoroutine(Component& src, RoutineHandle& target, std::optional<Routine> routine);
RoutineHandle StopAllAndStartCoroutine(Component& src, Routine routine);

/// Calls `src`'s method `methodName` after `time` seconds, in place of the calls of it that were waiting.
void CancelAndInvoke(Component& src, std::string_view methodName, float time);
/// The same in place of all its waiting calls by name.
void CancelAllAndInvoke(Component& src, std::string_view methodName, float time);

void Show(UI::CanvasGroup& cg, bool blocksRaycasts = true, bool interactable = true);
void Hide(UI::CanvasGroup& cg, bool blocksRaycasts = false, bool interactable = false);

}  // namespace Tallowick::Util::BehaviourExtensions
