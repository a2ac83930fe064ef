import QtQuick
import QtQuick.Templates as T
import Quorvel

// A round button holding one icon, with an optional tooltip.
T.Button {
    id: control

    property string glyph: ""
    property string toolTipText: ""
    property color iconColor: Theme.color.onSurfaceVariant

    implicitWidth: 40
    implicitHeight: 40
    padding: 8
    activeFocusOnTab: true
    // Space presses a button by itself; Return and Enter do the same here, as on a dialog.
    Keys.onReturnPressed: if (control.visible && control.enabled) control.clicked()
    Keys.onEnterPressed: if (control.visible && control.enabled) control.clicked()
    Accessible.onPressAction: control.clicked()
    Accessible.name: control.toolTipText

    background: Item {
        Rectangle {
            anchors.fill: parent
            radius: width / 2
            color: control.iconColor
            opacity: !control.enabled ? 0 : control.down ? 0.12 : control.hovered || control.visualFocus ? 0.08 : 0
        }

        FocusRing {
            shown: control.visualFocus
            radiusOfParent: parent.width / 2
        }
    }

    contentItem: Icon {
        glyph: control.glyph
        color: control.enabled ? control.iconColor : Theme.withAlpha(Theme.color.onSurface, 0.38)
    }

    HintToolTip {
        visible: control.hovered && control.toolTipText !== ""
        text: control.toolTipText
    }
}
