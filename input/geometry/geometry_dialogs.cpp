#include "input/geometry/geometry_dialogs.h"

#include "model/geometry/plot_fit.h"
#include "project/geometry/kr7_arch_file.h"

#include "input/geometry/fasade_spec.h"

#include "core/base/texts.h"
#include "core/ui/form_translation.h"
#include "model/geometry/geometry_model.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPainter>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace kr7 {

namespace {

enum Text {
    TextAccknowTitle = 8213,
    TextFloorArea = 8214,
    TextUserArea = 8215,
    TextVolume = 8216,
    TextFloors = 8217,
    TextFacadeNorth = 8218,  // 8218..8221: north, east, south, west
    TextRoofArea = 8223,
    TextOk = 8225,
    TextCancel = 287,
    TextName = 8228,
    TextCentreX = 8229,
    TextCentreY = 8230,
    TextLengthX = 8231,
    TextLengthY = 8232,
    TextAngle = 8233,
    TextHeight = 8234,
    TextBaseLevel = 8235,
    TextHeaviness = 8236,
    TextHeavy = 8237,  // 8237..8239: heavy, medium, light
    TextBuildPartTitle = 8240,
    TextSurfaces = 8245,
    TextChange = 4015,
    TextRoof = 4037,
    TextWall = 4038,
    TextBase = 4039,
    TextOptionsTitle = 8143,
    TextPlotLength = 8144,
    TextPlotWidth = 8145,
    TextSnapGrid = 8146,
    TextGridDraw = 8147,
    TextGridThick = 8148,
    TextPlotDirection = 8149,
};

QDialogButtonBox* okCancel(QDialog& d, std::function<bool()> ok)
{
    auto* buttons = new QDialogButtonBox(&d);
    auto* okButton = Named(buttons->addButton(QString(), QDialogButtonBox::AcceptRole), QStringLiteral("OK"), TextOk);
    auto* cancel = Named(buttons->addButton(QString(), QDialogButtonBox::RejectRole), QStringLiteral("Cancel"), TextCancel);
    QObject::connect(okButton, &QPushButton::clicked, &d, [&d, ok] {
        if (ok())
            d.accept();
    });
    QObject::connect(cancel, &QPushButton::clicked, &d, &QDialog::reject);
    return buttons;
}

QLabel* label(QWidget* parent, const QString& name, int text)
{
    return Named(new QLabel(parent), name, text);
}

}  // namespace

BuildPart::BuildPart(geometry::CubeClass& body, Prompt& prompt, const Texts& texts, envelope::KR7ArchLists* lists,
                     std::function<int(QDialog&)> execDialog, QWidget* parent)
    : QDialog(parent), body_(body), prompt_(prompt), texts_(texts), fields_(prompt, texts, this), lists_(lists),
      exec_(std::move(execDialog))
{
    setObjectName(QStringLiteral("BuildPart"));
    setProperty("Tag", TextBuildPartTitle);
    setModal(true);
    work_.Name = body.Name;
    work_.Xo = body.Xo, work_.Yo = body.Yo, work_.XL = body.XL, work_.YL = body.YL, work_.Angle = body.Angle;
    work_.Height = body.Height, work_.Baselevel = body.Baselevel, work_.NrFloor = body.NrFloor;
    work_.heavyness = body.heavyness;
    for (int i = 0; i <= 5; ++i)
        work_.FasadDataRef(i) = body.FasadDataRef(i);

    auto* form = new QFormLayout;
    name_ = Named(new QLineEdit(this), QStringLiteral("MyName"));
    name_->setText(body.Name);
    form->addRow(label(this, QStringLiteral("LabelName"), TextName), name_);
    struct Row {
        const char* name;
        int text;
        double min, max;
        float* value;
    };
    const Row rows[] = {{"Xo", TextCentreX, -10000, 10000, &work_.Xo},
                        {"Yo", TextCentreY, -10000, 10000, &work_.Yo},
                        {"XL", TextLengthX, 0.2, 10000, &work_.XL},
                        {"YL", TextLengthY, 0.2, 10000, &work_.YL},
                        {"Angle", TextAngle, -360, 360, &work_.Angle},
                        {"Height", TextHeight, 0.1, 1000, &work_.Height},
                        {"Baselevel", TextBaseLevel, -100, 1000, &work_.Baselevel}};
    for (const Row& r : rows) {
        auto* box = Named(new QLineEdit(this), QString::fromLatin1(r.name));
        float* v = r.value;
        fields_.add(box, r.text, r.min, r.max, [v] { return double(*v); }, [v](double x) { *v = static_cast<float>(x); });
        form->addRow(label(this, QStringLiteral("Label") + QString::fromLatin1(r.name), r.text), box);
    }
    auto* floors = Named(new QLineEdit(this), QStringLiteral("NrFloor"));
    fields_.add(floors, TextFloors, 1, 200, [this] { return double(work_.NrFloor); },
                [this](double x) { work_.NrFloor = static_cast<std::int16_t>(std::lround(x)); });
    form->addRow(label(this, QStringLiteral("LabelNrFloor"), TextFloors), floors);
    heavy_ = Named(new QComboBox(this), QStringLiteral("Heavyness"));
    for (int i = 0; i < 3; ++i)
        heavy_->addItem(texts.Strings(TextHeavy + i));
    heavy_->setCurrentIndex(std::clamp<int>(body.heavyness, 0, 2));
    form->addRow(label(this, QStringLiteral("LabelHeavyness"), TextHeaviness), heavy_);
    fields_.showAll();

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    if (lists_) {
        auto* surfaces = Named(new QGroupBox(this), QStringLiteral("Surfaces"), TextSurfaces);
        auto* grid = new QGridLayout(surfaces);
        for (int i = 0; i <= 5; ++i) {
            auto* name = Named(new QLabel(surfaces), QStringLiteral("SurfaceLabel_%1").arg(i));
            name->setText(i == 0   ? texts.Strings(TextRoof)
                          : i == 5 ? texts.Strings(TextBase)
                                   : texts.Strings(TextWall) + QLatin1Char(' ') + QString::number(i));
            surfaceNames_[static_cast<std::size_t>(i)] = Named(new QLabel(surfaces), QStringLiteral("SurfaceName_%1").arg(i));
            surfaceNames_[static_cast<std::size_t>(i)]->setProperty("DataText", true);
            auto* change = Named(new QPushButton(surfaces), QStringLiteral("Change_%1").arg(i), TextChange);
            connect(change, &QPushButton::clicked, this, [this, i] { Change_Click(i); });
            grid->addWidget(name, i, 0);
            grid->addWidget(surfaceNames_[static_cast<std::size_t>(i)], i, 1);
            grid->addWidget(change, i, 2);
        }
        layout->addWidget(surfaces);
        showSurfaces();
    }
    layout->addWidget(okCancel(*this, [this] { return ok(); }));
    SetFormLanguageTexts(*this, texts);
}

bool BuildPart::ok()
{
    if (!fields_.acceptAll())
        return false;
    body_.Name = name_->text();
    body_.Xo = work_.Xo, body_.Yo = work_.Yo, body_.XL = work_.XL, body_.YL = work_.YL, body_.Angle = work_.Angle;
    body_.Height = work_.Height, body_.Baselevel = work_.Baselevel, body_.NrFloor = work_.NrFloor;
    body_.heavyness = static_cast<std::int16_t>(heavy_->currentIndex());
    for (int i = 0; i <= 5; ++i)
        body_.FasadDataRef(i) = work_.FasadDataRef(i);
    return true;
}

void BuildPart::showSurfaces()
{
    for (int i = 0; i <= 5; ++i) {
        const int nr = work_.WallFasadNr(i);
        surfaceNames_[static_cast<std::size_t>(i)]->setText(
            nr >= 1 && nr <= lists_->FasadeDataNr() ? lists_->FasadeDataAt(nr).Name : QString());
    }
}

void BuildPart::Change_Click(int index)
{
    if (!lists_ || index < 0 || index > 5)
        return;
    const int types = index == 0 ? 0 : index == 5 ? 2 : 1;
    FasadeSpec spec(*lists_, types, std::max(1, work_.WallFasadNr(index)), prompt_, texts_, this);
    const int answer = exec_ ? exec_(spec) : spec.exec();
    if (answer == QDialog::Accepted && spec.IndexToEdit() > 0)
        work_.FasadDataRef(index) = static_cast<std::int16_t>(spec.IndexToEdit() + 4);
    showSurfaces();
}

// ------------------------------------------------------------------ the editor's options

OptionsGraf::OptionsGraf(std::function<geometry::KR7ArchFile&()> arch,
                         std::function<std::vector<geometry::CubeClass*>()> bodies, Prompt& prompt, const Texts& texts,
                         std::function<void()> closed, QWidget* parent)
    : QDialog(parent), arch_(std::move(arch)), bodies_(std::move(bodies)), closed_(std::move(closed)),
      fields_(prompt, texts, this)
{
    setObjectName(QStringLiteral("OptionsGraf"));
    setProperty("Tag", TextOptionsTitle);
    setModal(false);
    auto* form = new QFormLayout;
    struct Row {
        const char* name;
        int text;
        double min, max;
        float* value;
    };
    // The plot must have a size; a drawn-grid spacing of 0 draws no grid, and neither does one that
    // rounds to no whole metre.
    const Row rows[] = {{"Lot_Length", TextPlotLength, 1, 10000, &length_},
                        {"Lot_Width", TextPlotWidth, 1, 10000, &width_},
                        {"Lot_Grid", TextSnapGrid, 0, 100, &grid_},
                        {"Lot_GridDraw", TextGridDraw, 0, 10000, &gridDraw_},
                        {"Lot_Direction", TextPlotDirection, -360, 360, &direction_}};
    auto addRow = [&](const char* name, int text) {
        auto* box = Named(new QLineEdit(this), QString::fromLatin1(name));
        form->addRow(label(this, QStringLiteral("Label_") + QString::fromLatin1(name), text), box);
        return box;
    };
    for (const Row& r : rows) {
        float* v = r.value;
        fields_.add(addRow(r.name, r.text), r.text, r.min, r.max, [v] { return double(*v); },
                    [v](double x) { *v = static_cast<float>(x); });
        if (r.value == &gridDraw_) {
            // The thick-line interval belongs with the drawn grid: -1 draws no thick lines.
            fields_.add(addRow("Lot_GridDrawThick", TextGridThick), TextGridThick, -1, 1000,
                        [this] { return double(thick_); },
                        [this](double x) { thick_ = static_cast<std::int16_t>(std::lrint(x)); });
        }
    }
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(okCancel(*this, [this] { return ok(); }));
    SetFormLanguageTexts(*this, texts);
}

void OptionsGraf::Show()
{
    const geometry::KR7ArchFile& a = arch_();
    length_ = a.Lot_Length, width_ = a.Lot_Width, grid_ = a.Lot_Grid, gridDraw_ = a.Lot_GridDraw;
    thick_ = a.Lot_GridDrawThick, direction_ = a.Lot_Direction;
    fields_.showAll();
    show();
    raise();
    activateWindow();
}

bool OptionsGraf::ok()
{
    if (!fields_.acceptAll())
        return false;
    geometry::KR7ArchFile& a = arch_();
    a.Lot_GridDrawThick = thick_;
    a.Lot_GridDraw = gridDraw_;
    a.Lot_Grid = grid_;
    a.Lot_Length = length_;
    a.Lot_Width = width_;
    a.Lot_Direction = direction_;
    for (geometry::CubeClass* body : a.bodies())
        geometry::MoveInsidePlot(*body, width_, length_);
    if (bodies_)
        for (geometry::CubeClass* body : bodies_())
            geometry::MoveInsidePlot(*body, width_, length_);
    return true;
}

void OptionsGraf::done(int result)
{
    QDialog::done(result);
    if (closed_)
        closed_();
}

}  // namespace kr7
