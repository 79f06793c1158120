import QtQuick

// The eight award cards, the first two unlocked; a test may change any row.
ListModel {
    ListElement { awardId: "first_step"; icon: "🐣"; titleKey: "ach.first_step.name"; descriptionKey: "ach.first_step.desc"; unlocked: true; greyIcon: "" }
    ListElement { awardId: "lightning"; icon: "⚡"; titleKey: "ach.lightning.name"; descriptionKey: "ach.lightning.desc"; unlocked: true; greyIcon: "" }
    ListElement { awardId: "sniper"; icon: "🎯"; titleKey: "ach.sniper.name"; descriptionKey: "ach.sniper.desc"; unlocked: false; greyIcon: "" }
    ListElement { awardId: "week_fire"; icon: "🔥"; titleKey: "ach.week_fire.name"; descriptionKey: "ach.week_fire.desc"; unlocked: false; greyIcon: "" }
    ListElement { awardId: "linguist"; icon: "🌍"; titleKey: "ach.linguist.name"; descriptionKey: "ach.linguist.desc"; unlocked: false; greyIcon: "" }
    ListElement { awardId: "graduate"; icon: "🎓"; titleKey: "ach.graduate.name"; descriptionKey: "ach.graduate.desc"; unlocked: false; greyIcon: "" }
    ListElement { awardId: "hardworker"; icon: "✍️"; titleKey: "ach.hardworker.name"; descriptionKey: "ach.hardworker.desc"; unlocked: false; greyIcon: "" }
    ListElement { awardId: "wind60"; icon: "🚀"; titleKey: "ach.wind60.name"; descriptionKey: "ach.wind60.desc"; unlocked: false; greyIcon: "" }
}
