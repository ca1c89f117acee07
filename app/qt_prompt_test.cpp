#include "app/qt_prompt.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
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
