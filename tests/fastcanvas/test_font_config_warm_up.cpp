// The fonts' configuration loaded ahead on a thread of its own: Qt's font database, built while
// it still loads or after, finds the system's fonts, and waiting is safe however often.
#include "canvas/PainterCanvas.h"
#include "fastcanvas/FontConfigWarmUp.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QTest>

class TestFontConfigWarmUp : public QObject {
    Q_OBJECT
private slots:
    void fontDatabaseBuiltWhileItLoads();
    void waitsAsOftenAsAsked();
};

void TestFontConfigWarmUp::fontDatabaseBuiltWhileItLoads() {
    // No wait before the first use: fontconfig itself must settle which loading counts.
    TFontConfigWarmUp fonts;
    const QStringList families = QFontDatabase::families();
    const QFontMetrics metrics{QFont(TPainterCanvas::StandInFamily())};
    fonts.Wait();
    QVERIFY2(families.contains(QStringLiteral("Liberation Sans")), qPrintable(families.join(", ")));
    QVERIFY(metrics.inFont(u'7'));
    QCOMPARE(QFontDatabase::families(), families);
}

void TestFontConfigWarmUp::waitsAsOftenAsAsked() {
    TFontConfigWarmUp fonts;
    fonts.Wait();
    fonts.Wait();
    TFontConfigWarmUp unwaited; // its destructor waits
    QVERIFY(!QFontDatabase::families().isEmpty());
}

QTEST_MAIN(TestFontConfigWarmUp)
#include "test_font_config_warm_up.moc"
