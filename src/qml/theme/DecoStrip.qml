import QtQuick
import Zentavo
import Zentavo.Host

// The woven band across the top of the window: 7 high, 5 in windows at most 660 high. Its base
// colour cross-fades on a theme change; the pattern over it (drawn once per block and width
// step, see ShadowImageProvider) switches at once. The pattern's geometry is physical: it starts
// at the band's left edge in both writing directions, and the 5-high band shows the top of it.
Rectangle {
    id: strip
    property real windowHeight: 760
    height: windowHeight <= 660 ? 5 : 7
    clip: true
    color: Theme.decoBase
    ColorFade on color { duration: Motion.themeMs }

    // The pattern for this block and width. The first is drawn before the first frame; later
    // ones are made off the interface thread and replace the shown one once ready, so the band
    // never shows a frame without its pattern.
    readonly property string wanted: Appearance.decoImage(Theme.decoSource, width)
    onWantedChanged: next.source = wanted

    Image {
        id: shown
        objectName: "deco-pattern"
        x: 0
        y: 0
        source: strip.wanted
        smooth: false
    }
    Image {
        id: next
        visible: false
        asynchronous: true
        smooth: false
        onStatusChanged: if (status === Image.Ready) shown.source = source
    }
}
