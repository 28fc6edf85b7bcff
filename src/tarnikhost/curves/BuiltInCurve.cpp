#include "tarnikhost/curves/BuiltInCurve.h"

#include <array>
#include <stdexcept>
#include <utility>

namespace tarnikhost {
namespace {

template <int... Kinds>
constexpr auto InstanceGetters(std::integer_sequence<int, Kinds...>) {
    return std::array{+[]() -> const ICurve& { return CurveOf<static_cast<EaseCurve>(Kinds)>::Instance(); }...};
}

}  // namespace

const ICurve& BuiltInCurve::GetCurve(EaseCurve curveType) {
    static constexpr auto Getters = InstanceGetters(std::make_integer_sequence<int, EaseCount>());
    const auto index = static_cast<size_t>(curveType);
    if (index >= Getters.size()) throw std::invalid_argument("Invalid EaseCurve value (parameter 'curveType')");
    return Getters[index]();
}

}  // namespace tarnikhost
