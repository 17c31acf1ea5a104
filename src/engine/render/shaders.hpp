#pragma once

#include "engine/render/material.hpp"

namespace pellvane {

/// A linked shader program and the places of its uniforms. It lasts as long as its context.
struct Program {
    unsigned id = 0;
    int projection = -1;
    int masks = -1;
    int region = -1, reach = -1, matrix = -1, bias = -1;
};

/// The image is read from texture unit 0 and the masks from those after it. Throws StartupError.
Program build_program(Shading shading, int mask_count);

}  // namespace pellvane
