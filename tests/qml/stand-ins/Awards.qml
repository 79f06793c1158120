pragma Singleton
import QtQuick

// The awards as the views see them: a goal box a third of the way, and eight cards of which the
// first two are unlocked; every property writable by a test.
QtObject {
    property string minutes: "3.5"
    property string goal: "10"
    // The core fills the count line from its template.
    property string goalCount: "3.5 / 10 minutes"
    property real goalValue: 10
    property real ratio: 0.35
    property bool done: false
    property int streakShown: 4
    property int streakBest: 9
    property AwardCardsModel cards: AwardCardsModel {}
}
