#include "platform/renderer_policy.h"

#include <QHash>
#include <QTest>

using namespace pv;

namespace {

using Platform = DisplayGraphics::Platform;

EnvironmentReader environmentOf(const QHash<QByteArray, QByteArray>& variables) {
    return [variables](const char* name) { return variables.value(name); };
}

DisplayGraphics x11(bool glx, bool dri, bool vendorGlx = false) {
    return {Platform::X11, glx, dri, vendorGlx};
}

} // namespace

Q_DECLARE_METATYPE(pv::DisplayGraphics)

class TestRendererPolicy : public QObject {
    Q_OBJECT
private slots:
    // The software renderer is chosen exactly where OpenGL would be a software rasteriser
    // or could not start at all; a wrong "software" loses the glow program on a graphics
    // card, a wrong "OpenGL" costs a processor core or ends the program.
    void softwareWhereOpenGlWouldBeSoftwareOrMissing_data() {
        using Env = QHash<QByteArray, QByteArray>;
        QTest::addColumn<DisplayGraphics>("graphics");
        QTest::addColumn<Env>("environment");
        QTest::addColumn<bool>("software");
        QTest::addRow("virtual X server: GLX, no DRI") << x11(true, false) << Env{} << true;
        QTest::addRow("X server with a card (DRI)") << x11(true, true) << Env{} << false;
        QTest::addRow("vendor GLX without DRI") << x11(true, false, true) << Env{} << false;
        QTest::addRow("no GLX at all") << x11(false, true) << Env{} << true;
        QTest::addRow("no OpenGL integration in Qt")
            << x11(true, true) << Env{{"QT_XCB_GL_INTEGRATION", "none"}} << true;
        QTest::addRow("Qt's GLX integration named")
            << x11(true, true) << Env{{"QT_XCB_GL_INTEGRATION", "xcb_glx"}} << false;
        QTest::addRow("Mesa told to draw in software")
            << x11(true, true) << Env{{"LIBGL_ALWAYS_SOFTWARE", "1"}} << true;
        QTest::addRow("LIBGL_ALWAYS_SOFTWARE=0 is off")
            << x11(true, true) << Env{{"LIBGL_ALWAYS_SOFTWARE", "0"}} << false;
        QTest::addRow("gallium driver llvmpipe")
            << x11(true, true) << Env{{"GALLIUM_DRIVER", "llvmpipe"}} << true;
        QTest::addRow("Wayland compositor with dmabuf")
            << DisplayGraphics{Platform::Wayland, false, true, false} << Env{} << false;
        QTest::addRow("Wayland compositor without card buffers")
            << DisplayGraphics{Platform::Wayland, false, false, false} << Env{} << true;
        QTest::addRow("offscreen and other platforms: Qt decides")
            << DisplayGraphics{} << Env{} << false;
        // The user's own choice wins, whichever way it goes.
        QTest::addRow("user chose OpenGL on a virtual server")
            << x11(true, false) << Env{{"QSG_RHI_BACKEND", "opengl"}} << false;
        QTest::addRow("user chose a Quick backend")
            << x11(true, false) << Env{{"QT_QUICK_BACKEND", "rhi"}} << false;
    }
    void softwareWhereOpenGlWouldBeSoftwareOrMissing() {
        QFETCH(DisplayGraphics, graphics);
        using Env = QHash<QByteArray, QByteArray>;
        QFETCH(Env, environment);
        QFETCH(bool, software);
        const RendererChoice choice = decideSceneRenderer(graphics, environmentOf(environment));
        QCOMPARE(choice.software, software);
        QVERIFY(choice.reason && *choice.reason);
    }

    // A failed graphics API restarts in software once; a software renderer the user asked
    // for that fails anyway must not restart for ever.
    void fallbackRestartsOnlyOutOfAGraphicsApi_data() {
        QTest::addColumn<QByteArray>("quickBackend");
        QTest::addColumn<bool>("mayFallBack");
        QTest::addRow("nothing chosen") << QByteArray() << true;
        QTest::addRow("OpenGL forced") << QByteArray("rhi") << true;
        QTest::addRow("already software") << QByteArray("software") << false;
    }
    void fallbackRestartsOnlyOutOfAGraphicsApi() {
        QFETCH(QByteArray, quickBackend);
        QFETCH(bool, mayFallBack);
        QCOMPARE(mayFallBackToSoftware(environmentOf({{"QT_QUICK_BACKEND", quickBackend}})),
                 mayFallBack);
    }
};

QTEST_GUILESS_MAIN(TestRendererPolicy)
#include "test_renderer_policy.moc"
