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
            // 1 for the current page's bar, 0 for the others, animated in between, so that
            // the colours follow the theme at once while a page change moves smoothly.
            property real emphasis: index === indicator.current ? 1 : 0

            objectName: "pageIndicatorBar" + index
            width: 8 + 14 * emphasis
            height: 8
            radius: 4
            color: Theme.mix(Theme.color.primaryContainer, Theme.color.primary, emphasis)

            Behavior on emphasis {
                NumberAnimation { duration: indicator.animationDuration }
            }
        }
    }
}
