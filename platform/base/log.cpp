#include "platform/base/log.h"

#include <atomic>
#include <cstdio>
#include <mutex>
#include <utility>
#include <vector>

#include "platform/base/error.h"

namespace Platform {
namespace {

/// The log belongs to the process, because threads write to it and it must work before an engine does.
struct Console {
    std::atomic<LogType> filter = LogType::Info;
    std::recursive_mutex mutex;
    std::vector<const std::function<void(const LogEntry&)>*> listeners;
    bool isNotifying = false;  ///< What a listener logs is printed, but not passed round again.
};

Console& TheConsole() {
    static Console console;
    return console;
}

void Publish(const LogEntry& entry) {
    constexpr std::string_view kPrefixes[] = {"", "warning: ", "assertion: ", "error: ", "exception: "};
    const bool printStack = entry.Type == LogType::Exception;
    const std::string line =
        fmt::format("{}{}\n{}", kPrefixes[static_cast<int>(entry.Type)], entry.Message, printStack ? entry.Stack : "");

    Console& console = TheConsole();
    const std::scoped_lock lock(console.mutex);
    std::fwrite(line.data(), 1, line.size(), stderr);
    if (std::exchange(console.isNotifying, true)) return;
    for (std::size_t i = 0; i < console.listeners.size(); ++i) Guarded([&] { (*console.listeners[i])(entry); });
    console.isNotifying = false;
}

}  // namespace

LogListener::LogListener(std::function<void(const LogEntry&)> onEntry) : onEntry(std::move(onEntry)) {
    const std::scoped_lock lock(TheConsole().mutex);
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
        Write(LogType::Exception, error.what());
    } catch (...) {
        Write(LogType::Exception, "An exception of unknown type");
    }
}

}  // namespace Platform
