// The exponentials and logarithms of the temperature courses, remembered by their exact argument. The
// day courses of one outdoor class run again and again while the class settles, with the same rates
// and period lengths, so most of their exponentials repeat; a remembered value is the very value the
// library function gave for the same argument, so the figures are the same with or without the memo.
#pragma once

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

namespace kr7::hvac {

class CourseMemo {
public:
    double exp(double x) { return lookup(x, expEntries_, [](double v) { return std::exp(v); }); }
    double log(double x) { return lookup(x, logEntries_, [](double v) { return std::log(v); }); }

private:
    // A NaN argument never matches a slot, so it is worked out every time (and a slot never remembers it).
    struct Entry {
        double x = std::numeric_limits<double>::quiet_NaN();
        double value = 0;
    };
    static constexpr std::size_t Slots = 256;
    using Entries = std::array<Entry, Slots>;

    template <typename Fn>
    static double lookup(double x, Entries& entries, Fn&& fn)
    {
        const std::uint64_t bits = std::bit_cast<std::uint64_t>(x);
        Entry& e = entries[static_cast<std::size_t>((bits ^ (bits >> 29) ^ (bits >> 41)) % Slots)];
        // Compared bit for bit: 0 and -0 are different arguments to the library, kept apart here too.
        if (std::bit_cast<std::uint64_t>(e.x) == bits && !std::isnan(x))
            return e.value;
        const double value = fn(x);
        e.x = x;
        e.value = value;
        return value;
    }

    Entries expEntries_;
    Entries logEntries_;
};

}  // namespace kr7::hvac
