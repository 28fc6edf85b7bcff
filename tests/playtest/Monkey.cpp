#include "playtest/Monkey.h"

#include <nlohmann/json.hpp>
#include <set>

#include "base/Format.h"
#include "base/Random.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/Pointer.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Screen.h"
#include "game/shell/Lauch.h"
#include "platform/services/LocalServices.h"
#include "playtest/Autoplayer.h"
#include "playtest/Driver.h"
#include "playtest/Ledger.h"
#include "playtest/State.h"
#include "tarnikhost/ui/UIComponent.h"
#include "tarnikhost/ui/UIForm.h"
#include "ui/guide/UIGuide.h"
#include "world/model/DataWorld.h"

namespace playtest {
namespace {

using namespace game;

// Longer than any transition or countdown of the game.
constexpr double LongestHelplessness = 30;
// Longer than the longest delay of an answer, and than an ad's countdown.
constexpr double SettlingSeconds = 10;

// Of the player's own currencies: gold also comes from the floor while a finger is on a button.
bool OnlyGains(const Purses& before, const Purses& after) {
    const Purses changes = Changes(before, after);
    return std::ranges::none_of(changes, [](const auto& each) { return each.second < 0; }) &&
           std::ranges::any_of(changes, [](const auto& each) { return each.first.first == 0; });
}

class Ape {
public:
    Ape(Driver& driver, Ledger& books)
        : m_Driver(driver), m_Books(books), m_Dice(Random::Source().Next()), m_HelplessSince(driver.Time()) {}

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

    // A dialog on top that offers nothing of its own to press, for longer than any animation, holds the player for
    // good. A guide's hole is its own only if it shows one of its controls: one that leads into a form under it, or
    // into one that has closed, leaves the dialog dead.
    void LookForAStuckScreen() {
        const Ref<UIForm> dialog = Lauch::UI ? Lauch::UI->TopDialog() : nullptr;
        if (dialog) FormsSeen.insert(dialog->Logic()->GetType().Name);
        if (!dialog || OffersSomething(*dialog)) {
            m_HelplessSince = m_Driver.Time();
        } else if (m_Driver.Time() - m_HelplessSince > LongestHelplessness) {
            m_Books.Note(Format("{0} stood open for {1} seconds with nothing of its own to press",
                                dialog->Logic()->GetType().Name, LongestHelplessness));
        }
    }

    void SetServices(StandIn::Answer answer, float delay) {
        LocalServices& services = m_Driver.Game().StandIns();
        for (StandIn* service : std::initializer_list<StandIn*>{&services.Ads, &services.Store}) {
            service->Answers = answer;
            service->Delay = delay;
        }
    }

    int DoubleTaps = 0;
    std::set<std::string> FormsSeen;

private:
    Vec2 Anywhere() {
        const Screen& screen = SystemOf<Screen>();
        return Vec2{m_Dice.Value(), m_Dice.Value()} * Vec2(screen.Width(), screen.Height());
    }

    // Tapped more than once, a button that only pays is to pay once for what its form offers. A form that offers
    // something else after the first tap, such as the next milestone, shows it in other words.
    void TapAButton(int times) {
        const auto buttons = SystemOf<Pointer>().TappableControls();
        if (buttons.empty()) return Drag(0);
        const Pointer::Tappable button = buttons[m_Dice.Range(0, static_cast<int>(buttons.size()))];
        const std::vector<std::string> offer = WordsAround(*button.Control);
        int paid = 0;
        for (int i = 0; i < times && IsTappable(button); ++i) {
            const Purses before = PursesNow();
            const bool isSameOffer = WordsAround(*button.Control) == offer;
            m_Driver.Press({button.ScreenPoint.x, SystemOf<Screen>().Height() - button.ScreenPoint.y});
            m_Driver.Release();
            paid += isSameOffer && OnlyGains(before, PursesNow());
        }
        DoubleTaps += times > 1;
        if (paid > 1) m_Books.Note(Format("{0} paid each of {1} taps in a row", button.Control->Node().Path(), paid));
    }

    static bool OffersSomething(const UIForm& dialog) {
        const Ref<UIGuide> guide = Lauch::UI->GetUIForm<UIGuide>();
        return std::ranges::any_of(SystemOf<Pointer>().TappableControls(), [&](const Pointer::Tappable& button) {
            const Ref<UIForm> form = button.Control->Node().GetComponentInParent<UIForm>();
            return form == &dialog || (guide && form == guide->UIForm() && guide->PointsInto() == &dialog);
        });
    }

    // The texts of the form that the control is on.
    static std::vector<std::string> WordsAround(const Component& control) {
        const Ref<UIForm> form = control.Node().GetComponentInParent<UIForm>();
        std::vector<std::string> words;
        if (!form) return words;
        for (const Ref<TextGraphic>& label : form->Node().GetComponentsInChildren<TextGraphic>()) {
            words.push_back(label->Text);
        }
        return words;
    }

    static bool IsTappable(const Pointer::Tappable& button) {
        return button.Control && std::ranges::any_of(SystemOf<Pointer>().TappableControls(), [&](const auto& each) {
                   return each.Control == button.Control && each.ScreenPoint == button.ScreenPoint;
               });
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
    Ledger& m_Books;
    RandomSource m_Dice;
    double m_HelplessSince;
};

// After the rampage a player must be able to go on: back to the latest world, and there to the next level. A world
// whose levels are all reached is played on for a while.
void GoOn(Driver& driver) {
    constexpr double PlayOnSeconds = 300;
    Autoplayer player(driver);
    player.PlayToWorld(Lauch::World->MaxWorldID->Value());
    const LevelInfo& level = *Lauch::World->WorldInfo->LevelInfo;
    if (level.LevelConfigInfo && level.Level->Value() < LevelInfo::LevelThatOpensNextWorld) {
        return player.PlayToLevel(level.Level->Value() + 1);
    }
    player.PlayFor(PlayOnSeconds);
}

}  // namespace

std::string Monkey(Driver& driver, double seconds) {
    std::vector<std::string> faults;
    std::string counts;
    {
        const Autoplayer waitsForTheGame(driver);
        Ledger books(driver.Game().StandIns());
        Ape ape(driver, books);
        for (const double end = driver.Time() + seconds; driver.Time() < end;) {
            ape.Act();
            books.Keep();
            ape.LookForAStuckScreen();
        }
        ape.SetServices(StandIn::Answer::Succeed, 0);
        if (driver.CanTap("PurchaseCancel")) driver.Tap("PurchaseCancel");
        driver.Wait(SettlingSeconds);
        books.Close();
        faults = books.Faults();
        nlohmann::ordered_json summary{{"ads_watched", books.AdsWatched},
                                       {"ads_paid", books.AdsPaid},
                                       {"purchases", books.Purchases},
                                       {"double_taps", ape.DoubleTaps},
                                       {"dialogs_seen", ape.FormsSeen}};
        counts = summary.dump();
    }
    std::ranges::move(FaultsInTheBooks(), std::back_inserter(faults));
    if (!faults.empty()) {
        std::string found = "The monkey found";
        for (const std::string& fault : faults) found += (found.ends_with('d') ? ": " : "; ") + fault;
        throw Error(found);
    }
    GoOn(driver);
    return counts;
}

}  // namespace playtest
