/*
 * Draws two schematic hands as SVG paths and keeps track of which finger is lit. The paths come
 * from a small table of fingertip positions, with each bar outlined by capsulePath, and are shared
 * as one constant list. The lit finger is separate state, an id that isOn compares with the id of
 * an item, so a highlight changes no path. init must run before highlight has an effect.
 */
#include "keyboard/finger_guide.h"

#include <array>
#include <cmath>
#include <cstdio>

namespace zv {
namespace {

struct FingerSpec {
    std::string_view id;
    double x;
    double top;
    int zone;
};

// Left hand, then its mirror image about x = 280.
constexpr std::array<FingerSpec, 8> FINGER_SPECS{{
    {"l5", 97, 34, 5},
    {"l4", 124, 16, 4},
    {"l3", 151, 10, 3},
    {"l2", 178, 20, 2},
    {"r2", 382, 20, 2},
    {"r3", 409, 10, 3},
    {"r4", 436, 16, 4},
    {"r5", 463, 34, 5},
}};

// One decimal, without a trailing ".0", and never "-0".
std::string num(double v) {
    // Rounding comes before the whole-number test, so 9.96 becomes 10 and prints as 10, not 10.0.
    double r = std::round(v * 10) / 10;
    // Negative zero compares equal to 0, so this drops its sign: -0.04 rounds to -0 and prints as
    // 0.
    if (r == 0) r = 0;
    char buf[32];
    if (r == std::floor(r)) {
        std::snprintf(buf, sizeof buf, "%.0f", r);
    } else {
        std::snprintf(buf, sizeof buf, "%.1f", r);
    }
    return buf;
}

std::string pt(GuidePoint p) {
    return num(p.x) + " " + num(p.y);
}

constexpr const char* PALM_L =
    "M 98.5 82 L 176.5 82 Q 188.5 82 188.5 94 L 188.5 102 Q 188.5 126 164.5 126 "
    "L 110.5 126 Q 86.5 126 86.5 102 L 86.5 94 Q 86.5 82 98.5 82 Z";
constexpr const char* PALM_R =
    "M 461.5 82 L 383.5 82 Q 371.5 82 371.5 94 L 371.5 102 Q 371.5 126 395.5 126 "
    "L 449.5 126 Q 473.5 126 473.5 102 L 473.5 94 Q 473.5 82 461.5 82 Z";
constexpr const char* CREASE_L = "M 100 93 Q 138 102 184 93";
constexpr const char* CREASE_R = "M 460 93 Q 422 102 376 93";

std::vector<GuideItem> build() {
    using Kind = GuideItem::Kind;
    std::vector<GuideItem> items;
    items.push_back({Kind::palm, {}, PALM_L, 0, false, {}});
    items.push_back({Kind::palm, {}, PALM_R, 0, false, {}});
    items.push_back({Kind::crease, {}, CREASE_L, 0, false, {}});
    items.push_back({Kind::crease, {}, CREASE_R, 0, false, {}});
    items.push_back(
        {Kind::finger, "thumb", capsulePath({199, 93}, {235, 107}, THUMB_R), 0, false, {}});
    items.push_back(
        {Kind::finger, "thumb", capsulePath({361, 93}, {325, 107}, THUMB_R), 0, false, {}});
    for (const FingerSpec& f : FINGER_SPECS) {
        // The tip centre lies one radius below top, so the round end just touches top: for l3 the
        // centre is at y 20.5 and the arc peaks at 10.
        items.push_back({Kind::finger,
                         f.id,
                         capsulePath({f.x, FINGER_BASE}, {f.x, f.top + FINGER_R}, FINGER_R),
                         f.zone,
                         true,
                         {f.x, f.top + 11}});
    }
    return items;
}

bool isGroupId(std::string_view id) {
    // Both thumbs share this id and have no row in FINGER_SPECS.
    if (id == "thumb") return true;
    for (const FingerSpec& f : FINGER_SPECS) {
        if (f.id == id) return true;
    }
    return false;
}

}  // namespace

std::string capsulePath(GuidePoint a, GuidePoint b, double r) {
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double len = std::hypot(dx, dy);
    // The points a and b must differ, since len is the divisor. For the upright l3 bar dy is -48
    // and n is (10.5, 0), so the path starts at the right of the base.
    const GuidePoint n{-dy * r / len, dx * r / len};
    const GuidePoint an{a.x + n.x, a.y + n.y}, bn{b.x + n.x, b.y + n.y};
    const GuidePoint bm{b.x - n.x, b.y - n.y}, am{a.x - n.x, a.y - n.y};
    // n is AB turned a quarter the same way for every capsule, so with y growing downwards both
    // half circles run anticlockwise on screen (sweep flag 0): around B away from A, and back.
    const std::string rr = num(r) + " " + num(r) + " 0 0 0 ";
    return "M " + pt(an) + " L " + pt(bn) + " A " + rr + pt(bm) + " L " + pt(am) + " A " + rr +
           pt(an) + " Z";
}

const std::vector<GuideItem>& guideDrawing() {
    static const std::vector<GuideItem> items = build();
    return items;
}

double fingerTintAccentShare(int zone) {
    switch (zone) {
        case 5:
            return 0.85;
        case 4:
            return 0.62;
        case 3:
            return 0.38;
        case 2:
            return 0.15;
        default:
            return 0;
    }
}

void FingerGuide::highlight(std::string_view finger) {
    if (inert()) return;
    // An id no group carries lights nothing.
    const std::string next = isGroupId(finger) ? std::string(finger) : std::string();
    // Repeating the lit finger notifies nobody; otherwise lit_ is set first, so observers read the
    // new id.
    if (next == lit_) return;
    lit_ = next;
    changed.notify();
}

}  // namespace zv
