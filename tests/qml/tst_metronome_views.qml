import QtQuick
import QtTest
import Pulvano

// The metronome's view pieces show exactly the state they are given.
Item {
    id: root
    width: 400
    height: 400

    Component {
        id: center
        DialCenter { bpm: 133; dialSize: 340; countingIn: false; blinkOn: true }
    }
    Component {
        id: play
        PlayButton { showsStop: false }
    }

    TestCase {
        name: "MetronomeViews"
        when: windowShown

        function numberOf(item) {
            return findChild(item, "tempoNumber")
        }

        function test_countInTurnsTheNumberOrangeAndBlinks() {
            const c = createTemporaryObject(center, root)
            const number = numberOf(c)
            compare(number.text, "133")
            compare(number.font.pixelSize, 56)
            verify(Qt.colorEqual(number.color, "#3EE7F2"))
            c.countingIn = true
            verify(Qt.colorEqual(number.color, "#FFA742"))
            c.blinkOn = false
            tryCompare(number.parent, "opacity", 0.15, 500)
            c.countingIn = false
            tryCompare(number.parent, "opacity", 1, 500)
            c.dialSize = 280
            compare(number.font.pixelSize, 44)
        }

        function test_busyPlayButtonIgnoresClicks() {
            const p = createTemporaryObject(play, root)
            const spy = createTemporaryObject(spyComponent, root, { target: p, signalName: "pressed" })
            mouseClick(p, 36, 36)
            compare(spy.count, 1)
            p.busy = true
            mouseClick(p, 36, 36)
            compare(spy.count, 1)
        }

        Component { id: spyComponent; SignalSpy {} }
    }
}
