#pragma once

#include <array>
#include <stdexcept>
#include <string>

#include <fmt/format.h>

namespace Platform {

/// The chain of calls that led to a point. Taking one is cheap; names are looked up only when it is printed.
class CallStack {
public:
    static CallStack Capture();

    /// One function a line, innermost first. It holds no addresses, so the same path gives the same text in every run.
    std::string ToString() const;

private:
    std::array<void*, 48> frames{};
    int depth = 0;
};

/// The exception of all our code. It remembers where it was thrown, for the log.
class Error : public std::runtime_error {
public:
    template <class... Args>
    explicit Error(fmt::format_string<Args...> format, Args&&... args)
        : std::runtime_error(fmt::format(format, std::forward<Args>(args)...)), stack(CallStack::Capture()) {}

    const CallStack& Stack() const { return stack; }

private:
    CallStack stack;
};

}  // namespace Platform
