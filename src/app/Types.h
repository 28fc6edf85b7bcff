// Makes every layer's classes known by name.
#pragma once

namespace app {

void RegisterAllTypes();

}  // namespace app
