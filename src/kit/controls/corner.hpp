#pragma once

#include "core/environment.hpp"
#include "engine/display/object.hpp"

namespace pellvane {

enum class BottomCorner { left, right };

/// Puts a round button there, at the size and inset that the device asks for.
inline void place_in_corner(DisplayObject& button, const Environment& env, BottomCorner corner = BottomCorner::left) {
    constexpr double kPhoneInset = 45;
    constexpr double kDesktopInset = 25;
    const auto inset_by = [&](double inset) {
        return Point{corner == BottomCorner::left ? inset : env.W - inset, env.H - inset};
    };
    button.set_position(inset_by(kPhoneInset));
    env.ui_scale(button);
    env.ui_adjustxy(button, inset_by(kDesktopInset));
}

}  // namespace pellvane
