import QtQuick

// The heat view's board: the stand-in keeps no keys, so the board draws none.
KeyListModel {
    property string lang
    property var heat
}
