/*
 * Pins down how an event treats its handlers while the list, the listeners or the event itself
 * change. Most tests let handlers append to one string, so its final text shows both which
 * handlers ran and in what order.
 */
#include <memory>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "base/errors/Error.h"
#include "base/events/Event.h"

namespace Base {
namespace {

struct Listener : Tracked {
    explicit Listener(std::string& trace) : trace(trace) {}
    void Hear(const std::string& word) { trace += word; }
    void Shout(std::string word) { trace += word + "!"; }
    // Refers to the test's own string, which therefore has to outlive the listener.
    std::string& trace;
};

TEST(Event, AHandlerIsItsObjectAndMethod) {
    std::string trace;
    Listener first(trace), second(trace);
    Event<std::string> event;
    event.Add(&first, &Listener::Hear);
    event.Add(&second, &Listener::Shout);
    // A repeated pair is a second subscription, so "a" gives "a", "a!" and "a" again.
    event.Add(&first, &Listener::Hear);
    event.Raise("a");
    EXPECT_EQ(trace, "aa!a");

    // Takes away the latest match only: "bb!" means the first Hear still runs before Shout. The
    // two removals below match no pair and change nothing.
    event.Remove(&first, &Listener::Hear);
    event.Remove(&first, &Listener::Shout);
    event.Remove(&second, &Listener::Hear);
    trace.clear();
    event.Raise("b");
    EXPECT_EQ(trace, "bb!");
}

TEST(Event, ARaiseWalksTheListAsItStoodWhenItBegan) {
    std::string trace;
    auto event = std::make_unique<Event<>>();
    HandlerId second{};
    event->Add([&] {
        trace += '1';
        // The first raise still calls the removed handler and not the one just added, giving "12";
        // the second gives "13".
        event->Remove(second);
        event->Add([&] { trace += '3'; });
    });
    second = event->Add([&] { trace += '2'; });
    event->Raise();
    event->Raise();
    EXPECT_EQ(trace, "1213");

    event->Clear();
    // Destroys the event from inside its own raise; the handler after it must still run and add
    // the 4.
    event->Add([&] { event.reset(); });
    event->Add([&] { trace += '4'; });
    event->Raise();
    EXPECT_EQ(trace, "12134");
}

TEST(Event, HandlersOfADestroyedObjectAreSkippedEvenInMidRaise) {
    std::string trace;
    auto listener = std::make_unique<Listener>(trace);
    Event<std::string> event;
    const HandlerId killer = event.Add([&](const std::string&) { listener.reset(); });
    event.Add(listener.get(), &Listener::Hear);
    // Passing the listener ties this lambda to its life, though the lambda never uses it.
    event.Add(listener.get(), [&](const std::string& word) { trace += word; });
    event.Raise("a");
    EXPECT_EQ(trace, "");
    event.Remove(killer);
    EXPECT_TRUE(event.Empty());
}

TEST(Event, AThrowingHandlerEndsTheRaise) {
    Event<> event;
    event.Add([] { throw Error("no"); });
    event.Add([] { FAIL(); });
    EXPECT_THROW(event.Raise(), Error);
}

TEST(Event, OtherThreadsMaySubscribeDuringRaises) {
    Event<> event;
    int calls = 0;
    event.Add([&] { ++calls; });
    // Declared after the event and the counter, so it is joined before either is destroyed. The
    // counter needs no lock, since only raises on the test's thread change it.
    std::jthread subscriber([&] {
        for (int i = 0; i < 2000; ++i) event.Remove(event.Add([] {}));
    });
    for (int i = 0; i < 2000; ++i) event.Raise();
    EXPECT_EQ(calls, 2000);
}

}  // namespace
}  // namespace Base
