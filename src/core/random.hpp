#pragma once

#include <cassert>
#include <iterator>
#include <ranges>
#include <vector>

#include "engine/base/random_source.hpp"

namespace pellvane {

class Log;

/// The game's dice: `core.rnd(1, 6)`. One seed and one order of calls give one game.
class Random {
public:
    Random(RandomSource& source, Log& log) : source_(source), log_(log) {}

    /// A fraction from 0 up to but not including 1.
    double operator()() { return source_.fraction(); }
    /// A whole number from 1 to n.
    int operator()(double n) { return (*this)(1, n); }
    /// A whole number between the bounds, both included, in either order. The bounds lose their fractions first, so
    /// -0.2 and 0.2 always give 0.
    int operator()(double a, double b);

    /// One element of a list that is not empty.
    template <std::ranges::random_access_range List>
    std::ranges::range_value_t<List> pick(const List& list) {
        assert(!std::ranges::empty(list));
        return std::ranges::begin(list)[(*this)(static_cast<double>(std::ranges::size(list))) - 1];
    }

    /// `n` elements from distinct places of the list, in the order drawn. Empty, and logged, when the list is too
    /// short or `n` is below 1.
    template <std::ranges::random_access_range List>
    auto chooseN(const List& list, int n) {
        return elements_at(list, distinct_places(static_cast<int>(std::ranges::size(list)), n));
    }

    /// Like `chooseN`, but `n` may exceed the list: a partial round comes first, then whole shuffled rounds.
    template <std::ranges::random_access_range List>
    auto chooseNR(const List& list, int n) {
        return elements_at(list, places_in_rounds(static_cast<int>(std::ranges::size(list)), n));
    }

    /// `n` numbers from 1 to `max` in rounds as for `chooseNR`, without repeats in a round. They lean towards the low
    /// numbers.
    std::vector<int> chooseNumbers(int max, int n);

private:
    template <class List>
    static auto elements_at(const List& list, const std::vector<int>& places) {
        std::vector<std::ranges::range_value_t<List>> chosen;
        for (const int place : places) chosen.push_back(std::ranges::begin(list)[place]);
        return chosen;
    }

    std::vector<int> distinct_places(int size, int n);
    std::vector<int> places_in_rounds(int size, int n);

    RandomSource& source_;
    Log& log_;
};

}  // namespace pellvane
