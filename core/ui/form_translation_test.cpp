/*
 * Builds small windows, translates them with MapTexts and compares titles, captions and tooltips
 * with exact texts. The helper add gives each control a name, without which the walk would pass it
 * by, and a Tag if wanted. The shared texts cover different cases: an access-key mark in 101,
 * number-like characters in 102 and a leading character to be cut in 31. Other tests call the
 * helper functions directly, without walking a window.
 */
#include "core/ui/form_translation.h"

#include "core/testing/scripted_prompt.h"
#include "core/ui/test_texts.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>
#include <QToolBar>
#include <QTreeWidget>

#include <gtest/gtest.h>

using namespace kr7;
using kr7::testing::MapTexts;

namespace {

// The form becomes the Qt parent and deletes the control, so tests hold plain pointers. An invalid
// tag leaves the property unset, which is not the same as a Tag that holds no number.
template <typename W>
W* add(QWidget& form, const char* name, QVariant tag = {})
{
    auto* w = new W(&form);
    w->setObjectName(QString::fromLatin1(name));
    if (tag.isValid())
        w->setProperty("Tag", tag);
    return w;
}

MapTexts texts{{31, QStringLiteral("*Resultat")}, {100, QStringLiteral("Fönster")},
               {101, QStringLiteral("&Beräkna")}, {102, QStringLiteral("12,5 - 3")},
               {103, QStringLiteral("Tips")}, {104, QStringLiteral("Flik")},
               {105, QStringLiteral("Kolumn")}, {106, QStringLiteral("Knapptips")},
               {107, QStringLiteral("Arkiv")}, {1335, QStringLiteral("fel: ")}};

}  // namespace

TEST(FormTranslation, WindowAndCaptionedControls)
{
    QWidget form;
    form.setObjectName(QStringLiteral("Form1"));
    form.setProperty("Tag", QStringLiteral("100"));
    // textNumber drops the blanks around the number, so this is text 101.
    auto* label = add<QLabel>(form, "Label1", QStringLiteral(" 101 "));
    // Text 102 consists only of digits, blanks, comma and minus; IsNumberLikeText accepts it, so
    // the tooltip is emptied instead of repeating the caption.
    auto* numberLabel = add<QLabel>(form, "Label2", 102);
    auto* button = add<QPushButton>(form, "Command1", 101);
    // No Tag, so the caption stays, yet the old tooltip is still replaced by the caption without
    // its mark.
    auto* check = add<QCheckBox>(form, "Check1");
    check->setText(QStringLiteral("Spara &alltid"));
    check->setToolTip(QStringLiteral("old"));
    auto* frame = add<QGroupBox>(form, "Frame1", 100);
    auto* edit = add<QLineEdit>(form, "Text1", 103);
    // Were it treated as a control, its tooltip would become "x".
    auto* unnamed = new QLabel(QStringLiteral("&x"), &form);

    SetFormLanguageTexts(form, texts);

    EXPECT_EQ(form.windowTitle(), QStringLiteral("Fönster"));
    EXPECT_EQ(label->text(), QStringLiteral("&Beräkna"));
    EXPECT_EQ(label->toolTip(), QStringLiteral("Beräkna"));
    EXPECT_EQ(numberLabel->text(), QStringLiteral("12,5 - 3"));
    EXPECT_EQ(numberLabel->toolTip(), QString());
    EXPECT_EQ(button->text(), QStringLiteral("&Beräkna"));
    EXPECT_EQ(button->toolTip(), QStringLiteral("Beräkna"));
    EXPECT_EQ(check->text(), QStringLiteral("Spara &alltid"));
    EXPECT_EQ(check->toolTip(), QStringLiteral("Spara alltid"));
    EXPECT_EQ(frame->title(), QStringLiteral("Fönster"));
    EXPECT_EQ(edit->text(), QStringLiteral("Tips"));
    EXPECT_EQ(unnamed->toolTip(), QString()) << "an unnamed widget is no control of the form";

    // The numbers sit in the Tags, so a second translation with another language works.
    MapTexts english{{100, QStringLiteral("Window")}, {101, QStringLiteral("&Calculate")}};
    SetFormLanguageTexts(form, english);
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Window"));
    EXPECT_EQ(button->text(), QStringLiteral("&Calculate"));
}

TEST(FormTranslation, TooltipsOfOtherControls)
{
    QWidget form;
    // A combo box is not among the kinds whose tooltip is rebuilt from a caption, so the number in
    // the tooltip decides here.
    auto* combo = add<QComboBox>(form, "Combo1");
    combo->setToolTip(QStringLiteral("103"));
    auto* comboBlank = add<QComboBox>(form, "Combo2");
    // The blank inside keeps the tip from being read as number 103.
    comboBlank->setToolTip(QStringLiteral("1 03"));
    auto* comboTagged = add<QComboBox>(form, "Combo3", 101);
    comboTagged->setToolTip(QStringLiteral("103"));
    // 40000 lies above 32767: textNumber gives nothing, but the text still looks like a number,
    // and that counts as an error which stops the tooltip step.
    auto* comboBigTag = add<QComboBox>(form, "Combo4", QStringLiteral("40000"));
    comboBigTag->setToolTip(QStringLiteral("103"));

    SetFormLanguageTexts(form, texts);

    EXPECT_EQ(combo->toolTip(), QStringLiteral("Tips"));
    EXPECT_EQ(comboBlank->toolTip(), QStringLiteral("1 03"));
    // A Tag number on a control without caption fails that step, and the tooltip stays.
    EXPECT_EQ(comboTagged->toolTip(), QStringLiteral("103"));
    EXPECT_EQ(comboBigTag->toolTip(), QStringLiteral("103"));
}

TEST(FormTranslation, MenusTabsToolbarsAndColumns)
{
    QMainWindow form;
    form.setObjectName(QStringLiteral("Grunden"));
    // This menu has no Tag, so its caption "107" is itself read as the number.
    QMenu* file = form.menuBar()->addMenu(QStringLiteral("107"));
    file->setObjectName(QStringLiteral("mnuFile"));
    QAction* tagged = file->addAction(QStringLiteral("x"));
    tagged->setObjectName(QStringLiteral("MNUTagged"));
    tagged->setProperty("Tag", 101);
    QAction* plain = file->addAction(QStringLiteral("Stockholm"));
    plain->setObjectName(QStringLiteral("MNUPlain"));

    auto* tabs = new QTabWidget(&form);
    tabs->setObjectName(QStringLiteral("TabStrip1"));
    auto* page = new QWidget;
    // The Tag sits on the page, not on the tab; translateTabs finds it through the tab widget.
    page->setProperty("Tag", 104);
    tabs->addTab(page, QStringLiteral("?"));
    tabs->setTabToolTip(0, QStringLiteral("103"));

    QToolBar* bar = form.addToolBar(QStringLiteral("bar"));
    bar->setObjectName(QStringLiteral("Toolbar1"));
    // The action is on a toolbar and in no menu, so its text "B" stays and only the tooltip takes
    // text 106.
    QAction* b = bar->addAction(QStringLiteral("B"));
    b->setObjectName(QStringLiteral("Button1"));
    b->setProperty("Tag", 106);

    auto* list = new QTreeWidget(&form);
    list->setObjectName(QStringLiteral("ListView1"));
    list->setHeaderLabels({QStringLiteral("a"), QStringLiteral("b")});
    // Column 1 gets a number and column 0 none, which shows that untagged headers are left alone.
    setColumnTag(list, 1, 105);

    SetFormLanguageTexts(form, texts);

    EXPECT_EQ(file->title(), QStringLiteral("Arkiv"));
    EXPECT_EQ(tagged->text(), QStringLiteral("&Beräkna"));
    EXPECT_EQ(plain->text(), QStringLiteral("Stockholm"));
    EXPECT_EQ(tabs->tabText(0), QStringLiteral("Flik"));
    EXPECT_EQ(tabs->tabToolTip(0), QStringLiteral("Tips"));
    EXPECT_EQ(b->toolTip(), QStringLiteral("Knapptips"));
    EXPECT_EQ(b->text(), QStringLiteral("B"));
    EXPECT_EQ(list->headerItem()->text(0), QStringLiteral("a"));
    EXPECT_EQ(list->headerItem()->text(1), QStringLiteral("Kolumn"));
}

TEST(FormTranslation, ResultsWindowCaptionOnlyWhileUntranslated)
{
    QWidget res;
    res.setObjectName(QStringLiteral("Res"));
    // The Tag would give "Fönster", but the window name "Res" takes precedence, so the title comes
    // from text 31, "*Resultat" without its first character.
    res.setProperty("Tag", 100);
    res.setWindowTitle(QStringLiteral("-----"));
    SetFormLanguageTexts(res, texts);
    EXPECT_EQ(res.windowTitle(), QStringLiteral("Resultat"));
    // The title is no longer the dashes, so the second translation must leave the file name in
    // place.
    res.setWindowTitle(QStringLiteral("Kontor.kr7"));
    SetFormLanguageTexts(res, texts);
    EXPECT_EQ(res.windowTitle(), QStringLiteral("Kontor.kr7"));
}

TEST(FormTranslation, ChildWindowsTranslateThemselves)
{
    QWidget main;
    // A QDialog is a window even with a parent, so visit skips it along with the label inside.
    auto* dialog = new QDialog(&main);
    dialog->setProperty("Tag", 100);
    auto* inner = add<QLabel>(*dialog, "Label1", 101);
    SetFormLanguageTexts(main, texts);
    EXPECT_EQ(inner->text(), QString());
    EXPECT_EQ(dialog->windowTitle(), QString());
}

// Halves go to the even neighbour, 2.5 to 2 and 3.5 to 4, and both sides of the upper limit are
// tried: 32767 passes, 32768 gives nothing.
TEST(FormTranslation, TextNumbers)
{
    struct Case { QVariant value; std::optional<std::int16_t> number; };
    const Case cases[] = {
        {QStringLiteral("12"), 12},        {QStringLiteral(" -7 "), -7},   {QStringLiteral("2.5"), 2},
        {QStringLiteral("3.5"), 4},        {QStringLiteral("32767"), 32767}, {QStringLiteral("32768"), std::nullopt},
        {QStringLiteral("-32768"), -32768}, {QStringLiteral("abc"), std::nullopt}, {QString(), std::nullopt},
        {QVariant(), std::nullopt},        {44, 44},                      {70000, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(textNumber(c.value), c.number) << c.value.toString().toStdString();
}

TEST(FormTranslation, NumberLikeTexts)
{
    EXPECT_TRUE(IsNumberLikeText(QString()));
    EXPECT_TRUE(IsNumberLikeText(QStringLiteral("1 234,5")));
    EXPECT_TRUE(IsNumberLikeText(QStringLiteral("-1.5+2")));
    EXPECT_FALSE(IsNumberLikeText(QStringLiteral("12a")));
    EXPECT_FALSE(IsNumberLikeText(QStringLiteral("1e5")));
}

TEST(FormTranslation, ControlTextsByKind)
{
    kr7::testing::ScriptedPrompt prompt;
    QWidget form;
    auto* edit = add<QLineEdit>(form, "Text1");
    edit->setText(QStringLiteral("abc"));
    auto* button = add<QPushButton>(form, "Command1");
    button->setText(QStringLiteral("&OK"));
    auto* combo = add<QComboBox>(form, "Combo1");
    combo->addItem(QStringLiteral("x"));
    auto* check = add<QCheckBox>(form, "Check1");

    EXPECT_EQ(GetControlText(*edit, prompt), QStringLiteral("abc"));
    EXPECT_EQ(GetControlText(*button, prompt), QStringLiteral("&OK"));
    EXPECT_EQ(GetControlText(*combo, prompt), QString());
    // The combo box gave its empty text silently; of the four controls only the check box, asked
    // next, brings up a message.
    EXPECT_TRUE(prompt.messages().isEmpty());
    EXPECT_EQ(GetControlText(*check, prompt), QString());
    EXPECT_EQ(prompt.messages(), QStringList{QStringLiteral("Typename CheckBox is not implemented yet!")});
}

TEST(FormTranslation, ComposedTexts)
{
    EXPECT_EQ(ComposeLanguageText(texts, {QStringLiteral("Start "), 1335.0}), QStringLiteral("Start fel: "));
    // 1335.9 is rounded down to text 1335, not up to 1336.
    EXPECT_EQ(ComposeLanguageText(texts, {1335.9, QStringLiteral("x")}), QStringLiteral("fel: x"));
}

#include "core/settings/language.h"

TEST(FormTranslation, MissingTextsTakeTheWindowsOwn)
{
    Language language;
    // Storing "<500>" imitates a text the language file lacks; 501 has a real text and must
    // survive.
    language.setStrings(500, QStringLiteral("<500>"));
    language.setStrings(501, QStringLiteral("Finns"));
    SetMissingLanguageText(language, 500, QStringLiteral("Standardtext"));
    SetMissingLanguageText(language, 501, QStringLiteral("Standardtext"));
    EXPECT_EQ(language.Strings(500), QStringLiteral("Standardtext"));
    EXPECT_EQ(language.Strings(501), QStringLiteral("Finns"));

    language.setStrings(502, QStringLiteral("<502>"));
    // With ShowTextNumbers on during the call the placeholder is not replaced, as the read after
    // switching it off confirms.
    language.environment().ShowTextNumbers = true;
    SetMissingLanguageText(language, 502, QStringLiteral("Standardtext"));
    language.environment().ShowTextNumbers = false;
    EXPECT_EQ(language.Strings(502), QStringLiteral("<502>"));
}

TEST(FormTranslation, NamedControlsCarryTheirTextNumberOnlyWhenGiven)
{
    QWidget form;
    auto* captioned = Named(new QPushButton(QStringLiteral("Beräkna"), &form), QStringLiteral("Calc"), 101);
    // Without a number Named sets no Tag at all, so the translation has nothing to put in and the
    // fixed text stays.
    auto* plain = Named(new QLabel(QStringLiteral("fast text"), &form), QStringLiteral("Fixed"));
    EXPECT_EQ(captioned->objectName(), "Calc");
    EXPECT_EQ(plain->objectName(), "Fixed");
    EXPECT_FALSE(plain->property("Tag").isValid());
    SetFormLanguageTexts(form, texts);
    EXPECT_EQ(captioned->text(), "&Beräkna");
    EXPECT_EQ(plain->text(), "fast text");
}
