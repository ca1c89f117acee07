// The sheet-header editor opened from the options window and from the project header: it edits a
// working copy of the printed sheet header that OK stores, and its reset writes the standard header.
#include "app/wiring_fixture.h"
#include "app/windows/option_form.h"
#include "app/windows/project_header.h"
#include "app/windows/sheet_header_editor.h"
#include "core/settings/program_settings.h"
#include "core/settings/report_header.h"
#include "core/ui/test_window_texts.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QKeyEvent>
#include <QTimer>

namespace kr7 {
namespace {

void pressReturn(QWidget* box)
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(box, &press);
}

struct SheetHeaderWiring : kr7::testing::WiredProgram {
    OptionalBlankett& open()
    {
        choose("MNUFile_tools");
        app->optionForm()->showPage(1);
        EXPECT_TRUE(app->optionForm()->OptionBlankett->isEnabled());
        app->optionForm()->OptionBlankett->click();
        OptionalBlankett* w = app->sheetHeaderEditor();
        EXPECT_NE(w, nullptr);
        EXPECT_TRUE(w->isVisible());
        return *w;
    }
};

TEST(SheetHeaderFields, RowsShareThePageWidth)
{
    struct Case {
        bool second, third;
        int first, middle;
    };
    for (const Case& c : {Case{false, false, 3, 2}, Case{false, true, 2, 1}, Case{true, false, 1, 2}, Case{true, true, 1, 1}}) {
        std::array<bool, OptionalBlankett::Fields> visible{};
        visible[4] = true;
        visible[14] = c.second;
        visible[24] = c.third;
        EXPECT_EQ(OptionalBlankett::fieldSpan(4, visible), c.first) << c.second << c.third;
        EXPECT_EQ(OptionalBlankett::fieldSpan(14, visible), c.middle) << c.second << c.third;
        EXPECT_EQ(OptionalBlankett::fieldSpan(24, visible), 1);
    }
}

TEST_F(SheetHeaderWiring, OkStoresTheWorkingCopyAndCancelNothing)
{
    ProgramSettings& s = app->settings();
    ResetBlanket(s, s.Language());
    s.setBlanketHeaderIndex(7, 0, 15);
    s.setBlanketHeaderIndex(7, 1, 12);
    s.setBlanketHeaderIndex(7, 2, 3);
    s.setBlanketHeaderMLine(9, 1);
    OptionalBlankett& w = open();
    // A field of a report variable opens no panel when the window opens.
    EXPECT_FALSE(w.INDATASELECTFRAME->isVisible());
    EXPECT_TRUE(w.Multiline[9]->isHidden());
    // The label through the right mouse button.
    w.FrameBox_MouseDown(0);
    EXPECT_TRUE(w.IndataFrame->isVisible());
    w.IndataText->setText(QStringLiteral("Byggherre"));
    pressReturn(w.IndataText);
    EXPECT_FALSE(w.IndataFrame->isVisible());
    EXPECT_EQ(w.FrameBox[0]->title(), QStringLiteral("Byggherre"));
    // Field 1 shows report variable 5: the list offers the first 91 variables.
    w.FrameIndata[1]->setCurrentIndex(15);
    w.FrameIndata_Click(1);
    EXPECT_TRUE(w.INDATASELECTFRAME->isVisible());
    EXPECT_EQ(w.SelecedIndata->count(), OptionalBlankett::Variables);
    w.SelecedIndata->setCurrentRow(4);
    EXPECT_EQ(w.SelecedIndataIndex->text(), QStringLiteral("5"));
    w.ok1->click();
    EXPECT_FALSE(w.INDATASELECTFRAME->isVisible());
    EXPECT_EQ(w.editVariable(1), 5);
    // Visibility mode: field 2 is switched off, and right-clicks open nothing.
    w.SetVisiblity->click();
    EXPECT_TRUE(w.FrameBoxVisible[2]->isVisible());
    w.FrameBoxVisible[2]->click();
    w.FrameBox_MouseDown(3);
    EXPECT_FALSE(w.IndataFrame->isVisible());
    w.setvisok->click();
    EXPECT_FALSE(w.FrameBox[2]->isVisible());

    w.cancel->click();
    EXPECT_EQ(s.BlanketHeader(0), Standard_Header(s, 0, s.Language()));
    EXPECT_EQ(s.BlanketHeaderIndex(1, 0), 1);

    OptionalBlankett& again = open();
    again.FrameBox_MouseDown(0);
    again.IndataText->setText(QStringLiteral("Byggherre"));
    pressReturn(again.IndataText);
    again.FrameIndata[1]->setCurrentIndex(15);
    again.FrameIndata_Click(1);
    again.SelecedIndata->setCurrentRow(4);
    again.ok1->click();
    again.SetVisiblity->click();
    again.FrameBoxVisible[2]->click();
    again.setvisok->click();
    again.ok->click();
    EXPECT_EQ(s.BlanketHeader(0), QStringLiteral("Byggherre"));
    EXPECT_EQ(s.BlanketHeaderIndex(1, 0), 15);
    EXPECT_EQ(s.BlanketHeaderIndex(1, 1), 5);
    EXPECT_EQ(s.BlanketHeaderVisible(2), 0);
    // The field of a report variable kept its variable and direction, the hidden last row its flag.
    EXPECT_EQ(s.BlanketHeaderIndex(7, 1), 12);
    EXPECT_EQ(s.BlanketHeaderIndex(7, 2), 3);
    EXPECT_EQ(s.BlanketHeaderMLine(9), 1);
    app->optionForm()->Cancel->click();
}

// The label panel closes without taking its text on a click on its title or hint line, or Enter on the
// panel itself; leaving visibility mode brings it back.
TEST_F(SheetHeaderWiring, TheLabelPanelClosesWithoutTakingItsText)
{
    ProgramSettings& s = app->settings();
    ResetBlanket(s, s.Language());
    OptionalBlankett& w = open();
    const QString before = w.FrameBox[0]->title();
    auto* hint = w.IndataFrame->findChild<QLabel*>(QStringLiteral("writel"));
    ASSERT_NE(hint, nullptr);
    auto click = [](QWidget* target) {
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &press);
    };
    // It lies over the fields, 1680 twips (112 px) in and 315 twips (21 px) below the top of the field it names.
    w.FrameBox_MouseDown(13);
    ASSERT_TRUE(w.IndataFrame->isVisible());
    EXPECT_EQ(w.IndataFrame->parentWidget(), &w);
    EXPECT_EQ(w.IndataFrame->x(), 112);
    EXPECT_EQ(w.IndataFrame->y(), w.FrameBox[13]->mapTo(&w, QPoint(0, 0)).y() + 21);
    kr7::testing::SaveScreenshot(w, QStringLiteral("sheet_header_label_panel"));
    pressReturn(w.IndataFrame);
    for (int way = 0; way < 3; ++way) {
        w.FrameBox_MouseDown(0);
        ASSERT_TRUE(w.IndataFrame->isVisible()) << way;
        w.IndataText->setText(QStringLiteral("Ej tagen"));
        if (way == 0)
            click(w.IndataLabel);
        else if (way == 1)
            click(hint);
        else
            pressReturn(w.IndataFrame);
        EXPECT_FALSE(w.IndataFrame->isVisible()) << way;
        EXPECT_EQ(w.FrameBox[0]->title(), before) << way;
    }
    w.SetVisiblity->click();
    EXPECT_FALSE(w.IndataFrame->isVisible());
    w.setvisok->click();
    EXPECT_TRUE(w.IndataFrame->isVisible());
    // The fixed part of the page header stands above the fields.
    auto* title = w.findChild<QLabel*>(QStringLiteral("HeaderTitle"));
    ASSERT_NE(title, nullptr);
    EXPECT_TRUE(title->isVisible());
    EXPECT_EQ(title->text(), s.Language().Strings(4589));
    w.cancel->click();
    app->optionForm()->Cancel->click();
}

// The standard labels follow a change of language; a label of the user's own stays as written.
TEST_F(SheetHeaderWiring, TheStandardLabelsFollowTheLanguage)
{
    ProgramSettings& s = app->settings();
    QString english = QStringLiteral("English.cod"), swedish = QStringLiteral("Svenska.cod");
    ASSERT_EQ(s.Language().SetLanguage(english), 2);
    ResetBlanket(s, s.Language());
    s.setBlanketHeader(1, QStringLiteral("Own words"));
    const QString englishLabel = s.BlanketHeader(3);
    s.switchLanguage(swedish);
    OptionalBlankett& w = open();
    EXPECT_EQ(w.FrameBox[0]->title(), Standard_Header(s, 0, s.Language()));
    EXPECT_EQ(w.FrameBox[3]->title(), s.Language().Strings(832));
    EXPECT_NE(w.FrameBox[3]->title(), englishLabel);
    EXPECT_EQ(w.FrameBox[1]->title(), QStringLiteral("Own words"));
    EXPECT_EQ(w.FrameIndata[3]->itemText(4), s.Language().Strings(832));
    // The report variable's kind in the program's own word.
    EXPECT_EQ(w.FrameIndata[3]->itemText(15), QStringLiteral("INDATA"));
    w.cancel->click();
    app->optionForm()->Cancel->click();
}

// In English the label panel of a field and the reset question speak in the program's own words.
TEST_F(SheetHeaderWiring, TheEnglishPanelTitleAndResetQuestionAreTheProgramsWords)
{
    ProgramSettings& s = app->settings();
    QString english = QStringLiteral("English.cod");
    s.switchLanguage(english);
    ResetBlanket(s, s.Language());
    OptionalBlankett& w = open();
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(4, 4), QPointF(4, 4), Qt::RightButton, Qt::RightButton,
                      Qt::NoModifier);
    QApplication::sendEvent(w.FrameBox[3], &press);
    ASSERT_TRUE(w.IndataFrame->isVisible());
    EXPECT_EQ(w.IndataLabel->text(), QStringLiteral("Header text for frame 3"));
    prompt.answer(Answer::No);
    w.Reset->click();
    ASSERT_FALSE(prompt.shown().empty());
    EXPECT_EQ(prompt.shown().back().text, QStringLiteral("All header will be reset is this right?"));
    EXPECT_EQ(prompt.shown().back().title, QStringLiteral("RESET"));
    w.cancel->click();
    app->optionForm()->Cancel->click();
}

TEST_F(SheetHeaderWiring, ResetWritesTheStandardHeaderAtOnce)
{
    ProgramSettings& s = app->settings();
    s.setBlanketHeader(0, QStringLiteral("Eget"));
    s.setBlanketHeaderVisible(28, 1);
    OptionalBlankett& w = open();
    prompt.answer(Answer::Yes);
    w.Reset->click();
    EXPECT_EQ(w.FrameBox[0]->title(), Standard_Header(s, 0, s.Language()));
    w.cancel->click();
    EXPECT_EQ(s.BlanketHeader(0), Standard_Header(s, 0, s.Language()));
    EXPECT_EQ(s.BlanketHeaderVisible(28), 0);
    app->optionForm()->Cancel->click();
}

TEST_F(SheetHeaderWiring, ThePreviewShowsTheVisibleFieldsWithTheirValues)
{
    ProgramSettings& s = app->settings();
    ResetBlanket(s, s.Language());
    app->project().bs.Bs_beskriv(0) = QStringLiteral("Kvarteret Ekorren");
    OptionalBlankett& w = open();
    w.preview(false);
    EXPECT_TRUE(w.Prew->isVisible());
    // Field 3 shows project-header field 0.
    EXPECT_TRUE(w.PrewFrB[3]->isVisible());
    EXPECT_EQ(w.PreFrBC[3]->text(), QStringLiteral("Kvarteret Ekorren"));
    EXPECT_FALSE(w.PrewFrB[6]->isVisible());
    w.PrewOk->click();
    EXPECT_FALSE(w.Prew->isVisible());
    w.cancel->click();
    app->optionForm()->Cancel->click();
}

// Two fields of report variables preview each its own value in its own direction, with its unit.
TEST_F(SheetHeaderWiring, FieldsOfReportVariablesPreviewTheirOwnValues)
{
    ProgramSettings& s = app->settings();
    ResetBlanket(s, s.Language());
    OptionalBlankett& w = open();
    struct Case {
        int field, variable, direction;
    };
    for (const Case& k : {Case{6, 12, 0}, Case{7, 14, 3}}) {
        w.FrameIndata[std::size_t(k.field)]->setCurrentIndex(15);
        w.FrameIndata_Click(k.field);
        ASSERT_TRUE(w.INDATASELECTFRAME->isVisible());
        w.SelecedIndata->setCurrentRow(k.variable - 1);
        // Facade variables depend on the direction: the direction frame is shown.
        EXPECT_TRUE(w.DirsFrame->isVisibleTo(w.INDATASELECTFRAME)) << k.variable;
        w.Direction[std::size_t(k.direction)]->click();
        const QString shown = w.SelecedIndataValue->text();
        w.ok1->click();
        EXPECT_EQ(w.editVariable(k.field), k.variable);
        EXPECT_EQ(w.editDirection(k.field), k.direction);
        w.SetVisiblity->click();
        w.FrameBoxVisible[std::size_t(k.field)]->setChecked(true);
        w.setvisok->click();
        w.preview(false);
        EXPECT_EQ(w.PreFrBC[std::size_t(k.field)]->text(), shown) << k.variable;
        w.PrewOk->click();
    }
    EXPECT_TRUE(w.PreFrBC[6]->text().contains(QStringLiteral("m²"))) << w.PreFrBC[6]->text().toStdString();
    EXPECT_NE(w.PreFrBC[6]->text(), w.PreFrBC[7]->text());
    w.cancel->click();
    app->optionForm()->Cancel->click();
}

TEST_F(SheetHeaderWiring, TheProjectHeaderOpensTheEditorModally)
{
    bool seen = false;
    // The project header lets pending events run while it places itself: wait until it is up.
    std::function<void()> poll = [&] {
        auto* header = qobject_cast<set_id*>(QApplication::activeModalWidget());
        if (!header) {
            QTimer::singleShot(10, poll);
            return;
        }
        auto* button = header->findChild<QPushButton*>(QStringLiteral("BlanketHeader"));
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(button->isEnabled());
        header->findChild<QCheckBox*>(QStringLiteral("SetAdvaced"))->setChecked(true);
        QTimer::singleShot(0, [&, header] {
            OptionalBlankett* w = app->sheetHeaderEditor();
            seen = w && w->isVisible();
            if (w)
                w->cancel->click();
            QTimer::singleShot(0, header, [header] { header->reject(); });
        });
        button->click();
    };
    QTimer::singleShot(0, poll);
    choose("MNUFile_id0");
    EXPECT_TRUE(seen);
}

TEST_F(SheetHeaderWiring, TheWindowShowsOnlyLanguageTextsInBothLanguages)
{
    for (const char* language : {"Svenska.cod", "English.cod"}) {
        QString name = QString::fromLatin1(language);
        ASSERT_EQ(app->settings().Language().SetLanguage(name), 2) << language;
        ResetBlanket(app->settings(), app->settings().Language());
        OptionalBlankett& w = open();
        for (int step = 0; step < 3; ++step) {
            if (step == 1) {
                w.FrameIndata[4]->setCurrentIndex(15);
                w.FrameIndata_Click(4);
            } else if (step == 2) {
                w.ok1->click();
                w.preview(false);
            }
            const QStringList unbound = kr7::testing::UnboundTexts(w, app->settings().Language());
            EXPECT_TRUE(unbound.isEmpty()) << language << " " << step << ": " << unbound.join(u'\n').toStdString();
            EXPECT_LE(w.sizeHint().height(), 740) << language << " " << step;
            // The panels lie over the window: their OK stays inside it, and the window keeps its size.
            QApplication::processEvents();
            EXPECT_LE(w.height(), 740) << language << " " << step;
            for (QPushButton* b : {w.ok1, w.PrewOk})
                if (b->isVisible()) {
                    const QRect at(b->mapTo(&w, QPoint(0, 0)), b->size());
                    EXPECT_TRUE(w.rect().contains(at)) << language << " " << step;
                }
            kr7::testing::SaveScreenGrab(w, QStringLiteral("sheet_header_%1_%2").arg(name.left(2)).arg(step));
        }
        w.cancel->click();
        app->optionForm()->Cancel->click();
    }
}

}  // namespace
}  // namespace kr7
