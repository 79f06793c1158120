# The Debian package (`cpack` in a build folder; scripts/package.sh does it all): the files of
# every install() rule under /usr, the executable stripped, Depends from dpkg-shlibdeps plus what
# the program loads at run time that no linker sees.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zentavo)
set(CPACK_PACKAGE_VENDOR Orvanta)
set(CPACK_PACKAGE_CONTACT "Orvanta <zentavo@orvanta.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "typing tutor for Uyghur, Arabic, Turkish and English")
# Debian shows the description as it stands: lines of at most 80 characters.
set(CPACK_PACKAGE_DESCRIPTION [=[
Practise touch typing on random sentences, on a graded course of 27 lessons
per language, on timed tests of one, three or five minutes, on texts of your
own and on drills of the letters you miss most. Every keystroke is checked;
the next key and the finger that should press it are lit on an on-screen
keyboard, with live speed, accuracy and synthesised key sounds.

Keys are read by their position, so Uyghur (Arabic script), Arabic, Turkish Q
and English US can each be practised on any system keyboard layout. Progress
stays on the computer; the program works offline.]=])
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://orvanta.example/)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# Found at run time, not by the linker: the QML modules the views import (they do not pull each
# other in), SDL 2 (the sound output loads it on its own thread) and the emoji face; the other
# faces are compiled in.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "qml6-module-qtquick, qml6-module-qtquick-controls, qml6-module-qtquick-templates, \
qml6-module-qtquick-layouts, qml6-module-qtquick-shapes, qml6-module-qtquick-window, \
qml6-module-qtqml-workerscript, qml6-module-qtquick-dialogs, \
qml6-module-qt-labs-folderlistmodel, libsdl2-2.0-0, fonts-noto-color-emoji")
# Native windows in a Wayland session; without it Qt draws through XWayland. The voice's speech
# engine (espeak-ng, loaded at run time like SDL, with its voices in espeak-ng-data); without it
# the voice is silent and everything else works.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, libespeak-ng1")

include(CPack)
