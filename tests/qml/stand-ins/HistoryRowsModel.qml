import QtQuick

// Two runs, the newer first.
ListModel {
    ListElement { date: "2026-03-07"; lang: "en"; langText: "English"; modeText: "Lesson"; wpm: "42"; acc: "96%"; spoken: "Lesson, English, 42 WPM, accuracy 96%, March 7, 2026" }
    ListElement { date: "2026-03-06"; lang: "ug"; langText: "ئۇيغۇرچە"; modeText: "Test"; wpm: "35"; acc: "94%"; spoken: "Test, Uyghur, 35 WPM, accuracy 94%, March 6, 2026" }
}
