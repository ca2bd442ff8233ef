#pragma once

#include <memory>

namespace Platform {

/// The place where a texture or mesh keeps what the renderer uploaded of it, so that both end together.
/// Only the renderer knows what is in it.
class GpuCopy {
public:
    /// The copy in `context`. When there is none, or it was made for an earlier context, one is made from `arguments`.
    template <class Copy>
    Copy& In(const std::shared_ptr<void>& context, auto&... arguments) const {
        if (owner.expired()) {
            copy = std::make_shared<Copy>(arguments...);
            owner = context;
        }
        return *static_cast<Copy*>(copy.get());
    }

private:
    mutable std::shared_ptr<void> copy;
    mutable std::weak_ptr<void> owner;
};

}  // namespace Platform
