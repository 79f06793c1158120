import QtQuick
import Zentavo

// The result dialog's layer, loaded by address the first time a run's result is shown, so that
// the dialog's objects are not built with the window.
ResultDialog {
    objectName: "result-modal"
}
