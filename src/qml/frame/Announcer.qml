import QtQuick
import Zentavo
import Zentavo.Host

// What a screen reader should hear without the learner going there: a wrong key, the end of a
// run with its figures, and every toast (a new record, an unlocked achievement …). Qt has no
// announcement of its own on Linux, so a notification element takes each message as its name
// and is shown again, which a reader speaks. Politely: while keys come in, the messages wait
// until the typing pauses, so that none cuts into a word.
Item {
    id: announcer
    objectName: "announcer"
    width: 1
    height: 1

    // How long the typing must rest before a waiting message is told.
    property int quietMs: 700
    property string pending: ""
    property bool wrongPending: false

    function say(message) {
        if (message === "") return
        // Messages in a row, each closed by a stop so that the reader pauses between them.
        const closed = /[.!?؟…]$/.test(pending) ? pending : pending + "."
        pending = pending === "" ? message : closed + " " + message
        if (!typing.running) Qt.callLater(tell)
    }

    function tell() {
        if (pending === "" || typing.running) return
        spoken.visible = false
        spoken.message = pending
        spoken.visible = true
        pending = ""
        wrongPending = false
    }

    function resultText() {
        var figures = [
            { key: "stats.wpm", value: Result.wpm },
            { key: "stats.acc", value: Result.acc },
            { key: "stats.errors", value: Result.errors },
            { key: "stats.time", value: Result.time }
        ]
        var parts = figures.map(function (f) { return I18n.lookup(I18n.s, f.key) + ": " + f.value })
        // Arabic script lists with its own comma.
        return I18n.lookup(I18n.s, Result.titleKey) + " " + parts.join(Shell.rtl ? "، " : ", ")
    }

    Timer {
        id: typing
        interval: announcer.quietMs
        onTriggered: announcer.tell()
    }

    // Every keystroke that reaches the text restarts the wait.
    Connections {
        target: Practice
        function onKeyTaken() { typing.restart() }
        function onMissedKey() {
            typing.restart()
            if (announcer.wrongPending) return
            announcer.wrongPending = true
            const wrong = I18n.lookup(I18n.s, "a11y.wrongKey")
            announcer.say(wrong + " " + Keyboard.nextKeyWords)
        }
    }

    // The end of a run: the dialog's title and figures, once per opening. Its content may come
    // just after it opens, so the text is taken a moment later.
    property bool resultTold: false
    Timer {
        id: resultSettled
        interval: 100
        onTriggered: {
            if (!Shell.resultOpen || announcer.resultTold) return
            announcer.resultTold = true
            announcer.say(announcer.resultText())
        }
    }
    Connections {
        target: Shell
        function onLockChanged() {
            if (Shell.resultOpen) resultSettled.restart()
            else announcer.resultTold = false
        }
    }
    Connections {
        target: Result
        function onChanged() { if (Shell.resultOpen) resultSettled.restart() }
    }

    Item {
        id: spoken
        objectName: "announcement"
        property string message: ""
        anchors.fill: parent
        visible: false
        Accessible.role: Accessible.Notification
        Accessible.name: message
    }
}
