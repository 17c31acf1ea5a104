#pragma once

#include <string>
#include <string_view>

namespace pellvane {

/// 1, -1 or 0.
constexpr int sign(double x) {
    return (x > 0) - (x < 0);
}

/// Rounds half up, which for negative numbers is not what `std::round` does: -2.5 gives -2.
double round_half_up(double x, int places = 0);

/// `round_half_up` as an int.
int round_to_int(double x);

/// `amount` x `numerator` / `denominator` rounded down or up, free of floating-point error: 29 of 50 is
/// `share_floor(100, 29, 50)`, 58 percent. The denominator is above 0.
int share_floor(int amount, int numerator, int denominator);
int share_ceil(int amount, int numerator, int denominator);

/// The number as the game shows it: at most 14 significant digits and no trailing zeros ("3", "2.5").
std::string number_text(double value);

/// Groups the whole part in threes: -2500.125 gives "-2,500.125".
std::string comma_value(double value);
std::string comma_value(std::string_view numeric_text);

/// The amount cut down to cents, without a currency sign. Only amounts with cents are padded to two whole digits:
/// "7.00", "07.50", "12.25".
std::string convertNumberToDollarAndCents(double value);

}  // namespace pellvane
