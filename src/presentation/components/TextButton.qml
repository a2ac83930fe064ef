import QtQuick
import QtQuick.Templates as T
import Quorvel

// The text button: a sentence-case label in the primary colour on no background, with an
// optional icon before it.
T.Button {
    id: control

    property string glyph: ""

    implicitWidth: Math.max(48, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: 40
    leftPadding: 12
    rightPadding: 12
    font.pixelSize: 14
    font.weight: Font.Medium
    activeFocusOnTab: true
    // Space presses a button by itself; Return and Enter do the same here, as on a dialog.
    Keys.onReturnPressed: if (control.visible && control.enabled) control.clicked()
    Keys.onEnterPressed: if (control.visible && control.enabled) control.clicked()
    Accessible.name: control.text
    Accessible.onPressAction: control.clicked()

    background: Item {
        Rectangle {
            anchors.fill: parent
            radius: height / 2
            color: Theme.color.primary
            opacity: !control.enabled ? 0 : control.down ? 0.12 : control.hovered || control.visualFocus ? 0.08 : 0
        }

        FocusRing {
            shown: control.visualFocus
            radiusOfParent: parent.height / 2
        }
    }

    contentItem: Item {
        implicitWidth: row.implicitWidth
        implicitHeight: row.implicitHeight

        Row {
            id: row
            anchors.centerIn: parent
            spacing: 6

            Icon {
                visible: control.glyph !== ""
                glyph: control.glyph
                size: Math.round(control.font.pixelSize * 1.3)
                anchors.verticalCenter: parent.verticalCenter
                color: label.color
            }

            Text {
                id: label
                text: control.text
                font: control.font
                color: control.enabled ? Theme.color.primary : Theme.withAlpha(Theme.color.onSurface, 0.38)
                anchors.verticalCenter: parent.verticalCenter
            }
        }
    }
}
