import QtQuick
import Quorvel

// A small rounded label beside a heading ("Newest", "Kept"), with an optional icon before it.
Rectangle {
    id: tag

    property string text: ""
    property string glyph: ""
    property color textColor: Theme.color.onPrimary

    implicitWidth: row.implicitWidth + 16
    implicitHeight: row.implicitHeight + 4
    radius: height / 2
    color: Theme.color.primary

    Row {
        id: row
        anchors.centerIn: parent
        spacing: 4

        Icon {
            visible: tag.glyph !== ""
            anchors.verticalCenter: parent.verticalCenter
            glyph: tag.glyph
            size: 13
            color: tag.textColor
        }

        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: tag.text
            font.pixelSize: 11
            font.weight: Font.DemiBold
            color: tag.textColor
        }
    }
}
