// What follows one world's level-ups: a popup for each level, one after another, and then the first world's pointers
// at what those levels opened. Each popup that is due holds one pause of the guide, which the popup ends as it closes.
#pragma once

#include <deque>

#include "game/Prelude.h"

namespace game {

struct UIMainBind;

class LevelUpSequence {
public:
    void Add(int level);
    // While the HUD is closed, the popups that are due hold no pauses.
    void SetSuspended(bool isSuspended);
    void Update(float elapseSeconds, const UIMainBind& hud);

private:
    struct DuePopup {
        int Level;
        float SecondsLeft;
    };

    void OpenUIUpgrade(int level);
    void Point(const UIMainBind& hud);

    std::deque<DuePopup> m_Popups;
    bool m_IsPassPointerDue = false;
    bool m_IsMapPointerDue = false;
    // The guide shows one pointer at a time, so the next waits for the tap.
    bool m_IsPointing = false;
};

}  // namespace game
