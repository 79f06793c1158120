import QtQuick
import QtQuick.Window
import Zentavo

// The settings panel's layer: it covers the window and takes no input, so that the panel is
// placed against the window's edge. Loaded by address the first time the panel opens, so that
// the panel's files and their imports (the file dialogs among them) are read then.
Item {
    SettingsPanel {
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        windowWidth: Window.width
        windowHeight: Window.height
    }
}
