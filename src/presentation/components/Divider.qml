import QtQuick
import Quorvel

// A thin horizontal separator line.
Rectangle {
    implicitHeight: 1
    color: Theme.color.outlineVariant
}
