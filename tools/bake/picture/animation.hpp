#pragma once

#include "bake/picture/node.hpp"

namespace pellvane::bake {

/// One value for each frame; a shorter list repeats.
struct Track {
    std::vector<double> values;

    double at(int frame, double rest) const {
        return values.empty() ? rest : values[modulo(frame, static_cast<int>(values.size()))];
    }
};

/// How one element moves through an animation.
struct Key {
    Track x, y, rot, sx, sy, show, tone;
    Swaps swaps;

    /// Adds the tracks that a <key> gives. Throws BadValue.
    void read(const Element& element);
    /// Moves, turns and stretches around the pivot.
    Matrix motion(int frame, Point pivot) const;
};

/// The poses of an <anim>. One without keys is the drawing at rest.
struct Animation {
    /// Stands for the sprite itself among the ids.
    static inline const std::string whole_sprite = "<sprite>";

    int frames = 1;
    int floor = 0;                    ///< If set, each frame is moved to stand on this line.
    std::map<std::string, Key> keys;  ///< By the id of the element moved.

    const Key& key(const std::string& id) const;
};

}  // namespace pellvane::bake
