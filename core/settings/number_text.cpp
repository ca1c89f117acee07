/*
 * Copies the usable start of a text into a plain ASCII string by hand and lets strtod convert
 * that, so blanks inside the number are allowed and trailing words do no harm: "1 2.5 abc" gives
 * 12.5.
 */
#include "core/settings/number_text.h"

#include "core/base/errors.h"

#include <cmath>
#include <string>

namespace kr7 {

double leadingNumber(const QString& text)
{
    std::string s;
    for (QChar c : text) {
        if (c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n'))
            continue;
        // A character outside ASCII becomes a byte that ends the number, so it cannot be cut down
        // to something that looks like a digit.
        s.push_back(c.unicode() < 128 ? static_cast<char>(c.unicode()) : '\x01');
    }
    std::size_t i = 0;
    std::string number;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        number.push_back(s[i++]);
    bool digits = false;
    bool point = false;
    while (i < s.size()) {
        const char c = s[i];
        if (c >= '0' && c <= '9') {
            digits = true;
            number.push_back(c);
        } else if (c == '.' && !point) {
            point = true;
            number.push_back(c);
        } else {
            break;
        }
        ++i;
    }
    if (!digits)
        return 0.0;
    // D is accepted like E, so 1D3 gives 1000. An exponent without digits is dropped: 5e+ gives 5.
    if (i < s.size() && (s[i] == 'E' || s[i] == 'e' || s[i] == 'D' || s[i] == 'd')) {
        std::size_t j = i + 1;
        std::string exponent = "e";
        if (j < s.size() && (s[j] == '+' || s[j] == '-'))
            exponent.push_back(s[j++]);
        bool expDigits = false;
        while (j < s.size() && s[j] >= '0' && s[j] <= '9') {
            exponent.push_back(s[j++]);
            expDigits = true;
        }
        if (expDigits)
            number += exponent;
    }
    const double v = std::strtod(number.c_str(), nullptr);
    // strtod returns infinity for a number such as 1e999.
    if (!std::isfinite(v))
        throw OverflowError(text);
    return v;
}

}  // namespace kr7
