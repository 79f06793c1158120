/*
 * Turns a frequency, a Q and a sample rate into coefficients a Biquad can run. Each shape builds
 * its numerator from the shared cosine and alpha, then divides by a0, since Biquad::process has no
 * a0 term.
 */
#include "sound/sound_biquad.h"

#include <cmath>
#include <numbers>

namespace zv {
namespace {

struct Terms {
    double cosw, alpha;
};

Terms terms(double f0, double q, double sampleRate) {
    const double w0 = 2 * std::numbers::pi * f0 / sampleRate;
    // `q` must not be zero here; SoundSynth::prepare turns away a band-pass with q <= 0 before it
    // gets this far.
    return {std::cos(w0), std::sin(w0) / (2 * q)};
}

BiquadCoeffs normalised(double b0, double b1, double b2, double a0, double a1, double a2) {
    return {b0 / a0, b1 / a0, b2 / a0, a1 / a0, a2 / a0};
}

}  // namespace

BiquadCoeffs bandPass(double f0, double q, double sampleRate) {
    const auto [cosw, alpha] = terms(f0, q, sampleRate);
    return normalised(alpha, 0, -alpha, 1 + alpha, -2 * cosw, 1 - alpha);
}

BiquadCoeffs lowPass(double f0, double q, double sampleRate) {
    const auto [cosw, alpha] = terms(f0, q, sampleRate);
    return normalised((1 - cosw) / 2, 1 - cosw, (1 - cosw) / 2, 1 + alpha, -2 * cosw, 1 - alpha);
}

BiquadCoeffs highPass(double f0, double q, double sampleRate) {
    const auto [cosw, alpha] = terms(f0, q, sampleRate);
    return normalised((1 + cosw) / 2, -(1 + cosw), (1 + cosw) / 2, 1 + alpha, -2 * cosw, 1 - alpha);
}

// Positive for ordinary decibel values, negatives included: 0 dB gives 1, 20 dB gives 10, -20 dB
// gives 0.1.
double qFromResonanceDb(double db) {
    return std::pow(10.0, db / 20);
}

}  // namespace zv
