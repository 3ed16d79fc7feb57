import QtQuick
import QtTest
import Pulvano

// The shared controls: one report per click, none while disabled, and the keyboard focus
// stays where it was (a focused button would also react to Space).
Item {
    id: root
    width: 400
    height: 300

    Item {
        id: body
        focus: true
    }

    Component { id: step; StepButton { iconName: "plus" } }
    Component { id: action; LedActionButton { iconName: "play"; caption: "Start" } }
    Component { id: play; PlayButton { showsStop: true } }
    Component { id: glowRing; GlowRing { iconName: "stop" } }
    Component { id: spyComponent; SignalSpy {} }

    TestCase {
        name: "Controls"
        when: windowShown

        function init() {
            body.forceActiveFocus()
        }

        function test_clicks_data() {
            return [
                // y: the middle of the round part, which sits at the top.
                { tag: "StepButton", component: step, signal: "triggered", y: 20 },
                { tag: "LedActionButton", component: action, signal: "triggered", y: 34 },
                { tag: "PlayButton", component: play, signal: "triggered", y: 36 },
                { tag: "GlowRing", component: glowRing, signal: "clicked", y: 34 },
            ]
        }
        function test_clicks(data) {
            const control = createTemporaryObject(data.component, root)
            const spy = createTemporaryObject(spyComponent, root,
                                              { target: control, signalName: data.signal })
            const x = control.width / 2
            mouseClick(control, x, data.y)
            compare(spy.count, 1)
            mouseClick(control, x, data.y)
            compare(spy.count, 2)
            verify(body.activeFocus, "a click moved the keyboard focus")

            control.enabled = false
            mouseClick(control, x, data.y)
            compare(spy.count, 2)
        }
    }
}
