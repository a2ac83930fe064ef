import QtQuick
import QtQuick.Controls.Basic as Controls
import Quorvel

// One version of a conflicting record, as the controller's card data holds it: the backup it
// came from with its device and date, the "Newest" tag, what became of it (after the merge),
// and its title and text with the words only it holds marked, struck through on the side that
// loses them and tinted on the side that brings them. The text scrolls within `textHeight`.
Rectangle {
    id: pane

    property var version: ({})
    // Whether this side's own words are the removed ones (the existing version) or the added
    // ones (the incoming version).
    property bool removedSide: false
    property bool interactive: false
    // The height of the text area; the owner sets it, within what `neededTextHeight` asks for.
    property real textHeight: neededTextHeight
    readonly property real neededTextHeight: texts.implicitHeight
    readonly property bool _kept: version.state === "kept"
    readonly property bool _hasState: version.state !== undefined
    readonly property string _titleMarkup: _markup(version.title)
    readonly property string _textMarkup: _markup(version.text)

    signal keepClicked()

    function _markup(segments) {
        if (!segments || segments.length === 0 || segments.every(segment => segment.text === "")) {
            return "";
        }
        return ConflictText.diffMarkup(segments, Theme.mix(pane.color, Theme.color.error, 0.28),
                                          Theme.mix(pane.color, Theme.success, 0.28));
    }

    implicitWidth: 320
    implicitHeight: column.implicitHeight + 2 * column.anchors.margins
    radius: 12
    color: Theme.color.surfaceContainerLow
    border.width: _kept ? 2 : 1
    border.color: _kept ? Theme.success : Theme.color.outlineVariant

    Column {
        id: column
        anchors.fill: parent
        anchors.margins: 16
        spacing: 8

        Item {
            width: parent.width
            height: Math.max(backupName.implicitHeight, tags.implicitHeight)

            Text {
                id: backupName
                objectName: "versionBackup"
                anchors.left: parent.left
                anchors.right: tags.left
                anchors.rightMargin: 8
                anchors.verticalCenter: parent.verticalCenter
                text: pane.version.backup || ""
                font.pixelSize: 15
                font.weight: Font.DemiBold
                color: Theme.color.onSurface
                elide: Text.ElideMiddle
            }

            Row {
                id: tags
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                spacing: 6

                Tag {
                    objectName: "newestTag"
                    visible: pane.version.newest === true
                    glyph: Icons.newest
                    text: "Newest"
                    color: Theme.color.primaryContainer
                    textColor: Theme.color.onPrimaryContainer
                }

                Tag {
                    objectName: "stateTag"
                    visible: pane._hasState
                    glyph: pane._kept ? Icons.check : ""
                    text: pane.version.stateText || ""
                    color: pane._kept ? Theme.success : Theme.color.surfaceContainerHighest
                    textColor: pane._kept ? Theme.color.surface : Theme.color.onSurfaceVariant
                }
            }
        }

        Text {
            objectName: "versionDetails"
            width: parent.width
            visible: text !== ""
            text: pane.version.details || ""
            font.pixelSize: 13
            color: Theme.color.onSurfaceVariant
            elide: Text.ElideRight
        }

        Divider { width: parent.width }

        Flickable {
            id: textArea
            objectName: "versionTextArea"
            width: parent.width
            height: pane.textHeight
            contentWidth: width
            contentHeight: texts.implicitHeight
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            Controls.ScrollBar.vertical: Controls.ScrollBar {}

            Column {
                id: texts
                width: textArea.width - (textArea.contentHeight > textArea.height ? 12 : 0)
                spacing: 6

                Text {
                    objectName: "versionTitle"
                    width: parent.width
                    visible: pane._titleMarkup !== ""
                    text: pane._titleMarkup
                    textFormat: Text.RichText
                    font.pixelSize: 15
                    font.weight: Font.DemiBold
                    color: Theme.color.onSurface
                    wrapMode: Text.Wrap
                }

                Text {
                    objectName: "versionText"
                    width: parent.width
                    visible: pane._textMarkup !== ""
                    text: pane._textMarkup
                    textFormat: Text.RichText
                    font.pixelSize: 14
                    color: Theme.color.onSurface
                    wrapMode: Text.Wrap
                }

                Text {
                    objectName: "versionEmpty"
                    width: parent.width
                    visible: pane._titleMarkup === "" && pane._textMarkup === ""
                    text: "Nothing written here."
                    font.pixelSize: 14
                    font.italic: true
                    color: Theme.color.onSurfaceVariant
                }
            }
        }

        FilledButton {
            objectName: "keepButton"
            visible: pane.interactive
            width: parent.width
            glyph: Icons.check
            text: "Keep this one"
            onClicked: pane.keepClicked()
        }
    }
}
