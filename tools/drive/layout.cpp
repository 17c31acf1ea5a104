#include "drive/layout.hpp"

#include <map>
#include <ranges>

#include "core/display/slices.hpp"
#include "core/display/texts.hpp"
#include "engine/display/shapes.hpp"
#include "kit/controls/framed_plate.hpp"
#include "kit/controls/scroll_view.hpp"
#include "kit/messages/bubble_body.hpp"
#include "road/stage/background.hpp"
#include "road/stage/stage.hpp"
#include "worldmap/map/countries.hpp"

namespace pellvane {

namespace {

/// Less than this is the rounding of a box, not a fault.
constexpr double kSlack = 0.5;
/// A touchable box this large a share of the canvas, each way, is a surface.
constexpr double kSurfaceShare = 0.5;
/// The controls that the screens hang past the edge of the canvas on purpose.
constexpr std::array<std::string_view, 3> kOverTheEdge{
    "hud-city",  // The plate of the city's name hangs from the top edge.
    "counter",   // The counters of the shop and the garage run on past the left edge, with the room,
    "keeper",    // and so do the shopkeeper and the mechanic behind them.
};
/// The plates that hang past an edge of the canvas on purpose, by the name of the group that holds them.
constexpr std::array<std::string_view, 1> kHangingPlates{
    "score",  // The map's score hangs from the bottom edge, as the city's name does from the top.
};
/// Copies of a text that overlap by more than this share of the smaller are one text drawn with depth.
constexpr double kCopyShare = 0.5;
/// The names that the stores give a good and the sign that prices it, each followed by the good's id.
constexpr std::string_view kGoodName = "good-";
constexpr std::string_view kSignName = "price-";
/// Controls that stand in front of another that does the same, so that a tap on either does as well: the keepers'
/// counters, in front of the keepers.
constexpr std::array<std::pair<std::string_view, std::string_view>, 1> kSameTap{{{"keeper", "counter"}}};
/// A box this opaque hides what lies under it: a card, such as a question's frame or a fact's plate.
constexpr double kCardOpacity = 0.9;
/// The group that the scene manager shows the screens' views in.
constexpr std::string_view kScenesName = "scenes";
/// The HUD names each of its elements so, and the plate of the city's name too.
constexpr std::string_view kHudName = "hud-";
/// A bubble wrapped to this many lines or more, with no more words than this a line, reads as a column.
constexpr std::size_t kColumnLines = 4;
constexpr double kColumnWordsPerLine = 2;

// Boxes.

bool covers(const Bounds& outer, const Bounds& inner) {
    return outer.xMin <= inner.xMin + kSlack && outer.yMin <= inner.yMin + kSlack &&
           outer.xMax >= inner.xMax - kSlack && outer.yMax >= inner.yMax - kSlack;
}

bool shares_area(const Bounds& box) {
    return box.width() > kSlack && box.height() > kSlack;
}

double area_of(const Bounds& box) {
    return std::max(box.width(), 0.0) * std::max(box.height(), 0.0);
}

/// The corners of a box of its own coordinates, on the canvas.
std::array<Point, 4> outline_of(const DisplayObject& object, const Bounds& local) {
    const Transform to_canvas = object.content_transform();
    return {to_canvas.apply(Point{local.xMin, local.yMin}), to_canvas.apply(Point{local.xMax, local.yMin}),
            to_canvas.apply(Point{local.xMax, local.yMax}), to_canvas.apply(Point{local.xMin, local.yMax})};
}

/// Whether a line across the outlines' edges parts them, by more than the slack.
bool parted_along(Point axis, const std::array<Point, 4>& one, const std::array<Point, 4>& other) {
    const auto span = [axis](const std::array<Point, 4>& corners) {
        const auto along = corners | std::views::transform([axis](Point p) { return p.x * axis.x + p.y * axis.y; });
        return std::pair{std::ranges::min(along), std::ranges::max(along)};
    };
    const double length = std::hypot(axis.x, axis.y);
    if (length == 0) return false;
    const auto [one_min, one_max] = span(one);
    const auto [other_min, other_max] = span(other);
    return std::min(one_max, other_max) - std::max(one_min, other_min) <= kSlack * length;
}

/// Separating axes: two rectangles overlap unless an edge of one parts them.
bool outlines_meet(const std::array<Point, 4>& one, const std::array<Point, 4>& other) {
    for (const auto* corners : {&one, &other}) {
        for (std::size_t i = 0; i < 2; ++i) {
            const Point edge = (*corners)[i + 1] - (*corners)[i];
            if (parted_along({-edge.y, edge.x}, one, other)) return false;
        }
    }
    return true;
}

// What objects are.

bool hears_input(const DisplayObject& object) {
    return object.hears_touches() || object.hears_taps();
}

/// How opaque it is drawn, with the groups that hold it.
double seen_opacity(const DisplayObject& object) {
    double alpha = object.alpha;
    for (const Group* group = object.parent(); group; group = group->parent()) alpha *= group->alpha;
    return alpha;
}

std::size_t words_in(std::string_view text) {
    std::size_t words = 0;
    bool in_word = false;
    for (const char c : text) {
        const bool space = c == ' ' || c == '\n' || c == '\t';
        if (!space && !in_word) ++words;
        in_word = !space;
    }
    return words;
}

template <class Kind>
bool lies_within(const DisplayObject& object) {
    for (const Group* group = object.parent(); group; group = group->parent()) {
        if (dynamic_cast<const Kind*>(group)) return true;
    }
    return false;
}

bool lies_within(const DisplayObject& object, const DisplayObject& ancestor) {
    for (const Group* group = object.parent(); group; group = group->parent()) {
        if (group == &ancestor) return true;
    }
    return false;
}

/// A plain box that may be drawn behind a text, or over what lies beneath it; a framed plate or a sliced frame is
/// one box, whatever it is made of.
bool is_box(const DisplayObject& object) {
    const bool one = dynamic_cast<const Rectangle*>(&object) || dynamic_cast<const FramedPlate*>(&object) ||
                     dynamic_cast<const NineSlice*>(&object);
    return one && !lies_within<FramedPlate>(object) && !lies_within<NineSlice>(object);
}

/// The road's scenery and the map's painted names: pictures of the world, which the canvas frames.
bool painted(const DisplayObject& object) {
    return lies_within<Background>(object) || lies_within<Countries>(object);
}

/// The nearest group with a name that holds it: the one thing that it is a part of.
const Group* named_holder(const DisplayObject& object) {
    for (const Group* group = object.parent(); group; group = group->parent()) {
        if (!group->name.empty()) return group;
    }
    return nullptr;
}

/// What a screen draws as its world, such as the town's buildings and its folk, stands in its view, in no named group
/// of its own; its panels and its HUD stand in named groups.
bool of_the_scene_itself(const DisplayObject& object) {
    const Group* holder = named_holder(object);
    return holder && holder->parent() && holder->parent()->name == kScenesName;
}

/// A box that a control is made of, such as a button's face, or a backing that takes taps.
bool part_of_a_control(const DisplayObject& object) {
    for (const Group* group = object.parent(); group; group = group->parent()) {
        if (hears_input(*group)) return true;
    }
    return false;
}

/// What the road carries along.
bool on_the_road(const DisplayObject& object) {
    return lies_within<Stage>(object);
}

/// The element of the HUD that it shows a part of, the outermost of that name: nothing for the help bubbles that an
/// element holds.
DisplayObject* hud_element_of(DisplayObject& object) {
    DisplayObject* element = object.name.starts_with(kHudName) ? &object : nullptr;
    for (Group* group = object.parent(); group; group = group->parent()) {
        if (dynamic_cast<const BubbleBody*>(group)) return nullptr;
        if (group->name.starts_with(kHudName)) element = group;
    }
    return element;
}

/// A text, unless it is one of the copies behind a shadowed text.
const Text* reading(const DisplayObject& object) {
    const auto* text = dynamic_cast<const Text*>(&object);
    if (!text) return nullptr;
    const auto* label = dynamic_cast<const ShadowedText*>(object.parent());
    return !label || label->text.get() == text ? text : nullptr;
}

/// The text, or the shadowed text that it is the front of.
const DisplayObject& label_of(const DisplayObject& text) {
    const Group* parent = text.parent();
    return dynamic_cast<const ShadowedText*>(parent) ? *parent : text;
}

bool is_surface(const Bounds& box, const Bounds& canvas) {
    return box.width() >= kSurfaceShare * canvas.width() && box.height() >= kSurfaceShare * canvas.height();
}

std::optional<LayoutPart> text_part(const Sighting& sighting) {
    const Text* text = reading(*sighting.object);
    if (!text) return std::nullopt;
    LayoutPart part{sighting.object, true};
    for (const Bounds& line : text->ink()) {
        const Bounds letters = text->content_transform().apply(line);
        const Bounds shows = letters.overlap(sighting.window);
        if (shows.width() >= 0 && shows.height() >= 0) part.pieces.push_back({letters, shows, outline_of(*text, line)});
    }
    return part.pieces.empty() ? std::nullopt : std::optional(std::move(part));
}

/// What an object shows: its box, or what its picture covers of it.
std::optional<LayoutPiece> piece_of(const Sighting& sighting) {
    const DisplayObject& object = *sighting.object;
    const auto* picture = dynamic_cast<const Picture*>(&object);
    const std::optional<Bounds> local = picture ? picture->shown_part() : object.local_bounds();
    if (!local) return std::nullopt;
    const Bounds whole = object.content_transform().apply(*local);
    return LayoutPiece{whole, whole.overlap(sighting.window), outline_of(object, *local)};
}

/// What an object shows, a picture in strips that follow its shape: the HUD's icons are not rectangles, and a box may
/// stand in the clear corner of one.
std::vector<LayoutPiece> strips_of(const Sighting& sighting) {
    const DisplayObject& object = *sighting.object;
    const auto* picture = dynamic_cast<const Picture*>(&object);
    if (!picture) {
        const auto piece = piece_of(sighting);
        return piece ? std::vector{*piece} : std::vector<LayoutPiece>{};
    }
    std::vector<LayoutPiece> strips;
    for (const Bounds& local : picture->shown_strips()) {
        const Bounds whole = object.content_transform().apply(local);
        strips.push_back({whole, whole.overlap(sighting.window), outline_of(object, local)});
    }
    return strips;
}

// Judging them.

bool cut(const LayoutPart& part) {
    const Bounds whole = part.whole(), shows = part.shows();
    if (covers(shows, whole) || lies_within<ScrollView>(*part.object) || painted(*part.object)) return false;
    if (!part.text && std::ranges::find(kOverTheEdge, part.object->name) != kOverTheEdge.end()) return false;
    const bool only_at_the_sides = shows.yMin <= whole.yMin + kSlack && shows.yMax >= whole.yMax - kSlack;
    return !(only_at_the_sides && on_the_road(*part.object));
}

/// A text that the control holds, or that is drawn on it, within its box.
bool labels(const LayoutPart& control, const LayoutPart& text, bool text_in_front) {
    if (lies_within(*text.object, *control.object)) return true;
    const auto holds = [&text](const LayoutPiece& piece) { return covers(piece.whole, text.whole()); };
    return text_in_front && std::ranges::any_of(control.pieces, holds);
}

bool copies(const LayoutPart& one, const LayoutPart& other, const Bounds& shared) {
    const auto reads = [](const LayoutPart& part) { return static_cast<const Text&>(*part.object).text(); };
    const double smaller = std::min(area_of(one.whole()), area_of(other.whole()));
    return reads(one) == reads(other) && area_of(shared) > kCopyShare * smaller;
}

bool rises_and_fades(const LayoutPart& part) {
    if (!part.text) return false;
    const std::string& name = label_of(*part.object).name;
    return name == kBounceTextName || name == kFlourishTextName;
}

bool may_overlap(const LayoutPart& back, const LayoutPart& front, const Bounds& shared) {
    if ((!back.text && !front.text) || back.object == front.object) return true;
    for (const LayoutPart* part : {&back, &front}) {
        if (painted(*part->object) || on_the_road(*part->object) || rises_and_fades(*part)) return true;
    }
    if (!back.text) return labels(back, front, true);
    if (!front.text) return labels(front, back, false);
    return copies(back, front, shared);
}

/// What the two share, as the largest overlap of a piece of each; nothing where none overlap.
std::optional<Bounds> shared_by(const LayoutPart& one, const LayoutPart& other) {
    std::optional<Bounds> most;
    for (const LayoutPiece& piece : one.pieces) {
        for (const LayoutPiece& another : other.pieces) {
            const Bounds shared = piece.shows.overlap(another.shows);
            if (!shares_area(shared) || !outlines_meet(piece.outline, another.outline)) continue;
            if (!most || area_of(shared) > area_of(*most)) most = shared;
        }
    }
    return most;
}

/// Not one of the world's, nor one that is meant to run past the edge, nor a row that a scroll view clips.
bool plain_box(const DisplayObject& object) {
    if (painted(object) || on_the_road(object) || lies_within<ScrollView>(object)) return false;
    const Group* holder = object.parent();
    const bool hangs = holder && std::ranges::find(kHangingPlates, holder->name) != kHangingPlates.end();
    return !hangs && std::ranges::find(kOverTheEdge, object.name) == kOverTheEdge.end();
}

// Reach and signs.

/// The first that would take a tap there: what hears touches or taps, front first.
const DisplayObject* taker_at(const Pilot& pilot, Point at) {
    for (const Ref<DisplayObject>& object : pilot.under(at)) {
        if (hears_input(*object)) return object.get();
    }
    return nullptr;
}

bool is_or_holds(const DisplayObject& control, const DisplayObject& object) {
    return &object == &control || lies_within(object, control);
}

/// Where a tap that goes to another control does as well: copies of one thing stacked alike, the parts of one named
/// control (a slider's track and its handle), a backing under what it holds (the cart's shade under the goods in it),
/// and the pairs of kSameTap.
bool of_a_piece(const LayoutPart& control, const LayoutPart& taker) {
    const DisplayObject& one = *control.object;
    const DisplayObject& other = *taker.object;
    if (!one.name.empty() && one.name == other.name) return true;
    if (one.parent() == other.parent() && one.parent() && !one.parent()->name.empty()) return true;
    if (covers(control.whole(), taker.whole())) return true;
    return std::ranges::any_of(kSameTap,
                               [&](const auto& pair) { return one.name == pair.first && other.name == pair.second; });
}

/// The id of the good that a good or a price sign stands for, or nothing.
std::optional<std::string_view> id_after(const DisplayObject& object, std::string_view prefix) {
    const std::string_view name = object.name;
    if (!name.starts_with(prefix) || name.size() == prefix.size()) return std::nullopt;
    return name.substr(prefix.size());
}

}  // namespace

std::string_view name_of(LayoutFault::Kind kind) {
    switch (kind) {
        case LayoutFault::Kind::cut: return "cut";
        case LayoutFault::Kind::overlap: return "overlap";
        case LayoutFault::Kind::unreachable: return "unreachable";
        case LayoutFault::Kind::sign_in_front: return "sign-in-front";
        case LayoutFault::Kind::under_card: return "under-card";
        case LayoutFault::Kind::hud_under_box: return "hud-under-box";
        case LayoutFault::Kind::narrow_bubble: return "narrow-bubble";
    }
    return "";
}

Bounds LayoutPart::whole() const {
    Bounds all = pieces.front().whole;
    for (const LayoutPiece& piece : pieces) all = all.united(piece.whole);
    return all;
}

Bounds LayoutPart::shows() const {
    Bounds all = pieces.front().shows;
    for (const LayoutPiece& piece : pieces) all = all.united(piece.shows);
    return all;
}

LayoutCheck::LayoutCheck(const Pilot& pilot)
    : pilot_(pilot), canvas_{0, 0, pilot.canvas().width, pilot.canvas().height} {
    const std::vector<Sighting> all = pilot.touchable();
    const auto takes_every_touch = [this](const Sighting& one) {
        return hears_input(*one.object) && covers(one.area, canvas_);
    };
    const auto cover = std::ranges::find_if(all | std::views::reverse, takes_every_touch);
    const auto first = static_cast<std::size_t>(cover.base() - all.begin());
    const std::span<const Sighting> everything(all);
    const std::span<const Sighting> in_play = everything.subspan(first);
    parts_ = gather(in_play, first);
    // What lies under the cover stands out of play, and only a card drawn over it can cut it; what lies under a
    // picture that hides the whole canvas is not seen at all.
    const auto hides_all = [this](const Sighting& one) {
        return !one.object->as_group() && one.object->shown() && seen_opacity(*one.object) >= kCardOpacity &&
               covers(one.area, canvas_);
    };
    const std::size_t under_cover = cover == all.rend() ? 0 : first - 1;
    const auto backdrop = std::ranges::find_if(everything.first(under_cover) | std::views::reverse, hides_all);
    const auto seen = static_cast<std::size_t>(backdrop.base() - everything.begin());
    behind_ = gather(everything.subspan(seen, under_cover - seen), seen);
    gather_boxes(in_play);
    gather_cards(everything);
    gather_hud(in_play);
    gather_bubbles(in_play);
}

/// A control is made of what it shows: itself, or what it holds, less the surfaces. A container shows its own box,
/// whatever lies in it, and a framed plate its own whole box.
std::vector<LayoutPart> LayoutCheck::gather(std::span<const Sighting> sightings, std::size_t first_depth) const {
    std::vector<LayoutPart> parts;
    std::map<const DisplayObject*, std::size_t> controls;
    for (std::size_t i = 0; i < sightings.size(); ++i) {
        const Sighting& sighting = sightings[i];
        const DisplayObject& object = *sighting.object;
        if (!object.shown()) continue;
        if (auto text = text_part(sighting)) parts.push_back(std::move(*text)), parts.back().depth = first_depth + i;
        if (hears_input(object)) {
            controls[&object] = parts.size();
            parts.push_back({sighting.object, false, first_depth + i});
        }
        const bool one_box = dynamic_cast<const Container*>(&object) || dynamic_cast<const FramedPlate*>(&object);
        if ((object.as_group() && !one_box) || is_surface(sighting.area, canvas_)) continue;
        const auto piece = piece_of(sighting);
        if (!piece) continue;
        for (const DisplayObject* holder = &object; holder; holder = holder->parent()) {
            if (holder != &object && dynamic_cast<const Container*>(holder)) break;
            if (const auto control = controls.find(holder); control != controls.end()) {
                parts[control->second].pieces.push_back(*piece);
            }
        }
    }
    std::erase_if(parts, [](const LayoutPart& part) { return part.pieces.empty(); });
    return parts;
}

std::vector<LayoutFault> LayoutCheck::faults() const {
    std::vector<LayoutFault> faults;
    add_cuts(faults);
    add_boxes_off_the_canvas(faults);
    add_overlaps(faults);
    add_unreachable(faults);
    add_signs_in_front(faults);
    add_cut_by_cards(faults);
    add_hud_under_boxes(faults);
    add_narrow_bubbles(faults);
    return faults;
}

void LayoutCheck::add_cuts(std::vector<LayoutFault>& faults) const {
    for (const LayoutPart& part : parts_) {
        if (cut(part)) faults.push_back({LayoutFault::Kind::cut, {part}, part.shows()});
    }
}

void LayoutCheck::add_overlaps(std::vector<LayoutFault>& faults) const {
    for (auto back = parts_.begin(); back != parts_.end(); ++back) {
        for (auto front = std::next(back); front != parts_.end(); ++front) {
            const std::optional<Bounds> shared = shared_by(*back, *front);
            if (!shared || may_overlap(*back, *front, *shared)) continue;
            faults.push_back({LayoutFault::Kind::overlap, {*back, *front}, *shared});
        }
    }
}

/// The plain boxes, such as the plates behind a fact or a notice; the controls among them are looked at already.
void LayoutCheck::gather_boxes(std::span<const Sighting> in_play) {
    for (const Sighting& sighting : in_play) {
        const DisplayObject& object = *sighting.object;
        if (!is_box(object) || !object.shown() || hears_input(object)) continue;
        if (is_surface(sighting.area, canvas_) || !plain_box(object)) continue;
        if (const auto piece = piece_of(sighting)) boxes_.push_back({sighting.object, false, 0, {*piece}});
    }
}

/// The boxes that hide what they are drawn over, under a modal cover too, where the cover's own card stands.
void LayoutCheck::gather_cards(std::span<const Sighting> all) {
    for (std::size_t i = 0; i < all.size(); ++i) {
        const DisplayObject& object = *all[i].object;
        if (!is_box(object) || !object.shown() || hears_input(object) || seen_opacity(object) < kCardOpacity) continue;
        if (is_surface(all[i].area, canvas_) || !plain_box(object) || part_of_a_control(object)) continue;
        // A bubble keeps clear of what it is about by itself, and is gone in a moment.
        if (lies_within<BubbleBody>(object)) continue;
        if (const auto piece = piece_of(all[i])) cards_.push_back({all[i].object, false, i, {*piece}});
    }
}

/// Each element of the HUD as what it shows, but for its help bubble.
void LayoutCheck::gather_hud(std::span<const Sighting> in_play) {
    std::map<const DisplayObject*, std::size_t> elements;
    for (const Sighting& sighting : in_play) {
        DisplayObject& object = *sighting.object;
        DisplayObject* element = hud_element_of(object);
        if (!element || !object.shown() || object.as_group()) continue;
        const std::vector<LayoutPiece> pieces = strips_of(sighting);
        if (pieces.empty()) continue;
        const auto [at, added] = elements.try_emplace(element, hud_.size());
        if (added) hud_.push_back({Ref<DisplayObject>(element)});
        std::ranges::copy(pieces, std::back_inserter(hud_[at->second].pieces));
    }
}

void LayoutCheck::gather_bubbles(std::span<const Sighting> in_play) {
    for (const Sighting& sighting : in_play) {
        const auto* bubble = dynamic_cast<const BubbleBody*>(sighting.object->parent());
        if (!bubble || bubble->bubbleText.get() != sighting.object.get() || !bubble->shown()) continue;
        if (auto text = text_part(sighting)) bubbles_.push_back(std::move(*text));
    }
}

/// A box that a text stands on, as a fact's plate, must show whole: a part of the plate past the edge reads as a
/// screen that does not fit.
void LayoutCheck::add_boxes_off_the_canvas(std::vector<LayoutFault>& faults) const {
    for (const LayoutPart& box : boxes_) {
        const Bounds whole = box.whole();
        if (covers(canvas_, whole)) continue;
        const auto stands_on = [&whole](const LayoutPart& part) { return part.text && covers(whole, part.whole()); };
        if (std::ranges::any_of(parts_, stands_on))
            faults.push_back({LayoutFault::Kind::cut, {box}, whole.overlap(canvas_)});
    }
}

/// A tap on the middle of a control, where a player aims and a tutorial's arrow points, goes to another control that
/// stands in front of it. What lies behind a surface or a modal cover is out of play, and left alone.
void LayoutCheck::add_unreachable(std::vector<LayoutFault>& faults) const {
    for (const LayoutPart& part : parts_) {
        if (part.text) continue;
        const Point middle = part.shows().centre();
        if (!canvas_.covers(middle)) continue;
        const DisplayObject* taker = taker_at(pilot_, middle);
        if (!taker || is_or_holds(*part.object, *taker) || is_or_holds(*taker, *part.object)) continue;
        const auto in_play = std::ranges::find_if(
            parts_, [taker](const LayoutPart& other) { return !other.text && other.object.get() == taker; });
        if (in_play == parts_.end() || of_a_piece(part, *in_play)) continue;
        faults.push_back({LayoutFault::Kind::unreachable, {part, *in_play}, Bounds::around(middle, {})});
    }
}

/// The stores hang their price signs behind the goods, so that every good shows whole.
void LayoutCheck::add_signs_in_front(std::vector<LayoutFault>& faults) const {
    for (auto good = parts_.begin(); good != parts_.end(); ++good) {
        const auto id = good->text ? std::nullopt : id_after(*good->object, kGoodName);
        if (!id) continue;
        for (auto sign = std::next(good); sign != parts_.end(); ++sign) {
            if (sign->text || id_after(*sign->object, kSignName) != id) continue;
            if (const auto shared = shared_by(*good, *sign)) {
                faults.push_back({LayoutFault::Kind::sign_in_front, {*good, *sign}, *shared});
            }
        }
    }
}

/// A card that hides only some of what it is drawn over leaves the rest showing round its edge in pieces: a question
/// over the options, a card over the HUD. What a screen draws as its world is framed by a card as by the canvas.
void LayoutCheck::add_cut_by_cards(std::vector<LayoutFault>& faults) const {
    for (const std::vector<LayoutPart>* parts : {&behind_, &parts_}) {
        for (const LayoutPart& part : *parts) {
            const DisplayObject& object = *part.object;
            if (of_the_scene_itself(label_of(object)) || painted(object) || on_the_road(object)) continue;
            const Bounds shows = part.shows();
            const auto cuts = [&](const LayoutPart& card) {
                if (card.depth <= part.depth || is_or_holds(*card.object, object)) return false;
                const Group* holder = named_holder(*card.object);
                if (holder && is_or_holds(*holder, object)) return false;
                return shares_area(shows.overlap(card.whole())) && !covers(card.whole(), shows);
            };
            if (const auto card = std::ranges::find_if(cards_, cuts); card != cards_.end()) {
                faults.push_back({LayoutFault::Kind::under_card, {part, *card}, shows.overlap(card->whole())});
            }
        }
    }
}

/// The HUD is read at a glance: no box may lie on it, nor under what it shows.
void LayoutCheck::add_hud_under_boxes(std::vector<LayoutFault>& faults) const {
    for (const LayoutPart& element : hud_) {
        for (const LayoutPart& box : boxes_) {
            if (hud_element_of(*box.object) == element.object.get()) continue;
            if (const auto shared = shared_by(element, box)) {
                faults.push_back({LayoutFault::Kind::hud_under_box, {element, box}, *shared});
            }
        }
    }
}

/// A bubble squeezed into a column, a word or two a line, is hard to read and taller than its place wants.
void LayoutCheck::add_narrow_bubbles(std::vector<LayoutFault>& faults) const {
    for (const LayoutPart& part : bubbles_) {
        const auto& text = static_cast<const Text&>(*part.object);
        const std::size_t lines = text.ink().size();
        if (lines < kColumnLines || words_in(text.text()) > kColumnWordsPerLine * lines) continue;
        faults.push_back({LayoutFault::Kind::narrow_bubble, {part}, text.parent()->content_bounds()});
    }
}

}  // namespace pellvane
