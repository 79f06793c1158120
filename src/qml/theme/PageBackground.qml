import QtQuick
import Zentavo
import Zentavo.Host

// The window's background: the page colour under the theme's two soft glows, fixed to the window
// whatever scrolls above. The colour cross-fades on a theme change; the glows switch at once.
// Glow centres are fractions of the window from its top-left corner in both directions.
Rectangle {
    id: page
    color: Theme.bg
    ColorFade on color { duration: Motion.themeMs }

    property bool glows: true

    Repeater {
        model: page.glows ? Theme.glows : []
        // A round ramp drawn once, stretched to the glow's ellipse: the colour at the centre,
        // nothing at 60 % of the radii.
        Image {
            id: glow
            required property var modelData
            required property int index
            objectName: "page-glow-" + index
            width: 2 * glow.modelData.rx * glow.modelData.reach
            height: 2 * glow.modelData.ry * glow.modelData.reach
            x: page.width * glow.modelData.cx - glow.width / 2
            y: page.height * glow.modelData.cy - glow.height / 2
            source: glow.modelData.source
            smooth: true
        }
    }
}
