#pragma once

#include <functional>
#include <string>

#include "foundation/common.h"

namespace Tallowick {

/// What the framework needs of the layers above it, which the start-up installs in every engine.
struct UpwardCalls {
    /// The framework's text under `key` in the current language; the key itself until one is installed.
    std::function<std::string(std::string_view key)> LocaleText;
    /// Whether this is a development build; a release build until one is installed.
    std::function<bool()> IsDevelopment;

    static UpwardCalls& Current() { return Engine::Local<UpwardCalls>(); }
};

/// The framework's text under `key`, or the key itself.
inline std::string LocaleText(std::string_view key) {
    const UpwardCalls& calls = UpwardCalls::Current();
    return calls.LocaleText ? calls.LocaleText(key) : std::string(key);
}

/// Whether this is a development build, whose aids the framework may show.
inline bool IsDevelopmentBuild() {
    const UpwardCalls& calls = UpwardCalls::Current();
    return calls.IsDevelopment && calls.IsDevelopment();
}

}  // namespace Tallowick
