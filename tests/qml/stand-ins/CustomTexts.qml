pragma Singleton
import QtQuick
import Zentavo.Testing

// The learner's own texts as the section sees them: rows a test fills, and the form's and rows'
// calls recorded. A save is accepted when the text holds 40 characters or more, as the core's is
// after its clean-up.
QtObject {
    property CustomTextRowsModel rows: CustomTextRowsModel {}
    readonly property bool empty: rows.count === 0

    function save(name, text) {
        if (text.trim().length < 40) return false
        Calls.record("CustomTexts.save", [{ name: name, text: text }])
        return true
    }
    function practise(index) { Calls.record("CustomTexts.practise", arguments) }
    function remove(index) { rows.remove(index) }
}
