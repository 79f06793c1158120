#include <gtest/gtest.h>

#include "keyboard/finger_guide.h"

namespace zv {
namespace {

TEST(FingerMarks, CapsuleOutlines) {
    // A finger: a vertical bar from y = top down to y = 79, the tip's half circle bulging up.
    EXPECT_EQ(capsulePath({97, FINGER_BASE}, {97, 44.5}, FINGER_R),
              "M 107.5 68.5 L 107.5 44.5 A 10.5 10.5 0 0 0 86.5 44.5 L 86.5 68.5 "
              "A 10.5 10.5 0 0 0 107.5 68.5 Z");
    // The left thumb slants down towards the middle; coordinates are rounded to one decimal.
    // n = (-14, 36) * 10 / sqrt(36² + 14²) = (-3.624…, 9.319…)
    EXPECT_EQ(capsulePath({199, 93}, {235, 107}, THUMB_R),
              "M 195.4 102.3 L 231.4 116.3 A 10 10 0 0 0 238.6 97.7 L 202.6 83.7 "
              "A 10 10 0 0 0 195.4 102.3 Z");
}

TEST(FingerMarks, DrawingOrderAndGeometry) {
    const auto& items = guideDrawing();
    ASSERT_EQ(items.size(), 14u);
    using Kind = GuideItem::Kind;
    EXPECT_EQ(items[0].kind, Kind::palm);
    EXPECT_EQ(items[0].path.substr(0, 12), "M 98.5 82 L ");
    EXPECT_EQ(items[1].path.substr(0, 13), "M 461.5 82 L ");
    EXPECT_EQ(items[2].kind, Kind::crease);
    EXPECT_EQ(items[2].path, "M 100 93 Q 138 102 184 93");
    EXPECT_EQ(items[3].path, "M 460 93 Q 422 102 376 93");
    EXPECT_EQ(items[4].id, "thumb");
    EXPECT_EQ(items[5].id, "thumb");
    EXPECT_FALSE(items[4].hasDot);
    // The right thumb runs from (361, 93) to (325, 107): its outline starts on the other side.
    EXPECT_EQ(items[5].path.substr(0, 26), "M 357.4 83.7 L 321.4 97.7 ");

    struct Finger {
        std::string_view id;
        double x, top;
        int zone;
    } fingers[] = {{"l5", 97, 34, 5},  {"l4", 124, 16, 4}, {"l3", 151, 10, 3}, {"l2", 178, 20, 2},
                   {"r2", 382, 20, 2}, {"r3", 409, 10, 3}, {"r4", 436, 16, 4}, {"r5", 463, 34, 5}};
    for (std::size_t k = 0; k < 8; ++k) {
        const GuideItem& item = items[6 + k];
        const Finger& f = fingers[k];
        EXPECT_EQ(item.id, f.id);
        EXPECT_EQ(item.zone, f.zone);
        EXPECT_EQ(item.path, capsulePath({f.x, FINGER_BASE}, {f.x, f.top + FINGER_R}, FINGER_R));
        ASSERT_TRUE(item.hasDot);
        EXPECT_DOUBLE_EQ(item.dot.x, f.x);
        EXPECT_DOUBLE_EQ(item.dot.y, f.top + 11);
    }
    EXPECT_DOUBLE_EQ(fingerTintAccentShare(5), 0.85);
    EXPECT_DOUBLE_EQ(fingerTintAccentShare(2), 0.15);
}

TEST(FingerMarks, HighlightLightsOneGroupId) {
    FingerGuide guide;
    int changes = 0;
    guide.changed.add([&] { ++changes; });
    guide.highlight("l5");
    EXPECT_EQ(guide.lit(), "") << "inert before init";
    EXPECT_EQ(changes, 0);

    guide.init();
    struct Step {
        std::string_view finger;
        std::string lit;
    } steps[] = {
        {"l5", "l5"},       {"r3", "r3"},  // l5 sinks back, r3 rises
        {"thumb", "thumb"},                // both thumbs
        {"", ""},           {"x9", ""},    // no group carries it: nothing lit
        {"r5", "r5"},
    };
    for (const Step& s : steps) {
        guide.highlight(s.finger);
        EXPECT_EQ(guide.lit(), s.lit) << s.finger;
    }
    EXPECT_TRUE(guide.isOn("r5"));
    EXPECT_FALSE(guide.isOn("l5"));
    EXPECT_EQ(changes, 5);  // "x9" after "" changed nothing
}

}  // namespace
}  // namespace zv
