/*
 * Builds a window of buttons from a fixed table and lets each button's design caption, not the
 * text shown on it, decide what a click does. The constructor creates the buttons once; loading
 * then sets their text, enabled state and tooltip again at each showing, from the language texts
 * and the action map as they stand then. A click either reports that the function is missing and
 * leaves the window open, or runs the action stored for the caption, if any, and closes.
 */
#include "app/test_function_form.h"

#include "app/mainwindow/menu_tree.h"
#include "core/base/prompt.h"
#include "core/base/texts.h"
#include "core/numbers/num_value.h"

#include <QGridLayout>
#include <QPushButton>

namespace kr7 {

namespace {

// The index ties a button to its caption and its click, so the order of the table's rows doesn't
// matter. Column stands before row: {16, "Exit", 0, 18} is the left column, row 18.
struct LauncherButton {
    int index;
    const char* caption;  // the design caption, which decides the action
    int column;           // 0, 1, 2 from the left
    int row;              // top to bottom in steps of a button
};

// The 34 buttons in three columns.
constexpr LauncherButton LauncherButtons[] = {
    {0, "Control batch", 2, 0},          {1, "33", 2, 1},
    {2, "SideBuilding", 2, 2},           {3, "StandardClimateFiles", 2, 3},
    {4, "Manuell Lagra / Spara", 2, 4},  {5, "5103", 2, 5},
    {6, "3541", 2, 6},                      {7, "NUMERICAL PRESENTATION", 2, 7},
    {8, "7101", 2, 8},                      {9, "Kommandotolk", 2, 9},
    {10, "Auto Calculation Mode", 2, 10}, {11, "Återställ Bakup 1 (nyaste)", 2, 11},
    {12, "Återställ Bakup 2", 2, 12},    {13, "Återställ Bakup 3 (älsta)", 2, 13},
    {14, "BEN (Under utveckling, internt)", 2, 14}, {15, "Senario mode", 2, 15},
    {16, "Exit", 0, 18},                   {17, "Feby Minienergihus", 2, 16},
    {18, "Feby Nollenergihus", 2, 17},   {19, "Feby Passivhus", 2, 18},
    {20, "Sol och person värme", 1, 0},  {21, "3545", 1, 1},
    {22, "103", 1, 2},                      {23, "Parametriska studier", 1, 3},
    {24, "Byggnaden", 1, 4},             {25, "Uppvärmningsenheter", 1, 5},
    {26, "Varmvatten version 2017", 1, 15}, {27, "76", 1, 14},
    {28, "76", 0, 0},                       {29, "Egen klimatfil", 0, 1},
    {30, "Skuggmodell 5", 1, 6},         {31, "BBR 5", 1, 7},
    {32, "Benämningar", 1, 8},           {33, "TAXA", 1, 9},
};

// The buttons that answer "not implemented" and leave the launcher open.
bool notImplemented(const QString& caption)
{
    // Whole design captions are compared, so "76" covers both button 27 and button 28.
    for (const char* c : {"103", "Parametriska studier", "Byggnaden", "Uppvärmningsenheter", "76"})
        if (caption == QString::fromUtf8(c))
            return true;
    return false;
}

// The buttons whose only action is to close the launcher.
bool closesOnly(const QString& caption)
{
    // Only the enabling asks this; a click on one of these reaches the close because no other
    // branch stops it.
    for (const char* c : {"Exit", "NUMERICAL PRESENTATION", "Skuggmodell 5", "BBR 5"})
        if (caption == QString::fromUtf8(c))
            return true;
    return false;
}

constexpr int NotImplementedText = 8201;

}  // namespace

TestFunctionForm::TestFunctionForm(const Texts* texts, Prompt* prompt, QWidget* parent)
    : QWidget(parent, Qt::Window), texts_(texts), prompt_(prompt)
{
    setObjectName(QStringLiteral("TestFunctionForm"));
    setWindowTitle(QStringLiteral("Test av nya menyer"));
    // The list gets its full length first, since the loop below assigns by index and not in rising
    // order.
    for (int i = 0; i < 100; ++i)
        DesignCaptions << QString();
    auto* grid = new QGridLayout(this);
    for (const LauncherButton& b : LauncherButtons) {
        const QString caption = QString::fromUtf8(b.caption);
        DesignCaptions[b.index] = caption;
        auto* button = new QPushButton(caption, this);
        button->setObjectName(QStringLiteral("Meny_%1").arg(b.index));
        button->setMinimumWidth(240);
        grid->addWidget(button, b.row, b.column);
        buttons_[b.index] = button;
        const int index = b.index;
        connect(button, &QPushButton::clicked, this, [this, index] { Meny_Click(index); });
    }
    // Must follow the loop that fills the button map. The actions are still empty here, so buttons
    // that need one stay disabled until a later load.
    Form_Load();
}

void TestFunctionForm::showEvent(QShowEvent* event)
{
    Form_Load();
    QWidget::showEvent(event);
}

void TestFunctionForm::Form_Load()
{
    // The launcher's caption is its own, in every language.
    setWindowTitle(QStringLiteral("Test av nya menyer"));
    for (auto& [index, button] : buttons_) {
        const QString& caption = DesignCaptions[index];
        // A caption with a leading number above 0 shows that language text; any other caption is the
        // tool's own name and shows as it was designed, in every language.
        const double number = Val(caption);
        // "33" shows language text 33, while "BBR 5" begins with a letter, counts as 0 and stays
        // as designed.
        const bool translated = texts_ && number > 0 && number < 32768;
        button->setText(translated ? texts_->Strings(int(number)) : caption);
        button->setProperty("DataText", !translated);
        const bool works = closesOnly(caption) || notImplemented(caption) || actions.count(caption) > 0;
        button->setEnabled(works);
        // Setting an empty tooltip clears the one left by an earlier load, once an action has been
        // added.
        button->setToolTip(works || !texts_ ? QString() : texts_->Strings(MenuComesLaterText));
    }
}

void TestFunctionForm::Meny_Click(int index)
{
    const QString caption = index >= 0 && index < DesignCaptions.size() ? DesignCaptions[index] : QString();
    // Tested before the action map, so an action stored under one of these captions is not run.
    if (notImplemented(caption)) {
        if (prompt_ && texts_)
            prompt_->message(texts_->Strings(NotImplementedText), Buttons::Ok, Icon::None);
        return;
    }
    if (const auto found = actions.find(caption); found != actions.end() && found->second)
        found->second();
    close();
}

}  // namespace kr7
