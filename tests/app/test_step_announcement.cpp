// A step of a worked example is announced to assistive technology: the description of what has
// the focus (the window's picture area, or the lesson view while presenting) changes to the new
// step's sentence, with the one event Qt sends a screen reader for it. The events are taken as
// Qt hands them to its accessibility bridge, which runs only on a real display with the
// accessibility bus (tests/app/smoke/with_accessibility.sh).
#include "support/MainWindowFixture.h"
#include "support/WorkedExampleControls.h"

#include "app/LessonView.h"

#include <QAccessible>
#include <QList>
#include <QPointer>
#include <QtTest>

namespace {

// Every accessibility event Qt sends while it lives, in place of the bridge, with the
// description of its object as it stood when the event was sent.
class AccessibilityEvents {
public:
    struct Event {
        QAccessible::Event Type;
        QPointer<QObject> Object;
        QString Description;
    };

    AccessibilityEvents() {
        recording_ = this;
        before_ = QAccessible::installUpdateHandler(&record);
    }
    ~AccessibilityEvents() {
        QAccessible::installUpdateHandler(before_);
        recording_ = nullptr;
    }

    // The events since the last call.
    QList<Event> Take() { return std::exchange(events_, {}); }

private:
    static void record(QAccessibleEvent *event) {
        QAccessibleInterface *face = event->accessibleInterface();
        recording_->events_.append(
            {event->type(), event->object(), face ? face->text(QAccessible::Description) : ""});
    }

    static inline AccessibilityEvents *recording_ = nullptr;
    QAccessible::UpdateHandler before_ = nullptr;
    QList<Event> events_;
};

} // namespace

class TestStepAnnouncement : public QObject, private WorkedExampleControls<TWorkedExampleWindow> {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void stepChangeIsAnnounced_data();
    void stepChangeIsAnnounced();

private:
    MainWindowFixture windows;
};

void TestStepAnnouncement::initTestCase() {
    // Qt's bridge turns on once it has reached the accessibility bus.
    QTRY_VERIFY2(QAccessible::isActive(),
                 "Qt's accessibility bridge is off: run under with_accessibility.sh on a display");
}

void TestStepAnnouncement::init() {
    windows.Open();
}

void TestStepAnnouncement::cleanup() {
    windows.Close();
    dialog = nullptr;
}

void TestStepAnnouncement::stepChangeIsAnnounced_data() {
    QTest::addColumn<bool>("division");
    QTest::addColumn<bool>("presenting");
    QTest::addColumn<QString>("line"); // the example, as the window works it at first
    QTest::addColumn<int>("steps");
    const QString product = QStringLiteral("8563 x 4 = 34252");
    const QString quotient = QStringLiteral("8563 / 4 = 2140 remainder 3");
    QTest::newRow("multiplication window") << false << false << product << 5;
    QTest::newRow("division window") << true << false << quotient << 5;
    QTest::newRow("multiplication lesson") << false << true << product << 5;
    QTest::newRow("division lesson") << true << true << quotient << 5;
}

// Each step key changes the description of what has the focus to the new step's sentence, with
// exactly one event of the description's change, from it.
void TestStepAnnouncement::stepChangeIsAnnounced() {
    QFETCH(bool, division);
    QFETCH(bool, presenting);
    QFETCH(QString, line);
    QFETCH(int, steps);
    dialog = division ? static_cast<TWorkedExampleWindow *>(MainWindowFixture::DivideWindow())
                      : MainWindowFixture::MultiplyWindow();
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    QCOMPARE(child<QLabel>("ResultLbl")->text(), line);
    QWidget *focus = child<QScrollArea>("PictureArea");
    if (presenting) {
        QTest::keyClick(focus, Qt::Key_F5);
        QVERIFY(dialog->Presenting());
        focus = dialog->LessonView();
    }
    focus->setFocus();
    QTRY_VERIFY(focus->hasFocus());
    AccessibilityEvents events;
    struct Press {
        Qt::Key Key;
        int Step;
    };
    for (const Press &press :
         {Press{Qt::Key_Right, 0}, Press{Qt::Key_Right, 1}, Press{Qt::Key_Left, 0},
          Press{Qt::Key_End, steps - 1}, Press{Qt::Key_Home, 0}}) {
        events.Take();
        QTest::keyClick(focus, press.Key);
        QCOMPARE(dialog->Step(), std::optional<int>(press.Step));
        // The sentence under the picture: "Step 2 of 5: what the step does".
        const QString sentence = child<QLabel>("StepLbl")->text();
        const QString number = QStringLiteral("Step %1 of %2: ").arg(press.Step + 1).arg(steps);
        QVERIFY2(sentence.startsWith(number) && sentence.size() > number.size(),
                 qPrintable(sentence));
        // The window's picture says the example too; the lesson says its sentence.
        const QString expected = presenting ? sentence
                                            : QStringLiteral("%1, step %2 of %3: %4")
                                                  .arg(line)
                                                  .arg(press.Step + 1)
                                                  .arg(steps)
                                                  .arg(sentence.mid(number.size()));
        QStringList told;
        for (const AccessibilityEvents::Event &event : events.Take())
            if (event.Type == QAccessible::DescriptionChanged && event.Object == focus)
                told << event.Description;
        QVERIFY2(told == QStringList{expected},
                 qPrintable(QStringLiteral("%1: told %2, not \"%3\"")
                                .arg(QKeySequence(press.Key).toString())
                                .arg(told.isEmpty() ? QStringLiteral("nothing")
                                                    : "\"" + told.join("\", \"") + "\"")
                                .arg(expected)));
        QVERIFY(focus->hasFocus());
    }
    if (presenting)
        QTest::keyClick(focus, Qt::Key_Escape);
}

WINDOW_TEST_MAIN(TestStepAnnouncement)

#include "test_step_announcement.moc"
