import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Basic
import Zentavo
import Zentavo.Host

// The learner's own texts: a name, a four-line area that takes a pasted text, the save button,
// and the stored texts, one row each (name, language chip, character count, how many characters
// no key types, practise and delete), or the empty line. The core validates and stores; the
// inputs are emptied only after a save that reached the disk, so a refused or failed one loses
// nothing.
//
// The rows are a list view that builds only the rows in sight: a hand-edited document may hold
// a thousand texts, and the panel still opens at once. Up to ten rows (all the form lets one
// keep) show whole; more scroll inside the list.
//
// Both inputs lay their text out by its own direction: a paragraph whose first strong character
// is right-to-left runs and aligns right to left, whatever the interface language.
SettingsSection {
    id: section
    objectName: "set-custom"
    titleKey: "settings.custom"
    spacing: Theme.px(8)

    // A deletion takes its row, and the focus with it: the keyboard goes on at the row that
    // moved up into its place, else the one above, else the save button. The row that moved up
    // now lies under the pointer, so pointer presses wait until a double click's time has
    // passed: one double click deletes one text.
    function deleteRow(index, byKeyboard) {
        if (!byKeyboard && settle.running) return
        CustomTexts.remove(index)
        if (!byKeyboard) settle.restart()
        const reason = byKeyboard ? Qt.TabFocusReason : Qt.OtherFocusReason
        rows.forceLayout()
        const next = rows.count > 0 ? rows.itemAtIndex(Math.min(index, rows.count - 1)) : null
        if (next) {
            rows.positionViewAtIndex(Math.min(index, rows.count - 1), ListView.Contain)
            next.deleteButton.forceActiveFocus(reason)
        } else {
            saveButton.forceActiveFocus(reason)
        }
    }

    Timer {
        id: settle
        objectName: "custom-settle"
        interval: Qt.styleHints.mouseDoubleClickInterval
    }

    function saveForm() {
        if (CustomTexts.save(nameField.text, textArea.text)) {
            nameField.clear()
            textArea.clear()
        }
    }

    TextField {
        id: nameField
        objectName: "custom-name"
        width: parent.width
        placeholderText: I18n.lookup(I18n.s, "settings.customName")
        placeholderTextColor: Theme.textFaint
        // No completion or prediction offered over a name.
        inputMethodHints: Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase | Qt.ImhSensitiveData
        selectByMouse: true
        persistentSelection: true
        font.family: Theme.fontUi
        font.pixelSize: Theme.textLg
        color: Theme.text
        selectionColor: Theme.accent
        selectedTextColor: Theme.textOnAccent
        leftPadding: Theme.px(12)
        rightPadding: Theme.px(12)
        topPadding: Theme.px(9)
        bottomPadding: Theme.px(9)
        background: FieldFrame { control: nameField }
        Accessible.name: I18n.lookup(I18n.s, "settings.customName")
        EditMenu { id: nameMenu; objectName: "custom-name-menu"; editor: nameField }
        TapHandler {
            acceptedButtons: Qt.RightButton
            onTapped: nameMenu.openAtPointer()
        }
        Keys.onMenuPressed: nameMenu.openAtCursor()
        Keys.onPressed: function (event) {
            if (event.key === Qt.Key_F10 && (event.modifiers & Qt.ShiftModifier)) {
                nameMenu.openAtCursor()
                event.accepted = true
            }
        }
    }

    FontMetrics {
        id: areaMetrics
        font: textArea.font
    }

    // Four lines high (never under the look's minimum) and scrolled inside when the text is longer.
    Flickable {
        id: areaBox
        readonly property real minimum: Theme.px(section.compactHeight ? 64 : 84)
        width: parent.width
        height: Math.max(minimum, Math.ceil(areaMetrics.lineSpacing * 4) + textArea.topPadding + textArea.bottomPadding)
        contentWidth: width
        contentHeight: textArea.implicitHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        flickableDirection: Flickable.VerticalFlick
        ScrollBar.vertical: ZvScrollBar {}

        TextArea.flickable: TextArea {
            id: textArea
            objectName: "custom-text"
            placeholderText: I18n.lookup(I18n.s, "settings.customPh")
            placeholderTextColor: Theme.textFaint
            inputMethodHints: Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase
            textFormat: TextEdit.PlainText
            wrapMode: TextEdit.Wrap
            // Empty, the area has no text to take a direction from: it aligns to the start of the
            // interface (mirrored in a right-to-left window), so the caret waits beside the
            // placeholder. With text, the alignment is the text's own again (reset).
            horizontalAlignment: length === 0 ? TextEdit.AlignLeft : undefined
            selectByMouse: true
            persistentSelection: true
            // The practice text's faces: the Arabic-script face, then the Latin one.
            font.family: Theme.fontPractice
            font.pixelSize: Theme.px(14)
            color: Theme.text
            selectionColor: Theme.accent
            selectedTextColor: Theme.textOnAccent
            leftPadding: Theme.px(12)
            rightPadding: Theme.px(12)
            topPadding: Theme.px(8)
            bottomPadding: Theme.px(8)
            background: FieldFrame { control: textArea }
            Accessible.name: I18n.lookup(I18n.s, "settings.customPh")
            // Each paragraph in the direction of its first strong character.
            ParagraphDirections {
                id: directions
                document: textArea.textDocument
            }
            onEffectiveHorizontalAlignmentChanged: directions.apply()
            EditMenu { id: areaMenu; objectName: "custom-text-menu"; editor: textArea }
            TapHandler {
                acceptedButtons: Qt.RightButton
                onTapped: areaMenu.openAtPointer()
            }
            // Tab moves on, as everywhere else in the panel: a tab in a text is white space
            // that saving turns into one space anyway.
            Keys.onTabPressed: function (event) {
                const next = textArea.nextItemInFocusChain(true)
                if (next) next.forceActiveFocus(Qt.TabFocusReason)
            }
            Keys.onBacktabPressed: function (event) {
                const previous = textArea.nextItemInFocusChain(false)
                if (previous) previous.forceActiveFocus(Qt.BacktabFocusReason)
            }
            Keys.onMenuPressed: areaMenu.openAtCursor()
            Keys.onPressed: function (event) {
                if (event.key === Qt.Key_F10 && (event.modifiers & Qt.ShiftModifier)) {
                    areaMenu.openAtCursor()
                    event.accepted = true
                }
            }
        }
    }

    ZvButton {
        id: saveButton
        objectName: "btn-save-custom"
        kind: "primary"
        fullWidth: true
        textKey: "settings.customSave"
        onClicked: section.saveForm()
    }

    // A 30 × 30 button of a row: its glyph in `text-dim`, the small radius; under the pointer
    // glyph and outline take `hotColor`.
    component RowButton: AbstractButton {
        id: rowButton
        property string glyph
        property string titleKey
        property color hotColor: Theme.accent
        readonly property color ink: hovered ? hotColor : Theme.textDim
        implicitWidth: Theme.px(30)
        implicitHeight: Theme.px(30)
        focusPolicy: Qt.TabFocus
        hoverEnabled: true
        Layout.alignment: Qt.AlignVCenter
        Accessible.name: I18n.lookup(I18n.s, titleKey)
        ZvToolTip {
            visible: rowButton.hovered || rowButton.visualFocus
            text: I18n.lookup(I18n.s, rowButton.titleKey)
        }
        background: Rectangle {
            radius: Theme.radiusS
            color: "transparent"
            border.width: 1
            border.color: rowButton.hovered ? rowButton.hotColor : "transparent"
            ColorFade on border.color {}
            FocusRing { control: rowButton }
        }
        contentItem: Text {
            text: rowButton.glyph
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            // The Latin stack has no emoji face, so ▶ keeps its text form and takes `ink`.
            font.family: Theme.fontLatin
            font.pixelSize: Theme.px(13)
            color: rowButton.ink
            ColorFade on color {}
        }
    }

    Column {
        id: list
        objectName: "custom-list"
        width: parent.width
        topPadding: Theme.px(4)

        Text {
            objectName: "custom-empty"
            visible: CustomTexts.empty
            width: list.width
            topPadding: Theme.px(10)
            bottomPadding: Theme.px(10)
            text: I18n.lookup(I18n.s, "settings.customEmpty")
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            font.family: Theme.fontUi
            font.pixelSize: Theme.px(13)
            color: Theme.textFaint
        }

        ListView {
            id: rows
            objectName: "custom-rows"
            // Room for ten rows; a longer list scrolls inside.
            readonly property real tallest: 10 * 45
            width: list.width
            height: Math.min(contentHeight, tallest)
            interactive: contentHeight > height
            clip: interactive
            boundsBehavior: Flickable.StopAtBounds
            model: CustomTexts.rows
            ScrollBar.vertical: ZvScrollBar { visible: rows.interactive }
            delegate: Item {
                id: row
                required property int index
                required property string name
                required property string langText
                required property string length
                required property int untypable
                required property string noKeyText
                required property string noKeyTip
                readonly property bool last: index === rows.count - 1
                property alias deleteButton: deleteButton
                // Tab walks on into rows not built yet: each focused row scrolls fully into sight.
                function bringIntoSight() { rows.positionViewAtIndex(index, ListView.Contain) }
                objectName: "custom-row"
                // One stop per text for a reader, its buttons inside it.
                Accessible.role: Accessible.ListItem
                Accessible.name: row.name + ", " + row.langText + ", " + row.length
                // Clear of the scroll bar when the list scrolls.
                width: rows.width - (rows.interactive ? 12 : 0)
                implicitHeight: parts.implicitHeight + 14 + (last ? 0 : 1)

                RowLayout {
                    id: parts
                    anchors.left: parent.left
                    anchors.right: parent.right
                    y: 7
                    spacing: Theme.px(8)

                    Text {
                        objectName: "c-name"
                        text: row.name
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        wrapMode: Text.NoWrap
                        maximumLineCount: 1
                        // At the row's start whatever the name's own script: mirrored to the
                        // right in a right-to-left interface.
                        horizontalAlignment: Text.AlignLeft
                        font.family: Theme.fontUi
                        font.pixelSize: Theme.textLg
                        color: Theme.text
                        Layout.fillWidth: true
                        Layout.alignment: Qt.AlignVCenter
                        Accessible.name: row.name
                        HoverHandler { id: nameHover }
                        ZvToolTip {
                            visible: nameHover.hovered
                            text: row.name
                        }
                    }
                    Rectangle {
                        objectName: "c-lang"
                        implicitWidth: chipLabel.implicitWidth + 22
                        implicitHeight: chipLabel.implicitHeight + 6
                        radius: height / 2
                        color: Theme.chipBg
                        border.width: 1
                        border.color: Theme.border
                        Layout.alignment: Qt.AlignVCenter
                        Text {
                            id: chipLabel
                            anchors.centerIn: parent
                            text: row.langText
                            textFormat: Text.PlainText
                            font.family: Theme.fontUi
                            font.pixelSize: Theme.textMd
                            color: Theme.textDim
                        }
                    }
                    Text {
                        objectName: "c-count"
                        text: row.length
                        textFormat: Text.PlainText
                        font.family: Theme.fontFigures
                        font.pixelSize: Theme.px(12)
                        color: Theme.textFaint
                        Layout.alignment: Qt.AlignVCenter
                    }
                    // How many characters no key types: the run passes over them.
                    Rectangle {
                        objectName: "c-nokey"
                        visible: row.untypable > 0
                        implicitWidth: noKeyLabel.implicitWidth + 12
                        implicitHeight: noKeyLabel.implicitHeight + 4
                        radius: Theme.radiusS
                        color: Theme.errorBg
                        Layout.alignment: Qt.AlignVCenter
                        Accessible.role: Accessible.StaticText
                        Accessible.name: row.noKeyTip
                        Text {
                            id: noKeyLabel
                            anchors.centerIn: parent
                            text: row.noKeyText
                            textFormat: Text.PlainText
                            font.family: Theme.fontUi
                            font.pixelSize: Theme.px(11)
                            color: Theme.error
                        }
                        HoverHandler { id: noKeyHover }
                        ZvToolTip {
                            visible: noKeyHover.hovered
                            text: row.noKeyTip
                        }
                    }
                    RowButton {
                        objectName: "c-play-" + row.index
                        glyph: "\u25B6"
                        titleKey: "settings.practice"
                        hotColor: Theme.accent
                        onClicked: CustomTexts.practise(row.index)
                        onActiveFocusChanged: if (activeFocus) row.bringIntoSight()
                    }
                    RowButton {
                        id: deleteButton
                        objectName: "c-del-" + row.index
                        glyph: "\u2715"
                        titleKey: "settings.delete"
                        hotColor: Theme.error
                        onClicked: section.deleteRow(row.index, visualFocus)
                        onActiveFocusChanged: if (activeFocus) row.bringIntoSight()
                    }
                }
                Rectangle {
                    visible: !row.last
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    height: 1
                    color: Theme.border
                }
            }
        }
    }
}
