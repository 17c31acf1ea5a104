#include "core/saves/base64.hpp"

#include <cstdint>

namespace pellvane {

namespace {

constexpr std::string_view alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr char padding = '=';
constexpr std::size_t group_length = 4;
constexpr int max_padding = 2;
constexpr int digit_bits = 6;
constexpr int byte_bits = 8;

/// Takes bits in at one width and gives them out at another.
class BitQueue {
public:
    void push(std::uint32_t value, int width) {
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
        queue.push(static_cast<unsigned char>(byte), byte_bits);
        while (queue.size() >= digit_bits) text += alphabet[queue.pop(digit_bits)];
    }
    if (queue.size() > 0) {
        queue.push(0, digit_bits - queue.size());
        text += alphabet[queue.pop(digit_bits)];
    }
    while (text.size() % group_length != 0) text += padding;
    return text;
}

std::optional<std::string> base64_decode(std::string_view text) {
    if (text.size() % group_length != 0) return std::nullopt;
    for (int i = 0; i < max_padding && text.ends_with(padding); ++i) text.remove_suffix(1);

    std::string bytes;
    BitQueue queue;
    for (const char character : text) {
        const std::size_t digit = alphabet.find(character);
        if (digit == std::string_view::npos) return std::nullopt;
        queue.push(static_cast<std::uint32_t>(digit), digit_bits);
        if (queue.size() >= byte_bits) bytes += static_cast<char>(queue.pop(byte_bits));
    }
    return bytes;
}

}  // namespace pellvane
