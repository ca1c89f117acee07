#include "app/qt_prompt.h"
#include "app/windows/prompt_boxes.h"
#include "core/base/message_boxes.h"
#include "core/ui/test_window_texts.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QDateTime>
#include <QHeaderView>
#include <QLocale>
#include <QTreeView>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>

#include <QLineEdit>
#include <QTemporaryDir>
#include <QFontMetrics>
#include <QMessageBox>
#include <QKeyEvent>
#include <QTimer>

#include <gtest/gtest.h>

TEST(QtPrompt, FiltersOfDescriptionAndPatternPairsBecomeDialogFilters)
{
    const struct { const char* in; const char* out; } cases[] = {
        {"Språk filer (*.cod)|*.cod|Alla filer (*.*)|*.*", "Språk filer (*.cod);;Alla filer (*.*)"},
        {"Projekt|*.kr7;*.KR7", "Projekt (*.kr7 *.KR7)"},
        {"KR7 (*.kr7)|*.kr7|", "KR7 (*.kr7)"},
        {"Project (*.kr7);;All files (*)", "Project (*.kr7);;All files (*)"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(kr7::dialogFilter(QString::fromUtf8(c.in)), QString::fromUtf8(c.out)) << c.in;
}

TEST(QtPrompt, AQuestionOfTheCallersOwnButtonsAnswersWithThePressedButton)
{
    // 2: the third button pressed; -1: the box closed without a button.
    for (const int pressed : {2, -1}) {
        kr7::QtPrompt prompt;
        QStringList captions;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            for (QAbstractButton* b : box->buttons())
                captions << b->text();
            if (pressed >= 0)
                box->buttons().at(pressed)->click();
            else
                box->close();
        });
        const QStringList offered{QStringLiteral("&JA "), QStringLiteral("&NEJ (Återgå)"),
                                  QStringLiteral("&Ingen mer kontroll !")};
        const int answer = prompt.choose(QStringLiteral("Fortsätta?"), offered);
        EXPECT_EQ(answer, pressed);
        EXPECT_EQ(captions, offered);
    }
}

TEST(QtPrompt, AButtonOfTheQuestionCanBeShownDisabledAndEscapeClosesTheBox)
{
    kr7::QtPrompt prompt;
    QList<bool> enabled;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        for (QAbstractButton* b : box->buttons())
            enabled << (b->isVisible() && b->isEnabled());
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(box, &escape);
    });
    const int answer = prompt.choose(QStringLiteral("Andelar?"), {QStringLiteral("&JA "), QStringLiteral("&NEJ (Återgå)"),
                                                                  QStringLiteral("Skala om andelarna")},
                                     kr7::Icon::Question, {}, 2);
    EXPECT_EQ(answer, kr7::Prompt::Closed);
    EXPECT_EQ(enabled, (QList<bool>{true, true, false}));
}

// A question of Yes and No is answered with one of them only: Escape and the title bar's close leave it
// open (an Escape taken for a No would change what the question asks about and let the asking window go
// on as though the user had chosen), and the box offers no close of its own.
TEST(QtPrompt, AYesOrNoQuestionIsAnsweredOnlyWithItsButtons)
{
    for (const kr7::Answer pressed : {kr7::Answer::Yes, kr7::Answer::No}) {
        kr7::QtPrompt prompt;
        bool stayed = false;
        bool closable = true;
        QTimer::singleShot(0, [&] {
            QPointer<QMessageBox> box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            closable = box->windowFlags().testFlag(Qt::WindowCloseButtonHint);
            QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QApplication::sendEvent(box->focusWidget() ? box->focusWidget() : box.data(), &escape);
            QApplication::sendEvent(box, &escape);
            box->close();
            QApplication::processEvents();
            stayed = box && box->isVisible();
            if (box)
                box->button(pressed == kr7::Answer::Yes ? QMessageBox::Yes : QMessageBox::No)->click();
        });
        const kr7::Answer answer = prompt.message(QStringLiteral("Det första läckagevärdet är större än det andra."),
                                                  kr7::Buttons::YesNo, kr7::Icon::Question, QStringLiteral("Läckage"));
        EXPECT_TRUE(stayed);
        EXPECT_FALSE(closable);
        EXPECT_EQ(answer, pressed);
    }
}

// A message whose title is longer than its text is as wide as its title and the title bar's buttons
// (icon, minimise, maximise, close: at least 100 pixels under the usual window managers), so the window
// manager shows the title whole.
TEST(QtPrompt, AMessageIsAsWideAsItsTitle)
{
    const QString title = QStringLiteral("Läsfel (projektfil) – den öppnade filen kunde inte läsas");
    kr7::QtPrompt prompt;
    int width = 0;
    int needed = 0;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        QFont bold = box->font();
        bold.setBold(true);
        needed = QFontMetrics(bold).horizontalAdvance(title);
        width = box->width();
        box->close();
    });
    prompt.message(QStringLiteral("x"), kr7::Buttons::Ok, kr7::Icon::Exclamation, title);
    EXPECT_GE(width, needed + 100);
}

TEST(QtPrompt, ASaveDialogProposedAPatternStartsWithAnEmptyName)
{
    QTemporaryDir folder;
    for (const auto& [proposed, shown] : {std::pair{"*.kr7", ""}, std::pair{"Kontor.kr7", "Kontor.kr7"}}) {
        kr7::QtPrompt prompt;
        QString name = QStringLiteral("<none>");
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            if (auto* box = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
                name = box->text();
            dialog->reject();
        });
        prompt.saveFile({QStringLiteral("Spara som"), folder.path(), QString::fromLatin1(proposed), QStringLiteral("KR7 (*.kr7)|*.kr7")});
        EXPECT_EQ(name, QString::fromLatin1(shown)) << proposed;
    }
}

TEST(QtPrompt, AFileDialogOpensWideEnoughForItsSideBarAndItsColumns)
{
    QTemporaryDir folder;
    for (const bool save : {true, false}) {
        kr7::QtPrompt prompt;
        int sideShown = 0, sideNeeded = 0, listShown = 0, listNeeded = 0, dateShown = 0, dateNeeded = 0;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            auto* sidebar = dialog->findChild<QAbstractItemView*>(QStringLiteral("sidebar"));
            auto* files = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
            ASSERT_NE(sidebar, nullptr);
            ASSERT_NE(files, nullptr);
            sideShown = sidebar->viewport()->width();
            sideNeeded = sidebar->sizeHintForColumn(0);
            listShown = files->viewport()->width();
            listNeeded = files->header()->length();
            dateShown = files->header()->sectionSize(3);
            dateNeeded = files->fontMetrics().horizontalAdvance(
                QLocale::system().toString(QDateTime(QDate(2026, 12, 31), QTime(23, 59)), QLocale::ShortFormat));
            dialog->reject();
        });
        const kr7::FileChoice choice{QStringLiteral("Spara som"), folder.path(), QString(), QStringLiteral("KR7 (*.kr7)|*.kr7")};
        if (save)
            prompt.saveFile(choice);
        else
            prompt.openFile(choice);
        EXPECT_GE(sideShown, sideNeeded) << save;
        EXPECT_GE(listShown, listNeeded) << save;
        EXPECT_GT(dateShown, dateNeeded) << save;
    }
}

TEST(QtPrompt, AQuestionWithADefaultAnswerGivesItOnEnter)
{
    kr7::QtPrompt prompt;
    QAbstractButton* preset = nullptr;
    QAbstractButton* no = nullptr;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        preset = box->defaultButton();
        no = box->button(QMessageBox::No);
        // Enter presses the default button.
        if (preset)
            preset->click();
        else
            box->close();
    });
    const kr7::Answer answer = prompt.ask(QStringLiteral("Spara?"), kr7::Buttons::YesNoCancel, kr7::Icon::Question,
                                          QStringLiteral("- * KR⁷ * -"), kr7::Answer::No);
    ASSERT_NE(preset, nullptr);
    EXPECT_EQ(preset, no);
    EXPECT_EQ(answer, kr7::Answer::No);
}

// Under a window manager the window that a file dialog hands the front back to becomes the active window
// only when the manager says so, a moment later. A message shown at once (a report saved, a file read)
// belongs to that window all the same, so that it, not the main window, is in front when the message is
// answered.
TEST(QtPrompt, AMessageRightAfterAFileDialogBelongsToTheWindowTheDialogCameFrom)
{
    QWidget main;
    QWidget generator;
    main.show();
    generator.show();
    QApplication::setActiveWindow(&generator);
    kr7::QtPrompt prompt(&main);
    QWidget* dialogOwner = nullptr;
    QTimer::singleShot(0, [&] {
        QWidget* dialog = QApplication::activeModalWidget();
        ASSERT_NE(dialog, nullptr);
        dialogOwner = dialog->parentWidget();
        static_cast<QDialog*>(dialog)->reject();
    });
    QTemporaryDir folder;
    prompt.saveFile({QStringLiteral("Lagra Rapport"), folder.path(), QStringLiteral("Exempel.docx"), QStringLiteral("Word (*.docx)|*.docx")});
    EXPECT_EQ(dialogOwner, &generator);

    // The manager has not yet made the generator active again.
    QApplication::setActiveWindow(nullptr);
    QWidget* messageOwner = nullptr;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        messageOwner = box->parentWidget();
        box->accept();
    });
    prompt.message(QStringLiteral("Rapporten sparades"));
    EXPECT_EQ(messageOwner, &generator);
}

// The file dialog's own question whether to replace a file is as wide as its title, as the program's
// boxes are, so the window manager shows the title whole.
TEST(QtPrompt, TheSaveDialogsReplaceQuestionIsAsWideAsItsTitle)
{
    QTemporaryDir folder;
    const QString existing = QDir(folder.path()).filePath(QStringLiteral("Exempel.docx"));
    QFile file(existing);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    const QString title = QStringLiteral("Lagra rapporten som Word-dokument i rapportmappen");
    kr7::QtPrompt prompt;
    int width = 0;
    int needed = 0;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            QFont bold = box->font();
            bold.setBold(true);
            needed = QFontMetrics(bold).horizontalAdvance(box->windowTitle());
            width = box->width();
            box->button(QMessageBox::Yes)->click();
        });
        dialog->selectFile(existing);
        QMetaObject::invokeMethod(dialog, "accept");
    });
    const std::optional<QString> chosen = prompt.saveFile({title, folder.path(), QStringLiteral("Exempel.docx"), QStringLiteral("Word (*.docx)|*.docx")});
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(QFileInfo(*chosen).fileName(), QStringLiteral("Exempel.docx"));
    EXPECT_GT(needed, 200);
    EXPECT_GE(width, needed + 100);
}

namespace {

// The Swedish program's boxes as the routines show them through the desktop prompt.
struct OwnBoxes {
    kr7::testing::ShippedLanguage swedish{QStringLiteral("Svenska.cod")};
    QMainWindow main;
    QMdiArea* area = new QMdiArea(&main);
    kr7::QtPrompt prompt{&main};
    kr7::MessageBoxes boxes{prompt, swedish.texts()};
    OwnBoxes()
    {
        main.setCentralWidget(area);
        main.resize(900, 600);
        main.move(120, 90);
        main.show();
        QApplication::processEvents();
    }
    QString text(int n) { return swedish.texts().Strings(n); }
};

QColor PanelColour(QWidget& box, const char* name, QPalette::ColorRole role = QPalette::Window)
{
    auto* w = box.findChild<QWidget*>(QString::fromLatin1(name));
    return w ? w->palette().color(role) : QColor();
}

}  // namespace

// The input windows' help box stays beside the windows: the call returns at once and no window waits
// on it, so the windows stay usable while it shows. It stands at the top left of the main window's
// client area; a second help text takes the same box, and Avbryt closes it.
TEST(QtPrompt, TheHelpBoxLeavesTheWindowsUsableAtTheMainWindowsTopLeft)
{
    OwnBoxes b;
    kr7::MessageBoxes::ShowInfobox(b.prompt, b.swedish.texts(), QStringLiteral("Väggens U-värde."));
    auto* box = b.main.findChild<QDialog*>(QStringLiteral("Infobox"));
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isVisible());
    EXPECT_FALSE(box->isModal());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(box->pos(), b.area->mapToGlobal(QPoint(0, 0)));
    EXPECT_TRUE(b.main.screen()->availableGeometry().contains(box->geometry()));
    EXPECT_EQ(box->findChild<QLabel*>(QStringLiteral("Ifotxt"))->text(), QStringLiteral("Väggens U-värde."));
    EXPECT_EQ(box->findChild<QLabel*>(QStringLiteral("Label1"))->text(), b.text(1816));
    EXPECT_EQ(box->findChild<QGroupBox*>(QStringLiteral("Frame1"))->title(), b.text(1816));
    EXPECT_EQ(box->findChild<QPushButton*>(QStringLiteral("cancel"))->text(), b.text(287));

    kr7::MessageBoxes::ShowInfobox(b.prompt, b.swedish.texts(), QStringLiteral("Fönstrets g-värde."));
    EXPECT_EQ(b.main.findChildren<QDialog*>(QStringLiteral("Infobox")).size(), 1);
    EXPECT_EQ(b.main.findChild<QDialog*>(QStringLiteral("Infobox")), box);
    EXPECT_EQ(box->findChild<QLabel*>(QStringLiteral("Ifotxt"))->text(), QStringLiteral("Fönstrets g-värde."));
    QPointer<QDialog> open(box);
    box->findChild<QPushButton*>(QStringLiteral("cancel"))->click();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(open.isNull());

    // Over a modal window the box belongs to that window, which would otherwise hold it out of reach;
    // after the modal window the next help belongs to the main window again.
    QDialog modal(&b.main);
    QTimer::singleShot(0, [&] {
        kr7::MessageBoxes::ShowInfobox(b.prompt, b.swedish.texts(), QStringLiteral("Markens lager."));
        auto* over = modal.findChild<QDialog*>(QStringLiteral("Infobox"));
        ASSERT_NE(over, nullptr);
        EXPECT_TRUE(over->isVisible());
        modal.reject();
    });
    modal.exec();
    kr7::MessageBoxes::ShowInfobox(b.prompt, b.swedish.texts(), QStringLiteral("Väggens U-värde."));
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    auto* again = b.main.findChild<QDialog*>(QStringLiteral("Infobox"), Qt::FindDirectChildrenOnly);
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->isVisible());
    EXPECT_EQ(modal.findChild<QDialog*>(QStringLiteral("Infobox")), nullptr);
}

// The modal windows' help box waits over them at the top left of the screen, headed by the main
// window's active child window, or by nothing when there is none.
TEST(QtPrompt, TheModalHelpBoxStandsAtTheScreensTopLeftUnderTheActiveChildsName)
{
    OwnBoxes b;
    for (const QString& child : {QStringLiteral("Byggnadens konstruktion"), QString()}) {
        kr7::MessageBoxes::ActiveChildCaption() = [child] { return child; };
        QString heading = QStringLiteral("<none>");
        QPoint at(-1, -1);
        QTimer::singleShot(0, [&] {
            QWidget* box = QApplication::activeModalWidget();
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->objectName(), QStringLiteral("nci_box"));
            heading = box->findChild<QLabel*>(QStringLiteral("Label1"))->text();
            at = box->pos();
            box->findChild<QPushButton*>(QStringLiteral("cancel"))->click();
        });
        kr7::MessageBoxes::ShowModalHelp(b.prompt, b.swedish.texts(), QStringLiteral("Tappvarmvattnet."));
        EXPECT_EQ(heading, child);
        EXPECT_EQ(at, b.main.screen()->geometry().topLeft());
    }
    kr7::MessageBoxes::ActiveChildCaption() = {};
}

// The question: a red frame around a grey panel, the question on light yellow and, with the third
// answer offered, the buttons at 0, 1210 and 3465 twips (yes 1210 and no 2255 wide). Each answers as the
// routines read it; a box closed from its title bar leaves the answer before it standing (here no).
TEST(QtPrompt, TheQuestionBoxHasItsRedFrameYellowPanelAndButtonRow)
{
    OwnBoxes b;
    const struct {
        bool offer;
        const char* press;
        std::int16_t answer;
    } cases[] = {{true, "no_check", kr7::BoxAnswers::NoMoreChecks}, {true, "yes", kr7::BoxAnswers::Yes},
                 {false, "no", kr7::BoxAnswers::No}, {false, nullptr, kr7::BoxAnswers::No}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.press ? c.press : "closed");
        QTimer::singleShot(0, [&] {
            QWidget* box = QApplication::activeModalWidget();
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->objectName(), QStringLiteral("Ok_Form"));
            EXPECT_EQ(PanelColour(*box, "Frame", QPalette::WindowText), kr7::BoxFrameRed);
            EXPECT_EQ(PanelColour(*box, "Frame"), kr7::BoxPanelGrey);
            EXPECT_EQ(PanelColour(*box, "Panel"), kr7::BoxLightYellow);
            EXPECT_EQ(box->findChild<QPlainTextEdit*>(QStringLiteral("Info"))->toPlainText(),
                      QStringLiteral("Rumshöjden är låg.\nFortsätta?"));
            auto* noCheck = box->findChild<QPushButton*>(QStringLiteral("no_check"));
            ASSERT_EQ(noCheck != nullptr, c.offer);
            if (c.offer) {
                EXPECT_EQ(noCheck->text(), b.text(2067));
                EXPECT_EQ(box->findChild<QPushButton*>(QStringLiteral("yes"))->geometry(), QRect(0, 0, 80, noCheck->height()));
                EXPECT_EQ(box->findChild<QPushButton*>(QStringLiteral("no"))->geometry(), QRect(80, 0, 150, noCheck->height()));
                EXPECT_EQ(noCheck->x(), 231);
            }
            if (c.press)
                box->findChild<QPushButton*>(QString::fromLatin1(c.press))->click();
            else
                box->close();
        });
        b.main.setCursor(Qt::WaitCursor);
        EXPECT_EQ(b.boxes.OkForm(QStringLiteral("Rumshöjden är låg.\nFortsätta?"), c.offer), c.answer);
        EXPECT_EQ(b.main.cursor().shape(), Qt::ArrowCursor);
    }
}

// A third answer can be shown and not offered: its button stands disabled in the row. A box closed
// without a button leaves the answer before it standing, here the yes of the question before.
TEST(QtPrompt, TheQuestionBoxShowsADisabledThirdButtonAndAClosedBoxKeepsTheAnswerBefore)
{
    OwnBoxes b;
    for (const bool press : {true, false}) {
        SCOPED_TRACE(press);
        bool thirdEnabled = true;
        QTimer::singleShot(0, [&] {
            QWidget* box = QApplication::activeModalWidget();
            ASSERT_NE(box, nullptr);
            auto* third = box->findChild<QPushButton*>(QStringLiteral("no_check"));
            ASSERT_NE(third, nullptr);
            EXPECT_EQ(third->text(), QStringLiteral("Skala om andelarna"));
            thirdEnabled = third->isEnabled();
            if (press)
                box->findChild<QPushButton*>(QStringLiteral("yes"))->click();
            else
                box->close();
        });
        EXPECT_EQ(b.boxes.OkForm(QStringLiteral("Andelarna är för stora."), false, QStringLiteral("Skala om andelarna")),
                  kr7::BoxAnswers::Yes);
        EXPECT_FALSE(thirdEnabled);
    }
}

// The warning: its heading at the top of a light-yellow area, the warning below it in bold red, and
// Avbryt on a grey strip; the answer is no.
TEST(QtPrompt, TheWarningBoxShowsItsTextInBoldRedOnLightYellow)
{
    OwnBoxes b;
    QTimer::singleShot(0, [&] {
        QWidget* box = QApplication::activeModalWidget();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->objectName(), QStringLiteral("Mes_form"));
        EXPECT_EQ(box->findChild<QLabel*>(QStringLiteral("Rtext"))->text(), QStringLiteral("Varning"));
        auto* info = box->findChild<QPlainTextEdit*>(QStringLiteral("Info"));
        EXPECT_EQ(info->toPlainText(), QStringLiteral("Filen saknas"));
        EXPECT_TRUE(info->font().bold());
        EXPECT_EQ(info->palette().color(QPalette::Text), kr7::BoxWarningRed);
        EXPECT_EQ(PanelColour(*box, "Panel"), kr7::BoxLightYellow);
        EXPECT_EQ(PanelColour(*box, "Strip"), kr7::BoxPanelGrey);
        auto* cancel = box->findChild<QPushButton*>(QStringLiteral("cancel"));
        EXPECT_EQ(cancel->text(), b.text(287));
        EXPECT_EQ(cancel->parentWidget()->objectName(), QStringLiteral("Strip"));
        cancel->click();
    });
    b.boxes.BoxAnswer = kr7::BoxAnswers::Yes;
    b.main.setCursor(Qt::WaitCursor);
    b.boxes.MesForm(QStringLiteral("Varning"), QStringLiteral("Filen saknas"));
    EXPECT_EQ(b.boxes.BoxAnswer, kr7::BoxAnswers::No);
    EXPECT_EQ(b.main.cursor().shape(), Qt::ArrowCursor);
}
