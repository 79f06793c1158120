pragma Singleton
import QtQuick
import Zentavo.Testing

// The settings as the interface's size shortcuts and row see them: the size steps recorded.
QtObject {
    property int interfaceScale: 100
    property string interfaceScaleText: interfaceScale + "%"

    function stepInterfaceScale(steps) { Calls.record("Settings.stepInterfaceScale", arguments) }
    function resetInterfaceScale() { Calls.record("Settings.resetInterfaceScale", arguments) }
}
