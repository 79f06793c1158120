pragma Singleton
import QtQuick

// Strings as their keys, so a test reads which key a view shows.
QtObject {
    property var s: ({})
    function lookup(table, key) { return key }
    function unit(table, key, n) { return key }
}
