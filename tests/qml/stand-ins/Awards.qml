pragma Singleton
import QtQuick

// The awards as the views see them: a goal box a third of the way, and eight cards of which the
// first two are unlocked; every property writable by a test.
QtObject {
    property string minutes: "3.5"
    property string goal: "10"
    property real goalValue: 10
    property real ratio: 0.35
    property bool done: false
    property int streakShown: 4
    property int streakBest: 9
    property ListModel cards: ListModel {
        ListElement { awardId: "first_step"; icon: "🐣"; titleKey: "ach.first_step.name"; descriptionKey: "ach.first_step.desc"; unlocked: true; greyIcon: "" }
        ListElement { awardId: "lightning"; icon: "⚡"; titleKey: "ach.lightning.name"; descriptionKey: "ach.lightning.desc"; unlocked: true; greyIcon: "" }
        ListElement { awardId: "sniper"; icon: "🎯"; titleKey: "ach.sniper.name"; descriptionKey: "ach.sniper.desc"; unlocked: false; greyIcon: "" }
        ListElement { awardId: "week_fire"; icon: "🔥"; titleKey: "ach.week_fire.name"; descriptionKey: "ach.week_fire.desc"; unlocked: false; greyIcon: "" }
        ListElement { awardId: "linguist"; icon: "🌍"; titleKey: "ach.linguist.name"; descriptionKey: "ach.linguist.desc"; unlocked: false; greyIcon: "" }
        ListElement { awardId: "graduate"; icon: "🎓"; titleKey: "ach.graduate.name"; descriptionKey: "ach.graduate.desc"; unlocked: false; greyIcon: "" }
        ListElement { awardId: "hardworker"; icon: "✍️"; titleKey: "ach.hardworker.name"; descriptionKey: "ach.hardworker.desc"; unlocked: false; greyIcon: "" }
        ListElement { awardId: "wind60"; icon: "🚀"; titleKey: "ach.wind60.name"; descriptionKey: "ach.wind60.desc"; unlocked: false; greyIcon: "" }
    }
}
