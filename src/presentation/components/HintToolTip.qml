import QtQuick
import QtQuick.Controls.Basic as Controls
import Quorvel

// The tooltip of the app's controls: small inverse-surface text shown after a short delay.
// The owner binds `visible` (usually to its hover) and `text`.
Controls.ToolTip {
    id: tip

    delay: 600
    contentItem: Text {
        text: tip.text
        font.pixelSize: 12
        color: Theme.color.inverseOnSurface
    }
    background: Rectangle {
        radius: 4
        color: Theme.color.inverseSurface
    }
}
