import QtQuick
import Zentavo.Host

// The interface's size from the keyboard: Ctrl+plus larger (also Ctrl+=, for boards whose plus
// needs Shift or has no key of its own), Ctrl+minus smaller, Ctrl+0 back to 100 %. Qt matches a
// shortcut before the key press reaches the window's key filter, so these work during a run
// and never type into the text.
Item {
    Shortcut {
        objectName: "shortcut-larger"
        sequences: ["Ctrl++", "Ctrl+="]
        context: Qt.ApplicationShortcut
        onActivated: Settings.stepInterfaceScale(1)
    }
    Shortcut {
        objectName: "shortcut-smaller"
        sequences: ["Ctrl+-"]
        context: Qt.ApplicationShortcut
        onActivated: Settings.stepInterfaceScale(-1)
    }
    Shortcut {
        objectName: "shortcut-reset-size"
        sequences: ["Ctrl+0"]
        context: Qt.ApplicationShortcut
        onActivated: Settings.resetInterfaceScale()
    }
}
