// The Draw command through the main window: the texts of the five edits and the two radio
// choices come from the input, "Draw it" is pressed and any error box is read and closed. After
// every press the window must hold what the command promises: the rod set has the new measures,
// and either the picture area shows the new picture at its size or an error box was shown and
// the picture area kept what it had.
//
// The input: a first byte whose lowest bit selects "All rods (0-9)" and whose next bit selects
// "All boxes (1-9)", then the texts in UTF-8, one a line: rod width, unit height, font size,
// digit, index. A missing line leaves that edit at its initial text.
#include "FuzzSupport.h"

#include "app/U_Dorvelle.h"
#include "app/U_DorvelleInfo.h"
#include "canvas/Bitmap.h"
#include "canvas/Conversion.h"
#include "canvas/Errors.h"
#include "rods/RodChoice.h"
#include "rods/RodSettings.h"
#include "support/ProgramWindows.h"
#include "widgets/Application.h"
#include "widgets/Image.h"
#include "widgets/RadioGroup.h"
#include "widgets/UpDown.h"

#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <array>
#include <limits>
#include <optional>

namespace {

// Pictures beyond this many pixels are skipped: they only cost memory and time.
constexpr std::int64_t LargestPicture = std::int64_t{1} << 22;

struct Settings {
    bool allRods = true, allBoxes = true;
    std::array<QString, 5> texts{QString::number(RodSettings::RodWidth.Initial),
                                 QString::number(RodSettings::UnitHeight.Initial),
                                 QString::number(RodSettings::FontSize.Initial),
                                 QString::number(RodSettings::Digit.Initial),
                                 QString::number(RodSettings::Index.Initial)};
};

Settings readSettings(FieldReader &input) {
    Settings settings;
    const std::uint8_t choice = input.byte();
    settings.allRods = choice & 1;
    settings.allBoxes = choice & 2;
    const QStringList lines = QString::fromUtf8(input.rest()).split(u'\n');
    for (qsizetype i = 0; i < lines.size() && i < qsizetype(settings.texts.size()); ++i)
        settings.texts[i] = lines[i];
    return settings;
}

struct Picture {
    QSize size;
    QImage image;
    bool held = false;
    friend bool operator==(const Picture &, const Picture &) = default;
};

Picture pictureShown() {
    const TBitmap *bitmap = Form1->Image1->Picture();
    return {Form1->Image1->size(), bitmap ? bitmap->Image() : QImage(), bitmap != nullptr};
}

// Presses the button; the text of an error box it opens, which is then closed.
std::optional<QString> pressAndCloseBox(QPushButton *button) {
    std::optional<QString> shown;
    QTimer closer;
    closer.setInterval(0);
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            shown = box->text();
            box->button(QMessageBox::Ok)->click();
        }
    });
    closer.start();
    button->click();
    closer.stop();
    return shown;
}

// The position an up-down takes from its edit: a whole number in range, or the one it had,
// its initial one.
int expectedPosition(const QString &text, const TSetting &setting) {
    const std::optional<std::int32_t> value = TryStrToInt(text);
    return value && *value >= setting.Min && *value <= setting.Max ? *value : setting.Initial;
}

struct Size {
    std::int64_t width = 0, height = 0;
};

// The picture's size as the command's table gives it, in 64 bits.
Size tableSize(const TRodSet &rods, const TRodChoice &choice, std::int32_t index) {
    const std::int64_t rw = rods.RodWidth, uh = rods.UnitHeight, rg = rods.RodGap;
    if (choice.AllRods && choice.AllBoxes)
        return {(rw + rg) * 12, uh * 47};
    if (choice.AllRods)
        return {rw * 12 + rg, (std::int64_t{index} + 1) * (uh + 2)};
    if (choice.AllBoxes)
        return {rw, uh * 46 + 2};
    return {rw, uh * index};
}

// The first text the choice needs that does not convert, digit before index.
std::optional<QString> refusedText(const TRodChoice &choice) {
    const bool needsDigit = !choice.AllRods, needsIndex = !choice.AllBoxes;
    if (needsDigit && !TryStrToInt(choice.DigitText))
        return choice.DigitText;
    if (needsIndex && !TryStrToInt(choice.IndexText))
        return choice.IndexText;
    return std::nullopt;
}

void checkRefused(const std::optional<QString> &box, const Picture &before, const QString &why) {
    FUZZ_CHECK(box.has_value(), QStringLiteral("no error box: %1").arg(why));
    FUZZ_CHECK(pictureShown() == before, QStringLiteral("picture changed: %1").arg(why));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv) {
    useOffscreenPlatformByDefault();
    // Never destroyed: the windows and the application last until the process ends.
    new TApplication(*argc, *argv);
    MakeProgramWindows(TMainWindowShown::Maximized);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    FieldReader input(data, size);
    const Settings settings = readSettings(input);

    // Every input starts from the initial positions, so that it tells the whole story.
    Form1->BarWidthUpDn->SetPosition(RodSettings::RodWidth.Initial);
    Form1->BarHeightUpDn->SetPosition(RodSettings::UnitHeight.Initial);
    Form1->FontsizeUpDn->SetPosition(RodSettings::FontSize.Initial);
    Form1->RodRadioGrp->SetItemIndex(settings.allRods ? 1 : 0);
    Form1->IndexRadioGrp->SetItemIndex(settings.allBoxes ? 1 : 0);
    const std::array edits{Form1->BarWidthEdt, Form1->BarHeightEdt, Form1->FontSizeEdt,
                           Form1->DigitEdt, Form1->IndexEdt};
    for (std::size_t i = 0; i < edits.size(); ++i)
        edits[i]->setText(settings.texts[i]);

    TRodSet expected;
    expected.RodWidth = expectedPosition(Form1->BarWidthEdt->text(), RodSettings::RodWidth);
    expected.UnitHeight = expectedPosition(Form1->BarHeightEdt->text(), RodSettings::UnitHeight);
    expected.FontSize = expectedPosition(Form1->FontSizeEdt->text(), RodSettings::FontSize);
    expected.RodGap = RodSettings::DrawGap;
    const TRodChoice choice{settings.allRods, settings.allBoxes, Form1->DigitEdt->text(),
                            Form1->IndexEdt->text()};

    const std::optional<QString> refused = refusedText(choice);
    std::optional<Size> pictureSize;
    if (!refused) {
        pictureSize = tableSize(expected, choice, TryStrToInt(choice.IndexText).value_or(0));
        if (pictureSize->width >= 0 && pictureSize->height >= 0 &&
            pictureSize->width * pictureSize->height > LargestPicture)
            return 0;
    }

    const Picture before = pictureShown();
    const std::optional<QString> box = pressAndCloseBox(Form1->DrawItBtn);

    const TRodSet &rods = *Form1->RodSet;
    FUZZ_CHECK(rods.RodWidth == expected.RodWidth && rods.UnitHeight == expected.UnitHeight &&
                   rods.FontSize == expected.FontSize && rods.RodGap == expected.RodGap,
               QStringLiteral("rod set %1 %2 %3 %4")
                   .arg(rods.RodWidth)
                   .arg(rods.UnitHeight)
                   .arg(rods.FontSize)
                   .arg(rods.RodGap));

    if (refused) {
        checkRefused(box, before, *refused);
        const QString message =
            u'\'' + *refused + QStringLiteral("' is not a valid integer value.");
        FUZZ_CHECK(*box == message, QStringLiteral("box text: %1").arg(*box));
        return 0;
    }
    constexpr std::int64_t int32Max = std::numeric_limits<std::int32_t>::max();
    if (pictureSize->width < 0 || pictureSize->height < 0 || pictureSize->width > int32Max ||
        pictureSize->height > int32Max) {
        checkRefused(
            box, before,
            QStringLiteral("size %1 x %2").arg(pictureSize->width).arg(pictureSize->height));
        return 0;
    }

    // The same drawing on a bitmap of its own is what the picture area must show.
    TBitmap drawn;
    drawn.Canvas().SetBrushColor(clWhite);
    try {
        DrawRodChoice(expected, choice, drawn);
    } catch (const EIntOverflow &error) {
        checkRefused(box, before, error.Message());
        FUZZ_CHECK(*box == TApplication::BoxText(error.Message()), *box);
        return 0;
    }
    FUZZ_CHECK(!box, QStringLiteral("unexpected box: %1").arg(box.value_or(QString())));
    const Picture shown = pictureShown();
    const QSize expectedSize(int(pictureSize->width),
                             int(std::min<std::int64_t>(pictureSize->height, 2000)));
    FUZZ_CHECK(
        shown.size == expectedSize,
        QStringLiteral("picture area %1 x %2").arg(shown.size.width()).arg(shown.size.height()));
    FUZZ_CHECK(shown.held && shown.image == drawn.Image(), QStringLiteral("picture differs"));
    FUZZ_CHECK(Form1->isVisible() && InfoForm, QStringLiteral("windows gone"));
    return 0;
}
