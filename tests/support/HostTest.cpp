/*
 * Registers the host's types and defines the scene before Restart first loads it, then plays one
 * frame.
 */
#include "support/HostTest.h"

#include "tarnikhost/TarnikHostTypes.h"

namespace support {

HostTest::HostTest() : EngineTest({"content"}) {
    tarnikhost::RegisterTarnikHostTypes();
    Define("scenes/host", "children: [{use: templates/framework}]");
    Restart();
}

void HostTest::Restart() {
    m_Engine.LoadScene("host");
    Frames();
}

}  // namespace support
