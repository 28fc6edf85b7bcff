#include "tarnikhost/debug/DebugComponent.h"

#include "engine/canvas/Button.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/content/Fields.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Screen.h"
#include "tarnikhost/host/Helper.h"
#include "tarnikhost/ui/UIComponent.h"

namespace tarnikhost {

void DebugComponent::FpsCounter::SetUpdateInterval(float seconds) {
    if (seconds <= 0) return Log::Error("OnUpdate interval is invalid.");
    m_UpdateInterval = seconds;
    Reset();
}

void DebugComponent::FpsCounter::Update(float, float realElapseSeconds) {
    ++m_Frames;
    m_Accumulator += realElapseSeconds;
    m_TimeLeft -= realElapseSeconds;
    if (m_TimeLeft > 0) return;
    m_CurrentFps = m_Accumulator > 0 ? m_Frames / m_Accumulator : 0;
    m_Frames = 0;
    m_Accumulator = 0;
    m_TimeLeft += m_UpdateInterval;
}

void DebugComponent::FpsCounter::Reset() {
    m_CurrentFps = m_Accumulator = m_TimeLeft = 0;
    m_Frames = 0;
}

Rect DebugComponent::ButtonRect(int index, int screenHeight) const {
    const int rows = (screenHeight - initPosY) / height - 1;
    int column = 0;
    if (rows > 0 && index > rows) {
        column = index / rows;
        index -= rows * column;
    }
    const Vec2 min(initPosX + column * width, initPosY + index * height);
    return {min, min + Vec2(width, height)};
}

void DebugComponent::AddButton(Delegate<void()> callback, std::string_view caption, int index) {
    constexpr int InFrontOfForms = 1000;
    constexpr float Gap = 2;
    const Color Face{0.15f, 0.15f, 0.15f, 0.85f};
    const Screen& screen = SystemOf<Screen>();
    if (!m_ButtonCanvas) {
        m_ButtonCanvas = &Adopt(SceneObject::Create(""), "Debug Buttons").AddComponent<Canvas>();
        m_ButtonCanvas->Mode = CanvasMode::Camera;
        // Over every form, where there are any; over the world otherwise.
        m_ButtonCanvas->Camera = UIComponent::UICamera;
        m_ButtonCanvas->SortingLayer = NameOf(WindowType::System);
        m_ButtonCanvas->SortingOrder = InFrontOfForms;
    }
    // One unit of the canvas is one pixel.
    m_ButtonCanvas->ReferenceSize = screen.Size();

    Ref<Button>& button = m_Buttons[index];
    if (!button) {
        SceneObject& node = SceneObject::Create(Format("Debug Button {0}", index), &m_ButtonCanvas->Node());
        button = &node.AddComponent<Button>();
        Image& face = SceneObject::Create("Face", &node).AddComponent<Image>();
        face.Transform().Stretch();
        face.Transform().SetOffsets(Vec2(Gap), Vec2(-Gap));
        face.Color = Face;
        button->Target = &face;
        Label& text = SceneObject::Create("Caption", &node).AddComponent<Label>();
        text.Transform().Stretch();
        text.Color = Color{};
    }
    const Rect place = ButtonRect(index, screen.Height());
    RectTransform& rect = button->Transform();
    rect.SetAnchors(Vec2(0, 1), Vec2(0, 1));
    rect.SetPivot(Vec2(0, 1));
    rect.SetSizeDelta(place.Size());
    rect.SetAnchoredPosition(Vec2(place.Min.x, -place.Min.y));
    button->Node().GetComponentInChildren<Label>()->Text = caption;
    button->Clicked.Clear();
    button->Clicked.Add(callback);
}

void DebugComponent::Describe(Fields& fields) {
    fields.Optional("DebugInputSwitch", DebugInputSwitch);
    fields.Optional("DebuggerHelperTypeName", m_DebuggerHelperTypeName);
    fields.Optional("CustomDebugHelper", m_CustomDebugHelper);
}

void DebugComponent::OnStart() {
    constexpr float FpsInterval = 0.5f;
    const Ref helper = Helper::CreateHelper<DebuggerHelperBase>(m_DebuggerHelperTypeName, m_CustomDebugHelper);
    if (!helper) return Log::Error("Can not create debugger helper.");
    Adopt(helper->Node(), "Debugger Helper");
    m_DebuggerManager->SetDebugHelper(helper);
    helper->InitDebugInfo();
    m_FpsCounter.emplace(FpsInterval);
}

}  // namespace tarnikhost
