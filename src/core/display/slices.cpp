/*
 * Assembles stretchable bars and frames from separate pictures. Each piece is placed by its column
 * and row, from -1 to 1 about the group's origin, and one layout routine serves both creation and
 * later resizing. Middle pieces are scaled to span the inner size, while corners keep their own
 * scale and are only moved.
 */
#include "core/display/slices.hpp"

#include <array>

namespace pellvane {

namespace {

/// Puts the piece of a column and a row, each -1, 0 or 1. The middle ones span `inner` where it has a size; the others
/// stand against its outside.
void lay_piece(Picture& piece, Size inner, int column, int row) {
    // The anchor is the side that faces the centre, so outer pieces grow outwards from the inner
    // edge. With an inner width of 200, column -1 stands at x = -100 with anchorX 1, which puts
    // its right edge there; column 0 gets 0 and 0.5.
    piece.place({.x = column * inner.width / 2,
                 .y = row * inner.height / 2,
                 .anchorX = (1 - column) / 2.0,
                 .anchorY = (1 - row) / 2.0});
    // A missing picture is still placed, but its size is not used for a scale.
    if (piece.missing()) return;
    if (column == 0) piece.xScale = inner.width / piece.width();
    // A bar passes a height of 0, which leaves its pieces at their own height.
    if (row == 0 && inner.height > 0) piece.yScale = inner.height / piece.height();
}

Ref<Picture> add_piece(Group& group, const std::string& path, Size inner, int column, int row) {
    Ref<Picture> piece = group.add_picture(path);
    lay_piece(*piece, inner, column, row);
    return piece;
}

}  // namespace

NineSliceImages NineSliceImages::named(const std::string& stem) {
    // The row's letter comes before the column's, so the stem "box_" gives "box_tl.png" for the
    // top left.
    const auto row = [&stem](char letter) {
        return SliceRow{stem + letter + "l.png", stem + letter + "c.png", stem + letter + "r.png"};
    };
    return {row('t'), row('m'), row('b')};
}

Ref<Group> create_three_slice(Group& parent, const SliceRow& images, double width, const Place& place) {
    Ref<Group> bar = parent.add_group(place);
    add_piece(*bar, images.center, {width, 0}, 0, 0);
    add_piece(*bar, images.left, {width, 0}, -1, 0);
    add_piece(*bar, images.right, {width, 0}, 1, 0);
    return bar;
}

NineSlice::NineSlice(Group& parent, Size inner, const NineSliceImages& images)
    : Group(parent),
      tl(add_piece(*this, images.top.left, inner, -1, -1)),
      tc(add_piece(*this, images.top.center, inner, 0, -1)),
      tr(add_piece(*this, images.top.right, inner, 1, -1)),
      ml(add_piece(*this, images.middle.left, inner, -1, 0)),
      mc(add_piece(*this, images.middle.center, inner, 0, 0)),
      mr(add_piece(*this, images.middle.right, inner, 1, 0)),
      bl(add_piece(*this, images.bottom.left, inner, -1, 1)),
      bc(add_piece(*this, images.bottom.center, inner, 0, 1)),
      br(add_piece(*this, images.bottom.right, inner, 1, 1)) {}

void NineSlice::set_inner(Size inner) {
    const std::array<std::array<Picture*, 3>, 3> rows{
        {{tl.get(), tc.get(), tr.get()}, {ml.get(), mc.get(), mr.get()}, {bl.get(), bc.get(), br.get()}}};
    // Rows and columns run from -1 to 1 as in the layout, hence the + 1 for the array index. The
    // existing pieces are laid out again, not replaced.
    for (int row = -1; row <= 1; ++row) {
        for (int column = -1; column <= 1; ++column) lay_piece(*rows[row + 1][column + 1], inner, column, row);
    }
}

Ref<NineSlice> create_nine_slice(Group& parent, Size inner, const NineSliceImages& images, const Place& place) {
    Ref<NineSlice> frame = parent.add<NineSlice>(inner, images);
    frame->place(place);
    return frame;
}

}  // namespace pellvane
