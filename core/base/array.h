// Array with a lower and an upper bound in each of 1 to 4 dimensions, in one contiguous block.
// Tables of the calculation are indexed from any bound (temperature classes -100..100, months 0..12),
// and an index outside the bounds raises the subscript error that error traps expect, never a stray
// read. Elements are stored with the first dimension varying slowest (row-major).
//
//   kr7::Array<float, 2> load({-100, 100}, {0, 12});
//   load(-5, 3) += 1.0f;
#pragma once

#include "core/base/errors.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <type_traits>
#include <vector>

namespace kr7 {

// Inclusive bounds of one dimension.
struct Bounds {
    int lower = 0;
    int upper = -1;
    constexpr int count() const { return upper >= lower ? upper - lower + 1 : 0; }
    bool operator==(const Bounds&) const = default;
};

[[noreturn]] void throwSubscript(int dimension, int index, int lower, int upper);

template <typename T, int N = 1>
class Array {
    static_assert(N >= 1 && N <= 4, "Array has 1 to 4 dimensions");
    static_assert(!std::is_same_v<T, bool>, "flags are int16_t (-1/0), and std::vector<bool> has no contiguous storage");

public:
    // An empty array (no element; every index raises the subscript error), as an undimensioned array.
    Array() { bounds_.fill(Bounds{}); computeStrides(); }

    explicit Array(Bounds b1) requires(N == 1) { redimBounds(std::array<Bounds, N>{b1}); }
    Array(Bounds b1, Bounds b2) requires(N == 2) { redimBounds(std::array<Bounds, N>{b1, b2}); }
    Array(Bounds b1, Bounds b2, Bounds b3) requires(N == 3) { redimBounds(std::array<Bounds, N>{b1, b2, b3}); }
    Array(Bounds b1, Bounds b2, Bounds b3, Bounds b4) requires(N == 4) { redimBounds(std::array<Bounds, N>{b1, b2, b3, b4}); }

    // Gives the array new bounds; every element is value-initialised (ReDim).
    void redim(Bounds b1) requires(N == 1) { redimBounds(std::array<Bounds, N>{b1}); }
    void redim(Bounds b1, Bounds b2) requires(N == 2) { redimBounds(std::array<Bounds, N>{b1, b2}); }
    void redim(Bounds b1, Bounds b2, Bounds b3) requires(N == 3) { redimBounds(std::array<Bounds, N>{b1, b2, b3}); }
    void redim(Bounds b1, Bounds b2, Bounds b3, Bounds b4) requires(N == 4) { redimBounds(std::array<Bounds, N>{b1, b2, b3, b4}); }
    void redimBounds(const std::array<Bounds, N>& bounds)
    {
        bounds_ = bounds;
        computeStrides();
        data_.assign(total(), T{});
    }

    // Gives the array new bounds and keeps the elements whose indexes lie in both (ReDim Preserve).
    void redimPreserve(Bounds b1) requires(N == 1) { redimPreserveBounds(std::array<Bounds, N>{b1}); }
    void redimPreserve(Bounds b1, Bounds b2) requires(N == 2) { redimPreserveBounds(std::array<Bounds, N>{b1, b2}); }
    void redimPreserve(Bounds b1, Bounds b2, Bounds b3) requires(N == 3) { redimPreserveBounds(std::array<Bounds, N>{b1, b2, b3}); }
    void redimPreserve(Bounds b1, Bounds b2, Bounds b3, Bounds b4) requires(N == 4) { redimPreserveBounds(std::array<Bounds, N>{b1, b2, b3, b4}); }
    void redimPreserveBounds(const std::array<Bounds, N>& bounds)
    {
        Array next;
        next.redimBounds(bounds);
        std::array<int, N> idx{};
        bool overlap = !data_.empty();
        for (int d = 0; d < N && overlap; ++d)
            overlap = std::max(bounds_[d].lower, bounds[d].lower) <= std::min(bounds_[d].upper, bounds[d].upper);
        if (overlap)
            copyOverlap(next, idx, 0);
        swapIn(next);
    }

    template <typename... I>
    T& operator()(I... index)
    {
        static_assert(sizeof...(I) == N, "wrong number of indexes");
        return data_[offset({static_cast<int>(index)...})];
    }
    template <typename... I>
    const T& operator()(I... index) const
    {
        static_assert(sizeof...(I) == N, "wrong number of indexes");
        return data_[offset({static_cast<int>(index)...})];
    }

    // True when the index lies inside the bounds of every dimension.
    template <typename... I>
    bool contains(I... index) const
    {
        const std::array<int, N> idx{static_cast<int>(index)...};
        for (int d = 0; d < N; ++d)
            if (idx[d] < bounds_[d].lower || idx[d] > bounds_[d].upper)
                return false;
        return true;
    }

    void fill(const T& value) { std::fill(data_.begin(), data_.end(), value); }

    // LBound / UBound, dimensions counted from 1 as in the original.
    int lbound(int dimension = 1) const { return bounds(dimension).lower; }
    int ubound(int dimension = 1) const { return bounds(dimension).upper; }
    const Bounds& bounds(int dimension) const
    {
        if (dimension < 1 || dimension > N)
            throwSubscript(0, dimension, 1, N);
        return bounds_[dimension - 1];
    }

    std::size_t size() const { return data_.size(); }
    bool empty() const { return data_.empty(); }
    T* data() { return data_.data(); }
    const T* data() const { return data_.data(); }
    auto begin() { return data_.begin(); }
    auto end() { return data_.end(); }
    auto begin() const { return data_.begin(); }
    auto end() const { return data_.end(); }

    bool operator==(const Array& other) const = default;

private:
    std::size_t offset(const std::array<int, N>& idx) const
    {
        // One combined test keeps the hot path to a single well-predicted branch.
        std::size_t off = 0;
        bool outside = false;
        for (int d = 0; d < N; ++d) {
            const unsigned rel = static_cast<unsigned>(idx[d] - bounds_[d].lower);
            outside |= rel >= counts_[d];
            off += rel * strides_[d];
        }
        if (outside) [[unlikely]]
            reportOutside(idx);
        return off;
    }

    [[noreturn]] __attribute__((noinline, cold)) void reportOutside(const std::array<int, N>& idx) const
    {
        for (int d = 0; d < N; ++d)
            if (idx[d] < bounds_[d].lower || idx[d] > bounds_[d].upper)
                throwSubscript(d + 1, idx[d], bounds_[d].lower, bounds_[d].upper);
        throwSubscript(1, idx[0], bounds_[0].lower, bounds_[0].upper);
    }

    void computeStrides()
    {
        std::size_t stride = 1;
        for (int d = N - 1; d >= 0; --d) {
            counts_[d] = static_cast<unsigned>(bounds_[d].count());
            strides_[d] = stride;
            stride *= static_cast<std::size_t>(bounds_[d].count());
        }
    }

    std::size_t total() const
    {
        std::size_t n = 1;
        for (const Bounds& b : bounds_)
            n *= static_cast<std::size_t>(b.count());
        return n;
    }

    void copyOverlap(Array& next, std::array<int, N>& idx, int d) const
    {
        const int lo = std::max(bounds_[d].lower, next.bounds_[d].lower);
        const int hi = std::min(bounds_[d].upper, next.bounds_[d].upper);
        for (int i = lo; i <= hi; ++i) {
            idx[d] = i;
            if (d + 1 < N)
                copyOverlap(next, idx, d + 1);
            else
                next.data_[next.offset(idx)] = data_[offset(idx)];
        }
    }

    void swapIn(Array& next)
    {
        bounds_ = next.bounds_;
        strides_ = next.strides_;
        counts_ = next.counts_;
        data_.swap(next.data_);
    }

    std::array<Bounds, N> bounds_{};
    std::array<std::size_t, N> strides_{};
    std::array<unsigned, N> counts_{};
    std::vector<T> data_;
};

}  // namespace kr7
