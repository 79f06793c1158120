import QtQuick
import Zentavo
import Zentavo.Host

// The lessons screen: the course's stages under the screen header.
ScreenPage {
    id: screen
    titleKey: "lessons.title"
    LessonsView { windowWidth: screen.windowWidth }
}
