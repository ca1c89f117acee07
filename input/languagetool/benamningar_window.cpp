/*
 * Builds a tabbed window in which the user replaces the program's words with their own, and moves
 * those words between the edit fields and the shared names object. The constructor creates the
 * widgets once and gives them numbered object names; loading and accepting find the fields again
 * through those names. Showing the window first sets the language texts and then fills the fields
 * from the stored names. Ok writes the fields back, saves and recalculates, while the reset button
 * only switches the user's words off. Both buttons change the same UseThis flag that is lifted for
 * a moment while the language texts are set.
 */
#include "input/languagetool/benamningar_window.h"

#include "core/base/prompt.h"
#include "core/base/texts.h"
#include "core/settings/benamningar.h"
#include "core/ui/form_translation.h"

#include <QCheckBox>
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace kr7 {

namespace {

// The language texts of the row labels: the program's own names of the rows, which are not always the
// words that the user replaces (both cooling machines are "Kylmaskiner").
constexpr int RowLabelTexts[BenämningarClass::Categories] = {
    1984, 1985, 1986, 1987, 1988, 1989, 1990, 1991, 1992, 1993, 1994, 1995, 1995, 1996,
    1997, 1998, 1999, 2000, 1993, 2001, 2002, 1993, 1994, 2003, 2004, 2005, 2006,
};

}  // namespace

BenamningarWindow::BenamningarWindow(BenämningarClass& names, Prompt& prompt, const Texts& texts,
                                     std::function<void()> renameResults, std::function<void()> recalculate,
                                     QWidget* parent)
    : QWidget(parent, Qt::Window),
      names_(names),
      prompt_(prompt),
      texts_(texts),
      renameResults_(std::move(renameResults)),
      recalculate_(std::move(recalculate))
{
    setObjectName(QStringLiteral("Benämningar"));
    setProperty("Tag", 8650);
    setWindowTitle(QStringLiteral("Benämningar"));
    // Closing only hides the window, so the same widgets serve the next show and are refilled
    // then.
    setAttribute(Qt::WA_DeleteOnClose, false);

    auto* tabs = new QTabWidget(this);
    tabs->setObjectName(QStringLiteral("SSTab1"));
    // The pages scroll, so that the window fits a small screen whatever the language's word lengths.
    const QString captions[] = {QStringLiteral("Konstruktionsdelar"), QStringLiteral("Värmeenheter"),
                                QStringLiteral("Elekrtiska enheter"), QStringLiteral("Enheter för kyla"),
                                QStringLiteral("Passiv sol- och personvärme"), QStringLiteral("Fjärrkyla"),
                                QStringLiteral("Valda ord i programmet")};
    QGridLayout* grids[7];
    for (int t = 0; t < 7; ++t) {
        auto* page = new QWidget;
        grids[t] = new QGridLayout(page);
        auto* scroll = new QScrollArea;
        scroll->setObjectName(QStringLiteral("Page_%1").arg(t));
        scroll->setWidgetResizable(true);
        scroll->setFrameShape(QFrame::NoFrame);
        // The scroll area takes ownership of the page, and the page's grid makes the fields added
        // later its children. That keeps them within reach of the recursive findChild calls on the
        // window.
        scroll->setWidget(page);
        tabs->addTab(scroll, captions[t]);
        tabs->tabBar()->setTabData(t, 8651 + t);
    }
    // Next free row of each tab. Rows count per tab while object names count over all categories:
    // if categories 0 and 1 lie on tab 0 and category 2 on tab 1, they get rows 0, 1 and 0, but
    // the names Text_0, Text_1 and Text_2.
    int rowOfTab[7] = {0, 0, 0, 0, 0, 0, 0};
    for (int i = 0; i < BenämningarClass::Categories; ++i) {
        const BenämningarClass::Category& c = BenämningarClass::standardCategory(i);
        QGridLayout* grid = grids[c.tab];
        const int row = rowOfTab[c.tab]++;
        // Each row is named by the program's own word of its category.
        auto* label = Named(new QLabel(QString::fromUtf16(c.rowLabel)), QStringLiteral("Label_%1").arg(i), RowLabelTexts[i]);
        auto* text = new QLineEdit;
        text->setObjectName(QStringLiteral("Text_%1").arg(i));
        auto* check = Named(new QCheckBox(QStringLiteral("Byt all förkomst")), QStringLiteral("Check1_%1").arg(i), 8658);
        grid->addWidget(label, row, 0);
        grid->addWidget(text, row, 1);
        grid->addWidget(check, row, 2);
    }
    QGridLayout* free = grids[6];
    auto* heading0 = Named(new QLabel(QStringLiteral("Ord som ska ersättas")), QStringLiteral("Label1_0"), 8659);
    auto* heading1 = Named(new QLabel(QStringLiteral("Ersättningsord")), QStringLiteral("Label1_1"), 8660);
    free->addWidget(heading0, 0, 0);
    free->addWidget(heading1, 0, 1);
    for (int j = 0; j < BenämningarClass::FreePairs; ++j) {
        auto* org = new QLineEdit;
        org->setObjectName(QStringLiteral("OrgText_%1").arg(j));
        auto* ny = new QLineEdit;
        ny->setObjectName(QStringLiteral("NyText_%1").arg(j));
        // Row 0 holds the two headings, so pair 0 sits in row 1.
        free->addWidget(org, j + 1, 0);
        free->addWidget(ny, j + 1, 1);
    }
    // rowCount() is the index just past the last row in use. Stretching that empty row lets it
    // take the spare height, so the filled rows stay together at the top.
    for (QGridLayout* g : grids)
        g->setRowStretch(g->rowCount(), 1);

    auto* ok = Named(new QPushButton(QStringLiteral("Ok")), QStringLiteral("Ok"), 16);
    auto* reset = Named(new QPushButton(QStringLiteral("Använd standard-text")), QStringLiteral("Reset"), 8661);
    auto* cancel = Named(new QPushButton(QStringLiteral("&Avbryt")), QStringLiteral("Cancel"), 287);
    connect(ok, &QPushButton::clicked, this, [this] { Ok_Click(); });
    connect(reset, &QPushButton::clicked, this, [this] { Reset_Click(); });
    connect(cancel, &QPushButton::clicked, this, [this] { Cancel_Click(); });

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(ok);
    buttons->addWidget(reset);
    buttons->addStretch(1);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs);
    layout->addLayout(buttons);
}

void BenamningarWindow::followLanguage()
{
    // The window sets the program's own words beside the user's: its texts are read past the user's
    // words, which would otherwise put "Element" in the row of "Radiator".
    const bool on = names_.UseThis;
    names_.UseThis = false;
    SetFormLanguageTexts(*this, texts_);
    // Puts back the earlier value rather than true, so that showing the window never turns the
    // user's words on.
    names_.UseThis = on;
}

void BenamningarWindow::showEvent(QShowEvent* event)
{
    followLanguage();
    Form_Load();
    QWidget::showEvent(event);
}

void BenamningarWindow::Form_Load()
{
    // n must not exceed Categories, since only that many Text_ and Check1_ fields exist. With n at
    // 0 neither loop runs and the fields keep what they hold.
    const int n = names_.AntalBenämningar();
    for (int i = 0; i < n; ++i) {
        findChild<QLineEdit*>(QStringLiteral("Text_%1").arg(i))->setText(names_.Benämning_Mitt_Nr(i));
        findChild<QCheckBox*>(QStringLiteral("Check1_%1").arg(i))->setChecked(names_.Benämning_ChangeAll(i) == 1);
    }
    // The free pairs are stored straight after the categories: with n at 27, pair 0 is number 27
    // and pair 1 is number 28.
    for (int j = 0; n > 0 && j < BenämningarClass::FreePairs; ++j) {
        findChild<QLineEdit*>(QStringLiteral("OrgText_%1").arg(j))->setText(names_.Benämning_Org_Nr(n + j));
        findChild<QLineEdit*>(QStringLiteral("NyText_%1").arg(j))->setText(names_.Benämning_Mitt_Nr(n + j));
    }
}

// Returns false after telling the user the file path and the reason, each taken from the names
// object's failed attempt.
bool BenamningarWindow::save()
{
    QString error;
    if (names_.SaveTextFile(&error))
        return true;
    prompt_.inform(texts_.Strings(8662) + QDir::toNativeSeparators(names_.namesFilePath()) +
                       QStringLiteral("\n") + error,
                   Icon::Exclamation);
    return false;
}

void BenamningarWindow::Ok_Click()
{
    // The flag and all fields go into the names object before the save and the callbacks, so that
    // these work with the new words.
    names_.UseThis = true;
    const int n = names_.AntalBenämningar();
    for (int i = 0; i < n; ++i) {
        names_.setBenämning_Mitt_Nr(i, findChild<QLineEdit*>(QStringLiteral("Text_%1").arg(i))->text());
        names_.setBenämning_ChangeAll(i, findChild<QCheckBox*>(QStringLiteral("Check1_%1").arg(i))->isChecked() ? 1 : 0);
    }
    for (int j = 0; n > 0 && j < BenämningarClass::FreePairs; ++j) {
        names_.setBenämning_Org_Nr(n + j, findChild<QLineEdit*>(QStringLiteral("OrgText_%1").arg(j))->text());
        names_.setBenämning_Mitt_Nr(n + j, findChild<QLineEdit*>(QStringLiteral("NyText_%1").arg(j))->text());
    }
    save();
    // Calling an empty std::function throws, so either callback may be left out. Results are
    // renamed before the recalculation starts.
    if (renameResults_)
        renameResults_();
    if (recalculate_)
        recalculate_();
    close();
}

void BenamningarWindow::Reset_Click()
{
    // The stored words stay as they are and only their use ends. Text typed since the last show is
    // not stored, and the next show overwrites it.
    names_.UseThis = false;
    save();
    if (recalculate_)
        recalculate_();
    close();
}

// Nothing is written to the names object; edits left in the fields are replaced by the stored
// words at the next show.
void BenamningarWindow::Cancel_Click()
{
    close();
}

}  // namespace kr7
