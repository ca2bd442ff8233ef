/*
 * Checks references, events and the log in situations where things vanish or call back in the
 * middle of work. A Referable serves as the owner of subscriptions, and its destruction silences
 * them without an explicit call. Errors thrown by listeners are collected by an ErrorLog rather
 * than reaching the code that raised the event.
 */
#include "platform/base/event.h"

#include <gmock/gmock.h>

#include "platform/base/error.h"
#include "tests/support/error_log.h"

namespace Platform {

struct Costly {
    int* formatCount;
};

/// Exported, so that a call stack can name it.
[[gnu::noinline]] void SpillTheCoffee() {
    throw Error("spilled");
}

}  // namespace Platform

template <>
struct fmt::formatter<Platform::Costly> : fmt::formatter<int> {
    // Each formatting raises the counter through the pointer, so a count of 0 proves that the text
    // was never built.
    auto format(const Platform::Costly& costly, format_context& context) const {
        return formatter<int>::format(++*costly.formatCount, context);
    }
};

namespace Platform {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(RefTest, ReadsAsEmptyOnceItsTargetIsGoneEvenWhenThePlaceIsReused) {
    auto first = std::make_unique<Referable>();
    const Ref<Referable> ref = *first;
    first.reset();
    const Referable second;

    // The test means something only if the slot is used again; then the index alone cannot tell
    // the two objects apart.
    ASSERT_EQ(second.GetHandle().Index, ref.GetHandle().Index);
    EXPECT_FALSE(ref);
    EXPECT_EQ(ref, nullptr);
    EXPECT_THROW(ref->GetHandle(), Error);
}

TEST(EventTest, ListenersMayComeGoAndThrowWhileItIsRaised) {
    Testing::ErrorLog errors;
    Event<int> event;
    Referable owner;
    auto visitor = std::make_unique<Referable>();
    std::vector<std::string> heard;
    const auto note = [&](std::string who) {
        return [&heard, who](int n) { heard.push_back(who + std::to_string(n)); };
    };

    Subscription self{}, later{};
    self = event.Subscribe(owner, [&] {
        // Without this the nested Raise below would call this listener again, without end.
        event.Unsubscribe(self);
        event.Unsubscribe(later);
        event.Subscribe(owner, note("new"));
        visitor.reset();
        // The nested raise already reaches the listener added above and runs to its end before the
        // outer one goes on. So old2 and new2 come first, then old1; the outer raise calls no
        // listener added during it.
        event.Raise(2);
        // The error is logged and the outer raise still goes on to "old".
        throw Error("rude");
    });
    later = event.Subscribe(owner, note("unsubscribed"));
    event.Subscribe(*visitor, note("destroyed"));
    event.Subscribe(owner, note("old"));
    event.Raise(1);

    EXPECT_THAT(heard, ElementsAre("old2", "new2", "old1"));
    EXPECT_EQ(event.ListenerCount(), 2);
    EXPECT_THAT(errors.Take(), ElementsAre("rude"));
}

TEST(EventTest, AListenerMayDestroyTheEvent) {
    auto event = std::make_unique<Event<>>();
    Referable owner;
    int calls = 0;
    // The listeners must outlive the event until the raise is over, since the second one is still
    // called.
    event->Subscribe(owner, [&] { event.reset(); });
    event->Subscribe(owner, [&] { ++calls; });
    event->Raise();
    EXPECT_EQ(calls, 1);
}

TEST(EventTest, TheSubscriptionsHeldAreCountedUntilTheirOwnersAreGoneAndDropped) {
    // The count spans all events, so the test compares with what was there before.
    const int before = SubscriptionCount();
    {
        Event<int> event;
        Referable staying;
        auto leaving = std::make_unique<Referable>();
        event.Subscribe(staying, [] {});
        event.Subscribe(*leaving, [] {});
        EXPECT_EQ(SubscriptionCount(), before + 2);

        leaving.reset();
        EXPECT_EQ(SubscriptionCount(), before + 2) << "It is dropped at the next raise or subscription";
        event.Raise(1);
        EXPECT_EQ(SubscriptionCount(), before + 1);
    }
    EXPECT_EQ(SubscriptionCount(), before);
}

TEST(LogTest, AFilteredLineIsNotFormattedAndAnExceptionKeepsTheStackOfItsThrow) {
    std::vector<LogEntry> entries;
    const LogListener listener([&](const LogEntry& entry) {
        entries.push_back(entry);
        // If this line reached the listener it would call itself forever, and there would be more
        // than one entry.
        Log::Error("A listener that logs must not be called for its own line");
    });
    int formatCount = 0;
    Log::SetFilter(LogType::Error);
    Log::Warning("{}", Costly{&formatCount});
    Guarded(SpillTheCoffee);
    // The filter is shared by the whole process, so it is set back for the tests that follow.
    Log::SetFilter(LogType::Info);

    EXPECT_EQ(formatCount, 0);
    ASSERT_EQ(entries.size(), 1);
    EXPECT_EQ(entries[0].Type, LogType::Exception);
    EXPECT_THAT(entries[0].Stack, HasSubstr("Platform::SpillTheCoffee()"));
}

}  // namespace
}  // namespace Platform
