#pragma once

#include <exception>
#include <functional>
#include <string>

#include <fmt/format.h>

namespace Platform {

/// The kinds of log entry, from the least to the most serious.
enum class LogType { Info, Warning, Assertion, Error, Exception };

/// One line of the log.
struct LogEntry {
    LogType Type = LogType::Info;
    std::string Message;
    std::string Stack;  ///< The call stack; empty for information and warnings.

    bool IsFailure() const { return Type >= LogType::Assertion; }
};

/// Hears every entry, on the thread that wrote it, for as long as it exists.
/// Game code subscribes to `Engine::Logged` instead, which is raised on the main thread only.
class LogListener {
public:
    explicit LogListener(std::function<void(const LogEntry&)> onEntry);
    ~LogListener();
    LogListener(const LogListener&) = delete;
    LogListener& operator=(const LogListener&) = delete;

private:
    std::function<void(const LogEntry&)> onEntry;
};

/// The console log. Any thread may write to it.
namespace Log {

/// The least serious kind that is still written.
LogType Filter();
void SetFilter(LogType least);
inline bool IsEnabled(LogType type) {
    return type >= Filter();
}

void Write(LogType type, std::string message);

/// Formats and writes an entry, unless the filter would drop it.
template <class... Args>
void Format(LogType type, fmt::format_string<Args...> format, Args&&... args) {
    if (IsEnabled(type)) Write(type, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Format(LogType::Info, format, std::forward<Args>(args)...);
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Format(LogType::Warning, format, std::forward<Args>(args)...);
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Format(LogType::Error, format, std::forward<Args>(args)...);
}

/// Writes an assertion entry when `condition` is false, and goes on.
template <class... Args>
void Assert(bool condition, fmt::format_string<Args...> format, Args&&... args) {
    if (!condition) Format(LogType::Assertion, format, std::forward<Args>(args)...);
}

/// Writes an exception entry, with the stack of the throw when the exception is an `Error`.
void Exception(const std::exception_ptr& exception);

/// A message as the console prints it: its `<color=#RRGGBB>` … `</color>` marks become a terminal's colours, or go
/// when the console is no terminal. Other text, a mark that is not closed included, stays as it is.
std::string ForConsole(std::string_view message, bool isTerminal);

}  // namespace Log

/// Calls `action` and logs what it throws, so that one faulty callback cannot end the frame. False when it threw.
template <class Action>
bool Guarded(Action&& action) {
    try {
        action();
        return true;
    } catch (...) {
        Log::Exception(std::current_exception());
        return false;
    }
}

}  // namespace Platform
