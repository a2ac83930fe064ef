import QtQuick
import Quorvel

// The conflicts of the last merge, one at a time and read only: each card shows both versions
// and which one was kept. Previous and next move through them; `closed` leads back to the
// summary.
Item {
    id: view

    required property MergeController controller
    property int index: 0
    readonly property int count: controller.conflictCount

    signal closed()

    objectName: "conflictReview"

    // The keyboard starts at the way back.
    Component.onCompleted: backButton.forceActiveFocus()

    Shortcut {
        sequences: ["Escape", "Alt+Left"]
        enabled: view.visible
        onActivated: view.closed()
    }

    Item {
        id: header
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        height: backButton.implicitHeight

        TextButton {
            id: backButton
            objectName: "reviewBackButton"
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            glyph: Icons.back
            text: "Back to the summary"
            onClicked: view.closed()
        }

        Row {
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            spacing: 4

            IconButton {
                objectName: "reviewPreviousButton"
                anchors.verticalCenter: parent.verticalCenter
                glyph: Icons.previous
                toolTipText: "Previous"
                enabled: view.index > 0
                onClicked: view.index -= 1
            }

            Text {
                objectName: "reviewPosition"
                anchors.verticalCenter: parent.verticalCenter
                text: (view.index + 1) + " of " + view.count
                font.pixelSize: 14
                font.weight: Font.Medium
                color: Theme.color.onSurface
            }

            IconButton {
                objectName: "reviewNextButton"
                anchors.verticalCenter: parent.verticalCenter
                glyph: Icons.next
                toolTipText: "Next"
                enabled: view.index < view.count - 1
                onClicked: view.index += 1
            }
        }
    }

    ConflictCard {
        objectName: "reviewCard"
        anchors.top: header.bottom
        anchors.topMargin: 16
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        // Read again whenever the controller changes, so that a new report is never shown with
        // an old card.
        conflict: view.controller.hasReport && view.index < view.count
                  ? view.controller.conflictAt(view.index) : ({})
    }
}
