/*
 * Evaluates sums and products with signs and brackets in one pass over the text. Sum calls Product
 * and Product calls Factor, so that * and / bind first, and Factor returns to Sum for a bracket.
 * All of them consume m_Rest from the front.
 */
#include <charconv>

#include "engine/content/ContentData.h"

namespace engine {
namespace {

// Recursive descent. A mistake makes the value NaN, which every later operation keeps.
class Calculator {
public:
    explicit Calculator(std::string_view text) : m_Rest(text) {}

    std::optional<double> Evaluate() {
        const double value = Sum();
        SkipBlanks();
        // Text left over, as in "2 px", is a mistake, and so is a result that is not finite, such
        // as that of 1 / 0.
        return m_Rest.empty() && std::isfinite(value) ? std::optional(value) : std::nullopt;
    }

private:
    static constexpr double Mistake = std::numeric_limits<double>::quiet_NaN();

    void SkipBlanks() { m_Rest.remove_prefix(std::min(m_Rest.size(), m_Rest.find_first_not_of(' '))); }

    bool Take(char sign) {
        SkipBlanks();
        if (!m_Rest.starts_with(sign)) return false;
        m_Rest.remove_prefix(1);
        return true;
    }

    double Sum() {
        for (double value = Product();;) {
            if (Take('+')) {
                value += Product();
            } else if (Take('-')) {
                value -= Product();
            } else {
                return value;
            }
        }
    }

    double Product() {
        for (double value = Factor();;) {
            if (Take('*')) {
                value *= Factor();
            } else if (Take('/')) {
                value /= Factor();
            } else {
                return value;
            }
        }
    }

    double Factor() {
        if (Take('-')) return -Factor();
        if (Take('(')) {
            const double value = Sum();
            return Take(')') ? value : Mistake;
        }
        // from_chars accepts neither a leading plus nor blanks, and Take removes both.
        Take('+');
        double value = Mistake;
        // Where no number stands, from_chars leaves value as it is, so Mistake remains.
        m_Rest.remove_prefix(std::from_chars(m_Rest.data(), m_Rest.data() + m_Rest.size(), value).ptr - m_Rest.data());
        return value;
    }

    std::string_view m_Rest;
};

}  // namespace

std::optional<double> EvaluateArithmetic(std::string_view text) {
    return Calculator(text).Evaluate();
}

}  // namespace engine
