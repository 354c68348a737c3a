// 2000 random user actions on the main window with a fixed seed: the four buttons, random text
// in every edit, up-downs stepped past their ends, radio items switched, the background window
// opened and closed, every error box and the print dialog closed as they come. The window must
// survive it, hold its resident memory, and still draw the initial full set as it should.
#include "support/DrawnPicture.h"
#include "support/MainWindowFixture.h"
#include "support/RodSets.h"

#include "app/U_DorvelleInfo.h"
#include "canvas/Bitmap.h"
#include "rods/RodChoice.h"
#include "widgets/Application.h"

#include <QDialog>
#include <array>
#include <cstdint>
#include <fstream>
#include <random>
#include <unistd.h>

#ifdef __SANITIZE_ADDRESS__
// Freed memory held back for checking would look like growth of the resident memory.
extern "C" const char *__asan_default_options() {
    return "quarantine_size_mb=4";
}
#endif

namespace {

constexpr int Actions = 2000;
constexpr int SettledAfter = 100;
constexpr std::int64_t AllowedGrowth = 20 * 1024 * 1024;

std::int64_t residentBytes() {
    std::ifstream statm("/proc/self/statm");
    std::int64_t size = 0, resident = 0;
    statm >> size >> resident;
    return resident * sysconf(_SC_PAGESIZE);
}

// Runs `action`, closing every modal window it opens: error boxes with OK, dialogs (the print
// dialog) with Cancel.
void closeModalsDuring(const std::function<void()> &action) {
    QTimer timer;
    timer.setInterval(5);
    QObject::connect(&timer, &QTimer::timeout, [] {
        QWidget *modal = QApplication::activeModalWidget();
        if (auto *box = qobject_cast<QMessageBox *>(modal))
            box->button(QMessageBox::Ok)->click();
        else if (auto *dialog = qobject_cast<QDialog *>(modal))
            dialog->reject();
    });
    timer.start();
    action();
    timer.stop();
}

class RandomUser {
public:
    explicit RandomUser(std::uint32_t seed) : random_(seed) {}

    void act() {
        switch (pick(8)) {
        case 0:
            closeModalsDuring([] { QTest::mouseClick(Form1->DrawItBtn, Qt::LeftButton); });
            break;
        case 1:
            closeModalsDuring([] { QTest::mouseClick(Form1->PrintBtn, Qt::LeftButton); });
            break;
        case 2:
            closeModalsDuring([] { QTest::mouseClick(Form1->SampleBtn, Qt::LeftButton); });
            break;
        case 3:
            toggleBackgroundWindow();
            break;
        case 4:
        case 5:
            typeIntoAnEdit();
            break;
        case 6:
            stepAnUpDown();
            break;
        default:
            switchARadioItem();
            break;
        }
    }

private:
    int pick(int count) { return int(random_() % std::uint32_t(count)); }

    void toggleBackgroundWindow() {
        if (InfoForm->isVisible()) {
            InfoForm->close();
            Form1->activateWindow();
        } else {
            QTest::mouseClick(Form1->BkgndBtn, Qt::LeftButton);
        }
    }

    // Texts of up to three characters for the measures and two for the digit and the index,
    // so that a picture stays within a few tens of megabytes.
    void typeIntoAnEdit() {
        static const QString alphabet = QStringLiteral("0123456789012345 +-$xXa");
        const std::array edits{Form1->BarWidthEdt, Form1->BarHeightEdt, Form1->FontSizeEdt,
                               Form1->DigitEdt, Form1->IndexEdt};
        const int which = pick(int(edits.size()));
        QString text;
        for (int length = pick(which < 3 ? 4 : 3); length > 0; --length)
            text += alphabet[pick(int(alphabet.size()))];
        typeInto(edits[which], text);
    }

    // By the arrow keys in the edit or by the arrows themselves, past one end of the range.
    void stepAnUpDown() {
        const std::array upDowns{Form1->BarWidthUpDn, Form1->BarHeightUpDn, Form1->FontsizeUpDn,
                                 Form1->DigitUpDn, Form1->IndexUpDn};
        TUpDown *upDown = upDowns[pick(int(upDowns.size()))];
        const bool up = pick(2);
        const int steps = pick(upDown->Max() - upDown->Min() + 10);
        const bool byKeys = pick(2);
        for (int i = 0; i < steps; ++i) {
            if (byKeys)
                QTest::keyClick(upDown->Associate(), up ? Qt::Key_Up : Qt::Key_Down);
            else
                QTest::mouseClick(upDown, Qt::LeftButton, {},
                                  QPoint(upDown->width() / 2, up ? 2 : upDown->height() - 3));
        }
    }

    void switchARadioItem() {
        TRadioGroup *group = pick(2) ? Form1->RodRadioGrp : Form1->IndexRadioGrp;
        QTest::mouseClick(group->Item(pick(2)), Qt::LeftButton);
    }

    std::mt19937 random_;
};

// Back to the initial settings, then "Draw it".
void drawInitialFullSet() {
    if (InfoForm->isVisible())
        InfoForm->close();
    Form1->activateWindow();
    typeInto(Form1->BarWidthEdt, "40");
    typeInto(Form1->BarHeightEdt, "24");
    typeInto(Form1->FontSizeEdt, "0");
    typeInto(Form1->DigitEdt, "4");
    typeInto(Form1->IndexEdt, "5");
    QTest::mouseClick(Form1->RodRadioGrp->Item(1), Qt::LeftButton);
    QTest::mouseClick(Form1->IndexRadioGrp->Item(1), Qt::LeftButton);
    closeModalsDuring([] { QTest::mouseClick(Form1->DrawItBtn, Qt::LeftButton); });
    QApplication::processEvents();
}

} // namespace

class SoakMainWindow : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void survivesRandomUse();

private:
    MainWindowFixture windows;
};

void SoakMainWindow::init() {
    windows.Open({.Maximized = true});
}

void SoakMainWindow::cleanup() {
    windows.Close();
}

void SoakMainWindow::survivesRandomUse() {
    RandomUser user(20240508);
    std::int64_t settled = 0;
    for (int action = 1; action <= Actions; ++action) {
        user.act();
        QVERIFY2(Form1->isVisible(), qPrintable(QString::number(action)));
        if (action == SettledAfter) {
            // Measured with the same picture held as at the end.
            drawInitialFullSet();
            settled = residentBytes();
        }
    }
    drawInitialFullSet();
    const std::int64_t growth = residentBytes() - settled;
    qInfo("resident memory grew by %lld KiB", static_cast<long long>(growth / 1024));
#if defined(__SANITIZE_ADDRESS__)
    // Under AddressSanitizer freed memory waits in its quarantine, so resident memory says
    // nothing about the program; the leak checker at exit speaks for leaks there.
#else
    QVERIFY2(growth <= AllowedGrowth, qPrintable(QString::number(growth)));
#endif

    const QImage expected = DrawnPicture(
        RodSetWith({.RodWidth = 40, .UnitHeight = 24, .FontSize = 0, .RodGap = 5}), TRodChoice{});
    QCOMPARE(Form1->Image1->size(), QSize(540, 1128));
    QVERIFY(Form1->Image1->Picture());
    QVERIFY(Form1->Image1->Picture()->Image().convertToFormat(QImage::Format_RGB32) == expected);
}

WINDOW_TEST_MAIN(SoakMainWindow)

#include "soak_main_window.moc"
