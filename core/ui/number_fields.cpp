#include "core/ui/number_fields.h"

#include "core/base/errors.h"
#include "core/base/prompt.h"
#include "core/base/texts.h"
#include "core/numbers/num_value.h"

#include <QApplication>
#include <QLineEdit>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <limits>

namespace kr7 {

std::optional<double> ReadNumberField(const QString& text, double min, double max)
{
    // Blanks, tabs and line feeds are no part of a number wherever they stand, as in the program's
    // leading-number reading; a comma is a decimal point.
    QString s;
    s.reserve(text.size());
    for (const QChar c : text)
        if (c != u' ' && c != u'\t' && c != u'\n' && c != u'\r' && c != QChar(0x00a0))
            s += c == u',' ? u'.' : c;
    static const QRegularExpression number(QStringLiteral(R"(^[+-]?(\d+\.?\d*|\.\d+)([eEdD][+-]?\d+)?$)"));
    if (!number.match(s).hasMatch())
        return std::nullopt;
    double v = 0;
    try {
        v = NumValueSimple(s);
    } catch (const RuntimeError&) {
        return std::nullopt;  // too large for a number
    }
    if (!std::isfinite(v) || v < min || v > max)
        return std::nullopt;
    return v;
}

QString NumberFieldText(double value)
{
    return QString::number(value, 'g', 7);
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
    const std::optional<double> hours = noHours ? std::optional<double>(0) : ReadNumberField(hoursText, 0, huge);
    // Minutes of an hour, so below 60; a text with a second colon is refused here.
    const std::optional<double> minutes = noMinutes ? std::optional<double>(0) : ReadNumberField(minutesText, 0, 60);
    if (!hours || !minutes || *minutes >= 60)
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
    fields_.push_back(Field{box, std::move(name), std::move(range), std::move(get), std::move(set), std::move(format), false, {}});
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

void NumberFields::addClock(QLineEdit* box, Namer name, double min, double max, Getter get, Setter set,
                            Formatter format)
{
    add(box, std::move(name), min, max, std::move(get), std::move(set), format ? std::move(format) : ClockFieldText);
    fields_.back().clock = true;
}

void NumberFields::addHeld(QLineEdit* box, int nameText, double min, double max)
{
    addHeld(box, [nameText](const Texts& t) { return t.Strings(nameText); }, min, max);
}

void NumberFields::addHeld(QLineEdit* box, Namer name, double min, double max)
{
    auto held = std::make_shared<QString>(ReadNumberField(box->text(), min, max) ? box->text() : NumberFieldText(0));
    add(box, std::move(name), min, max, [held, min, max] { return ReadNumberField(*held, min, max).value_or(0); }, {},
        [held](double) { return *held; });
    fields_.back().held = held;
    connect(box, &QLineEdit::textChanged, this, [held, min, max](const QString& text) {
        if (ReadNumberField(text, min, max))
            *held = text;
    });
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
    return f ? f->name(texts_) : QString();
}

void NumberFields::showField(const Field& field)
{
    const QString text = field.format(field.get());
    if (field.box->text() != text)
        field.box->setText(text);
}

void NumberFields::refuse(const Field& field)
{
    // The message takes the focus away from the field, which ends its editing once more: the field
    // is checked once.
    refusing_ = true;
    const auto [min, max] = field.range();
    const QString message =
        field.clock ? texts_.Strings(ClockFieldMessageText).arg(field.name(texts_), ClockFieldText(min), ClockFieldText(max))
                    : texts_.Strings(NumberFieldMessageText).arg(field.name(texts_), NumberFieldText(min), NumberFieldText(max));
    showField(field);
    prompt_.message(message, Buttons::Ok, Icon::Exclamation, texts_.Strings(NumberFieldTitleText));
    refusing_ = false;
}

bool NumberFields::check(QLineEdit* box)
{
    const Field* f = find(box);
    if (!f || refusing_)
        return true;
    if (read(*f))
        return true;
    refuse(*f);
    return false;
}

bool NumberFields::checkAll()
{
    for (const Field& f : fields_) {
        // A held box that is derived from others (disabled) or not offered (hidden) is no input.
        if (read(f) || (f.held && (!f.box->isEnabled() || f.box->isHidden())))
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

}  // namespace kr7
