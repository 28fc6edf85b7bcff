// Plays as a person would: it reads the game to decide, but acts only by dragging the joystick and tapping buttons.
// It watches no ads and buys nothing.
#pragma once

#include <optional>
#include <vector>

#include "playtest/Driver.h"
#include "playtest/Errands.h"

namespace playtest {

// A player who is on the way elsewhere steps round a pad rather than over it, which would take the money, and with
// empty hands round a station's take point, which would fill them with food that keeps them from plates. Where the
// straight way from here to the place ahead crosses such a place that is not the errand's, this is the place beside it
// to walk to first, from which both legs run over clear floor; nothing if the way crosses none or there is no such
// place.
std::optional<engine::Vec3> RoundAPad(const engine::Vec3& here, const engine::Vec3& ahead,
                                      const engine::SceneObject* errand, float radius);

class Autoplayer {
public:
    // Waits until the game has loaded.
    explicit Autoplayer(Driver& driver, Spending spending = Spending::Sensibly);

    void PlayFor(double seconds);
    // These throw, with what they were waiting for, when nothing has advanced for ten minutes of play.
    void PlayToLevel(int level);
    void PlayToWorld(int worldID);
    void PlayUntil(const std::function<bool()>& isReached);

    // Of all waits so far for the next step, hire or upgrade, in seconds.
    double LongestWait() const { return m_LongestWait; }
    // The steps that were under way during that wait.
    const std::string& LongestWaitFor() const { return m_LongestWaitFor; }
    // When a guest first paid at a desk, if that was seen: only a world that has no desk yet is watched for it.
    std::optional<double> FirstSale() const { return m_FirstSale; }

private:
    // Each call takes at least a frame.
    void Act();
    // False if no dialog is in the way.
    bool AnswerDialog();
    // False unless the map is shown, or it is time to open it.
    bool Travel();
    void RunErrand();
    void SteerTowards(const Vec3& way);
    void LetGo();
    void TapAt(Vec2 screenPoint);
    std::string Predicament() const;
    void WatchForFirstSale();

    Driver& m_Driver;
    Errands m_Errands;
    std::optional<Errand> m_Errand;
    double m_GiveUpAt = 0;
    std::vector<Vec3> m_Path;
    double m_NextSearchAt = 0;
    // Whether the player has moved since the last look, and till when he aims past the path's next corner.
    Vec3 m_StallFrom{0};
    double m_StallCheckAt = 0;
    double m_AimPastUntil = 0;
    double m_NextLookAt = 0;
    bool m_HoldsJoystick = false;
    Vec2 m_JoystickSpot{0};
    int m_WantedWorld = 0;
    double m_LongestWait = 0;
    std::string m_LongestWaitFor;
    bool m_WatchesForSale = false;
    std::optional<double> m_FirstSale;
};

}  // namespace playtest
