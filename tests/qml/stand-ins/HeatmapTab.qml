import QtQuick

// The heat-map tab draws the core's board through C++ types; the screen's tests need only its
// place among the tabs.
Item {
    objectName: "heatmap-tab-stand-in"
    property bool narrow: false
    property real windowHeight: 760
    width: parent ? parent.width : 0
    implicitHeight: 120
    height: implicitHeight
}
