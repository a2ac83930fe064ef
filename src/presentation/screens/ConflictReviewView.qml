import QtQuick
import Quorvel

// The conflicts of the last merge, one at a time: each card shows both versions and which one
// was kept, and lets the user keep another one instead. A row of filters shows one kind at a
// time, so that a few notes are not lost among thousands of highlights. "Apply my changes"
// merges again with the user's choices; `closed` leads back to the summary.
Item {
    id: view

    required property MergeController controller
    // The kind shown ("" for all) and the place among the conflicts of that kind.
    property string kind: ""
    property int index: 0
    readonly property var indexes: {
        void controller.result.conflictCount;
        return controller.result.conflictIndexes(kind);
    }
    readonly property int count: indexes.length

    signal closed()

    objectName: "conflictReview"

    onKindChanged: index = 0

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

    // One kind at a time, shown only where the merge met more than one kind.
    Flow {
        id: filters
        objectName: "reviewFilters"
        anchors.top: header.bottom
        anchors.topMargin: visible ? 8 : 0
        anchors.left: parent.left
        anchors.right: parent.right
        height: visible ? implicitHeight : 0
        visible: view.controller.result.conflictKinds.length > 1
        spacing: 8

        ChoiceChip {
            objectName: "reviewFilterAll"
            text: qsTr("All (%1)").arg(view.controller.result.conflictCount)
            checked: view.kind === ""
            onClicked: view.kind = ""
        }

        Repeater {
            model: view.controller.result.conflictKinds

            ChoiceChip {
                required property var modelData

                objectName: "reviewFilter_" + modelData.kind
                text: qsTr("%1 (%2)").arg(modelData.label).arg(modelData.count)
                checked: view.kind === modelData.kind
                onClicked: view.kind = modelData.kind
            }
        }
    }

    ConflictCard {
        objectName: "reviewCard"
        anchors.top: filters.bottom
        anchors.topMargin: 16
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: applyBar.top
        anchors.bottomMargin: applyBar.visible ? 12 : 0
        reviewable: true
        // Read again whenever the controller changes, so that a new report is never shown with
        // an old card, and a change shows at once.
        conflict: {
            void view.controller.result.reviewChangeCount;
            return view.controller.result.hasReport && view.index < view.count
                   ? view.controller.result.conflictAt(view.indexes[view.index]) : ({});
        }
        onAnswered: (answer) => view.controller.result.changeInReview(view.indexes[view.index], answer)
    }

    // The way to make the changes count: merged again, with every choice applied.
    Row {
        id: applyBar
        objectName: "applyBar"
        anchors.bottom: parent.bottom
        anchors.right: parent.right
        height: visible ? applyButton.implicitHeight : 0
        visible: view.controller.result.reviewChangeCount > 0
        spacing: 12

        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: view.controller.result.reviewChangeCount === 1 ? qsTr("1 change")
                                                          : qsTr("%1 changes").arg(view.controller.result.reviewChangeCount)
            font.pixelSize: 14
            color: Theme.color.onSurfaceVariant
        }

        FilledButton {
            id: applyButton
            objectName: "applyChangesButton"
            glyph: Icons.merge
            text: qsTr("Apply my changes")
            onClicked: view.controller.applyReviewChanges()
        }
    }
}
