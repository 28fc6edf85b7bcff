// Makes the framework's components known to content.
#pragma once

namespace tarnikhost {

void RegisterTarnikHostTypes();

}  // namespace tarnikhost
