import QtQuick
import Quorvel

// A rounded card on a container colour of the surface; children go inside its padding.
Rectangle {
    id: card

    default property alias content: container.data
    property real padding: 16

    implicitWidth: container.childrenRect.width + 2 * padding
    implicitHeight: container.childrenRect.height + 2 * padding
    radius: 12
    color: Theme.color.surfaceContainerLow

    Item {
        id: container
        anchors.fill: parent
        anchors.margins: card.padding
    }
}
