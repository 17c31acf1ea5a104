/*
 * Turns SVG shape data into contours made of moves, lines, cubic curves and closes. Path text is
 * read command by command, while the pen, the start of the subpath and the last handle carry over
 * from one command to the next. Arcs and quadratic curves become cubics on the way. Polylines are
 * rewritten as path text, whereas rectangles and ellipses are built directly and share the
 * unit-circle arc helper, which expects the contour to stand at the arc's start already.
 */
#include "bake/picture/contour.hpp"

#include <fmt/format.h>

#include <cctype>

#include "bake/picture/scanner.hpp"

namespace pellvane::bake {
namespace {

using enum Contour::Verb;

constexpr double quarter_turn = std::numbers::pi / 2, full_turn = 2 * std::numbers::pi;

/// Adds a stretch of the unit circle, as `place` puts it, in curves of at most a quarter turn.
void add_arc(Contour& contour, const Matrix& place, double start, double sweep) {
    // Without the slack, a quarter turn that rounding made a hair too long would split in two. A
    // full turn gives 6.2832 / 1.5718 = 3.997, so four pieces. At least one piece is kept, so that
    // a zero sweep does not divide by zero.
    constexpr double slack = 1e-3;
    const int pieces = std::max(1, static_cast<int>(std::ceil(std::abs(sweep) / (quarter_turn + slack))));
    // The handle length is about 0.5523 for a quarter turn, and takes the sign of the sweep, so
    // backward arcs need no case of their own.
    const double turn = sweep / pieces, handle = 4. / 3 * std::tan(turn / 4);
    const auto on_circle = [](double angle) { return Point{std::cos(angle), std::sin(angle)}; };
    const auto tangent = [&](Point p) { return Point{-p.y, p.x} * handle; };
    for (int i = 0; i < pieces; ++i) {
        const Point from = on_circle(start + i * turn), to = on_circle(start + (i + 1) * turn);
        contour.add(curve, {place * (from + tangent(from)), place * (to - tangent(to)), place * to});
    }
}

struct Arc {
    Point radii;
    double rotation = 0;
    bool large = false, clockwise = false;
};

/// Finds the centre of an arc in the space where its ellipse is the unit circle.
void add_arc(Contour& contour, Point from, Point to, const Arc& arc) {
    const Matrix to_circle = Matrix::scale(1 / arc.radii.x, 1 / arc.radii.y) * Matrix::rotate(-arc.rotation);
    const Point half_chord = to_circle * ((from - to) * .5);
    // Radii too small to span the chord are enlarged evenly. With radii of 1 and ends 4 apart, the
    // half chord measures 2, so the radii double and the centre falls on the chord's middle.
    const double stretch = std::max(1., std::hypot(half_chord.x, half_chord.y));
    const Point half = half_chord * (1 / stretch);
    // The centre lies square to the chord, one unit from both ends. A half chord of 0.6 gives a
    // rise of 1.333, and 0.6 * 1.333 puts the centre 0.8 away. The max absorbs rounding when the
    // half chord is 1.
    const double rise = std::sqrt(std::max(0., 1 / (half.x * half.x + half.y * half.y) - 1));
    const Point centre = Point{half.y, -half.x} * (arc.large == arc.clockwise ? -rise : rise);
    const double start = std::atan2(half.y - centre.y, half.x - centre.x);
    double sweep = std::atan2(-half.y - centre.y, -half.x - centre.x) - start;
    // The difference of two atan2 results can run the wrong way round: from 170 to -170 degrees it
    // is -340, which a clockwise arc turns into 20.
    if (arc.clockwise != (sweep > 0)) sweep += arc.clockwise ? full_turn : -full_turn;
    const Matrix place = Matrix::move((from + to) * .5) * Matrix::rotate(arc.rotation) *
                         Matrix::scale(arc.radii.x * stretch, arc.radii.y * stretch) * Matrix::move(centre);
    add_arc(contour, place, start, sweep);
}

/// Follows the commands of a path's "d".
class PathReader {
public:
    explicit PathReader(std::string_view data) : scanner_(data) {}

    Contour read() {
        while (!scanner_.done()) {
            choose_command();
            run_command();
            previous_ = command_;
        }
        return contour_;
    }

private:
    void choose_command() {
        // Numbers without a letter repeat the last command, except that a move continues as lines:
        // "M0 0 1 1 2 2" is one move and two lines. Nothing can repeat after a close, so a letter
        // is read then, as it is at the very start.
        if (scanner_.at_number() && command_ != 'z') {
            if (command_ == 'm') command_ = 'l';
        } else {
            const auto letter = static_cast<unsigned char>(scanner_.letter());
            relative_ = std::islower(letter);
            command_ = static_cast<char>(std::tolower(letter));
        }
        if (contour_.verbs.empty() && command_ != 'm') throw BadValue("a path must start with M");
    }

    void run_command() {
        switch (command_) {
            case 'm': return contour_.add(move, {start_ = pen_ = point()});
            case 'l': return line_to(point());
            case 'h': return line_to({origin().x + scanner_.number(), pen_.y});
            case 'v': return line_to({pen_.x, origin().y + scanner_.number()});
            // The pen moves only once the whole curve is read, so the handles and the end of a
            // relative curve are all measured from the same point.
            case 'c': return cubic(point());
            case 's': return cubic(mirrored_handle('c', 's'));
            case 'q': return quadratic(point());
            case 't': return quadratic(mirrored_handle('q', 't'));
            case 'a': return arc();
            case 'z': pen_ = start_; return contour_.add(close);
            default: throw BadValue(fmt::format("unknown path command \"{}\"", command_));
        }
    }

    Point origin() const { return relative_ ? pen_ : Point{}; }
    Point point() { return origin() + scanner_.point(); }
    void line_to(Point to) { contour_.add(line, {pen_ = to}); }

    // Reflects the last handle through the pen: pen (10, 0) and handle (8, 3) give (12, -3). After
    // a command of another kind the handle is the pen itself.
    Point mirrored_handle(char plain, char smooth) const {
        return previous_ == plain || previous_ == smooth ? pen_ * 2 - handle_ : pen_;
    }

    void cubic(Point first_handle) {
        handle_ = point();
        pen_ = point();
        contour_.add(curve, {first_handle, handle_, pen_});
    }

    void quadratic(Point handle) {
        const Point from = pen_;
        // The quadratic's own handle is kept, not the cubic ones derived from it, because a
        // following "t" mirrors it. From (0, 0) by (3, 3) to (6, 0), the cubic handles are (2, 2)
        // and (4, 2).
        handle_ = handle;
        pen_ = point();
        contour_.add(curve, {(from + handle * 2) * (1. / 3), (pen_ + handle * 2) * (1. / 3), pen_});
    }

    void arc() {
        // Braces evaluate their items from left to right, which keeps these reads in the order of
        // the text.
        const Arc arc{{std::abs(scanner_.number()), std::abs(scanner_.number())},
                      scanner_.number(),
                      scanner_.flag(),
                      scanner_.flag()};
        const Point to = point();
        // A zero radius or a zero chord would divide by zero in add_arc.
        if (arc.radii.x == 0 || arc.radii.y == 0 || (to.x == pen_.x && to.y == pen_.y)) return line_to(to);
        add_arc(contour_, pen_, to, arc);
        pen_ = to;
    }

    Scanner scanner_;
    Contour contour_;
    char command_ = 'z', previous_ = 'z';
    bool relative_ = false;
    Point pen_, start_, handle_;
};

}  // namespace

void Contour::add(Verb verb, std::initializer_list<Point> operands) {
    verbs.push_back(verb);
    points.insert(points.end(), operands);
}

Contour Contour::path(std::string_view data) {
    return PathReader(data).read();
}

Contour Contour::polyline(std::string_view points, bool closed) {
    // The pairs after the first become lines through the reader's rule for repeated moves.
    return path(fmt::format("M{}{}", points, closed ? "z" : ""));
}

Contour Contour::rectangle(Point corner, Point size, Point radii) {
    if (size.x <= 0 || size.y <= 0) return {};
    const Point half = size * .5, centre = corner + half;
    // Radii stop at half the size: a 10 by 4 rectangle with radii of 8 gets (5, 2). Unless both
    // are positive, the corners are square.
    radii = radii.x > 0 && radii.y > 0 ? Point{std::min(radii.x, half.x), std::min(radii.y, half.y)} : Point{};
    Contour contour;
    double angle = 0;
    // The corners go clockwise on screen from the bottom right, in step with the angle, so each
    // line ends where the next corner's arc begins.
    for (const Point side : {Point{1, 1}, Point{-1, 1}, Point{-1, -1}, Point{1, -1}}) {
        const Point pivot = centre + Matrix::scale(side.x, side.y) * (half - radii);
        const Matrix place = Matrix::move(pivot) * Matrix::scale(radii.x, radii.y);
        contour.add(contour.verbs.empty() ? move : line, {place * Point{std::cos(angle), std::sin(angle)}});
        if (radii.x > 0) add_arc(contour, place, angle, quarter_turn);
        angle += quarter_turn;
    }
    contour.add(close);
    return contour;
}

Contour Contour::ellipse(Point centre, Point radii) {
    if (radii.x <= 0 || radii.y <= 0) return {};
    Contour contour;
    contour.add(move, {centre + Point{radii.x, 0}});
    add_arc(contour, Matrix::move(centre) * Matrix::scale(radii.x, radii.y), 0, full_turn);
    contour.add(close);
    return contour;
}

}  // namespace pellvane::bake
