import QtQuick
import QtTest
import Zentavo
import Zentavo.Host

// Every hover title in the window is the shared themed tooltip: surface card, hairline, small
// radius, the interface face, and the interface direction.
Item {
    id: top
    width: 600
    height: 400

    Row {
        x: 40
        y: 120
        spacing: 20
        ZvButton { id: button; iconName: "restart"; titleKey: "home.restart" }
        IconButton { id: icon; iconName: "settings"; titleKey: "nav.settings" }
        Swatches {
            id: swatches
            objectName: "sw"
            model: [{ value: "atlas", a: "#E8B44C", b: "#3FC9B0", titleKey: "theme.atlas" }]
        }
    }
    Item { id: away; x: 580; y: 380; width: 10; height: 10 }

    TestCase {
        name: "ToolTip"
        when: windowShown

        function tipOf(control) { return findChild(control, "tooltip") }

        function init() {
            Motion.reduced = true
            mouseMove(away, 1, 1)
        }
        function cleanup() {
            Shell.rtl = false
            Motion.reduced = false
            mouseMove(away, 1, 1)
        }

        function test_every_hover_title_is_themed_data() {
            return [
                { tag: "button", control: button, key: "home.restart", rtl: false },
                { tag: "icon button", control: icon, key: "nav.settings", rtl: false },
                { tag: "swatch", control: null, key: "theme.atlas", rtl: false },
                { tag: "button, right to left", control: button, key: "home.restart", rtl: true },
            ]
        }
        function test_every_hover_title_is_themed(data) {
            Shell.rtl = data.rtl
            const control = data.control || findChild(swatches, "sw-atlas")
            verify(control, "the control")
            const tip = tipOf(control)
            verify(tip, "a themed tooltip")
            verify(!tip.visible, "hidden at rest")
            mouseMove(control, control.width / 2, control.height / 2)
            tryVerify(function () { return tip.visible }, 5000, "shown under the pointer")
            compare(tip.text, data.key)
            const card = findChild(tip, "tooltip-card")
            compare(String(card.color), String(Theme.surface), "card colour")
            compare(String(card.border.color), String(Theme.borderStrong), "hairline")
            compare(card.border.width, 1)
            compare(card.radius, Theme.radiusS)
            const label = findChild(tip, "tooltip-text")
            compare(String(label.color), String(Theme.text), "text colour")
            compare(label.font.family, Theme.fontUi, "interface face")
            compare(label.effectiveHorizontalAlignment,
                    data.rtl ? Text.AlignRight : Text.AlignLeft, "interface direction")
            mouseMove(away, 1, 1)
            tryVerify(function () { return !tip.visible }, 5000, "gone with the pointer")
        }

        // A button that comes to lie under a resting pointer (the settings panel's close button
        // as the panel opens) keeps its title back until the pointer moves.
        function test_no_title_for_a_resting_pointer_until_it_moves() {
            const tip = tipOf(icon)
            icon.quietTip()
            mouseMove(icon, icon.width / 2, icon.height / 2)
            wait(tip.delay + 300)
            verify(!tip.visible, "not at opening")
            mouseMove(icon, icon.width / 2 + 2, icon.height / 2)
            tryVerify(function () { return tip.visible }, 5000, "once the pointer moves")
        }

        function test_keyboard_focus_shows_the_title_data() {
            return [{ tag: "button", control: button }, { tag: "icon button", control: icon }]
        }
        function test_keyboard_focus_shows_the_title(data) {
            const tip = tipOf(data.control)
            data.control.forceActiveFocus(Qt.TabFocusReason)
            tryVerify(function () { return tip.visible }, 5000, "shown for the keyboard focus")
            away.forceActiveFocus(Qt.TabFocusReason)
            tryVerify(function () { return !tip.visible }, 5000, "gone with the focus")
        }
    }
}
