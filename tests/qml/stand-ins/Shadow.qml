import QtQuick

// The theme's elevation takes its pictures from the host; the controls only need it to exist.
Item {
    property real radius: 0
}
