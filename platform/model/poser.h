#pragma once

namespace Platform {

/// Moves the bones of a skeleton, and may put that off until somebody is about to look.
class IPoser {
public:
    /// Brings the bones up to date. A renderer calls it for a skin that it is going to draw; further calls in the
    /// same frame cost nothing.
    virtual void Pose() = 0;

protected:
    ~IPoser() = default;
};

}  // namespace Platform
