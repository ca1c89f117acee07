// The number fields of a window. A window declares each of its number fields once: the text box, the
// language text that names the field, the range of accepted values, and how to read and write the value
// in the model (or in the window's working copy). The helper then
//   - checks a field when the user leaves it: a text that is not a finite number inside the range gets a
//     message naming the field, and the field shows the model's value again (nothing is stored); going
//     to a Cancel button marked with the dynamic property "CancelsInput" (true) checks nothing;
//   - checks every field when the user presses OK (acceptAll): on the first bad field it shows the
//     message, shows the model's value in that field, puts the focus there and stores nothing at all;
//     when every field is good it stores them all;
//   - fills the fields from the model (showAll).
// What counts as the field's value when it refuses a text is the value it last accepted: the one the
// window showed or wrote into the box, or a text the user typed and the field accepted on leaving it.
// The keystrokes on the way to a refused text are no accepted values, even where each of them read as
// a number and the window took it into its model while the user typed: when the model holds such a
// keystroke's value, a refusal puts the accepted value back into the model (through the field's
// setter, or through the window's own handling of the box's text) and into the box.
// A field's name is given without the accelerator marks of its caption ("T&hickness" is "Thickness").
// Text is read the program's way (WholeNumber): a decimal comma or point, blanks anywhere ignored, an
// optional exponent, the locale's own minus and exponent signs; but unlike the lenient reading of NumValue
// the whole text must be the number, so letters, an empty box or "1,2,3" are refused instead of silently
// giving 0 or 1.2, and so is a number the user's locale writes with a thousands separator that the rule
// would read as a decimal sign ("1.500" under German), with a message naming both readings. The fields write their values in the user's locale (NumberFieldText), with its decimal
// sign and without a thousands separator, so that what a box shows reads back as the value it shows.
// A clock-time field (addClock) holds minutes and shows them as "hh:mm"; its text is hours, hours and
// minutes ("8:30") or minutes alone (":45"), each part read as a number field is.
#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class QLineEdit;

namespace kr7 {

class Prompt;
class Texts;

// The language texts of the refusal message: the title, and the message with %1 the field's name,
// %2 and %3 the lowest and highest accepted values.
inline constexpr int NumberFieldTitleText = 9801;
inline constexpr int NumberFieldMessageText = 9802;
// The message of a refused clock time: %1 the field's name, %2 and %3 the earliest and latest times.
inline constexpr int ClockFieldMessageText = 9260;
// The message of a text that the user's locale and the program's decimal rule read as two numbers
// ("1.500" under German: 1500 or 1.5): %1 the field's name, %2 the text, %3 and %4 the two readings.
inline constexpr int NumberFieldThousandsText = 6481;

// The value of a number field's text, or nothing when the text is not one finite number in min..max.
// A text that the user's locale writes with a thousands separator which the program's rule would take
// for a decimal sign ("1.500" under German, "1,500" under British English) is no value: which of the
// two numbers was meant is asked of the user rather than guessed.
std::optional<double> ReadNumberField(const QString& text, double min, double max);

// The message that refuses a number field's text: the field's range, or, for a text of two readings,
// both of them.
QString NumberFieldMessage(const Texts& texts, const QString& name, const QString& text, double min, double max);

// The general text of a value as number fields show it: up to seven significant digits, the decimal sign
// of the user's locale, no thousands separator ("12.5" or "12,5", "1200", "1e-05" or "1E-05").
QString NumberFieldText(double value);

// The minutes of a clock-time text ("8", "8:30", ":45", "7:", "8,5" for half past eight), rounded to
// whole minutes (halves to even), or nothing when the text is no clock time in min..max minutes.
std::optional<double> ReadClockField(const QString& text, double min, double max);

// Minutes as a clock time, "hh:mm".
QString ClockFieldText(double minutes);

class NumberFields : public QObject {
public:
    using Getter = std::function<double()>;
    using Setter = std::function<void(double)>;
    using Formatter = std::function<QString(double)>;
    using Namer = std::function<QString(const Texts&)>;
    // The lowest and highest accepted values, for a range that follows the window's state (a unit).
    using Range = std::function<std::pair<double, double>()>;

    struct Field {
        QLineEdit* box = nullptr;
        Namer name;
        Range range;
        Getter get;
        Setter set;
        Formatter format;
        bool clock = false;
        // A held field's last accepted text.
        std::shared_ptr<QString> held;
        // The value the field last accepted, and the one before the latest change of its text (which
        // a keystroke gives back, since a typed text counts only once it is accepted).
        struct Accepted {
            std::optional<double> value;
            // The values typed since the last accepted one.
            std::vector<double> typed;
            // The latest change of the text not yet known as a keystroke: what it read as and what
            // it replaced.
            struct Change {
                QString text;
                std::optional<double> value, valueBefore;
                QString heldBefore;
            };
            std::optional<Change> changed;
            // A keystroke was reported before its change of the text.
            bool edited = false;
        };
        std::shared_ptr<Accepted> accepted;
    };

    NumberFields(Prompt& prompt, const Texts& texts, QObject* parent = nullptr);

    // Declares a field named by language text nameText. The format, when given, writes the model's
    // value into the box (NumberFieldText otherwise).
    void add(QLineEdit* box, int nameText, double min, double max, Getter get, Setter set, Formatter format = {});
    // The same with a name put together by the window (a row and a month, for example).
    void add(QLineEdit* box, Namer name, double min, double max, Getter get, Setter set, Formatter format = {});
    // The same with a range that is asked for at each check.
    void add(QLineEdit* box, Namer name, Range range, Getter get, Setter set, Formatter format = {});

    // Declares a clock-time field whose value is in minutes, min..max; shown as "hh:mm" unless a
    // format is given.
    void addClock(QLineEdit* box, Namer name, double min, double max, Getter get, Setter set, Formatter format = {});

    // Declares a field whose value the window keeps in the box itself (a calculator, a chain of boxes
    // that derive one another): the helper remembers the last accepted text the box held, typed or
    // written by the window, and a refused text brings it back. While such a box is disabled (derived
    // from other boxes) or hidden it is not checked on OK.
    void addHeld(QLineEdit* box, int nameText, double min, double max);
    // The same with a name put together by the window.
    void addHeld(QLineEdit* box, Namer name, double min, double max);
    // The same with a range that is asked for at each check.
    void addHeld(QLineEdit* box, Namer name, Range range);

    // The box's value when its text is accepted; nothing when it would be refused. No message.
    std::optional<double> value(const QLineEdit* box) const;
    bool isField(const QLineEdit* box) const { return find(box) != nullptr; }

    // Checks one field as on leaving it: true when accepted; otherwise the message is shown and the
    // field shows the model's value again. Stores nothing.
    bool check(QLineEdit* box);
    // Checks every field; at the first refused one shows the message, shows the model's value there,
    // focuses it and gives false. Stores nothing.
    bool checkAll();
    // checkAll, then every field's value into the model: the OK of a window. False when something was
    // refused; then nothing at all has been stored.
    bool acceptAll();

    // The model's values into the boxes.
    void show(QLineEdit* box);
    void showAll();
    // The model's value into every box whose text would be refused, the others left as typed: a window
    // given up with Cancel shows next time what it holds, not the keystrokes on the way to a refused text.
    void showRefused();

    // The field's name as the message gives it.
    QString name(const QLineEdit* box) const;

    // A caption without its accelerator marks: "T&hickness" gives "Thickness", "A && B" gives "A & B".
    static QString withoutAccelerators(const QString& caption);

private:
    void addField(Field field);
    const Field* find(const QLineEdit* box) const;
    static std::optional<double> read(const Field& field);
    void refuse(const Field& field);
    void showField(const Field& field);
    // The box's text is accepted as the field's value.
    static void accept(const Field& field, double value);
    // Follows the box's text: what the window writes counts as accepted, what the user types not yet.
    void track(Field& field);
    // The user types in box: the field typed in before was left.
    void leaveEdited(QLineEdit* box);

    Prompt& prompt_;
    const Texts& texts_;
    std::vector<Field> fields_;
    QLineEdit* lastEdited_ = nullptr;
    bool refusing_ = false;
};

}  // namespace kr7
