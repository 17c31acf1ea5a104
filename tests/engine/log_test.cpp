/*
 * Sends awkward byte strings through printable and through a Log whose sink collects lines, then
 * checks that both give the same escaped text.
 */
#include <gtest/gtest.h>

#include "engine/base/log.hpp"

namespace pellvane::test {
namespace {

TEST(Log, KeepsTextButEscapesControlsAndBytesThatAreNotUtf8) {
    // The split literal stops the greedy hex escape from taking in the digit 2, and the explicit
    // length 12 keeps the zero byte that would otherwise end the view.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"plain: 'x'", "plain: 'x'"},
        {"Gaeilge: \xc3\xa1 \xe2\x80\x99 \xf0\x9f\x8c\xae", "Gaeilge: \xc3\xa1 \xe2\x80\x99 \xf0\x9f\x8c\xae"},
        {"last read: '\xff'", "last read: '\\xff'"},
        {"two\nlines\r\tand\x1b[31mred\x7f", "two\\x0alines\\x0d\\x09and\\x1b[31mred\\x7f"},
        {"C1 \xc2\x9b"
         "2J",
         "C1 \\xc2\\x9b2J"},
        {"overlong \xc0\xaf, surrogate \xed\xa0\x80", "overlong \\xc0\\xaf, surrogate \\xed\\xa0\\x80"},
        {"cut short \xe2\x80", "cut short \\xe2\\x80"},
        {"beyond U+10FFFF \xf4\x90\x80\x80", "beyond U+10FFFF \\xf4\\x90\\x80\\x80"},
        {std::string_view("nul \0 inside", 12), "nul \\x00 inside"},
    };
    std::vector<std::string> lines;
    Log log([&lines](std::string_view line) { lines.emplace_back(line); });
    log.verbose = true;
    for (const auto& [message, shown] : cases) {
        EXPECT_EQ(printable(message), shown);
        log.error(message);
        log.print(message);
    }
    // Each message left two lines, the error first, so case 3 is found at 6 and 7.
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(lines.at(2 * i), "ERROR: " + std::string(cases[i].second));
        EXPECT_EQ(lines.at(2 * i + 1), cases[i].second);
    }
}

}  // namespace
}  // namespace pellvane::test
