import QtQuick
import Quorvel

// A circular progress ring: filled clockwise from the top to `value` (0 to 1) when
// `indeterminate` is false, otherwise a quarter arc that spins.
Item {
    id: ring

    property real value: 0
    property bool indeterminate: false
    property real stroke: 8
    property color color: Theme.color.primary
    property color trackColor: Theme.withAlpha(Theme.color.primary, 0.15)

    implicitWidth: 120
    implicitHeight: 120

    Canvas {
        id: canvas
        anchors.fill: parent
        rotation: ring.indeterminate ? spin.angle : 0

        property real angle: 0

        onPaint: {
            const ctx = getContext("2d");
            ctx.reset();
            const r = (Math.min(width, height) - ring.stroke) / 2;
            ctx.lineWidth = ring.stroke;
            ctx.lineCap = "round";
            ctx.strokeStyle = ring.trackColor;
            ctx.beginPath();
            ctx.arc(width / 2, height / 2, r, 0, 2 * Math.PI);
            ctx.stroke();
            const sweep = ring.indeterminate ? 0.25 : Math.max(0, Math.min(1, ring.value));
            if (sweep > 0) {
                ctx.strokeStyle = ring.color;
                ctx.beginPath();
                ctx.arc(width / 2, height / 2, r, -Math.PI / 2, -Math.PI / 2 + sweep * 2 * Math.PI);
                ctx.stroke();
            }
        }
    }

    QtObject {
        id: spin
        property real angle: 0
    }

    NumberAnimation {
        target: spin
        property: "angle"
        from: 0
        to: 360
        duration: 1200
        loops: Animation.Infinite
        running: ring.indeterminate && ring.visible
    }

    onValueChanged: canvas.requestPaint()
    onIndeterminateChanged: canvas.requestPaint()
    onColorChanged: canvas.requestPaint()
    onTrackColorChanged: canvas.requestPaint()
}
