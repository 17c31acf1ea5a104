#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "bake/picture/geometry.hpp"

namespace pellvane::bake {

/// A mistake in one element. Whoever reads the element adds the file and line.
class BadValue : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Reads SVG's terse lists, in which "1-2.5.5" is three numbers and commas count as spaces. Throws BadValue.
class Scanner {
public:
    explicit Scanner(std::string_view text) : rest_(text) {}

    bool done();
    bool at_number();
    char letter();
    double number();
    Point point();
    /// A "0" or "1", which needs no space after it.
    bool flag();
    /// The text up to `end`, which is passed over.
    std::string_view until(char end);

private:
    [[noreturn]] void expected(std::string_view what) const;

    std::string_view rest_;
};

std::vector<double> parse_numbers(std::string_view text);
std::vector<std::string> split_words(std::string_view text);
Matrix parse_transform(std::string_view text);

}  // namespace pellvane::bake
