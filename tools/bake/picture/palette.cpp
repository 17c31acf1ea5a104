/*
 * Holds the fixed colours and translates between names, ramp and step pairs, and RGB. Reading a
 * drawing goes through `find_colour` and `find_ramp`, which answer nullopt for an unknown name,
 * and `palette_colour` turns a stored pair back into a colour.
 */
#include "bake/picture/palette.hpp"

namespace pellvane::bake {
namespace {

struct Ramp {
    std::string_view name;
    // Darkest first, with step 1 at index 0. Ink and white are shared by all ramps and not stored
    // here.
    std::array<std::uint32_t, lightest_step> steps;
};

constexpr std::uint32_t ink = 0x1a1024, white = 0xffffff;

// A ramp's position is the index that colours and swaps hold, and `ramp_count` must match the
// number of entries.
constexpr std::array<Ramp, ramp_count> ramps{{
    {"steel", {0x2c2640, 0x454060, 0x69688a, 0x9a9db5, 0xcdd3de}},
    {"ash", {0x3a2c3a, 0x55444f, 0x766268, 0xa08c86, 0xcbbba8}},
    {"wood", {0x3d1f2b, 0x63332f, 0x8f5236, 0xbb7a45, 0xdda866}},
    {"bone", {0x8f5236, 0xb98a5e, 0xdfb67c, 0xf3dba4, 0xfff4d6}},
    {"clay", {0x5c2e38, 0x94493f, 0xc9744f, 0xeba271, 0xfbcf9f}},
    {"red", {0x4f1535, 0x8a1e3d, 0xc93438, 0xee6340, 0xff9a62}},
    {"gold", {0x63332f, 0xc9661e, 0xf0a026, 0xffd045, 0xfff08c}},
    {"green", {0x1d3b38, 0x2c6640, 0x4f9a3f, 0x8ecb45, 0xd2f06c}},
    {"teal", {0x17324a, 0x1b5c6b, 0x238f8c, 0x48c4a8, 0xa0ecc8}},
    {"blue", {0x232456, 0x2f4590, 0x3f76c4, 0x6cb0e8, 0xb4e2f6}},
    {"plum", {0x2f1a45, 0x522a6b, 0x80429a, 0xb56bc0, 0xe3a5dc}},
    {"pink", {0x4f1535, 0xa03e62, 0xd96a80, 0xf59d9c, 0xffd0bc}},
    {"dusk", {0x4a3159, 0x74456e, 0xa65f7c, 0xd6837f, 0xf5b189}},
}};

using enum Colour::Action;

constexpr std::pair<std::string_view, Colour> named_colours[] = {
    {"ink", {.step = ink_step}},
    {"white", {.step = white_step}},
    {"cut", {.action = cut}},
    {"dark2", {.action = shift, .step = -2}},
    {"dark", {.action = shift, .step = -1}},
    {"light", {.action = shift, .step = 1}},
    {"light2", {.action = shift, .step = 2}},
};

}  // namespace

std::optional<int> find_ramp(std::string_view name) {
    const auto found = std::ranges::find(ramps, name, &Ramp::name);
    if (found == ramps.end()) return std::nullopt;
    return static_cast<int>(found - ramps.begin());
}

std::optional<Colour> find_colour(std::string_view name) {
    for (const auto& [known, colour] : named_colours)
        if (known == name) return colour;
    // The lines below take the last character off, which needs at least one.
    if (name.empty()) return std::nullopt;
    // "green4" splits into the ramp "green" and step 4, while "green9" fails the range check.
    const auto ramp = find_ramp(name.substr(0, name.size() - 1));
    const int step = name.back() - '0';
    if (!ramp || step < darkest_step || step > lightest_step) return std::nullopt;
    return Colour{.ramp = *ramp, .step = step};
}

Rgba palette_colour(int ramp, int step) {
    if (step == ink_step) return Rgba::opaque(ink);
    if (step == white_step) return Rgba::opaque(white);
    // The ramp must be a valid index here; for ink and white it is ignored.
    return Rgba::opaque(ramps[ramp].steps[step - darkest_step]);
}

}  // namespace pellvane::bake
