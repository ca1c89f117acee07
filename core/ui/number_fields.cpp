#include "core/ui/number_fields.h"

#include "core/base/errors.h"
#include "core/base/prompt.h"
#include "core/base/texts.h"
#include "core/numbers/num_value.h"
#include "core/numbers/number_format.h"

#include <QApplication>
#include <QLineEdit>
#include <QLocale>

#include <algorithm>
#include <cmath>
#include <limits>

namespace kr7 {

std::optional<double> ReadNumberField(const QString& text, double min, double max)
{
    if (ThousandsOrDecimal(text, QLocale()))
        return std::nullopt;
    const std::optional<double> v = WholeNumber(text);
    if (!v || *v < min || *v > max)
        return std::nullopt;
    return v;
}

QString NumberFieldMessage(const Texts& texts, const QString& name, const QString& text, double min, double max)
{
    if (const std::optional<ThousandsReadings> two = ThousandsOrDecimal(text, QLocale()))
        return texts.Strings(NumberFieldThousandsText)
            .arg(name, text.trimmed(), NumberFieldText(two->thousands), NumberFieldText(two->decimal));
    return texts.Strings(NumberFieldMessageText).arg(name, NumberFieldText(min), NumberFieldText(max));
}

QString NumberFieldText(double value)
{
    return EditableNumberText(value, 'g', 7, QLocale());
}

std::optional<double> ReadClockField(const QString& text, double min, double max)
{
    const qsizetype colon = text.indexOf(u':');
    const QString hoursText = colon < 0 ? text : text.left(colon);
    const QString minutesText = colon < 0 ? QString() : text.mid(colon + 1);
    const bool noHours = hoursText.trimmed().isEmpty();
    const bool noMinutes = minutesText.trimmed().isEmpty();
    if (noHours && noMinutes)
        return std::nullopt;
    if (noHours && colon < 0)
        return std::nullopt;
    const double huge = std::numeric_limits<double>::max();
    // The hours may be negative: the field's own range decides, so a window can tell a time before the day.
    const std::optional<double> hours = noHours ? std::optional<double>(0) : ReadNumberField(hoursText, -huge, huge);
    // The minutes count on from the hours (8:75 is 09:15, :90 is 01:30), so only the whole time is
    // held to the field's range; a text with a second colon is no number and is refused here.
    const std::optional<double> minutes = noMinutes ? std::optional<double>(0) : ReadNumberField(minutesText, -huge, huge);
    if (!hours || !minutes)
        return std::nullopt;
    const double total = std::nearbyint(*hours * 60 + *minutes);
    if (!std::isfinite(total) || total < min || total > max)
        return std::nullopt;
    return total;
}

QString ClockFieldText(double minutes)
{
    const long long m = std::llround(std::clamp(minutes, -1e9, 1e9));
    return QStringLiteral("%1:%2").arg(m / 60, 2, 10, QLatin1Char('0')).arg(m % 60, 2, 10, QLatin1Char('0'));
}

NumberFields::NumberFields(Prompt& prompt, const Texts& texts, QObject* parent)
    : QObject(parent), prompt_(prompt), texts_(texts)
{
}

void NumberFields::add(QLineEdit* box, int nameText, double min, double max, Getter get, Setter set,
                       Formatter format)
{
    add(box, [nameText](const Texts& t) { return t.Strings(nameText); }, min, max, std::move(get), std::move(set),
        std::move(format));
}

void NumberFields::add(QLineEdit* box, Namer name, double min, double max, Getter get, Setter set, Formatter format)
{
    add(box, std::move(name), [min, max] { return std::pair{min, max}; }, std::move(get), std::move(set),
        std::move(format));
}

void NumberFields::add(QLineEdit* box, Namer name, Range range, Getter get, Setter set, Formatter format)
{
    if (!format)
        format = NumberFieldText;
    addField(Field{box, std::move(name), std::move(range), std::move(get), std::move(set), std::move(format), false, {}, {}});
}

void NumberFields::addField(Field field)
{
    field.accepted = std::make_shared<Field::Accepted>();
    field.accepted->value = read(field);
    fields_.push_back(std::move(field));
    QLineEdit* box = fields_.back().box;
    track(fields_.back());
    // Leaving the field (or pressing Enter in it) checks it; not when the window closes or the focus goes
    // to a control that throws the input away (a Cancel button with the property "CancelsInput").
    connect(box, &QLineEdit::editingFinished, this, [this, box] {
        if (!box->isVisible())
            return;
        if (const QWidget* next = QApplication::focusWidget(); next && next->property("CancelsInput").toBool())
            return;
        check(box);
    });
}

void NumberFields::track(Field& field)
{
    const std::shared_ptr<Field::Accepted> accepted = field.accepted;
    const std::shared_ptr<QString> held = field.held;
    const Range range = field.range;
    const bool clock = field.clock;
    // A keystroke is reported twice: as an edit (textEdited) and as a change of the text (textChanged);
    // what the window writes only as a change. Whichever of the two signals of a keystroke comes
    // first, the change it makes is no accepted value, only a typed one.
    connect(field.box, &QLineEdit::textChanged, this, [accepted, held, range, clock](const QString& text) {
        const auto [min, max] = range();
        const std::optional<double> v = clock ? ReadClockField(text, min, max) : ReadNumberField(text, min, max);
        if (accepted->edited) {
            accepted->edited = false;
            accepted->changed.reset();
            if (v)
                accepted->typed.push_back(*v);
            return;
        }
        accepted->changed = Field::Accepted::Change{text, v, accepted->value, held ? *held : QString()};
        if (!v)
            return;
        accepted->value = v;
        if (held)
            *held = text;
    });
    connect(field.box, &QLineEdit::textEdited, this, [this, box = field.box, accepted, held](const QString& text) {
        leaveEdited(box);
        if (!accepted->changed || accepted->changed->text != text) {
            accepted->edited = true;
            return;
        }
        const Field::Accepted::Change change = *accepted->changed;
        accepted->changed.reset();
        accepted->value = change.valueBefore;
        if (held)
            *held = change.heldBefore;
        if (change.value)
            accepted->typed.push_back(*change.value);
    });
}

void NumberFields::leaveEdited(QLineEdit* box)
{
    // Typing in another field means the user left the one typed in before: its text, when the field
    // takes it, is accepted as on leaving it.
    if (lastEdited_ && lastEdited_ != box)
        if (const Field* f = find(lastEdited_))
            if (const std::optional<double> v = read(*f))
                accept(*f, *v);
    lastEdited_ = box;
}

void NumberFields::addClock(QLineEdit* box, Namer name, double min, double max, Getter get, Setter set,
                            Formatter format)
{
    addField(Field{box, std::move(name), [min, max] { return std::pair{min, max}; }, std::move(get), std::move(set),
                   format ? std::move(format) : Formatter(ClockFieldText), true, {}, {}});
}

void NumberFields::addHeld(QLineEdit* box, int nameText, double min, double max)
{
    addHeld(box, [nameText](const Texts& t) { return t.Strings(nameText); }, min, max);
}

void NumberFields::addHeld(QLineEdit* box, Namer name, double min, double max)
{
    auto held = std::make_shared<QString>(ReadNumberField(box->text(), min, max) ? box->text() : NumberFieldText(0));
    addField(Field{box, std::move(name), [min, max] { return std::pair{min, max}; },
                   [held, min, max] { return ReadNumberField(*held, min, max).value_or(0); }, {},
                   [held](double) { return *held; }, false, held, {}});
}

void NumberFields::addHeld(QLineEdit* box, Namer name, Range range)
{
    const std::pair<double, double> now = range();
    auto held = std::make_shared<QString>(ReadNumberField(box->text(), now.first, now.second) ? box->text()
                                                                                            : NumberFieldText(0));
    addField(Field{box, std::move(name), range,
                   [held, range] {
                       const std::pair<double, double> r = range();
                       return ReadNumberField(*held, r.first, r.second).value_or(0);
                   },
                   {}, [held](double) { return *held; }, false, held, {}});
}

const NumberFields::Field* NumberFields::find(const QLineEdit* box) const
{
    for (const Field& f : fields_)
        if (f.box == box)
            return &f;
    return nullptr;
}

std::optional<double> NumberFields::value(const QLineEdit* box) const
{
    const Field* f = find(box);
    if (!f)
        return std::nullopt;
    return read(*f);
}

std::optional<double> NumberFields::read(const Field& field)
{
    const auto [min, max] = field.range();
    return field.clock ? ReadClockField(field.box->text(), min, max) : ReadNumberField(field.box->text(), min, max);
}

QString NumberFields::name(const QLineEdit* box) const
{
    const Field* f = find(box);
    return f ? withoutAccelerators(f->name(texts_)) : QString();
}

QString NumberFields::withoutAccelerators(const QString& caption)
{
    QString plain;
    plain.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == u'&' && i + 1 < caption.size())
            ++i;  // the marked letter (or the second "&" of "&&") stays
        plain += caption[i];
    }
    return plain;
}

void NumberFields::showField(const Field& field)
{
    const double value = field.get();
    const QString text = field.format(value);
    if (field.box->text() != text)
        field.box->setText(text);
    accept(field, value);
}

void NumberFields::accept(const Field& field, double value)
{
    field.accepted->value = value;
    field.accepted->typed.clear();
    field.accepted->changed.reset();
    if (field.held)
        *field.held = field.box->text();
}

void NumberFields::refuse(const Field& field)
{
    // The message takes the focus away from the field, which ends its editing once more: the field
    // is checked once.
    refusing_ = true;
    const auto [min, max] = field.range();
    const QString name = withoutAccelerators(field.name(texts_));
    const QString message =
        field.clock ? texts_.Strings(ClockFieldMessageText).arg(name, ClockFieldText(min), ClockFieldText(max))
                    : NumberFieldMessage(texts_, name, field.box->text(), min, max);
    // A window that takes each keystroke into its model has taken the ones on the way to the refused
    // text: the model gets back the value the field last accepted, and the box shows it. A model that
    // holds no typed value shows what it holds.
    const Field::Accepted& accepted = *field.accepted;
    const double model = field.get();
    const bool typedIntoModel =
        accepted.value && model != *accepted.value &&
        std::any_of(accepted.typed.begin(), accepted.typed.end(),
                    [model](double typed) { return std::fabs(model - typed) <= 1e-6 * std::max(1.0, std::fabs(typed)); });
    if (typedIntoModel && !field.set) {
        // The window keeps the value itself: the accepted text in the box is what it takes back.
        const double restored = *accepted.value;
        const QString text = field.format(restored);
        if (field.box->text() != text)
            field.box->setText(text);
        accept(field, restored);
    } else {
        if (typedIntoModel)
            field.set(*accepted.value);
        showField(field);
    }
    prompt_.message(message, Buttons::Ok, Icon::Exclamation, texts_.Strings(NumberFieldTitleText));
    refusing_ = false;
}

bool NumberFields::check(QLineEdit* box)
{
    const Field* f = find(box);
    if (!f || refusing_)
        return true;
    if (const std::optional<double> v = read(*f)) {
        accept(*f, *v);
        return true;
    }
    refuse(*f);
    return false;
}

bool NumberFields::checkAll()
{
    for (const Field& f : fields_) {
        // A held box that is derived from others (disabled) or not offered (hidden) is no input.
        if (const std::optional<double> v = read(f)) {
            accept(f, *v);
            continue;
        }
        if (f.held && (!f.box->isEnabled() || f.box->isHidden()))
            continue;
        refuse(f);
        f.box->setFocus(Qt::OtherFocusReason);
        f.box->selectAll();
        return false;
    }
    return true;
}

bool NumberFields::acceptAll()
{
    if (!checkAll())
        return false;
    // Read them all before the first is stored: a setter may rewrite other boxes.
    std::vector<double> values;
    values.reserve(fields_.size());
    for (const Field& f : fields_)
        values.push_back(read(f).value_or(0));
    for (std::size_t i = 0; i < fields_.size(); ++i)
        if (fields_[i].set)
            fields_[i].set(values[i]);
    return true;
}

void NumberFields::show(QLineEdit* box)
{
    if (const Field* f = find(box))
        showField(*f);
}

void NumberFields::showAll()
{
    for (const Field& f : fields_)
        showField(f);
}

void NumberFields::showRefused()
{
    for (const Field& f : fields_)
        if (!read(f))
            showField(f);
}

}  // namespace kr7
