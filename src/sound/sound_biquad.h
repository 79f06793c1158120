#pragma once
// Second-order filter sections for the key sounds, with the coefficient formulas of Robert
// Bristow-Johnson's Audio EQ Cookbook. Coefficients are normalised by a0.

namespace zv {

struct BiquadCoeffs {
    double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
};

// Band-pass with a constant 0 dB peak gain at `f0`.
BiquadCoeffs bandPass(double f0, double q, double sampleRate);
BiquadCoeffs lowPass(double f0, double q, double sampleRate);
BiquadCoeffs highPass(double f0, double q, double sampleRate);

// Low- and high-pass resonance comes in decibels; the sections take a linear Q.
double qFromResonanceDb(double db);

// One running section, direct form I. State in double: a resonant section fed with noise keeps
// its poles where they belong.
class Biquad {
public:
    Biquad() = default;
    explicit Biquad(const BiquadCoeffs& c) : c_(c) {}

    double process(double x) {
        const double y = c_.b0 * x + c_.b1 * x1_ + c_.b2 * x2_ - c_.a1 * y1_ - c_.a2 * y2_;
        x2_ = x1_;
        x1_ = x;
        y2_ = y1_;
        y1_ = y;
        return y;
    }

    const BiquadCoeffs& coeffs() const { return c_; }

private:
    BiquadCoeffs c_;
    double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

}  // namespace zv
