/*
 * Reads numbers from text without using a locale. decimalToDouble hands the work to
 * std::from_chars and scans the text itself just when that reports a value out of range, to tell
 * too large from too small. prefixedInteger consumes hexadecimal or octal digits from a position
 * the caller owns and reinterprets them as signed numbers. Both return a status and write the
 * number through out only on success.
 */
#include "core/numbers/decimal_text.h"

#include <cctype>
#include <cstdint>
#include <charconv>
#include <system_error>

namespace kr7::detail {

bool decimalToDouble(const std::string& text, double& out)
{
    const char* first = text.data();
    const char* last = text.data() + text.size();
    const char* start = first;
    if (start != last && *start == '+')
        ++start;  // from_chars takes no plus sign
    const auto [ptr, ec] = std::from_chars(start, last, out, std::chars_format::general);
    (void)ptr;
    if (ec == std::errc())
        return true;
    if (ec != std::errc::result_out_of_range)
        return false;

    // Out of range: too large, or too small to hold. The decimal exponent of the leading significant digit
    // tells which.
    bool negative = false;
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    long long digitsBeforePoint = 0;
    long long firstSignificant = -1;  // position among all mantissa digits
    long long position = 0;
    bool afterPoint = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '.') {
            afterPoint = true;
            continue;
        }
        if (!std::isdigit(static_cast<unsigned char>(c)))
            break;
        if (!afterPoint)
            ++digitsBeforePoint;
        if (c != '0' && firstSignificant < 0)
            firstSignificant = position;
        ++position;
    }
    long long exponent = 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        bool expNegative = false;
        if (i < text.size() && (text[i] == '+' || text[i] == '-'))
            expNegative = text[i++] == '-';
        // The exponent stops growing once it reaches a billion, so a long run of digits cannot
        // overflow it, yet the digits are still consumed.
        for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i)
            if (exponent < 1000000000LL)
                exponent = exponent * 10 + (text[i] - '0');
        if (expNegative)
            exponent = -exponent;
    }
    // Without a significant digit the value is zero whatever the exponent, and the formula below
    // has no position to work from.
    if (firstSignificant < 0) {
        out = negative ? -0.0 : 0.0;
        return true;
    }
    // "12e400" gives 2 - 0 - 1 + 400 = 401, too large; "0.001e-400" gives 1 - 3 - 1 - 400 = -403,
    // which becomes a signed zero.
    const long long magnitude = digitsBeforePoint - firstSignificant - 1 + exponent;
    if (magnitude > 0)
        return false;
    out = negative ? -0.0 : 0.0;
    return true;
}

}  // namespace kr7::detail

namespace kr7::detail {

PrefixedStatus prefixedInteger(const QString& text, qsizetype& pos, int radix, double& out)
{
    unsigned long long value = 0;
    bool any = false;
    bool overflow = false;
    for (; pos < text.size(); ++pos) {
        const char16_t c = text[pos].unicode();
        int digit = -1;
        if (c >= u'0' && c <= u'9')
            digit = c - u'0';
        else if (c >= u'a' && c <= u'f')
            digit = c - u'a' + 10;
        else if (c >= u'A' && c <= u'F')
            digit = c - u'A' + 10;
        // Letters count as 10 to 15, so with radix 8 an 8 and an A both end the number.
        if (digit < 0 || digit >= radix)
            break;
        any = true;
        value = value * static_cast<unsigned>(radix) + static_cast<unsigned>(digit);
        // Once set, overflow stays set, and the loop runs on so that pos still passes the whole
        // number.
        if (value > 0xFFFFFFFFULL)
            overflow = true;
        if (overflow)
            value = 0x100000000ULL;  // keeps the loop from wrapping
    }
    if (!any)
        return PrefixedStatus::NoDigits;
    if (overflow)
        return PrefixedStatus::Overflow;
    // The value decides the width, not the number of digits: 0000FFFF is still -1, 8000 is -32768
    // and 10000 is 65536.
    if (value <= 0xFFFFULL)
        out = static_cast<double>(static_cast<std::int16_t>(static_cast<std::uint16_t>(value)));
    else
        out = static_cast<double>(static_cast<std::int32_t>(static_cast<std::uint32_t>(value)));
    return PrefixedStatus::Ok;
}

}  // namespace kr7::detail
