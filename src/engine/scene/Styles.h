// The looks that the scene wears now, most particular first, such as a world's place and then its theme. Pictures and
// models that come in several styles show the first of these that they have, and their plain look for any other.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/System.h"

namespace engine {

class Styles : public System {
public:
    Styles() : System(Phase::Never) {}

    const std::vector<std::string>& Worn() const { return m_Worn; }
    // Changes whenever Worn does, so that what follows the styles knows when to look again.
    int Version() const { return m_Version; }

    // The wearer keeps them on until it takes them off or another wears its own.
    void Wear(const void* wearer, std::vector<std::string> styles);
    void TakeOff(const void* wearer);

private:
    const void* m_Wearer = nullptr;
    std::vector<std::string> m_Worn;
    int m_Version = 0;
};

// Wears its styles while it is enabled: a world's root names the world's place.
class WornStyles : public Component {
public:
    std::vector<std::string> Names;

    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void OnDisable() override;
};

// Each time it is enabled, shows the one of its children that is named after the first worn style that it has, or
// else the one named `Default`, and hides the others.
class StyledChildren : public Component {
private:
    void OnEnable() override;
};

}  // namespace engine
