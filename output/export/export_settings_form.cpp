/*
 * Shows the export settings as a list and three pairs of check boxes, fills them from the shared
 * settings record on opening and writes them back on OK. The form is built at the first opening
 * and afterwards only hidden and shown again. The record is fetched through a callback at each
 * use, so no copy of it is kept here and Cancel has nothing to undo. After OK a second callback
 * lets the main window follow the changed record.
 */
#include "output/export/export_settings_form.h"

#include "core/base/texts.h"
#include "core/ui/form_translation.h"
#include "core/ui/window_openers.h"
#include "model/project/project_model.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace kr7 {

namespace {

// The names of the three exports serve as frame title, as second half of the "Show" caption and as
// list item, so a changed number moves all three.
constexpr int TitleText = 7695, OneExportText = 7696, ChooseTypeText = 7697, QuickText = 7698, ShowText = 2272,
              IndataText = 40, CurvesText = 42, ResultText = 41, OkText = 16, CancelText = 15;

}  // namespace

// Leaves the list empty and the boxes unset; Form_Load has to run before the form is shown.
ExportSettingsForm::ExportSettingsForm(ExportSettingsContext context, QWidget* parent)
    : QWidget(parent, Qt::Window), c_(std::move(context))
{
    setObjectName(QStringLiteral("ExportSettingsForm"));
    setProperty("Tag", TitleText);
    auto* layout = new QVBoxLayout(this);
    auto* label = Named(new QLabel(this), QStringLiteral("OneExport_Label"), OneExportText);
    label->setWordWrap(true);
    layout->addWidget(label);
    combo_ = Named(new QComboBox(this), QStringLiteral("OneExport_Combo"));
    layout->addWidget(combo_);
    // The box pointers come in by reference so that the members themselves are set.
    auto frame = [&](const char* name, int text, const char* show, const char* fast, QCheckBox*& showBox,
                     QCheckBox*& fastBox) {
        auto* box = Named(new QGroupBox(this), QString::fromLatin1(name), text);
        auto* row = new QHBoxLayout(box);
        showBox = Named(new QCheckBox(box), QString::fromLatin1(show));
        // "Show" and the export's name, both texts of the language.
        showBox->setText(c_.texts.Strings(ShowText) + QLatin1Char(' ') + c_.texts.Strings(text));
        fastBox = Named(new QCheckBox(box), QString::fromLatin1(fast), QuickText);
        row->addWidget(showBox);
        row->addWidget(fastBox);
        layout->addWidget(box);
    };
    frame("IndataFrame", IndataText, "ShowIndata", "FastIndata", showIndata_, fastIndata_);
    frame("CurvesFrame", CurvesText, "ShowCurves", "FastCurves", showCurves_, fastCurves_);
    frame("ResultFrame", ResultText, "ShowResult", "FastResult", showResult_, fastResult_);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    auto* ok = Named(new QPushButton(this), QStringLiteral("Ok"), OkText);
    auto* cancel = Named(new QPushButton(this), QStringLiteral("Cancel"), CancelText);
    connect(ok, &QPushButton::clicked, this, &ExportSettingsForm::Ok_Click);
    connect(cancel, &QPushButton::clicked, this, &ExportSettingsForm::Cancel_Click);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    SetFormLanguageTexts(*this, c_.texts);
}

void ExportSettingsForm::setComposedTexts()
{
    for (auto [box, text] : {std::pair{showIndata_, IndataText}, std::pair{showCurves_, CurvesText},
                             std::pair{showResult_, ResultText}})
        box->setText(c_.texts.Strings(ShowText) + QLatin1Char(' ') + c_.texts.Strings(text));
    // Read before clear(), which drops the selection. On the first call the empty list gives -1,
    // which the max below turns into entry 0.
    const int chosen = combo_->currentIndex();
    combo_->clear();
    combo_->addItems({c_.texts.Strings(ChooseTypeText), c_.texts.Strings(IndataText), c_.texts.Strings(CurvesText),
                      c_.texts.Strings(ResultText)});
    combo_->setCurrentIndex(std::max(0, chosen));
}

void ExportSettingsForm::followLanguage()
{
    setComposedTexts();
}

void ExportSettingsForm::Form_Load()
{
    SetFormLanguageTexts(*this, c_.texts);
    setComposedTexts();
    const ExportMenuSettingsRecord& s = c_.settings();
    // The items must be in the list by now, or the index would not take. The clamp matches the
    // four items: a stored 7 selects 3, a stored -1 selects 0.
    combo_->setCurrentIndex(std::clamp<int>(s.OneExportType, 0, 3));
    // Only 1 counts as ticked; any other stored value leaves the box empty.
    showIndata_->setChecked(s.ShowIndata == 1);
    fastIndata_->setChecked(s.FastIndata == 1);
    showCurves_->setChecked(s.ShowCurves == 1);
    fastCurves_->setChecked(s.FastCurves == 1);
    showResult_->setChecked(s.ShowResult == 1);
    fastResult_->setChecked(s.FastResult == 1);
}

void ExportSettingsForm::Ok_Click()
{
    ExportMenuSettingsRecord& s = c_.settings();
    auto flag = [](const QCheckBox* b) { return std::int16_t(b->isChecked() ? 1 : 0); };
    s.OneExportType = std::int16_t(std::max(0, combo_->currentIndex()));
    s.ShowIndata = flag(showIndata_);
    s.FastIndata = flag(fastIndata_);
    s.ShowCurves = flag(showCurves_);
    s.FastCurves = flag(fastCurves_);
    s.ShowResult = flag(showResult_);
    s.FastResult = flag(fastResult_);
    hide();
    // Comes after the record is complete, because the menu follows the record. An empty callback
    // would throw when called, hence the test.
    if (c_.applyMenu)
        c_.applyMenu();
}

void ExportSettingsForm::Cancel_Click()
{
    hide();
}

ExportWindows::ExportWindows(ExportSettingsContext context) : c_(std::move(context)) {}
ExportWindows::~ExportWindows() = default;

void ExportWindows::openSettings()
{
    if (!settings_)
        settings_ = std::make_unique<ExportSettingsForm>(c_, c_.mainWindow);
    // A form still on screen is not loaded again, so choices not yet confirmed survive a second
    // call of the menu entry.
    if (!settings_->isVisible())
        settings_->Form_Load();
    settings_->show();
    settings_->raise();
}

void registerExportWindows(WindowOpeners& openers, ExportWindows& windows)
{
    // Both entries capture the windows object by reference, so it must live as long as the openers
    // can be called.
    openers.add(QStringLiteral("MNUExportSetting"), [&windows] { windows.openSettings(); });
    openers.add(QStringLiteral("MNUExportSetting_M"), [&windows] { windows.openSettings(); });
}

}  // namespace kr7
