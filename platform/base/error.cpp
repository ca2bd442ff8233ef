/*
 * Records raw return addresses when asked and turns them into function names only when the text is
 * wanted.
 */
#include "platform/base/error.h"

#include <cstdlib>
#include <memory>
#include <span>

#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>

namespace Platform {

CallStack CallStack::Capture() {
    CallStack stack;
    // Calls beyond the array's 48 places are left out, the outermost first.
    stack.depth = backtrace(stack.frames.data(), static_cast<int>(stack.frames.size()));
    return stack;
}

std::string CallStack::ToString() const {
    std::string text;
    for (void* frame : std::span(frames).first(depth)) {
        Dl_info symbol{};
        if (!dladdr(frame, &symbol) || !symbol.dli_sname) continue;
        // The demangler allocates with `malloc`, so `free` must release it. It gives null for
        // names that are not mangled, such as those of C functions, which are then printed as they
        // are.
        const std::unique_ptr<char, decltype(&std::free)> readable(
            abi::__cxa_demangle(symbol.dli_sname, nullptr, nullptr, nullptr), &std::free);
        const std::string_view name = readable ? readable.get() : symbol.dli_sname;
        if (name.starts_with("Platform::CallStack::") || name.starts_with("Platform::Log::")) continue;
        text.append(name).push_back('\n');
    }
    return text;
}

}  // namespace Platform
