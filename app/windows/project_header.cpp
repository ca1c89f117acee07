#include "app/windows/project_header.h"

#include "core/base/errors.h"
#include "core/base/prompt.h"
#include "core/base/texts.h"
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
#include <QPushButton>
#include <QVBoxLayout>

#include <vector>

namespace kr7 {

namespace {
// The built-in field labels; the settings' field names replace them.
constexpr int FieldNameTexts[set_id::Fields] = {832, 833, 2476, 835, 836, 983, 2475, 7085, 7086, 7087, 7088};
constexpr int LoadQuestionText = 8205, LoadTitleText = 8206, OverwriteText = 8207, OverwriteTitleText = 8208;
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
    panel->addWidget(MyFilename, 1, 1, 1, 2);
    Complete = Named(new QCheckBox(StorLoadView), QStringLiteral("Complete"), 7096);
    panel->addWidget(Complete, 2, 0, 1, 3);
    StorLoad_load = Named(new QPushButton(StorLoadView), QStringLiteral("StorLoad_load"), 7094);
    StorLoad_Store = Named(new QPushButton(StorLoadView), QStringLiteral("StorLoad_Store"), 7095);
    auto* StorLoadCancel = Named(new QPushButton(StorLoadView), QStringLiteral("StorLoadCancel"), 287);
    panel->addWidget(StorLoad_load, 3, 0);
    panel->addWidget(StorLoad_Store, 3, 1);
    panel->addWidget(StorLoadCancel, 3, 2);
    outer->addWidget(StorLoadView);

    auto* buttons = new QHBoxLayout;
    SetAdvaced = Named(new QCheckBox(this), QStringLiteral("SetAdvaced"), 7331);
    Filer = Named(new QPushButton(this), QStringLiteral("Filer"), 7132);
    okbutt = Named(new QPushButton(this), QStringLiteral("okbutt"), 286);
    Cancel = Named(new QPushButton(this), QStringLiteral("Cancel"), 287);
    buttons->addWidget(SetAdvaced);
    buttons->addWidget(Filer);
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
    // Load works only on a file that is there.
    connect(MyFilename, &QLineEdit::textChanged, this, [this](const QString& name) {
        StorLoad_load->setEnabled(!name.contains(QLatin1Char('*')) && !name.contains(QLatin1Char('?'))
                                  && QFileInfo(name).isFile());
    });

    SetFormLanguageTexts(*this, texts_);
    setWindowTitle(texts_.Strings(1854));
    showStoreLoad(false);
    setEditMode(false);
    reload();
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
    Filer->setVisible(on);
    for (QCheckBox* box : DontChange)
        box->setVisible(on);
    if (!on)
        showStoreLoad(false);
}

void set_id::SetKnapps(bool enabled)
{
    for (QWidget* w : {static_cast<QWidget*>(Filer), static_cast<QWidget*>(okbutt), static_cast<QWidget*>(Cancel)})
        w->setEnabled(enabled);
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

void set_id::okbutt_Click()
{
    bool changed = false;
    for (int i = 0; i < Fields; ++i) {
        const auto k = std::size_t(i);
        if (Beskr[k]->text() != settings_.BlanketOriginal(i)) {
            settings_.setBlanketOriginal(i, Beskr[k]->text());
            changed = true;
        }
        if (project_.Bs_beskriv(i) != Texter[k]->text()) {
            project_.Bs_beskriv(i) = Texter[k]->text();
            changed = true;
        }
        const Integer mark = DontChange[k]->isChecked() ? 1 : 0;
        if (project_.Bl_beskriv(i) != mark) {
            project_.Bl_beskriv(i) = mark;
            changed = true;
        }
    }
    if (changed && stamp_)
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
