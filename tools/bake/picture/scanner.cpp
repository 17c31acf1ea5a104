/*
 * Turns the text of SVG attributes into numbers, words and matrices. A Scanner holds a view of the
 * unread text and shortens it from the front with each item taken, so the text must outlive the
 * Scanner and the views that until() returns. The readers of single items skip leading separators
 * through done(); until() takes the text as it stands. Text that doesn't fit raises BadValue with
 * what was wanted and what stood there.
 */
#include "bake/picture/scanner.hpp"

#include <fmt/format.h>

#include <charconv>

namespace pellvane::bake {
namespace {

constexpr std::string_view spaces = " \t\r\n", separators = " \t\r\n,";
constexpr std::size_t quoted_length = 16;
/// Far beyond any picture, and small enough to stay a valid pixel position.
constexpr double largest_number = 1e6;

Matrix transform_step(std::string_view name, const std::vector<double>& n) {
    const auto is = [&](std::string_view known, std::size_t count) { return name == known && n.size() == count; };
    if (is("translate", 1)) return Matrix::move({n[0], 0});
    if (is("translate", 2)) return Matrix::move({n[0], n[1]});
    if (is("scale", 1) || is("scale", 2)) return Matrix::scale(n.front(), n.back());
    if (is("rotate", 1)) return Matrix::rotate(n[0]);
    // The rightmost factor acts first: the centre moves to the origin, the turn happens there, and
    // the centre moves back.
    if (is("rotate", 3)) return Matrix::move({n[1], n[2]}) * Matrix::rotate(n[0]) * Matrix::move({-n[1], -n[2]});
    if (is("skewX", 1)) return {.xy = std::tan(radians(n[0]))};
    if (is("skewY", 1)) return {.yx = std::tan(radians(n[0]))};
    if (is("matrix", 6)) return {n[0], n[1], n[2], n[3], n[4], n[5]};
    throw BadValue(fmt::format("unknown transform \"{}\" of {} numbers", name, n.size()));
}

}  // namespace

bool Scanner::done() {
    rest_.remove_prefix(std::min(rest_.find_first_not_of(separators), rest_.size()));
    return rest_.empty();
}

bool Scanner::at_number() {
    return !done() && std::string_view("0123456789.-+").find(rest_.front()) != std::string_view::npos;
}

char Scanner::letter() {
    if (done()) expected("more");
    const char letter = rest_.front();
    rest_.remove_prefix(1);
    return letter;
}

double Scanner::number() {
    if (!at_number()) expected("a number");
    // from_chars accepts a leading minus but no plus.
    if (rest_.front() == '+') rest_.remove_prefix(1);
    double value = 0;
    const auto [end, error] = std::from_chars(rest_.data(), rest_.data() + rest_.size(), value);
    // The negated comparison also refuses a NaN, which from_chars can read from "-nan".
    if (error != std::errc{} || !(std::abs(value) <= largest_number)) expected("a number");
    rest_.remove_prefix(end - rest_.data());
    return value;
}

Point Scanner::point() {
    const double x = number();
    return {x, number()};
}

bool Scanner::flag() {
    if (done() || (rest_.front() != '0' && rest_.front() != '1')) expected("0 or 1");
    // Takes a single character, so "01" is two flags where number() would read one number.
    return letter() == '1';
}

std::string_view Scanner::until(char end) {
    const auto length = rest_.find(end);
    if (length == std::string_view::npos) expected(fmt::format("\"{}\"", end));
    const auto text = rest_.substr(0, length);
    rest_.remove_prefix(length + 1);
    return text;
}

void Scanner::expected(std::string_view what) const {
    if (rest_.empty()) throw BadValue(fmt::format("expected {} at the end", what));
    throw BadValue(fmt::format("expected {} at \"{}\"", what, rest_.substr(0, quoted_length)));
}

std::vector<double> parse_numbers(std::string_view text) {
    std::vector<double> numbers;
    for (Scanner scanner(text); !scanner.done();) numbers.push_back(scanner.number());
    return numbers;
}

std::vector<std::string> split_words(std::string_view text) {
    std::vector<std::string> words;
    for (auto start = text.find_first_not_of(spaces); start != std::string_view::npos;) {
        const auto end = text.find_first_of(spaces, start);
        // For the last word `end` is npos: substr cuts the oversized length down, and the next
        // search returns npos, which ends the loop.
        words.emplace_back(text.substr(start, end - start));
        start = text.find_first_not_of(spaces, end);
    }
    return words;
}

Matrix parse_transform(std::string_view text) {
    Matrix matrix;
    for (Scanner scanner(text); !scanner.done();) {
        const auto name = scanner.until('(');
        // Each step multiplies on the right, so the last one written acts first: "translate(10)
        // scale(2)" takes x = 1 to 2 and then to 12.
        matrix = matrix * transform_step(name, parse_numbers(scanner.until(')')));
    }
    return matrix;
}

}  // namespace pellvane::bake
