/*
 * Converts between bytes and base64 text by passing bits through a small queue, 8 wide on one side
 * and 6 on the other. `base64_fault` repeats the decoder's checks in words, so the two must change
 * together.
 */
#include "core/saves/base64.hpp"

#include <fmt/format.h>

#include <cstdint>

namespace pellvane {

namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr char kPadding = '=';
constexpr std::size_t kGroupLength = 4;
constexpr int kMaxPadding = 2;
constexpr int kDigitBits = 6;
constexpr int kByteBits = 8;

/// Takes bits in at one width and gives them out at another.
class BitQueue {
public:
    void push(std::uint32_t value, int width) {
        // Bits already popped are not cleared; they drift upwards and `pop` masks them off.
        // `value` must fit in `width`, or it would overwrite older bits. The callers never hold
        // more than 12 unread bits.
        bits_ = bits_ << width | value;
        size_ += width;
    }

    std::uint32_t pop(int width) {
        size_ -= width;
        return bits_ >> size_ & ((1U << width) - 1);
    }

    int size() const { return size_; }

private:
    std::uint32_t bits_ = 0;
    int size_ = 0;
};

}  // namespace

std::string base64_encode(std::string_view bytes) {
    std::string text;
    BitQueue queue;
    for (const char byte : bytes) {
        // Without the unsigned cast, a byte of 0x80 or more could widen as a negative number and
        // spill over the queued bits.
        queue.push(static_cast<unsigned char>(byte), kByteBits);
        while (queue.size() >= kDigitBits) text += kAlphabet[queue.pop(kDigitBits)];
    }
    if (queue.size() > 0) {
        // Fills the last digit with zero bits. "M" is 01001101: 010011 gives T, 01 becomes 010000
        // and gives Q, and padding makes it "TQ==".
        queue.push(0, kDigitBits - queue.size());
        text += kAlphabet[queue.pop(kDigitBits)];
    }
    while (text.size() % kGroupLength != 0) text += kPadding;
    return text;
}

std::optional<std::string> base64_decode(std::string_view text) {
    if (text.size() % kGroupLength != 0) return std::nullopt;
    // At most two padding characters go; one left over, or one in the middle, fails the alphabet
    // lookup below.
    for (int i = 0; i < kMaxPadding && text.ends_with(kPadding); ++i) text.remove_suffix(1);

    std::string bytes;
    BitQueue queue;
    for (const char character : text) {
        const std::size_t digit = kAlphabet.find(character);
        if (digit == std::string_view::npos) return std::nullopt;
        queue.push(static_cast<std::uint32_t>(digit), kDigitBits);
        // One digit completes at most one byte, so `if` is enough. The 2 or 4 filler bits left at
        // the end are dropped.
        if (queue.size() >= kByteBits) bytes += static_cast<char>(queue.pop(kByteBits));
    }
    return bytes;
}

std::string base64_fault(std::string_view text) {
    if (text.size() % kGroupLength != 0) {
        return fmt::format("the base64 is cut short: {} characters are not whole groups of {}", text.size(),
                           kGroupLength);
    }
    const std::size_t end = text.find_last_not_of(kPadding);
    // Text of nothing but padding has no `end`, so all of it counts: "====" reports 4.
    const std::size_t padding = end == text.npos ? text.size() : text.size() - end - 1;
    if (padding > kMaxPadding) return fmt::format("the base64 ends in {} characters of padding", padding);
    for (std::size_t i = 0; i < text.size() - padding; ++i) {
        if (kAlphabet.find(text[i]) == kAlphabet.npos) {
            return fmt::format("character {} ({:#04x}) is not base64", i + 1, static_cast<unsigned char>(text[i]));
        }
    }
    return {};
}

bool is_base64_character(char character) {
    return character == kPadding || kAlphabet.find(character) != kAlphabet.npos;
}

}  // namespace pellvane
