/*
 * Fills printf-like placeholders from left to right, one value for each, in a single pass, so that
 * placeholders inside an inserted value are not expanded.
 */
#include "kit/text/format.hpp"

#include <fmt/format.h>

#include <cmath>

namespace pellvane {
namespace {

/// The placeholder that `text` starts with; empty when it starts with none.
std::string_view placeholder_at(std::string_view text) {
    for (const std::string_view placeholder : {"%s", "%d", "%02d"}) {
        if (text.starts_with(placeholder)) return placeholder;
    }
    return {};
}

std::string written(const FormatValue& value, std::string_view placeholder) {
    // A value without a number is written as its text, whatever the placeholder.
    if (placeholder == "%s" || !value.number) return value.text;
    const double whole = std::trunc(*value.number) + 0.0;  // Adding 0 turns -0 into 0.
    // The fraction is cut, not rounded: 7.9 gives "7" for %d and "07" for %02d.
    return fmt::format("{:0{}.0f}", whole, placeholder == "%02d" ? 2 : 1);
}

}  // namespace

std::string fill_in(std::string_view text, std::initializer_list<FormatValue> values) {
    std::string result;
    const auto* value = values.begin();
    while (!text.empty()) {
        const std::string_view placeholder = placeholder_at(text);
        // Once the values run out, later placeholders are copied as they stand.
        if (!placeholder.empty() && value != values.end()) {
            result += written(*value++, placeholder);
            text.remove_prefix(placeholder.size());
        } else {
            result += text.front();
            // One % is already written, so skipping two turns "%%d" into a literal "%d".
            text.remove_prefix(text.starts_with("%%") ? 2 : 1);
        }
    }
    return result;
}

}  // namespace pellvane
