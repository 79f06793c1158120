#pragma once
// The finger guide: two stylised hands of fixed geometry, and which finger is lit. The drawing is
// built once as SVG path data in a 560 × 130 space (y down); views scale it as a whole.

#include <string>
#include <string_view>
#include <vector>

#include "core/observers.h"
#include "core/ports.h"

namespace zv {

inline constexpr double GUIDE_WIDTH = 560;
inline constexpr double GUIDE_HEIGHT = 130;
inline constexpr double FINGER_R = 10.5;
inline constexpr double THUMB_R = 10;
inline constexpr double FINGER_BASE = 68.5;
inline constexpr double DOT_R = 3.2;

struct GuidePoint {
    double x = 0;
    double y = 0;
};

// The outline of a bar of width 2r from base centre `a` to tip centre `b` with half-circle ends,
// as SVG path data with every coordinate rounded to one decimal.
std::string capsulePath(GuidePoint a, GuidePoint b, double r);

struct GuideItem {
    enum class Kind { palm, crease, finger };
    Kind kind = Kind::palm;
    std::string_view id;  // finger groups: the finger id, "thumb" for both thumbs
    std::string path;
    int zone = 0;         // fingers: 2 to 5; thumbs and the rest: 0
    bool hasDot = false;  // fingers only, not thumbs
    GuidePoint dot;
};

// Every item in drawing order: palms, creases, thumbs, then the eight fingers.
const std::vector<GuideItem>& guideDrawing();

// The share of `accent` in a fingertip dot's accent / accent-2 mix, by zone.
double fingerTintAccentShare(int zone);

class FingerGuide final : public FingerMarks {
public:
    // Builds the drawing's state; before it the guide is inert.
    void init() { initialised_ = true; }
    bool inert() const { return !initialised_; }

    void highlight(std::string_view finger) override;

    // The lit finger id, empty when none.
    const std::string& lit() const { return lit_; }
    // Whether the group with this id (a finger id or "thumb") is lit.
    bool isOn(std::string_view id) const { return !lit_.empty() && lit_ == id; }

    Observers<> changed;

private:
    bool initialised_ = false;
    std::string lit_;
};

}  // namespace zv
