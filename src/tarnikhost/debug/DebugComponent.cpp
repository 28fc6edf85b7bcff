#include "tarnikhost/debug/DebugComponent.h"

#include "engine/content/Fields.h"
#include "tarnikhost/host/Helper.h"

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
