/*
 * Reads an element's movement from its attributes and turns one frame of it into a matrix.
 */
#include "bake/picture/animation.hpp"

namespace pellvane::bake {

void Key::read(const Element& element) {
    const std::pair<const char*, Track&> tracks[] = {{"x", x},   {"y", y},       {"rot", rot},  {"sx", sx},
                                                     {"sy", sy}, {"show", show}, {"tone", tone}};
    // A track that this element lacks keeps its values from an earlier read.
    for (const auto& [name, track] : tracks)
        if (element.has(name)) track.values = element.numbers(name);
    std::ranges::copy(read_swaps(element), std::back_inserter(swaps));
}

Matrix Key::motion(int frame, Point pivot) const {
    // Works from right to left: the pivot goes to the origin, and returns with the offset after
    // scaling and turning. Empty tracks rest at 0, or at 1 for scales, and so change nothing.
    return Matrix::move(pivot + Point{x.at(frame, 0), y.at(frame, 0)}) * Matrix::rotate(rot.at(frame, 0)) *
           Matrix::scale(sx.at(frame, 1), sy.at(frame, 1)) * Matrix::move(pivot * -1);
}

const Key& Animation::key(const std::string& id) const {
    static const Key at_rest;
    const auto found = keys.find(id);
    return found == keys.end() ? at_rest : found->second;
}

}  // namespace pellvane::bake
