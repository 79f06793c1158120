import QtQuick

// The per-paragraph layout is the host's (C++); here it only takes its document.
QtObject {
    property QtObject document
    function apply() {}
}
