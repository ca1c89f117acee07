/*
 * Edits solar load percentages and storage factors in a working copy that is made when the window
 * is filled and reaches the project only through Ok. Two radio groups choose a direction and a
 * storage class; the table cells and the factor box show and change the copy at that choice, and a
 * new choice fills them again. An empty work_ means that nothing is being edited, and edits are
 * then ignored. While showing_ is set, text changes come from the program and are not stored. What
 * the user types is stored at once if it is acceptable, and checked again on Ok.
 */
#include "input/solar/sollastfordelning.h"

#include "core/base/texts.h"
#include "core/numbers/number_format.h"
#include "core/ui/binding.h"
#include "core/ui/form_translation.h"
#include "model/project/project_model.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace kr7 {

namespace {

// Text numbers of the window. SouthText and NoStorageText start consecutive runs to which build()
// adds an index, so the numbers within a run must stay in order: direction 3 gives 4858 + 3 - 1 =
// 4860, west, and storage class 3 gives 4864 + 3 = 4867, heavy.
enum : int {
    TitleText = 4856,
    DirFrameText = 4857,
    SouthText = 4858,  // then east, west, north, horizontal
    StorageFrameText = 4863,
    NoStorageText = 4864,  // then light, normal, heavy
    LatitudeText = 4868,
    SummerText = 4869,
    WinterText = 4870,
    DirectText = 4871,
    DiffuseText = 4872,
    HeadText = 4873,
    SunText = 4874,
    KwhText = 4875,
    StorageLabelText = 4876,
    AllDirectionsText = 4877,
    ResetText = 4878,
    LoadOldText = 4879,
    ApertureShareText = 4880,
    OriginalShareText = 4881,
    CellFieldText = 4882,
    StorageFieldText = 4883,
    PerSurfaceText = 3721,
    OkText = 16,
    CancelText = 15,
};

// The same colour is written out again as rgb(255, 192, 192) in the style sheet of
// ShowSelectedDistribution; change both together.
const QColor RecommendedColour(255, 192, 192);

}  // namespace

// fields_ is built from c_ and not from context, which has already been moved from; c_ must
// therefore stay declared before fields_ in the class.
Sollastfordelning::Sollastfordelning(SolLoadWindowContext context, QWidget* parent)
    : QDialog(parent), c_(std::move(context)), fields_(c_.prompt, c_.texts, this)
{
    setObjectName(QStringLiteral("Sollastfordelning"));
    setProperty("Tag", int(TitleText));
    build();
}

// Builds the widgets once and connects them. No values are shown yet: work_ is still empty, so the
// getters and handlers have to cope with that until Form_Load.
void Sollastfordelning::build()
{
    auto* outer = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    auto* dirFrame = Named(new QGroupBox(this), QStringLiteral("DirFrame"), DirFrameText);
    auto* dg = new QGridLayout(dirFrame);
    auto* dirGroup = new QButtonGroup(this);
    // Directions count from 1, as the working copy is addressed, so slot 0 of DirCho gets no
    // button here and the connecting loop below tests for null.
    for (int k = 1; k <= 5; ++k) {
        DirCho[std::size_t(k)] = Named(new QRadioButton(this), QStringLiteral("DirCho_%1").arg(k), SouthText + k - 1);
        DirInfo[std::size_t(k)] = Named(new QLabel(this), QStringLiteral("DirInfo_%1").arg(k));
        dirGroup->addButton(DirCho[std::size_t(k)], k);
        dg->addWidget(DirCho[std::size_t(k)], k, 0);
        dg->addWidget(DirInfo[std::size_t(k)], k, 1);
    }
    left->addWidget(dirFrame);
    auto* storageFrame = Named(new QGroupBox(this), QStringLiteral("BuildigTypeFrame"), StorageFrameText);
    auto* sg = new QVBoxLayout(storageFrame);
    auto* storageGroup = new QButtonGroup(this);
    for (int k = 0; k <= 3; ++k) {
        StorageCho[std::size_t(k)] = Named(new QRadioButton(this), QStringLiteral("StorageCho_%1").arg(k), NoStorageText + k);
        // Needed for the recommended class to stand out: without it the button does not fill its
        // background with the palette's Window colour.
        StorageCho[std::size_t(k)]->setAutoFillBackground(true);
        storageGroup->addButton(StorageCho[std::size_t(k)], k);
        sg->addWidget(StorageCho[std::size_t(k)]);
    }
    left->addWidget(storageFrame);
    Infotext = Named(new QLabel(this), QStringLiteral("Infotext"));
    Infotext->setWordWrap(true);
    left->addWidget(Infotext);
    auto* storageLab = Named(new QLabel(this), QStringLiteral("SolarStorageLab"), StorageLabelText);
    storageLab->setWordWrap(true);
    left->addWidget(storageLab);
    auto* storageRow = new QHBoxLayout;
    SolarStorage = Named(new QLineEdit(this), QStringLiteral("SolarStorage"));
    SolarStorage->setMaximumWidth(80);
    alldirsame = Named(new QCheckBox(this), QStringLiteral("alldirsame"), AllDirectionsText);
    storageRow->addWidget(SolarStorage);
    storageRow->addWidget(alldirsame);
    storageRow->addStretch();
    left->addLayout(storageRow);
    auto* reset = Named(new QPushButton(this), QStringLiteral("Reset"), ResetText);
    auto* loadOld = Named(new QPushButton(this), QStringLiteral("LoadOld"), LoadOldText);
    left->addWidget(reset);
    left->addWidget(loadOld);
    left->addStretch();
    outer->addLayout(left);

    auto* right = new QVBoxLayout;
    auto* head = Named(new QLabel(this), QStringLiteral("Head"), HeadText);
    head->setWordWrap(true);
    right->addWidget(head);
    grid_ = new QGridLayout;
    grid_->addWidget(Named(new QLabel(this), QStringLiteral("SummerLab"), SummerText), 0, 2, 1, 2, Qt::AlignCenter);
    grid_->addWidget(Named(new QLabel(this), QStringLiteral("WinterLab"), WinterText), 0, 4, 1, 2, Qt::AlignCenter);
    grid_->addWidget(Named(new QLabel(this), QStringLiteral("Label3"), LatitudeText), 1, 1);
    // The column order, summer direct, summer diffuse, winter direct, winter diffuse, is shared by
    // the names, the kinds and seasons arrays below, and the filling in ShowSelectedDistribution.
    const char* columns[4] = {"DataSX1", "DataSX2", "DataVX1", "DataVX2"};
    for (int col = 0; col < 4; ++col) {
        auto* kind = Named(new QLabel(this), QStringLiteral("KindLab_%1").arg(col), col % 2 == 0 ? DirectText : DiffuseText);
        kind->setWordWrap(true);
        grid_->addWidget(kind, 1, col + 2, Qt::AlignCenter);
    }
    // Row r stands for latitude r * 10 degrees, labelled 00 to 90, and lies in grid row r + 2
    // below the two heading rows.
    for (int r = 0; r <= 9; ++r) {
        LatLabel[std::size_t(r)] = Named(new QLabel(QStringLiteral("%1").arg(r * 10, 2, 10, QLatin1Char('0')), this),
                                         QStringLiteral("LatLabel_%1").arg(r));
        grid_->addWidget(LatLabel[std::size_t(r)], r + 2, 1);
        for (int col = 0; col < 4; ++col) {
            auto* box = Named(new QLineEdit(this), QStringLiteral("%1_%2").arg(QLatin1String(columns[col])).arg(r));
            box->setAlignment(Qt::AlignRight);
            box->setMaximumWidth(70);
            cells_[std::size_t(col)][std::size_t(r)] = box;
            grid_->addWidget(box, r + 2, col + 2);
        }
    }
    // The marker stands in the column left of the rows, at the height of the latitude.
    MyLat = Named(new QLabel(QStringLiteral("->"), this), QStringLiteral("MyLat"));
    // The marker is in no layout, so it has to take its size here before its width can reserve
    // room in column 0.
    MyLat->adjustSize();
    grid_->setColumnMinimumWidth(0, MyLat->width() + 4);
    // Label 0 is the caption and label 5 the unit; labels 1 to 4 hold the sums. Each sum stands
    // below its own column: label 3 goes to grid column 4, where the winter direct cells are.
    for (int i = 0; i <= 5; ++i) {
        InSol[std::size_t(i)] = Named(new QLabel(this), QStringLiteral("InSol_%1").arg(i), i == 0 ? SunText : i == 5 ? KwhText : 0);
        grid_->addWidget(InSol[std::size_t(i)], 12, i == 0 ? 1 : i + 1, Qt::AlignRight);
    }
    // The sums are radiation on one m² of the direction's surface.
    grid_->addWidget(Named(new QLabel(this), QStringLiteral("InSolPer"), PerSurfaceText), 13, 2, 1, 5, Qt::AlignRight);
    right->addLayout(grid_);
    auto* buttons = new QHBoxLayout;
    auto* ok = Named(new QPushButton(this), QStringLiteral("Ok_1"), OkText);
    auto* cancel = Named(new QPushButton(this), QStringLiteral("Cancel_1"), CancelText);
    cancel->setProperty("CancelsInput", true);
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    right->addStretch();
    right->addLayout(buttons);
    outer->addLayout(right, 1);

    // The cells and the storage factor edit the working copies at the chosen direction and class; a text
    // that is no number in range is refused on leaving the box and on Ok.
    const int kinds[4] = {1, 2, 1, 2}, seasons[4] = {1, 1, 2, 2};
    // Each box is bound to a fixed kind, season and row, while direction and class are looked up
    // at every call. One set of boxes thus serves every choice; column 2, for example, always
    // edits kind 1 in season 2.
    for (int col = 0; col < 4; ++col)
        for (int r = 0; r <= 9; ++r) {
            QLineEdit* box = cells_[std::size_t(col)][std::size_t(r)];
            const int kind = kinds[col], season = seasons[col];
            fields_.add(
                box, CellFieldText, 0, 100,
                [this, kind, season, r] {
                    return work_ ? double(work_->cell(kind, selectedDirection(), season, selectedClass(), r)) : 0.0;
                },
                [this, kind, season, r](double v) {
                    if (work_)
                        work_->setCell(kind, selectedDirection(), season, selectedClass(), r, v);
                });
            onChange(box, [this, kind, season, r](const QString& text) { StoreDistributionCell(kind, season, r, text); });
        }
    fields_.add(
        SolarStorage, StorageFieldText, 0, 1,
        [this] { return work_ ? double(work_->storageFactor(selectedClass(), selectedDirection())) : 0.0; },
        [this](double v) {
            if (work_)
                work_->setStorageFactor(selectedClass(), selectedDirection(), float(v));
        },
        [](double v) { return PlainText(DynamicValue(float(v))); });
    // Stores the factor while it is being typed, for the chosen class and direction only. A text
    // outside 0 to 1 leaves the last stored factor in place.
    onChange(SolarStorage, [this](const QString& text) {
        if (showing_ || !work_ || selectedClass() < 0)
            return;
        if (const auto v = ReadNumberField(text, 0, 1))
            work_->setStorageFactor(selectedClass(), selectedDirection(), float(*v));
    });
    // Copies the factor in the box to every direction of the chosen class at the click. The check
    // must come first, because the value is dereferenced without a further test.
    connect(alldirsame, &QCheckBox::clicked, this, [this] {
        if (!work_ || selectedClass() < 0 || !fields_.check(SolarStorage))
            return;
        work_->setStorageFactorAllDirections(selectedClass(), float(*fields_.value(SolarStorage)));
    });
    // Changing the choice signals twice, once for the button going off and once for the one going
    // on. Only the latter redraws, when the new choice is already in force.
    for (QRadioButton* b : DirCho)
        if (b)
            onChange(b, [this](bool on) {
                if (on)
                    ShowSelectedDistribution();
            });
    for (QRadioButton* b : StorageCho)
        onChange(b, [this](bool on) {
            if (on)
                ShowSelectedDistribution();
        });
    onClick(reset, [this] { Reset_Click(); });
    onClick(loadOld, [this] { LoadOld_Click(); });
    onClick(ok, [this] { Ok_Click(); });
    onClick(cancel, [this] { Cancel_Click(); });
    SetFormLanguageTexts(*this, c_.texts);
}

// Falls back to direction 1, so the result can be used as an index even when no button is checked.
int Sollastfordelning::selectedDirection() const
{
    for (int k = 1; k <= 5; ++k)
        if (DirCho[std::size_t(k)]->isChecked())
            return k;
    return 1;
}

// Returns -1 as long as no class has been chosen, as in the first Form_Load when the direction is
// set; callers must test for it before they use it as a class.
int Sollastfordelning::selectedClass() const
{
    for (int k = 0; k <= 3; ++k)
        if (StorageCho[std::size_t(k)]->isChecked())
            return k;
    return -1;
}

// Starts a new editing session from the project as it is now; edits left in an earlier working
// copy are dropped. The copy must exist before the buttons are set, since their change handlers
// read from it.
void Sollastfordelning::Form_Load()
{
    work_ = std::make_unique<SolLoadDistribution>(c_.project.kr);
    showing_ = true;
    DirCho[1]->setChecked(true);
    showing_ = false;
    latitude_ = c_.latitude ? c_.latitude() : 0.0f;
    placeLatitudeMarker();
    aperture_ = SolarAperture(c_.project.building);
    showApertureShares();
    // The building's storage class is chosen first; its click shows the values.
    StorageCho[std::size_t(DefaultStorageClass(c_.project.building.Lv_MaxStoreEffekt))]->setChecked(true);
    // A button that is already checked does not signal again, so a window opened a second time
    // could otherwise keep showing its former values.
    ShowSelectedDistribution();
    show();
    raise();
}

// Works from the aperture_ kept by Form_Load, so a change of language can compose the texts again
// without recomputing it.
void Sollastfordelning::showApertureShares()
{
    for (int k = 1; k <= 5; ++k)
        DirInfo[std::size_t(k)]->setText(c_.texts.Strings(ApertureShareText)
                                         + Format(ApertureShare(aperture_, k), QStringLiteral("0%")));
}

void Sollastfordelning::showOriginalShare(int storageClass, int direction)
{
    Infotext->setText(c_.texts.Strings(OriginalShareText) + QString::number(OldAlgorithmDayShare(storageClass, direction))
                      + QStringLiteral(" %"));
}

// Without a working copy there is nothing to refresh, as the next Form_Load composes these texts
// anyway.
void Sollastfordelning::followLanguage()
{
    // Only the composed texts: the boxes keep what the user typed in them.
    if (!work_)
        return;
    showApertureShares();
    if (const int k = selectedClass(); k >= 0)
        showOriginalShare(k, selectedDirection());
}

// Marker and labels share the dialog as parent, so their positions can be compared directly. With
// row centres at 100 and 370, latitude 60 gives 100 + 270 * 60 / 90 = 280, less half the marker's
// height to centre it. Latitudes outside 0 to 90 are held at the first or last row.
void Sollastfordelning::placeLatitudeMarker()
{
    // The rows stand 10° apart, 0° at the top; the marker follows the latitude linearly between them.
    const int top = LatLabel[0]->geometry().center().y();
    const int bottom = LatLabel[9]->geometry().center().y();
    const double share = std::clamp(double(latitude_), 0.0, 90.0) / 90.0;
    const int y = int(std::lround(top + (bottom - top) * share)) - MyLat->height() / 2;
    MyLat->move(std::max(0, LatLabel[0]->x() - MyLat->width() - 2), y);
    MyLat->raise();
}

// The layout moves the rows but not the marker, which therefore has to be placed again after each
// resize.
void Sollastfordelning::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    placeLatitudeMarker();
}

// Form_Load places the marker before the window is shown, when the rows may not have their final
// positions. Activating the layout first makes the label geometry valid for this second placing.
void Sollastfordelning::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (layout())
        layout()->activate();
    placeLatitudeMarker();
}

// Fills everything that depends on the chosen direction and class from the working copy, replacing
// whatever text stands in the boxes. It changes no stored value.
void Sollastfordelning::ShowSelectedDistribution()
{
    if (!work_)
        return;
    const int d = selectedDirection();
    const int k = selectedClass();
    if (k < 0)
        return;
    // Keeps the change handlers from writing the formatted texts back into the working copy; it
    // must be cleared again before the user types.
    showing_ = true;
    for (int r = 0; r <= 9; ++r) {
        cells_[0][std::size_t(r)]->setText(QString::number(work_->cell(1, d, 1, k, r)));
        cells_[1][std::size_t(r)]->setText(QString::number(work_->cell(2, d, 1, k, r)));
        cells_[2][std::size_t(r)]->setText(QString::number(work_->cell(1, d, 2, k, r)));
        cells_[3][std::size_t(r)]->setText(QString::number(work_->cell(2, d, 2, k, r)));
    }
    SolarStorage->setText(PlainText(DynamicValue(work_->storageFactor(k, d))));
    showing_ = false;
    showOriginalShare(k, d);
    // The recommendation depends on the direction's shading, so all four buttons are coloured
    // again each time and the former recommendation loses its colour. Without a shading source, 0
    // is used.
    const float shade = c_.internalShade ? c_.internalShade(d) : 0.0f;
    const int recommended = RecommendedStorageClass(shade, c_.project.building.Lv_MaxStoreEffekt);
    for (int i = 0; i <= 3; ++i) {
        QPalette p = StorageCho[std::size_t(i)]->palette();
        p.setColor(QPalette::Window, i == recommended ? RecommendedColour : palette().color(QPalette::Button));
        StorageCho[std::size_t(i)]->setPalette(p);
        // The style paints the colour where the palette alone does not show.
        StorageCho[std::size_t(i)]->setStyleSheet(
            i == recommended ? QStringLiteral("QRadioButton { background-color: rgb(255, 192, 192); }") : QString());
    }
    // The sums depend on the direction but not on the storage class. They are computed only when
    // all three sources are supplied; otherwise the default sums are shown.
    SeasonalSolarSums sums;
    if (c_.classHours && c_.classMeanTemp && c_.radiation)
        sums = SeasonalSolar(d, c_.classHours, c_.classMeanTemp, c_.radiation);
    const float values[4] = {sums.summerDirect, sums.summerDiffuse, sums.winterDirect, sums.winterDiffuse};
    for (int i = 0; i < 4; ++i)
        InSol[std::size_t(i + 1)]->setText(Format(values[i], QStringLiteral("0.0")));
}

// Typing 120 passes through 1 and 12, which are stored, while 120 itself is refused; the copy then
// holds 12 until the box is put right. Texts set by ShowSelectedDistribution are skipped through
// showing_.
void Sollastfordelning::StoreDistributionCell(int kind, int season, int row, const QString& text)
{
    if (showing_ || !work_ || selectedClass() < 0)
        return;
    // What the user types goes in as soon as it is a percentage; a refused text is put right on leaving.
    if (const auto v = ReadNumberField(text, 0, 100))
        work_->setCell(kind, selectedDirection(), season, selectedClass(), row, *v);
}

// Changes only the working copy, so Cancel still undoes it. The boxes do not follow the copy by
// themselves and must be filled again.
void Sollastfordelning::Reset_Click()
{
    if (!work_)
        return;
    work_->reset();
    ShowSelectedDistribution();
}

void Sollastfordelning::LoadOld_Click()
{
    if (!work_)
        return;
    work_->loadOldAlgorithm();
    ShowSelectedDistribution();
}

// A refused field stops here with the window open and the working copy intact. Otherwise the copy
// goes into the project before committed is called, so the listener finds the new values there.
void Sollastfordelning::Ok_Click()
{
    if (!work_ || !fields_.checkAll())
        return;
    work_->commit(c_.project.kr);
    work_.reset();
    hide();
    if (c_.committed)
        c_.committed();
}

// A visible window still holds a copy of the former project, so it starts again from the new one
// and its unsaved edits are lost. A hidden window needs nothing, since opening it reloads.
void Sollastfordelning::projectReplaced()
{
    if (isVisible())
        Form_Load();
}

// Dropping the copy is enough to undo every edit, because nothing but Ok writes to the project.
void Sollastfordelning::Cancel_Click()
{
    work_.reset();
    hide();
}

void Sollastfordelning::closeEvent(QCloseEvent* event)
{
    // The title bar's close discards the working copies as Cancel does.
    Cancel_Click();
    event->accept();
}

}  // namespace kr7
