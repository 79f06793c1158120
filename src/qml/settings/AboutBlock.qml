import QtQuick
import Zentavo
import Zentavo.Host

// The maker's block at the foot of the settings panel: the name between two fading rules, a
// short paragraph, and the link to the maker's page. The name and the address read left to right
// in every language.
Item {
    id: about
    implicitHeight: column.implicitHeight

    Rectangle {
        width: about.width
        height: 1
        color: Theme.border
    }

    Column {
        id: column
        width: about.width
        topPadding: Theme.px(16)

        Item {
            objectName: "about-mark"
            width: about.width
            height: name.implicitHeight + 10
            Row {
                id: mark
                width: parent.width
                spacing: Theme.px(12)
                readonly property real ruleWidth: Math.max(0, (width - name.implicitWidth - 2 * spacing) / 2)
                Rectangle {
                    objectName: "about-rule"
                    anchors.verticalCenter: parent.verticalCenter
                    width: mark.ruleWidth
                    height: 1
                    gradient: Gradient {
                        orientation: Gradient.Horizontal
                        GradientStop { position: 0; color: Qt.rgba(Theme.borderStrong.r, Theme.borderStrong.g, Theme.borderStrong.b, 0) }
                        GradientStop { position: 0.5; color: Theme.borderStrong }
                        GradientStop { position: 1; color: Qt.rgba(Theme.borderStrong.r, Theme.borderStrong.g, Theme.borderStrong.b, 0) }
                    }
                }
                Text {
                    id: name
                    objectName: "about-name"
                    text: I18n.lookup(I18n.s, "brand.nameLocal")
                    textFormat: Text.PlainText
                    wrapMode: Text.NoWrap
                    // The interface face: the name is in Arabic script in Uyghur.
                    font.family: Theme.fontUi
                    font.pixelSize: Theme.textLg
                    font.letterSpacing: Theme.scaled(0.2)
                    color: Theme.text
                }
                Rectangle {
                    objectName: "about-rule"
                    anchors.verticalCenter: parent.verticalCenter
                    width: mark.ruleWidth
                    height: 1
                    gradient: Gradient {
                        orientation: Gradient.Horizontal
                        GradientStop { position: 0; color: Qt.rgba(Theme.borderStrong.r, Theme.borderStrong.g, Theme.borderStrong.b, 0) }
                        GradientStop { position: 0.5; color: Theme.borderStrong }
                        GradientStop { position: 1; color: Qt.rgba(Theme.borderStrong.r, Theme.borderStrong.g, Theme.borderStrong.b, 0) }
                    }
                }
            }
        }

        Text {
            objectName: "about-text"
            width: about.width
            bottomPadding: Theme.px(11)
            text: I18n.lookup(I18n.s, "brand.about")
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            lineHeight: 1.7
            font.family: Theme.fontUi
            font.pixelSize: Theme.textSm
            color: Theme.textDim
        }

        Item {
            width: about.width
            height: linkRow.height
            Row {
                id: linkRow
                objectName: "about-link-row"
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: Theme.px(5)
                Text {
                    anchors.baseline: link.baseline
                    text: I18n.lookup(I18n.s, "brand.urlLabel")
                    textFormat: Text.PlainText
                    font.family: Theme.fontUi
                    font.pixelSize: Theme.px(12)
                    color: Theme.textFaint
                }
                BrandLink {
                    id: link
                    objectName: "about-link"
                    font.pixelSize: Theme.px(12)
                }
            }
        }
    }
}
