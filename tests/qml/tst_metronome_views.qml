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
            tryCompare(number, "opacity", 0.15, 500)
            c.countingIn = false
            tryCompare(number, "opacity", 1, 500)
            c.dialSize = 280
            compare(number.font.pixelSize, 44)
        }

        // The glow under the number repeats the number in its colour, whatever it shows.
        function test_glowFollowsTheNumber() {
            const c = createTemporaryObject(center, root, { countingIn: true })
            const number = numberOf(c)
            const copies = Array.from(number.children).filter(child => child.text !== undefined)
            verify(copies.length > 1)
            c.bpm = 87
            for (const copy of copies) {
                compare(copy.text, "87")
                verify(Qt.colorEqual(copy.color, "#FFA742"))
                compare(copy.font.pixelSize, 56)
            }
        }
    }
}
