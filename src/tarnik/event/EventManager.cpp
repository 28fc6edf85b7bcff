#include "tarnik/Modules.h"
#include "tarnik/event/EventPool.h"
#include "tarnik/event/IEventManager.h"

namespace tarnik {
namespace {

class EventManager final : public TarnikModule, public IEventManager {
public:
    int Priority() const override { return 7; }
    void Update(float elapseSeconds, float realElapseSeconds) override {
        m_Pool.Update(elapseSeconds, realElapseSeconds);
    }
    void Shutdown() override { m_Pool.Shutdown(); }

    int EventHandlerCount() const override { return m_Pool.EventHandlerCount(); }
    int EventCount() const override { return m_Pool.EventCount(); }
    int Count(int id) const override { return m_Pool.Count(id); }
    bool Check(int id, const GameEventHandler& handler) const override { return m_Pool.Check(id, handler); }
    void Subscribe(int id, const GameEventHandler& handler) override { m_Pool.Subscribe(id, handler); }
    void Unsubscribe(int id, const GameEventHandler& handler) override { m_Pool.Unsubscribe(id, handler); }
    void SetDefaultHandler(const GameEventHandler& handler) override { m_Pool.SetDefaultHandler(handler); }
    void Fire(const UserData& sender, GameEventArgs* e) override { m_Pool.Fire(sender, e); }
    void FireNow(const UserData& sender, GameEventArgs* e) override { m_Pool.FireNow(sender, e); }

private:
    EventPool<GameEventArgs> m_Pool{EventPoolMode::AllowNoHandler | EventPoolMode::AllowMultiHandler};
};

}  // namespace

void RegisterEventModule() {
    RegisterModule<IEventManager, EventManager>("Event");
}

}  // namespace tarnik
