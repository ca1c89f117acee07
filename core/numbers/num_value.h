// Turning the texts that the user typed into numbers. The user may type a decimal comma or a decimal point
// whatever the regional setting is; NumValue accepts both and is what every OK handler uses:
//
//     const double area = kr7::NumValue(box.text(), prompt, texts).toDouble();
//
// The other members of the family are the variants a few windows use; some of them ask the user which decimal
// sign was meant. Windows hand their controls over as InputControl (core/ui adapts the real widgets).
#pragma once

#include "core/base/prompt.h"
#include "core/base/texts.h"
#include "core/numbers/dynamic_value.h"

#include <QLocale>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

namespace kr7 {

// The leading-number reading, independent of the regional setting: blanks, tabs and line feeds are removed
// wherever they stand; then an optional sign, digits with at most one point and an optional exponent (E, e, D
// or d, an optional sign and digits) are read, and reading stops at the first character that cannot continue
// the number. "&H" or "&O" at the start reads a hexadecimal or octal integer: up to the value FFFF it is a
// 16-bit pattern (&HFFFF is -1), up to FFFFFFFF a 32-bit one, larger raises OverflowError. A text without a
// leading number reads as 0; a comma is never a decimal sign (1,5 reads as 1). A value beyond the range of a
// 64-bit float raises OverflowError; one too small to hold reads as 0.
double Val(const QString& text);

// The program's copies of the regional separators (kept by the settings object).
struct DecimalSigns {
    QString SDECIMAL;         // decimal sign
    QString SDECIMALINV;      // the other one of point and comma; empty when SDECIMAL is neither
    QString STHOUSAND;        // thousands separator
    QString SMONDECIMALSEP;   // decimal sign of money amounts
    QString SMONTHOUSANDSEP;  // thousands separator of money amounts
};

// What the number readers need of a window's control. core/ui adapts text boxes, check boxes and option
// buttons to it; a control that lacks a feature keeps the default (no text, value 0, colour ignored).
class InputControl {
public:
    virtual ~InputControl() = default;
    // The control's kind as the messages name it: "TextBox", "CheckBox", "OptionButton", "ComboBox", ...
    virtual QString typeName() const = 0;
    virtual QString text() const { return {}; }
    virtual void setText(const QString&) {}
    // Puts the caret behind the first `characters` characters of the text.
    virtual void setSelStart(int characters) { (void)characters; }
    // A check box's state (0 unticked, 1 ticked, 2 grey); an option button's -1 when chosen, else 0.
    virtual std::int16_t value() const { return 0; }
    // Background colour as blue * 65536 + green * 256 + red, or SystemWindowBackground.
    virtual void setBackColor(std::uint32_t colour) { (void)colour; }
};

// The colour values NumValue_A puts on a box: red for a wrong entry, the system's window background otherwise.
constexpr std::uint32_t InvalidEntryColour = 255;
constexpr std::uint32_t SystemWindowBackground = 0x80000005u;

// The marker NumValueAskSign gives when the user cancels.
constexpr double AskSignCancelled = -9.530226;

// The texts by number that the readers show: 1419-1421, 1728-1734 and 3512-3515 of the language file.

// The text as a number: the 16-bit integer 0 for an empty text, else a 64-bit float. Every comma counts as a
// decimal point and only the leading number counts (1,234.5 gives 1.234; 3,5 kW gives 3.5; abc gives 0).
// Only a number too large to hold starts a recovery that tells the user about the decimal sign and may
// correct `text` in place. Never raises.
DynamicValue NumValue(QString& text, Prompt& prompt, const Texts& texts, const QLocale& locale = QLocale::system());
// The same for a text that is not to be corrected (a temporary copy is corrected instead).
DynamicValue NumValue(const QString& text, Prompt& prompt, const Texts& texts,
                      const QLocale& locale = QLocale::system());

// Every comma read as a point, then the leading number; the empty text gives 0. No message, no recovery
// (a number too large to hold raises OverflowError).
double NumValueSimple(const QString& text);
// NumValueSimple where a number too large to hold is to read as 0 rather than raise: a figure shown as
// the user types (the box's own check refuses such a number when the user leaves the box or presses OK).
double NumValueOrZero(const QString& text);

// A text that is one number and nothing else, read the way the number fields read what the user typed or
// what a window wrote in the user's locale: a decimal comma or point; blanks, tabs, line feeds and the
// no-break spaces that group thousands dropped wherever they stand; a plus, a minus or the minus sign
// U+2212 in front; an exponent "E", "e", "D", "d" or the "×10^" of the Swedish locale. Nothing for any other
// text (letters, an empty text, "1,2,3", "1,234.5") or for a number that is not finite.
std::optional<double> WholeNumber(const QString& text);

// The two readings of a text that the locale writes with a thousands separator where the program's
// rule takes that sign for a decimal sign: "1.500" is 1500 to a German user and 1.5 by the rule, "1,500"
// is 1500 to a British one. Only a text of one such sign, a point or a comma that is the locale's
// thousands separator and not its decimal sign, with one to three digits before it (not beginning with 0)
// and exactly three after, a sign in front and blanks allowed; nothing for any other text or a locale that
// writes no thousands separator (C).
struct ThousandsReadings {
    double thousands = 0;  // the sign read as the locale's thousands separator
    double decimal = 0;    // the sign read as a decimal sign
};
std::optional<ThousandsReadings> ThousandsOrDecimal(const QString& text, const QLocale& locale);

// NumValueSimple of a text made only of "1234567890+-,. " (the empty text gives 0); any other text is
// returned unchanged, as a text.
DynamicValue NumberOrText(const QString& text);

// The leading number of the text, scaled by a unit prefix in its last character (case-sensitive):
// T 1e12, G 1e9, M 1e6, k 1e3, m 1e-3, y 1e-6, n 1e-9, p 1e-12. 5k gives 5000, 5K gives 5.
float ValWithPrefix(const QString& text);

// The box's text under the regional setting; when it is not a number because of the wrong decimal sign,
// asks whether to change it (beeping first) and on Yes rewrites the box. Gives the 16-bit integer 0 or a
// 64-bit float. `force` asks even when a thousands or money separator is the typed sign.
DynamicValue NumValueOfTextBox(InputControl& box, Prompt& prompt, const Texts& texts, const DecimalSigns& signs,
                               bool force = false, const QLocale& locale = QLocale::system());

// The text under the regional setting; a text that holds the other decimal sign makes it ask (English
// messages naming `datumName`). Gives a 64-bit float, AskSignCancelled on Cancel, the 16-bit integer 0 for an
// empty text, or Empty after telling the user that a non-empty text is not a number.
DynamicValue NumValueAskSign(const QString& text, const QString& datumName, Prompt& prompt, const DecimalSigns& signs,
                             const QLocale& locale = QLocale::system());

// The question NumValue_A asks when the other decimal sign was typed: Swedish unless a caller has words of
// its own. `groupSeparators` false refuses a text that holds the regional thousands separator, so that a
// "2,5" meant as 2.5 under a point setting is asked about instead of read as 25.
struct NumValueAWords {
    QString commaInForce = QStringLiteral("Datorns nuvarande decimaltecken är ett kommatecken och här används en "
                                          "punkt vill du ändra det till ett kommatecken?");
    QString pointInForce = QStringLiteral("Datorns nuvarande decimaltecken är punkt och här används ett kommatecken "
                                          "vill du ändra det till en punkt?");
    QString title = QStringLiteral("Decimaltecken");
    Icon icon = Icon::None;
    bool groupSeparators = true;
};

// A text box read under the regional setting, with a question when the other decimal sign was typed; the
// box turns red (InvalidEntryColour) on an empty or wrong entry. Gives a 16-bit integer, a 32-bit integer
// or a 64-bit float (see the definition).
DynamicValue NumValue_A(InputControl& control, Prompt& prompt, const QLocale& locale = QLocale::system(),
                        const NumValueAWords& words = {});

// NumValue of the box's text (the box is not changed), limited to min..max (max wins when min > max).
float TextBoxValueLimited(const InputControl& box, float min, float max, Prompt& prompt, const Texts& texts,
                          const QLocale& locale = QLocale::system());

// A text (or a text box's text, or a check box's state) by the regional conversion as a 64-bit float; with a
// type text "Single" followed by a digit 1-9 it is multiplied by 10 to that power (any other seventh
// character gives Empty). Booleans, 16/32-bit integers and 32-bit floats come back unchanged. Any other kind
// shows "unknowen in Global.SetValue <kind>" and gives Empty. A text that is not a number raises
// TypeMismatchError.
DynamicValue SetValue(const DynamicValue& value, Prompt& prompt, const QString& typeText = QStringLiteral("Single"),
                      const QLocale& locale = QLocale::system());
DynamicValue SetValue(const InputControl& control, Prompt& prompt, const QString& typeText = QStringLiteral("Single"),
                      const QLocale& locale = QLocale::system());

// The first index from `first` to `last` whose option is chosen (`isChosen(i)` true), 0 when none is.
std::int16_t SelectedOptionIndex(const std::function<bool(std::int16_t)>& isChosen, std::int16_t first,
                                 std::int16_t last);

}  // namespace kr7
