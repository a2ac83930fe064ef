import QtQuick
import QtQuick.Templates as T
import Quorvel

// A filter chip: one option of a row of them, outlined, filled with the secondary container
// colour and marked with a check while `checked`. `checked` is bound by the owner; a click
// emits `clicked` and leaves the choice to the owner.
T.Button {
    id: control

    checkable: false
    implicitWidth: Math.max(48, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: 32
    leftPadding: checked ? 8 : 16
    rightPadding: 16
    font.pixelSize: 14
    font.weight: Font.Medium
    activeFocusOnTab: true
    Keys.onReturnPressed: if (control.visible && control.enabled) control.clicked()
    Keys.onEnterPressed: if (control.visible && control.enabled) control.clicked()
    Accessible.role: Accessible.RadioButton
    Accessible.checkable: true
    Accessible.checked: checked
    Accessible.name: control.text
    Accessible.onPressAction: control.clicked()

    background: Rectangle {
        radius: 8
        color: control.checked ? Theme.color.secondaryContainer : "transparent"
        border.width: control.checked ? 0 : 1
        border.color: Theme.color.outline

        FocusRing {
            shown: control.visualFocus
            radiusOfParent: parent.radius
        }

        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            color: Theme.color.onSurface
            opacity: control.down ? 0.12 : control.hovered || control.visualFocus ? 0.08 : 0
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
                visible: control.checked
                anchors.verticalCenter: parent.verticalCenter
                glyph: Icons.check
                size: 18
                color: label.color
            }

            Text {
                id: label
                anchors.verticalCenter: parent.verticalCenter
                text: control.text
                font: control.font
                color: control.checked ? Theme.color.onSecondaryContainer : Theme.color.onSurfaceVariant
            }
        }
    }
}
