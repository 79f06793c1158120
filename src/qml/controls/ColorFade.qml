import QtQuick
import Zentavo

// The fade of a colour that changes with a control's state: `ColorFade on color {}`. Over
// Motion.fadeMs on the `ease` curve unless told otherwise; none under reduced motion, where the
// new colour lands at once.
Behavior {
    id: fade
    property int duration: Motion.fadeMs
    property var curve: Motion.ease
    enabled: !Motion.reduced
    ColorAnimation { duration: fade.duration; easing.type: Easing.BezierSpline; easing.bezierCurve: fade.curve }
}
