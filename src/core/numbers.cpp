/*
 * Does rounding, exact percentage shares and number formatting, with the int and double versions
 * handing their work to one general function each.
 */
#include "core/numbers.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace pellvane {

double round_half_up(double x, int places) {
    const double factor = std::pow(10.0, places);
    return std::floor(x * factor + 0.5) / factor;
}

int round_to_int(double x) {
    return static_cast<int>(round_half_up(x));
}

int share_floor(int amount, int numerator, int denominator) {
    // Widened first, since two large ints can overflow when multiplied.
    const std::int64_t product = std::int64_t{amount} * numerator;
    // Integer division cuts towards zero, so a negative remainder needs one more step down: -225 /
    // 100 gives -2 with -25 left, hence -3.
    return static_cast<int>(product / denominator - (product % denominator < 0 ? 1 : 0));
}

int share_ceil(int amount, int numerator, int denominator) {
    return -share_floor(-amount, numerator, denominator);
}

std::string number_text(double value) {
    return value == 0 ? "0" : fmt::format("{:.14g}", value);  // Never "-0".
}

std::string comma_value(double value) {
    return comma_value(number_text(value));
}

std::string comma_value(std::string_view numeric_text) {
    constexpr std::size_t kGroup = 3;
    std::string text(numeric_text);
    const std::size_t first = text.starts_with('-') ? 1 : 0;
    std::size_t end = std::min(text.find_first_not_of("0123456789", first), text.size());
    // Works from the right so that earlier insertions don't shift later ones: "1234567" gets
    // commas at 4, then at 1. A sign or a fraction is never split.
    for (; end > first + kGroup; end -= kGroup) text.insert(end - kGroup, 1, ',');
    return text;
}

std::string convertNumberToDollarAndCents(double value) {
    constexpr double kCentsPerDollar = 100;
    constexpr double kBinarySlack = 1e-7;  // 0.29 x 100 comes out just below 29.
    const double dollars = std::floor(value * kCentsPerDollar + kBinarySlack) / kCentsPerDollar;
    return dollars == std::floor(dollars) ? fmt::format("{:.2f}", dollars) : fmt::format("{:05.2f}", dollars);
}

}  // namespace pellvane
