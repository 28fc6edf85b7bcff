// Lets what the player is led to in the world be seen through a piece of interface in front of it: while a focus
// (`CanvasSystem::Foci`) lies under its rectangle, the group on its object fades, and it comes back once the focus has
// moved on. It is still the interface meanwhile: it takes the pointer and keeps labels in the world off it.
#pragma once

#include "engine/canvas/CanvasElement.h"

namespace engine {

class GivesWayToFocus : public Component {
public:
    // How opaque the group is drawn over the focus.
    float Opacity = 0.35f;
    // Whose rectangle counts: this object's if none.
    Ref<RectTransform> Area;

    void Describe(Fields& fields) override;
    bool IsGivingWay() const { return m_IsOver; }

private:
    void OnLateFrame() override;
    void OnDisable() override;

    Ref<CanvasGroup> m_Group;
    bool m_IsOver = false;
};

}  // namespace engine
