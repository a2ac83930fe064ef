import QtQuick
import Quorvel

// One glyph of the icon font, square, in the colour given (on-surface by default).
Text {
    property string glyph: ""
    property real size: 24

    width: size
    height: size
    text: glyph
    font.family: Theme.iconFont
    font.pixelSize: size
    color: Theme.color.onSurface
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
}
