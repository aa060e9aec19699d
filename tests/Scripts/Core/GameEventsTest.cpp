/*
 * Pins down how an event calls its subscribers: order, duplicates, removal, edits during a raise,
 * nested raises and memory use. Subscribers mostly append to a shared journal that is compared
 * with the expected sequence, while the free-function test adds up amounts and the last test reads
 * the allocation counter.
 */
#include "Platform/Core/AllocationCounter.h"
#include "Platform/Core/Event.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using Platform::Event;

namespace {

// Two methods of the same signature let tests tell subscriptions apart by method as well as by
// object. The journal is borrowed and must outlive the listener.
struct Listener {
    std::vector<std::string>* journal;
    std::string name;
    void A() { journal->push_back(name + ".A"); }
    void B() { journal->push_back(name + ".B"); }
};

} // namespace

TEST(GameEvents, RaiseRunsSubscriptionsInOrderAndTwiceWhenSubscribedTwice) {
    std::vector<std::string> journal;
    Listener x{&journal, "x"}, y{&journal, "y"};
    Event<> event;
    event.Subscribe(&x, &Listener::A);
    event.Subscribe(&y, &Listener::A);
    event.Subscribe(&x, &Listener::A);
    event.Raise();
    EXPECT_EQ(journal, (std::vector<std::string>{"x.A", "y.A", "x.A"}));
}

TEST(GameEvents, UnsubscribeRemovesTheMostRecentEqualSubscriptionOnly) {
    std::vector<std::string> journal;
    Listener x{&journal, "x"}, y{&journal, "y"};
    Event<> event;
    event.Subscribe(&x, &Listener::A);
    event.Subscribe(&y, &Listener::A);
    event.Subscribe(&x, &Listener::A);
    event.Subscribe(&x, &Listener::B);
    // The later of the two x.A entries goes. Removing the earlier one would give y.A, x.A, x.B
    // instead.
    event.Unsubscribe(&x, &Listener::A);
    event.Unsubscribe(&y, &Listener::B); // not subscribed: nothing changes
    event.Raise();
    EXPECT_EQ(journal, (std::vector<std::string>{"x.A", "y.A", "x.B"}));
}

TEST(GameEvents, ARaiseWorksOnTheListAsItStoodWhenItBegan) {
    std::vector<std::string> journal;
    Event<> event;
    struct SelfEditing {
        Event<>* event;
        std::vector<std::string>* journal;
        void First() {
            journal->push_back("first");
            // Neither edit touches the raise in progress: Second still runs once after its
            // removal, and Third waits for the next raise.
            event->Unsubscribe(this, &SelfEditing::Second);
            event->Subscribe(this, &SelfEditing::Third);
        }
        void Second() { journal->push_back("second"); }
        void Third() { journal->push_back("third"); }
    } editor{&event, &journal};
    event.Subscribe(&editor, &SelfEditing::First);
    event.Subscribe(&editor, &SelfEditing::Second);
    event.Raise();
    EXPECT_EQ(journal, (std::vector<std::string>{"first", "second"}));
    journal.clear();
    event.Raise(); // Third was subscribed again during this raise: it runs from the next one
    EXPECT_EQ(journal, (std::vector<std::string>{"first", "third"}));
    journal.clear();
    // The list is now First, Third, Third, because each of the two earlier raises added one Third.
    event.Raise();
    EXPECT_EQ(journal, (std::vector<std::string>{"first", "third", "third"}));
}

TEST(GameEvents, ANestedRaiseRunsToCompletionInsideTheOuterOne) {
    std::vector<std::string> journal;
    Event<float> killed;
    Event<> paused;
    struct Chain {
        Event<>* paused;
        std::vector<std::string>* journal;
        void OnKilled(float exp) {
            journal->push_back("killed " + std::to_string(static_cast<int>(exp)));
            // The inner raise is not queued: OnPaused finishes before this call returns, so its
            // entry lands between the two written here.
            paused->Raise();
            journal->push_back("kill done");
        }
        void OnPaused() { journal->push_back("paused"); }
    } chain{&paused, &journal};
    killed.Subscribe(&chain, &Chain::OnKilled);
    paused.Subscribe(&chain, &Chain::OnPaused);
    killed.Raise(30.f);
    EXPECT_EQ(journal, (std::vector<std::string>{"killed 30", "paused", "kill done"}));
}

TEST(GameEvents, FreeFunctionsAndEmptySlots) {
    static int calls = 0;
    Event<int> event;
    event.Raise(1); // nobody listens: nothing happens
    auto count = [](int amount) { calls += amount; };
    // Only a lambda without captures converts to a function pointer, which is why the counter is
    // static. Keeping the pointer lets Unsubscribe name the same function.
    void (*function)(int) = count;
    event.Subscribe(function);
    event.Raise(5);
    event.Unsubscribe(function);
    event.Raise(5);
    EXPECT_EQ(calls, 5);
}

TEST(GameEvents, RaiseWithEightSubscribersAllocatesNothing) {
    std::vector<std::string> journal;
    journal.reserve(64);
    std::vector<Listener> listeners(8, Listener{&journal, "l"});
    Event<> event;
    for (auto& l : listeners)
        event.Subscribe(&l, &Listener::B);
    // A first raise takes care of one-time allocations. Clearing the journal keeps its reserved
    // capacity, so the measured raise appends without growing it.
    event.Raise();
    journal.clear();
    auto before = Platform::AllocationCounter::Count();
    event.Raise();
    EXPECT_EQ(Platform::AllocationCounter::Count() - before, 0u);
}
