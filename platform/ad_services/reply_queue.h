#pragma once

#include <functional>
#include <vector>

#include "platform/base/ref.h"

namespace Platform {

/// What a service owes its callers. A reply comes at the start of a later frame, never inside the call that asked.
class ReplyQueue : public Referable {
public:
    ReplyQueue();

    /// Calls `reply` once `seconds` of real time have passed. Replies that are due together keep their order.
    void After(double seconds, std::function<void()> reply);
    void Soon(std::function<void()> reply) { After(0, std::move(reply)); }

private:
    struct Reply {
        double DueTime;
        std::function<void()> Deliver;
    };

    void DeliverDue();

    std::vector<Reply> replies;
};

}  // namespace Platform
