/*
 * Builds two small dialogs in code and connects their controls. In the first, each change of the
 * factor text is turned into 25 hourly levels, which the picture keeps and paints; in the second,
 * a button's own label is what goes to the clipboard. Both translate themselves when built and
 * again at each showing.
 */
#include "input/building_dialogs/small_tools.h"

#include "core/ui/binding.h"
#include "core/ui/form_translation.h"
#include "model/envelope/internal_mass_curve.h"

#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include <optional>

namespace kr7 {

// Hours -1..25 across, level -1..11 upwards; the two periods as outlines and the curve over them.
class InternalMassPicture : public QWidget {
public:
    explicit InternalMassPicture(QWidget* parent) : QWidget(parent)
    {
        setMinimumSize(320, 200);
        // A plain child widget does not paint its palette's background by itself; without this the
        // white set below would not show.
        setAutoFillBackground(true);
        QPalette p = palette();
        p.setColor(QPalette::Window, Qt::white);
        setPalette(p);
    }
    void setCurve(const std::array<double, 25>& y)
    {
        curve_ = y;
        update();
    }
    std::optional<std::array<double, 25>> curve_;

protected:
    void paintEvent(QPaintEvent*) override
    {
        // Before the first curve the picture stays blank, without the period outlines.
        if (!curve_)
            return;
        QPainter p(this);
        // Leaves a margin of one hour and one level on each side and turns the level axis upwards.
        // At 320 x 200 pixels, hour 0 at level 10 lands at about (12.3, 16.7) and hour 24 at level
        // 0 at about (307.7, 183.3).
        auto at = [this](double t, double y) { return QPointF((t + 1) / 26 * width(), (11 - y) / 12 * height()); };
        p.setPen(QPen(Qt::black, 1));
        p.drawRect(QRectF(at(0, 10), at(10, 0)));
        p.drawRect(QRectF(at(10, 10), at(24, 0)));
        p.setPen(QPen(palette().color(QPalette::WindowText), 1));
        // 25 points give 24 lines; starting at 1 keeps t - 1 within the array.
        for (int t = 1; t <= 24; ++t)
            p.drawLine(at(t - 1, (*curve_)[std::size_t(t - 1)]), at(t, (*curve_)[std::size_t(t)]));
    }
};

BerInreTyngd::BerInreTyngd(const Texts& texts, QWidget* parent) : QDialog(parent), texts_(texts)
{
    setObjectName(QStringLiteral("BerInreTyngd"));
    setProperty("Tag", 9988);
    auto* layout = new QVBoxLayout(this);
    auto* frame = Named(new QGroupBox(this), QStringLiteral("Frame1"), 320);
    auto* inFrame = new QHBoxLayout(frame);
    // The starting "0" is set before the change handler is connected, so it draws nothing and
    // drawnCurve() stays null until the text changes.
    auto* factor = Named(new QLineEdit(QStringLiteral("0"), frame), QStringLiteral("kurvfaktor"));
    inFrame->addWidget(factor);
    layout->addWidget(frame);
    graf_ = Named(new InternalMassPicture(this), QStringLiteral("graf"));
    layout->addWidget(graf_, 1);
    auto* buttons = new QHBoxLayout;
    auto* ok = Named(new QPushButton(this), QStringLiteral("ok"), 247);
    auto* cancel = Named(new QPushButton(this), QStringLiteral("Cancel"), 15);
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    SetFormLanguageTexts(*this, texts);
    onChange(factor, [this](const QString& text) { graf_->setCurve(envelope::InternalMassCurve(envelope::CurveFactorOf(text))); });
    // Both only hide the window: the factor and its curve are there at the next showing.
    onClick(ok, [this] { hide(); });
    onClick(cancel, [this] { hide(); });
}

const std::array<double, 25>* BerInreTyngd::drawnCurve() const
{
    // Points into the picture's own copy: a later change of the factor overwrites the values
    // behind it, and it must not be used after the window is gone.
    return graf_->curve_ ? &*graf_->curve_ : nullptr;
}

void BerInreTyngd::showEvent(QShowEvent* event)
{
    SetFormLanguageTexts(*this, texts_);
    QDialog::showEvent(event);
}

Spcialesign::Spcialesign(const Texts& texts, QWidget* parent) : QDialog(parent), texts_(texts)
{
    setObjectName(QStringLiteral("Spcialesign"));
    setProperty("Tag", 9989);
    auto* layout = new QHBoxLayout(this);
    const char16_t signs[] = {u'\u00B0', u'\u00B2', u'\u00B3', u'\u00B1', u'\u00BD'};
    // The count must match signs, and the index becomes part of the button's name: specsignz_1 is
    // the ² button.
    for (int i = 0; i < 5; ++i) {
        auto* b = Named(new QPushButton(QString(QChar(signs[i])), this), QStringLiteral("specsignz_%1").arg(i));
        b->setFixedSize(40, 40);
        layout->addWidget(b);
        // b is captured by value because the loop variable is gone when the click comes. Each
        // click replaces the clipboard's content and leaves the window open.
        onClick(b, [b] {
            QClipboard* clipboard = QApplication::clipboard();
            clipboard->clear();
            clipboard->setText(b->text());
        });
    }
    auto* cancel = Named(new QPushButton(this), QStringLiteral("cancel"), 287);
    layout->addWidget(cancel);
    SetFormLanguageTexts(*this, texts);
    onClick(cancel, [this] { reject(); });
}

void Spcialesign::showEvent(QShowEvent* event)
{
    SetFormLanguageTexts(*this, texts_);
    QDialog::showEvent(event);
}

}  // namespace kr7
