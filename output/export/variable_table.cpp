#include "output/export/variable_table.h"

#include "core/base/prompt.h"
#include "core/base/texts.h"
#include "core/files/ansi_codec.h"
#include "core/files/safe_write.h"
#include "core/ui/form_translation.h"
#include "core/ui/window_openers.h"

#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLocale>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace kr7 {

namespace {

constexpr int VtCaptionText = 800, VtFileText = 801, VtCopyText = 48, VtOkText = 286, VtFileHeadText = 810,
              VtGridHeadText = 811;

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
    grid_ = Named(new QTableWidget(this), QStringLiteral("Grid"));
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->verticalHeader()->hide();
    // The grid scrolls across the table's columns and down its classes.
    grid_->horizontalScrollBar()->setObjectName(QStringLiteral("HS"));
    grid_->verticalScrollBar()->setObjectName(QStringLiteral("VS"));
    // The main window stays usable while the table is open: every scroll reads the table again, so a
    // calculation made meanwhile shows at the next scroll.
    connect(grid_->horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] { fill(); });
    connect(grid_->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { fill(); });
    layout->addWidget(grid_, 1);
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
    resize(900, 500);
}

void VariableTableWindow::Form_Load()
{
    SetFormLanguageTexts(*this, c_.texts);
    fill();
    grid_->resizeColumnsToContents();
    // The first class of the climate at the top, the first table column at the left.
    const QSignalBlocker vertical(grid_->verticalScrollBar());
    const QSignalBlocker horizontal(grid_->horizontalScrollBar());
    grid_->verticalScrollBar()->setValue(0);
    grid_->horizontalScrollBar()->setValue(0);
}

void VariableTableWindow::fill()
{
    if (filling_)
        return;
    filling_ = true;
    const ClassVariableTable t = c_.table ? c_.table() : ClassVariableTable{};
    // The whole table in one scrolling grid: the classes of the climate down, the 40 columns across.
    const int first = std::max(-100, t.minClass);
    const int last = std::min(100, std::max(t.minClass, t.maxClass));
    grid_->setColumnCount(41);
    grid_->setRowCount(last - first + 1);
    QStringList heads{c_.texts.Strings(VtGridHeadText)};
    for (int j = 1; j <= 40; ++j)
        heads << (t.names ? (*t.names)(j) : QString());
    grid_->setHorizontalHeaderLabels(heads);
    grid_->horizontalHeader()->setProperty("DataText", true);
    const auto put = [this](int row, int column, const QString& text) {
        if (QTableWidgetItem* item = grid_->item(row, column))
            item->setText(text);
        else
            grid_->setItem(row, column, new QTableWidgetItem(text));
    };
    for (int v = first; v <= last; ++v) {
        put(v - first, 0, PlainNumber(v / 2.0));
        for (int j = 1; j <= 40; ++j)
            put(v - first, j, PlainNumber(t.values ? double((*t.values)(v, j)) : 0.0));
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
