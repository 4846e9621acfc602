/*
 * Checks that weak references and bound callbacks notice the end of their target: a reference
 * turns null and throws when used, while a callback silently does nothing.
 */
#include <memory>

#include <gtest/gtest.h>

#include "base/errors/Error.h"
#include "base/lifetime/Ref.h"

namespace Base {
namespace {

struct ICounter {
    virtual ~ICounter() = default;
    virtual void Add(int amount) = 0;
};

// With a virtual base, turning a Counter pointer into an ICounter pointer needs a look into the
// living object.
struct Counter : Tracked, virtual ICounter {
    void Add(int amount) override { total += amount; }
    int total = 0;
};

TEST(Ref, NeverReachesADestroyedTargetOrItsSuccessor) {
    auto counter = std::make_unique<Counter>();
    const Ref<Counter> whole = counter.get();
    const Ref<ICounter> part = whole;
    part->Add(2);
    EXPECT_EQ(whole->total, 2);

    counter.reset();
    const Counter successor;
    EXPECT_FALSE(whole);
    EXPECT_EQ(part.Get(), nullptr);
    EXPECT_THROW(part->Add(1), NullReferenceError);
}

TEST(Ref, ABoundCallbackIsDroppedWithItsObject) {
    auto counter = std::make_unique<Counter>();
    int calls = 0;
    const std::function<void(int)> method = counter->Bind(&Counter::Add);
    const std::function<void()> lambda = counter->Bind([&] { ++calls; });
    method(3);
    lambda();
    EXPECT_EQ(counter->total, 3);

    counter.reset();
    // The target is gone, so neither call has an effect and the lambda's count stays at 1.
    method(3);
    lambda();
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace Base
