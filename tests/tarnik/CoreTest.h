// What the tests of the framework core share.
#pragma once

#include <string>
#include <vector>

#include "tarnik/TarnikEntry.h"
#include "tarnik/utility/TarnikException.h"

namespace tarnik {

using Trace = std::vector<std::string>;

inline auto Fails(const std::string& message) {
    return testing::ThrowsMessage<TarnikException>(testing::StrEq(message));
}

template <class T>
T& Module() {
    return *TarnikEntry::GetModule<T>();
}

}  // namespace tarnik
