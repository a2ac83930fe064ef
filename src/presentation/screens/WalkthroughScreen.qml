import QtQuick
import Quorvel

// The three-page introduction: pick backups, merge, save. Whoever opens the screen decides
// what finishing means through `onFinished`, which runs on "Skip" and on "Get started"; the
// screen never closes itself and writes no preference.
FocusScope {
    id: screen

    // Runs when the user skips or finishes.
    signal finished()

    // The page in view, 0 to 2; starts at 0 every time the screen is opened.
    property int currentPage: 0
    readonly property int pageMoveDuration: 250

    readonly property var pages: [
        {
            icon: Icons.add,
            title: "Pick your backups",
            body: "Add two or more .jwlibrary backup files - from this phone, another device, or wherever you saved them."
        },
        {
            icon: Icons.merge,
            title: "Tap Merge",
            body: "Quorvel combines them into one file. Every note, highlight, tag, and bookmark is kept - your original files are never changed."
        },
        {
            icon: Icons.save,
            title: "Save the result",
            body: "Choose where to save your merged backup, then import it into JW Library like any other backup."
        }
    ]

    function _next() {
        if (currentPage === pages.length - 1) {
            finished();
            return;
        }
        const nearest = Math.round(_position());
        const target = Math.min(nearest + 1, pages.length - 1);
        pageMove.stop();
        pageMove.from = pager.contentX;
        pageMove.to = pager.originX + target * pager.width;
        pageMove.start();
    }

    // The pager's position in pages: 1.5 is halfway between the second and the third page.
    function _position() {
        return pager.width > 0 ? (pager.contentX - pager.originX) / pager.width : 0;
    }

    function _trackPage() {
        const page = Math.max(0, Math.min(pages.length - 1, Math.round(_position())));
        if (page !== currentPage) {
            currentPage = page;
        }
    }

    objectName: "walkthroughScreen"

    Rectangle {
        anchors.fill: parent
        color: Theme.color.surface
    }

    TextButton {
        id: skip
        objectName: "skipButton"
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.margins: 12
        text: "Skip"
        onClicked: screen.finished()
    }

    ListView {
        id: pager
        objectName: "pager"
        anchors.top: skip.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: indicator.top
        anchors.bottomMargin: 32
        orientation: ListView.Horizontal
        snapMode: ListView.SnapOneItem
        boundsBehavior: Flickable.StopAtBounds
        flickDeceleration: 3000
        clip: true
        model: screen.pages
        onContentXChanged: screen._trackPage()
        onMovementStarted: pageMove.stop()
        // Keep the page in view in place when the window is resized.
        onWidthChanged: if (!pageMove.running) contentX = originX + screen.currentPage * width

        delegate: Item {
            required property var modelData
            required property int index

            objectName: "walkthroughPage" + index
            width: pager.width
            height: pager.height

            Column {
                anchors.centerIn: parent
                width: Math.min(parent.width - 96, 520)
                spacing: 24

                Rectangle {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 160
                    height: 160
                    radius: 80
                    color: Theme.withAlpha(Theme.color.primaryContainer, 0.5)

                    Icon {
                        anchors.centerIn: parent
                        glyph: modelData.icon
                        size: 80
                        color: Theme.color.primary
                    }
                }

                Text {
                    width: parent.width
                    text: modelData.title
                    font.pixelSize: 28
                    font.weight: Font.Bold
                    color: Theme.color.onSurface
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                }

                Text {
                    width: parent.width
                    text: modelData.body
                    font.pixelSize: 16
                    lineHeight: 1.3
                    color: Theme.color.onSurfaceVariant
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                }
            }
        }

        NumberAnimation {
            id: pageMove
            target: pager
            property: "contentX"
            duration: screen.pageMoveDuration
            easing.type: Easing.OutCubic
        }
    }

    PageIndicatorRow {
        id: indicator
        objectName: "pageIndicator"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: nextButton.top
        anchors.bottomMargin: 32
        count: screen.pages.length
        current: screen.currentPage
    }

    FilledButton {
        id: nextButton
        objectName: "nextButton"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.leftMargin: 24
        anchors.rightMargin: 24
        anchors.bottomMargin: 24
        height: 56
        fontSize: 18
        // The keyboard reaches the main button first: Space moves on.
        focus: true
        text: screen.currentPage === screen.pages.length - 1 ? "Get started" : "Next"
        onClicked: screen._next()
    }
}
