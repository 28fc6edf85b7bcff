/*
 * Checks event dispatch with small listeners that append their letter to one shared string, so the
 * order of delivery reads as text. Send delivers a Ping inside the call through FireNow, while
 * events given to Fire wait for TarnikEntry::Update. One-shot hooks in the listeners change
 * subscriptions or fire further events in the middle of a dispatch.
 */
#include "tarnik/CoreTest.h"
#include "tarnik/event/EventPool.h"
#include "tarnik/event/IEventManager.h"

namespace tarnik {
namespace {

struct Ping : PooledEvent<Ping> {
    std::string Text;
    int Count = 10;
    auto Payload() { return std::tie(Text, Count); }
};

struct Pong : PooledEvent<Pong> {};

class Events : public testing::Test {
protected:
    struct Listener {
        void Hear() {
            Heard += Name;
            // Then is emptied before it runs, so a hook acts once. Left in place, a's hook in the
            // next test but one would run again on the third Send and fail on removing b a second
            // time.
            if (const auto then = std::exchange(Then, nullptr)) then();
        }

        std::string& Heard;
        char Name;
        std::function<void()> Then;
    };

    template <class E>
    void Add(Listener& listener) {
        events.Subscribe(E::EventId(), Subscription::To<E>(&listener, &Listener::Hear).Handler);
    }

    template <class E>
    void Remove(Listener& listener) {
        // Builds a new handler instead of keeping the subscribed one, so removal relies on
        // handlers matching by listener and method.
        events.Unsubscribe(E::EventId(), Subscription::To<E>(&listener, &Listener::Hear).Handler);
    }

    std::string Send() {
        heard.clear();
        events.FireNow(this, Ping::Create());
        return heard;
    }

    IEventManager& events = Module<IEventManager>();
    std::string heard;
    Listener a{heard, 'a'}, b{heard, 'b'}, c{heard, 'c'}, d{heard, 'd'};
};

TEST_F(Events, OneUpdateDrainsWhatHandlersFireMeanwhile) {
    const auto echo = [this](const UserData& sender, const Ping& e) {
        heard += Format("{0}{1} ", e.Text, e.Count);
        // The sender doubles as a flag: "first" has one and is echoed, while "second" and the echo
        // itself have none, which ends the chain.
        if (sender) events.Fire(nullptr, Ping::Create("echo"));
    };
    events.Subscribe(Ping::EventId(), Subscription::To<Ping>(echo).Handler);
    events.Fire(this, Ping::Create("first", 1));
    events.Fire(nullptr, Ping::Create("second", 2));
    EXPECT_EQ(heard, "");
    TarnikEntry::Update(0, 0);
    EXPECT_EQ(heard, "first1 second2 echo10 ");
    EXPECT_EQ(Ping::Create()->Count, 10);
}

TEST_F(Events, DispatchSeesChangesExceptAfterItsLastHandler) {
    for (Listener* listener : {&a, &b, &c}) Add<Ping>(*listener);
    // a takes out itself and b before b's turn and appends d, so this pass reads a, c, d.
    a.Then = [&] {
        Remove<Ping>(a);
        Remove<Ping>(b);
        Add<Ping>(d);
    };
    EXPECT_EQ(Send(), "acd");
    // d is the last handler when it adds a, so a misses this pass and is heard in the next one.
    d.Then = [&] { Add<Ping>(a); };
    EXPECT_EQ(Send(), "cd");
    EXPECT_EQ(Send(), "cda");
}

TEST_F(Events, LeavingOneEventDoesNotSkipAnotherThatIsUnderWay) {
    Add<Ping>(a);
    Add<Ping>(b);
    Add<Pong>(c);
    Add<Pong>(b);
    a.Then = [&] { events.FireNow(this, Pong::Create()); };
    // Runs inside the Pong fired from a's Ping handler, when b is next in line for Ping. b loses
    // its Pong but must still hear the Ping, hence "acb".
    c.Then = [&] { Remove<Pong>(b); };
    EXPECT_EQ(Send(), "acb");
}

TEST_F(Events, AThrowingHandlerReleasesItsEventAndLeavesTheOuterDispatchWhole) {
    Add<Ping>(a);
    Add<Ping>(b);
    Add<Pong>(c);
    Add<Pong>(d);
    const Ref inner = Pong::Create();
    // c throws before d is reached. The error is caught inside a's hook, so the Ping dispatch goes
    // on to b.
    a.Then = [&] { EXPECT_THROW(events.FireNow(this, inner), base::Error); };
    c.Then = [] { throw base::Error("fault"); };
    EXPECT_EQ(Send(), "acb");
    EXPECT_FALSE(inner);
}

TEST_F(Events, ModesLimitTheHandlers) {
    const int id = Ping::EventId();
    Add<Ping>(a);
    EXPECT_THAT([&] { Add<Ping>(a); }, Fails(Format("Event '{0}' not allow duplicate handler.", id)));
    EXPECT_THAT([&] { Remove<Ping>(b); }, Fails(Format("Event '{0}' not exists specified handler.", id)));

    EventPool<GameEventArgs> strict(EventPoolMode::Default);
    const GameEventHandler handler = Subscription::To<Ping>(&a, &Listener::Hear).Handler;
    EXPECT_THAT([&] { strict.FireNow(this, Ping::Create()); }, Fails(Format("Event '{0}' not allow no handler.", id)));
    // The default handler satisfies the need for a handler, yet does not count as a subscribed
    // one: the first Subscribe below still succeeds.
    strict.SetDefaultHandler(handler);
    strict.FireNow(this, Ping::Create());
    EXPECT_EQ(heard, "a");
    strict.Subscribe(id, handler);
    EXPECT_THAT([&] { strict.Subscribe(id, handler); }, Fails(Format("Event '{0}' not allow multi handler.", id)));
}

}  // namespace

}  // namespace tarnik
