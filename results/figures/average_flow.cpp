/*
 * Builds a modal window with a list of four averaging kinds above a grid of three by three
 * figures, and refills the grid when another kind is chosen. The constructor makes the widgets
 * once; after that only fill runs, reading the table anew at each choice. The table is held by
 * reference and must outlive the window.
 */
#include "results/figures/average_flow.h"

#include "core/base/texts.h"
#include "core/numbers/number_format.h"
#include "core/ui/form_translation.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace kr7 {

namespace {

// The list's averaging kinds, list position = kind.
constexpr int KindTexts[4] = {8311, 8312, 8313, 8314};
// Rows: weekdays (day kind 1), weekends and holidays (2), the mean (0); columns: daytime (day part 1),
// night-time (2), whole day (0).
constexpr int RowDayKind[3] = {1, 2, 0};
constexpr int ColumnDayPart[3] = {1, 2, 0};

}  // namespace

AverageFlow::AverageFlow(const AverageFlowTable& table, const Texts& texts, QWidget* parent)
    : QDialog(parent), table_(table)
{
    setObjectName(QStringLiteral("AverageFlow"));
    setProperty("Tag", 8310);
    setModal(true);
    auto* layout = new QVBoxLayout(this);

    auto* frame = Named(new QGroupBox(this), QStringLiteral("TypeOfFlow"), 8315);
    auto* frameLayout = new QVBoxLayout(frame);
    list_ = Named(new QListWidget(frame), QStringLiteral("TypeOfFlowS"));
    for (int text : KindTexts)
        list_->addItem(texts.Strings(text));
    // The row height is taken from item 0, so the items must be in the list first; an empty list
    // would give -1.
    list_->setFixedHeight(list_->sizeHintForRow(0) * 4 + 2 * list_->frameWidth() + 4);
    frameLayout->addWidget(list_);
    layout->addWidget(frame);

    auto* grid = new QGridLayout;
    const int rowText[3] = {8316, 8317, 8318};
    const int columnText[3] = {8319, 8320, 8321};
    for (int c = 0; c < 3; ++c) {
        auto* head = Named(new QLabel(this), QStringLiteral("Descr_%1").arg(3 + c), columnText[c]);
        head->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(head, 0, 1 + c);
    }
    for (int r = 0; r < 3; ++r) {
        grid->addWidget(Named(new QLabel(this), QStringLiteral("Descr_%1").arg(r), rowText[r]), 1 + r, 0);
        for (int c = 0; c < 3; ++c) {
            // A reference to the array's slot, so the new label is kept for fill; row 1, column 2
            // is slot 5.
            QLabel*& v = values_[3 * r + c];
            v = Named(new QLabel(QStringLiteral("0.0"), this), QStringLiteral("Value_%1").arg(3 * r + c));
            v->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            v->setMinimumWidth(70);
            grid->addWidget(v, 1 + r, 1 + c);
        }
        grid->addWidget(Named(new QLabel(this), QStringLiteral("Descr_%1").arg(6 + r), 8322), 1 + r, 4);
    }
    grid->setColumnStretch(0, 1);
    layout->addLayout(grid);

    auto* buttons = new QDialogButtonBox(this);
    auto* cancel = Named(new QPushButton(buttons), QStringLiteral("Cancel"), 9432);
    buttons->addButton(cancel, QDialogButtonBox::RejectRole);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    layout->addWidget(buttons);

    // Runs after the last widget is made, since the labels and buttons are created without words.
    SetFormLanguageTexts(*this, texts);
    // The list reports row -1 when nothing is current, which is no index into the table.
    connect(list_, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0)
            fill(row);
    });
    // The list signals only a change of row, so fill(0) follows to replace the "0.0" texts in any
    // case.
    list_->setCurrentRow(0);
    fill(0);
}

// Maps each grid place to the table's own order through the two arrays: row 0, column 2 reads day
// part 0 and day kind 1, the weekdays' whole day.
void AverageFlow::fill(int t)
{
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            values_[3 * r + c]->setText(
                Format(DynamicValue(table_.values(t, ColumnDayPart[c], RowDayKind[r])), QStringLiteral("0.00")));
}

}  // namespace kr7
