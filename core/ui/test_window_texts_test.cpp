/*
 * Tests the search for window texts that do not come from the language, in three layers. First the
 * matcher gets rows of shown texts with the answer expected, against a few language texts the test
 * puts in. Then a fixture builds a small window whose captions start as English words its Swedish
 * table lacks, and UnboundTexts walks it; wherever an empty result is expected,
 * SetFormLanguageTexts has to run first. The last test loads the shipped language files
 * themselves.
 */
#include "core/ui/test_window_texts.h"

#include "core/ui/form_translation.h"
#include "core/ui/number_fields.h"
#include "core/ui/test_texts.h"

#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace kr7 {
namespace {

using testing::LanguageTextSet;
using testing::UnboundTexts;

TEST(LanguageTextSet, TextsAndTextsJoinedByNumbersAndPunctuation)
{
    const testing::MapTexts texts{{10, QStringLiteral("Schema för belysning")}, {11, QStringLiteral("Vardagar")},
                                  {12, QStringLiteral("Effekt [W/m²]")}, {13, QStringLiteral("&Avbryt")},
                                  {14, QStringLiteral("Helfart")}};
    const LanguageTextSet set(texts);
    struct Case { const char* text; bool bound; };
    // "Schema för belysning Vardagar" is bound in steps: the first text reaches position 20, the
    // blank 21, and "Vardagar" the end at 29. "Helfartx" fails because a piece may not end between
    // two letters, and "Vardagar Weekdays" because no text starts at the "W". "Helfart <15>" would
    // pass as a text plus punctuation and digits, but the mark of a missing text is looked for
    // first and rejects the whole.
    const Case cases[] = {
        {"Schema för belysning", true},          {"Schema för belysning Vardagar", true},
        {"Effekt [W/m²]", true},                 {"&Avbryt", true},
        {"Avbryt", true},                        {"Helfart: 12,5", true},
        {"12:00", true},                         {"▲", true},
        {"(Vardagar) - Helfart", true},          {"Cancel", false},
        {"Schema för belysningar", false},       {"Helfartx", false},
        {"Effekt [W/m", false},                  {"<2233>", false},
        {"Helfart <15>", false},                 {"Vardagar Weekdays", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(set.isBound(QString::fromUtf8(c.text)), c.bound) << c.text;
}

TEST(LanguageTextSet, TheEntriesOfAListText)
{
    const testing::MapTexts texts{{30, QStringLiteral("Nedåt|Vågrät|Uppåt")}};
    const LanguageTextSet set(texts);
    struct Case { const char* text; bool bound; };
    // The entries are bound one by one and the undivided text as well; "Ned" is only the beginning
    // of an entry and does not count.
    const Case cases[] = {{"Nedåt", true}, {"Uppåt", true}, {"Nedåt|Vågrät|Uppåt", true}, {"Lodrät", false}, {"Ned", false}};
    for (const Case& c : cases)
        EXPECT_EQ(set.isBound(QString::fromUtf8(c.text)), c.bound) << c.text;
}

TEST(LanguageTextSet, TextsWithPlacesForNumbers)
{
    const testing::MapTexts texts{{20, QStringLiteral("Minsta möjliga effekt är %1")},
                                  {21, QStringLiteral("Tanken räcker i %1 timmar vid %2")},
                                  {22, QStringLiteral(" och %1 timmar")},
                                  {23, QStringLiteral("%1st lägenheter")},
                                  {24, QStringLiteral("%1: %2")}};
    const LanguageTextSet set(texts);
    struct Case { const char* text; bool bound; };
    // In the second row the place %2 stands last in its text, so it takes all of "10 l/m och 2,0
    // timmar", and text 22 is not needed for the match. Text 23 begins with a place, so it has no
    // fixed beginning to compare and its pattern is tried directly: "12" fills the place.
    const Case cases[] = {
        {"Minsta möjliga effekt är 12,5 kW", true},
        {"Tanken räcker i 3,0 timmar vid 10 l/m och 2,0 timmar", true},
        {"12st lägenheter", true},
        {"Minsta möjliga effekt är ", false},      // an empty place is no filled text
        {"Tanken räcker i 3,0 timmar", false},     // a piece after a place is missing
        {"Lowest power is 12,5 kW", false},
        {"Anything: at all", false},                // places and punctuation alone bind nothing
    };
    for (const Case& c : cases)
        EXPECT_EQ(set.isBound(QString::fromUtf8(c.text)), c.bound) << c.text;
}

// A window translated by its Tags, with a few texts set by code.
struct UnboundTextsTest : ::testing::Test {
    testing::MapTexts texts{{1, QStringLiteral("Fönster")}, {2, QStringLiteral("Rubrik")},
                            {3, QStringLiteral("&Ok")},     {4, QStringLiteral("Ram")},
                            {5, QStringLiteral("Flik")},    {6, QStringLiteral("Arkiv")},
                            {7, QStringLiteral("Öppna")},   {8, QStringLiteral("Kolumn")},
                            {9, QStringLiteral("Val")}};
    // Must stay above the controls: members are initialised in the order they are declared, and
    // the controls take the window as parent. The window also deletes them when the test ends.
    QWidget window;
    QMenuBar* menuBar = new QMenuBar(&window);
    QLabel* label = Named(new QLabel(QStringLiteral("Heading"), &window), QStringLiteral("Label1"), 2);
    QPushButton* ok = Named(new QPushButton(QStringLiteral("Accept"), &window), QStringLiteral("Ok"), 3);
    QGroupBox* frame = Named(new QGroupBox(QStringLiteral("Frame"), &window), QStringLiteral("Frame1"), 4);
    QTabWidget* tabs = Named(new QTabWidget(&window), QStringLiteral("Tabs"));
    // The row header shows "1" and "2", which hold no letters and so are never reported; only the
    // column caption can be.
    QTableWidget* table = Named(new QTableWidget(2, 1, &window), QStringLiteral("Table"));
    QComboBox* combo = Named(new QComboBox(&window), QStringLiteral("Combo"));
    QLineEdit* name = Named(new QLineEdit(QStringLiteral("Mitt hus"), &window), QStringLiteral("Name"));

    void SetUp() override
    {
        window.setObjectName(QStringLiteral("Form1"));
        window.setProperty("Tag", 1);
        window.setWindowTitle(QStringLiteral("Window"));
        auto* layout = new QVBoxLayout(&window);
        layout->setMenuBar(menuBar);
        for (QWidget* w : std::initializer_list<QWidget*>{label, ok, frame, tabs, table, combo, name})
            layout->addWidget(w);
        QMenu* file = menuBar->addMenu(QStringLiteral("File"));
        // The search reads a menu's caption from its action, so the name and the Tag go on the
        // action and not on the QMenu.
        file->menuAction()->setObjectName(QStringLiteral("mnuFile"));
        file->menuAction()->setProperty("Tag", 6);
        QAction* open = file->addAction(QStringLiteral("Open"));
        open->setObjectName(QStringLiteral("mnuOpen"));
        open->setProperty("Tag", 7);
        auto* page = new QWidget;
        page->setProperty("Tag", 5);
        tabs->addTab(page, QStringLiteral("Tab"));
        table->setHorizontalHeaderLabels({QStringLiteral("Column")});
        setColumnTag(table, 0, 8);
        window.show();
    }
};

TEST_F(UnboundTextsTest, FindsEveryKindOfUntranslatedText)
{
    // SetUp leaves the combo box empty, since an entry without a language text would turn up in
    // the tests that expect nothing.
    combo->addItem(QStringLiteral("Choice"));
    const QStringList found = UnboundTexts(window, texts);
    for (const char* expected : {"Form1 (title)", "Label1: Heading", "Ok: Accept", "Frame1: Frame", "Tabs (tab): Tab",
                                 "Table header 0: Column", "Combo (item 0): Choice", "mnuFile: File", "mnuOpen: Open"}) {
        const QString e = QString::fromUtf8(expected);
        // Only the beginning is compared, so "Form1 (title)" matches "Form1 (title): Window".
        // Further entries would go unnoticed here; the next test is the one that demands an empty
        // list.
        EXPECT_TRUE(std::any_of(found.begin(), found.end(), [&](const QString& f) { return f.startsWith(e); }))
            << expected << "\n" << found.join(u'\n').toStdString();
    }
}

TEST_F(UnboundTextsTest, NothingIsLeftOnceTranslatedAndCodeUsesTheTexts)
{
    SetFormLanguageTexts(window, texts);
    combo->addItem(texts.Strings(9));
    // Gives "Rubrik: 12": the text reaches position 6, and the colon, blank and digits carry it to
    // the end.
    label->setText(texts.Strings(2) + QStringLiteral(": 12"));
    const QStringList found = UnboundTexts(window, texts);
    EXPECT_TRUE(found.isEmpty()) << found.join(u'\n').toStdString();
}

TEST_F(UnboundTextsTest, MissingTextsHiddenControlsAndData)
{
    SetFormLanguageTexts(window, texts);
    auto* missing = Named(new QLabel(&window), QStringLiteral("Missing"), 77);
    // A child added to a window already on the screen stays hidden until it is shown, and hidden
    // controls are skipped.
    missing->show();
    // The label was made after the first translation, so a second one is needed to give it text
    // 77, which the table lacks.
    SetFormLanguageTexts(window, texts);
    auto* hidden = Named(new QLabel(QStringLiteral("Hidden text"), &window), QStringLiteral("Hidden"));
    hidden->hide();
    auto* data = Named(new QLabel(QStringLiteral("Kontor 3"), &window), QStringLiteral("ScheduleName"));
    data->setProperty("DataText", true);
    data->show();
    EXPECT_EQ(UnboundTexts(window, texts), QStringList{QStringLiteral("Missing: <77>")});
}

// A dialog the window holds (an editor made once and kept) is looked at while it is open, and not once
// it is closed, also after the window was closed and opened again with the dialog left closed.
TEST_F(UnboundTextsTest, TheControlsOfADialogTheWindowHoldsWhileItIsOpen)
{
    SetFormLanguageTexts(window, texts);
    auto* dialog = Named(new QDialog(&window), QStringLiteral("Editor"));
    Named(new QLabel(QStringLiteral("Old caption"), dialog), QStringLiteral("EditorLabel"));
    dialog->show();
    EXPECT_EQ(UnboundTexts(window, texts), QStringList{QStringLiteral("EditorLabel: Old caption")});
    dialog->reject();
    EXPECT_TRUE(UnboundTexts(window, texts).isEmpty());
    window.hide();
    window.show();
    // Makes sure the dialog did not come back with the window; otherwise the empty list expected
    // next would be the wrong demand.
    ASSERT_FALSE(dialog->isVisible());
    EXPECT_TRUE(UnboundTexts(window, texts).isEmpty()) << UnboundTexts(window, texts).join(u'\n').toStdString();
    dialog->show();
    EXPECT_EQ(UnboundTexts(window, texts), QStringList{QStringLiteral("EditorLabel: Old caption")});
}

TEST(ShippedLanguage, BothLanguageFilesHoldTheNumberFieldMessage)
{
    for (const char* file : {"Svenska.cod", "English.cod"}) {
        testing::ShippedLanguage language(QString::fromLatin1(file));
        // ASSERT ends the test at the first file that does not load, as the lookups below would
        // tell nothing about it.
        ASSERT_TRUE(language.loaded()) << file;
        for (int n : {NumberFieldTitleText, NumberFieldMessageText})
            EXPECT_NE(language.texts().Strings(n), QStringLiteral("<%1>").arg(n)) << file << " " << n;
        // The check against "<n>" would also pass a message that had lost its place %3, so that is
        // looked for separately.
        EXPECT_TRUE(language.texts().Strings(NumberFieldMessageText).contains(QStringLiteral("%3")));
    }
}

}  // namespace
}  // namespace kr7
