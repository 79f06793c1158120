import QtQuick
import QtTest
import Zentavo
import Zentavo.Host
import Zentavo.Testing

// The interface's size: the shortcuts ask the settings for a step or a reset, and every size of
// the shared controls follows Appearance.interfaceScale through the Theme singleton.
Item {
    id: top
    width: 600
    height: 400

    ScaleShortcuts { id: shortcuts }
    ZvButton { id: button; x: 20; y: 20; textKey: "home.newText"; iconName: "newText" }
    ZvSwitch { id: toggle; x: 20; y: 120 }

    TestCase {
        name: "InterfaceScale"
        when: windowShown

        function cleanup() {
            Appearance.interfaceScale = 1
            Calls.clear()
        }

        function test_shortcuts_data() {
            return [
                { tag: "Ctrl+plus", key: Qt.Key_Plus, mods: Qt.ControlModifier, call: "Settings.stepInterfaceScale", arg: 1 },
                { tag: "Ctrl+=", key: Qt.Key_Equal, mods: Qt.ControlModifier, call: "Settings.stepInterfaceScale", arg: 1 },
                { tag: "Ctrl+minus", key: Qt.Key_Minus, mods: Qt.ControlModifier, call: "Settings.stepInterfaceScale", arg: -1 },
                { tag: "Ctrl+0", key: Qt.Key_0, mods: Qt.ControlModifier, call: "Settings.resetInterfaceScale", arg: undefined },
            ]
        }
        function test_shortcuts(data) {
            keyClick(data.key, data.mods)
            const calls = Calls.of(data.call)
            compare(calls.length, 1, data.call)
            if (data.arg !== undefined) compare(calls[0], data.arg)
        }

        function test_plain_keys_ask_for_nothing() {
            keyClick(Qt.Key_Plus)
            keyClick(Qt.Key_0)
            compare(Calls.of("Settings.stepInterfaceScale").length, 0)
            compare(Calls.of("Settings.resetInterfaceScale").length, 0)
        }

        function test_controls_grow_with_the_interface() {
            const h1 = button.implicitHeight, w1 = button.implicitWidth
            const switchWidth = toggle.implicitWidth
            compare(Theme.textXl, 15)
            Appearance.interfaceScale = 2
            compare(Theme.textXl, 29)
            compare(Theme.px(14), 28)
            compare(toggle.implicitWidth, 2 * switchWidth)
            // The button's row lays itself out again on the next frame.
            tryVerify(() => button.implicitHeight > 1.8 * h1, 1000, `${button.implicitHeight} against ${h1}`)
            tryVerify(() => button.implicitWidth > 1.8 * w1, 1000, `${button.implicitWidth} against ${w1}`)
            Appearance.interfaceScale = 1
            tryCompare(button, "implicitHeight", h1)
        }
    }
}
