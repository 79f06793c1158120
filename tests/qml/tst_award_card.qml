import QtQuick
import QtTest
import Zentavo

// An award card unlocked (accent outline, shadow, the icon in colour) and locked (dimmed, the
// greyscale picture, the padlock at the top end corner with its hover title), in both writing
// directions.
Item {
    id: top
    width: 500
    height: 300

    Component {
        id: cardComponent
        AwardCard {
            width: 160
            awardId: "sniper"
            icon: "🎯"
            titleKey: "ach.sniper.name"
            descriptionKey: "ach.sniper.desc"
            greyIcon: "image://emoji/grey/1f3af"
            index: 2
        }
    }
    Item {
        id: place
        x: 20
        y: 20
        width: 160
        height: 200
    }
    Item { id: away; x: 480; y: 280; width: 10; height: 10 }

    TestCase {
        name: "AwardCard"
        when: windowShown

        function make(unlocked, rtl) {
            place.LayoutMirroring.enabled = rtl
            place.LayoutMirroring.childrenInherit = true
            return createTemporaryObject(cardComponent, place, { unlocked: unlocked })
        }
        function cleanup() {
            Motion.reduced = false
            mouseMove(away, 1, 1)
        }

        function test_locked_and_unlocked_look_data() {
            return [
                { tag: "unlocked", unlocked: true, rtl: false },
                { tag: "locked", unlocked: false, rtl: false },
                { tag: "locked, right to left", unlocked: false, rtl: true },
            ]
        }
        function test_locked_and_unlocked_look(data) {
            const card = make(data.unlocked, data.rtl)
            compare(card.objectName, "award-sniper")
            compare(card.state, data.unlocked ? "unlocked" : "locked")
            // Locked is told by inks of the theme, never by fading the card's text.
            compare(card.opacity, 1)
            compare(findChild(card, "award-sniper-name").color, data.unlocked ? Theme.text : Theme.textDim)
            const lock = findChild(card, "award-sniper-lock")
            compare(lock.visible, !data.unlocked)
            const icon = findChild(card, "award-sniper-icon")
            const colourIcon = icon.children[0], greyIcon = icon.children[1]
            compare(colourIcon.visible, data.unlocked)
            compare(greyIcon.visible, !data.unlocked)
            // Only a locked card asks the host for the greyscale picture.
            compare(String(greyIcon.source), data.unlocked ? "" : "image://emoji/grey/1f3af")
            if (data.unlocked) {
                // Between the plain outline and the accent, nearer the outline.
                verify(card.border.color !== Theme.border)
                const mix = c => 0.45 * Theme.accent[c] + 0.55 * Theme.border[c]
                fuzzyCompare(card.border.color.r, mix("r"), 0.01)
                fuzzyCompare(card.border.color.g, mix("g"), 0.01)
            } else {
                compare(card.border.color, Theme.border)
                // The top end corner: right in a left-to-right interface, left when mirrored.
                compare(lock.y, 8)
                if (data.rtl) compare(lock.x, 10)
                else compare(lock.x + lock.width, card.width - 10)
            }
            compare(findChild(card, "award-sniper-name").text, "ach.sniper.name")
        }

        function test_the_padlock_says_why_under_the_pointer() {
            Motion.reduced = true
            const card = make(false, false)
            const lock = findChild(card, "award-sniper-lock")
            const tip = findChild(lock, "tooltip")
            verify(tip, "a themed tooltip on the padlock")
            verify(!tip.visible)
            mouseMove(lock, lock.width / 2, lock.height / 2)
            tryVerify(() => tip.visible, 5000, "shown under the pointer")
            compare(tip.text, "awards.locked")
        }
    }
}
