#pragma once

// The controls the worked-example windows (the multiplication's and the division's) have alike,
// by their names, for a test class that drives one of them: it derives from this beside
// QObject and sets `dialog` in its init().
#include "support/UserActions.h"
#include "widgets/PictureView.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QTest>
#include <utility>

template <typename Dialog> class WorkedExampleControls {
protected:
    template <typename Control> Control *child(const char *name) const {
        return controlOf<Control>(dialog, name);
    }
    void type(const char *edit, const QString &text) const {
        typeInto(child<QLineEdit>(edit), text);
    }
    // The rod width and unit height typed into their spin boxes.
    void typeMeasures(int rodWidth, int unitHeight) const {
        for (const auto &[name, value] :
             {std::pair{"RodWidthSpin", rodWidth}, std::pair{"UnitHeightSpin", unitHeight}}) {
            QSpinBox *spin = child<QSpinBox>(name);
            spin->selectAll();
            QTest::keyClicks(spin, QString::number(value));
        }
    }
    void pressDraw() const { QTest::mouseClick(child<QPushButton>("DrawBtn"), Qt::LeftButton); }
    // What the picture area shows.
    TPictureView *shownPicture() const {
        return qobject_cast<TPictureView *>(child<QScrollArea>("PictureArea")->widget());
    }
    // Its pixels, whole, as the screen shows them.
    QImage shownPixels() const {
        QImage shown = shownPicture()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        shown.setDevicePixelRatio(1);
        return shown;
    }

    Dialog *dialog = nullptr;
};
