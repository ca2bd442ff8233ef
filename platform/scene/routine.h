#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

#include "platform/base/ref.h"

namespace Platform {

class Component;
class Wait;

/// Work that is spread over frames: a coroutine that `Component::StartRoutine` runs, or that another routine awaits.
///
///     Routine Door::OpenFor(float seconds) {
///         Open();
///         co_await Seconds(seconds);
///         Close();
///     }
///
/// It outlives the call that made it, so its parameters go by value, and it is never a lambda that captures.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct promise_type : Referable {
        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { exception = std::current_exception(); }

        std::exception_ptr exception;
        Frame caller;               ///< The routine that awaits this one, if any.
        promise_type* root = this;  ///< The started routine that this one is a part of.

        // The rest matters in a root only.
        Frame innermost;  ///< Where it goes on.
        Wait* wait = nullptr;
        std::int64_t waitingSince = 0;  ///< Frame number.
        Component* owner = nullptr;
        bool isExecuting = false;
        bool isOver = false;
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
    Routine& operator=(Routine other) noexcept {
        std::swap(frame, other.frame);
        return *this;
    }
    ~Routine() {
        if (frame) frame.destroy();
    }

    // Awaiting a routine runs it to its end as a part of the caller; what it throws comes out of the `co_await`.
    bool await_ready() const { return !frame || frame.done(); }
    void await_suspend(Frame caller) {
        promise_type& promise = frame.promise();
        promise.caller = caller;
        promise.root = caller.promise().root;
        promise.root->innermost = frame;
    }
    void await_resume() const {
        if (frame && frame.promise().exception) std::rethrow_exception(frame.promise().exception);
    }

private:
    friend class RoutineRunner;
    explicit Routine(Frame frame) : frame(frame) {}

    Frame frame;
};

/// Names a started routine. It stays safe to use after the routine has ended.
class RoutineHandle {
public:
    RoutineHandle() = default;

    bool IsRunning() const { return routine && !routine->isOver; }
    explicit operator bool() const { return IsRunning(); }
    /// Ends the routine where it waits. A routine that stops itself runs on to its next `co_await`.
    void Stop() const;

private:
    friend class RoutineRunner;
    explicit RoutineHandle(Routine::promise_type& routine) : routine(routine) {}

    Ref<Routine::promise_type> routine;
};

/// The points of a frame at which waiting routines go on.
enum class ResumePoint { FixedStep, Update, EndOfFrame };

/// Base of what a routine can `co_await`; see waits.h.
class Wait {
public:
    /// Asked once at every `Point()` that follows the `co_await`, at most once a frame for `Update`.
    virtual bool IsOver() = 0;
    ResumePoint Point() const { return point; }

    bool await_ready() const { return false; }
    bool await_suspend(Routine::Frame caller);
    void await_resume() const {}

protected:
    enum class Start { MayBeOver, AlwaysWaits };
    explicit Wait(Start start = Start::MayBeOver, ResumePoint point = ResumePoint::Update)
        : start(start), point(point) {}
    ~Wait() = default;

private:
    Start start;
    ResumePoint point;
};

}  // namespace Platform
