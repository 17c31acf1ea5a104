/*
 * Random choices built on one random source: single numbers, distinct list positions and numbers
 * without repeats. The templates in the class turn positions into elements, so the methods here
 * deal only in sizes and places counted from 0. Counts larger than the list are split into rounds
 * that each start afresh.
 */
#include "core/random.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <numeric>
#include <set>

#include "engine/base/log.hpp"

namespace pellvane {

namespace {

/// Splits `n` draws into rounds of `size`, the partial one first.
std::vector<int> round_lengths(int size, int n) {
    if (size <= 0 || n <= 0) return {};
    // Rounding up keeps the front round from being empty: size 5 and n 12 give 2, 5, 5, while n 10
    // gives 5, 5.
    std::vector<int> lengths((n - 1) / size + 1, size);
    lengths.front() = (n - 1) % size + 1;
    return lengths;
}

}  // namespace

int Random::operator()(double a, double b) {
    return source_.whole(static_cast<int>(std::min(a, b)), static_cast<int>(std::max(a, b)));
}

std::vector<int> Random::distinct_places(int size, int n) {
    if (size < n || n <= 0) {
        log_.info(size < n ? fmt::format("Not enough elements in table to choose {}", n)
                           : "Must choose 1 or more elements");
        return {};
    }
    std::vector<int> left(size);
    std::iota(left.begin(), left.end(), 0);
    std::vector<int> places;
    for (int i = 0; i < n; ++i) {
        // Draws run from 1, iterators from 0, hence the - 1. Erasing the place afterwards rules
        // out a second draw of it.
        const auto drawn = left.begin() + ((*this)(size - i) - 1);
        places.push_back(*drawn);
        left.erase(drawn);
    }
    return places;
}

std::vector<int> Random::places_in_rounds(int size, int n) {
    if (n <= 0) log_.warning("Must choose 1 or more elements");
    std::vector<int> places;
    for (const int length : round_lengths(size, n)) {
        std::ranges::copy(distinct_places(size, length), std::back_inserter(places));
    }
    return places;
}

std::vector<int> Random::chooseNumbers(int max, int n) {
    if (n <= 0) log_.warning("Must choose 1 or more elements.");
    std::vector<int> numbers;
    for (const int length : round_lengths(max, n)) {
        std::set<int> drawn;
        for (int i = 0; i < length; ++i) {
            // The range shrinks by one per draw, so stepping past taken numbers cannot exceed
            // `max`. With `max` 3, draws of 2, 2, 1 give 2, 3, 1.
            int number = (*this)(max - i);
            while (!drawn.insert(number).second) ++number;
            numbers.push_back(number);
        }
    }
    return numbers;
}

}  // namespace pellvane
