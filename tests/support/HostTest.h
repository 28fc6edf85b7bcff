// A fixture with the whole framework running in a scene, on the shipped content.
#pragma once

#include "support/EngineTest.h"
#include "tarnikhost/host/GameEntry.h"

namespace support {

class HostTest : public EngineTest {
protected:
    HostTest();

    // Shuts the framework down and starts it again. The preferences stay.
    void Restart();

    template <class T>
    static T& Host() {
        return *tarnikhost::GameEntry::GetComponent<T>();
    }
};

}  // namespace support
