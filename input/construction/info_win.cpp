#include "input/construction/info_win.h"

#include "core/base/texts.h"
#include "core/numbers/num_value.h"
#include "core/numbers/number_format.h"
#include "core/ui/form_translation.h"
#include "core/ui/number_fields.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

namespace kr7 {

namespace {
constexpr int InfoWinCaption = 1819, InfoWinWindowArea = 1828, InfoWinFacadeArea = 1826, InfoWinRatio = 1827;
constexpr int InfoWinSquareMetres = 6806;
// South, east, west and north, then the sum: each facade's share of the building area, in its own words.
constexpr int InfoWinShares[5] = {9044, 9045, 9046, 9047, 9048};
}  // namespace

WindowKeyFigures KeyFiguresOf(const std::array<double, 4>& windows, const std::array<double, 4>& facades,
                              double buildingArea)
{
    WindowKeyFigures f;
    for (int d = 0; d < 4; ++d) {
        f.windowArea += windows[std::size_t(d)];
        f.facadeArea += facades[std::size_t(d)];
    }
    // The ratio of the two sums as their boxes show them, cut down, not rounded, to one decimal: the
    // areas typed in single precision add up to a little less than they show (12.7 + 4.1 m² to
    // 16.7999997), which cut down on 100 m² of facade would give 16.7 % beside a window area of 16.8 m².
    const double shownWindows = WholeNumber(NumberFieldText(f.windowArea)).value_or(0);
    const double shownFacades = WholeNumber(NumberFieldText(f.facadeArea)).value_or(0);
    f.ratio = shownFacades > 0 ? std::floor(1000.0 * shownWindows / shownFacades) / 10.0 : -1.0;
    const double area = buildingArea + 0.00001;
    for (int d = 0; d < 4; ++d)
        f.shares[std::size_t(d)] = 100.0 * windows[std::size_t(d)] / area;
    // The sum's share from the window area as its box shows it, as the ratio above.
    f.shares[4] = 100.0 * shownWindows / area;
    return f;
}

InfoWin::InfoWin(const WindowKeyFigures& figures, const Texts& texts, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("InfoWin"));
    setProperty("Tag", InfoWinCaption);
    setStyleSheet(QStringLiteral("QDialog { background: rgb(255, 255, 192); }"));
    auto* outer = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    auto row = [&](int r, const QString& name, QLabel* label, const QString& unit) {
        auto* box = Named(new QLineEdit(this), name);
        box->setReadOnly(true);
        box->setMaximumWidth(110);
        grid->addWidget(label, r, 0);
        grid->addWidget(box, r, 1);
        grid->addWidget(new QLabel(unit, this), r, 2);
        return box;
    };
    auto caption = [&](const QString& name, int text) { return Named(new QLabel(this), name, text); };
    TotWinArea = row(0, QStringLiteral("TotWinArea"), caption(QStringLiteral("Label1"), InfoWinWindowArea), texts.Strings(InfoWinSquareMetres));
    TotWallArea = row(1, QStringLiteral("TotWallArea"), caption(QStringLiteral("Label2"), InfoWinFacadeArea), texts.Strings(InfoWinSquareMetres));
    TotWinPart = row(2, QStringLiteral("TotWinPart"), caption(QStringLiteral("Label3"), InfoWinRatio), QStringLiteral("%"));
    for (int k = 0; k < 5; ++k) {
        auto* label = caption(QStringLiteral("Label4_%1").arg(k), InfoWinShares[k]);
        Text1[std::size_t(k)] = row(3 + k, QStringLiteral("Text1_%1").arg(k), label, QStringLiteral("%"));
    }
    outer->addLayout(grid);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    auto* close = Named(new QPushButton(this), QStringLiteral("close"), 287);
    buttons->addWidget(close);
    outer->addLayout(buttons);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    SetFormLanguageTexts(*this, texts);
    setWindowTitle(texts.Strings(InfoWinCaption));

    TotWinArea->setText(NumberFieldText(figures.windowArea));
    TotWallArea->setText(NumberFieldText(figures.facadeArea));
    TotWinPart->setText(NumberFieldText(figures.ratio));
    for (int k = 0; k < 5; ++k)
        Text1[std::size_t(k)]->setText(Format(figures.shares[std::size_t(k)], QStringLiteral("0.0")));
}

}  // namespace kr7
