#pragma once

#include <string>

#include "engine/display/group.hpp"
#include "engine/display/picture.hpp"

namespace pellvane {

/// The pictures of one row of a bar or frame.
struct SliceRow {
    std::string left;
    std::string center;
    std::string right;
};

struct NineSliceImages {
    SliceRow top;
    SliceRow middle;
    SliceRow bottom;

    /// The pictures named `stem` + "tl.png", "tc.png", ... "br.png".
    static NineSliceImages named(const std::string& stem);
};

/// A bar centred on its origin: the centre picture stretched to `width`, and an unscaled cap beyond each end. Its
/// `fill` tints all three.
Ref<Group> create_three_slice(Group& parent, const SliceRow& images, double width, const Place& place = {});

/// A frame centred on its origin: the centre picture stretched to a size, with the edges and corners outside that.
class NineSlice : public Group {
public:
    NineSlice(Group& parent, Size inner, const NineSliceImages& images);

    /// Stretches the centre to that size, and moves the edges and corners out to it.
    void set_inner(Size inner);

    Ref<Picture> tl, tc, tr;
    Ref<Picture> ml, mc, mr;
    Ref<Picture> bl, bc, br;
};

Ref<NineSlice> create_nine_slice(Group& parent, Size inner, const NineSliceImages& images, const Place& place = {});

}  // namespace pellvane
