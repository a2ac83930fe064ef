import QtQuick
import Quorvel

// The page indicator: one small rounded bar per page in a centred row. The current page's bar
// is wide and in the primary colour, the others narrow in the primary container colour; a
// change of page animates width and colour.
Row {
    id: indicator

    property int count: 0
    property int current: 0
    readonly property int animationDuration: 200

    spacing: 8

    Repeater {
        model: indicator.count

        Rectangle {
            required property int index
            readonly property bool isCurrent: index === indicator.current

            objectName: "pageIndicatorBar" + index
            width: isCurrent ? 22 : 8
            height: 8
            radius: 4
            color: isCurrent ? Theme.color.primary : Theme.color.primaryContainer

            Behavior on width {
                NumberAnimation { duration: indicator.animationDuration }
            }
            Behavior on color {
                ColorAnimation { duration: indicator.animationDuration }
            }
        }
    }
}
