/*
 * Checks that a handler list calls its handlers in order and stays correct when it changes during
 * a raise or from several threads. A handler is known by identity: copies of one Handler count as
 * the same, while another made from identical code does not. Remove depends on this, and so does
 * EventAccess in unique mode, which works on a list passed to it. A raise runs over the handlers
 * present when it began.
 */
#include "core/HandlerList.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace {

using Framework::EventAccess;
using Framework::Handler;
using Framework::HandlerList;

TEST(HandlerList, RaisesInOrderOfAdding) {
    HandlerList<int> list;
    std::vector<std::string> seen;
    list.Add([&](int v) { seen.push_back("a" + std::to_string(v)); });
    list.Add([&](int v) { seen.push_back("b" + std::to_string(v)); });
    list.Raise(7);
    EXPECT_EQ(seen, (std::vector<std::string>{"a7", "b7"}));
}

TEST(HandlerList, RaisingWithoutHandlersDoesNothing) {
    HandlerList<> list;
    EXPECT_FALSE(list.HasHandlers());
    list.Raise();
    Handler<> none;
    // Adding an empty handler or an empty function is ignored, so Count stays 0 and a raise has
    // nothing empty to call.
    list.Add(none);
    list.Add(std::function<void()>());
    EXPECT_EQ(list.Count(), 0);
}

TEST(HandlerList, CopiesOfAHandlerAreTheSameHandler) {
    HandlerList<> list;
    int calls = 0;
    Handler<> h = [&] { ++calls; };
    Handler<> copy = h;
    Handler<> lookalike = [&] { ++calls; };
    list.Add(h);
    EXPECT_FALSE(list.Remove(lookalike));
    EXPECT_TRUE(list.Remove(copy));
    EXPECT_FALSE(list.Remove(h));
    list.Raise();
    EXPECT_EQ(calls, 0);
}

TEST(HandlerList, AddCombinesButAddUniqueKeepsOne) {
    HandlerList<> list;
    int calls = 0;
    Handler<> h = [&] { ++calls; };
    list.Add(h);
    list.Add(h);
    list.Raise();
    EXPECT_EQ(calls, 2);

    list.Clear();
    calls = 0;
    EventAccess<> unique(list, EventAccess<>::Adding::Unique);
    unique.Add(h);
    unique.Add(h);
    list.Raise();
    EXPECT_EQ(calls, 1);
}

TEST(HandlerList, RemoveTakesTheLatestOccurrence) {
    HandlerList<> list;
    std::string seen;
    Handler<> a = [&] { seen += "a"; };
    Handler<> b = [&] { seen += "b"; };
    list.Add(a);
    list.Add(b);
    list.Add(a);
    // Taking the first "a" instead would leave "ba".
    list.Remove(a);
    list.Raise();
    EXPECT_EQ(seen, "ab");
}

// A handler that removes itself and the next one during a raise: the raise still reaches
// everyone it began with; the next raise sees the change.
TEST(HandlerList, ChangesDuringARaiseSkipNobody) {
    HandlerList<> list;
    std::string seen;
    Handler<> b = [&] { seen += "b"; };
    // Declared before it is assigned, because the lambda needs to capture the handler in order to
    // remove it.
    Handler<> a;
    a = [&] {
        seen += "a";
        list.Remove(a);
        list.Remove(b);
        list.Add([&] { seen += "n"; });
    };
    list.Add(a);
    list.Add(b);
    list.Raise();
    EXPECT_EQ(seen, "ab");
    seen.clear();
    list.Raise();
    EXPECT_EQ(seen, "n");
}

TEST(HandlerList, AddAndRemoveFromManyThreads) {
    HandlerList<> list;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&] {
            for (int i = 0; i < 200; ++i) {
                // A new handler with its own identity each time round, so Remove takes the one
                // this thread added and the list ends empty.
                Handler<> h = [] {};
                list.Add(h);
                list.Raise();
                EXPECT_TRUE(list.Remove(h));
            }
        });
    for (auto& t : threads) t.join();
    EXPECT_EQ(list.Count(), 0);
}

}  // namespace
