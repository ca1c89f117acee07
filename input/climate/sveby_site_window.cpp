/*
 * Builds and drives a dialog that picks one place from a numbered table by list or by map and, on
 * OK, writes that choice into the project. Form_Load must run after construction: it prepares the
 * table, fills the list and preselects the project's place. The row order lives in rowPlace_,
 * which List_Click rebuilds together with the list, so a row is turned into a place number through
 * it. Selection, hovering and pressing end in the same pair of steps, DrawSvebyMap to reset the
 * dots and then Drawdot to mark one place and fill the frame. Until ok runs, the project is only
 * read.
 */
#include "input/climate/sveby_site_window.h"

#include "input/climate/climate_map.h"
#include "model/climate/climate_class.h"
#include "model/climate/climate_zone.h"
#include "model/climate/map_outlines.h"
#include "model/climate/sveby16_places.h"
#include "model/project/project_model.h"

#include "core/base/prompt.h"
#include "core/base/texts.h"
#include "core/numbers/number_format.h"
#include "core/ui/form_translation.h"

#include <QDir>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <cmath>

namespace kr7 {

namespace {

// The dash stands until Drawdot puts in a value. The "DataText" property is set here, on the list
// and on the map's name label, whose texts come from the place table.
QLabel* dataLabel(QWidget* parent, const char* name)
{
    auto* l = Named(new QLabel(QStringLiteral("-"), parent), QString::fromLatin1(name));
    l->setProperty("DataText", true);
    return l;
}

// A QLabel does not paint its Window colour unless autofill is on. The text is forced to black so
// that it stays readable on the light backgrounds even under a dark desktop theme.
void setBack(QLabel* label, const QColor& colour)
{
    label->setAutoFillBackground(true);
    QPalette p = label->palette();
    p.setColor(QPalette::Window, colour);
    p.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(p);
}

}  // namespace

// Looks only at names, so an empty .csv file counts. Both the folder and the extension match in
// any letter case, "Sveby15/Bjuv.csv" for example. A folder that does not exist yields no entries
// and so false.
bool HasSvebyTestYear(const QString& climateFolder)
{
    const QDir dir(climateFolder);
    for (const QString& sub : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        if (sub.compare(QLatin1String("sveby15"), Qt::CaseInsensitive) == 0) {
            const QDir package(dir.filePath(sub));
            for (const QString& f : package.entryList(QDir::Files))
                if (f.endsWith(QLatin1String(".csv"), Qt::CaseInsensitive))
                    return true;
        }
    return false;
}

QColor SelOrtSveby::BBRCOLOR(int zone)
{
    switch (zone) {
    case 1: return QColor(65, 149, 209);
    case 2: return QColor(65, 197, 125);
    case 3: return QColor(255, 65, 65);
    case 4: return QColor(255, 255, 65);
    default: return QColor(255, 255, 255);
    }
}

SelOrtSveby::SelOrtSveby(ClimateWindowContext& context, QWidget* parent) : QDialog(parent), ctx_(context)
{
    // The constructor builds widgets and connections only. The list stays empty, and neither order
    // button is checked, until Form_Load.
    setObjectName(QStringLiteral("sel_ort_sveby"));
    setProperty("Tag", 2927);

    auto* left = new QVBoxLayout;
    auto* order = new QHBoxLayout;
    // Radio buttons with the same parent exclude each other. These two hang on the dialog and the
    // two file types on their own frame, so the pairs work independently; another parent would
    // merge or split them.
    List_0 = Named(new QRadioButton(this), QStringLiteral("List_0"), 8356);
    List_1 = Named(new QRadioButton(this), QStringLiteral("List_1"), 8357);
    order->addWidget(List_0);
    order->addWidget(List_1);
    left->addLayout(order);
    Ortlista = Named(new QListWidget(this), QStringLiteral("Ortlista"));
    Ortlista->setProperty("DataText", true);
    Ortlista->setMinimumWidth(220);
    left->addWidget(Ortlista, 1);

    auto* middle = new QVBoxLayout;
    Klimatfilstyp_frame = Named(new QGroupBox(this), QStringLiteral("Klimatfilstyp_frame"), 8358);
    auto* type = new QVBoxLayout(Klimatfilstyp_frame);
    ClimateTypeOption_0 = Named(new QRadioButton(Klimatfilstyp_frame), QStringLiteral("ClimateTypeOption_0"), 8359);
    ClimateTypeOption_1 = Named(new QRadioButton(Klimatfilstyp_frame), QStringLiteral("ClimateTypeOption_1"), 8360);
    // Checked before the toggled handlers are connected, so no handler runs during construction.
    ClimateTypeOption_0->setChecked(true);
    auto* show = Named(new QPushButton(Klimatfilstyp_frame), QStringLiteral("SVEBY2015_PicturShow"), 9508);
    show->setAutoDefault(false);
    type->addWidget(ClimateTypeOption_0);
    type->addWidget(ClimateTypeOption_1);
    type->addWidget(show, 0, Qt::AlignLeft);
    middle->addWidget(Klimatfilstyp_frame);

    VOrtF = Named(new QGroupBox(this), QStringLiteral("VOrtF"), 2928);
    auto* g = new QGridLayout(VOrtF);
    OrtNamnet = dataLabel(VOrtF, "OrtNamnet");
    QFont bold = OrtNamnet->font();
    bold.setBold(true);
    OrtNamnet->setFont(bold);
    g->addWidget(OrtNamnet, 0, 0, 1, 2);
    Lan = dataLabel(VOrtF, "Lan");
    FileN = dataLabel(VOrtF, "FileN");
    BBR = dataLabel(VOrtF, "BBR");
    LatLong = dataLabel(VOrtF, "LatLong");
    const std::pair<int, QLabel*> rows[] = {{8361, Lan}, {8362, FileN}, {8363, BBR}, {8364, LatLong}};
    // Grid row 0 holds the place name, so entry i goes to row i + 1. The caption at index 2
    // belongs to the BBR value and is kept in Label4_2, because Drawdot colours it together with
    // that value.
    for (int i = 0; i < 4; ++i) {
        auto* caption = Named(new QLabel(VOrtF), QStringLiteral("Label4_%1").arg(i), rows[i].first);
        if (i == 2)
            Label4_2 = caption;
        g->addWidget(caption, i + 1, 0);
        g->addWidget(rows[i].second, i + 1, 1);
    }
    // The empty row 5 takes the spare height and keeps the data rows together at the top.
    g->setRowStretch(5, 1);
    middle->addWidget(VOrtF, 1);

    SVEBY2015_PictureDoc = Named(new QGroupBox(this), QStringLiteral("SVEBY2015_PictureDoc"), 8360);
    auto* doc = new QVBoxLayout(SVEBY2015_PictureDoc);
    auto* info = Named(new QLabel(SVEBY2015_PictureDoc), QStringLiteral("SVEBY2015_Picture"), 8367);
    info->setWordWrap(true);
    SVEBY2015_WText = Named(new QLabel(SVEBY2015_PictureDoc), QStringLiteral("SVEBY2015_WText"));
    SVEBY2015_WText->setWordWrap(true);
    SVEBY2015_WText->setVisible(false);
    auto* hide = Named(new QPushButton(SVEBY2015_PictureDoc), QStringLiteral("SVEBY2015_PicturHide"), 8366);
    hide->setAutoDefault(false);
    doc->addWidget(info);
    doc->addWidget(SVEBY2015_WText);
    doc->addWidget(hide, 0, Qt::AlignRight);
    SVEBY2015_PictureDoc->setVisible(false);
    middle->addWidget(SVEBY2015_PictureDoc);

    Karta = Named(new ClimateMap(this), QStringLiteral("Karta"));
    // The zone colours belong to Sweden only.
    Karta->setOutlines(OutlinesOf(ReadMapOutlines(MapOutlinesPath(context.climateFolder())), QStringLiteral("Sweden")));
    // The order is west, north, east, south, in degrees.
    Karta->setScale(9.6, 69.5, 26.2, 55.1);
    Karta->setMinimumSize(300, 500);
    // A child of the map and in no layout: mapMoved places it by hand, and can use the map's own
    // widget coordinates directly.
    Show_site = Named(new QLabel(Karta), QStringLiteral("Show_site"));
    Show_site->setProperty("DataText", true);
    setBack(Show_site, QColor(255, 255, 225));
    Show_site->setVisible(false);

    auto* top = new QHBoxLayout;
    top->addLayout(left, 3);
    top->addLayout(middle, 3);
    top->addWidget(Karta, 4);

    auto* buttons = new QHBoxLayout;
    auto* ask = Named(new QPushButton(QStringLiteral("&?"), this), QStringLiteral("ask_0"));
    auto* okButton = Named(new QPushButton(this), QStringLiteral("Ok"), 286);
    auto* cancelButton = Named(new QPushButton(this), QStringLiteral("cancel"), 287);
    // Push buttons in a QDialog are auto-default from the start, so a focused one would take the
    // Enter key. With that off for each button here, Enter goes to Ok.
    for (QPushButton* b : {ask, okButton, cancelButton})
        b->setAutoDefault(false);
    okButton->setDefault(true);
    buttons->addWidget(ask);
    buttons->addStretch(1);
    buttons->addWidget(okButton);
    buttons->addWidget(cancelButton);

    auto* v = new QVBoxLayout(this);
    v->addLayout(top, 1);
    v->addLayout(buttons);
    resize(1000, 640);

    // Switching the order toggles both buttons, one off and one on. Only the one going on rebuilds
    // the list, so it is filled once per switch.
    connect(List_0, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            List_Click(0);
    });
    connect(List_1, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            List_Click(1);
    });
    connect(ClimateTypeOption_1, &QRadioButton::toggled, this, [this](bool on) { ColourClimateTypeFrame(on); });
    // Clearing and refilling the list moves the current row several times. While filling_ is set
    // those moves are ignored, since rowPlace_ and the list may not match yet.
    connect(Ortlista, &QListWidget::currentRowChanged, this, [this](int) {
        if (!filling_)
            showSelected();
    });
    connect(show, &QPushButton::clicked, SVEBY2015_PictureDoc, [this] { SVEBY2015_PictureDoc->setVisible(true); });
    connect(hide, &QPushButton::clicked, SVEBY2015_PictureDoc, [this] { SVEBY2015_PictureDoc->setVisible(false); });
    connect(ask, &QPushButton::clicked, this, [this] {
        if (ctx_.hooks.showHelp)
            ctx_.hooks.showHelp(ctx_.texts.Strings(2934));
    });
    connect(okButton, &QPushButton::clicked, this, [this] { ok(); });
    connect(cancelButton, &QPushButton::clicked, this, [this] { cancel(); });
    // The map reports points as longitude first, then latitude. The callbacks capture this window,
    // which owns the map as a child widget.
    Karta->moved = [this](double x, double y) { mapMoved(x, y); };
    Karta->pressed = [this](double x, double y) { mapPressed(x, y); };
    Karta->left = [this] { mapLeft(); };
}

const SVEBY16_DataClass& SelOrtSveby::table() const
{
    return ctx_.climate.D;
}

void SelOrtSveby::noTestYearNote()
{
    SVEBY2015_WText->setText(ctx_.texts.Strings(8368) + QLatin1Char('\n') + ctx_.texts.Strings(8369) + QLatin1Char('\n') +
                             ctx_.texts.Strings(8370) + QLatin1Char('\n') + ctx_.texts.Strings(8371));
}

// The note is joined from four strings, so it is put together again when the language changes.
// With the test-year package present it is hidden and needs no text.
void SelOrtSveby::followLanguage()
{
    if (!testYear_)
        noTestYearNote();
}

// May be called again on the same window: it looks for the package anew, returns to the table
// order and takes the place from the project again. The table must be prepared first, because the
// list, the map and the range check below read it.
void SelOrtSveby::Form_Load()
{
    PrepareSvebyPlaces(ctx_.climate, ctx_.climateFolder(), ctx_.prompt);
    // Without the test-year package only the typical-year files can be chosen; the project keeps its
    // choice until OK.
    testYear_ = HasSvebyTestYear(ctx_.climateFolder());
    ClimateTypeOption_1->setEnabled(testYear_);
    SVEBY2015_WText->setVisible(!testYear_);
    if (!testYear_)
        noTestYearNote();
    SetFormLanguageTexts(*this, ctx_.texts);
    SVEBY2015_PictureDoc->setVisible(false);

    // Keeps the row handler quiet while the list is filled. If List_0 is already checked,
    // setChecked would emit no toggled signal and the list would stay old, hence the direct call;
    // otherwise the signal makes the call.
    filling_ = true;
    if (List_0->isChecked())
        List_Click(0);
    else
        List_0->setChecked(true);
    filling_ = false;

    const ProjectClimate& kv = ctx_.project.kv;
    const int place = kv.SVEBY16;
    // A project that holds generation 1 shows the typical-year option when the package is absent.
    // Only the buttons differ; the stored value is untouched.
    const bool testYear = kv.SVEBY16_Generation == 1 && testYear_;
    (testYear ? ClimateTypeOption_1 : ClimateTypeOption_0)->setChecked(true);
    // Called directly because toggled is not emitted when the option already had this state.
    ColourClimateTypeFrame(testYear);
    // Place numbers run from 1 to NrOfSite. Zero, or a number beyond the table, gives row -1 and
    // leaves nothing selected.
    const int row = place >= 1 && place <= table().NrOfSite ? rowOf(place) : -1;
    if (row >= 0) {
        Ortlista->setCurrentRow(row);
        // If List_Click has already restored this same row, setCurrentRow emits nothing, so the
        // frame is filled explicitly.
        showSelected();
    } else {
        Ortlista->setCurrentRow(-1);
        VOrtF->setVisible(false);
    }
    if (ctx_.hooks.SetCurrentForm)
        ctx_.hooks.SetCurrentForm(this);
}

bool SelOrtSveby::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate && ctx_.hooks.SetCurrentForm)
        ctx_.hooks.SetCurrentForm(this);
    return QDialog::event(event);
}

// A linear search; -1 is also what setCurrentRow takes to clear the selection.
int SelOrtSveby::rowOf(int place) const
{
    for (std::size_t r = 0; r < rowPlace_.size(); ++r)
        if (rowPlace_[r] == place)
            return int(r);
    return -1;
}

// Returns 0 when no row is current, which cannot be mistaken for a place since places count from
// 1.
int SelOrtSveby::selectedPlace() const
{
    const int row = Ortlista->currentRow();
    return row >= 0 && row < int(rowPlace_.size()) ? rowPlace_[std::size_t(row)] : 0;
}

void SelOrtSveby::List_Click(int index)
{
    // Read before the clearing below, as it needs the old list and the old rowPlace_.
    const int selected = selectedPlace();
    // Form_Load may already have set the flag, so the earlier value is restored at the end instead
    // of false.
    const bool wasFilling = filling_;
    filling_ = true;
    Ortlista->clear();
    rowPlace_.clear();
    const int n = table().NrOfSite;
    if (index == 0) {
        for (int p = 1; p <= n; ++p)
            rowPlace_.push_back(p);
    } else {
        // From south to north; equal latitudes keep table order.
        std::vector<bool> taken(std::size_t(n) + 1, false);
        // A selection sort: each round takes the most southern place not yet taken. The strict
        // comparison lets the first of equal latitudes win. The start bound of 100 lies above any
        // latitude, and place numbers index taken directly, hence n + 1 entries. With 310 places
        // this is at most 310 × 310 = 96,100 comparisons.
        for (int k = 1; k <= n; ++k) {
            float bound = 100.0f;
            int candidate = 0;
            for (int j = 1; j <= n; ++j)
                if (!taken[std::size_t(j)] && table().Latitude(std::int16_t(j)) < bound) {
                    bound = table().Latitude(std::int16_t(j));
                    candidate = j;
                }
            // No free place has a latitude under the bound, so further rounds would find none
            // either.
            if (candidate == 0)
                break;
            taken[std::size_t(candidate)] = true;
            rowPlace_.push_back(candidate);
        }
    }
    for (int p : rowPlace_)
        Ortlista->addItem(table().SiteName(std::int16_t(p), 0));
    // The chosen place stays chosen in the new order.
    Ortlista->setCurrentRow(selected > 0 ? rowOf(selected) : -1);
    // The row handler was silent during the refill, so the map and the mark are redrawn here.
    filling_ = wasFilling;
    DrawSvebyMap();
    if (selected > 0)
        Drawdot(selected);
}

void SelOrtSveby::DrawSvebyMap()
{
    // The colour function is installed once per map, and only when the table has places; the
    // property on the map remembers it. It works on a copy of the places made then, and a later
    // call only redraws the dots.
    if (!Karta->property("zonesSet").toBool() && table().NrOfSite > 0) {
        // The land takes the zone colour of its nearest place.
        struct P {
            double lon, lat;
            QColor colour;
        };
        // Held by shared pointer so that copies of the lambda share one list.
        auto places = std::make_shared<std::vector<P>>();
        for (int p = 1; p <= table().NrOfSite; ++p)
            places->push_back({table().Longitud(std::int16_t(p)), table().Latitude(std::int16_t(p)),
                               BBRCOLOR(int(std::lround(table().BBR(std::int16_t(p)))))});
        Karta->setAreaColour([places](double lon, double lat) {
            double best = 1e30;
            QColor c = Qt::white;
            for (const P& p : *places) {
                // Distance is the sum of the differences in degrees, without correcting for the
                // shorter degrees of longitude in the north. From 15.0, 60.0 a place at 15.5, 60.2
                // is 0.7 away. On a tie the earlier place in the table wins.
                const double d = std::fabs(lat - p.lat) + std::fabs(lon - p.lon);
                if (d < best) {
                    best = d;
                    c = p.colour;
                }
            }
            return c;
        });
        Karta->setProperty("zonesSet", true);
    }
    // Removes the yellow mark as well, so a Drawdot that should show must come after this call.
    Karta->clearDots();
    for (int p = 1; p <= table().NrOfSite; ++p)
        Karta->addDot({table().Longitud(std::int16_t(p)), table().Latitude(std::int16_t(p)), 0.2, QColor(255, 0, 0)});
}

// Adds a mark without removing an earlier one, so callers run DrawSvebyMap first. A number outside
// the table changes nothing. It does not touch the selection, which lets mapMoved use it for a
// preview.
void SelOrtSveby::Drawdot(int place)
{
    if (place < 1 || place > table().NrOfSite)
        return;
    const auto p = std::int16_t(place);
    Karta->addDot({table().Longitud(p), table().Latitude(p), 0.3, QColor(255, 255, 0)});
    OrtNamnet->setText(table().SiteName(p, 0));
    Lan->setText(table().Lan(p));
    // The table's zone is rounded to the nearest whole number before it is shown and turned into a
    // colour.
    const int zone = int(std::lround(table().BBR(p)));
    BBR->setText(QString::number(zone));
    setBack(Label4_2, BBRCOLOR(zone));
    setBack(BBR, BBRCOLOR(zone));
    LatLong->setText(Format(double(table().Latitude(p)), QStringLiteral("0.00")) + QStringLiteral(" : ") +
                     Format(double(table().Longitud(p)), QStringLiteral("0.00")));
    FileN->setText(table().FileName(p, 0));
    VOrtF->setVisible(true);
}

void SelOrtSveby::showSelected()
{
    DrawSvebyMap();
    const int place = selectedPlace();
    if (place > 0)
        Drawdot(place);
}

// Orange warns that the test-year files are chosen; otherwise the frame takes the dialog's own
// background colour.
void SelOrtSveby::ColourClimateTypeFrame(bool testYear)
{
    Klimatfilstyp_frame->setAutoFillBackground(testYear);
    QPalette p = Klimatfilstyp_frame->palette();
    p.setColor(QPalette::Window, testYear ? QColor(255, 160, 0) : palette().color(QPalette::Window));
    Klimatfilstyp_frame->setPalette(p);
}

// Previews the place nearest the pointer on the map and in the frame, while the list keeps its
// selection.
void SelOrtSveby::mapMoved(double longitude, double latitude)
{
    if (table().NrOfSite < 1)
        return;
    // The look-up takes latitude first, the reverse of the map callbacks.
    const int place = table().SelSiteFromLatAndLong(float(latitude), float(longitude));
    DrawSvebyMap();
    Drawdot(place);
    const QString name = table().SiteName(std::int16_t(place), 0);
    Show_site->setText(name);
    // The label must have its new width before its left edge is worked out from the right one.
    Show_site->adjustSize();
    // The name keeps to the map: below the pointer in the north, beside it towards the middle, a degree
    // away in the map's scale.
    const double topLatitude = latitude >= 60 ? latitude - 1 : latitude + 1;
    const QPointF topLeft = Karta->toWidget(longitude + 1, topLatitude);
    const QPointF rightEdge = Karta->toWidget(longitude - 1, topLatitude);
    // Example: at longitude 22, latitude 66 the label's right edge goes to longitude 21 and its
    // top to latitude 65. At 15, 57 its left edge goes to 16 and its top to 58.
    const int leftEdge = longitude >= 20 ? int(rightEdge.x()) - Show_site->width() : int(topLeft.x());
    Show_site->move(leftEdge, int(topLeft.y()));
    Show_site->setVisible(true);
    Show_site->raise();
}

void SelOrtSveby::mapPressed(double longitude, double latitude)
{
    if (table().NrOfSite < 1)
        return;
    const int place = table().SelSiteFromLatAndLong(float(latitude), float(longitude));
    const int row = rowOf(place);
    if (row >= 0)
        Ortlista->setCurrentRow(row);
    // Needed when the pressed place is already the current row: no signal comes then, and the map
    // may still show a preview.
    showSelected();
}

void SelOrtSveby::mapLeft()
{
    // With no place chosen there is nothing to go back to: the last place under the pointer stays shown.
    if (selectedPlace() == 0)
        return;
    // The preview ends: the frame and the map show the selected place again; the name of the place
    // last under the pointer stays where it was put.
    showSelected();
}

// The choice goes into project.kv before the read, because the read hook is handed no place. The
// old kv is kept aside and put back if the read fails. The remaining changes, the closing and the
// recalculation come only after the read has been accepted.
void SelOrtSveby::ok()
{
    const int place = selectedPlace();
    if (place < 1) {
        // No place chosen: nothing is read and the window stays open.
        ctx_.prompt.message(ctx_.texts.Strings(8355), Buttons::Ok);
        return;
    }
    ProjectModel& project = ctx_.project;
    const ProjectClimate before = project.kv;
    // Generation 1 is stored only if the package was found at the last Form_Load.
    const std::int16_t generation = ClimateTypeOption_1->isChecked() && testYear_ ? 1 : 0;
    project.kv.SVEBY16 = std::int16_t(place);
    project.kv.SVEBY16_Generation = generation;
    project.kv.Ps_Sveby16SiteName = table().SiteName(std::int16_t(place), generation);
    std::int32_t n = 0;
    if (ctx_.hooks.readClimateFile)
        ctx_.hooks.readClimateFile(n);
    // The reader names the climate after the place it read; anything else means it failed (and said
    // why), and the project keeps its climate.
    if (!ctx_.climate.Name.startsWith(project.kv.Ps_Sveby16SiteName + QStringLiteral("(Sveby"))) {
        // Nothing outside kv has been changed by this method yet, so restoring it is enough. The
        // window stays open for another choice.
        project.kv = before;
        ctx_.prompt.message(ctx_.texts.Strings(8373), Buttons::Ok, Icon::Exclamation);
        return;
    }
    // A Sveby climate is never corrected.
    for (int d = 1; d <= 2; ++d) {
        project.hvac.Kr_SpecialInairI(d, 4) = 0;
        project.hvac.Kr_SpecialInairV(d, 12) = 0;
    }
    // The regulation zone follows the place chosen, as it follows the site after every other choice of
    // climate; the station number, which a place leaves as it was, would keep the zone of the site before.
    SetClimateZoneOfPlace(project.kv.SVEBY16, project.kv.Kr_ClimateSite, project.kr.Pl_ClimateZone, project.kr.BBRMinne(6));
    if (ctx_.hooks.StampProjectChange)
        ctx_.hooks.StampProjectChange();
    // The dialog closes before the calculation starts. Each hook may be unset and is tested before
    // its call; the cause is set before calculate, and the diagrams and results follow it.
    accept();
    if (ctx_.hooks.setCalcCause)
        ctx_.hooks.setCalcCause(QStringLiteral("Val av ort"));
    if (ctx_.hooks.calculate)
        ctx_.hooks.calculate();
    if (ctx_.hooks.RedrawResultDiagrams)
        ctx_.hooks.RedrawResultDiagrams();
    if (ctx_.hooks.refreshResults)
        ctx_.hooks.refreshResults();
}

}  // namespace kr7
