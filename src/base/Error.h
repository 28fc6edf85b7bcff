// The exception for faults in code or data that have no class of their own.
#pragma once

#include <stdexcept>

namespace base {

class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace base
