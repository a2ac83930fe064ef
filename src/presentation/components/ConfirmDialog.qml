import QtQuick
import QtQuick.Controls.Basic as Controls
import QtQuick.Templates as T
import Quorvel

// Asks before something that cannot be undone: a heading, what it means, the action's button and
// "Cancel", which has the focus. `confirmed` is emitted for the action; Cancel and Escape close
// it and nothing happens.
Controls.Dialog {
    id: dialog

    property string heading
    property string body
    property string actionText

    signal confirmed()

    parent: T.Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(440, parent ? parent.width - 48 : 440)
    modal: true
    focus: true
    padding: 24
    closePolicy: T.Popup.CloseOnEscape

    background: Rectangle {
        radius: 28
        color: Theme.color.surfaceContainerHigh
    }

    T.Overlay.modal: Rectangle {
        color: Theme.withAlpha(Theme.color.scrim, 0.32)
    }

    contentItem: Column {
        spacing: 16

        Text {
            objectName: dialog.objectName + "Title"
            width: parent.width
            text: dialog.heading
            horizontalAlignment: Text.AlignLeft
            font.pixelSize: 22
            color: Theme.color.onSurface
            wrapMode: Text.Wrap
        }

        Text {
            width: parent.width
            text: dialog.body
            horizontalAlignment: Text.AlignLeft
            font.pixelSize: 14
            color: Theme.color.onSurfaceVariant
            wrapMode: Text.Wrap
        }

        // At the end of the line, in reading order, so that Tab goes from Cancel to the action.
        Item {
            width: parent.width
            height: buttons.height

            Row {
                id: buttons
                anchors.right: parent.right
                spacing: 8

                TextButton {
                    id: cancelButton
                    objectName: dialog.objectName + "Cancel"
                    //: Button of a dialog asking before something that cannot be undone: does nothing
                    text: qsTr("Cancel", "confirm dialog")
                    onClicked: dialog.reject()
                }

                TextButton {
                    objectName: dialog.objectName + "Confirm"
                    text: dialog.actionText
                    onClicked: {
                        dialog.close();
                        dialog.confirmed();
                    }
                }
            }
        }
    }

    onOpened: cancelButton.forceActiveFocus(Qt.TabFocusReason)
}
