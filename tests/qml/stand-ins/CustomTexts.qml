pragma Singleton
import QtQuick

// The learner's own texts as the section sees them: rows a test fills, and the form's and rows'
// calls recorded. A save is accepted when the text holds 40 characters or more, as the core's is
// after its clean-up.
QtObject {
    property ListModel rows: ListModel {}
    readonly property bool empty: rows.count === 0
    property var saved: []
    property var practised: []

    function addRow(name, lang, untypable) {
        rows.append({ name: name, lang: lang, langText: "lang." + lang, length: "57",
                      untypable: untypable, noKeyText: untypable > 0 ? "no key: " + untypable : "",
                      noKeyTip: untypable > 0 ? "tip " + untypable : "" })
    }
    function save(name, text) {
        if (text.trim().length < 40) return false
        saved = saved.concat([{ name: name, text: text }])
        return true
    }
    function practise(index) { practised = practised.concat([index]) }
    function remove(index) { rows.remove(index) }
}
