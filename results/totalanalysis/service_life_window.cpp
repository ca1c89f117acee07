/*
 * Builds a small dialog that collects a number of years and a colour and appends them as one more
 * class to the analysis it was given by reference. The constructor lays out the controls and wires
 * them; picking a colour changes only the dialog's own state. The analysis is written in Ok_Click
 * alone, after the years have passed the field check, the search for an equal class and the limit
 * on the number of classes.
 */
#include "results/totalanalysis/service_life_window.h"

#include "model/totalanalysis/total_analys.h"

#include "core/base/prompt.h"
#include "core/base/texts.h"
#include "core/ui/form_translation.h"
#include "core/ui/number_fields.h"
#include "model/project/input_ranges.h"

#include <QColorDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace kr7 {

namespace {
constexpr int ClassesFullText = 3856;
// The window's own "Cancel", in both languages.
constexpr int CancelText = 3032;
}  // namespace

// Packs the three channels and drops alpha: red 255, green 128, blue 0 gives 255 + 128 * 256 =
// 33023.
std::int32_t ColourValue(const QColor& c) { return c.red() | (c.green() << 8) | (c.blue() << 16); }

TotalAnalysAddBrukstid::TotalAnalysAddBrukstid(TotalAnalysClass& analysis, Prompt& prompt, const Texts& texts,
                                               QWidget* parent)
    : QDialog(parent), analysis_(analysis), prompt_(prompt), texts_(texts)
{
    setObjectName(QStringLiteral("TotalAnalysAddBrukstid"));
    setProperty("Tag", 4729);
    auto* grid = new QGridLayout(this);
    grid->addWidget(Named(new QLabel(this), QStringLiteral("BrukstidLabel"), 4730), 0, 0, 1, 2);
    grid->addWidget(Named(new QLabel(this), QStringLiteral("BrukstidÅrLabel"), 4750), 1, 0);
    years_ = Named(new QLineEdit(QStringLiteral("0"), this), QStringLiteral("BrukstiderÅrText"));
    grid->addWidget(years_, 1, 1);
    grid->addWidget(Named(new QLabel(this), QStringLiteral("BrukstidFärgLabel"), 4751), 2, 0);
    colourBox_ = Named(new QPushButton(this), QStringLiteral("BrukstiderFärgText"));
    colourBox_->setAutoFillBackground(true);
    grid->addWidget(colourBox_, 2, 1);
    auto* buttons = new QHBoxLayout;
    auto* ok = Named(new QPushButton(this), QStringLiteral("Ok"), 16);
    auto* cancel = Named(new QPushButton(this), QStringLiteral("Cancel"), CancelText);
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    grid->addLayout(buttons, 3, 0, 1, 2);
    // A default that callers may replace after construction. QColorDialog reports a cancel as an
    // invalid colour, which becomes an empty optional here.
    chooseColour = [this](const QColor& start) -> std::optional<QColor> {
        const QColor c = QColorDialog::getColor(start, this);
        if (!c.isValid())
            return std::nullopt;
        return c;
    };
    // The years are held in the box until OK: a text that is no number of years is refused there.
    cancel->setProperty("CancelsInput", true);
    fields_ = std::make_unique<NumberFields>(prompt_, texts_, this);
    fields_->addHeld(years_, 4750, 0, input_ranges::SingleMax);
    connect(colourBox_, &QPushButton::clicked, this, &TotalAnalysAddBrukstid::pickColour);
    connect(ok, &QPushButton::clicked, this, &TotalAnalysAddBrukstid::Ok_Click);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    SetFormLanguageTexts(*this, texts_);
    // Wide enough for its title beside the title bar's buttons.
    setMinimumWidth(fontMetrics().horizontalAdvance(windowTitle()) + 200);
    colourBox_->setStyleSheet(QStringLiteral("background-color: %1").arg(colour_.name()));
}

// Defined here because unique_ptr needs the complete NumberFields type to delete it, and the
// header only forward-declares it.
TotalAnalysAddBrukstid::~TotalAnalysAddBrukstid() = default;

void TotalAnalysAddBrukstid::pickColour()
{
    // An empty chooser counts as a cancel, since calling an empty std::function would throw;
    // colour_ and the button then stay unchanged.
    if (const std::optional<QColor> c = chooseColour ? chooseColour(colour_) : std::nullopt) {
        colour_ = *c;
        colourBox_->setStyleSheet(QStringLiteral("background-color: %1").arg(colour_.name()));
    }
}

void TotalAnalysAddBrukstid::Ok_Click()
{
    if (!fields_->acceptAll())
        return;
    // Narrowed to float before the search, so the number compared is the same one that is stored
    // below.
    const float years = static_cast<float>(fields_->value(years_).value_or(0));
    for (int n = 1; n <= analysis_.AntalBrukstider; ++n)
        if (analysis_.BrukstidsTid(n) == years) {
            prompt_.message(texts_.Strings(4767).arg(QLocale::system().toString(years)));
            return;
        }
    // The class tables end at 255: the user is told rather than left with a button that does nothing.
    if (analysis_.AntalBrukstider >= 255) {
        prompt_.message(texts_.Strings(ClassesFullText));
        return;
    }
    // Classes are numbered from 1, so the raised count is also the new class's index: with 3
    // classes, the new one is written at 4.
    ++analysis_.AntalBrukstider;
    analysis_.BrukstidsTid(analysis_.AntalBrukstider) = years;
    analysis_.BrukstidsFärg(analysis_.AntalBrukstider) = ColourValue(colour_);
    // The listener is optional and runs once years and colour are both stored, before the dialog
    // closes.
    if (added)
        added(analysis_.AntalBrukstider);
    accept();
}

}  // namespace kr7
