#pragma once

#include <cstdlib>
#include <string>

namespace Platform {

/// The value of an environment variable, which is how addresses and secrets are set. Empty when there is none.
inline std::string EnvironmentValue(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

}  // namespace Platform
