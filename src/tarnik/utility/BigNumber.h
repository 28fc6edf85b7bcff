// An amount in the short form that counters and prices show: 1.23K, 150M, 25aa.
#pragma once

#include <string>

namespace tarnik {

struct BigNumber {
    constexpr explicit BigNumber(double amount = 0) : num(amount) {}

    std::string ToString() const { return ToValue(0, 0); }
    std::string ToValue(bool) const { return ToString(); }
    // With index 0 this number; otherwise `value`, taken as already divided by 1000 that many times.
    std::string ToValue(int index, double value) const;

    // "", "K", "M", "B", "T", then "aa" to "zz".
    static std::string GetUnit(int index);

    friend constexpr BigNumber operator+(BigNumber a, BigNumber b) { return BigNumber(a.num + b.num); }
    friend constexpr BigNumber operator-(BigNumber a, BigNumber b) { return BigNumber(a.num - b.num); }
    friend constexpr BigNumber operator*(BigNumber a, BigNumber b) { return BigNumber(a.num * b.num); }
    friend constexpr BigNumber operator/(BigNumber a, BigNumber b) { return BigNumber(a.num / b.num); }

    double num;
};

}  // namespace tarnik
