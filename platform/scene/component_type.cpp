/*
 * Keeps one table from names to component types; a second registration of a name throws.
 */
#include "platform/scene/component_type.h"

#include <map>

namespace Platform {
namespace {

/// Filled before `main` and constant from then on.
std::map<std::string_view, const ComponentType*>& TypesByName() {
    // A static local is built on first use, so registrations in other source files may come in any
    // order.
    static std::map<std::string_view, const ComponentType*> types;
    return types;
}

}  // namespace

const ComponentType* ComponentType::Find(std::string_view name) {
    const auto found = TypesByName().find(name);
    return found == TypesByName().end() ? nullptr : found->second;
}

void ComponentType::Register(std::string_view name, const ComponentType& type) {
    if (!TypesByName().emplace(name, &type).second) throw Error("Two components are registered as {}", name);
}

}  // namespace Platform
