/*
 * Gives each `Referable` a place in one table and raises that place's generation when the object
 * dies, so that handles with the old number stop matching.
 */
#include "platform/base/ref.h"

#include <vector>

#include "platform/base/error.h"

namespace Platform {
namespace {

constexpr std::uint32_t kNobody = 1;

struct HandleTable {
    std::vector<std::uint32_t> generations{kNobody};
    std::vector<std::uint32_t> freePlaces;
};

HandleTable& Table() {
    static HandleTable table;
    return table;
}

}  // namespace

constinit const std::uint32_t* Handle::generations = &kNobody;

Referable::Referable() {
    HandleTable& table = Table();
    if (table.freePlaces.empty()) {
        table.freePlaces.push_back(static_cast<std::uint32_t>(table.generations.size()));
        table.generations.push_back(0);
        // Growing the vector may have moved its storage, so the pointer that `IsAlive` reads
        // through is renewed before another handle is tested.
        Handle::generations = table.generations.data();
    }
    handle.Index = table.freePlaces.back();
    handle.Generation = table.generations[handle.Index];
    table.freePlaces.pop_back();
}

Referable::~Referable() {
    HandleTable& table = Table();
    ++table.generations[handle.Index];
    table.freePlaces.push_back(handle.Index);
}

void ThrowEmptyRef(std::string_view typeName) {
    throw Error("Used an empty reference to a {}", typeName);
}

}  // namespace Platform
