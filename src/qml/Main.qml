import QtQuick
import QtQuick.Window
import Zentavo
import Zentavo.Host

// The window: the page, and above it everything else (frame/WindowContent.qml).
Window {
    id: window
    objectName: "main"
    width: 1100
    height: 760
    minimumWidth: 720
    minimumHeight: 560
    // Centred at start only: the first assignment below ends the binding, so a moved window
    // stays where the learner put it when it is resized.
    x: Math.round((Screen.width - width) / 2)
    y: Math.round((Screen.height - height) / 2)
    Component.onCompleted: { x = x; y = y }
    visible: true
    title: "Zentavo — Orvanta"
    color: Theme.bg
    // Set by the host once the first frame (the page alone) is on screen.
    property bool firstFrameShown: false

    // Every transition of the shared controls follows the system's reduced-motion preference.
    Binding { target: Motion; property: "reduced"; value: Shell.reducedMotion }

    // The page colour and the theme's glows, fixed to the window under everything.
    PageBackground {
        objectName: "page-background"
        anchors.fill: parent
        // The first frame is the page colour alone: painting the glows across the whole window
        // would hold it back.
        glows: window.firstFrameShown
    }

    // The views, built once the page is on screen (the host sets firstFrameShown), so that the
    // window appears at once. Loaded by address: their types are read only then.
    Loader {
        objectName: "window-content"
        anchors.fill: parent
        active: window.firstFrameShown
        source: "frame/WindowContent.qml"
    }
}
