// The building the total analysis works on: the analysis method (the building as entered or a building
// combined from several project files by zones), the zone-list file of a combined building, and the
// options that travel with the analysis without being offered (the way of working and the priority).
#include "input/totalanalysis/total_analysis_window.h"

#include "core/base/prompt.h"
#include "core/base/texts.h"
#include "core/ui/binding.h"
#include "core/ui/form_translation.h"
#include "project/zonelist/zone_list.h"
#include "project/zonelist/zone_shares.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <cmath>

namespace kr7 {

namespace {

constexpr int MethodFrameText = 1636;
constexpr int MethodTexts[3] = {1637, 4766, 1638};
constexpr int BatchFileText = 1639;
constexpr int BatchFileLabelText = 1640;
constexpr int CombineFrameText = 1641;
constexpr int CombineTexts[2] = {1642, 1643};
constexpr int ValKodTexts[2] = {1644, 1645};
constexpr int NoCompositionFileText = 4753;

// The way of working as the analysis keeps it: a run stores -1 (true) for stepping from the most
// profitable measure and 1 for all combinations; a new analysis holds 0, which is stepping too. Both
// the window and a run read it through these, so a stored choice shows as it was made.
constexpr std::int16_t SteppingStored = -1;
constexpr std::int16_t AllCombinationsStored = 1;
bool StoredIsStepping(std::int16_t stored) { return stored != AllCombinationsStored; }

// A group of option buttons Name_0, Name_1, ... in `layout`; choosing one runs `click` with its index,
// also when code chooses it.
template <std::size_t N, typename Click>
void OptionGroup(QWidget* parent, QLayout* layout, std::array<QRadioButton*, N>& buttons, const char* name,
                 const int (&texts)[N], Click click)
{
    auto* group = new QButtonGroup(parent);
    for (std::size_t i = 0; i < N; ++i) {
        buttons[i] = Named(new QRadioButton(parent), QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(i), texts[i]);
        group->addButton(buttons[i], int(i));
        layout->addWidget(buttons[i]);
        onChange(buttons[i], [click, i](bool on) {
            if (on)
                click(int(i));
        });
    }
}

}  // namespace

void TotalAnalys::buildBuildingChoice(QVBoxLayout& layout)
{
    auto* row = new QHBoxLayout;
    auto* frame = Named(new QGroupBox(this), QStringLiteral("AnalysmetodFrame"), MethodFrameText);
    auto* fl = new QHBoxLayout(frame);
    OptionGroup(frame, fl, analysmetod_, "Analysmetod", MethodTexts, [this](int i) { Analysmetod_Click(i); });
    // Manually entered values are not offered.
    analysmetod_[2]->hide();
    // The priority is kept with the analysis and set from it only.
    OptionGroup(frame, fl, valKod_, "ValKod", ValKodTexts, [this](int i) { ValKod_Click(i); });
    for (QRadioButton* b : valKod_)
        b->hide();
    row->addWidget(frame);

    auto* file = new QGridLayout;
    batchFile_ = Named(new QCheckBox(this), QStringLiteral("BatchFile"), BatchFileText);
    batchFileLabel_ = Named(new QLabel(this), QStringLiteral("BatchRunDescriptionFileLabel"), BatchFileLabelText);
    batchFileName_ = Named(new QLineEdit(this), QStringLiteral("BatchRunDescriptionFile"));
    batchFileName_->setProperty("DataText", true);  // a path of the user's
    batchFileName_->setMinimumWidth(320);
    batchFileCommand_ = Named(new QPushButton(QStringLiteral("..."), this), QStringLiteral("BatchRunDescriptionFileCommand"));
    batchFileCommand_->setFixedWidth(30);
    file->addWidget(batchFile_, 0, 0, 1, 2);
    file->addWidget(batchFileLabel_, 1, 0, 1, 2);
    file->addWidget(batchFileName_, 2, 0);
    file->addWidget(batchFileCommand_, 2, 1);
    row->addLayout(file, 1);
    // Stands while a combined building is to be analysed and no file names it.
    hideStart_ = Named(new QWidget(this), QStringLiteral("HideStart"));
    row->addWidget(hideStart_);
    const int at = layout.indexOf(calcTid_);
    layout.insertLayout(at < 0 ? 0 : at + 1, row);
    for (QWidget* w : {static_cast<QWidget*>(batchFile_), static_cast<QWidget*>(batchFileLabel_),
                       static_cast<QWidget*>(batchFileName_), static_cast<QWidget*>(batchFileCommand_), hideStart_})
        w->hide();
    onChange(batchFile_, [this] { BatchFile_Click(); });
    onChange(batchFileName_, [this] { BatchRunDescriptionFile_Change(); });
    connect(batchFileCommand_, &QPushButton::clicked, this, [this] { BatchRunDescriptionFileCommand_Click(); });

    // The way of working belongs to the option panel; only stepping is offered, so it stays hidden.
    auto* combineFrame = Named(new QGroupBox(options_), QStringLiteral("CombineFrame"), CombineFrameText);
    auto* cl = new QVBoxLayout(combineFrame);
    OptionGroup(combineFrame, cl, combine_, "Combine", CombineTexts, [this](int) { Combine_Click(); });
    combine_[0]->setChecked(true);
    if (auto* og = qobject_cast<QGridLayout*>(options_->layout()))
        og->addWidget(combineFrame, og->rowCount(), 0, 1, 3);
    combineFrame->hide();
    editing_.insert(editing_.end(), {frame, batchFile_, batchFileName_, batchFileCommand_});
}

void TotalAnalys::showBuildingChoice()
{
    // The method of the analysis, applied as a choice of the user's.
    const int method = work_.typ >= 0 && work_.typ <= 2 ? work_.typ : 0;
    {
        const QSignalBlocker block(analysmetod_[method]);
        analysmetod_[method]->setChecked(true);
    }
    Analysmetod_Click(method);
    {
        const QSignalBlocker block(batchFile_);
        batchFile_->setChecked(work_.BATCH_UseFile == 1);
    }
    BatchFile_Click();
    {
        const QSignalBlocker block(batchFileName_);
        batchFileName_->setText(work_.BatchRunDescriptionFile);
    }
    BatchRunDescriptionFile_Change();
    const QSignalBlocker block(combine_[0]);
    const QSignalBlocker block1(combine_[1]);
    combine_[StoredIsStepping(work_.KombineraÅtgärder) ? 0 : 1]->setChecked(true);
}

void TotalAnalys::selectValKod()
{
    // A stored 0 is the low energy use, which the run takes it for; it is stored as such.
    const int index = work_.ValKod == 1 ? 1 : 0;
    {
        const QSignalBlocker block(valKod_[index]);
        valKod_[index]->setChecked(true);
    }
    ValKod_Click(index);
}

bool TotalAnalys::stepping() const { return !combine_[0] || combine_[0]->isChecked(); }

void TotalAnalys::storeWayOfWorking() { work_.KombineraÅtgärder = stepping() ? SteppingStored : AllCombinationsStored; }

void TotalAnalys::Analysmetod_Click(int index)
{
    const bool composite = index == 1;
    work_.typ = static_cast<std::int16_t>(index);
    work_.CombinedBuilding = composite;
    BatchLoaded = composite;
    hideStart_->setVisible(composite && work_.BatchRunDescriptionFile.isEmpty());
    batchFile_->setVisible(composite);
    // The file controls follow their check box while a combined building is chosen.
    const bool file = composite && batchFile_->isChecked();
    batchFileLabel_->setVisible(file);
    batchFileName_->setVisible(file);
    batchFileCommand_->setVisible(file);
}

void TotalAnalys::BatchFile_Click()
{
    work_.BATCH_UseFile = batchFile_->isChecked() ? 1 : 0;
    const bool file = batchFile_->isChecked() && work_.CombinedBuilding;
    batchFileLabel_->setVisible(file);
    batchFileName_->setVisible(file);
    batchFileCommand_->setVisible(file);
}

void TotalAnalys::BatchRunDescriptionFile_Change()
{
    const QString text = batchFileName_->text();
    hideStart_->setVisible(text.isEmpty() && work_.CombinedBuilding);
    // Kept as typed: the run checks that the file is there.
    work_.BatchRunDescriptionFile = text;
}

void TotalAnalys::BatchRunDescriptionFileCommand_Click()
{
    if (!c_.chooseZoneList)
        return;
    // Reading does not clear the list: zones beyond the file's counts keep what the list held.
    zonelist::ZoneList list;
    if (chosenZones_)
        zonelist::CopyZoneList(list, *chosenZones_);
    else if (c_.zoneList)
        zonelist::CopyZoneList(list, c_.zoneList());
    bool read = false;
    const QString path = c_.chooseZoneList(list, read);
    if (path.isEmpty())
        return;
    // The program takes the zone list with the analysis, on OK; a file that could not be read is
    // named all the same, and the run tells it again.
    if (read)
        chosenZones_ = list;
    batchFileName_->setText(path);
}

void TotalAnalys::Combine_Click() { CheckAnalyseTime(); }

void TotalAnalys::ValKod_Click(int index) { work_.ValKod = index == 0 ? 2 : 1; }

std::shared_ptr<const CombinedZones> TotalAnalys::compositeBuilding()
{
    const QString file = work_.BatchRunDescriptionFile;
    if (!file.isEmpty() && QFileInfo::exists(file))
        return c_.combinedBuilding ? c_.combinedBuilding(file) : nullptr;
    // Without a file the combined building of an open combined-run window is analysed, once.
    if (!c_.Kr_BatchOpen || !c_.Kr_BatchOpen() || !c_.combinedRunBuilding) {
        c_.prompt.message(c_.texts.Strings(NoCompositionFileText));
        return nullptr;
    }
    return c_.combinedRunBuilding();
}

const zonelist::ZoneList* TotalAnalys::zonesShown() const
{
    if (chosenZones_)
        return &*chosenZones_;
    return c_.zoneList ? &c_.zoneList() : nullptr;
}

}  // namespace kr7
