import QtQuick
import QtQuick.Templates as T
import Quorvel

// The text button: a sentence-case label in the primary colour on no background.
T.Button {
    id: control

    implicitWidth: Math.max(48, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: 40
    leftPadding: 12
    rightPadding: 12
    font.pixelSize: 14
    font.weight: Font.Medium

    background: Rectangle {
        radius: height / 2
        color: Theme.color.primary
        opacity: !control.enabled ? 0 : control.down ? 0.12 : control.hovered || control.visualFocus ? 0.08 : 0
    }

    contentItem: Text {
        text: control.text
        font: control.font
        color: control.enabled ? Theme.color.primary : Theme.withAlpha(Theme.color.onSurface, 0.38)
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
}
