/*
 * Computes the easing curves as functions without state. Most "in" curves have a formula of their
 * own; the "out" and "in_out" forms are derived from them by mirrored and both_ends. Bounce goes
 * the other way: out_bounce holds the formula and in_bounce mirrors it.
 */
#include "engine/motion/easing.hpp"

#include <cmath>
#include <numbers>

namespace pellvane::ease {

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kOvershoot = 1.70158;
// both_ends halves the dip of the curve, so the overshoot must be larger to compensate: back sinks
// to about -0.1 with kOvershoot and -0.2 with this, which halves to -0.1 again.
constexpr double kInOutOvershoot = kOvershoot * 1.525;

// Runs the curve backwards and upside down: for in_quad at 0.25, 1 - 0.75 * 0.75 = 0.4375.
double mirrored(Easing curve, double t) {
    return 1 - curve(1 - t);
}

double both_ends(Easing in, double t) {
    return t < 0.5 ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

double back(double t, double overshoot) {
    return t * t * ((overshoot + 1) * t - overshoot);
}

}  // namespace

// clang-format off
double linear(double t) { return t; }

double in_sine(double t) { return 1 - std::cos(t * kPi / 2); }
double in_quad(double t) { return t * t; }
double in_cubic(double t) { return t * t * t; }
double in_quart(double t) { return t * t * t * t; }
double in_quint(double t) { return t * t * t * t * t; }
// The power alone would start at 2^-10, about 0.001, so 0 is forced; out_expo thereby lands
// exactly on 1.
double in_expo(double t) { return t <= 0 ? 0 : std::exp2(10 * (t - 1)); }
// A `t` slightly above 1 would otherwise put a negative number under the root and give NaN.
double in_circ(double t) { return 1 - std::sqrt(std::fmax(0, 1 - t * t)); }
double in_back(double t) { return back(t, kOvershoot); }
double in_bounce(double t) { return mirrored(out_bounce, t); }
double in_elastic(double t) { return in_expo(t) * std::cos((t - 1) * 2 * kPi / 0.3); }

double out_sine(double t) { return mirrored(in_sine, t); }
double out_quad(double t) { return mirrored(in_quad, t); }
double out_cubic(double t) { return mirrored(in_cubic, t); }
double out_quart(double t) { return mirrored(in_quart, t); }
double out_quint(double t) { return mirrored(in_quint, t); }
double out_expo(double t) { return mirrored(in_expo, t); }
double out_circ(double t) { return mirrored(in_circ, t); }
double out_back(double t) { return mirrored(in_back, t); }
double out_elastic(double t) { return mirrored(in_elastic, t); }

double in_out_sine(double t) { return both_ends(in_sine, t); }
double in_out_quad(double t) { return both_ends(in_quad, t); }
double in_out_cubic(double t) { return both_ends(in_cubic, t); }
double in_out_quart(double t) { return both_ends(in_quart, t); }
double in_out_quint(double t) { return both_ends(in_quint, t); }
double in_out_expo(double t) { return both_ends(in_expo, t); }
double in_out_circ(double t) { return both_ends(in_circ, t); }
double in_out_back(double t) { return both_ends([](double u) { return back(u, kInOutOvershoot); }, t); }
double in_out_bounce(double t) { return both_ends(in_bounce, t); }
double in_out_elastic(double t) { return both_ends(in_elastic, t); }
// clang-format on

// Four parabolas, each a quarter as high as the one before.
double out_bounce(double t) {
    // The arcs meet at height 1, where `u` is 1, 2 and 2.5, and the last ends there at 2.75. At t
    // = 0.5, u = 1.375 falls in the second: 0.125 * 0.125 + 0.75 = 0.765625.
    const double u = t * 2.75;
    const auto arc = [u](double centre, double lowest) { return (u - centre) * (u - centre) + lowest; };
    if (u < 1) return arc(0, 0);
    if (u < 2) return arc(1.5, 0.75);
    if (u < 2.5) return arc(2.25, 0.9375);
    return arc(2.625, 0.984375);
}

}  // namespace pellvane::ease
