#pragma once

#include <map>
#include <variant>

#include "bake/picture/contour.hpp"
#include "bake/picture/element.hpp"
#include "bake/picture/palette.hpp"

namespace pellvane::bake {

struct Node;

/// One colour, several for vertical bands, or none.
using Paint = std::vector<Colour>;

/// Ramps to paint in place of others.
using Swaps = std::vector<std::pair<int, int>>;

struct Grain {
    Point cell;
    double share = 0;
    unsigned seed = 1;
};

/// Which of a shape's pixels are painted.
struct Texture {
    double dither = 1;
    std::optional<Grain> grain;
};

struct Lettering {
    std::string svg;
};

struct Shape {
    std::variant<Contour, Lettering> geometry;
    bool keeps_corners = false;  ///< A one-pixel stroke is not thinned.
};

struct Grid {
    Point corner;
    std::vector<std::string> rows;
    std::map<char, Colour> legend;
};

/// Another element drawn here: the one kind of content behind both <use> and <scatter>.
struct Copy {
    std::string href;
    Matrix transform;
    const Node* target = nullptr;  ///< Set once all files are read.
};

using Copies = std::vector<Copy>;

struct Group {};

/// An element of a drawing, read once and then painted for every frame.
struct Node {
    enum class Shading { none, flat, bevel, round };

    Place place;
    std::string id;
    bool shown = true;
    bool definitions = false;  ///< A <defs>, drawn only through copies of its children.
    Matrix transform;
    std::optional<Point> pivot;

    std::optional<Paint> fill, stroke;
    std::optional<double> stroke_width;
    std::optional<Texture> texture;  ///< Inherited like the paints, so a group or a copy can dither its shapes.
    int tone = 0, lag = 0;
    Swaps swaps;

    Shading shading = Shading::none;  ///< Any other makes this a part.
    bool inside = false, soft = false, lineless = false, glows = false;
    double weld = 0;

    std::variant<Group, Shape, Grid, Copies> content;
    std::vector<Node> children;
};

/// Reads an element and all inside it, adding every mistake to `errors`.
Node read_node(const Element& element, std::vector<SourceError>& errors);

/// Throws BadValue.
Swaps read_swaps(const Element& element);

}  // namespace pellvane::bake
