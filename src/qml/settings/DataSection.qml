import QtQuick
import QtQuick.Dialogs
import Zentavo
import Zentavo.Host

// The learner's data in files of their own: export the history as CSV, back the whole document
// up, restore a backup. Each button opens the desktop's own file dialog (the QML one where the
// desktop offers none), starting where the last one of this run ended, else in the documents
// folder. A chosen backup is checked first; the question under the buttons says what it holds
// and waits for the answer. Every outcome is told in a toast by the core.
SettingsSection {
    id: section
    objectName: "set-data"
    titleKey: "settings.data"
    spacing: Theme.px(8)

    // Whether the action was started from the keyboard: the focus comes back with its ring.
    property bool byKeyboard: false
    property Item opener: null

    // On the next turn: a dialog drawn in the window hands the focus to the window as it closes.
    function giveFocusBack(item) {
        const reason = section.byKeyboard ? Qt.TabFocusReason : Qt.OtherFocusReason
        if (item) Qt.callLater(function () { item.forceActiveFocus(reason) })
    }

    // Opens `dialog` for `button`: a save dialog with today's name, in the folder of this run.
    function choose(dialog, button) {
        section.opener = button
        section.byKeyboard = button.visualFocus
        DataFiles.cancel()
        // The file first: a dialog also takes its folder from the chosen file.
        if (dialog.fileMode === FileDialog.SaveFile)
            dialog.selectedFile = DataFiles.startFolder + "/" + dialog.defaultName()
        dialog.currentFolder = DataFiles.startFolder
        DataFiles.dialog = dialog.purpose
        dialog.open()
    }

    function chosen(dialog) {
        DataFiles.dialog = ""
        const file = dialog.selectedFile
        if (dialog.purpose === "export") {
            DataFiles.exportHistory(file)
        } else if (dialog.purpose === "backup") {
            DataFiles.backup(file)
        } else if (DataFiles.inspect(file).ok) {
            // The question takes the focus; a refused file was told in a toast.
            section.giveFocusBack(confirmButton)
            return
        }
        section.giveFocusBack(section.opener)
    }

    component DataFileDialog: FileDialog {
        id: dialog
        property string purpose
        property string titleKey
        property string filterKey
        property string suffix
        function defaultName() {
            return purpose === "export" ? DataFiles.historyFileName() : DataFiles.backupFileName()
        }
        title: I18n.lookup(I18n.s, titleKey)
        // The action's own words on the dialog's buttons, in the interface language.
        acceptLabel: title
        rejectLabel: I18n.lookup(I18n.s, "settings.cancel")
        nameFilters: [I18n.lookup(I18n.s, filterKey) + " (*." + suffix + ")"]
        defaultSuffix: suffix
        onAccepted: section.chosen(dialog)
        onRejected: {
            DataFiles.dialog = ""
            section.giveFocusBack(section.opener)
        }
    }

    DataFileDialog {
        id: exportDialog
        purpose: "export"
        fileMode: FileDialog.SaveFile
        titleKey: "settings.exportHistory"
        filterKey: "settings.csvFiles"
        suffix: "csv"
    }
    DataFileDialog {
        id: backupDialog
        purpose: "backup"
        fileMode: FileDialog.SaveFile
        titleKey: "settings.backup"
        filterKey: "settings.backupFiles"
        suffix: "json"
    }
    DataFileDialog {
        id: restoreDialog
        purpose: "restore"
        fileMode: FileDialog.OpenFile
        titleKey: "settings.restore"
        filterKey: "settings.backupFiles"
        suffix: "json"
    }

    Connections {
        target: DataFiles
        // Escape reached the window while the dialog drawn inside it was open.
        function onDialogEscaped() {
            for (const dialog of [exportDialog, backupDialog, restoreDialog]) {
                if (dialog.visible) dialog.reject()
            }
        }
    }
    // Closing the panel drops an unanswered question.
    Connections {
        target: Shell
        function onPanelOpenChanged() { if (!Shell.panelOpen) DataFiles.cancel() }
    }

    ZvButton {
        id: exportButton
        objectName: "btn-export-history"
        fullWidth: true
        textKey: "settings.exportHistory"
        titleKey: "settings.exportHistoryTip"
        tipHeld: DataFiles.dialog !== ""
        Accessible.description: I18n.lookup(I18n.s, "settings.exportHistoryTip")
        onClicked: section.choose(exportDialog, exportButton)
    }

    Row {
        id: pair
        width: parent.width
        spacing: Theme.px(8)
        readonly property real half: (width - spacing) / 2
        // One height for both, whichever label is taller (or wraps).
        readonly property real tallest: Math.max(backupButton.implicitHeight, restoreButton.implicitHeight)

        ZvButton {
            id: backupButton
            objectName: "btn-backup"
            fullWidth: true
            width: pair.half
            height: pair.tallest
            textKey: "settings.backup"
            titleKey: "settings.backupTip"
            tipHeld: DataFiles.dialog !== ""
            Accessible.description: I18n.lookup(I18n.s, "settings.backupTip")
            onClicked: section.choose(backupDialog, backupButton)
        }
        ZvButton {
            id: restoreButton
            objectName: "btn-restore"
            fullWidth: true
            width: pair.half
            height: pair.tallest
            textKey: "settings.restore"
            titleKey: "settings.restoreTip"
            tipHeld: DataFiles.dialog !== ""
            Accessible.description: I18n.lookup(I18n.s, "settings.restoreTip")
            onClicked: section.choose(restoreDialog, restoreButton)
        }
    }

    // The question before a restore: what the chosen backup holds, then restore or cancel.
    Rectangle {
        id: ask
        objectName: "restore-confirm"
        visible: DataFiles.confirming
        width: parent.width
        height: askColumn.implicitHeight
        radius: Theme.radiusS
        color: Theme.surface2
        border.width: 1
        border.color: Theme.borderStrong
        Accessible.role: Accessible.AlertMessage
        Accessible.name: question.text

        // Shown, it scrolls into view once laid out (after the next frame): the pane that holds
        // the section knows how.
        onVisibleChanged: if (visible) section.Window.window.frameSwapped.connect(ask.reveal)
        function reveal() {
            section.Window.window.frameSwapped.disconnect(ask.reveal)
            for (let p = section.parent; p; p = p.parent) {
                if (typeof p.reveal === "function") {
                    p.reveal(ask)
                    return
                }
            }
        }

        // Escape or the cancel button hides the question: the keyboard goes back to "Restore".
        readonly property bool holdsFocus: confirmButton.activeFocus || cancelButton.activeFocus
        onHoldsFocusChanged: if (!holdsFocus && !DataFiles.confirming) section.giveFocusBack(restoreButton)

        Column {
            id: askColumn
            width: parent.width
            padding: Theme.px(14)
            spacing: Theme.px(10)

            Text {
                id: question
                objectName: "restore-question"
                width: askColumn.width - 2 * askColumn.padding
                text: I18n.lookup(I18n.s, "settings.restoreQuestion")
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignLeft
                font.family: Theme.fontUi
                font.pixelSize: Theme.px(13.5)
                font.weight: Font.Medium
                color: Theme.text
            }
            Text {
                objectName: "restore-summary"
                width: question.width
                text: DataFiles.summary
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignLeft
                font.family: Theme.fontUi
                font.pixelSize: Theme.px(12)
                color: Theme.textDim
            }
            Row {
                id: answers
                width: question.width
                spacing: Theme.px(8)
                readonly property real half: (width - spacing) / 2
                readonly property real tallest: Math.max(confirmButton.implicitHeight, cancelButton.implicitHeight)

                ZvButton {
                    id: confirmButton
                    objectName: "btn-restore-confirm"
                    kind: "primary"
                    fullWidth: true
                    width: answers.half
                    height: answers.tallest
                    textKey: "settings.restore"
                    onClicked: DataFiles.restore()
                }
                ZvButton {
                    id: cancelButton
                    objectName: "btn-restore-cancel"
                    fullWidth: true
                    width: answers.half
                    height: answers.tallest
                    textKey: "settings.cancel"
                    onClicked: DataFiles.cancel()
                }
            }
        }
    }
}
