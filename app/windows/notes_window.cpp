#include "app/windows/notes_window.h"
#include "core/ui/main_module.h"
#include "core/files/system_helpers.h"

#include "core/base/prompt.h"
#include "core/base/texts.h"
#include "core/files/path_helpers.h"
#include "core/numbers/num_value.h"
#include "core/ui/form_translation.h"
#include "core/ui/number_fields.h"
#include "model/project/project_model.h"
#include "output/notes/rtf_document.h"

#include <QAbstractTextDocumentLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextList>
#include <QUrl>
#include <QVBoxLayout>

#include <cmath>
#include <exception>
#include <limits>
#include <optional>

namespace kr7 {

namespace {

constexpr int NotesCaptionText = 9326;
constexpr int ReplaceText = 6822, ReplaceSureText = 6823, ReplaceTitleText = 6824;
constexpr int ChooseTextFileText = 6825, TextFileFilterText = 6826, ChoosePictureText = 6827,
              PictureFilterText = 6828, NoFileText = 6829, InsertPictureTitleText = 6830;
constexpr int HelpTitleText = 6831, HelpText1 = 6832, HelpText2 = 6833, NotSavedText = 6834;
constexpr int ColourTexts[4] = {6818, 6819, 6820, 6821};
constexpr int CharOffsetText = 4969, BulletText = 4011;
// The panel's colours: black, blue, red, green.
const QColor PanelColours[4] = {QColor(0, 0, 0), QColor(0, 0, 255), QColor(255, 0, 0), QColor(0, 255, 0)};
const char16_t SpecialSigns[5] = {u'°', u'²', u'³', u'±', u'½'};
// The page rectangle of the printed notes, twips.
constexpr double PrintWidth = 10000, PrintHeight = 22000;
constexpr double TwipsPerCm = 567.0;

// What a formatting property is over the whole selection: one value, or mixed (nothing).
template <typename T, typename Get>
std::optional<T> common(const QTextCursor& selection, Get get)
{
    const QTextDocument* doc = selection.document();
    const int from = selection.selectionStart(), to = selection.selectionEnd();
    if (from == to)
        return get(selection.charFormat());
    std::optional<T> value;
    for (QTextBlock b = doc->findBlock(from); b.isValid() && b.position() <= to; b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            if (f.position() + f.length() <= from || f.position() >= to)
                continue;
            const T v = get(f.charFormat());
            if (value && *value != v)
                return std::nullopt;
            value = v;
        }
    return value;
}

// The points a text is raised by (lowered when negative): Qt keeps the offset as a share of the font's
// height.
double raisedPoints(const QTextCharFormat& f, double defaultPoints)
{
    const double points = f.fontPointSize() > 0 ? f.fontPointSize() : defaultPoints;
    return f.baselineOffset() / 100.0 * points;
}

// Whether every paragraph of the selection is an item of a list: one answer, or mixed (nothing).
std::optional<bool> inList(const QTextCursor& selection)
{
    const QTextDocument* doc = selection.document();
    std::optional<bool> value;
    const QTextBlock last = doc->findBlock(selection.selectionEnd());
    for (QTextBlock b = doc->findBlock(selection.selectionStart()); b.isValid(); b = b.next()) {
        const bool listed = b.textList() != nullptr;
        if (value && *value != listed)
            return std::nullopt;
        value = listed;
        if (b == last)
            break;
    }
    return value;
}

// The largest indent or offset a panel field takes, twips: what the panel shows again in whole twips.
constexpr double LargestTwips = 2147483647.0;

// The number a panel field begins with, twips ("." the decimal sign, an exponent read as well); nothing
// when the field is empty. A number beyond LargestTwips (1e40, 1e400) gives nothing and sets tooLarge.
std::optional<double> twipsOf(const QLineEdit* box, bool* tooLarge = nullptr)
{
    const QString t = box->text().trimmed();
    if (t.isEmpty())
        return std::nullopt;
    double v = 0;
    try {
        v = Val(t);
    } catch (const std::exception&) {
        v = std::numeric_limits<double>::infinity();
    }
    if (!std::isfinite(v) || std::fabs(v) > LargestTwips) {
        if (tooLarge)
            *tooLarge = true;
        return std::nullopt;
    }
    return v;
}

void setTristate(QCheckBox* box, const std::optional<bool>& v)
{
    box->setTristate(true);
    box->setCheckState(!v ? Qt::PartiallyChecked : *v ? Qt::Checked : Qt::Unchecked);
}

}  // namespace

Notes::Notes(NotesContext context, QWidget* parent) : QDialog(parent), c_(std::move(context))
{
    setObjectName(QStringLiteral("Notes"));
    setProperty("Tag", NotesCaptionText);
    auto* outer = new QVBoxLayout(this);
    auto* bar = Named(new QMenuBar(this), QStringLiteral("NotesMenu"));
    outer->setMenuBar(bar);
    auto menu = [bar](const char* name, int text) {
        QMenu* m = bar->addMenu(QString::number(text));
        m->setObjectName(QString::fromLatin1(name));
        m->menuAction()->setObjectName(QString::fromLatin1(name));
        return m;
    };
    auto item = [](QMenu* m, const char* name, int text) {
        QAction* a = m->addAction(QString::number(text));
        a->setObjectName(QString::fromLatin1(name));
        return a;
    };
    QMenu* file = menu("MNUFile", 6685);
    MNUOpen = item(file, "MNUOpen", 6686);
    MNUSaveAs = item(file, "MNUSaveAs", 6687);
    file->addSeparator();
    MNUPrint = item(file, "MNUPrint", 6688);
    file->addSeparator();
    QAction* MNUCancel = item(file, "MNUCancel", 287);
    QMenu* edit = menu("MNUEdit", 45);
    MNUInsertLink = item(edit, "MNUInsertLink", 6690);
    QMenu* format = menu("MNUFormat", 6691);
    AdvancedNotes_ = item(format, "AdvancedNotes_", 6692);
    SimpleNotes_ = item(format, "SimpleNotes_", 6693);
    AdvancedNotes_->setCheckable(true);
    SimpleNotes_->setCheckable(true);
    QMenu* signs = menu("MNUSpecial", 6694);
    for (int i = 0; i < 5; ++i)
        MNUSpecialSign[std::size_t(i)] = item(signs, QStringLiteral("MNUSpecialSign_%1").arg(i).toLatin1().constData(), 6695 + i);
    MNUHelp = bar->addAction(QString::number(6803));
    MNUHelp->setObjectName(QStringLiteral("MNUHelp"));

    TextBlock = Named(new QPlainTextEdit(this), QStringLiteral("TextBlock"));
    TextBox = Named(new QTextEdit(this), QStringLiteral("TextBox"));
    TextBox->setContextMenuPolicy(Qt::CustomContextMenu);
    TextBlock->setMinimumSize(560, 360);
    TextBox->setMinimumSize(560, 360);
    outer->addWidget(TextBlock);
    outer->addWidget(TextBox);

    // The formatting panel, over the notes' lower left corner until a right-click places it.
    FormPic = Named(new QFrame(TextBox), QStringLiteral("FormPic"));
    FormPic->setFrameShape(QFrame::Box);
    FormPic->setAutoFillBackground(true);
    auto* grid = new QGridLayout(FormPic);
    cmbFontName = Named(new QComboBox(FormPic), QStringLiteral("cmbFontName"));
    cmbFontName->setProperty("DataText", true);
    cmbFontSize = Named(new QComboBox(FormPic), QStringLiteral("cmbFontSize"));
    grid->addWidget(cmbFontName, 0, 0, 1, 2);
    grid->addWidget(cmbFontSize, 0, 2);
    Bold = Named(new QCheckBox(FormPic), QStringLiteral("Bold"), 6004);
    Italic = Named(new QCheckBox(FormPic), QStringLiteral("Italic"), 6005);
    Underline = Named(new QCheckBox(FormPic), QStringLiteral("Underline"), 6807);
    Strikethrue = Named(new QCheckBox(FormPic), QStringLiteral("Strikethrue"), 6808);
    grid->addWidget(Bold, 1, 0);
    grid->addWidget(Italic, 1, 1);
    grid->addWidget(Underline, 2, 0);
    grid->addWidget(Strikethrue, 2, 1);
    grid->addWidget(Named(new QLabel(FormPic), QStringLiteral("ColorL"), 6809), 3, 0);
    cmbFontColor = Named(new QComboBox(FormPic), QStringLiteral("cmbFontColor"));
    grid->addWidget(cmbFontColor, 3, 1, 1, 2);
    const char* indentNames[3] = {"RightIndent", "Indent", "HangingIndent"};
    QLineEdit** indents[3] = {&RightIndent, &Indent, &HangingIndent};
    for (int k = 0; k < 3; ++k) {
        *indents[k] = Named(new QLineEdit(QStringLiteral("0"), FormPic), QString::fromLatin1(indentNames[k]));
        (*indents[k])->setMaximumWidth(60);
        grid->addWidget(Named(new QLabel(FormPic), QStringLiteral("%1L").arg(QString::fromLatin1(indentNames[k])), 6810 + k),
                        4 + k, 0, 1, 2);
        grid->addWidget(*indents[k], 4 + k, 2);
    }
    CharOffset = Named(new QLineEdit(QStringLiteral("0"), FormPic), QStringLiteral("CharOffset"));
    CharOffset->setMaximumWidth(60);
    grid->addWidget(Named(new QLabel(FormPic), QStringLiteral("CharOffsetL"), CharOffsetText), 7, 0, 1, 2);
    grid->addWidget(CharOffset, 7, 2);
    Bullet = Named(new QCheckBox(FormPic), QStringLiteral("Bullet"), BulletText);
    grid->addWidget(Bullet, 8, 0, 1, 3);
    for (int k = 0; k < 3; ++k) {
        Alignment[std::size_t(k)] = Named(new QCheckBox(FormPic), QStringLiteral("Alignment_%1").arg(k), 6815 + k);
        grid->addWidget(Alignment[std::size_t(k)], 9 + k, 0, 1, 3);
        connect(Alignment[std::size_t(k)], &QCheckBox::clicked, this, [this, k] { Alignment_Click(k); });
    }
    Ok_Form = Named(new QPushButton(FormPic), QStringLiteral("Ok_Form"), 286);
    grid->addWidget(Ok_Form, 12, 2);
    FormPic->hide();

    // The help panel.
    HelpPic = Named(new QFrame(this), QStringLiteral("HelpPic"));
    HelpPic->setFrameShape(QFrame::Box);
    auto* help = new QVBoxLayout(HelpPic);
    // The text from 120 twips in and 600 twips down, 120 twips clear of the other edges.
    help->setContentsMargins(8, 40, 8, 8);
    HelpLabel = Named(new QLabel(HelpPic), QStringLiteral("HelpLabel"));
    HelpLabel->setWordWrap(true);
    HelpLabel->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    help->addWidget(HelpLabel);
    auto* Cancel_Help = Named(new QPushButton(HelpPic), QStringLiteral("Cancel_Help"), 44);
    help->addWidget(Cancel_Help, 0, Qt::AlignRight);
    // Laid over the whole window when shown, as the notes' help is.
    HelpPic->setAutoFillBackground(true);
    HelpPic->hide();

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    Ok = Named(new QPushButton(this), QStringLiteral("Ok"), 286);
    Cancel = Named(new QPushButton(this), QStringLiteral("Cancel"), 287);
    buttons->addWidget(Ok);
    buttons->addWidget(Cancel);
    outer->addLayout(buttons);

    connect(Ok, &QPushButton::clicked, this, [this] { Ok_Click(); });
    connect(Cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(MNUOpen, &QAction::triggered, this, [this] { MNUOpen_Click(); });
    connect(MNUSaveAs, &QAction::triggered, this, [this] { MnusaveAs_Click(); });
    connect(MNUPrint, &QAction::triggered, this, [this] { MNUPrint_Click(); });
    connect(MNUInsertLink, &QAction::triggered, this, [this] { MNUInsertLink_Click(); });
    connect(MNUCancel, &QAction::triggered, this, &QDialog::reject);
    connect(AdvancedNotes_, &QAction::triggered, this, [this] { setMode(true); });
    connect(SimpleNotes_, &QAction::triggered, this, [this] { setMode(false); });
    for (int i = 0; i < 5; ++i)
        connect(MNUSpecialSign[std::size_t(i)], &QAction::triggered, this, [this, i] { MNUSpecialSign_Click(i); });
    connect(MNUHelp, &QAction::triggered, this, [this] {
        const Texts& t = c_.texts;
        HelpLabel->setText(t.Strings(HelpTitleText) + QStringLiteral("\n\n") + t.Strings(HelpText1)
                           + QStringLiteral("\n\n") + t.Strings(HelpText2));
        SizeHelp();
        HelpPic->show();
        HelpPic->raise();
    });
    connect(Cancel_Help, &QPushButton::clicked, HelpPic, &QWidget::hide);
    connect(TextBox, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { TextBox_MouseDown(at.x(), at.y()); });
    connect(Ok_Form, &QPushButton::clicked, this, [this] { Ok_Form_Click(); });

    SetFormLanguageTexts(*this, c_.texts);
    setWindowTitle(c_.texts.Strings(NotesCaptionText));
    Form_Load();
    // The notes open with room for some twenty lines in the box of their mode (the hidden box takes none);
    // how small the window is made after that is the user's, down to the least size of the resize rule.
    resize(minimumSizeHint());
    TextBlock->setMinimumSize(0, 0);
    TextBox->setMinimumSize(0, 0);
}

bool Notes::formatted() const { return AdvancedNotes_->isChecked(); }

void Notes::SizeHelp()
{
    // The window's inner area, under its menu bar.
    const QWidget* bar = layout() ? layout()->menuBar() : nullptr;
    const int top = bar ? bar->height() : 0;
    HelpPic->setGeometry(0, top, width(), height() - top);
}

void Notes::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    // Narrower than 2620 twips inside, the window widens to 2870 outside; lower than 750 inside, it
    // grows to 1620 outside (15 twips a pixel).
    const QRect outer = frameGeometry();
    if (width() < 2620 / 15)
        resize(2870 / 15 - (outer.width() - width()), height());
    if (height() < 750 / 15)
        resize(width(), 1620 / 15 - (outer.height() - height()));
    SizeHelp();
}

void Notes::Form_Load()
{
    const ProjectTexts& p = c_.project;
    const bool mode1 = p.Kr_NoteMode == 1;
    AdvancedNotes_->setChecked(mode1);
    SimpleNotes_->setChecked(!mode1);
    if (mode1) {
        if (QFileInfo(p.NotesTempFile).isFile())
            ReadRtfFile(p.NotesTempFile, *TextBox->document());
    } else {
        TextBox->clear();
        TextBlock->setPlainText(p.Ps_NotesFile);
    }
    shownFormatted_ = !mode1;  // so that SetFormat shows the mode without carrying text over
    SetFormat();
    for (int k = 0; k < 4; ++k)
        cmbFontColor->addItem(c_.texts.Strings(ColourTexts[k]));
    cmbFontColor->setCurrentIndex(0);
    cmbFontName->addItems(QFontDatabase::families());
    cmbFontName->setCurrentIndex(0);
    for (int size = 8; size <= 72; size += 2)
        cmbFontSize->addItem(QString::number(size));
    cmbFontSize->setCurrentText(QStringLiteral("10"));
}

void Notes::setMode(bool toFormatted)
{
    AdvancedNotes_->setChecked(toFormatted);
    SimpleNotes_->setChecked(!toFormatted);
    SetFormat();
}

void Notes::SetFormat()
{
    const bool mode1 = formatted();
    if (mode1 != shownFormatted_) {
        if (!mode1) {
            // Plain notes take the words of the formatted ones; formatting and pictures stay behind.
            const QString words = TextBox->toPlainText().remove(QChar::ObjectReplacementCharacter);
            if (!words.isEmpty())
                TextBlock->setPlainText(words);
        } else if (!TextBlock->toPlainText().isEmpty()) {
            TextBox->setPlainText(TextBlock->toPlainText());
        }
        shownFormatted_ = mode1;
    }
    TextBlock->setVisible(!mode1);
    TextBox->setVisible(mode1);
}

void Notes::Ok_Click()
{
    ProjectTexts& p = c_.project;
    if (formatted()) {
        if (p.NotesTempFile.isEmpty())
            p.NotesTempFile = QDir(c_.tempFolder).filePath(
                QStringLiteral("KR7_Notes_Temp") + TimeStampText()
                + QStringLiteral(".rtf"));
        QString error;
        // Notes that cannot be written are said so and the window stays open: nothing is lost.
        if (!WriteRtfFile(*TextBox->document(), p.NotesTempFile, &error)) {
            c_.prompt.message(c_.texts.Strings(NotSavedText) + QLatin1Char('\n') + QDir::toNativeSeparators(p.NotesTempFile)
                                  + QLatin1Char('\n') + error,
                              Buttons::Ok, Icon::Exclamation);
            return;
        }
        p.Kr_NoteMode = 1;
        p.Ps_NotesFile = p.NotesTempFile;
    } else {
        p.Kr_NoteMode = 0;
        p.Ps_NotesFile = TextBlock->toPlainText();
    }
    if (c_.stamp)
        c_.stamp();
    accept();
}

void Notes::MNUOpen_Click()
{
    if (!TextBox->document()->isEmpty()) {
        const Answer a = c_.prompt.message(c_.texts.Strings(ReplaceText) + QLatin1Char('\n') + c_.texts.Strings(ReplaceSureText),
                                           Buttons::YesNo, Icon::Question, c_.texts.Strings(ReplaceTitleText));
        if (a != Answer::Yes)
            return;
    }
    FileChoice choice{c_.texts.Strings(ChooseTextFileText), c_.projectFolder, QStringLiteral("*.rtf"),
                      QtFileFilter(c_.texts.Strings(TextFileFilterText))};
    const std::optional<QString> chosen = c_.prompt.openFile(choice);
    if (!chosen || !QFileInfo(*chosen).isFile())
        return;
    // An RTF file keeps its formatting; any other text comes in as plain text.
    QTextDocument read;
    if (ReadRtfFile(*chosen, read)) {
        ReadRtfFile(*chosen, *TextBox->document());
        return;
    }
    QFile f(*chosen);
    if (f.open(QIODevice::ReadOnly | QIODevice::Text))
        TextBox->setPlainText(QString::fromUtf8(f.readAll()));
}

void Notes::MnusaveAs_Click()
{
    FileChoice choice{c_.texts.Strings(ChooseTextFileText), c_.projectFolder, QStringLiteral("*.rtf"),
                      QtFileFilter(c_.texts.Strings(TextFileFilterText))};
    // A name typed without an ending is an RTF file, as what is written is.
    const std::optional<QString> chosen =
        SaveFileWithExtension(c_.prompt, choice, QStringLiteral("rtf"), c_.texts.Strings(FileExistsQuestionText));
    if (!chosen || chosen->isEmpty())
        return;
    QString error;
    if (!WriteRtfFile(*TextBox->document(), *chosen, &error))
        c_.prompt.message(c_.texts.Strings(NotSavedText) + QLatin1Char('\n') + QDir::toNativeSeparators(*chosen)
                              + QLatin1Char('\n') + error,
                          Buttons::Ok, Icon::Exclamation);
}

void Notes::MNUPrint_Click()
{
    // Plain notes are printed after the printer dialog, through the formatted box.
    if (!formatted()) {
        if (c_.choosePrinter && !c_.choosePrinter())
            return;
        TextBox->setPlainText(TextBlock->toPlainText());
    }
    if (!c_.printSheet)
        return;
    // The notes drawn once into the page rectangle; what does not fit there is not printed.
    const double dpi = 150.0;
    const double widthPx = PrintWidth / 1440.0 * dpi, heightPx = PrintHeight / 1440.0 * dpi;
    std::unique_ptr<QTextDocument> doc(TextBox->document()->clone());
    doc->setTextWidth(widthPx * 96.0 / dpi);
    const double usedPx = std::min(heightPx, doc->size().height() * dpi / 96.0);
    QImage page(int(widthPx), std::max(1, int(usedPx)), QImage::Format_RGB32);
    page.setDotsPerMeterX(int(std::lround(dpi / 0.0254)));
    page.setDotsPerMeterY(int(std::lround(dpi / 0.0254)));
    page.fill(Qt::white);
    {
        QPainter painter(&page);
        PrintRichText(*TextBox, painter, 0, 0, std::int32_t(PrintWidth), std::int32_t(std::lround(usedPx / dpi * 1440.0)));
    }
    c_.printSheet(page, PrintWidth / TwipsPerCm, usedPx / dpi * 1440.0 / TwipsPerCm, c_.texts.Strings(NotesCaptionText));
}

void Notes::MNUInsertLink_Click()
{
    FileChoice choice{c_.texts.Strings(ChoosePictureText), c_.projectFolder, QStringLiteral("*.bmp"),
                      QtFileFilter(c_.texts.Strings(PictureFilterText))};
    const std::optional<QString> chosen = c_.prompt.openFile(choice);
    if (!chosen)
        return;
    const QImage picture(*chosen);
    if (!QFileInfo(*chosen).isFile() || picture.isNull()) {
        c_.prompt.message(c_.texts.Strings(NoFileText), Buttons::Ok, Icon::None, c_.texts.Strings(InsertPictureTitleText));
        return;
    }
    // A picture lives in the formatted notes only: plain notes become formatted ones, their words kept,
    // so that the picture shows and OK stores it with them.
    if (!formatted())
        setMode(true);
    const QString name = QUrl::fromLocalFile(*chosen).toString();
    TextBox->document()->addResource(QTextDocument::ImageResource, QUrl(name), picture);
    QTextImageFormat f;
    f.setName(name);
    f.setWidth(picture.width());
    f.setHeight(picture.height());
    TextBox->textCursor().insertImage(f);
}

void Notes::MNUSpecialSign_Click(int index)
{
    const QString sign = index >= 0 && index < 5 ? QString(QChar(SpecialSigns[index])) : QStringLiteral("?");
    if (formatted())
        TextBox->textCursor().insertText(sign);
    else
        TextBlock->textCursor().insertText(sign);
}

void Notes::TextBox_MouseDown(int x, int y)
{
    FormPic->adjustSize();
    const int L = TextBox->width() - FormPic->width() - 2;
    const int T = TextBox->height() - FormPic->height() - 2;
    FormPic->move(x > L ? 2 : std::max(2, L), y > T ? std::max(2, T) : 2);
    fillPanelFromSelection();
    FormPic->show();
    FormPic->raise();
    Ok->hide();
    Cancel->hide();
}

void Notes::fillPanelFromSelection()
{
    const QTextCursor sel = TextBox->textCursor();
    // Text without a font of its own is in the notes' default font, and the panel says which.
    const QFont plain = TextBox->document()->defaultFont();
    const auto family = common<QString>(sel, [&plain](const QTextCharFormat& f) {
        const QString own = f.fontFamilies().toStringList().value(0);
        return own.isEmpty() ? plain.family() : own;
    });
    if (family && !family->isEmpty())
        cmbFontName->setCurrentText(*family);
    else
        cmbFontName->setCurrentIndex(-1);
    const auto size = common<double>(sel, [&plain](const QTextCharFormat& f) {
        return f.fontPointSize() > 0 ? f.fontPointSize() : plain.pointSizeF();
    });
    if (size && *size > 0)
        cmbFontSize->setCurrentText(QString::number(*size));
    else
        cmbFontSize->setCurrentIndex(-1);
    setTristate(Bold, common<bool>(sel, [](const QTextCharFormat& f) { return f.fontWeight() >= QFont::Bold; }));
    setTristate(Italic, common<bool>(sel, [](const QTextCharFormat& f) { return f.fontItalic(); }));
    setTristate(Underline, common<bool>(sel, [](const QTextCharFormat& f) { return f.fontUnderline(); }));
    setTristate(Strikethrue, common<bool>(sel, [](const QTextCharFormat& f) { return f.fontStrikeOut(); }));
    const QTextBlockFormat block = sel.blockFormat();
    RightIndent->setText(QString::number(qRound(block.rightMargin() * 15)));
    Indent->setText(QString::number(qRound(block.leftMargin() * 15)));
    HangingIndent->setText(QString::number(qRound(-block.textIndent() * 15)));
    const double defaultPoints = TextBox->document()->defaultFont().pointSizeF();
    const auto raised = common<int>(sel, [defaultPoints](const QTextCharFormat& f) {
        return int(qRound(raisedPoints(f, defaultPoints) * 20));
    });
    CharOffset->setText(raised ? QString::number(*raised) : QString());
    panelShown_ = {RightIndent->text(), Indent->text(), HangingIndent->text(), CharOffset->text()};
    setTristate(Bullet, inList(sel));
    // One alignment over the selected paragraphs checks its box; paragraphs aligned differently grey all
    // three.
    auto alignmentOf = [](const QTextBlockFormat& f) {
        const Qt::Alignment a = f.alignment() & Qt::AlignHorizontal_Mask;
        return a & Qt::AlignRight ? 1 : a & Qt::AlignHCenter ? 2 : 0;
    };
    std::optional<int> chosen;
    {
        const QTextBlock last = TextBox->document()->findBlock(sel.selectionEnd());
        for (QTextBlock b = TextBox->document()->findBlock(sel.selectionStart()); b.isValid(); b = b.next()) {
            const int here = alignmentOf(b.blockFormat());
            if (chosen && *chosen != here) {
                chosen = std::nullopt;
                break;
            }
            chosen = here;
            if (b == last)
                break;
        }
    }
    for (int k = 0; k < 3; ++k) {
        Alignment[std::size_t(k)]->setTristate(true);
        Alignment[std::size_t(k)]->setCheckState(!chosen ? Qt::PartiallyChecked : k == *chosen ? Qt::Checked : Qt::Unchecked);
    }
    const auto colour = common<QRgb>(sel, [](const QTextCharFormat& f) {
        return f.hasProperty(QTextFormat::ForegroundBrush) ? f.foreground().color().rgb() : QColor(Qt::black).rgb();
    });
    cmbFontColor->setCurrentIndex(-1);
    for (int k = 0; k < 4; ++k)
        if (colour && *colour == PanelColours[k].rgb())
            cmbFontColor->setCurrentIndex(k);
}

void Notes::Alignment_Click(int index)
{
    // The alignment boxes are one choice: checking one clears the others, grey ones too.
    if (Alignment[std::size_t(index)]->checkState() == Qt::PartiallyChecked)
        Alignment[std::size_t(index)]->setCheckState(Qt::Checked);
    if (Alignment[std::size_t(index)]->checkState() != Qt::Checked)
        return;
    for (int k = 0; k < 3; ++k)
        if (k != index)
            Alignment[std::size_t(k)]->setCheckState(Qt::Unchecked);
}

void Notes::Ok_Form_Click()
{
    // A number too large for an indent is told by its field's name; the field shows what it showed when
    // the panel opened, and the panel stays open with nothing applied.
    if (formatted()) {
        QLineEdit* const fields[4] = {RightIndent, Indent, HangingIndent, CharOffset};
        const int names[4] = {6810, 6811, 6812, CharOffsetText};
        for (int k = 0; k < 4; ++k) {
            bool tooLarge = false;
            twipsOf(fields[k], &tooLarge);
            if (!tooLarge)
                continue;
            c_.prompt.message(NumberFieldMessage(c_.texts, c_.texts.Strings(names[k]).remove(u'&'), fields[k]->text(),
                                                 -LargestTwips, LargestTwips),
                              Buttons::Ok, Icon::Exclamation, c_.texts.Strings(NumberFieldTitleText));
            fields[k]->setText(panelShown_[std::size_t(k)]);
            fields[k]->setFocus();
            return;
        }
    }
    if (formatted()) {
        QTextCursor sel = TextBox->textCursor();
        QTextCharFormat f;
        if (cmbFontName->currentIndex() >= 0)
            f.setFontFamilies({cmbFontName->currentText()});
        if (cmbFontSize->currentIndex() >= 0)
            f.setFontPointSize(cmbFontSize->currentText().toDouble());
        // A grey box turns its property off for the whole selection.
        f.setFontWeight(Bold->checkState() == Qt::Checked ? QFont::Bold : QFont::Normal);
        f.setFontItalic(Italic->checkState() == Qt::Checked);
        f.setFontUnderline(Underline->checkState() == Qt::Checked);
        f.setFontStrikeOut(Strikethrue->checkState() == Qt::Checked);
        if (cmbFontColor->currentIndex() >= 0)
            f.setForeground(PanelColours[cmbFontColor->currentIndex()]);
        // The offset is twips; an empty field leaves it as it is. It is kept as a share of the font's
        // height, the size chosen in the panel or else the document's.
        if (const auto raised = twipsOf(CharOffset)) {
            const double points = f.hasProperty(QTextFormat::FontPointSize) ? f.fontPointSize()
                                                                             : TextBox->document()->defaultFont().pointSizeF();
            if (points > 0)
                f.setBaselineOffset(*raised / 20.0 / points * 100.0);
        }
        sel.mergeCharFormat(f);
        // As the other boxes, a grey one turns the list off.
        if (Bullet->checkState() == Qt::Checked && inList(sel) != true) {
            sel.createList(QTextListFormat::ListDisc);
        } else if (Bullet->checkState() != Qt::Checked) {
            const QTextBlock last = TextBox->document()->findBlock(sel.selectionEnd());
            for (QTextBlock b = TextBox->document()->findBlock(sel.selectionStart()); b.isValid(); b = b.next()) {
                if (QTextList* list = b.textList())
                    list->remove(b);
                if (b == last)
                    break;
            }
        }
        QTextBlockFormat b;
        // The indents are twips (15 to a pixel); an empty field leaves its indent as it is.
        if (const auto v = twipsOf(RightIndent))
            b.setRightMargin(*v / 15.0);
        if (const auto v = twipsOf(Indent))
            b.setLeftMargin(*v / 15.0);
        if (const auto v = twipsOf(HangingIndent))
            b.setTextIndent(-*v / 15.0);
        const Qt::Alignment aligns[3] = {Qt::AlignLeft, Qt::AlignRight, Qt::AlignHCenter};
        for (int k = 0; k < 3; ++k)
            if (Alignment[std::size_t(k)]->checkState() == Qt::Checked)
                b.setAlignment(aligns[k]);
        sel.mergeBlockFormat(b);
        TextBox->setFocus();
    }
    FormPic->hide();
    Ok->show();
    Cancel->show();
}

}  // namespace kr7
