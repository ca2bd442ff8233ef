/*
 * Formats entries, writes them to standard error and hands them to the registered listeners.
 * `Write` and `Exception` both end in `Publish`, which works under one process-wide mutex, so the
 * output and callbacks of different threads do not interleave. The same mutex guards the listener
 * list, while the filter is an atomic that is read without it.
 */
#include "platform/base/log.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cctype>
#include <charconv>
#include <cstdio>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

#include <unistd.h>

#include "platform/base/error.h"

namespace Platform {
namespace {

/// The log belongs to the process, because threads write to it and it must work before an engine does.
struct Console {
    std::atomic<LogType> filter = LogType::Info;
    // Recursive, because a listener that logs comes back into `Publish` on the thread that already
    // holds it.
    std::recursive_mutex mutex;
    // Points at the function inside each `LogListener`, which cannot be copied, so the address
    // holds until its destructor removes it.
    std::vector<const std::function<void(const LogEntry&)>*> listeners;
    bool isNotifying = false;  ///< What a listener logs is printed, but not passed round again.
};

Console& TheConsole() {
    static Console console;
    return console;
}

/// The red, green and blue of "#RRGGBB" or "RRGGBB", with an alpha pair allowed after them.
std::optional<std::array<int, 3>> ParseHex(std::string_view digits) {
    if (digits.starts_with('#')) digits.remove_prefix(1);
    if (digits.size() != 6 && digits.size() != 8) return std::nullopt;
    // The conversions below go unchecked, so the digits are verified first. "#FF8000" gives 255,
    // 128, 0; an alpha pair is accepted but not read.
    if (!std::ranges::all_of(digits, [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; }))
        return std::nullopt;
    std::array<int, 3> channels{};
    for (std::size_t i = 0; i < channels.size(); ++i) {
        std::from_chars(digits.data() + 2 * i, digits.data() + 2 * i + 2, channels[i], 16);
    }
    return channels;
}

bool IsTerminal() {
    static const bool isTerminal = isatty(STDERR_FILENO) == 1;
    return isTerminal;
}

void Publish(const LogEntry& entry) {
    // Indexed by the numeric value of `LogType`, so the order must match the enumeration.
    constexpr std::string_view kPrefixes[] = {"", "warning: ", "assertion: ", "error: ", "exception: "};
    const bool printStack = entry.Type == LogType::Exception;
    const std::string line = fmt::format("{}{}\n{}", kPrefixes[static_cast<int>(entry.Type)],
                                         Log::ForConsole(entry.Message, IsTerminal()), printStack ? entry.Stack : "");

    Console& console = TheConsole();
    const std::scoped_lock lock(console.mutex);
    std::fwrite(line.data(), 1, line.size(), stderr);
    // A nested call stops here and leaves the flag set, for the outer call to clear after its
    // loop.
    if (std::exchange(console.isNotifying, true)) return;
    // Counts by index, since a callback may add a listener and reallocate the vector. What a
    // callback throws is logged through a nested call, and the loop goes on.
    for (std::size_t i = 0; i < console.listeners.size(); ++i) Guarded([&] { (*console.listeners[i])(entry); });
    console.isNotifying = false;
}

}  // namespace

LogListener::LogListener(std::function<void(const LogEntry&)> onEntry) : onEntry(std::move(onEntry)) {
    const std::scoped_lock lock(TheConsole().mutex);
    // `this->` matters: the bare name is the parameter, which has been moved from.
    TheConsole().listeners.push_back(&this->onEntry);
}

LogListener::~LogListener() {
    const std::scoped_lock lock(TheConsole().mutex);
    std::erase(TheConsole().listeners, &onEntry);
}

LogType Log::Filter() {
    return TheConsole().filter.load(std::memory_order_relaxed);
}

void Log::SetFilter(LogType least) {
    TheConsole().filter.store(least, std::memory_order_relaxed);
}

void Log::Write(LogType type, std::string message) {
    if (!IsEnabled(type)) return;
    LogEntry entry{type, std::move(message)};
    if (entry.IsFailure()) entry.Stack = CallStack::Capture().ToString();
    Publish(entry);
}

void Log::Exception(const std::exception_ptr& exception) {
    try {
        std::rethrow_exception(exception);
    } catch (const Platform::Error& error) {
        Publish({LogType::Exception, error.what(), error.Stack().ToString()});
    } catch (const std::exception& error) {
        // These carry no stack of their own, so `Write` captures the one at this point, not that
        // of the throw.
        Write(LogType::Exception, error.what());
    } catch (...) {
        Write(LogType::Exception, "An exception of unknown type");
    }
}

std::string Log::ForConsole(std::string_view message, bool isTerminal) {
    constexpr std::string_view kOpening = "<color=", kClosing = "</color>";
    std::string text;
    text.reserve(message.size());
    std::vector<std::array<int, 3>> open;  // The colours in force, the innermost last.
    const auto paint = [&] {
        if (!isTerminal) return;
        if (open.empty()) {
            text += "\x1b[39m";
        } else {
            text += fmt::format("\x1b[38;2;{};{};{}m", open.back()[0], open.back()[1], open.back()[2]);
        }
    };
    while (!message.empty()) {
        const std::size_t mark = message.find('<');
        text += message.substr(0, mark);
        if (mark == std::string_view::npos) break;
        message.remove_prefix(mark);
        const std::size_t end = message.find('>');
        std::optional<std::array<int, 3>> color;
        if (message.starts_with(kClosing) && !open.empty()) {
            open.pop_back();
            // Terminal colours do not nest, so the enclosing one, or the default, is set again.
            paint();
            message.remove_prefix(kClosing.size());
        } else if (message.starts_with(kOpening) && end != std::string_view::npos &&
                   (color = ParseHex(message.substr(kOpening.size(), end - kOpening.size())))) {
            open.push_back(*color);
            paint();
            message.remove_prefix(end + 1);
        } else {
            // Only the bracket is passed on, so that a mark right behind it is still found:
            // "<<color=#FF0000>" prints "<" and then turns red.
            text += '<';
            message.remove_prefix(1);
        }
    }
    if (!open.empty() && isTerminal) text += "\x1b[39m";
    return text;
}

}  // namespace Platform
