import QtQuick
import Quorvel

// The outline around the control that has the keyboard, drawn just outside its parent so that
// it never hides the control's own colours. `shown` is bound by the owner, usually to its
// `visualFocus`.
Rectangle {
    property bool shown: false
    property real radiusOfParent: 0

    objectName: "focusRing"
    anchors.fill: parent
    anchors.margins: -3
    radius: radiusOfParent > 0 ? radiusOfParent + 3 : 0
    color: "transparent"
    border.width: 2
    border.color: Theme.color.primary
    visible: shown
}
