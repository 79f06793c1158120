import QtQuick
import QtTest
import Zentavo

Item {
    id: top
    width: 700
    height: 500

    readonly property var modes: [
        { value: "dark", icon: "🌙", labelKey: "settings.dark" },
        { value: "light", icon: "☀️", labelKey: "settings.light" },
        { value: "system", labelKey: "settings.system" },
    ]
    readonly property var sounds: [
        { value: "mech", label: "Mechanical" }, { value: "soft", label: "Soft" },
        { value: "typewriter", label: "Typewriter" }, { value: "thock", label: "Thock" },
        { value: "click", label: "Click" },
    ]
    readonly property var langs: [
        { value: "ug", label: "ئۇيغۇرچە" }, { value: "ar", label: "العربية" },
        { value: "tr", label: "Türkçe" }, { value: "en", label: "English" },
    ]

    Segmented {
        id: mode
        objectName: "set-mode"
        x: 10; y: 10; width: 560
        model: top.modes
        current: "dark"
        windowWidth: 1100; windowHeight: 760
    }
    Item {
        x: 10; y: 70; width: 560; height: 50
        LayoutMirroring.enabled: true
        LayoutMirroring.childrenInherit: true
        Segmented {
            id: rtlMode
            objectName: "rtl-mode"
            width: 560
            model: top.modes
            windowWidth: 1100; windowHeight: 760
        }
    }
    Segmented {
        id: sound
        objectName: "set-sound-type"
        x: 10; y: 130; width: 330
        even: true
        model: top.sounds
        current: "mech"
        windowWidth: 1100; windowHeight: 760
    }
    Segmented {
        id: lang
        objectName: "set-lang"
        x: 10; y: 190; width: 200
        wrap: true
        model: top.langs
        current: "ug"
        windowWidth: 1100; windowHeight: 760
    }
    SignalSpy { id: chosen; target: mode; signalName: "chosen" }

    TestCase {
        name: "Segmented"
        when: windowShown

        function segment(group, value) { return findChild(group, group.objectName + "-" + value) }
        function fill(group, value) { return findChild(segment(group, value), "segment-fill") }
        function label(group, value) { return findChild(segment(group, value), "segment-label") }
        function same(a, b, what) { compare(String(a), String(b), what) }

        function init() {
            Motion.reduced = true
            for (const g of [mode, rtlMode, sound, lang]) {
                g.windowWidth = 1100
                g.windowHeight = 760
            }
            mode.current = "dark"
            lang.width = 200
            chosen.clear()
            wait(0)  // let the groups lay themselves out again
        }
        function cleanup() { Motion.reduced = false }

        function test_a_click_names_the_value_and_current_picks_the_active_segment() {
            mouseClick(segment(mode, "light"))
            compare(chosen.count, 1)
            compare(chosen.signalArguments[0][0], "light")
            compare(mode.current, "dark", "the owner decides what is current")
            mode.current = "light"
            verify(segment(mode, "light").active)
            verify(!segment(mode, "dark").active)
            mode.current = "sepia"
            verify(["dark", "light", "system"].every(v => !segment(mode, v).active), "nothing matches, nothing active")
        }

        function test_colours() {
            same(fill(mode, "dark").color, Theme.accent, "active fill")
            same(label(mode, "dark").color, Theme.textOnAccent, "active label")
            compare(fill(mode, "light").color.a, 0, "idle: no fill")
            same(label(mode, "light").color, Theme.textDim, "idle label")
            mouseMove(segment(mode, "light"), 5, 5)
            same(label(mode, "light").color, Theme.text, "label under the pointer")
            same(mode.color, Theme.surface2)
            same(mode.border.color, Theme.border)
            compare(mode.radius, mode.height / 2, "pill")
        }

        // Segments grow by equal shares to fill the row, 4 apart inside 4 of padding (and the
        // outline); right to left, the first one sits at the right.
        function test_segments_share_the_row_data() {
            return [{ tag: "left to right", g: mode }, { tag: "right to left", g: rtlMode }]
        }
        function test_segments_share_the_row(data) {
            const items = ["dark", "light", "system"].map(v => segment(data.g, v))
            const extra = items.map(s => s.width - s.implicitWidth)
            fuzzyCompare(extra[0], extra[1], 0.01)
            fuzzyCompare(extra[1], extra[2], 0.01)
            const total = items.reduce((a, s) => a + s.width, 0) + 2 * 4
            fuzzyCompare(total, data.g.width - 10, 0.01)
            const xs = items.map(s => s.x)
            if (data.g === rtlMode) {
                fuzzyCompare(xs[0] + items[0].width, data.g.width - 5, 0.01)
                verify(xs[0] > xs[1] && xs[1] > xs[2])
            } else {
                compare(xs[0], 5)
                verify(xs[0] < xs[1] && xs[1] < xs[2])
            }
        }

        function test_wrap_flows_onto_further_lines_and_fills_each() {
            compare(lang.radius, 16)
            verify(lang.lines > 1, "200 wide cannot hold four names")
            const items = ["ug", "ar", "tr", "en"].map(v => segment(lang, v))
            const rows = {}
            for (const s of items) (rows[s.y] = rows[s.y] || []).push(s)
            for (const y in rows) {
                const row = rows[y]
                const used = row.reduce((a, s) => a + s.width, 0) + (row.length - 1) * 4
                fuzzyCompare(used, lang.width - 10, 0.01)
            }
            compare(lang.height, 10 + lang.lines * items[0].height + (lang.lines - 1) * 4)
            lang.width = 600
            tryCompare(lang, "lines", 1)
        }

        // Equal while the longest label fits, then each label's width, then further lines: no
        // label is ever cut.
        function test_sound_type_segments_fit_their_labels_data() {
            return [{ tag: "wide", w: 560 }, { tag: "the panel at 370", w: 300 }, { tag: "narrow", w: 200 }]
        }
        function test_sound_type_segments_fit_their_labels(data) {
            const items = sound.model.map(m => segment(sound, m.value))
            const longest = Math.max(...items.map(s => s.implicitWidth))
            const total = items.reduce((a, s) => a + s.implicitWidth, 0) + 16
            sound.width = data.w
            wait(0)
            for (const s of items) verify(s.width >= s.implicitWidth - 0.01, s.value + " uncut")
            if ((data.w - 10 - 16) / 5 >= longest) {
                for (const s of items) fuzzyCompare(s.width, (data.w - 10 - 16) / 5, 0.01)
            }
            compare(sound.lines > 1, total > data.w - 10, "further lines only when one cannot hold them")
            if (sound.lines > 1) compare(sound.radius, 16)
            sound.width = 330
            wait(0)
        }

        // Normal and compact widths: every group but the sound-type one takes the compact padding
        // and text; the sound-type one keeps its horizontal padding of 4 and its text size and
        // only follows the vertical padding.
        function test_metrics_data() {
            return [
                { tag: "mode, wide", g: mode, w: 1100, h: 760, padV: 7, padH: 12, px: Math.round(13.5) },
                { tag: "mode, 760 wide", g: mode, w: 760, h: 760, padV: 6, padH: 9, px: Math.round(12.5) },
                { tag: "sound, wide", g: sound, w: 1100, h: 760, padV: 7, padH: 4, px: Math.round(11.4) },
                { tag: "sound, 700 wide and 640 high", g: sound, w: 700, h: 640, padV: 6, padH: 4, px: Math.round(9.6) },
                { tag: "sound, short window: text at least 9.5", g: sound, w: 1100, h: 560, padV: 7, padH: 4, px: Math.round(9.5) },
                { tag: "sound, tall window: text at most 11.5", g: sound, w: 1100, h: 1000, padV: 7, padH: 4, px: Math.round(11.5) },
            ]
        }
        function test_metrics(data) {
            data.g.windowWidth = data.w
            data.g.windowHeight = data.h
            const s = segment(data.g, data.g.model[0].value)
            compare(s.topPadding, data.padV)
            compare(s.bottomPadding, data.padV)
            compare(s.leftPadding, data.padH)
            compare(s.rightPadding, data.padH)
            compare(findChild(s, "segment-label").font.pixelSize, data.px)
        }

        // Arrow keys move the choice as drawn (left is left, also right to left) and wrap at the
        // ends; the focus goes along.
        function test_arrow_keys_move_the_choice() {
            segment(mode, "dark").forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Right)
            compare(chosen.signalArguments[0][0], "light")
            verify(segment(mode, "light").activeFocus)
            keyClick(Qt.Key_Right)
            keyClick(Qt.Key_Right)
            compare(chosen.signalArguments[2][0], "dark", "past the end back to the first")
            keyClick(Qt.Key_Left)
            compare(chosen.signalArguments[3][0], "system")

            const spy = createTemporaryObject(signalSpy, top, { target: rtlMode, signalName: "chosen" })
            rtlMode.current = "light"
            segment(rtlMode, "light").forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Left)
            compare(spy.signalArguments[0][0], "system", "right to left: the next segment lies to the left")
        }
        // Radio buttons: the active one checked, also after a press on another and a change of
        // `current` from outside; the group is one Tab stop, at the active segment.
        function test_segments_are_radio_buttons_checked_by_current() {
            verify(segment(mode, "dark").checked)
            verify(!segment(mode, "light").checked)
            mouseClick(segment(mode, "light"))
            compare(chosen.signalArguments[0][0], "light")
            verify(!segment(mode, "light").checked, "a press asks; `current` decides")
            mode.current = "light"
            verify(segment(mode, "light").checked)
            verify(!segment(mode, "dark").checked)
            mode.current = "system"
            verify(!segment(mode, "light").checked, "checked still follows after a press")
            verify(segment(mode, "system").activeFocusOnTab)
            verify(!segment(mode, "dark").activeFocusOnTab)
            rtlMode.current = ""
            verify(segment(rtlMode, "dark").activeFocusOnTab, "none active: the first is the stop")
            verify(!segment(rtlMode, "light").activeFocusOnTab)
        }

        function test_space_chooses_the_focused_segment() {
            segment(mode, "light").forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Space)
            compare(chosen.count, 1)
            compare(chosen.signalArguments[0][0], "light")
        }
        Component { id: signalSpy; SignalSpy {} }
    }
}
