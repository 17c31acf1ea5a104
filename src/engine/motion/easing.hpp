#pragma once

namespace pellvane {

/// Maps the share of the time that has passed (0 to 1) to the share of the way that has been gone.
using Easing = double (*)(double);

namespace ease {

double linear(double t);
double in_sine(double t), out_sine(double t), in_out_sine(double t);
double in_quad(double t), out_quad(double t), in_out_quad(double t);
double in_cubic(double t), out_cubic(double t), in_out_cubic(double t);
double in_quart(double t), out_quart(double t), in_out_quart(double t);
double in_quint(double t), out_quint(double t), in_out_quint(double t);
double in_expo(double t), out_expo(double t), in_out_expo(double t);
double in_circ(double t), out_circ(double t), in_out_circ(double t);
double in_back(double t), out_back(double t), in_out_back(double t);
double in_bounce(double t), out_bounce(double t), in_out_bounce(double t);
double in_elastic(double t), out_elastic(double t), in_out_elastic(double t);

}  // namespace ease

}  // namespace pellvane
