#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "core/numbers.hpp"
#include "engine/base/geometry.hpp"

namespace pellvane {

/// A text or a number, to put in the place of a placeholder.
struct FormatValue {
    FormatValue(std::string value) : text(std::move(value)) {}
    FormatValue(std::string_view value) : text(value) {}
    FormatValue(const char* value) : text(value) {}
    FormatValue(Number auto value) : text(number_text(static_cast<double>(value))), number(value) {}

    std::string text;
    std::optional<double> number;
};

/// Fills "%s", "%d" and "%02d" with the values in order, and turns "%%" into "%". Anything else, and a placeholder that
/// has no value, stays as it is, so no translation can do harm. Either kind of value fits any placeholder.
std::string fill_in(std::string_view text, std::initializer_list<FormatValue> values);

}  // namespace pellvane
