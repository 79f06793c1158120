import QtQuick
import Zentavo
import Zentavo.Host

// The theme's elevation (Shadow) under the name some views use. Fill it over the raised surface
// and place it before (below) the surface.
Shadow {
    radius: 0
}
