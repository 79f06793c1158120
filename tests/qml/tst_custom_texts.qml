import QtQuick
import QtTest
import Zentavo
import Zentavo.Host
import Zentavo.Testing

// The learner's own texts in the settings panel over the CustomTexts stand-in: the form, its edit
// menu and keys, and the rows with their buttons.
Item {
    id: top
    width: 370
    height: 700

    Column {
        id: body
        x: 20
        width: 330
        CustomTextsSection { id: section }
    }

    TestCase {
        name: "CustomTexts"
        when: windowShown

        readonly property string longText: "The quick brown fox jumps over the lazy dog again."
        readonly property string longName: "A name far too long to fit beside the chip, the count and the buttons"

        function nameField() { return findChild(section, "custom-name") }
        function area() { return findChild(section, "custom-text") }
        function saveButton() { return findChild(section, "btn-save-custom") }
        function rowNamed(prefix, index) { return findChild(section, prefix + index) }
        function addRow(name, lang, untypable) {
            CustomTexts.rows.append({ name: name, lang: lang, langText: "lang." + lang, length: "57",
                                      untypable: untypable, noKeyText: untypable > 0 ? "no key: " + untypable : "",
                                      noKeyTip: untypable > 0 ? "tip " + untypable : "" })
        }

        function init() {
            Motion.reduced = true
            CustomTexts.rows.clear()
            Calls.clear()
            findChild(section, "custom-settle").stop()
            nameField().clear()
            area().clear()
        }
        function cleanup() {
            Shell.rtl = false
            body.LayoutMirroring.enabled = false
            Motion.reduced = false
        }

        function test_the_empty_line_stands_for_no_texts() {
            tryCompare(findChild(section, "custom-empty"), "visible", true)
            compare(findChild(section, "custom-empty").text, "settings.customEmpty")
            verify(!rowNamed("c-play-", 0))
            addRow("Mine", "en", 0)
            tryCompare(findChild(section, "custom-empty"), "visible", false)
            tryVerify(() => rowNamed("c-play-", 0), 5000, "the row is built")
        }

        function test_a_save_empties_the_form_only_when_accepted_data() {
            return [
                { tag: "accepted", text: longText, kept: false },
                { tag: "refused", text: "too short to keep", kept: true },
            ]
        }
        function test_a_save_empties_the_form_only_when_accepted(data) {
            nameField().text = "My name"
            area().text = data.text
            mouseClick(saveButton())
            compare(Calls.of("CustomTexts.save").length, data.kept ? 0 : 1)
            if (!data.kept) compare(Calls.of("CustomTexts.save")[0], { name: "My name", text: data.text })
            compare(nameField().text, data.kept ? "My name" : "")
            compare(area().text, data.kept ? data.text : "")
        }

        function test_rows_in_stored_order_with_their_buttons() {
            addRow("First", "en", 0)
            addRow("ئىككىنچى", "ug", 3)
            addRow("Third", "tr", 0)
            waitForItemPolished(findChild(section, "custom-list"))
            const play = rowNamed("c-play-", 1)
            verify(play)
            compare(play.Accessible.name, "settings.practice")
            compare(rowNamed("c-del-", 2).Accessible.name, "settings.delete")
            mouseClick(play)
            compare(Calls.of("CustomTexts.practise"), [1])

            // Only the row with characters no key types shows the note.
            const list = findChild(section, "custom-rows")
            const notes = []
            for (let k = 0; k < list.count; ++k) notes.push(findChild(list.itemAtIndex(k), "c-nokey").visible)
            compare(notes, [false, true, false])

            mouseClick(rowNamed("c-del-", 0))
            compare(CustomTexts.rows.count, 2)
            compare(CustomTexts.rows.get(0).name, "ئىككىنچى")
            verify(!rowNamed("c-del-", 2), "the names follow the rows")
        }

        function test_the_keyboard_goes_on_after_a_deletion() {
            addRow("First", "en", 0)
            addRow("Second", "en", 0)
            waitForItemPolished(findChild(section, "custom-list"))
            rowNamed("c-del-", 1).forceActiveFocus(Qt.TabFocusReason)
            rowNamed("c-del-", 1).clicked()
            compare(CustomTexts.rows.count, 1)
            verify(rowNamed("c-del-", 0).activeFocus, "the row above")
            rowNamed("c-del-", 0).clicked()
            compare(CustomTexts.rows.count, 0)
            verify(saveButton().activeFocus, "the save button once the list is empty")
        }

        // The row that moves up under the pointer takes no press until a double click's time
        // has passed: a double click on ✕ deletes one text.
        function test_a_double_click_deletes_one_text() {
            for (let k = 0; k < 3; ++k) addRow("Text " + k, "en", 0)
            waitForItemPolished(findChild(section, "custom-rows"))
            const del = rowNamed("c-del-", 0)
            const at = del.mapToItem(top, del.width / 2, del.height / 2)
            mouseDoubleClickSequence(top, at.x, at.y)
            compare(CustomTexts.rows.count, 2)
            compare(CustomTexts.rows.get(0).name, "Text 1")
            wait(Qt.styleHints.mouseDoubleClickInterval + 50)
            mouseClick(rowNamed("c-del-", 0))
            compare(CustomTexts.rows.count, 1, "a later press deletes again")
            compare(CustomTexts.rows.get(0).name, "Text 2")
        }

        // A hand-edited document may hold a thousand texts: only the rows in sight are built,
        // and the list keeps to the height of ten.
        function test_a_long_list_builds_only_the_rows_in_sight() {
            for (let k = 0; k < 1000; ++k) addRow("Text " + k, "en", 0)
            const list = findChild(section, "custom-rows")
            waitForItemPolished(list)
            let built = 0
            for (let k = 0; k < list.contentItem.children.length; ++k) {
                if (list.contentItem.children[k].objectName === "custom-row") ++built
            }
            verify(built > 0 && built < 40, "built " + built)
            verify(list.height <= 10 * 45 && list.interactive, "scrolls inside")
            list.positionViewAtEnd()
            waitForItemPolished(list)
            verify(rowNamed("c-del-", 999), "the last row is built when scrolled to")
        }

        function test_a_long_name_is_cut_and_shown_whole_in_the_tooltip() {
            addRow(longName, "en", 0)
            const list = findChild(section, "custom-rows")
            waitForItemPolished(list)
            const row = list.itemAtIndex(0)
            const name = findChild(row, "c-name")
            tryVerify(() => name.truncated, 5000, "elided")
            verify(name.width > 0)
            const play = rowNamed("c-play-", 0)
            verify(name.x + name.width <= play.parent.width, "the buttons keep their room")
            compare(play.width, 30)
            const tip = findChild(name, "tooltip")
            mouseMove(name, 5, name.height / 2)
            tryVerify(() => tip.visible, 5000, "the tooltip under the pointer")
            compare(tip.text, longName)
            mouseMove(top, 1, top.height - 1)
        }

        function test_the_area_takes_the_direction_of_its_text_data() {
            return [
                { tag: "Latin", text: longText, align: TextEdit.AlignLeft, rtl: false },
                { tag: "Arabic", text: "مرحبا بكم في النص الطويل", align: TextEdit.AlignRight, rtl: false },
                { tag: "Uyghur, neutral start", text: "12, بۇ مېنىڭ تېكىستىم", align: TextEdit.AlignRight, rtl: false },
                { tag: "Latin in a right-to-left window", text: longText, align: TextEdit.AlignLeft, rtl: true },
            ]
        }
        function test_the_area_takes_the_direction_of_its_text(data) {
            Shell.rtl = data.rtl
            area().text = data.text
            compare(area().effectiveHorizontalAlignment, data.align)
        }

        function test_the_empty_area_waits_at_the_start_of_the_interface_data() {
            return [
                { tag: "left to right", rtl: false },
                { tag: "right to left", rtl: true },
            ]
        }
        function test_the_empty_area_waits_at_the_start_of_the_interface(data) {
            body.LayoutMirroring.enabled = data.rtl
            body.LayoutMirroring.childrenInherit = true
            const a = area()
            a.forceActiveFocus()
            waitForRendering(a)
            const caret = a.cursorRectangle.x
            body.LayoutMirroring.enabled = false
            if (data.rtl) verify(caret > a.width / 2, "caret at the right, at " + caret)
            else verify(caret < a.width / 2, "caret at the left, at " + caret)
        }

        function test_four_lines_high_and_scrolled_beyond() {
            const box = area().parent.parent
            verify(box.height >= 84, "never under the minimum")
            area().text = Array(40).fill(longText).join("\n")
            const before = box.height
            verify(area().implicitHeight > before, "the text is taller")
            compare(box.height, before, "the box keeps its height")
        }

        function test_tab_moves_through_the_form_without_typing_a_tab() {
            nameField().forceActiveFocus()
            keyClick(Qt.Key_Tab)
            verify(area().activeFocus, "name, then the text")
            keyClick(Qt.Key_Tab)
            verify(saveButton().activeFocus, "then the save button")
            compare(area().text, "")
            keyClick(Qt.Key_Backtab)
            verify(area().activeFocus, "and back")
        }

        function test_the_edit_menu_cuts_and_pastes() {
            area().text = longText
            const menu = findChild(section, "custom-text-menu")
            // Entries in order: cut, copy, paste, select all.
            function choose(entry) {
                mouseClick(area(), 20, 10, Qt.RightButton)
                tryCompare(menu, "opened", true)
                const item = menu.itemAt(entry)
                verify(item.enabled, item.objectName)
                mouseClick(item)
                tryCompare(menu, "opened", false)
            }
            choose(3)
            compare(area().selectedText, longText)
            choose(0)
            compare(area().text, "")

            mouseClick(area(), 20, 10, Qt.RightButton)
            tryCompare(menu, "opened", true)
            verify(!menu.itemAt(1).enabled, "nothing selected to copy")
            verify(!menu.itemAt(0).enabled, "nothing selected to cut")
            mouseClick(menu.itemAt(2))
            compare(area().text, longText)
            tryCompare(menu, "opened", false)
            verify(area().activeFocus, "the focus back in the area")
        }
    }
}
