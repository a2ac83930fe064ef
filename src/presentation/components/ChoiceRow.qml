import QtQuick
import QtQuick.Templates as T
import Quorvel

// One option of a single-choice group: a radio mark and a label. `checked` is bound by the
// owner to the value the group stands for; a click emits `clicked` and leaves the choice to
// the owner, so the row never shows a state the model does not hold.
T.ItemDelegate {
    id: control

    checkable: false
    implicitWidth: 320
    implicitHeight: 48
    leftPadding: 16
    rightPadding: 16
    spacing: 16
    font.pixelSize: 16
    activeFocusOnTab: true
    // Space presses a button by itself; Return and Enter do the same here, as on a dialog.
    Keys.onReturnPressed: control.clicked()
    Keys.onEnterPressed: control.clicked()
    Accessible.onPressAction: control.clicked()

    Accessible.role: Accessible.RadioButton
    Accessible.checkable: true
    Accessible.checked: checked

    background: Item {
        Rectangle {
            anchors.fill: parent
            color: Theme.color.onSurface
            opacity: control.down ? 0.10 : control.hovered || control.visualFocus ? 0.06 : 0
        }

        // Inside the row, which fills the width of its list.
        FocusRing {
            anchors.margins: 2
            radius: 4
            shown: control.visualFocus
        }
    }

    contentItem: Row {
        spacing: control.spacing

        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: 20
            height: 20
            radius: 10
            color: "transparent"
            border.width: 2
            border.color: control.checked ? Theme.color.primary : Theme.color.onSurfaceVariant

            Rectangle {
                anchors.centerIn: parent
                width: 10
                height: 10
                radius: 5
                visible: control.checked
                color: Theme.color.primary
            }
        }

        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: control.text
            font: control.font
            color: Theme.color.onSurface
        }
    }
}
