/*
 * Filters one sample per call, working out all three responses from two remembered states and
 * returning the one chosen at construction; `tune` may come between calls.
 */
#pragma once

namespace pellvane::bake::audio {

/// A two-pole state-variable filter, which stays stable however fast it is swept.
class Filter {
public:
    enum class Pass { low, band, high };

    // About 1/√2, the highest q that raises no peak at the cutoff.
    static constexpr double flat_q = 0.707;

    explicit Filter(Pass pass = Pass::low, double hz = 1000, double q = flat_q) : pass_(pass) { tune(hz, q); }

    void tune(double hz, double q);

    double operator()(double input) {
        // `band` and `low` depend on `high` within this same sample; `scale_` solves that loop
        // without a sample of delay.
        const double high = (input - (damping_ + gain_) * band_state_ - low_state_) * scale_;
        const double band = gain_ * high + band_state_;
        const double low = gain_ * band + low_state_;
        // Each state becomes twice its new output less its old value, which is the trapezoidal
        // rule.
        band_state_ = gain_ * high + band;
        low_state_ = gain_ * band + low;
        return pass_ == Pass::low ? low : pass_ == Pass::band ? band : high;
    }

private:
    Pass pass_;
    double gain_ = 0;
    double damping_ = 0;
    double scale_ = 0;
    double band_state_ = 0;
    double low_state_ = 0;
};

}  // namespace pellvane::bake::audio
