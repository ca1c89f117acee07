/*
 * Shows a table for one outdoor temperature, with day and night figures side by side. The typed
 * text becomes a class number, that number picks one cell per row and day part from the tables of
 * the calculation, and the cell becomes the text of a box. The tables are fetched anew through a
 * callback at each refresh, so the window holds no pointer into a calculation between refreshes. A
 * missing calculation or a class outside the range travels as an empty optional and ends as an
 * empty box.
 */
#include "results/views/plant/air_path_table.h"

#include "core/base/conversions.h"
#include "core/base/errors.h"
#include "core/base/texts.h"
#include "core/numbers/num_value.h"
#include "core/numbers/number_format.h"
#include "core/ui/form_translation.h"
#include "engine/driver/run_tables.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>

namespace kr7 {

namespace {

enum AirPathText {
    ApCaption = 6561,
    ApFlow = 6563,
    ApTemp = 6564,
    ApWorkday = 6565,
    ApWeekend = 6566,
    ApDay = 481,
    ApNight = 480,
    ApCancel = 15,
    ApFlowUnit = 9052,  // "[l/s,m2]", the calculation's own spelling like the row names
};

// The row names are the calculation's own array names, which no language translates.
const char* const RowNames[AirPathRows] = {nullptr,           "InAirTemp_1(",     "InAirTemp_2(",  "InAirTemp_3(",
                                           "InAirTemp_4(",    "InAirTemp_Room(",  "ReturnTemp_Room(",
                                           "ReturnTemp_0(",   "ReturnTemp_1(",    "ReturnTemp_2(", "ReturnTemp_3("};

// A single's text in its general form: up to seven significant digits, no trailing zeros.
QString GeneralText(float value)
{
    // Seven digits hide the noise of widening a float: 21.1f is 21.10000038 as a double and still
    // shows as 21.1.
    return EditableNumberText(double(value), 'g', 7, QLocale::system());
}

}  // namespace

int AirPathClass(const QString& text)
{
    double v = 0.0;
    try {
        v = NumValueSimple(text);
    } catch (const OverflowError&) {
        return 32767;  // no class
    }
    const double c = 2.0 * v;
    // The bounds are tested before CInt, so a huge number never reaches the conversion. 32767 lies
    // far outside -100..100, and AirPathValue turns it into no value.
    return c > 32000 || c < -32000 ? 32767 : CInt(c);
}

std::optional<float> AirPathValue(const PlantTables& t, int row, int W, int D, int k)
{
    // The run is tested first because the accessors below go straight through that pointer. W and
    // D are not checked here; callers pass 1 or 2.
    if (!t.run || k < -100 || k > 100)
        return std::nullopt;
    // The row order must match RowNames, since the window puts name r beside value r. Rows 1 to 5
    // follow the supply air to the room, rows 6 to 10 the return air from it.
    switch (row) {
    case 0: return t.SupplyAirFlow(W, D, k);
    case 1: return t.InAirTemp_1(W, D, k);
    case 2: return t.InAirTemp_2(W, D, k);
    case 3: return t.InAirTemp_3(W, D, k);
    case 4: return t.InAirTemp_4(W, D, k);
    case 5: return t.InAirTemp_Room(W, D, k);
    case 6: return t.ReturnTemp_Room(W, D, k);
    case 7: return t.ReturnTemp_0(W, D, k);
    case 8: return t.ReturnTemp_1(W, D, k);
    case 9: return t.ReturnTemp_2(W, D, k);
    case 10: return t.ReturnTemp_3(W, D, k);
    default: return std::nullopt;
    }
}

// The texts are kept by reference and must outlive the window.
ShowDatac::ShowDatac(const Texts& texts, std::function<PlantTables()> tables, QWidget* parent)
    : QWidget(parent, Qt::Window), texts_(texts), tables_(std::move(tables))
{
    setObjectName(QStringLiteral("ShowDatac"));
    setProperty("Tag", int(ApCaption));
    auto* grid = new QGridLayout(this);
    auto* head1 = Named(new QLabel(this), QStringLiteral("Head1"), ApDay);
    auto* head2 = Named(new QLabel(this), QStringLiteral("Head2"), ApNight);
    grid->addWidget(head1, 0, 1, Qt::AlignCenter);
    grid->addWidget(head2, 0, 2, Qt::AlignCenter);
    for (int r = 0; r < AirPathRows; ++r) {
        auto* name = Named(new QLabel(this), QStringLiteral("Namn_%1").arg(r), r == 0 ? ApFlow : 0);
        if (r > 0) {
            name->setText(QString::fromLatin1(RowNames[r]));
            name->setProperty("DataText", true);
        }
        grid->addWidget(name, r + 1, 0);
        data1_[r] = Named(new QLineEdit(this), QStringLiteral("Data1_%1").arg(r));
        data2_[r] = Named(new QLineEdit(this), QStringLiteral("Data2_%1").arg(r));
        for (QLineEdit* e : {data1_[r], data2_[r]}) {
            e->setAlignment(Qt::AlignRight);
            e->setMaximumWidth(110);
        }
        grid->addWidget(data1_[r], r + 1, 1);
        grid->addWidget(data2_[r], r + 1, 2);
        // Row 0 carries a text number, so the translation at the end of the constructor replaces
        // the degree unit with the flow unit. The other rows have number 0 and keep it.
        auto* sort = Named(new QLabel(QStringLiteral("[°C]"), this), QStringLiteral("Sort_%1").arg(r),
                           r == 0 ? ApFlowUnit : 0);
        grid->addWidget(sort, r + 1, 3);
    }
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(Named(new QLabel(this), QStringLiteral("TempNamn"), ApTemp));
    temp_ = Named(new QLineEdit(QStringLiteral("0"), this), QStringLiteral("Temp"));
    temp_->setMaximumWidth(70);
    bottom->addWidget(temp_);
    week0_ = Named(new QRadioButton(this), QStringLiteral("Week_0"), ApWorkday);
    auto* week1 = Named(new QRadioButton(this), QStringLiteral("Week_1"), ApWeekend);
    // The two buttons share a parent and so exclude each other. That is why week0_ alone is kept:
    // unchecked, it means the weekend.
    week0_->setChecked(true);
    bottom->addWidget(week0_);
    bottom->addWidget(week1);
    bottom->addStretch(1);
    auto* cancel = Named(new QPushButton(this), QStringLiteral("Cancel"), ApCancel);
    bottom->addWidget(cancel);
    grid->addLayout(bottom, AirPathRows + 1, 0, 1, 4);
    connect(cancel, &QPushButton::clicked, this, &QWidget::close);
    // Connected after the box got its "0", so nothing is fetched during construction; Form_Load
    // does the first fill.
    connect(temp_, &QLineEdit::textChanged, this, [this] { Temp_Change(); });
    SetFormLanguageTexts(*this, texts_);
}

void ShowDatac::Form_Load()
{
    Temp_Change();
    show();
    raise();
    activateWindow();
}

void ShowDatac::Temp_Change()
{
    // The day type is read here alone: choosing the other one shows at the next change of temperature.
    const int W = week0_->isChecked() ? 1 : 2;
    const int k = AirPathClass(temp_->text());
    // Without a callback the default tables have no run, and the boxes all become empty.
    const PlantTables t = tables_ ? tables_() : PlantTables{};
    for (int r = 0; r < AirPathRows; ++r) {
        // A temperature without a class shows empty boxes.
        const std::optional<float> day = AirPathValue(t, r, W, 1, k);
        const std::optional<float> night = AirPathValue(t, r, W, 2, k);
        data1_[r]->setText(day ? GeneralText(*day) : QString());
        data2_[r]->setText(night ? GeneralText(*night) : QString());
    }
}

}  // namespace kr7
