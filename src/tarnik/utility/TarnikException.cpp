#include "tarnik/utility/TarnikException.h"

namespace tarnik {

void ThrowTarnikException(std::string_view format, std::span<const FormatArg> args) {
    throw TarnikException(FormatList(format, args));
}

}  // namespace tarnik
