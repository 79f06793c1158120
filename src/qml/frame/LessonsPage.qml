import QtQuick
import QtQuick.Window
import Zentavo
import Zentavo.Host

// The lessons screen as the window's content shows it. Loaded by address the first time it is
// shown, so that its files and their imports are read then, not while the home screen is built.
LessonsScreen {
    objectName: "screen-lessons"
    visible: Shell.screen === "lessons"
    windowWidth: Window.width
}
