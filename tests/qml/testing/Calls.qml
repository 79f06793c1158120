pragma Singleton
import QtQml

// The calls the views made on the stand-ins, by "Bridge.method": each entry the argument the
// call passed (or the list of them when it passed more than one). Kept outside the stand-ins so
// that their interface stays the real bridges' one.
QtObject {
    property var log: ({})

    function record(name, args) {
        const entry = args.length === 1 ? args[0] : Array.prototype.slice.call(args)
        const next = Object.assign({}, log)
        next[name] = (next[name] || []).concat([entry])
        log = next
    }
    function of(name) { return log[name] || [] }
    function clear() { log = ({}) }
}
