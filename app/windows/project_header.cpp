#include "app/windows/project_header.h"

#include "app/mainwindow/menu_tree.h"

#include "core/base/errors.h"
#include "core/base/prompt.h"
#include "core/base/set_if_changed.h"
#include "core/base/texts.h"
#include "core/settings/adress.h"
#include "core/settings/program_settings.h"
#include "core/settings/report_header.h"
#include "core/ui/form_translation.h"
#include "model/project/project_model.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>

#include <vector>

namespace kr7 {

namespace {
// The built-in field labels; the settings' field names replace them.
constexpr int FieldNameTexts[set_id::Fields] = {832, 833, 2476, 835, 836, 983, 2475, 7085, 7086, 7087, 7088};
constexpr int LoadQuestionText = 8205, LoadTitleText = 8206, OverwriteText = 8207, OverwriteTitleText = 8208;
constexpr int ChooseHeaderFileText = 7092, FirstHelpText = 7089;
}  // namespace

set_id::set_id(ProjectTexts& project, ProgramSettings& settings, const Texts& texts, Prompt& prompt,
               std::function<void()> stamp, QWidget* parent)
    : QDialog(parent), project_(project), settings_(settings), texts_(texts), prompt_(prompt), stamp_(std::move(stamp))
{
    setObjectName(QStringLiteral("set_id"));
    setProperty("Tag", 1854);
    auto* outer = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    for (int i = 0; i < Fields; ++i) {
        Beskr[std::size_t(i)] = Named(new QLabel(this), QStringLiteral("Beskr_%1").arg(i));
        // The field names are the user's own (renamed or loaded from a header file).
        Beskr[std::size_t(i)]->setProperty("DataText", true);
        Texter[std::size_t(i)] = Named(new QLineEdit(this), QStringLiteral("Texter_%1").arg(i));
        Texter[std::size_t(i)]->setMinimumWidth(320);
        DontChange[std::size_t(i)] = Named(new QCheckBox(this), QStringLiteral("DontChange_%1").arg(i), 126);
        grid->addWidget(Beskr[std::size_t(i)], i, 0);
        grid->addWidget(Texter[std::size_t(i)], i, 1);
        grid->addWidget(DontChange[std::size_t(i)], i, 2);
    }
    outer->addLayout(grid);

    // The store/load panel of the header file.
    StorLoadView = Named(new QFrame(this), QStringLiteral("StorLoadView"));
    StorLoadView->setFrameShape(QFrame::StyledPanel);
    auto* panel = new QGridLayout(StorLoadView);
    panel->addWidget(Named(new QLabel(StorLoadView), QStringLiteral("StorLoadViewC"), 7098), 0, 0, 1, 3);
    panel->addWidget(Named(new QLabel(StorLoadView), QStringLiteral("Label2"), 7097), 1, 0);
    MyFilename = Named(new QLineEdit(QStringLiteral("*.KR7HEAD"), StorLoadView), QStringLiteral("MyFilename"));
    panel->addWidget(MyFilename, 1, 1);
    Command1 = Named(new QPushButton(QStringLiteral("..."), StorLoadView), QStringLiteral("Command1"));
    panel->addWidget(Command1, 1, 2);
    Complete = Named(new QCheckBox(StorLoadView), QStringLiteral("Complete"), 7096);
    panel->addWidget(Complete, 2, 0, 1, 3);
    StorLoad_load = Named(new QPushButton(StorLoadView), QStringLiteral("StorLoad_load"), 7094);
    StorLoad_Store = Named(new QPushButton(StorLoadView), QStringLiteral("StorLoad_Store"), 7095);
    auto* StorLoadCancel = Named(new QPushButton(StorLoadView), QStringLiteral("StorLoadCancel"), 287);
    panel->addWidget(StorLoad_load, 3, 0);
    panel->addWidget(StorLoad_Store, 3, 1);
    panel->addWidget(StorLoadCancel, 3, 2);
    outer->addWidget(StorLoadView);

    // The rename panel: the eleven names in a list, the chosen one edited in the box below it.
    RenameField = Named(new QFrame(this), QStringLiteral("RenameField"));
    RenameField->setFrameShape(QFrame::StyledPanel);
    auto* rename = new QGridLayout(RenameField);
    rename->addWidget(Named(new QLabel(RenameField), QStringLiteral("Label1"), 7099), 0, 0, 1, 3);
    SelectFieldList = Named(new QListWidget(RenameField), QStringLiteral("SelectFieldList"));
    rename->addWidget(SelectFieldList, 1, 0, 1, 3);
    SelectFieldText = Named(new QLineEdit(RenameField), QStringLiteral("SelectFieldText"));
    rename->addWidget(SelectFieldText, 2, 0, 1, 3);
    auto* Restoreoriginal = Named(new QPushButton(RenameField), QStringLiteral("Restoreoriginal"), 7093);
    auto* RenameFieldOk = Named(new QPushButton(RenameField), QStringLiteral("RenameFieldOk"), 286);
    auto* RenameFieldCancel = Named(new QPushButton(RenameField), QStringLiteral("RenameFieldCancel"), 287);
    rename->addWidget(Restoreoriginal, 3, 0);
    rename->addWidget(RenameFieldOk, 3, 1);
    rename->addWidget(RenameFieldCancel, 3, 2);
    outer->addWidget(RenameField);

    // The help panel of the edit mode's "?" buttons.
    HelpView = Named(new QFrame(this), QStringLiteral("HelpView"));
    HelpView->setFrameShape(QFrame::StyledPanel);
    auto* help = new QVBoxLayout(HelpView);
    ZeroBeskrivC = Named(new QLabel(HelpView), QStringLiteral("ZeroBeskrivC"));
    ZeroBeskrivC->setWordWrap(true);
    help->addWidget(ZeroBeskrivC);
    auto* ZeroBeskrivOk = Named(new QPushButton(HelpView), QStringLiteral("ZeroBeskrivOk"), 286);
    help->addWidget(ZeroBeskrivOk, 0, Qt::AlignRight);
    outer->addWidget(HelpView);

    auto* buttons = new QHBoxLayout;
    SetAdvaced = Named(new QCheckBox(this), QStringLiteral("SetAdvaced"), 7331);
    Filer = Named(new QPushButton(this), QStringLiteral("Filer"), 7132);
    ChangeFieldname = Named(new QPushButton(this), QStringLiteral("ChangeFieldname"), 7131);
    // The sheet-header editor, when the program gives one; otherwise the button says that it comes later.
    BlanketHeader = Named(new QPushButton(this), QStringLiteral("BlanketHeader"), 7130);
    BlanketHeader->setEnabled(false);
    BlanketHeader->setToolTip(texts_.Strings(MenuComesLaterText));
    // Back from the sheet-header editor the window keeps what the user has typed and not yet confirmed:
    // the fields are filled from the project once, when the window opens.
    connect(BlanketHeader, &QPushButton::clicked, this, [this] {
        if (openSheetHeader_)
            openSheetHeader_();
    });
    for (int k = 0; k < 3; ++k)
        Help[std::size_t(k)] = Named(new QPushButton(QStringLiteral("?"), this), QStringLiteral("Help_%1").arg(k));
    okbutt = Named(new QPushButton(this), QStringLiteral("okbutt"), 286);
    Cancel = Named(new QPushButton(this), QStringLiteral("Cancel"), 287);
    buttons->addWidget(SetAdvaced);
    buttons->addWidget(ChangeFieldname);
    buttons->addWidget(Help[0]);
    buttons->addWidget(BlanketHeader);
    buttons->addWidget(Help[1]);
    buttons->addWidget(Filer);
    buttons->addWidget(Help[2]);
    buttons->addStretch();
    buttons->addWidget(okbutt);
    buttons->addWidget(Cancel);
    outer->addLayout(buttons);

    connect(SetAdvaced, &QCheckBox::toggled, this, &set_id::setEditMode);
    connect(okbutt, &QPushButton::clicked, this, &set_id::okbutt_Click);
    connect(Cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(Filer, &QPushButton::clicked, this, [this] { showStoreLoad(true); });
    connect(StorLoadCancel, &QPushButton::clicked, this, [this] { showStoreLoad(false); });
    connect(StorLoad_Store, &QPushButton::clicked, this, &set_id::StorLoad_Store_Click);
    connect(StorLoad_load, &QPushButton::clicked, this, &set_id::StorLoad_load_Click);
    connect(Command1, &QPushButton::clicked, this, &set_id::Command1_Click);
    connect(ChangeFieldname, &QPushButton::clicked, this, [this] { showRename(selectedField_); });
    for (int i = 0; i < Fields; ++i)
        Beskr[std::size_t(i)]->installEventFilter(this);
    connect(SelectFieldList, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row < 0)
            return;
        selectedField_ = row;
        SelectFieldText->setText(SelectFieldList->item(row)->text());
    });
    // The chosen entry follows the edit box as the user types.
    connect(SelectFieldText, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (QListWidgetItem* entry = SelectFieldList->currentItem())
            entry->setText(text);
    });
    connect(Restoreoriginal, &QPushButton::clicked, this, [this] {
        for (int i = 0; i < Fields; ++i)
            SelectFieldList->item(i)->setText(texts_.Strings(FieldNameTexts[std::size_t(i)]));
        if (const QListWidgetItem* entry = SelectFieldList->currentItem())
            SelectFieldText->setText(entry->text());
    });
    connect(RenameFieldOk, &QPushButton::clicked, this, [this] { closeRename(true); });
    connect(RenameFieldCancel, &QPushButton::clicked, this, [this] { closeRename(false); });
    for (int k = 0; k < 3; ++k)
        connect(Help[std::size_t(k)], &QPushButton::clicked, this, [this, k] { showHelp(k); });
    connect(ZeroBeskrivOk, &QPushButton::clicked, this, [this] {
        HelpView->hide();
        SetKnapps(true);
    });
    // Load works only on a file that is there.
    connect(MyFilename, &QLineEdit::textChanged, this, [this](const QString& name) {
        StorLoad_load->setEnabled(!name.contains(QLatin1Char('*')) && !name.contains(QLatin1Char('?'))
                                  && QFileInfo(name).isFile());
    });

    SetFormLanguageTexts(*this, texts_);
    setWindowTitle(texts_.Strings(1854));
    showStoreLoad(false);
    RenameField->hide();
    HelpView->hide();
    setEditMode(false);
    reload();
}

void set_id::setSheetHeaderEditor(std::function<void()> open)
{
    openSheetHeader_ = std::move(open);
    BlanketHeader->setEnabled(bool(openSheetHeader_));
    BlanketHeader->setToolTip(QString());
}

void set_id::reload()
{
    for (int i = 0; i < Fields; ++i) {
        const auto k = std::size_t(i);
        const QString name = settings_.BlanketOriginal(i);
        Beskr[k]->setText(name.isEmpty() ? texts_.Strings(FieldNameTexts[k]) : name);
        Texter[k]->setText(project_.Bs_beskriv(i));
        DontChange[k]->setChecked(project_.Bl_beskriv(i) != 0);
    }
}

void set_id::setEditMode(bool on)
{
    for (QWidget* w : {static_cast<QWidget*>(Filer), static_cast<QWidget*>(ChangeFieldname),
                       static_cast<QWidget*>(BlanketHeader), static_cast<QWidget*>(Help[0]),
                       static_cast<QWidget*>(Help[1]), static_cast<QWidget*>(Help[2])})
        w->setVisible(on);
    for (QCheckBox* box : DontChange)
        box->setVisible(on);
    if (!on)
        showStoreLoad(false);
}

void set_id::SetKnapps(bool enabled)
{
    // One panel works at a time: its buttons are the only ones that answer while it is open.
    for (QWidget* w : {static_cast<QWidget*>(Filer), static_cast<QWidget*>(okbutt), static_cast<QWidget*>(Cancel),
                       static_cast<QWidget*>(ChangeFieldname)})
        w->setEnabled(enabled);
    for (QPushButton* b : Help)
        b->setEnabled(enabled);
    // The sheet-header editor is no way out of an open panel either; without an editor it stays off.
    BlanketHeader->setEnabled(enabled && bool(openSheetHeader_));
    for (QLabel* l : Beskr)
        l->setEnabled(enabled);
}

void set_id::showStoreLoad(bool on)
{
    StorLoadView->setVisible(on);
    SetKnapps(!on);
    if (on)
        emit MyFilename->textChanged(MyFilename->text());
}

void set_id::showRename(int field)
{
    selectedField_ = std::clamp(field, 0, Fields - 1);
    SelectFieldList->clear();
    for (QLabel* name : Beskr)
        SelectFieldList->addItem(name->text());
    SelectFieldList->setCurrentRow(selectedField_);
    SetKnapps(false);
    RenameField->show();
}

void set_id::closeRename(bool keep)
{
    // The new names reach the settings only through the window's OK.
    if (keep)
        for (int i = 0; i < Fields && i < SelectFieldList->count(); ++i)
            Beskr[std::size_t(i)]->setText(SelectFieldList->item(i)->text());
    RenameField->hide();
    SetKnapps(true);
}

void set_id::showHelp(int topic)
{
    ZeroBeskrivC->setText(texts_.Strings(FirstHelpText + topic));
    SetKnapps(false);
    HelpView->show();
}

bool set_id::eventFilter(QObject* watched, QEvent* event)
{
    // A right click on a field's name renames that field, in edit mode or not; a name disabled while a
    // panel is open ignores it.
    if (event->type() == QEvent::MouseButtonPress
        && static_cast<QMouseEvent*>(event)->button() == Qt::RightButton)
        for (int i = 0; i < Fields; ++i)
            if (watched == Beskr[std::size_t(i)] && Beskr[std::size_t(i)]->isEnabled()) {
                showRename(i);
                return true;
            }
    return QDialog::eventFilter(watched, event);
}

void set_id::Command1_Click()
{
    FileChoice choice;
    choice.title = texts_.Strings(ChooseHeaderFileText);
    if (const AdressSpecPtr program = settings_.Adress().Program())
        choice.folder = program->Dir;
    choice.fileName = QStringLiteral("*.kr7head");
    choice.filter = QStringLiteral("KR⁷Head (*.kr7head);;... (*)");
    if (const std::optional<QString> chosen = prompt_.openFile(choice); chosen && !chosen->isEmpty())
        MyFilename->setText(*chosen);
}

void set_id::okbutt_Click()
{
    bool changed = false;
    for (int i = 0; i < Fields; ++i) {
        const auto k = std::size_t(i);
        if (Beskr[k]->text() != settings_.BlanketOriginal(i)) {
            settings_.setBlanketOriginal(i, Beskr[k]->text());
            changed = true;
        }
        SetIfChanged(project_.Bs_beskriv(i), Texter[k]->text(), changed);
        SetIfChanged(project_.Bl_beskriv(i), DontChange[k]->isChecked() ? 1 : 0, changed);
    }
    if ((changed || (pending_ && pending_())) && stamp_)
        stamp_();
    accept();
}

void set_id::StorLoad_Store_Click()
{
    const QString name = MyFilename->text();
    if (name.contains(QLatin1Char('*')) || name.contains(QLatin1Char('?')) || name.trimmed().isEmpty())
        return;
    if (QFileInfo(name).isFile()
        && prompt_.message(texts_.Strings(OverwriteText).arg(name), Buttons::YesNo, Icon::Question,
                           texts_.Strings(OverwriteTitleText)) != Answer::Yes)
        return;
    // The file carries the texts as the window shows them; the settings keep their own names until OK.
    std::array<QString, Fields> kept;
    for (int i = 0; i < Fields; ++i) {
        const auto k = std::size_t(i);
        kept[k] = settings_.BlanketOriginal(i);
        settings_.setBlanketOriginal(i, Beskr[k]->text());
        settings_.setBlanketOriginal(Fields + i, Texter[k]->text());
        settings_.setBlanketOriginalLog(Fields + i, DontChange[k]->isChecked() ? 1 : 0);
    }
    try {
        StoreHeader(settings_, name, Complete->isChecked() ? 1 : 0);
    } catch (const RuntimeError& e) {
        prompt_.message(e.message(), Buttons::Ok, Icon::Exclamation);
    }
    for (int i = 0; i < Fields; ++i)
        settings_.setBlanketOriginal(i, kept[std::size_t(i)]);
    showStoreLoad(false);
}

void set_id::StorLoad_load_Click()
{
    const QString name = MyFilename->text();
    if (name.contains(QLatin1Char('*')) || name.contains(QLatin1Char('?')) || !QFileInfo(name).isFile())
        return;
    if (prompt_.message(texts_.Strings(LoadQuestionText) + name, Buttons::YesNo, Icon::Question,
                        texts_.Strings(LoadTitleText)) == Answer::Yes) {
        // A file that ends early or cannot be read leaves the settings as they were: they are kept first.
        struct Row { QString text; std::int16_t visible, i0, i1, i2, lines; };
        std::vector<QString> names;
        std::vector<std::int16_t> marks;
        std::vector<Row> rows;
        for (int j = 0; j < report_header::Fields; ++j) {
            names.push_back(settings_.BlanketOriginal(j));
            marks.push_back(settings_.BlanketOriginalLog(j));
        }
        for (int r = 0; r < report_header::Rows; ++r)
            rows.push_back({settings_.BlanketHeader(r), settings_.BlanketHeaderVisible(r), settings_.BlanketHeaderIndex(r, 0),
                            settings_.BlanketHeaderIndex(r, 1), settings_.BlanketHeaderIndex(r, 2),
                            settings_.BlanketHeaderMLine(r)});
        auto restore = [&] {
            for (int j = 0; j < report_header::Fields; ++j) {
                settings_.setBlanketOriginal(j, names[std::size_t(j)]);
                settings_.setBlanketOriginalLog(j, marks[std::size_t(j)]);
            }
            for (int r = 0; r < report_header::Rows; ++r) {
                const Row& row = rows[std::size_t(r)];
                settings_.setBlanketHeader(r, row.text);
                settings_.setBlanketHeaderVisible(r, row.visible);
                settings_.setBlanketHeaderIndex(r, 0, row.i0);
                settings_.setBlanketHeaderIndex(r, 1, row.i1);
                settings_.setBlanketHeaderIndex(r, 2, row.i2);
                settings_.setBlanketHeaderMLine(r, row.lines);
            }
        };
        try {
            LoadHeader(settings_, name, Complete->isChecked() ? 1 : 0);
            if (Complete->isChecked())
                for (int i = 0; i < Fields; ++i) {
                    Texter[std::size_t(i)]->setText(settings_.BlanketOriginal(Fields + i));
                    DontChange[std::size_t(i)]->setChecked(settings_.BlanketOriginalLog(Fields + i) != 0);
                }
            for (int i = 0; i < Fields; ++i)
                Beskr[std::size_t(i)]->setText(settings_.BlanketOriginal(i));
        } catch (const RuntimeError& e) {
            // A damaged or short file is named; the settings and what the window shows stay.
            restore();
            prompt_.message(e.message(), Buttons::Ok, Icon::Exclamation);
        }
    }
    showStoreLoad(false);
}

}  // namespace kr7
