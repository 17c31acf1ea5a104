/*
 * Turns messages into printable lines and hands them to one replaceable sink. The level methods
 * and `error_once` go through `write`, which filters, counts and formats; `print` bypasses it and
 * adds no level. On both routes the message passes through `printable`, which walks the text one
 * UTF-8 sequence at a time with `utf8_length` and `is_control`.
 */
#include "engine/base/log.hpp"

#include <fmt/format.h>

#include <filesystem>
#include <tuple>

namespace pellvane {

namespace {
constexpr std::string_view kInfo = "LOG";
constexpr std::string_view kWarning = "WARNING";
constexpr std::string_view kError = "ERROR";

/// The length of the well-formed UTF-8 sequence that starts the text, or 0 for a byte that starts none.
std::size_t utf8_length(std::string_view text) {
    const auto byte = [&text](std::size_t at) { return static_cast<unsigned char>(text[at]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80) return 1;
    // The second byte's range rules out overlong forms, surrogates and code points above U+10FFFF.
    const auto [length, low, high] = lead >= 0xC2 && lead <= 0xDF   ? std::tuple{1, 0x80, 0xBF}
                                     : lead == 0xE0                 ? std::tuple{2, 0xA0, 0xBF}
                                     : lead == 0xED                 ? std::tuple{2, 0x80, 0x9F}
                                     : lead >= 0xE1 && lead <= 0xEF ? std::tuple{2, 0x80, 0xBF}
                                     : lead == 0xF0                 ? std::tuple{3, 0x90, 0xBF}
                                     : lead == 0xF4                 ? std::tuple{3, 0x80, 0x8F}
                                     : lead >= 0xF1 && lead <= 0xF3 ? std::tuple{3, 0x80, 0xBF}
                                                                    : std::tuple{0, 0, 0};
    // `length` counts the bytes after the lead, so a text cut off inside a sequence is refused
    // before those bytes are read. For 0xE2 0x82 0xAC it is 2 and the function returns 3.
    if (length == 0 || text.size() <= static_cast<std::size_t>(length)) return 0;
    if (byte(1) < low || byte(1) > high) return 0;
    for (int next = 2; next <= length; ++next) {
        if ((byte(next) & 0xC0) != 0x80) return 0;
    }
    return length + 1;
}

/// C0 controls, DEL, and the C1 controls that UTF-8 writes as 0xC2 0x80 to 0xC2 0x9F.
bool is_control(std::string_view character) {
    const auto lead = static_cast<unsigned char>(character[0]);
    if (character.size() == 1) return lead < 0x20 || lead == 0x7F;
    return lead == 0xC2 && static_cast<unsigned char>(character[1]) < 0xA0;
}

}  // namespace

std::string printable(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    while (!text.empty()) {
        const std::size_t length = utf8_length(text);
        // At least one byte is taken even when the length is 0, so the loop always advances, and a
        // bad byte is escaped alone before decoding resumes at the next.
        const std::string_view character = text.substr(0, std::max<std::size_t>(length, 1));
        if (length == 0 || is_control(character)) {
            // A newline comes out as `\x0a`, a two-byte control such as 0xC2 0x85 as `\xc2\x85`.
            for (const char byte : character) result += fmt::format("\\x{:02x}", static_cast<unsigned char>(byte));
        } else {
            result += character;
        }
        text.remove_prefix(character.size());
    }
    return result;
}

Log::Log(Sink sink) : sink_(std::move(sink)) {
    if (!sink_) sink_ = [](std::string_view line) { fmt::print(stderr, "{}\n", line); };
}

void Log::info(std::string_view message, Where where) {
    write(kInfo, message, where);
}

void Log::warning(std::string_view message, Where where) {
    write(kWarning, message, where);
}

void Log::error(std::string_view message, Where where) {
    write(kError, message, where);
}

void Log::error_once(const std::string& message, Where where) {
    // The message text alone is the key: the same text from another origin is dropped too, and a
    // repeat does not raise `error_count_`.
    if (reported_.insert(message).second) error(message, where);
}

// Levels are compared by their text, so a direct call with "ERROR" counts like `error`.
void Log::write(std::string_view level, std::string_view message, Where where) {
    if (level == kInfo && !verbose) return;
    if (level == kError) ++error_count_;
    if (!show_origin) return sink_(fmt::format("{}: {}", level, printable(message)));
    const std::string file = std::filesystem::path(where.file_name()).filename().string();
    sink_(fmt::format("{}: {}:{}, {}", level, file, where.line(), printable(message)));
}

void Log::print(std::string_view line) {
    if (verbose) sink_(printable(line));
}

}  // namespace pellvane
