/*
 * Takes a script line apart from left to right, with at_ as the only state that moves. Between
 * calls at_ rests on the start of a word or at the end of the line, because each taker skips the
 * spaces after what it took, and done relies on that.
 */
#include "drive/words.hpp"

#include <charconv>

#include "drive/pilot.hpp"

namespace pellvane {

namespace {

constexpr const char* kSpaces = " \t\r";

template <class T>
T parse(const std::string& text, const char* kind) {
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Text left over is refused, so "12px" is no number and "1.5" no whole one; from_chars also
    // accepts "inf" and "nan", which isfinite turns away.
    if (error != std::errc{} || *end || !std::isfinite(value)) throw DriveError("\"" + text + "\" is not " + kind);
    return value;
}

}  // namespace

void Words::skip_spaces() {
    at_ = std::min(line_.find_first_not_of(kSpaces, at_), line_.size());
}

std::string Words::word() {
    if (done()) throw DriveError("an argument is missing");
    if (line_[at_] == '"') return quoted();
    const std::size_t start = std::exchange(at_, std::min(line_.find_first_of(kSpaces, at_), line_.size()));
    std::string text = line_.substr(start, at_ - start);
    skip_spaces();
    return text;
}

std::string Words::quoted() {
    std::string text;
    for (++at_; at_ < line_.size() && line_[at_] != '"'; ++at_) {
        const bool escaped = line_[at_] == '\\' && at_ + 1 < line_.size();
        if (escaped) ++at_;
        text += escaped && line_[at_] == 'n' ? '\n' : line_[at_];
    }
    if (at_ == line_.size()) throw DriveError("a quotation is not closed");
    ++at_;
    skip_spaces();
    return text;
}

double Words::number() {
    return parse<double>(word(), "a number");
}

int Words::whole() {
    return parse<int>(word(), "a whole number");
}

Point Words::point() {
    const double x = number();
    return {x, number()};
}

bool Words::take(std::string_view wanted) {
    const std::size_t start = at_;
    // A quoted word never matches, so quotes let a script pass a keyword as plain text.
    if (!done() && line_[at_] != '"' && word() == wanted) return true;
    at_ = start;
    return false;
}

std::string Words::rest() {
    return line_.substr(std::exchange(at_, line_.size()));
}

}  // namespace pellvane
