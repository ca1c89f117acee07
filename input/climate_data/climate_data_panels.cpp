/*
 * Builds the widget groups that the climate windows share and writes reference values and degree
 * figures into them. The widgets belong to their Qt parents, and the pointers kept in the structs
 * and classes only give access. Reference temperatures pass through SättVärde on their way to a
 * label. Degree figures start as text in two boxes, are read through NumberFields, go through
 * YearDegreeHours and end in DegreeResults, whose place must run before its show or showMissing.
 */
#include "input/climate_data/climate_data_panels.h"

#include "core/base/texts.h"
#include "core/numbers/number_format.h"
#include "core/ui/form_translation.h"
#include "core/ui/number_fields.h"
#include "model/climate/climate_lib.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include <limits>

namespace kr7 {

namespace {

// Callers pass tag 0 for a label whose text the code sets itself, and a text number for a fixed
// caption.
QLabel* label(QWidget* parent, const QString& name, int tag)
{
    return Named(new QLabel(parent), name, tag);
}

}  // namespace

void ShowOnly(std::initializer_list<std::pair<QWidget*, bool>> parts)
{
    for (const auto& [w, on] : parts)
        if (!on)
            w->hide();
    for (const auto& [w, on] : parts)
        if (on)
            w->show();
}

QString SättVärde(float value, const Texts& texts, const QLocale& locale)
{
    // The exact comparison works because -999 has an exact float representation; a value such as
    // -998.5 is still shown as a number.
    if (value == -999.0f)
        return texts.Strings(512);
    return Format(double(value), QStringLiteral("0.0"), locale);
}

// Builds all three heads at once, each in its own group box. Each head carries buttons for the two
// other views, which is why every view has two indexes: the power reference view is reached by
// Mode_0 from MydataBox and by Mode_5 from Relbox2.
DataViewHeads::DataViewHeads(QWidget* parent)
{
    // The index sets both the array slot and the object name, so Mode[4] is always the button
    // named Mode_4.
    auto viewButton = [&](QWidget* box, int index, int tag) {
        Mode[std::size_t(index)] = Named(new QPushButton(box), QStringLiteral("Mode_%1").arg(index), tag);
        return Mode[std::size_t(index)];
    };
    auto help = [&](QWidget* box, int index) {
        auto* b = Named(new QPushButton(QStringLiteral("?"), box), QStringLiteral("hlp_%1").arg(index));
        b->setMaximumWidth(32);
        hlp[std::size_t(index)] = b;
        return b;
    };
    MydataBox = Named(new QGroupBox(parent), QStringLiteral("MydataBox"));
    {
        auto* g = new QGridLayout(MydataBox);
        g->addWidget(label(MydataBox, QStringLiteral("Label1"), 8421), 0, 0);
        OrtNamn = label(MydataBox, QStringLiteral("OrtNamn"), 0);
        OrtNamn->setProperty("DataText", true);
        g->addWidget(OrtNamn, 0, 1, 1, 3);
        g->addWidget(label(MydataBox, QStringLiteral("Label5"), 8422), 1, 0);
        g->addWidget(viewButton(MydataBox, 2, 8423), 1, 1);
        g->addWidget(viewButton(MydataBox, 0, 8424), 1, 2);
        g->addWidget(help(MydataBox, 1), 1, 3);
    }
    Relbox2 = Named(new QGroupBox(parent), QStringLiteral("Relbox2"));
    {
        auto* g = new QGridLayout(Relbox2);
        g->addWidget(label(Relbox2, QStringLiteral("Label6"), 4107), 0, 0);
        EnergyList = Named(new QListWidget(Relbox2), QStringLiteral("EnergyList"));
        EnergyList->setMaximumHeight(90);
        g->addWidget(EnergyList, 0, 1, 1, 3);
        g->addWidget(label(Relbox2, QStringLiteral("Label25"), 8422), 1, 0);
        g->addWidget(viewButton(Relbox2, 5, 8424), 1, 1);
        g->addWidget(viewButton(Relbox2, 4, 8425), 1, 2);
        g->addWidget(help(Relbox2, 0), 1, 3);
    }
    RefBox = Named(new QGroupBox(parent), QStringLiteral("RefBox"));
    {
        auto* g = new QGridLayout(RefBox);
        g->addWidget(label(RefBox, QStringLiteral("Label2"), 8426), 0, 0, 1, 4);
        SelectOrt = Named(new QListWidget(RefBox), QStringLiteral("SelectOrt"));
        SelectOrt->setMaximumHeight(90);
        g->addWidget(SelectOrt, 1, 0, 1, 4);
        g->addWidget(label(RefBox, QStringLiteral("Label24"), 8422), 2, 0);
        g->addWidget(viewButton(RefBox, 3, 8423), 2, 1);
        g->addWidget(viewButton(RefBox, 1, 8425), 2, 2);
        g->addWidget(help(RefBox, 2), 2, 3);
    }
}

// Items are appended without clearing, so this is meant to run once per head; a second run would
// list the sites twice and break the rule that row r is site r + 1. Library sites count from 1:
// with three sites, rows 0..2 stand for sites 1..3.
void DataViewHeads::fillLists(const ClimateLibClass* library)
{
    if (library) {
        for (int i = 1; i <= library->AshraeNr(); ++i)
            SelectOrt->addItem(library->Ashrae(std::int16_t(i)).Name);
        for (int i = 1; i <= library->EnergyNr(); ++i)
            EnergyList->addItem(library->Energy(std::int16_t(i)).Name());
    }
    // A null library also ends here with an empty list, so the button is hidden in that case too.
    if (SelectOrt->count() < 1)
        Mode[0]->hide();
}

void DataViewHeads::showView(int index)
{
    // Without this check an index such as 6 would match none of the conditions below, and all
    // three heads would be hidden.
    if (index < 0 || index > 5)
        return;
    ShowOnly({{RefBox, index == 0 || index == 5}, {MydataBox, index == 1 || index == 4}, {Relbox2, index == 2 || index == 3}});
}

// Keeps a reference to `texts`, which must outlive the panel, because showSite still needs it for
// missing values.
EnergyReferencePanel::EnergyReferencePanel(const QString& name, const Texts& texts, QLocale locale, QWidget* parent)
    : QGroupBox(parent), texts_(texts), locale_(std::move(locale))
{
    setObjectName(name);
    auto* g = new QGridLayout(this);
    g->addWidget(label(this, QStringLiteral("Label13"), 8428), 0, 0, 1, 3);
    // These numbers are the slots in EData_ and the suffixes of the object names. Slots 3 and 4
    // get no label and stay null.
    const int rows[5] = {0, 1, 2, 5, 6};
    const int tags[5] = {468, 8429, 8430, 8432, 8433};
    for (int i = 0; i < 5; ++i) {
        const int k = rows[i];
        // Grid row 4 is left free for the subheading Label21: i = 0..2 go to rows 1..3, and i = 3
        // and 4 go to rows 5 and 6.
        const int line = i < 3 ? i + 1 : i + 2;
        if (i == 3)
            g->addWidget(label(this, QStringLiteral("Label21"), 8431), 4, 0, 1, 3);
        g->addWidget(label(this, QStringLiteral("ELabel_%1").arg(k), tags[i]), line, 0);
        EData_[std::size_t(k)] = label(this, QStringLiteral("EData_%1").arg(k), 0);
        EData_[std::size_t(k)]->setText(QStringLiteral("-"));
        EData_[std::size_t(k)]->setProperty("DataText", true);
        g->addWidget(EData_[std::size_t(k)], line, 1);
        g->addWidget(label(this, QStringLiteral("ESort_%1").arg(k), 8435), line, 2);
    }
    auto* kl = label(this, QStringLiteral("Kl"), 8434);
    kl->setWordWrap(true);
    g->addWidget(kl, 7, 0, 1, 3);
    cancel2 = Named(new QPushButton(this), QStringLiteral("cancel2"), 15);
    cancel2->setProperty("CancelsInput", true);
    g->addWidget(cancel2, 8, 2);
    g->setColumnStretch(3, 1);  // a wide window leaves the figures beside their rows
}

void EnergyReferencePanel::showSite(const ClimateRefEnergyClass& site)
{
    // Each pair is a label slot and the library's data index, which lies two higher: slot 5 shows
    // Data(7). The slots must be those the constructor filled, since the others are null pointers.
    const std::pair<int, int> rows[] = {{0, 2}, {1, 3}, {2, 4}, {5, 7}, {6, 8}};
    for (const auto& [labelIndex, dataIndex] : rows)
        EData_[std::size_t(labelIndex)]->setText(SättVärde(site.Data(dataIndex), texts_, locale_));
}

// Takes up three grid rows, from `row` to `row + 2`. Index 0 of the arrays is the line of degree
// hours and index 1 the line of degree days. Until this has run the label pointers are null, so no
// figure can be shown before it.
void DegreeResults::place(QGridLayout& g, QWidget* parent, int row)
{
    g.addWidget(label(parent, QStringLiteral("Label27"), 481), row, 1);
    g.addWidget(label(parent, QStringLiteral("Label28"), 480), row, 2);
    g.addWidget(label(parent, QStringLiteral("Label29"), 479), row, 3);
    for (int r = 0; r < 2; ++r) {
        g.addWidget(label(parent, QStringLiteral("Label34_%1").arg(r), r == 0 ? 476 : 475), row + 1 + r, 0);
        GrTd_[std::size_t(r)] = label(parent, QStringLiteral("GrTd_%1").arg(r), 0);
        GrTn_[std::size_t(r)] = label(parent, QStringLiteral("GrTn_%1").arg(r), 0);
        GrTs_[std::size_t(r)] = label(parent, QStringLiteral("GrTs_%1").arg(r), 0);
        g.addWidget(GrTd_[std::size_t(r)], row + 1 + r, 1);
        g.addWidget(GrTn_[std::size_t(r)], row + 1 + r, 2);
        g.addWidget(GrTs_[std::size_t(r)], row + 1 + r, 3);
    }
}

// The second line divides by 24: 48000 degree hours become 2000 degree days. Every figure is
// formatted on its own, so the day and night parts shown need not add up exactly to the sum shown.
void DegreeResults::show(const DegreeHours& d, const QLocale& locale)
{
    const QString pattern = QStringLiteral("0");
    GrTd_[0]->setText(Format(double(d.day), pattern, locale));
    GrTn_[0]->setText(Format(double(d.night), pattern, locale));
    GrTs_[0]->setText(Format(double(d.sum()), pattern, locale));
    GrTd_[1]->setText(Format(double(d.day / 24), pattern, locale));
    GrTn_[1]->setText(Format(double(d.night / 24), pattern, locale));
    GrTs_[1]->setText(Format(double(d.sum() / 24), pattern, locale));
}

// Used by the Sveby view when its calculation gives no result; DegreeHourPanel keeps its earlier
// figures instead.
void DegreeResults::showMissing()
{
    for (std::size_t r = 0; r < 2; ++r)
        for (QLabel* l : {GrTd_[r], GrTn_[r], GrTs_[r]})
            l->setText(QStringLiteral("-"));
}

// With a fixed kind the captions are settled here and the Typ pointers stay null. Without one the
// panel starts with heating, and the option buttons change the captions later. `fields` and
// `texts` are held by reference and must outlive the panel.
DegreeHourPanel::DegreeHourPanel(const QString& name, const QString& suffix, std::optional<DegreeKind> kind,
                                 NumberFields& fields, const Texts& texts, QLocale locale, QWidget* parent)
    : QGroupBox(parent), fields_(fields), texts_(texts), locale_(std::move(locale)), fixed_(kind)
{
    setObjectName(name);
    // Comparing an empty optional with a value gives false, so a panel without a fixed kind starts
    // with the heating captions.
    const bool cooling = kind == DegreeKind::Cooling;
    auto* g = new QGridLayout(this);
    Label30_ = label(this, QStringLiteral("Label30"), cooling ? 541 : 478);
    Label32_ = label(this, QStringLiteral("Label32"), cooling ? 542 : 477);
    UppT = Named(new QLineEdit(QStringLiteral("20"), this), QStringLiteral("UppT") + suffix);
    UppTs = Named(new QLineEdit(QStringLiteral("11"), this), QStringLiteral("UppTs") + suffix);
    UppT->setMaximumWidth(80);
    UppTs->setMaximumWidth(80);
    g->addWidget(Label30_, 0, 0);
    g->addWidget(UppT, 0, 1);
    g->addWidget(label(this, QStringLiteral("Label31"), 8435), 0, 2);
    g->addWidget(Label32_, 1, 0);
    g->addWidget(UppTs, 1, 1);
    g->addWidget(label(this, QStringLiteral("Label33"), 8435), 1, 2);
    if (!kind) {
        Typ[0] = Named(new QRadioButton(this), QStringLiteral("Typ_0"), 471);
        Typ[1] = Named(new QRadioButton(this), QStringLiteral("Typ_1"), 470);
        Typ[0]->setChecked(true);
        g->addWidget(Typ[0], 0, 3);
        g->addWidget(Typ[1], 1, 3);
        // Both buttons report a change, one going off and one going on, and only the one going on
        // sets the captions. The connection comes after the initial setChecked, so the captions
        // chosen above stand at the start. A switch changes captions only; the figures change when
        // the owner calls calculate.
        for (int i = 0; i < 2; ++i)
            QObject::connect(Typ[std::size_t(i)], &QRadioButton::toggled, this, [this, i](bool on) {
                if (!on)
                    return;
                Label30_->setText(texts_.Strings(i == 0 ? 478 : 541));
                Label32_->setText(texts_.Strings(i == 0 ? 477 : 542));
            });
    } else {
        // The fixed kind takes the same text number as the matching option would have: 470 for
        // cooling, 471 for heating.
        setProperty("Tag", cooling ? 470 : 471);
    }
    results_.place(*g, this, 2);
    g->setColumnStretch(4, 1);
    g->setHorizontalSpacing(18);
    // Any temperature a Single holds: a limit beyond the class table counts the classes it holds.
    constexpr double Largest = std::numeric_limits<float>::max();
    // The bounds are the float range because calculate narrows both numbers to float.
    fields_.addHeld(UppT, cooling ? 541 : 478, -Largest, Largest);
    fields_.addHeld(UppTs, cooling ? 542 : 477, -Largest, Largest);
}

DegreeKind DegreeHourPanel::kind() const
{
    // The fixed kind must be tested first, since the Typ buttons do not exist in such a panel.
    if (fixed_)
        return *fixed_;
    return Typ[1]->isChecked() ? DegreeKind::Cooling : DegreeKind::Heating;
}

void DegreeHourPanel::calculate(const Array<std::int16_t, 3>& hours)
{
    const auto base = fields_.value(UppT);
    const auto limit = fields_.value(UppTs);
    // This tests whether a number is present, not its value, so a base or limit of 0 is calculated
    // like any other.
    if (!base || !limit)
        return;
    const auto d = YearDegreeHours(hours, float(*base), float(*limit), kind());
    if (!d)
        return;
    results_.show(*d, locale_);
}

}  // namespace kr7
