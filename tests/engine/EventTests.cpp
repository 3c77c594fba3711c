/*
 * Checks that event handlers run in the order they were added, that a handler ends with its
 * subscription, and that handlers may unsubscribe or destroy others in the middle of a raise. A
 * Listener ties its subscription to its enabled state, so deactivating or destroying its object
 * also ends its handler.
 */
#include "EngineFixture.h"

#include <vector>

namespace Vantoro {
namespace {

using Testing::EngineTest;

TEST(Event, HandlersRunInOrderAndEndWithTheirSubscription) {
    Event<int> event;
    std::vector<int> heard;
    auto first = event.Add([&](int v) { heard.push_back(v); });
    {
        // This subscription ends with the block, so the raise of 2 reaches the first handler alone
        // and adds 2, but no 20.
        auto second = event.Add([&](int v) { heard.push_back(v * 10); });
        event.Raise(1);
    }
    event.Raise(2);
    first.Reset();
    event.Raise(3);
    EXPECT_EQ(heard, (std::vector<int>{1, 10, 2}));
    EXPECT_TRUE(event.Empty());
}

TEST(Event, HandlerMayUnsubscribeItselfAndOthersDuringARaise) {
    Event<> event;
    Subscription first, second, third, late;
    std::vector<int> heard;
    first = event.Add([&] {
        heard.push_back(1);
        first.Reset();
        // The third handler has not had its turn in this raise yet, and must not get it once its
        // subscription is reset.
        third.Reset();
    });
    second = event.Add([&] {
        heard.push_back(2);
        late = event.Add([&] { heard.push_back(99); }); // added during the raise: heard from the next one
    });
    third = event.Add([&] { heard.push_back(3); });
    event.Raise();
    EXPECT_EQ(heard, (std::vector<int>{1, 2}));
}

class Listener : public Component {
public:
    explicit Listener(Event<>* source) : source(source) {}
    Event<>* source;
    Subscriptions whileEnabled;
    int heard = 0;
    bool destroyOnHear = false;

    void OnEnable() override {
        // A null source leaves whileEnabled empty for a test to fill with its own handler, which
        // still ends in OnDisable.
        if (!source)
            return;
        whileEnabled += source->Add([this] {
            ++heard;
            if (destroyOnHear)
                Destroy(GetObject());
        });
    }
    void OnDisable() override { whileEnabled.Clear(); }
};

TEST_F(EngineTest, HandlerThatDestroysItsOwnerDuringARaiseIsSafe) {
    Event<> event;
    auto& a = scene().CreateObject("a").AddComponent<Listener>(&event);
    a.destroyOnHear = true;
    auto& b = scene().CreateObject("b");
    auto& c = scene().CreateObject("c");
    // b destroys c's object during the raise, before c's handler is reached.
    auto& bl = b.AddComponent<Listener>(nullptr);
    bl.whileEnabled += event.Add([&] { Destroy(c); });
    auto& cl = c.AddComponent<Listener>(nullptr);
    int cHeard = 0;
    cl.whileEnabled += event.Add([&] { ++cHeard; });

    event.Raise();
    Step();
    EXPECT_EQ(cHeard, 0);
    EXPECT_EQ(event.HandlerCount(), 1u); // only b's is left
}

TEST_F(EngineTest, EnableDisableCyclesLeaveOneHandler) {
    Event<> event;
    auto& object = scene().CreateObject("l");
    auto& listener = object.AddComponent<Listener>(&event);
    // Each round ends one subscription and adds one. If OnDisable kept the old one, there would be
    // 6 handlers here and one raise would be heard six times.
    for (int i = 0; i < 5; ++i) {
        object.SetActive(false);
        object.SetActive(true);
    }
    EXPECT_EQ(event.HandlerCount(), 1u);
    event.Raise();
    EXPECT_EQ(listener.heard, 1);
}

} // namespace
} // namespace Vantoro
