import QtQuick
import QtQuick.Controls.Basic
import Zentavo
import Zentavo.Host

// The context menu of a text input (Qt Quick's inputs have none of their own): Cut, Copy, Paste
// and Select all, in the window's look. It opens under the pointer on a right click, or at the
// cursor from the keyboard (the Menu key, Shift+F10); each entry is enabled only when it can act.
Menu {
    id: menu
    objectName: "edit-menu"
    // A TextField or TextArea.
    property Item editor
    readonly property bool editable: editor !== null && !editor.readOnly
    readonly property bool hasSelection: editor !== null && editor.selectedText !== ""

    function openAtPointer() { popup() }
    function openAtCursor() {
        if (!editor) return
        const r = editor.cursorRectangle
        popup(editor, r.x, r.y + r.height)
    }

    topPadding: Theme.px(4)
    bottomPadding: Theme.px(4)
    // Keyboard focus goes back to the input, its selection intact (persistentSelection).
    onClosed: if (editor) editor.forceActiveFocus()

    background: Rectangle {
        implicitWidth: Theme.px(170)
        color: Theme.surface
        border.width: 1
        border.color: Theme.borderStrong
        radius: Theme.radiusS
    }

    component EditItem: MenuItem {
        id: item
        property string textKey
        text: I18n.lookup(I18n.s, textKey)
        implicitHeight: Theme.px(30)
        leftPadding: Theme.px(12)
        rightPadding: Theme.px(12)
        contentItem: Text {
            text: item.text
            textFormat: Text.PlainText
            font.family: Theme.fontUi
            font.pixelSize: Theme.px(13)
            color: item.enabled ? Theme.text : Theme.textFaint
            // A popup lives in the window's overlay, outside the mirrored page.
            horizontalAlignment: Shell.rtl ? Text.AlignRight : Text.AlignLeft
            verticalAlignment: Text.AlignVCenter
        }
        background: Rectangle {
            anchors.fill: parent
            anchors.leftMargin: Theme.px(4)
            anchors.rightMargin: Theme.px(4)
            radius: Theme.radiusS - 2
            color: item.highlighted ? Theme.chipBg : "transparent"
        }
        Accessible.name: text
    }

    EditItem {
        objectName: "edit-cut"
        textKey: "settings.cut"
        enabled: menu.editable && menu.hasSelection
        onTriggered: menu.editor.cut()
    }
    EditItem {
        objectName: "edit-copy"
        textKey: "settings.copy"
        enabled: menu.hasSelection
        onTriggered: menu.editor.copy()
    }
    EditItem {
        objectName: "edit-paste"
        textKey: "settings.paste"
        enabled: menu.editable && menu.editor.canPaste
        onTriggered: menu.editor.paste()
    }
    EditItem {
        objectName: "edit-select-all"
        textKey: "settings.selectAll"
        enabled: menu.editor !== null && menu.editor.length > 0
        onTriggered: menu.editor.selectAll()
    }
}
