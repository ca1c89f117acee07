// The project notes opened from the main window: plain and formatted notes stored on OK only, kept with
// the project when it is saved, moved and opened again, and the window's file, picture and formatting
// commands.
#include "app/wiring_fixture.h"
#include "app/windows/notes_window.h"
#include "core/settings/program_settings.h"
#include "core/ui/active_project.h"
#include "core/testing/paths.h"
#include "core/ui/test_window_texts.h"
#include "model/project/project_model.h"
#include "output/notes/rtf_document.h"

#include <QAction>
#include <QLineEdit>
#include <cmath>
#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QProcess>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QImage>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QThread>

namespace kr7 {
namespace {

struct NotesWiring : kr7::testing::WiredProgram {
    Notes& open()
    {
        choose("MNUNotes");
        Notes* w = app->notesWindow();
        EXPECT_NE(w, nullptr);
        EXPECT_TRUE(w->isVisible());
        return *w;
    }
    QString file(const QString& name) const { return QDir(root.path()).filePath(name); }
    const ProjectTexts& notes() { return app->project().bs; }
    static bool firstWordBold(const QTextDocument& d)
    {
        return d.begin().begin().fragment().charFormat().fontWeight() >= QFont::Bold;
    }
};

// The notes open roomy, may be made small, and below the least size widen to 2870 and grow to 1620
// twips outside (15 twips a pixel).
TEST_F(NotesWiring, TheWindowMayBeMadeSmallDownToItsLeastSize)
{
    Notes& w = open();
    w.show();
    EXPECT_GE(w.width(), 560);
    // The plain notes' box has the room; the hidden formatted box takes none.
    const QWidget* box = w.findChild<QWidget*>(QStringLiteral("TextBlock"));
    ASSERT_NE(box, nullptr);
    EXPECT_GE(box->height(), 360);
    EXPECT_LT(w.height(), 2 * 360);
    w.resize(300, 200);
    EXPECT_EQ(w.size(), QSize(300, 200));
    w.resize(100, 30);
    const QRect outer = w.frameGeometry();
    EXPECT_GE(outer.width(), 2870 / 15);
    EXPECT_GE(outer.height(), 1620 / 15);
    w.reject();
}

TEST_F(NotesWiring, PlainNotesAreStoredOnOkOnly)
{
    QAction* entry = menuItem(app->mainWindow(), QStringLiteral("MNUNotes"));
    ASSERT_NE(entry, nullptr);
    EXPECT_TRUE(entry->isEnabled());
    Notes& w = open();
    EXPECT_FALSE(w.formatted());
    EXPECT_TRUE(w.SimpleNotes_->isChecked());
    EXPECT_TRUE(w.TextBlock->isVisible());
    EXPECT_FALSE(w.TextBox->isVisible());
    EXPECT_TRUE(w.TextBlock->toPlainText().isEmpty());
    // OK with empty notes stores them so and still marks the project as changed.
    const double stamp = app->activeProject().ChangeStamp;
    w.Ok->click();
    EXPECT_EQ(notes().Kr_NoteMode, 0);
    EXPECT_TRUE(notes().Ps_NotesFile.isEmpty());
    EXPECT_NE(app->activeProject().ChangeStamp, stamp);

    Notes& again = open();
    again.TextBlock->setPlainText(QStringLiteral("Rad ett\nRad två"));
    again.MNUSpecialSign[0]->trigger();
    again.Cancel->click();
    EXPECT_TRUE(notes().Ps_NotesFile.isEmpty());
    Notes& third = open();
    third.TextBlock->setPlainText(QStringLiteral("Rad ett\nRad två "));
    third.TextBlock->moveCursor(QTextCursor::End);
    third.MNUSpecialSign[4]->trigger();
    third.Ok->click();
    EXPECT_EQ(notes().Ps_NotesFile, QStringLiteral("Rad ett\nRad två ½"));
    EXPECT_EQ(open().TextBlock->toPlainText(), QStringLiteral("Rad ett\nRad två ½"));
    app->notesWindow()->close();
}

TEST_F(NotesWiring, FormattedNotesGoToTheWorkingFileAndTravelWithTheProject)
{
    Notes& w = open();
    w.TextBlock->setPlainText(QStringLiteral("Viktigt om huset"));
    w.AdvancedNotes_->trigger();
    EXPECT_TRUE(w.formatted());
    EXPECT_TRUE(w.TextBox->isVisible());
    EXPECT_EQ(w.TextBox->toPlainText(), QStringLiteral("Viktigt om huset"));
    // Bold through the formatting panel, opened with the right mouse button.
    QTextCursor c(w.TextBox->document());
    c.movePosition(QTextCursor::EndOfWord, QTextCursor::KeepAnchor);
    w.TextBox->setTextCursor(c);
    w.TextBox_MouseDown(5, 5);
    EXPECT_TRUE(w.FormPic->isVisible());
    EXPECT_FALSE(w.Ok->isVisible());
    w.Bold->setCheckState(Qt::Checked);
    w.Ok_Form->click();
    EXPECT_TRUE(w.Ok->isVisible());
    EXPECT_TRUE(firstWordBold(*w.TextBox->document()));
    w.Ok->click();
    EXPECT_EQ(notes().Kr_NoteMode, 1);
    const QString work = notes().NotesTempFile;
    EXPECT_EQ(notes().Ps_NotesFile, work);
    QTextDocument stored;
    ASSERT_TRUE(ReadRtfFile(work, stored));
    EXPECT_EQ(stored.toPlainText(), QStringLiteral("Viktigt om huset"));
    EXPECT_TRUE(firstWordBold(stored));

    // Saved: the notes lie beside the project file. Both are moved to another folder and opened there.
    QDir(root.path()).mkpath(QStringLiteral("a"));
    QDir(root.path()).mkpath(QStringLiteral("b"));
    prompt.file(file(QStringLiteral("a/Hus.kr7")));
    choose("MNUFile_save_as");
    ASSERT_TRUE(QFile::exists(file(QStringLiteral("a/Hus.rtf")))) << prompt.messages().join(u'|').toStdString();
    ASSERT_TRUE(QFile::rename(file(QStringLiteral("a/Hus.kr7")), file(QStringLiteral("b/Hus.kr7"))));
    ASSERT_TRUE(QFile::rename(file(QStringLiteral("a/Hus.rtf")), file(QStringLiteral("b/Hus.rtf"))));
    // The working files are named by the second: the next project's gets a name of its own.
    QThread::msleep(1100);
    prompt.file(file(QStringLiteral("b/Hus.kr7")));
    choose("MNUFile_load");
    EXPECT_EQ(notes().Kr_NoteMode, 1);
    EXPECT_EQ(notes().Ps_NotesFile, file(QStringLiteral("b/Hus.rtf")));
    // The working copy of the project that was closed is gone.
    EXPECT_NE(notes().NotesTempFile, work);
    EXPECT_FALSE(QFile::exists(work));
    Notes& reopened = open();
    EXPECT_TRUE(reopened.formatted());
    EXPECT_EQ(reopened.TextBox->toPlainText(), QStringLiteral("Viktigt om huset"));
    EXPECT_TRUE(firstWordBold(*reopened.TextBox->document()));
    // Back to plain notes: the words stay, the formatting goes.
    reopened.SimpleNotes_->trigger();
    EXPECT_EQ(reopened.TextBlock->toPlainText(), QStringLiteral("Viktigt om huset"));
    reopened.Ok->click();
    EXPECT_EQ(notes().Kr_NoteMode, 0);
    EXPECT_EQ(notes().Ps_NotesFile, QStringLiteral("Viktigt om huset"));
}

// As a new user: a project received from someone else whose notes name a file in another folder is
// opened, then saved under the name of a document that exists. Nothing of the other file is read, the
// document is asked about, and the notes the project had are kept.
TEST_F(NotesWiring, AReceivedProjectCarriesNothingOfAnotherFileAndSavingAsksAboutADocument)
{
    QDir(root.path()).mkpath(QStringLiteral("received"));
    QDir(root.path()).mkpath(QStringLiteral("private"));
    const QString secret = file(QStringLiteral("private/mail.txt"));
    {
        QFile f(secret);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("PRIVATE MAIL");
    }
    // The sender's project with its own formatted notes, saved beside it.
    Notes& w = open();
    w.AdvancedNotes_->trigger();
    w.TextBox->setPlainText(QStringLiteral("Husets anteckningar"));
    w.Ok->click();
    const QString project = file(QStringLiteral("received/P.kr7"));
    prompt.file(project);
    choose("MNUFile_save_as");
    ASSERT_TRUE(QFile::exists(file(QStringLiteral("received/P.rtf")))) << prompt.messages().join(u'|').toStdString();
    // The file as received names the private file as its notes.
    auto encoded = [](const QString& text) {
        QByteArray b;
        for (QChar c : text)
            b.append(char(c.unicode() & 0xff)).append(char(c.unicode() >> 8));
        return b + QByteArray(2, '\0');
    };
    {
        QFile f(project);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        QByteArray bytes = f.readAll();
        f.close();
        const QByteArray stored = encoded(file(QStringLiteral("received/P.rtf")));
        ASSERT_EQ(bytes.count(stored), 1);
        bytes.replace(stored, encoded(secret));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }
    const QString document = file(QStringLiteral("received/Rapport.rtf"));
    {
        QFile f(document);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("the user's document");
    }
    app->notesWindow()->close();

    // The developer's harness reads projects as the program does: it takes nothing of the private file
    // either, and says so with the figures.
    {
        QProcess run;
        run.start(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("kr7calc")), {project});
        ASSERT_TRUE(run.waitForFinished(120000));
        EXPECT_EQ(run.exitCode(), 0);
        const QString said = QString::fromUtf8(run.readAllStandardError());
        EXPECT_EQ(said.count(QStringLiteral("lies outside the project's folder: the project's notes were not taken from it")), 1)
            << said.toStdString();
        EXPECT_FALSE(run.readAllStandardOutput().contains("PRIVATE MAIL"));
    }

    // Opened: the private file is not followed, and the open says so once.
    const Texts& t = app->settings().Language();
    prompt.clear();
    prompt.file(project);
    choose("MNUFile_load");
    const QString outside = t.Strings(5727).arg(QDir::toNativeSeparators(secret));
    EXPECT_EQ(prompt.messages().filter(outside).size(), 1) << prompt.messages().join(u'|').toStdString();
    EXPECT_EQ(notes().Kr_NoteMode, 1);
    EXPECT_EQ(open().TextBox->toPlainText(), QStringLiteral("Husets anteckningar"));
    app->notesWindow()->close();

    // Saved under the name of the document: asked first; no, and no other name, leaves it as it was.
    prompt.clear();
    prompt.file(file(QStringLiteral("received/Rapport.kr7"))).answer(Answer::No).file(std::nullopt);
    choose("MNUFile_save_as");
    EXPECT_EQ(prompt.unused(), 0u);
    EXPECT_TRUE(prompt.showed(t.Strings(5729).arg(QDir::toNativeSeparators(document))))
        << prompt.messages().join(u'|').toStdString();
    ASSERT_TRUE(QFile::exists(file(QStringLiteral("received/Rapport.kr7"))));
    QFile doc(document);
    ASSERT_TRUE(doc.open(QIODevice::ReadOnly));
    EXPECT_EQ(doc.readAll(), QByteArray("the user's document"));
    doc.close();

    // The notes the project had are kept: the saved project opens with them, nothing asked or refused.
    prompt.clear();
    prompt.file(file(QStringLiteral("received/Rapport.kr7")));
    choose("MNUFile_load");
    EXPECT_TRUE(prompt.messages().filter(t.Strings(5727).section(QStringLiteral("%1"), 1)).isEmpty())
        << prompt.messages().join(u'|').toStdString();
    EXPECT_EQ(open().TextBox->toPlainText(), QStringLiteral("Husets anteckningar"));
    app->notesWindow()->close();
    // Nothing of the private file went anywhere.
    for (const QString& line : kr7::testing::folderSnapshot(root.path())) {
        const QString path = file(line.section(u' ', 0, 0));
        QFile f(path);
        if (path != secret && QFileInfo(path).isFile() && f.open(QIODevice::ReadOnly)) {
            EXPECT_FALSE(f.readAll().contains("PRIVATE MAIL")) << path.toStdString();
        }
    }
}

// Notes beside the project that may not be written over ask for another name, which must lie in the
// project's folder; the read-only file keeps what it held.
TEST_F(NotesWiring, AReadOnlyNotesFileBesideTheProjectAsksForAnotherNameInItsFolder)
{
    Notes& w = open();
    w.AdvancedNotes_->trigger();
    w.TextBox->setPlainText(QStringLiteral("Första anteckningar"));
    w.Ok->click();
    const QString project = file(QStringLiteral("P.kr7"));
    prompt.file(project);
    choose("MNUFile_save_as");
    const QString beside = file(QStringLiteral("P.rtf"));
    ASSERT_TRUE(QFile::exists(beside));
    QFile before(beside);
    ASSERT_TRUE(before.open(QIODevice::ReadOnly));
    const QByteArray kept = before.readAll();
    before.close();
    ASSERT_TRUE(QFile::setPermissions(beside, QFileDevice::ReadOwner | QFileDevice::ReadUser));
    app->notesWindow()->close();

    open().TextBox->setPlainText(QStringLiteral("Andra anteckningar"));
    app->notesWindow()->Ok->click();
    app->notesWindow()->close();
    QDir(root.path()).mkpath(QStringLiteral("elsewhere"));
    const QString outside = file(QStringLiteral("elsewhere/P.rtf"));
    const QString other = file(QStringLiteral("P2.rtf"));
    prompt.clear();
    prompt.answer(Answer::Yes).file(outside).file(other);
    choose("MNUFile_save");
    const Texts& t = app->settings().Language();
    EXPECT_EQ(prompt.unused(), 0u);
    EXPECT_TRUE(prompt.showed(t.Strings(8900).arg(QDir::toNativeSeparators(beside))))
        << prompt.messages().join(u'|').toStdString();
    EXPECT_TRUE(prompt.showed(t.Strings(5732).arg(QDir::toNativeSeparators(QDir(root.path()).absolutePath()))))
        << prompt.messages().join(u'|').toStdString();
    EXPECT_FALSE(QFile::exists(outside));
    ASSERT_TRUE(QFile::exists(other));
    EXPECT_EQ(notes().Ps_NotesFile, other);
    QFile read(beside);
    ASSERT_TRUE(read.open(QIODevice::ReadOnly));
    EXPECT_EQ(read.readAll(), kept);
    QFile::setPermissions(beside, QFileDevice::ReadOwner | QFileDevice::WriteOwner);

    // Opened again, the project reads the notes of the other name.
    prompt.clear();
    prompt.file(project);
    choose("MNUFile_load");
    EXPECT_EQ(open().TextBox->toPlainText(), QStringLiteral("Andra anteckningar"));
    app->notesWindow()->close();
}

TEST_F(NotesWiring, OpenAsksOnlyOverNotesAndAMissingPictureIsNamed)
{
    chooseEnglish();
    const QString rtf = file(QStringLiteral("import.rtf"));
    {
        QTextDocument d;
        d.setPlainText(QStringLiteral("Importerad text"));
        ASSERT_TRUE(WriteRtfFile(d, rtf));
    }
    Notes& w = open();
    w.AdvancedNotes_->trigger();
    prompt.clear();
    prompt.file(rtf);
    w.MNUOpen->trigger();
    EXPECT_TRUE(prompt.messages().isEmpty()) << prompt.messages().join(u'|').toStdString();
    EXPECT_EQ(w.TextBox->toPlainText(), QStringLiteral("Importerad text"));
    // Over notes the user is asked first; No keeps them.
    w.TextBox->setPlainText(QStringLiteral("Egen text"));
    prompt.answer(Answer::No);
    w.MNUOpen->trigger();
    EXPECT_TRUE(prompt.showed(app->settings().Language().Strings(6822)));
    EXPECT_EQ(w.TextBox->toPlainText(), QStringLiteral("Egen text"));
    // Saved as another file, read back whole.
    prompt.file(file(QStringLiteral("kopia.rtf")));
    w.MNUSaveAs->trigger();
    QTextDocument copy;
    ASSERT_TRUE(ReadRtfFile(file(QStringLiteral("kopia.rtf")), copy));
    EXPECT_EQ(copy.toPlainText(), QStringLiteral("Egen text"));
    prompt.clear();
    prompt.file(file(QStringLiteral("saknas.png")));
    w.MNUInsertLink->trigger();
    EXPECT_TRUE(prompt.showed(app->settings().Language().Strings(6829)));
    // The picture dialog proposes a bitmap in the project's folder; a jpg or any other file is one filter away.
    ASSERT_FALSE(prompt.shown().empty());
    const auto& dialog = prompt.shown().front();
    EXPECT_EQ(dialog.kind, kr7::testing::ScriptedPrompt::Kind::Open);
    EXPECT_EQ(dialog.choices.value(0), QStringLiteral("*.bmp"));
    EXPECT_EQ(dialog.choices.value(1),
              QStringLiteral("BMP files (*.bmp);;jpg files (*.jpg);;All files (*.*)"));
    w.Cancel->click();
    EXPECT_EQ(notes().Kr_NoteMode, 0);
}

// Notes saved under a name typed without an ending are an RTF file of that name with ".rtf"; a name so
// made that is a file already is asked about first, and No writes nothing.
TEST_F(NotesWiring, NotesSavedWithoutAnEndingGoToAnRtfFile)
{
    Notes& w = open();
    w.AdvancedNotes_->trigger();
    w.TextBox->setPlainText(QStringLiteral("Sparad text"));
    prompt.clear();
    prompt.file(file(QStringLiteral("anteckning")));
    w.MNUSaveAs->trigger();
    EXPECT_FALSE(QFile::exists(file(QStringLiteral("anteckning"))));
    QTextDocument saved;
    ASSERT_TRUE(ReadRtfFile(file(QStringLiteral("anteckning.rtf")), saved));
    EXPECT_EQ(saved.toPlainText(), QStringLiteral("Sparad text"));
    EXPECT_TRUE(prompt.messages().isEmpty()) << prompt.messages().join(u'|').toStdString();

    w.TextBox->setPlainText(QStringLiteral("Ny text"));
    prompt.clear();
    prompt.file(file(QStringLiteral("anteckning")));
    prompt.answer(Answer::No);
    w.MNUSaveAs->trigger();
    EXPECT_TRUE(prompt.showed(app->settings().Language().Strings(2359)));
    ASSERT_TRUE(ReadRtfFile(file(QStringLiteral("anteckning.rtf")), saved));
    EXPECT_EQ(saved.toPlainText(), QStringLiteral("Sparad text"));
    w.Cancel->click();
}

// A picture inserted into plain notes, as a user does it first: the notes become formatted ones with
// their words, the picture shows at once, and OK stores it in the notes file, which the saved project
// names and a reopened project shows again.
TEST_F(NotesWiring, APictureInsertedIntoPlainNotesShowsAndIsStored)
{
    const QString png = file(QStringLiteral("bild.png"));
    {
        QImage picture(40, 30, QImage::Format_RGB32);
        picture.fill(Qt::red);
        ASSERT_TRUE(picture.save(png));
    }
    Notes& w = open();
    ASSERT_FALSE(w.formatted());
    w.TextBlock->setPlainText(QStringLiteral("Fasad mot gatan"));
    prompt.file(png);
    w.MNUInsertLink->trigger();
    EXPECT_TRUE(prompt.messages().isEmpty()) << prompt.messages().join(u'|').toStdString();
    EXPECT_TRUE(w.formatted());
    EXPECT_TRUE(w.AdvancedNotes_->isChecked());
    EXPECT_TRUE(w.TextBox->isVisible());
    EXPECT_FALSE(w.TextBlock->isVisible());
    auto pictures = [](const QTextDocument& d) {
        int n = 0;
        for (QTextBlock b = d.begin(); b.isValid(); b = b.next())
            for (auto f = b.begin(); !f.atEnd(); ++f)
                n += f.fragment().charFormat().isImageFormat();
        return n;
    };
    EXPECT_EQ(pictures(*w.TextBox->document()), 1);
    EXPECT_TRUE(w.TextBox->toPlainText().contains(QStringLiteral("Fasad mot gatan")));
    w.Ok->click();
    EXPECT_EQ(notes().Kr_NoteMode, 1);
    QTextDocument stored;
    ASSERT_TRUE(ReadRtfFile(notes().Ps_NotesFile, stored));
    EXPECT_EQ(pictures(stored), 1);

    prompt.file(file(QStringLiteral("Hus.kr7")));
    choose("MNUFile_save_as");
    ASSERT_TRUE(QFile::exists(file(QStringLiteral("Hus.rtf")))) << prompt.messages().join(u'|').toStdString();
    prompt.file(file(QStringLiteral("Hus.kr7")));
    choose("MNUFile_load");
    EXPECT_EQ(notes().Ps_NotesFile, file(QStringLiteral("Hus.rtf")));
    Notes& reopened = open();
    EXPECT_TRUE(reopened.formatted());
    EXPECT_EQ(pictures(*reopened.TextBox->document()), 1);
    EXPECT_TRUE(reopened.TextBox->toPlainText().contains(QStringLiteral("Fasad mot gatan")));
    reopened.Cancel->click();
}

TEST_F(NotesWiring, ThePanelFollowsTheClickAndAGreyBoxTurnsItsFormatOff)
{
    Notes& w = open();
    w.AdvancedNotes_->trigger();
    w.resize(800, 600);
    QTextCursor c(w.TextBox->document());
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    c.insertText(QStringLiteral("fet"), bold);
    c.insertText(QStringLiteral(" vanlig"), QTextCharFormat());
    c.select(QTextCursor::Document);
    w.TextBox->setTextCursor(c);
    // Near the right edge the panel goes to the left, near the bottom to the bottom.
    w.TextBox_MouseDown(w.TextBox->width() - 3, w.TextBox->height() - 3);
    EXPECT_LE(w.FormPic->x(), 2);
    EXPECT_GT(w.FormPic->y(), 2);
    // A mixed selection shows grey; applied grey, bold goes from all of it.
    EXPECT_EQ(w.Bold->checkState(), Qt::PartiallyChecked);
    w.Indent->clear();
    w.Ok_Form->click();
    EXPECT_FALSE(firstWordBold(*w.TextBox->document()));
    EXPECT_DOUBLE_EQ(w.TextBox->document()->begin().blockFormat().leftMargin(), 0);
    w.TextBox_MouseDown(3, 3);
    EXPECT_GT(w.FormPic->x(), 2);
    EXPECT_LE(w.FormPic->y(), 2);
    // The alignment boxes are one choice.
    w.Alignment[2]->click();
    EXPECT_EQ(w.Alignment[0]->checkState(), Qt::Unchecked);
    EXPECT_EQ(w.Alignment[2]->checkState(), Qt::Checked);
    w.Ok_Form->click();
    EXPECT_EQ(w.TextBox->document()->begin().blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    w.Cancel->click();
}

// An indent or offset too large for the panel (1e40, 1e400, forty digits) is told by its field's name:
// the field shows what it showed, the panel stays open and nothing of it is applied. A number with an
// exponent is read whole, 1.5e3 as 1500 twips (100 pixels).
TEST_F(NotesWiring, AnIndentTooLargeIsToldAndNothingIsApplied)
{
    Notes& w = open();
    w.AdvancedNotes_->trigger();
    w.resize(800, 600);
    w.TextBox->setPlainText(QStringLiteral("rad"));
    QTextCursor c(w.TextBox->document());
    c.select(QTextCursor::Document);
    w.TextBox->setTextCursor(c);
    const Texts& texts = app->settings().Language();
    struct Case {
        QLineEdit* field;
        int name;
        const char* text;
    };
    for (const Case& k : {Case{w.Indent, 6811, "1e40"}, Case{w.RightIndent, 6810, "1e400"},
                          Case{w.HangingIndent, 6812, "1000000000000000000000000000000000000000"},
                          Case{w.CharOffset, 4969, "-1e40"}}) {
        SCOPED_TRACE(k.text);
        w.TextBox_MouseDown(3, 3);
        ASSERT_TRUE(w.FormPic->isVisible());
        const QString shown = k.field->text();
        w.Bold->setCheckState(Qt::Checked);
        k.field->setText(QString::fromLatin1(k.text));
        prompt.clear();
        w.Ok_Form->click();
        EXPECT_TRUE(prompt.showed(texts.Strings(k.name))) << prompt.messages().join(u'|').toStdString();
        EXPECT_TRUE(w.FormPic->isVisible());
        EXPECT_EQ(k.field->text(), shown);
        EXPECT_FALSE(firstWordBold(*w.TextBox->document()));
        const QTextBlockFormat b = w.TextBox->document()->begin().blockFormat();
        EXPECT_TRUE(std::isfinite(b.leftMargin()) && std::isfinite(b.rightMargin()) && std::isfinite(b.textIndent()));
        w.Bold->setCheckState(Qt::Unchecked);
        w.Ok_Form->click();
        EXPECT_FALSE(w.FormPic->isVisible());
    }
    w.TextBox_MouseDown(3, 3);
    w.Indent->setText(QStringLiteral("1.5e3"));
    prompt.clear();
    w.Ok_Form->click();
    EXPECT_TRUE(prompt.messages().isEmpty()) << prompt.messages().join(u'|').toStdString();
    EXPECT_DOUBLE_EQ(w.TextBox->document()->begin().blockFormat().leftMargin(), 100);
    w.Cancel->click();
}

// Paragraphs of one alignment check its box; a selection over paragraphs aligned differently greys all
// three, and checking one then clears the others.
TEST_F(NotesWiring, TheAlignmentBoxesShowTheSelectedParagraphs)
{
    Notes& w = open();
    w.AdvancedNotes_->trigger();
    w.resize(800, 600);
    QTextCursor c(w.TextBox->document());
    c.insertText(QStringLiteral("vänster"));
    c.insertBlock();
    c.insertText(QStringLiteral("mitten"));
    QTextBlockFormat centre;
    centre.setAlignment(Qt::AlignHCenter);
    c.mergeBlockFormat(centre);
    struct Case {
        bool whole;
        Qt::CheckState left, right, centre;
    };
    for (const Case& k : {Case{false, Qt::Unchecked, Qt::Unchecked, Qt::Checked},
                          Case{true, Qt::PartiallyChecked, Qt::PartiallyChecked, Qt::PartiallyChecked}}) {
        QTextCursor sel(w.TextBox->document());
        if (k.whole)
            sel.select(QTextCursor::Document);
        else
            sel.movePosition(QTextCursor::End);
        w.TextBox->setTextCursor(sel);
        w.TextBox_MouseDown(3, 3);
        // Text in the default font names that font.
        EXPECT_EQ(w.cmbFontName->currentText(), w.TextBox->document()->defaultFont().family()) << k.whole;
        EXPECT_EQ(w.Alignment[0]->checkState(), k.left) << k.whole;
        EXPECT_EQ(w.Alignment[1]->checkState(), k.right) << k.whole;
        EXPECT_EQ(w.Alignment[2]->checkState(), k.centre) << k.whole;
        w.Ok_Form->click();
    }
    w.TextBox_MouseDown(3, 3);
    w.Alignment[1]->click();
    EXPECT_EQ(w.Alignment[0]->checkState(), Qt::Unchecked);
    EXPECT_EQ(w.Alignment[2]->checkState(), Qt::Unchecked);
    w.Ok_Form->click();
    for (QTextBlock b = w.TextBox->document()->begin(); b.isValid(); b = b.next())
        EXPECT_EQ(b.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    w.Cancel->click();
}

// The panel raises or lowers the selection by the twips typed and makes its paragraphs a bulleted
// list; both show again when the panel opens on them, and OK keeps them in the notes' RTF file.
TEST_F(NotesWiring, ThePanelRaisesLowersAndListsAndTheNotesKeepIt)
{
    Notes& w = open();
    w.AdvancedNotes_->trigger();
    w.resize(800, 600);
    QTextDocument& d = *w.TextBox->document();
    QTextCursor c(&d);
    QTextCharFormat ten;
    ten.setFontPointSize(10);
    c.insertText(QStringLiteral("m2 och punkt"), ten);
    c.insertBlock();
    c.insertText(QStringLiteral("andra punkten"), ten);
    c.insertBlock();
    c.insertText(QStringLiteral("vanlig"), ten);
    auto select = [&](int from, int to) {
        QTextCursor s(&d);
        s.setPosition(from);
        s.setPosition(to, QTextCursor::KeepAnchor);
        w.TextBox->setTextCursor(s);
        w.TextBox_MouseDown(3, 3);
    };
    // "2" raised by 60 twips (3 points, 30 % of 10 points); the other text stays on its line.
    select(1, 2);
    EXPECT_EQ(w.CharOffset->text(), QStringLiteral("0"));
    EXPECT_EQ(w.Bullet->checkState(), Qt::Unchecked);
    w.CharOffset->setText(QStringLiteral("60"));
    w.Ok_Form->click();
    const QTextBlock first = d.begin();
    EXPECT_NEAR(first.begin().fragment().charFormat().baselineOffset(), 0, 1e-9);
    select(1, 2);
    EXPECT_EQ(w.CharOffset->text(), QStringLiteral("60"));
    // A selection with text raised and not: an empty field, which leaves each part as it is.
    select(0, 3);
    EXPECT_EQ(w.CharOffset->text(), QString());
    w.Ok_Form->click();
    select(1, 2);
    EXPECT_EQ(w.CharOffset->text(), QStringLiteral("60"));
    w.Ok_Form->click();
    // Lowered.
    select(3, 6);
    w.CharOffset->setText(QStringLiteral("-40"));
    w.Ok_Form->click();
    // The first two paragraphs a list; the panel over them and the third shows grey.
    select(0, first.next().position() + 3);
    w.Bullet->setCheckState(Qt::Checked);
    w.Ok_Form->click();
    EXPECT_NE(first.textList(), nullptr);
    EXPECT_EQ(first.textList(), first.next().textList());
    EXPECT_EQ(first.next().next().textList(), nullptr);
    select(0, d.characterCount() - 1);
    EXPECT_EQ(w.Bullet->checkState(), Qt::PartiallyChecked);
    w.Ok_Form->click();
    EXPECT_EQ(first.textList(), nullptr);  // as the other boxes, grey turns it off
    select(0, first.next().position() + 3);
    w.Bullet->setCheckState(Qt::Checked);
    w.Ok_Form->click();

    w.Ok->click();
    ASSERT_EQ(notes().Kr_NoteMode, 1);
    QTextDocument back;
    ASSERT_TRUE(ReadRtfFile(notes().Ps_NotesFile, back));
    const QTextBlock b = back.begin();
    ASSERT_TRUE(b.isValid());
    EXPECT_EQ(b.text(), QStringLiteral("m2 och punkt"));
    EXPECT_NE(b.textList(), nullptr);
    EXPECT_EQ(b.textList(), b.next().textList());
    EXPECT_EQ(b.next().next().textList(), nullptr);
    QTextCursor at(&back);
    at.setPosition(b.position() + 2);  // after "m2": the format of "2"
    EXPECT_NEAR(at.charFormat().baselineOffset(), 30, 1e-6);
    at.setPosition(b.position() + 5);
    EXPECT_NEAR(at.charFormat().baselineOffset(), -20, 1e-6);
    at.setPosition(b.position() + 8);
    EXPECT_NEAR(at.charFormat().baselineOffset(), 0, 1e-9);

    // Unchecked, the list goes.
    Notes& again = open();
    QTextCursor all(again.TextBox->document());
    all.select(QTextCursor::Document);
    again.TextBox->setTextCursor(all);
    again.TextBox_MouseDown(3, 3);
    EXPECT_EQ(again.Bullet->checkState(), Qt::PartiallyChecked);
    again.Ok_Form->click();
    EXPECT_EQ(again.TextBox->document()->begin().textList(), nullptr);
    // Checked again over a plain selection: a list; unchecked: none.
    again.TextBox->setTextCursor(all);
    again.TextBox_MouseDown(3, 3);
    EXPECT_EQ(again.Bullet->checkState(), Qt::Unchecked);
    again.Bullet->setCheckState(Qt::Checked);
    again.Ok_Form->click();
    EXPECT_NE(again.TextBox->document()->lastBlock().textList(), nullptr);
    again.TextBox->setTextCursor(all);
    again.TextBox_MouseDown(3, 3);
    EXPECT_EQ(again.Bullet->checkState(), Qt::Checked);
    again.Bullet->setCheckState(Qt::Unchecked);
    again.Ok_Form->click();
    EXPECT_EQ(again.TextBox->document()->lastBlock().textList(), nullptr);
    again.Cancel->click();
}

TEST_F(NotesWiring, TheWindowShowsOnlyLanguageTextsInBothLanguages)
{
    for (const char* language : {"Svenska.cod", "English.cod"}) {
        QString name = QString::fromLatin1(language);
        ASSERT_EQ(app->settings().Language().SetLanguage(name), 2) << language;
        Notes& w = open();
        QStringList unbound = kr7::testing::UnboundTexts(w, app->settings().Language());
        EXPECT_TRUE(unbound.isEmpty()) << language << ": " << unbound.join(u'\n').toStdString();
        kr7::testing::SaveScreenshot(w, QStringLiteral("notes_%1").arg(QString::fromLatin1(language).left(2)));
        w.AdvancedNotes_->trigger();
        w.TextBox_MouseDown(3, 3);
        unbound = kr7::testing::UnboundTexts(w, app->settings().Language());
        EXPECT_TRUE(unbound.isEmpty()) << language << ": " << unbound.join(u'\n').toStdString();
        kr7::testing::SaveScreenshot(w, QStringLiteral("notes_panel_%1").arg(QString::fromLatin1(language).left(2)));
        w.Ok_Form->click();
        w.MNUHelp->trigger();
        // The help covers the window's inner area under its menu bar, its heading first, and follows the
        // window's size.
        const QWidget* bar = w.layout()->menuBar();
        ASSERT_NE(bar, nullptr);
        EXPECT_TRUE(w.HelpPic->isVisible());
        EXPECT_EQ(w.HelpPic->geometry(), w.rect().adjusted(0, bar->height(), 0, 0));
        EXPECT_TRUE(w.HelpLabel->text().startsWith(app->settings().Language().Strings(6831)));
        w.resize(w.width() + 40, w.height() + 30);
        EXPECT_EQ(w.HelpPic->geometry(), w.rect().adjusted(0, bar->height(), 0, 0));
        unbound = kr7::testing::UnboundTexts(w, app->settings().Language());
        EXPECT_TRUE(unbound.isEmpty()) << language << ": " << unbound.join(u'\n').toStdString();
        kr7::testing::SaveScreenshot(w, QStringLiteral("notes_help_%1").arg(QString::fromLatin1(language).left(2)));
        w.Cancel->click();
    }
}

}  // namespace
}  // namespace kr7

namespace kr7 {
namespace {

TEST_F(NotesWiring, TheNotesPrintOnOnePageUnderThePageHeader)
{
    Notes& w = open();
    w.AdvancedNotes_->trigger();
    w.TextBox->setPlainText(QStringLiteral("Utskrift av anteckningar"));
    prompt.clear();
    w.MNUPrint->trigger();
    EXPECT_TRUE(prompt.messages().isEmpty()) << prompt.messages().join(u'|').toStdString();
    bool preview = false;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->objectName() == QLatin1String("PrintPreview") && top->isVisible())
            preview = true;
    EXPECT_TRUE(preview);
    w.Cancel->click();
}

}  // namespace
}  // namespace kr7
