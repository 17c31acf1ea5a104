/*
 * Turns a tree of parsed elements into the Node tree that the painter draws. `read_node` reads an
 * element's placing, then its look, then its content, and calls itself for the children. The small
 * readers turn attribute text into values and throw BadValue on what they do not know; `read_node`
 * gathers those mistakes in one shared list, so the rest of the tree is still read. Copies leave
 * here with only the name of their target, which must be linked before painting.
 */
#include "bake/picture/node.hpp"

#include <fmt/format.h>

#include <random>

namespace pellvane::bake {
namespace {

constexpr std::array<std::string_view, 3> font_families{"League Spartan", "Dosis", "Spleen 8x16"};
// Children with these tags are skipped together with all inside them, so nothing in them is
// checked.
constexpr std::array<std::string_view, 3> undrawn_tags{"anim", "title", "desc"};

Colour colour_named(const std::string& name) {
    if (const auto colour = find_colour(name)) return *colour;
    throw BadValue(fmt::format("unknown colour \"{}\"", name));
}

int ramp_named(const std::string& name) {
    if (const auto ramp = find_ramp(name)) return *ramp;
    throw BadValue(fmt::format("unknown ramp \"{}\"", name));
}

// An absent attribute gives nullopt, which leaves the inherited paint in force, while "none" gives
// an empty list, which replaces it and paints nothing. "green4 green3" gives two bands, green4 at
// the top.
std::optional<Paint> read_paint(const Element& element, const char* attribute) {
    if (!element.has(attribute)) return std::nullopt;
    Paint paint;
    if (element.text(attribute) == "none") return paint;
    for (const std::string& name : element.words(attribute)) paint.push_back(colour_named(name));
    return paint;
}

void read_class(Node& node, const std::string& name) {
    using enum Node::Shading;
    static const std::map<std::string, Node::Shading> shadings{{"flat", flat}, {"bevel", bevel}, {"round", round}};
    // Member pointers let one lookup set whichever flag the class names.
    static const std::map<std::string, bool Node::*> flags{
        {"in", &Node::inside}, {"soft", &Node::soft}, {"noline", &Node::lineless}, {"glow", &Node::glows}};
    if (flags.contains(name)) {
        node.*flags.at(name) = true;
    } else if (!shadings.contains(name)) {
        throw BadValue(fmt::format("unknown class \"{}\"", name));
    } else if (node.shading == none) {
        // The first shading class wins: "round bevel" stays round, and the second is accepted
        // without effect.
        node.shading = shadings.at(name);
    }
}

void read_placing(Node& node, const Element& element) {
    node.shown = element.number("show", 1) != 0;
    node.transform = parse_transform(element.text("transform"));
    // The x and y of a use element go to the right of its transform, so they are measured in the
    // transformed coordinates.
    if (element.tag() == "use") node.transform = node.transform * Matrix::move(element.point("x", "y"));
    node.pivot = element.point("pivot");
    node.lag = element.integer("lag");
}

std::optional<Texture> read_texture(const Element& element) {
    // Nullopt lets the texture of the surrounding element carry on.
    if (!element.has("grain") && !element.has("dither")) return std::nullopt;
    if (!element.has("grain")) return Texture{.dither = element.number("dither")};
    const auto grain = element.numbers("grain", 3);
    if (grain[0] <= 0 || grain[1] <= 0 || grain[2] < 0 || grain[2] > 1)
        throw BadValue("grain takes a cell width and height above 0 and a share from 0 to 1");
    return Texture{.grain = Grain{{grain[0], grain[1]}, grain[2], static_cast<unsigned>(element.integer("seed", 1))}};
}

void read_look(Node& node, const Element& element) {
    node.fill = read_paint(element, "fill");
    node.stroke = read_paint(element, "stroke");
    if (element.has("stroke-width")) node.stroke_width = element.number("stroke-width");
    node.texture = read_texture(element);
    node.tone = element.integer("tone");
    node.swaps = read_swaps(element);
    node.weld = element.number("weld");
    for (const std::string& name : element.words("class")) read_class(node, name);
}

/// Either radius stands in for the other.
Point read_radii(const Element& element) {
    return {element.number("rx", element.number("ry")), element.number("ry", element.number("rx"))};
}

Contour read_contour(const Element& e) {
    const auto tag = e.tag();
    if (tag == "path") return Contour::path(e.text("d"));
    if (tag == "rect") return Contour::rectangle(e.point("x", "y"), e.point("width", "height"), read_radii(e));
    if (tag == "circle") return Contour::ellipse(e.point("cx", "cy"), e.point("r", "r"));
    if (tag == "ellipse") return Contour::ellipse(e.point("cx", "cy"), read_radii(e));
    if (tag == "polygon" || tag == "polyline") return Contour::polyline(e.text("points"), tag == "polygon");
    // Each of these verbs takes one point, so the two lists must stay in step for `trace`.
    if (tag == "line") return {{Contour::Verb::move, Contour::Verb::line}, {e.point("x1", "y1"), e.point("x2", "y2")}};
    throw BadValue(fmt::format("unknown element <{}>", tag));
}

Lettering read_lettering(const Element& element) {
    // Text is rendered later as a small document of its own, so whatever it takes from its
    // ancestors has to be written into it here.
    const std::string family = element.inherited("font-family", "");
    if (std::ranges::count(font_families, family) == 0)
        throw BadValue(fmt::format("font-family must be one of: {}", fmt::join(font_families, ", ")));
    // The quotes keep "8x16" from being read as a length.
    return {fmt::format(R"(<text x="{}" y="{}" font-family="'{}'" font-size="{}" font-weight="{}" text-anchor="{}" )"
                        R"(letter-spacing="{}"><![CDATA[{}]]></text>)",
                        element.number("x"), element.number("y"), family, element.inherited("font-size", "12"),
                        element.inherited("font-weight", "normal"), element.inherited("text-anchor", "start"),
                        element.inherited("letter-spacing", "0"), element.body())};
}

Shape read_shape(const Element& element) {
    if (element.tag() == "text") return {read_lettering(element)};
    // The flag keeps `stroke_mask` from thinning the corners of a one-pixel rectangle.
    return {read_contour(element), element.tag() == "rect"};
}

void check_row(const Grid& grid, const std::string& row) {
    if (row.size() != grid.rows.front().size())
        throw BadValue(fmt::format("grid row \"{}\" is not {} wide like the first", row, grid.rows.front().size()));
    // A dot needs no entry in the key, and its pixel is then left unpainted.
    for (const char letter : row)
        if (letter != '.' && !grid.legend.contains(letter))
            throw BadValue(fmt::format("grid letter \"{}\" is not in its key", letter));
}

Grid read_grid(const Element& element) {
    Grid grid{element.point("x", "y"), split_words(element.body())};
    // These come before the key is read, so a drawing may give either letter another colour.
    grid.legend = {{'#', colour_named("ink")}, {'w', colour_named("white")}};
    for (const auto& [letter, colour] : element.pairs("key")) {
        if (letter.size() != 1) throw BadValue(fmt::format("key: \"{}\" is not one letter", letter));
        grid.legend[letter.front()] = colour_named(colour);
    }
    // Must precede `check_row`, which measures each row against the first.
    if (grid.rows.empty()) throw BadValue("the grid has no rows");
    for (const std::string& row : grid.rows) check_row(grid, row);
    return grid;
}

Copies read_use(const Element& element) {
    const Point step = element.point("step").value_or(Point{});
    Copies copies;
    // A step of 4 across and a count of 3 put the copies at 0, 4 and 8. A count below 1 gives
    // none.
    for (int i = 0; i < element.integer("count", 1); ++i)
        copies.push_back({element.text("href"), Matrix::move(step * i)});
    return copies;
}

/// Follows the R2 sequence with a little jitter, which leaves neither clumps nor holes.
Copies read_scatter(const Element& element) {
    constexpr Point stride{.75488, .56984};
    constexpr double jitter = .1, starts = 1000;
    const auto box = element.numbers("box", 4);
    const auto choices = element.words("href");
    if (choices.empty()) throw BadValue("a scatter needs an href");
    // One generator feeds all the choices below, and braced lists are evaluated left to right, so
    // a seed repeats its scatter. Adding or reordering a draw would rearrange existing drawings.
    std::mt19937 random(element.integer("seed", 1));
    // Dividing by one more than the maximum keeps the result below 1.
    const auto chance = [&] { return random() / (std::mt19937::max() + 1.); };
    const double first = std::floor(chance() * starts), spin = element.number("spin");
    Copies copies;
    for (int i = 0, count = element.positive("count"); i < count; ++i) {
        // Only the fractions count. Without jitter and with `first` at 0, copy 2 gets 1.50976 and
        // 1.13968, so it lies .50976 across the box and .13968 down it.
        const Point spot = stride * (first + i) + Point{chance(), chance()} * jitter;
        const double x = snap(box[0] + std::fmod(spot.x, 1) * box[2]), y = snap(box[1] + std::fmod(spot.y, 1) * box[3]);
        // A chance of .75 and a spin of 20 turn the copy by 10.
        copies.push_back(
            {choices[random() % choices.size()], Matrix::move({x, y}) * Matrix::rotate((2 * chance() - 1) * spin)});
    }
    // Copies lower down come later and so are painted over those above them.
    std::ranges::stable_sort(copies, {},
                             [](const Copy& copy) { return std::pair(copy.transform.y0, copy.transform.x0); });
    return copies;
}

decltype(Node::content) read_content(const Element& element) {
    const auto tag = element.tag();
    if (tag == "g" || tag == "svg" || tag == "defs") return Group{};
    if (tag == "grid") return read_grid(element);
    if (tag == "use") return read_use(element);
    if (tag == "scatter") return read_scatter(element);
    // Any other tag but text ends in `read_contour`, which refuses the ones it does not know.
    return read_shape(element);
}

}  // namespace

Swaps read_swaps(const Element& element) {
    Swaps swaps;
    // `Style::inherit` applies the pairs in turn, so a later one for the same ramp wins.
    for (const auto& [from, to] : element.pairs("swap")) swaps.emplace_back(ramp_named(from), ramp_named(to));
    return swaps;
}

Node read_node(const Element& element, std::vector<SourceError>& errors) {
    Node node{.place = element.place(), .id = element.text("id"), .definitions = element.tag() == "defs"};
    // A throw skips the steps left for this element, but its children are still read below.
    element.attempt(errors, [&] {
        read_placing(node, element);
        read_look(node, element);
        node.content = read_content(element);
    });
    for (const Element& child : element.children())
        if (std::ranges::count(undrawn_tags, child.tag()) == 0) node.children.push_back(read_node(child, errors));
    return node;
}

}  // namespace pellvane::bake
