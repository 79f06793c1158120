import QtQuick
import QtQuick.Window
import Zentavo
import Zentavo.Host

// The progress screen as the window's content shows it. Loaded by address the first time it is
// shown, so that its files and their imports are read then, not while the home screen is built.
ProgressScreen {
    objectName: "screen-progress"
    visible: Shell.screen === "progress"
    windowWidth: Window.width
}
