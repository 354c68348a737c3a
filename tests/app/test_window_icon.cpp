// The window icon: at every size, mode, state and device pixel ratio the same pixels as Qt's SVG
// icon engine gives for the drawing, and the sizes a window system asks for at start given
// without loading that engine.
#include "app/WindowIcon.h"

#include <QImage>
#include <QLibraryInfo>
#include <QPainter>
#include <QPixmap>
#include <QTest>
#include <dlfcn.h>

class TestWindowIcon : public QObject {
    Q_OBJECT
private slots:
    void startsWithoutTheSvgEngine();
    void samePixelsAsTheDrawing_data();
    void samePixelsAsTheDrawing();
    void paintsAsTheDrawing();
};

namespace {

QIcon drawing() {
    return QIcon(QStringLiteral(":/dorvelle.svg"));
}

bool svgEngineLoaded() {
    const QByteArray plugin =
        (QLibraryInfo::path(QLibraryInfo::PluginsPath) + "/iconengines/libqsvgicon.so")
            .toLocal8Bit();
    void *handle = ::dlopen(plugin.constData(), RTLD_LAZY | RTLD_NOLOAD);
    if (handle)
        ::dlclose(handle);
    return handle != nullptr;
}

} // namespace

void TestWindowIcon::startsWithoutTheSvgEngine() {
    QVERIFY(!svgEngineLoaded());
    const QIcon icon = WindowIcon();
    // What the X11 platform asks for when a window is made, at device pixel ratios 1 and 2.
    QVERIFY(icon.availableSizes().isEmpty());
    for (const qreal ratio : {1.0, 2.0})
        for (const int side : {16, 32, 64, 128})
            QVERIFY(!icon.pixmap(QSize(side, side), ratio).isNull());
    QVERIFY(!svgEngineLoaded());
    // The drawing itself is the engine's, the check's own counterpart.
    QVERIFY(!drawing().pixmap(QSize(16, 16)).isNull());
    QVERIFY(svgEngineLoaded());
}

void TestWindowIcon::samePixelsAsTheDrawing_data() {
    // clang-format off
    QTest::addColumn<QSize>("size");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QIcon::Mode>("mode");
    QTest::addColumn<QIcon::State>("state");
    for (const int side : {16, 32, 64, 128, 256})
        for (const qreal ratio : {1.0, 2.0})
            QTest::addRow("%d px at %g", side, ratio) << QSize(side, side) << ratio << QIcon::Normal << QIcon::Off;
    QTest::newRow("between the rendered sizes") << QSize(48, 48) << 1.0 << QIcon::Normal << QIcon::Off;
    QTest::newRow("not square") << QSize(64, 32) << 1.0 << QIcon::Normal << QIcon::Off;
    QTest::newRow("at 1.5") << QSize(32, 32) << 1.5 << QIcon::Normal << QIcon::Off;
    QTest::newRow("disabled") << QSize(32, 32) << 1.0 << QIcon::Disabled << QIcon::Off;
    QTest::newRow("selected, on") << QSize(16, 16) << 2.0 << QIcon::Selected << QIcon::On;
    // clang-format on
}

void TestWindowIcon::samePixelsAsTheDrawing() {
    QFETCH(QSize, size);
    QFETCH(qreal, ratio);
    QFETCH(QIcon::Mode, mode);
    QFETCH(QIcon::State, state);
    const QPixmap ours = WindowIcon().pixmap(size, ratio, mode, state);
    const QPixmap theirs = drawing().pixmap(size, ratio, mode, state);
    QCOMPARE(ours.devicePixelRatio(), theirs.devicePixelRatio());
    QCOMPARE(ours.toImage(), theirs.toImage());
    QCOMPARE(WindowIcon().actualSize(size, mode, state), drawing().actualSize(size, mode, state));
}

void TestWindowIcon::paintsAsTheDrawing() {
    auto painted = [](const QIcon &icon) {
        QImage image(40, 40, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        icon.paint(&painter, QRect(4, 4, 32, 32));
        return image;
    };
    QCOMPARE(painted(WindowIcon()), painted(drawing()));
}

QTEST_MAIN(TestWindowIcon)
#include "test_window_icon.moc"
