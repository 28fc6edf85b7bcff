#include "playtest/Monkey.h"

#include "base/Random.h"
#include "engine/canvas/Pointer.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Screen.h"
#include "platform/services/LocalServices.h"
#include "playtest/Driver.h"

namespace playtest {
namespace {

class Ape {
public:
    explicit Ape(Driver& driver) : m_Driver(driver), m_Dice(Random::Source().Next()) {}

    void Act() {
        const int roll = m_Dice.Range(0, 100);
        if (roll < 35) return TapAButton(m_Dice.Range(1, 3));
        if (roll < 45) return Drag(0);
        if (roll < 55) return Drag(m_Dice.Range(0.f, 0.2f));
        if (roll < 85) return Drag(m_Dice.Range(0.5f, 3.f));
        if (roll < 95) return m_Driver.Wait(m_Dice.Range(0.f, 3.f));
        if (roll < 99) return Upset();
        m_Driver.WallClock().Now += m_Dice.Range(-30, 60) * TicksPerHour;
    }

    void SetServices(StandIn::Answer answer, float delay) {
        LocalServices& services = m_Driver.Game().StandIns();
        for (StandIn* service : std::initializer_list<StandIn*>{&services.Ads, &services.Store}) {
            service->Answers = answer;
            service->Delay = delay;
        }
    }

private:
    Vec2 Anywhere() {
        const Screen& screen = SystemOf<Screen>();
        return Vec2{m_Dice.Value(), m_Dice.Value()} * Vec2(screen.Width(), screen.Height());
    }

    void TapAButton(int times) {
        const auto buttons = SystemOf<Pointer>().TappableControls();
        if (buttons.empty()) return Drag(0);
        const std::string name = buttons[m_Dice.Range(0, static_cast<int>(buttons.size()))].Control->Node().Name;
        for (int i = 0; i < times && m_Driver.CanTap(name); ++i) m_Driver.Tap(name);
    }

    // Held on the open floor, this is a walk.
    void Drag(float seconds) {
        m_Driver.Press(Anywhere());
        if (seconds > 0) {
            m_Driver.Move(Anywhere());
            m_Driver.Wait(seconds);
        }
        m_Driver.Release();
    }

    void Upset() {
        using enum StandIn::Answer;
        constexpr StandIn::Answer Answers[] = {Succeed, Succeed, Succeed, Refuse, Fail};
        SetServices(Answers[m_Dice.Range(0, static_cast<int>(std::size(Answers)))],
                    std::max(0.f, m_Dice.Range(-6.f, 6.f)));
    }

    Driver& m_Driver;
    RandomSource m_Dice;
};

}  // namespace

void Monkey(Driver& driver, double seconds) {
    Ape ape(driver);
    for (const double end = driver.Time() + seconds; driver.Time() < end;) ape.Act();
    ape.SetServices(StandIn::Answer::Succeed, 0);
}

}  // namespace playtest
