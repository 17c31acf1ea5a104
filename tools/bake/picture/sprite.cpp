/*
 * Reads the sprites of a drawing into a flat list of frames, each with its settings, animation,
 * name and destinations. The Planner builds a still frame for each sprite, and the sprite's
 * animations copy it and replace what they define themselves. Both end in add(), which settles the
 * files and sheet names. Mistakes are gathered element by element and thrown together at the end
 * of plan(), so a list is returned only when there were none.
 */
#include "bake/picture/sprite.hpp"

#include <fmt/format.h>

namespace pellvane::bake {
namespace {

constexpr int usual_zoom = 2, largest_side = 8192, opaque = 255;
constexpr std::string_view skipped_frame = "-";

// Lets the last art pixel be cut short but not dropped: 10 art pixels at zoom 3 allow 28 to 30,
// since 27 would need only 9. A fraction inside the range is cut off.
int baked_length(double wanted, int art_length, int zoom) {
    const int longest = art_length * zoom, shortest = longest - zoom + 1;
    if (wanted < shortest || wanted > longest)
        throw BadValue(
            fmt::format("size {} is not {} to {}, as {} art pixels give", wanted, shortest, longest, art_length));
    return static_cast<int>(wanted);
}

Box read_baked_box(const Element& element, const Canvas& canvas, int zoom) {
    // Dividing the limit, rather than multiplying the side, can't overflow, and it bounds the
    // products in baked_length() as well.
    if (std::max(canvas.width, canvas.height) > largest_side / zoom)
        throw BadValue(fmt::format("the sprite is larger than {} pixels", largest_side));
    const Point size = element.point("size").value_or(Point{1. * canvas.width, 1. * canvas.height} * zoom);
    return {0, 0, baked_length(size.x, canvas.width, zoom), baked_length(size.y, canvas.height, zoom)};
}

Sprite read_sprite(const Element& element, const Node* node) {
    const Canvas canvas{element.positive("width"), element.positive("height"), element.text("wrap") == "x"};
    const int zoom = element.positive("zoom", usual_zoom);
    return {.node = node,
            .canvas = canvas,
            .zoom = zoom,
            .baked = read_baked_box(element, canvas, zoom),
            .alpha = static_cast<std::uint8_t>(snap(std::clamp(element.number("opacity", 1), 0., 1.) * opaque)),
            .outlined = element.text("outline") != "none",
            .bleeds = element.number("bleed") != 0};
}

/// "walk_{01}" gives "walk_01", "walk_02" and so on.
std::string numbered(const std::string& pattern, int frame) {
    // Without a "{" the second search starts at npos and finds nothing, so the test on `close`
    // covers both braces.
    const auto open = pattern.find('{'), close = pattern.find('}', open);
    const std::string digits = close == std::string::npos ? "" : pattern.substr(open + 1, close - open - 1);
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos)
        throw BadValue(fmt::format("\"{}\" needs a first number in its braces, such as {{01}}", pattern));
    // parse_numbers() refuses anything above a million, so the value fits an int.
    const int first = static_cast<int>(parse_numbers(digits).front());
    // The digits also set the least width: for frame 2, counted from 0, "{01}" gives "03" and
    // "{8}" gives "10".
    return fmt::format("{}{:0{}}{}", pattern.substr(0, open), first + frame, digits.size(), pattern.substr(close + 1));
}

/// What an "out" or "as" calls one frame: it holds either patterns or one name for each frame.
std::vector<std::string> frame_names(const Element& element, const char* attribute, int frame, int frames) {
    auto names = element.words(attribute);
    // Also true of an empty list, so an attribute without words gives no names and no error.
    if (std::ranges::all_of(names, [](const std::string& name) { return name.find('{') != std::string::npos; })) {
        for (std::string& name : names) name = numbered(name, frame);
    } else if (std::ssize(names) == frames) {
        names = {std::string(names[frame])};
    } else if (frames > 1) {
        // A single frame gets past this with several plain names and keeps them all.
        throw BadValue(fmt::format("{} lists {} names for {} frames", attribute, names.size(), frames));
    }
    // Dropped last, so that "-" still counts as a name: "a - c" fits three frames and leaves the
    // second without one.
    std::erase(names, skipped_frame);
    return names;
}

void check_formats(const Frame& frame) {
    for (const std::string& file : frame.files)
        if (!file.ends_with(".png") && !file.ends_with(".jpg") && !file.ends_with(".svg"))
            throw BadValue(fmt::format("\"{}\" is not a .png, a .jpg or an .svg", file));
    if (!frame.sheet.empty() && !frame.sheet.ends_with(".png"))
        throw BadValue(fmt::format("the sheet \"{}\" is not a .png", frame.sheet));
}

/// Works out the frames of one sprite after another, gathering every mistake.
class Planner {
public:
    explicit Planner(const Drawing& drawing) : drawing_(drawing) {}

    std::vector<Frame> plan() {
        for (const auto& sprite : drawing_.sprites())
            sprite.first.attempt(errors_, [&] { add_sprite(sprite.first, sprite.second); });
        if (!errors_.empty()) throw SourceError(errors_);
        return std::move(frames_);
    }

private:
    void add_sprite(const Element& element, const Node* node) {
        const Frame still{.sprite = read_sprite(element, node),
                          .animation = std::make_shared<Animation>(),
                          .place = element.place(),
                          .name = element.text("id", "sprite"),
                          .sheet = element.text("sheet")};
        const auto anims = element.children("anim");
        // A sprite with animations yields its still only if it has an "out" or "as" of its own,
        // and that still joins the sheet only through "as".
        if (anims.empty() || element.has("out") || element.has("as")) add(element, still, anims.empty());
        for (const Element& anim : anims) anim.attempt(errors_, [&] { add_animation(anim, still); });
    }

    // Works on its own copy of the still. The frames share one Animation and differ in index and
    // name: a lone frame is "hero_walk", the first of several "hero_walk_01".
    void add_animation(const Element& anim, Frame frame) {
        const std::string stem = fmt::format("{}_{}", frame.name, anim.text("name", "anim"));
        frame.animation = std::make_shared<Animation>(read_animation(anim, frame.sprite.node->id));
        frame.place = anim.place();
        // Tested with has(), so an empty "sheet" takes the animation off the sprite's sheet.
        if (anim.has("sheet")) frame.sheet = anim.text("sheet");
        for (; frame.index < frame.animation->frames; ++frame.index) {
            frame.name = frame.animation->frames == 1 ? stem : fmt::format("{}_{:02}", stem, frame.index + 1);
            add(anim, frame, !anim.has("out"));
        }
    }

    /// Without an "as", the frame joins its sheet under the name it has only if `packed_unnamed`.
    void add(const Element& element, Frame frame, bool packed_unnamed) {
        frame.files = frame_names(element, "out", frame.index, frame.animation->frames);
        const auto names = frame_names(element, "as", frame.index, frame.animation->frames);
        if (!names.empty() && frame.sheet.empty()) throw BadValue("\"as\" names a frame, but the sprite has no sheet");
        // An "as" that leaves no names, such as "-", keeps the frame off the sheet. The frame is
        // still listed, with whatever files it has.
        if (names.empty() && (element.has("as") || !packed_unnamed)) frame.sheet.clear();
        check_formats(frame);
        if (names.empty()) frames_.push_back(frame);
        for (const std::string& name : names) {
            frame.name = name;
            frames_.push_back(frame);
            // Only the first name carries the files, so a frame packed under two names doesn't
            // write them twice.
            frame.files.clear();
        }
    }

    Animation read_animation(const Element& anim, const std::string& sprite_id) {
        Animation animation{.frames = anim.positive("frames", 1), .floor = anim.integer("floor")};
        // The anim's own swaps go into the same entry as keys that name no part or the sprite
        // itself.
        animation.keys[Animation::whole_sprite].swaps = read_swaps(anim);
        // A mistake in one key doesn't stop the others from being read. The incomplete animation
        // that results never leaves plan(), which throws.
        for (const Element& key : anim.children())
            key.attempt(errors_, [&] { animation.keys[part_of(key, sprite_id)].read(key); });
        return animation;
    }

    std::string part_of(const Element& key, const std::string& sprite_id) const {
        if (key.tag() != "key") throw BadValue(fmt::format("unknown element <{}> in an anim", key.tag()));
        const std::string part = key.text("part");
        if (part.empty() || part == sprite_id) return Animation::whole_sprite;
        if (!drawing_.knows(part)) throw BadValue(fmt::format("unknown part \"{}\"", part));
        return part;
    }

    const Drawing& drawing_;
    std::vector<Frame> frames_;
    std::vector<SourceError> errors_;
};

}  // namespace

std::vector<Frame> plan_frames(const Drawing& drawing) {
    return Planner(drawing).plan();
}

}  // namespace pellvane::bake
