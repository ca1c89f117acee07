// Exponentials and logarithms remembered by their exact argument. The day courses of one outdoor class
// run again and again while the class settles, with the same rates and period lengths, and the fans'
// part-load curves meet the same flows case after case, so most of their exponentials repeat; a
// remembered value is the very value the library function gave for the same argument, so the figures
// are the same with or without the memo.
#pragma once

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

namespace kr7::hvac {

class ExpLogMemo {
public:
    double exp(double x) { return lookup(x, expEntries_, [](double v) { return std::exp(v); }); }
    double log(double x) { return lookup(x, logEntries_, [](double v) { return std::log(v); }); }
    // Whether the exponential of x is remembered.
    bool remembers(double x) const
    {
        return std::bit_cast<std::uint64_t>(expEntries_[slotOf(x)].x) == std::bit_cast<std::uint64_t>(x);
    }

private:
    // A NaN argument never matches a slot, so it is worked out every time (and a slot never remembers it).
    struct Entry {
        double x = std::numeric_limits<double>::quiet_NaN();
        double value = 0;
    };
    static constexpr int SlotBits = 8;
    static constexpr std::size_t Slots = std::size_t(1) << SlotBits;
    using Entries = std::array<Entry, Slots>;

    // Multiplied by 2^64 / golden ratio, every bit of the argument reaches the top bits that pick the
    // slot: round numbers such as 1 and 0.5, whose low bits are all 0, land apart.
    static std::size_t slotOf(double x)
    {
        return static_cast<std::size_t>((std::bit_cast<std::uint64_t>(x) * 0x9E3779B97F4A7C15ull) >> (64 - SlotBits));
    }

    template <typename Fn>
    static double lookup(double x, Entries& entries, Fn&& fn)
    {
        const std::uint64_t bits = std::bit_cast<std::uint64_t>(x);
        Entry& e = entries[slotOf(x)];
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
