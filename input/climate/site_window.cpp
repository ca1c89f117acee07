#include "input/climate/site_window.h"

#include "input/climate/climate_map.h"
#include "model/climate/climate_class.h"
#include "model/climate/climate_tables.h"
#include "model/climate/climate_zone.h"
#include "model/climate/map_outlines.h"
#include "model/project/project_model.h"

#include "core/base/prompt.h"
#include "core/base/texts.h"
#include "core/numbers/number_format.h"
#include "core/settings/adress.h"
#include "core/settings/program_settings.h"
#include "core/ui/form_translation.h"
#include "core/ui/number_fields.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>
#include <limits>

namespace kr7 {

QString ClimateWindowContext::climateFolder() const
{
    const AdressSpecPtr entry = settings.Adress().Climate();
    return entry ? entry->Dir : QString();
}

QString ClimateWindowContext::language() const
{
    return settings.DefinedLanguage();
}

namespace {

// A label that copies its text to the clipboard on a right click.
class CopyLabel : public QLabel {
public:
    using QLabel::QLabel;
    std::function<void(const QString&)> copy;

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        if (event->button() == Qt::RightButton && copy)
            copy(text());
        QLabel::mousePressEvent(event);
    }
};

QLineEdit* dataBox(QWidget* parent, const QString& name)
{
    auto* box = Named(new QLineEdit(parent), name);
    box->setReadOnly(true);
    box->setProperty("DataText", true);
    return box;
}

// The system's own text of a Single: up to seven significant digits, the locale's decimal sign.
QString numberText(float v) { return PlainText(DynamicValue(v)); }

}  // namespace

SiteWindowBase::SiteWindowBase(ClimateWindowContext& context, const char* name, QWidget* parent)
    : QDialog(parent), ctx_(context)
{
    setObjectName(QString::fromLatin1(name));
    setProperty("Tag", 2927);
    setModal(true);
}

QPushButton* SiteWindowBase::button(const QString& name, int textNumber)
{
    auto* b = Named(new QPushButton(this), name, textNumber);
    b->setAutoDefault(false);
    return b;
}

QPushButton* SiteWindowBase::helpButton(const QString& name, int helpText)
{
    QPushButton* b = button(name, 0);
    b->setText(QStringLiteral("&?"));
    connect(b, &QPushButton::clicked, this, [this, helpText] {
        if (ctx_.hooks.showHelp)
            ctx_.hooks.showHelp(ctx_.texts.Strings(helpText));
    });
    return b;
}

void SiteWindowBase::placeButtons(QLayout* top, const QString& switchName, int switchTag)
{
    auto* buttons = new QHBoxLayout;
    QPushButton* other = button(switchName, switchTag);
    QPushButton* okButton = button(QStringLiteral("Command1"), 286);
    QPushButton* cancelButton = button(QStringLiteral("Command2"), 287);
    cancelButton->setProperty("CancelsInput", true);
    okButton->setDefault(true);
    buttons->addWidget(helpButton(QStringLiteral("ask_0"), 2934));
    buttons->addWidget(other);
    buttons->addStretch(1);
    buttons->addWidget(okButton);
    buttons->addWidget(cancelButton);
    connect(other, &QPushButton::clicked, this, [this] {
        reject();
        if (switchToOther)
            switchToOther();
    });
    connect(okButton, &QPushButton::clicked, this, [this] { ok(); });
    connect(cancelButton, &QPushButton::clicked, this, [this] { cancel(); });

    auto* v = new QVBoxLayout(this);
    v->addLayout(top, 1);
    v->addLayout(buttons);
}

QWidget* SiteWindowBase::makeListColumn()
{
    auto* column = new QWidget(this);
    auto* v = new QVBoxLayout(column);
    v->setContentsMargins(0, 0, 0, 0);
    Ortlista = Named(new QListWidget(column), QStringLiteral("Ortlista"));
    Ortlista->setProperty("DataText", true);
    Ortlista->setMinimumWidth(230);
    v->addWidget(Ortlista, 1);
    Läge = Named(new QCheckBox(column), QStringLiteral("Läge"), 3458);
    BBRZon = Named(new QCheckBox(column), QStringLiteral("BBRZon"), 8350);
    v->addWidget(Läge);
    v->addWidget(BBRZon);
    connect(Ortlista, &QListWidget::currentRowChanged, this, [this](int) {
        if (!filling_)
            ShowPlace();
    });
    connect(Läge, &QCheckBox::toggled, this, [this](bool) {
        if (filling_)
            return;
        RefillPlaceList();
        olderFilesClicked();
    });
    return column;
}

QWidget* SiteWindowBase::makePanel()
{
    VOrtF = Named(new QGroupBox(this), QStringLiteral("VOrtF"), 2928);
    auto* g = new QGridLayout(VOrtF);
    OrtNamnet = Named(new QLabel(QStringLiteral("-"), VOrtF), QStringLiteral("OrtNamnet"));
    OrtNamnet->setProperty("DataText", true);
    QFont bold = OrtNamnet->font();
    bold.setBold(true);
    OrtNamnet->setFont(bold);
    g->addWidget(OrtNamnet, 0, 0, 1, 2);
    int row = 1;
    auto add = [&](const char* label, int text, QLineEdit*& box, const char* boxName) {
        g->addWidget(Named(new QLabel(VOrtF), QString::fromLatin1(label), text), row, 0);
        box = dataBox(VOrtF, QString::fromUtf8(boxName));
        g->addWidget(box, row++, 1);
    };
    add("Label1", 2931, IdNr, "IdNr");
    add("Text2", 2930, latb, "latb");
    add("Text1", 496, longb, "longb");
    add("templ", 469, tempb, "tempb");
    auto* copy = new CopyLabel(VOrtF);
    copy->copy = [this](const QString& text) {
        if (ctx_.hooks.copyText)
            ctx_.hooks.copyText(text);
    };
    beslrivb = Named(static_cast<QLabel*>(copy), QStringLiteral("beslrivb"));
    beslrivb->setProperty("DataText", true);
    beslrivb->setWordWrap(true);
    beslrivb->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    beslrivb->setMinimumHeight(80);
    g->addWidget(beslrivb, row++, 0, 1, 2);
    g->setRowStretch(row, 1);
    return VOrtF;
}

int SiteWindowBase::rowOf(int place) const
{
    for (std::size_t r = 0; r < rowPlace_.size(); ++r)
        if (rowPlace_[r] == place)
            return int(r);
    return -1;
}

void SiteWindowBase::showEvent(QShowEvent* event)
{
    if (ctx_.hooks.SetCurrentForm)
        ctx_.hooks.SetCurrentForm(this);
    QDialog::showEvent(event);
}

bool SiteWindowBase::openModal()
{
    SetFormLanguageTexts(*this, ctx_.texts);
    if (!FillPlaceList())
        return false;
    exec();
    return true;
}

bool SiteWindowBase::FillPlaceList()
{
    const QString folder = ctx_.climateFolder();
    QStringList messages;
    if (table_.fill(folder, ctx_.language(), ctx_.texts, messages) == SitePlaceFill::NoFolder) {
        ctx_.prompt.message(ctx_.texts.Strings(5060) + QLatin1Char(' ') + folder + QLatin1Char(' ') +
                                ctx_.texts.Strings(5061),
                            Buttons::Ok, Icon::Exclamation);
        return false;
    }
    for (const QString& m : messages)
        ctx_.prompt.message(m, Buttons::Ok);

    BBRZon->setChecked(ctx_.settings.GetBBRZone != 0);
    const std::int32_t siteNr = ctx_.climate.SiteNr;
    filling_ = true;
    const bool olderBefore = Läge->isChecked();
    Läge->setChecked(!(siteNr > 5));
    RefillPlaceList();
    filling_ = false;
    CurrentPlace = table_.currentPlace(siteNr);
    ChosenName = ctx_.climate.Name;
    if (CurrentPlace == -1) {
        // The project's climate file is no longer in the folder: nothing is preselected (place 0 is no
        // row of the climate files shown), and OK waits for a choice.
        ctx_.prompt.message(ctx_.texts.Strings(2944) + QString::number(siteNr) + QLatin1Char(')'), Buttons::Ok);
        CurrentPlace = 0;
    }
    ChosenPlace = -1;
    // Each opening starts from the panel as the window is made: until a place is shown, the longitude
    // and the temperature boxes hold their texts 496 and 185 (the latitude's 495 is empty).
    OrtNamnet->setText(QStringLiteral("-"));
    IdNr->clear();
    latb->clear();
    longb->setText(ctx_.texts.Strings(496));
    tempb->setText(ctx_.texts.Strings(185));
    beslrivb->clear();
    const int row = rowOf(CurrentPlace);
    if (row >= 0) {
        Ortlista->setCurrentRow(row);
        ShowPlace();
    } else if (Läge->isChecked() != olderBefore) {
        // The switch of the file kinds changed with the project's climate: the maps are drawn as its
        // click draws them.
        olderFilesClicked();
    } else {
        listRefilled();
    }
    return true;
}

void SiteWindowBase::RefillPlaceList()
{
    const bool wasFilling = filling_;
    filling_ = true;
    Ortlista->clear();
    rowPlace_ = table_.rows(Läge->isChecked());
    for (int place : rowPlace_)
        Ortlista->addItem(table_.place(place).PlaceName);
    filling_ = wasFilling;
}

void SiteWindowBase::ShowPlace()
{
    const int row = Ortlista->currentRow();
    if (row < 0 || row >= int(rowPlace_.size()))
        return;
    ChosenPlace = rowPlace_[std::size_t(row)];
    const SitePlace& p = table_.place(ChosenPlace);
    OrtNamnet->setText(p.PlaceName);
    IdNr->setText(p.PlaceId);
    beslrivb->setText(p.PlaceText);
    latb->setText(numberText(p.PlaceLat));
    longb->setText(numberText(p.PlaceLong));
    tempb->setText(numberText(p.PlaceTemp));
    ChosenName = table_.chosenName(ChosenPlace);
    placeShown();
}

void SiteWindowBase::ok()
{
    // A place must be shown: an empty list or a folder without the project's file gives no choice.
    if (!table_.valid(ChosenPlace) || (ChosenPlace < SitePlaceTable::OlderSites && table_.place(ChosenPlace).PlaceId.isEmpty())) {
        ctx_.prompt.message(ctx_.texts.Strings(8355), Buttons::Ok);
        return;
    }
    ProjectModel& project = ctx_.project;
    ClimateClass& climate = ctx_.climate;
    if (!checkInputs())
        return;
    ctx_.settings.GetBBRZone = BBRZon->isChecked() ? 1 : 0;
    // The result of this OK is a new one for the results window, changed or not.
    project.file.Pl_NewResultPending = 1;

    const std::int32_t siteNr = table_.place(ChosenPlace).PlaceNr;
    // A Sveby place in use is left for the chosen site even when the station number is the same.
    // The same site is read again when its hours were changed in place (user-set levels): choosing the
    // place again is how the user gets the climate of the file back.
    const bool changedInPlace = !(ctx_.tables.Kv_ClassHours == ctx_.tables.Kv_ClassHoursCopy) ||
                                !(ctx_.tables.Kv_DurationCurves == ctx_.tables.Kv_DurationCurvesCopy);
    const bool newSite = siteNr != climate.SiteNr || project.kv.SVEBY16 > 0 || changedInPlace || readsShownPlaceAgain();
    if (newSite) {
        const ProjectClimate before = project.kv;
        const std::int32_t siteBefore = climate.SiteNr;
        project.kv.SVEBY16 = 0;
        project.kv.Kr_ClimateSite = siteNr;
        // The reader reads nothing for the site it holds already.
        if (siteNr == climate.SiteNr)
            climate.SiteNr = -1;
        std::int32_t n = siteNr;
        if (ctx_.hooks.readClimateFile)
            ctx_.hooks.readClimateFile(n);
        if (climate.SiteNr != siteNr) {
            // The climate could not be read (the reader has said why): the project keeps its climate.
            project.kv = before;
            if (climate.SiteNr == -1)
                climate.SiteNr = siteBefore;
            return;
        }
        if (siteNr > 5)
            climate.Name = ChosenName;
        SetClimateZone(siteNr, project.kr.Pl_ClimateZone, project.kr.BBRMinne(6));
    }
    const bool changedBefore = storeInputs();
    if (!newSite && !changedBefore) {
        accept();
        if (ctx_.hooks.refreshResults && reselectsResult())
            ctx_.hooks.refreshResults();
        return;
    }
    if (ctx_.hooks.StampProjectChange)
        ctx_.hooks.StampProjectChange();
    accept();
    if (ctx_.hooks.setCalcCause)
        ctx_.hooks.setCalcCause(changeText());
    if (ctx_.hooks.calculate)
        ctx_.hooks.calculate();
    if (ctx_.hooks.RedrawResultDiagrams)
        ctx_.hooks.RedrawResultDiagrams();
    if (ctx_.hooks.refreshResults && reselectsResult())
        ctx_.hooks.refreshResults();
}

// ---------------------------------------------------------------------------------------------------
// sel_ort

SelOrt::SelOrt(ClimateWindowContext& context, QWidget* parent) : SiteWindowBase(context, "sel_ort", parent)
{
    auto* top = new QHBoxLayout;
    top->addWidget(makeListColumn(), 3);

    auto* middle = new QVBoxLayout;
    middle->addWidget(makePanel(), 1);
    auto* readout = Named(new QGroupBox(this), QStringLiteral("Picture2"));
    auto* r = new QGridLayout(readout);
    r->addWidget(Named(new QLabel(readout), QStringLiteral("Label3"), 2930), 0, 0);
    MyLo = Named(new QLabel(QStringLiteral("-"), readout), QStringLiteral("MyLo"));
    r->addWidget(MyLo, 0, 1);
    r->addWidget(Named(new QLabel(readout), QStringLiteral("Label2"), 496), 1, 0);
    myLa = Named(new QLabel(QStringLiteral("-"), readout), QStringLiteral("myLa"));
    r->addWidget(myLa, 1, 1);
    middle->addWidget(readout);
    top->addLayout(middle, 3);

    const std::vector<MapOutline> outlines = ReadMapOutlines(MapOutlinesPath(context.climateFolder()));
    auto* maps = new QVBoxLayout;
    Karta = Named(new ClimateMap(this), QStringLiteral("Karta"));
    Karta->setOutlines(outlines);
    Karta->setScale(8.15, 69.2, 26, 54.3);
    Karta->setMinimumSize(280, 470);
    Estonia = Named(new ClimateMap(this), QStringLiteral("Estonia"));
    Estonia->setOutlines(outlines);
    Estonia->setScale(21.0, 59.75, 28.5, 57.5);
    Estonia->setMinimumSize(280, 120);
    Estonia->setMaximumHeight(150);
    Estonia->setVisible(context.estonian);
    // In the Estonian setting a plain picture takes the place of the map of Sweden.
    auto* strag = Named(new QFrame(this), QStringLiteral("STrag"));
    strag->setFrameShape(QFrame::Box);
    strag->setMinimumSize(280, 470);
    strag->setVisible(context.estonian);
    Karta->setVisible(!context.estonian);
    maps->addWidget(Karta, 4);
    maps->addWidget(strag, 4);
    maps->addWidget(Estonia, 1);
    top->addLayout(maps, 4);
    Karta->pressed = [this](double x, double y) { mapPressed(x, y); };
    Estonia->pressed = [this](double x, double y) { mapPressed(x, y); };
    Karta->moved = [this](double x, double y) { mapMoved(x, y, true); };
    Estonia->moved = [this](double x, double y) { mapMoved(x, y, false); };

    placeButtons(top, QStringLiteral("nompa"), 4995);
    resize(1000, 680);
}

void SelOrt::DrawPlaceDots(ClimateMap& map, int highlighted)
{
    map.clearDots();
    const bool older = Läge->isChecked();
    for (int i = 0; i <= table_.LastPlace(); ++i)
        if (SitePlaceTable::visible(i, older) && !table_.place(i).PlaceId.isEmpty())
            map.addDot({table_.place(i).eastLongitude(), double(table_.place(i).PlaceLat), 0.2, QColor(255, 0, 0)});
    if (table_.valid(highlighted))
        map.addDot({table_.place(highlighted).eastLongitude(), double(table_.place(highlighted).PlaceLat), 0.5,
                    QColor(255, 255, 0)});
}

void SelOrt::placeShown()
{
    // A shown place draws both maps in their own boxes; the Estonian setting keeps its plain picture
    // over the area of the map of Sweden.
    Karta->setScale(8.15, 69.2, 26, 54.3);
    Estonia->setScale(21.0, 59.75, 28.5, 57.5);
    Estonia->setVisible(true);
    DrawPlaceDots(*Karta, ChosenPlace);
    DrawPlaceDots(*Estonia, ChosenPlace);
}

void SelOrt::olderFilesClicked()
{
    // The switch of the file kinds draws the dots in the wider box of the map of Sweden, none chosen.
    Karta->setScale(8.65, 69, 26, 54.3);
    Estonia->setScale(21.0, 59.75, 28.5, 57.5);
    Estonia->setVisible(true);
    listRefilled();
}

void SelOrt::listRefilled()
{
    DrawPlaceDots(*Karta, -1);
    DrawPlaceDots(*Estonia, -1);
}

void SelOrt::mapPressed(double longitude, double latitude)
{
    int found = -1;
    double best = 100;
    const bool older = Läge->isChecked();
    for (int i = 0; i <= table_.LastPlace(); ++i) {
        const SitePlace& p = table_.place(i);
        if (!SitePlaceTable::visible(i, older) || p.PlaceId.isEmpty())
            continue;
        const double dy = latitude - double(p.PlaceLat);
        const double dx = longitude - p.eastLongitude();
        const double d = dy * dy + dx * dx;
        if (d < best) {
            best = d;
            found = i;
        }
    }
    if (found < 0) {
        // Nothing near: the shown place stays the chosen one.
        ctx_.prompt.message(ctx_.texts.Strings(2945), Buttons::Ok);
        return;
    }
    const int row = rowOf(found);
    if (row >= 0) {
        Ortlista->setCurrentRow(row);
        ShowPlace();
    }
}

void SelOrt::mapMoved(double longitude, double latitude, bool sweden)
{
    // Formatted "0.00": the locale's decimal sign and the plain minus.
    MyLo->setText(Format(latitude, QStringLiteral("0.00")));
    // The Sweden map reads longitudes west positive, as the place table and the panel give them.
    myLa->setText(Format(sweden ? -longitude : longitude, QStringLiteral("0.00")));
}

// ---------------------------------------------------------------------------------------------------
// sel_ort_int

SelOrtInt::SelOrtInt(ClimateWindowContext& context, QWidget* parent) : SiteWindowBase(context, "sel_ort_int", parent)
{
    fields_ = new NumberFields(context.prompt, context.texts, this);
    auto* top = new QHBoxLayout;
    top->addWidget(makeListColumn(), 1);
    auto* right = new QVBoxLayout;
    right->addWidget(makePanel(), 1);
    auto* correction = new QHBoxLayout;
    Specialeclimate = Named(new QCheckBox(this), QStringLiteral("Specialeclimate"), 8352);
    SpecialeclimateVal = Named(new QLineEdit(this), QStringLiteral("SpecialeclimateVal"));
    SpecialeclimateVal->setMaximumWidth(90);
    QPushButton* ask1 = helpButton(QStringLiteral("ask_1"), 8353);
    correction->addWidget(Specialeclimate);
    correction->addWidget(Named(new QLabel(this), QStringLiteral("SpecialeclimateUnit"), 8354));
    correction->addWidget(SpecialeclimateVal);
    correction->addWidget(ask1);
    correction->addStretch(1);
    right->addLayout(correction);
    top->addLayout(right, 1);
    // A shift of any size is taken as typed: only a number beyond what the project can hold is refused.
    constexpr double Largest = std::numeric_limits<float>::max();
    fields_->add(SpecialeclimateVal, 8354, -Largest, Largest, [this] { return correction_; },
                 [this](double v) { correction_ = v; });

    placeButtons(top, QStringLiteral("Wievmap"), 4994);
    resize(760, 520);
}

void SelOrtInt::showEvent(QShowEvent* event)
{
    // The window shows the project's correction; opening it changes nothing in the project.
    const ProjectHvac& h = ctx_.project.hvac;
    correction_ = h.Kr_SpecialInairV(1, 12);
    Specialeclimate->setChecked(h.Kr_SpecialInairI(1, 4) == 1);
    fields_->showAll();
    SiteWindowBase::showEvent(event);
}

bool SelOrtInt::checkInputs()
{
    return !Specialeclimate->isChecked() || fields_->acceptAll();
}

bool SelOrtInt::storeInputs()
{
    const bool on = Specialeclimate->isChecked();
    const float v = on ? float(correction_) : 0.0f;
    ProjectHvac& h = ctx_.project.hvac;
    if ((h.Kr_SpecialInairI(1, 4) == 1) == on && h.Kr_SpecialInairV(1, 12) == v)
        return false;
    for (int d = 1; d <= 2; ++d) {
        h.Kr_SpecialInairI(d, 4) = on ? 1 : 0;
        h.Kr_SpecialInairV(d, 12) = v;
    }
    return true;
}

}  // namespace kr7
