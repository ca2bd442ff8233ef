/*
 * Checks pools that keep items for reuse: their limits, the calls an item gets on its way through,
 * and what happens when making or ending one fails. An item moves from waiting to in use with Get,
 * back with Return, and out of the pool with Terminate or Clear. Cup and CupPool write these steps
 * into one shared journal, so a case can check their order. The last cases use scene objects and
 * loaded resources.
 */
#include "foundation/pools/object_pool.h"
#include "foundation/pools/simple_resource_pool.h"
#include "tests/support/engine_test.h"

namespace Testing {
namespace {

using namespace Tallowick;
using testing::ElementsAre, testing::SizeIs;

/// An item that writes down what it hears.
struct Cup final : IPoolObject {
    explicit Cup(std::vector<std::string>& journal) : journal(journal) {}
    void OnGenerate() override { journal.push_back("generate"); }
    void OnGet() override { journal.push_back("get"); }
    void OnReturn() override { journal.push_back("return"); }
    void OnTerminate() override { journal.push_back("terminate"); }
    // A reference, so copies write into the same list as their origin; the list must outlive the
    // pool and its items.
    std::vector<std::string>& journal;
};
using CupRef = std::shared_ptr<Cup>;

// Copies are made from the origin item, and "destroy" is written by the pool's own terminator,
// apart from the item's "terminate". GetOptimalCapacity is made public so it can be checked
// directly.
struct CupPool : PoolBase<CupRef> {
    CupPool(std::vector<std::string>& journal, int capacity)
        : PoolBase(
              std::make_shared<Cup>(journal),
              [](const CupRef& origin) { return std::make_shared<Cup>(origin->journal); },
              [&journal](const CupRef&) { journal.push_back("destroy"); }, capacity) {}
    using PoolBase::GetOptimalCapacity;
};

TEST(Pools, ItemsMoveBetweenInUseAndWaitingAndHearOfEachStep) {
    std::vector<std::string> journal;
    CupPool pool(journal, 0);
    const CupRef first = pool.Get();
    // The pool started with no room and grew by one for the call. With false it may not grow, so
    // the next Get comes back empty.
    EXPECT_EQ(pool.Capacity(), 1);
    EXPECT_FALSE(pool.Get(false));
    EXPECT_EQ(first->OwnPool, &pool);
    pool.Return(first);
    // The second return is ignored, so the journal has one "return" and the item cannot wait
    // twice.
    pool.Return(first);
    first->OwnPool->Terminate(*first);
    EXPECT_THAT(journal, ElementsAre("generate", "get", "return", "terminate", "destroy"));
    // The item hears "terminate" before the pool destroys it, and afterwards no longer points to
    // the pool.
    EXPECT_FALSE(first->OwnPool);
}

TEST(Pools, ThroughTheItemsSideAnItemThatThePoolDoesNotHoldIsIgnored) {
    std::vector<std::string> journal;
    CupPool pool(journal, 2), other(journal, 1);
    const CupRef held = pool.Get(), stranger = other.Get(), ended = pool.Get();
    pool.Terminate(ended);
    // Drops what was written while the items were made and handed out, so the check for an empty
    // journal covers the ignored calls alone.
    journal.clear();

    IPoolBase& side = pool;
    EXPECT_TRUE(side.Contains(*held));
    // One cup belongs to the other pool and one has already been ended. Both are still alive here
    // through their shared pointers.
    for (Cup* cup : {stranger.get(), ended.get()}) {
        EXPECT_FALSE(side.Contains(*cup));
        side.Return(*cup);
        side.Terminate(*cup);
    }
    EXPECT_THAT(journal, ElementsAre());
    // The stranger is still in use in its own pool: the calls on the wrong pool did not touch it.
    EXPECT_EQ(std::pair(pool.ActiveCount(), other.ActiveCount()), std::pair(1, 1));
    EXPECT_EQ(stranger->OwnPool, &other);

    struct Saucer final : IPoolObject {};
    Saucer saucer;
    EXPECT_THROW(side.Return(saucer), Error) << "an item of another type is a wrong cast";
}

TEST(Pools, CapacityBoundsEveryItemAndShrinkingEndsOnlyWaitingOnes) {
    std::vector<std::string> journal;
    CupPool pool(journal, 8);
    const CupRef a = pool.Get(), b = pool.Get();
    journal.clear();
    pool.Resize(5);
    // The constructor filled all eight places. Two cups are in use, so a capacity of 5 leaves
    // three waiting and ends three.
    EXPECT_EQ(pool.InactiveCount(), 3);
    EXPECT_EQ(std::ranges::count(journal, "destroy"), 3);
    pool.Resize(1);
    // Two cups are in use, so a capacity of 1 is refused as a whole: the waiting cups stay as
    // well.
    EXPECT_EQ(pool.Capacity(), 5);

    pool.Resize(7);  // two empty places
    pool.Prepare(3, false);
    // Three do not fit into two places and the pool may not grow, so none is made, not even the
    // two that would fit.
    EXPECT_EQ(pool.Count(), 5);
    pool.Prepare(2, false);
    EXPECT_EQ(pool.Count(), 7);

    pool.Resize(CupPool::Limit);
    pool.Resize(CupPool::Limit + 1);
    // One above the limit is ignored, while a negative capacity throws.
    EXPECT_EQ(pool.Capacity(), CupPool::Limit);
    EXPECT_THROW(pool.Resize(-1), Error);

    pool.Clear();
    EXPECT_EQ(pool.Count(), 0);
    // Clear() ends the cups in use too, so whoever still holds one finds it without a pool.
    EXPECT_FALSE(a->OwnPool || b->OwnPool);
    // The capacity is the next power of two that holds the count, but at least 4: 5 gives 8 and 9
    // gives 16.
    for (const auto& [count, optimal] : {std::pair{0, 4}, {4, 4}, {5, 8}, {8, 8}, {9, 16}})
        EXPECT_EQ(CupPool::GetOptimalCapacity(count), optimal) << count;
}

TEST(Pools, AFailingGeneratorOrTerminatorIsLoggedAndTheRestGoesOn) {
    ErrorLog errors;
    int made = 0;
    PoolBase<std::shared_ptr<int>> pool(
        std::make_shared<int>(0),
        [&](const std::shared_ptr<int>&) {
            // The second of the three items fails, so the pool starts with two.
            if (++made == 2) throw Error("cracked");
            return std::make_shared<int>(made);
        },
        [](const std::shared_ptr<int>&) { throw Error("stuck"); }, 3);
    EXPECT_EQ(pool.Count(), 2);
    pool.Clear();
    // One error from the generator and one for each of the two items whose end failed: the first
    // failure does not stop Clear() from going on to the second.
    EXPECT_THAT(errors.Take(), SizeIs(3));
    EXPECT_THROW(PoolBase<std::shared_ptr<int>>(
                     nullptr, nullptr, [](auto&) {}, 0),
                 Error);
}

struct Marker : Component {};
using ObjectPoolTest = EngineTest;

TEST_F(ObjectPoolTest, CopiesWaitSwitchedOffUnderTheirParentAndAreDestroyedAtTheEnd) {
    const Ref<Marker> origin = Spawn<Marker>();
    origin->Object().Name = "Coin";
    const Ref<SceneObject> shelf = CurrentScene().Create("Shelf");
    int initialized = 0;
    ObjectPool<Marker> pool(
        origin, shelf, [&](const auto&) { ++initialized; }, 4);
    // The callback ran once for each copy made in advance, before any was asked for.
    EXPECT_EQ(initialized, 4);
    ASSERT_THAT(shelf->Children(), SizeIs(4));
    // Copies keep the plain name of the origin, with nothing added.
    EXPECT_EQ(shelf->Children()[0]->Name, "Coin");
    EXPECT_FALSE(shelf->Children()[0]->IsActive());

    const Ref<Marker> coin = pool.Get();
    coin->SetActive(true);
    pool.Clear();
    // The objects are looked for after a frame has passed. The coin in use, which was switched on,
    // must be gone with the rest.
    Step();
    EXPECT_THAT(shelf->Children(), SizeIs(0));
}

TEST_F(ObjectPoolTest, AMissingResourceIsLoggedEachTimeAndNeverCached) {
    WriteContent("notes/menu.txt", "tea");
    EXPECT_EQ(SimpleResourcePool<TextAsset>::GetResource("notes/menu")->Text, "tea");
    EXPECT_FALSE(SimpleResourcePool<TextAsset>::GetResource("notes/bill"));
    EXPECT_FALSE(SimpleResourcePool<TextAsset>::GetResource("notes/bill"));
    // Two lookups give two errors, so the first failure was not remembered as an answer.
    EXPECT_THAT(Errors.Take(), SizeIs(2));
}

}  // namespace
}  // namespace Testing
