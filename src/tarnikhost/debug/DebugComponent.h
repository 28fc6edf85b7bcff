// Hands the debugger module the source of the debug menu's entries. It draws no menu itself, but can put a grid of
// buttons on the screen for one.
#pragma once

#include <map>
#include <optional>

#include "base/Delegate.h"
#include "engine/canvas/Rect.h"
#include "tarnik/debugger/IDebuggerManager.h"
#include "tarnikhost/host/TarnikComponent.h"

namespace engine {
class Button;
class Canvas;
}  // namespace engine

namespace tarnikhost {

class DebuggerHelperBase : public Component, public IDebugHelper {};

class DefaultDebuggerHelper : public DebuggerHelperBase {
public:
    void InitDebugInfo() override {}
    std::vector<DebugInfo*> GetDebugInfoList() const override { return {}; }
};

class DebugComponent : public TarnikComponent {
public:
    class FpsCounter {
    public:
        explicit FpsCounter(float updateInterval) { SetUpdateInterval(updateInterval); }

        float CurrentFps() const { return m_CurrentFps; }
        float UpdateInterval() const { return m_UpdateInterval; }
        void SetUpdateInterval(float seconds);
        void Update(float elapseSeconds, float realElapseSeconds);
        void Reset();

    private:
        float m_UpdateInterval = 0;
        float m_CurrentFps = 0;
        int m_Frames = 0;
        float m_Accumulator = 0;
        float m_TimeLeft = 0;
    };

    bool DebugInputSwitch = true;
    // The grid of a menu's buttons, in pixels.
    int initPosY = 0, initPosX = 40, width = 240, height = 70;

    // Where the button of that index goes on a screen of that height, in pixels from the top left: down one column,
    // then the next.
    Rect ButtonRect(int index, int screenHeight) const;
    // Shows a button with the caption at the index's place, which calls back when clicked. A second call for the same
    // index changes that button, so it can be made in every frame.
    void AddButton(Delegate<void()> callback, std::string_view caption, int index);

    void Describe(Fields& fields) override;

private:
    void OnWake() override { m_DebuggerManager = WakeWith<IDebuggerManager>("Debugger"); }
    void OnStart() override;

    Ref<IDebuggerManager> m_DebuggerManager;
    std::string m_DebuggerHelperTypeName = "TarnikHost.DefaultDebuggerHelper";
    Ref<DebuggerHelperBase> m_CustomDebugHelper;
    std::optional<FpsCounter> m_FpsCounter;
    Ref<Canvas> m_ButtonCanvas;
    std::map<int, Ref<Button>> m_Buttons;
};

}  // namespace tarnikhost
