/*
 * Holds callbacks with due times on the real clock and runs them from an input-phase handler, so
 * that a caller's own code has returned first.
 */
#include "platform/ad_services/reply_queue.h"

#include "platform/scene/shorthands.h"

namespace Platform {

ReplyQueue::ReplyQueue() {
    Engine::Current().On(Phase::Input).Subscribe(this, &ReplyQueue::DeliverDue);
}

void ReplyQueue::After(double seconds, std::function<void()> reply) {
    replies.push_back({Time::Real() + seconds, std::move(reply)});
}

void ReplyQueue::DeliverDue() {
    // The time is read once, so that the copy and the erase pick the same replies.
    const auto isDue = [now = Time::Real()](const Reply& reply) { return reply.DueTime <= now; };
    // Taken out first, because a reply may ask for more.
    std::vector<Reply> due;
    std::ranges::copy_if(replies, std::back_inserter(due), isDue);
    std::erase_if(replies, isDue);
    for (const Reply& reply : due) Guarded(reply.Deliver);
}

}  // namespace Platform
