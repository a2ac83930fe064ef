import QtQuick
import Quorvel

// The main screen: the title bar with the way to the settings, and below it the merge views.
// One dashboard lives for the whole life of the window.
Rectangle {
    id: screen

    signal settingsRequested()

    objectName: "dashboardScreen"
    color: Theme.color.surface

    TitleBar {
        id: titleBar
        objectName: "dashboardTitleBar"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        title: "Quorvel"

        IconButton {
            objectName: "settingsButton"
            glyph: Icons.settings
            toolTipText: "Settings"
            onClicked: screen.settingsRequested()
        }
    }

    Item {
        id: content
        objectName: "dashboardContent"
        anchors.top: titleBar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
    }
}
