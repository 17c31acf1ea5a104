#pragma once

#include "engine/base/geometry.hpp"
#include "kit/audio/gender.hpp"

// What is left of townsfolk who come to grief. Points are the middle of the figure.

namespace pellvane {
class Stage;
}

namespace pellvane::town {

void shatter_skeleton(Stage& stage, Point at);
/// Under the wheels; it leaves a stain at `feet`.
void flatten(Stage& stage, Point at, Point feet);
/// By mutants, just beyond the right edge of the screen.
void maul(Stage& stage, Point at, Gender victim);

}  // namespace pellvane::town
