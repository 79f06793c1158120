import QtQuick

// Keeps Tab and Shift+Tab inside `scope` while `active`: past its last focusable view the focus
// comes back to its first, and back before the first to the last. The scope hands it the keys
// its focused view leaves unused, as they pass up:
//     Keys.onTabPressed: function (event) { trap.tab(event, true) }
//     Keys.onBacktabPressed: function (event) { trap.tab(event, false) }
// It draws nothing and takes no focus; put it inside the scope.
Item {
    id: trap
    property Item scope: parent
    width: 0
    height: 0
    property bool active: true

    function holds(item) {
        for (let p = item; p; p = p.parent) {
            if (p === trap.scope) return true
        }
        return false
    }
    // The focusable views of the scope in Tab order.
    function controls() {
        const found = []
        const start = trap.scope.nextItemInFocusChain(true)
        let item = start
        for (let n = 0; item && n < 2000; ++n) {
            if (holds(item) && item !== trap.scope && found.indexOf(item) < 0) found.push(item)
            item = item.nextItemInFocusChain(true)
            if (item === start) break
        }
        return found
    }
    function first() {
        const all = controls()
        return all.length > 0 ? all[0] : null
    }

    // Moves the focus one step from the focused view, wrapping inside the scope.
    function tab(event, forward) {
        if (!trap.active) return
        const all = controls()
        if (all.length === 0) return
        const at = all.indexOf(trap.Window.activeFocusItem)
        const to = at < 0 ? (forward ? 0 : all.length - 1)
                          : (at + (forward ? 1 : all.length - 1)) % all.length
        all[to].forceActiveFocus(forward ? Qt.TabFocusReason : Qt.BacktabFocusReason)
        event.accepted = true
    }
}
