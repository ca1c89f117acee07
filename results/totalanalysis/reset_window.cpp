#include "results/totalanalysis/reset_window.h"

#include "model/totalanalysis/total_analys.h"

#include "core/base/texts.h"
#include "core/ui/form_translation.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

namespace kr7 {

TotalAnalys_Reset::TotalAnalys_Reset(TotalResetContext context, QWidget* parent)
    : QDialog(parent), c_(std::move(context))
{
    setObjectName(QStringLiteral("TotalAnalys_Reset"));
    // The question is the window's whole content: it has no caption of its own.
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Named(new QLabel(this), QStringLiteral("Label1"), 4731));
    const int captions[3] = {4732, 4734, 4733};
    for (int i : {0, 2, 1}) {
        choice_[i] = Named(new QPushButton(this), QStringLiteral("ValAvByggnadDo_%1").arg(i), captions[i]);
        QFont bold = choice_[i]->font();
        bold.setBold(true);
        choice_[i]->setFont(bold);
        layout->addWidget(choice_[i]);
        connect(choice_[i], &QPushButton::clicked, this, [this, i] { ValAvByggnadDo_Click(i); });
    }
    panel_ = Named(new QWidget(this), QStringLiteral("AllaÅtgärder"));
    auto* panelLayout = new QVBoxLayout(panel_);
    auto* buttons = new QHBoxLayout;
    auto* ok = Named(new QPushButton(panel_), QStringLiteral("Ok"), 16);
    auto* cancel = Named(new QPushButton(panel_), QStringLiteral("Cancel"), 15);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    buttons->addStretch();
    panelLayout->addLayout(buttons);
    auto* scroll = new QScrollArea(panel_);
    scroll->setWidgetResizable(true);
    list_ = new QWidget(scroll);
    new QGridLayout(list_);
    scroll->setWidget(list_);
    panelLayout->addWidget(scroll);
    layout->addWidget(panel_, 1);
    layout->addStretch();
    panel_->hide();
    connect(ok, &QPushButton::clicked, this, &TotalAnalys_Reset::Ok_Click);
    connect(cancel, &QPushButton::clicked, this, [this] { showPanel(false); });
    resize(620, 260);
    SetFormLanguageTexts(*this, c_.texts);
}

void TotalAnalys_Reset::Form_Load(const TotalAnalysClass& analysis)
{
    analysis_ = &analysis;
    choice_[1]->setVisible(analysis.AntalImplementeringar > 0);
    showPanel(false);
}

void TotalAnalys_Reset::showPanel(bool on)
{
    panel_->setVisible(on);
    // The list of measures takes the room it needs; the three choices alone make a small window.
    resize(on ? QSize(760, 520) : QSize(620, 260));
    // The grown window stays on the screen.
    if (const QScreen* s = screen(); s && isVisible()) {
        const QRect room = s->availableGeometry();
        QRect frame = frameGeometry();
        frame.moveBottom(std::min(frame.bottom(), room.bottom()));
        frame.moveTop(std::max(frame.top(), room.top()));
        move(frame.topLeft());
    }
    for (QPushButton* b : choice_)
        b->setEnabled(!on);
}

void TotalAnalys_Reset::ValAvByggnadDo_Click(int index)
{
    if (!analysis_)
        return;
    const TotalAnalysClass& a = *analysis_;
    if (index == 0) {
        if (c_.load(-1, {}, QStringLiteral("Totalanalys Reset 2")))
            accept();
        return;
    }
    if (index == 1) {
        // The treated building: the implemented measures, in their order, on the building as the
        // program holds it now.
        std::vector<int> steps;
        for (int n = 1; n <= a.AntalÅtgärderValda; ++n)
            steps.push_back(a.ValdÅtgärd(n));
        if (c_.apply(steps, QStringLiteral("Totalanalys Reset 3")))
            accept();
        return;
    }
    // The first forty measures can be chosen, each ticked when the run placed it.
    auto* grid = static_cast<QGridLayout*>(list_->layout());
    for (QCheckBox* b : ticks_)
        b->deleteLater();
    ticks_.clear();
    // Twenty to a column, the first twenty at the left.
    constexpr int rows = 20;
    const int shown = std::min<int>(MaxChosenMeasures, a.AntalÅtgärder);
    for (int m = 1; m <= shown; ++m) {
        const TotalAnalysÅtgärdClass* x = a.Åtgärder.at(m);
        auto* b = Named(new QCheckBox(x ? x->Namn : QString(), list_), QStringLiteral("Åtg_%1").arg(m - 1));
        b->setProperty("DataText", true);  // the measure's own name, in no language file
        b->setChecked(x && x->OrdningsPlats != 0);
        grid->addWidget(b, (m - 1) % rows, (m - 1) / rows);
        ticks_.push_back(b);
    }
    // The boxes stand at the top left however few there are.
    grid->setRowStretch(rows, 1);
    grid->setColumnStretch(std::max(1, (shown + rows - 1) / rows), 1);
    showPanel(true);
}

void TotalAnalys_Reset::Ok_Click()
{
    std::vector<int> chosen;
    for (std::size_t i = 0; i < ticks_.size(); ++i)
        if (ticks_[i]->isChecked())
            chosen.push_back(int(i) + 1);
    if (c_.load(-1, chosen, QStringLiteral("Totalanalys Reset 1")))
        accept();
}

}  // namespace kr7
