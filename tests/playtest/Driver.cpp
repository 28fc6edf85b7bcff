/*
 * Runs the game on a simulated clock and turns script actions into engine input. Everything that
 * takes time goes through one frame loop, which moves the wall clock, runs the engine by a fixed
 * step and then calls the hook. Window and renderer are made when first needed, so a run that
 * never draws makes neither.
 */
#include "playtest/Driver.h"

#include "app/GameStatus.h"

#include "base/Format.h"
#include "engine/canvas/Pointer.h"
#include "engine/content/ContentLibrary.h"
#include "engine/input/Input.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Screen.h"
#include "platform/render/Renderer.h"
#include "platform/window/GlWindow.h"
#include "playtest/Showroom.h"

namespace playtest {
namespace {

// Scripts count from the top of the screen, the engine from its bottom.
Vec2 Flipped(Vec2 point) {
    // On a screen 1334 high, 100 becomes 1234. Applied twice it gives back the same point.
    return {point.x, SystemOf<Screen>().Size().y - point.y};
}

std::optional<Vec2> TapPointOf(std::string_view name) {
    for (const Pointer::Tappable& button : SystemOf<Pointer>().TappableControls()) {
        if (button.Control->Node().Name == name) return button.ScreenPoint;
    }
    return std::nullopt;
}

}  // namespace

// The game keeps to the clock and machine it is given by pointer, so both are declared before it.
// Their values, the screen size and Prepare must all come before the scene is loaded.
Driver::Driver(const Settings& settings)
    : m_Game(settings.Game, {.Clock = &m_Clock, .Machine = &m_Machine}), m_FramesPerSecond(settings.FramesPerSecond) {
    m_Clock.Now = settings.Now;
    m_Machine.Language = settings.Locale;
    Engine& engine = m_Game.Engine();
    engine.SystemOf<Screen>().SetNativeSize(settings.Size.x, settings.Size.y);
    if (settings.Prepare) settings.Prepare(m_Game);
    if (engine.Content().HasDocument(settings.Scene)) {
        m_Showroom = std::make_unique<Showroom>(engine.Content().Prototype(settings.Scene));
    } else {
        engine.LoadScene(settings.Scene);
    }
    // A step of no length, not counted in the time played.
    engine.RunFrame(0);
}

// Defined here because the header only declares the types that the unique pointers delete.
Driver::~Driver() = default;

void Driver::Frames(int count) {
    // Differences of running totals, so that rounding never adds up: at 100 ticks and 60 frames a
    // second the first frames would take 1, 2 and 2 ticks, and all 60 exactly 100.
    const auto ticksAt = [&](int64_t frame) { return frame * TicksPerSecond / m_FramesPerSecond; };
    for (int i = 0; i < count; ++i, ++m_Frames) {
        m_Clock.Now += ticksAt(m_Frames + 1) - ticksAt(m_Frames);
        m_Game.Engine().RunFrame(1.f / static_cast<float>(m_FramesPerSecond));
        app::AllowSavingOnceLoaded();
        // The frame is counted only after this, so Time() in the hook is still that of the frame's
        // start. A hook that ran frames would call itself without end.
        if (AfterFrame) AfterFrame();
    }
}

void Driver::Wait(double seconds) {
    Frames(static_cast<int>(std::lround(seconds * m_FramesPerSecond)));
}

bool Driver::WaitUntil(const std::function<bool()>& condition, double atMostSeconds) {
    // The condition is tested before the first frame and once more after the last, before giving
    // up.
    for (const double end = Time() + atMostSeconds; !condition(); Frames()) {
        if (Time() >= end) return false;
    }
    return true;
}

void Driver::Tap(std::string_view name) {
    const std::optional<Vec2> point = TapPointOf(name);
    if (!point) throw Error(Format("There is no button '{0}' that can be tapped.", name));
    // The button's point counts from the bottom and Press flips what it gets, hence the flip here.
    Press(Flipped(*point));
    Release();
}

bool Driver::CanTap(std::string_view name) const {
    return TapPointOf(name).has_value();
}

void Driver::Press(Vec2 point) {
    SystemOf<Input>().MoveMouse(Flipped(point));
    SystemOf<Input>().SetMouseButton(true);
    Frames();
}

void Driver::Move(Vec2 point) {
    SystemOf<Input>().MoveMouse(Flipped(point));
    Frames();
}

void Driver::Release() {
    SystemOf<Input>().SetMouseButton(false);
    Frames();
}

Pixels Driver::Draw() {
    return Painter().Draw().Read();
}

void Driver::Shot(const std::string& pngFile) {
    SavePng(Draw(), pngFile);
}

double Driver::Time() const {
    return static_cast<double>(m_Frames) / m_FramesPerSecond;
}

Renderer& Driver::Painter() {
    // The renderer needs the window's OpenGL context, so the window comes first.
    if (!m_Window) m_Window = std::make_unique<GlWindow>(GlWindow::Kind::Offscreen, "playtest");
    if (!m_Renderer) m_Renderer = std::make_unique<Renderer>(m_Game.Engine().Content(), m_Game.Typeface());
    return *m_Renderer;
}

Showroom& Driver::Show() {
    if (!m_Showroom) throw Error("Nothing is on show: name a template with --scene.");
    return *m_Showroom;
}

void Driver::Quit() {
    // It was built on the game's content and typeface, so it goes before the game ends.
    m_Renderer.reset();
    m_Game.Quit();
}

}  // namespace playtest
