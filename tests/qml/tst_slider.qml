import QtQuick
import QtTest
import Zentavo

Item {
    id: top
    width: 500
    height: 300

    RangeRow {
        id: volume
        x: 10; y: 10; width: 330
        textKey: "settings.volume"
        sliderName: "set-sound-vol"
        from: 0; to: 100; stepSize: 5
        value: 70
    }
    RangeRow {
        id: goal
        x: 10; y: 60; width: 180
        textKey: "settings.goalUnit"
        valueText: "20"
        sliderName: "set-daily-goal"
        from: 5; to: 60; stepSize: 5
        value: 20
    }
    Item {
        x: 10; y: 110; width: 330; height: 40
        LayoutMirroring.enabled: true
        LayoutMirroring.childrenInherit: true
        RangeRow { id: rtl; width: 330; textKey: "settings.volume"; from: 0; to: 100; stepSize: 5; value: 20 }
    }
    SignalSpy { id: moved; target: volume; signalName: "moved" }

    TestCase {
        name: "Slider"
        when: windowShown

        function thumb(row) { return findChild(row.control, "slider-thumb") }
        function init() {
            Motion.reduced = true
            volume.value = 70
            moved.clear()
        }
        function cleanup() { Motion.reduced = false }

        function test_track_fills_the_row_up_to_172() {
            compare(volume.control.width, 172)
            const track = findChild(volume.control, "slider-track")
            compare(track.height, 4)
            compare(track.width, 172)
            verify(goal.control.width < 172, "a narrow row keeps label and slider 14 apart")
            compare(goal.control.width, goal.width - findChild(goal, "range-value").parent.implicitWidth - 14)
            compare(volume.control.x, volume.width - 172, "at the row's end")
        }

        // Every movement lands on a step of 5 and is reported; a value set from outside is not.
        function test_moves_in_steps_and_reports_them() {
            const s = volume.control
            mouseClick(s, s.width * 0.33, s.height / 2)
            compare(volume.value % 5, 0)
            fuzzyCompare(volume.value, 35, 5)
            compare(moved.count, 1)
            s.forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Right)
            compare(moved.count, 2)
            compare(moved.signalArguments[1][0], moved.signalArguments[0][0] + 5)
            volume.value = 50
            compare(moved.count, 2)
        }

        // The range as screen readers read it follows from and to.
        function test_the_range_is_told_under_its_accessible_names() {
            compare(goal.control.minimumValue, 5)
            compare(goal.control.maximumValue, 60)
            goal.to = 90
            compare(goal.control.maximumValue, 90)
            goal.to = 60
        }

        function test_right_to_left_runs_from_the_right() {
            const s = rtl.control
            compare(s.x, 0, "the slider at the inline end: the left")
            compare(s.visualPosition, 0.8)
            verify(thumb(rtl).mapToItem(s, 0, 0).x > s.width / 2)
        }

        function test_thumb_grows_under_the_pointer() {
            const t = thumb(volume)
            compare(t.scale, 1)
            mouseMove(t, 8, 8)
            compare(t.scale, 1.12)
            mouseMove(top, 480, 280)
            compare(t.scale, 1)
            Motion.reduced = false
            mouseMove(t, 8, 8)
            tryCompare(t, "scale", 1.12)
        }

        function test_thumb_and_value_look() {
            const t = thumb(volume)
            compare(t.width, 16)
            compare(String(t.color), String(Theme.accent))
            compare(t.border.width, 2)
            compare(String(t.border.color), String(Theme.surface))
            const v = findChild(goal, "range-value")
            verify(v.visible && v.font.bold)
            compare(v.text, "20")
            compare(String(v.color), String(Theme.accent))
            verify(!findChild(volume, "range-value").visible)
        }
    }
}
