#pragma once

#include "canvas/Errors.h"

#include <QSizeF>
#include <QString>
#include <array>
#include <cstdint>

// What a pupil practises and how a worksheet is made, as the practice window and the command
// line set it. Each setting is one row of one table (PracticeSettings::All), which the checks,
// the window, the command line and its help read.

enum class TPracticeKind { Multiply, Divide };
enum class TAnswerKey { After, Separate, None };

// What a setting's value is.
enum class TPracticeUnit {
    Count, // a whole number in a range
    Word,  // one of a few words, or a paper
    Switch // given or not
};

struct TPracticeSetting {
    const char *Name;  // as the command line names it, without "--": "number-digits"
    const char *Value; // what the help calls the value: "N"; empty for a switch
    TPracticeUnit Unit;
    std::int64_t Default;          // a count's default
    std::int64_t Min = 0, Max = 0; // a count's range
    // The help line, to translate in the context "PracticeSettings", without range or default.
    const char *Help = "";
    const char *Words = ""; // a word's values, "multiply divide"; empty for a paper
    bool Window = true;     // set in the practice window
    bool Worksheet = true;  // taken by a worksheet
    // A word's default; for a count whose default is no number, the word for it ("random").
    const char *DefaultText = "";

    // The default as typed: the word, or the count; empty for a switch.
    QString DefaultValue() const;

    // The help line translated, with the range or the words and the default after it, in
    // lines of at most HelpWidth characters: "the digits of the number, 1 to 12 (default 4)".
    QString HelpLine() const;
    static constexpr int HelpWidth = 56;
    // The position of a word among Words, or -1.
    int WordIndex(const QString &word) const;
};

namespace PracticeSettings {
// clang-format off
inline constexpr TPracticeSetting Kind{"kind", "multiply|divide", TPracticeUnit::Word, 0, 0, 0,
    QT_TRANSLATE_NOOP("PracticeSettings", "what the problems ask"), "multiply divide", true, true,
    "multiply"};
inline constexpr TPracticeSetting NumberDigits{"number-digits", "N", TPracticeUnit::Count, 4, 1,
    12, QT_TRANSLATE_NOOP("PracticeSettings", "the digits of the number multiplied or divided")};
inline constexpr TPracticeSetting ByDigits{"by-digits", "M", TPracticeUnit::Count, 1, 1, 4,
    QT_TRANSLATE_NOOP("PracticeSettings", "the digits of the multiplier (one digit: 2 to 9), or "
                                          "of the divisor, at most 3")};
inline constexpr TPracticeSetting Problems{"problems", "K", TPracticeUnit::Count, 20, 1, 100,
    QT_TRANSLATE_NOOP("PracticeSettings", "the problems on a worksheet"), "", false};
inline constexpr TPracticeSetting Seed{"seed", "S", TPracticeUnit::Count, 0, 0,
    4294967295, QT_TRANSLATE_NOOP("PracticeSettings", "the series of problems: the same seed and "
                                                      "sizes give the same problems"),
    "", true, true, "random"};
inline constexpr TPracticeSetting AnswerKey{"answer-key", "after|separate|none",
    TPracticeUnit::Word, 0, 0, 0,
    QT_TRANSLATE_NOOP("PracticeSettings", "where the answers go (on pages after the "
                                          "problems, in FILE-key.pdf, or nowhere)"),
    "after separate none", false, true, "after"};
inline constexpr TPracticeSetting Paper{"paper", "PAPER", TPracticeUnit::Word, 0, 0, 0,
    QT_TRANSLATE_NOOP("PracticeSettings", "the worksheet's paper: A4, Letter, Legal, A3 or WxHmm"),
    "", false, true, "A4"};
inline constexpr TPracticeSetting Landscape{"landscape", "", TPracticeUnit::Switch, 0, 0, 0,
    QT_TRANSLATE_NOOP("PracticeSettings", "turn the paper"), "", false};
inline constexpr TPracticeSetting Rods{"rods", "shown|hidden", TPracticeUnit::Word, 0, 0, 0,
    QT_TRANSLATE_NOOP("PracticeSettings", "the rods on the screen, or hidden for a set on the desk"),
    "shown hidden", true, false, "shown"};
// clang-format on

// Every row, in the order the help lists them.
inline constexpr std::array<const TPracticeSetting *, 9> All{
    &Kind, &NumberDigits, &ByDigits, &Problems, &Seed, &AnswerKey, &Paper, &Landscape, &Rods};

inline constexpr int MaxDivisorDigits = 3;
} // namespace PracticeSettings

// A setting that cannot be used: the row it belongs to, and what is wrong, as one sentence
// without the setting's name ("must be a whole number from 1 to 12, not '13'").
class EPracticeError : public Exception {
public:
    EPracticeError(const TPracticeSetting &setting, QString message)
        : Exception(std::move(message)), setting_(&setting) {}
    const TPracticeSetting &Setting() const { return *setting_; }

private:
    const TPracticeSetting *setting_;
};

struct TPracticeSettings {
    TPracticeKind Kind = TPracticeKind::Multiply;
    int NumberDigits = int(PracticeSettings::NumberDigits.Default);
    int ByDigits = int(PracticeSettings::ByDigits.Default); // 1: one digit, 2 to 9
    int Problems = int(PracticeSettings::Problems.Default);
    std::uint32_t Seed = 0;
    TAnswerKey AnswerKey = TAnswerKey::After;
    QString PaperName = QStringLiteral("A4");
    QSizeF PaperMm{210, 297}; // portrait
    bool Landscape = false;
    bool RodsShown = true;

    // A setting from its text, as typed: raises EPracticeError for a text the row does not
    // take. A switch takes "on" (any text) and has no "off".
    void Set(const TPracticeSetting &setting, const QString &text);

    // The settings together: a divisor of at most MaxDivisorDigits digits, a number at least as
    // long as its divisor, and no more problems than there are different ones of these sizes.
    // Raises EPracticeError naming the setting to change.
    void Check() const;

    // The page as laid out: the paper turned for landscape.
    QSizeF PageMm() const;

    // The kind and sizes in words: "Multiplication of 4-digit numbers by 1-digit multipliers".
    QString SizesText() const;
    // SizesText and the seed: "Multiplication of 4-digit numbers by 1-digit multipliers, seed 7".
    QString Description() const;

    // A seed of at most six digits, drawn anew from the system's source of randomness.
    static std::uint32_t RandomSeed();
};
