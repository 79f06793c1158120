import QtQuick

// The four totals as shown.
ListModel {
    ListElement { value: "42"; labelKey: "progress.best" }
    ListElement { value: "1 hr 7 min"; labelKey: "progress.totalTime" }
    ListElement { value: "1550"; labelKey: "progress.totalChars" }
    ListElement { value: "7"; labelKey: "progress.sessions" }
}
