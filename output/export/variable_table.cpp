#include "output/export/variable_table.h"

#include "core/base/prompt.h"
#include "core/base/texts.h"
#include "core/files/ansi_codec.h"
#include "core/files/safe_write.h"
#include "core/ui/form_translation.h"
#include "core/ui/window_openers.h"

#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>

namespace kr7 {

namespace {

constexpr int VtCaptionText = 800, VtFileText = 801, VtCopyText = 48, VtOkText = 286, VtFileHeadText = 810,
              VtGridHeadText = 811;
// The grid shows six of the 40 columns and four classes; the first class shown goes from -50 to 46, so the
// last row reaches class 49 (24.5 °C).
constexpr int GridColumns = 6, GridRows = 4, FirstColumnMax = 40 - GridColumns + 1, FirstClassMin = -50,
              FirstClassMax = 46;

QString significantDigits(double value)
{
    return QString::number(value, 'g', 7).toUpper();
}

}  // namespace

QString ListNumber(double value, QChar decimalSign)
{
    QString text = significantDigits(std::abs(value));
    text.replace(u'.', decimalSign);
    return (value < 0 ? QStringLiteral("-") : QStringLiteral(" ")) + text + QLatin1Char(' ');
}

QString PlainNumber(double value)
{
    QString text = significantDigits(std::abs(value));
    if (text.startsWith(QStringLiteral("0.")))
        text.remove(0, 1);
    return (value < 0 ? QStringLiteral("-") : QStringLiteral(" ")) + text;
}

QByteArray VariableTableFile(const ClassVariableTable& table, const Texts& texts, QChar decimalSign)
{
    QString out = texts.Strings(VtFileHeadText) + QLatin1Char('\t');
    for (int j = 1; j <= 40; ++j)
        out += (table.names ? (*table.names)(j) : QString()) + QLatin1Char('\t');
    out += QStringLiteral("\r\n");
    // One class beyond the climate's range at each end, as far as the table reaches.
    const int first = std::max(-100, table.minClass - 1);
    const int last = std::min(100, table.maxClass + 1);
    for (int t = first; t <= last; ++t) {
        out += ListNumber(t / 2.0, decimalSign) + QLatin1Char('\t');
        for (int j = 1; j <= 40; ++j)
            out += ListNumber(table.values ? double((*table.values)(t, j)) : 0.0, decimalSign) + QLatin1Char('\t');
        out += QStringLiteral("\r\n");
    }
    return toAnsi(out);
}

VariableTableWindow::VariableTableWindow(VariableTableContext context, QWidget* parent) : QWidget(parent, Qt::Window), c_(std::move(context))
{
    setObjectName(QStringLiteral("Export"));
    setProperty("Tag", VtCaptionText);
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    for (int k = 1; k <= 1 + GridColumns; ++k)
        for (int r = 0; r <= GridRows; ++r) {
            // The heads and figures are the table's own, not texts to translate.
            auto* label = Named(new QLabel(this), QStringLiteral("L%1_%2").arg(k).arg(r));
            label->setProperty("DataText", true);
            label->setFrameShape(QFrame::Box);
            label->setMinimumWidth(90);
            if (r == 0)
                label->setWordWrap(true);
            L_[k][r] = label;
            grid->addWidget(label, r, k - 1);
        }
    VS_ = Named(new QScrollBar(Qt::Vertical, this), QStringLiteral("VS"));
    VS_->setRange(FirstClassMin, FirstClassMax);
    HS_ = Named(new QScrollBar(Qt::Horizontal, this), QStringLiteral("HS"));
    HS_->setRange(1, FirstColumnMax);
    grid->addWidget(VS_, 0, 1 + GridColumns, GridRows + 1, 1);
    grid->addWidget(HS_, GridRows + 1, 0, 1, 1 + GridColumns);
    // The main window stays usable while the table is open: every scroll reads the table again, so a
    // calculation made meanwhile shows at the next scroll.
    connect(VS_, &QScrollBar::valueChanged, this, [this] { fill(); });
    connect(HS_, &QScrollBar::valueChanged, this, [this] { fill(); });
    layout->addLayout(grid);
    layout->addStretch(1);
    auto* buttons = new QHBoxLayout;
    auto* file = Named(new QPushButton(this), QStringLiteral("File"), VtFileText);
    auto* copy = Named(new QPushButton(this), QStringLiteral("Copy"), VtCopyText);
    copy->setEnabled(false);  // it has no command
    auto* ok = Named(new QPushButton(this), QStringLiteral("OK"), VtOkText);
    connect(file, &QPushButton::clicked, this, &VariableTableWindow::File_Click);
    connect(ok, &QPushButton::clicked, this, &QWidget::hide);
    buttons->addWidget(file);
    buttons->addWidget(copy);
    buttons->addStretch();
    buttons->addWidget(ok);
    layout->addLayout(buttons);
    resize(760, 300);
}

void VariableTableWindow::Form_Load()
{
    SetFormLanguageTexts(*this, c_.texts);
    const ClassVariableTable t = c_.table ? c_.table() : ClassVariableTable{};
    // A climate colder than -25 °C starts below the bar's usual first class: the bar reaches down to it.
    VS_->setMinimum(std::min(FirstClassMin, std::max(-100, t.minClass)));
    // The climate's first class at the top; the grid is filled even when the bar already stood there.
    {
        const QSignalBlocker vertical(VS_);
        VS_->setValue(t.minClass);
    }
    fill();
}

void VariableTableWindow::fill()
{
    if (filling_)
        return;
    filling_ = true;
    const ClassVariableTable t = c_.table ? c_.table() : ClassVariableTable{};
    const int h = HS_->value();
    const int s = std::min(VS_->value(), FirstClassMax);
    L_[1][0]->setText(c_.texts.Strings(VtGridHeadText));
    for (int k = 2; k <= 1 + GridColumns; ++k)
        L_[k][0]->setText(t.names ? (*t.names)(h + k - 2) : QString());
    for (int r = 1; r <= GridRows; ++r) {
        const int v = s + r - 1;
        L_[1][r]->setText(PlainNumber(v / 2.0));
        for (int k = 2; k <= 1 + GridColumns; ++k)
            L_[k][r]->setText(PlainNumber(t.values ? double((*t.values)(v, h + k - 2)) : 0.0));
    }
    filling_ = false;
}

QString VariableTableWindow::filePath() const
{
    return QDir(c_.tempFolder).filePath(QStringLiteral("KR7_VAR.TXT"));
}

void VariableTableWindow::File_Click()
{
    const ClassVariableTable t = c_.table ? c_.table() : ClassVariableTable{};
    QDir().mkpath(c_.tempFolder);
    QString error;
    // Written whole or not at all; a failure is told rather than passed over.
    if (!WriteFileSafely(filePath(), VariableTableFile(t, c_.texts, QLocale().decimalPoint().at(0)), &error))
        c_.prompt.message(filePath() + QLatin1Char('\n') + error, Buttons::Ok, Icon::Exclamation);
}

VariableTableWindows::VariableTableWindows(VariableTableContext context) : c_(std::move(context)) {}
VariableTableWindows::~VariableTableWindows() = default;

void VariableTableWindows::open()
{
    if (!window_)
        window_ = std::make_unique<VariableTableWindow>(c_, c_.mainWindow);
    window_->Form_Load();
    window_->show();
    window_->raise();
}

void registerVariableTableWindows(WindowOpeners& openers, VariableTableWindows& windows)
{
    openers.add(QStringLiteral("MNU_exportfil"), [&windows] { windows.open(); });
}

}  // namespace kr7
