#include "tarnik/utility/BigNumber.h"

#include <array>
#include <cmath>

#include "base/Console.h"
#include "tarnik/utility/Utility.h"

namespace tarnik {
namespace {

constexpr std::array unitList = {"", "K", "M", "B", "T"};
constexpr std::string_view unitList2 = "abcdefghijklmnopqrstuvwxyz";
constexpr std::string_view ShowMessageStr = "{0}{1}";

constexpr double UnitStep = 1000;
// Ends the division of an infinite amount.
constexpr int LastIndex = 310;

double RoundHalfToEven(double value, double scale) {
    constexpr double AlwaysWhole = 1e16;
    return std::abs(value) < AlwaysWhole ? std::nearbyint(value * scale) / scale : value;
}

}  // namespace

std::string BigNumber::ToValue(int index, double value) const {
    double amount = index == 0 ? num : value;
    for (; amount >= UnitStep && index < LastIndex; ++index) amount /= UnitStep;

    const std::string unit = GetUnit(index);
    const bool oneDecimal = !unit.empty() && amount > 100;
    return Utility::Text::Format(ShowMessageStr, RoundHalfToEven(amount, oneDecimal ? 10 : 100), unit);
}

std::string BigNumber::GetUnit(int index) {
    if (index < 0) {
        Console::Error("发送错误");
        return {};
    }
    if (index < std::ssize(unitList)) return unitList[index];

    const size_t pair = index - unitList.size();
    const size_t letters = unitList2.size();
    if (pair / letters >= letters) {
        Console::Error("数值超出范围");
        return "aaa";
    }
    return {unitList2[pair / letters], unitList2[pair % letters]};
}

}  // namespace tarnik
