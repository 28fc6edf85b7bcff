// Plays the game without a window: on a fixed time step, through real input, drawing only when asked. The playtest
// program and the tests of play both stand on it. What can not be done throws.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "app/Application.h"
#include "base/Clock.h"
#include "engine/Math.h"
#include "engine/input/Device.h"
#include "platform/render/canvas/Pixels.h"

namespace platform {
class GlWindow;
class Renderer;
}  // namespace platform

namespace playtest {

using namespace app;

class Showroom;

struct Settings {
    Options Game{.Seed = 1};
    // The name of a scene, or the path of any template, which is then put on show.
    std::string Scene = StartScene;
    Ticks Now = TicksOf(2026, 1, 1, 12);
    int FramesPerSecond = 60;
    glm::ivec2 Size{750, 1334};
    std::string Locale = "en";
    // Runs before the scene is loaded.
    std::function<void(Application&)> Prepare;
};

// A desktop machine that speaks the language it is told to, and notes how it was asked to vibrate.
struct ScriptedDevice : Device {
    DeviceType Type() const override { return DeviceType::Desktop; }
    std::string Locale() const override { return Language; }
    void PlayHaptic(HapticPreset preset) override { Haptics.push_back(preset); }

    std::string Language;
    std::vector<HapticPreset> Haptics;
};

class Driver {
public:
    // Loads the scene and lets it start.
    explicit Driver(const Settings& settings = {});
    ~Driver();

    // The wall clock moves with the frames.
    void Frames(int count = 1);
    // Runs after every frame while set, to draw or measure as the game plays.
    std::function<void()> AfterFrame;
    void Wait(double seconds);
    bool WaitUntil(const std::function<bool()>& condition, double atMostSeconds);

    // Presses and releases on the topmost button of that name that is not covered.
    void Tap(std::string_view name);
    bool CanTap(std::string_view name) const;

    // The pointer, in pixels from the top left. Each takes a frame.
    void Press(Vec2 point);
    void Move(Vec2 point);
    void Release();

    Pixels Draw();
    void Shot(const std::string& pngFile);

    // Ends the game as a player would, so that the save is complete.
    void Quit();

    // Seconds played.
    double Time() const;
    Application& Game() { return m_Game; }
    ManualClock& WallClock() { return m_Clock; }
    ScriptedDevice& Machine() { return m_Machine; }
    Renderer& Painter();
    Showroom& Show();

private:
    ManualClock m_Clock;
    ScriptedDevice m_Machine;
    std::unique_ptr<GlWindow> m_Window;
    Application m_Game;
    std::unique_ptr<Renderer> m_Renderer;
    std::unique_ptr<Showroom> m_Showroom;
    int m_FramesPerSecond;
    int64_t m_Frames = 0;
};

}  // namespace playtest
