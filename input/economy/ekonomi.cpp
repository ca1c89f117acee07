/*
 * Compares the economy of the current object with that of a stored reference. Form_Activate copies
 * the project's records into the window's members and into RefCopy; typing, a lock box or a
 * capture changes these and runs Calc, which recomputes the figures and writes them to labels
 * found by name. The project stays untouched until Ok_Click writes everything back, so Cancel has
 * nothing to undo. While `filling_` is set, the handlers of the number fields and locks ignore
 * changes made by the code. Printing takes its texts from the widgets and from RefCopy.
 */
#include "input/economy/ekonomi.h"

#include "core/base/texts.h"
#include "core/ui/line_edit_input.h"
#include "core/numbers/dynamic_value.h"
#include "core/numbers/number_format.h"
#include "core/settings/program_settings.h"
#include "core/ui/form_translation.h"
#include "output/reports/economy_page.h"
#include "output/reports/sheet_header.h"
#include "model/project/input_ranges.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace kr7 {

namespace {

// Numbers in the program's text table. The value selects the text, so entries may change place
// here but must keep their numbers.
enum EkonomiTexts {
    EkTextTitle = 54,
    EkTextYear = 711,
    EkTextYearCapital = 735,
    EkTextMWh = 8825,
    EkTextHelpButton = 2283,
    EkTextOk = 596,
    EkTextCancel = 287,
    EkTextHeat = 7016,
    EkTextElectricity = 7017,
    EkTextShowRef = 7752,
    EkTextUseAsRef = 7753,
    EkTextCurrent = 7754,
    EkTextMaintenance = 7755,
    EkTextEnergyPrice = 7756,
    EkTextRealChange = 7757,
    EkTextCost = 7758,
    EkTextSumOpCost = 7759,
    EkTextOpNuValue = 7760,
    EkTextInvestment = 7761,
    EkTextTotalNuValue = 7762,
    EkTextInterest = 7763,
    EkTextPeriod = 7764,
    EkTextComment = 7765,
    EkTextShowCurrent = 7766,
    EkTextReference = 7767,
    EkTextHiddenCooling = 7768,
    EkTextLockChange = 7769,
    EkTextLockPeriod = 7770,
    EkTextLockInterest = 7771,
    EkTextLockPrices = 7772,
    EkTextChange = 7773,
    EkTextResult = 7774,
    EkTextResultIs = 7775,
    EkTextDifferenceIn = 7776,
    EkTextOpNuValueShort = 7777,
    EkTextOpCost = 7778,
    EkTextPayOff = 7779,
    EkTextCompare = 7780,
    EkTextColourPrint = 7782,
    EkTextCooling = 7783,
    EkTextPrint = 4936,
    EkTextPrintFrame = 739,
    EkTextPlaceholder = 723,
    EkTextCurrentTitle = 705,
    EkTextReferenceTitle = 728,
};

// The order is that of the rows in both panels and of the ChangeValue array: 0 heat, 1
// electricity, 2 cooling, 3 maintenance. Another order would put captions beside the wrong
// figures.
constexpr std::array<int, 4> kRowTexts{EkTextHeat, EkTextElectricity, EkTextCooling, EkTextMaintenance};

}  // namespace

// Only builds and connects the widgets; the figures come with Form_Activate, which must run before
// the window is shown. After the move, `context` is spent, so everything here reads c_.
Ekonomi::Ekonomi(EkonomiContext context, QWidget* parent)
    : QDialog(parent), c_(std::move(context)), fields_(c_.prompt, c_.texts, this)
{
    setObjectName(QStringLiteral("Ekonomi"));
    setProperty("Tag", EkTextTitle);
    setModal(true);

    panels_ = Named(new QStackedWidget(this), QStringLiteral("Panels"));
    // The build functions also set the member pointers to the boxes they create, which
    // Form_Activate and Calc rely on.
    Primärpic = buildCurrentPanel();
    RefPic = buildReferencePanel();
    panels_->addWidget(Primärpic);
    panels_->addWidget(RefPic);
    Picture3 = buildResultPanel();

    Helpruta = Named(new QFrame(this), QStringLiteral("Helpruta"));
    Helpruta->setFrameShape(QFrame::Box);
    auto* helpLayout = new QHBoxLayout(Helpruta);
    Helptext = Named(new QLabel(Helpruta), QStringLiteral("Helptext"));
    Helptext->setWordWrap(true);
    Helptext->setMinimumWidth(400);
    auto* helpcancel = Named(new QPushButton(Helpruta), QStringLiteral("helpcancel"), EkTextCancel);
    connect(helpcancel, &QPushButton::clicked, Helpruta, &QWidget::hide);
    helpLayout->addWidget(Helptext, 1);
    helpLayout->addWidget(helpcancel, 0, Qt::AlignTop);
    Helpruta->hide();

    ShowAll = Named(new QCheckBox(this), QStringLiteral("ShowAll"), EkTextCompare);
    connect(ShowAll, &QCheckBox::toggled, this, [this] { ShowAll_Apply(); });
    pcolor = Named(new QCheckBox(this), QStringLiteral("pcolor"), EkTextColourPrint);
    auto* ok = Named(new QPushButton(this), QStringLiteral("Ok"), EkTextOk);
    auto* cancel = Named(new QPushButton(this), QStringLiteral("cancel"), EkTextCancel);
    cancel->setProperty("CancelsInput", true);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, [this] { Ok_Click(); });
    connect(cancel, &QPushButton::clicked, this, [this] { cancel_Click(); });

    auto* print = Named(new QPushButton(this), QStringLiteral("Skrivut"), EkTextPrint);
    connect(print, &QPushButton::clicked, this, [this] { Skrivut_Click(); });
    // The print frame: the colour choice of the print, its own print button and the window's OK and Cancel.
    auto* printFrame = Named(new QGroupBox(this), QStringLiteral("Picture1"), EkTextPrintFrame);
    auto* printRow = new QHBoxLayout(printFrame);
    auto* print2 = Named(new QPushButton(printFrame), QStringLiteral("Skrivut2"), EkTextPrint);
    auto* ok1 = Named(new QPushButton(printFrame), QStringLiteral("ok1"), EkTextOk);
    auto* cancel2 = Named(new QPushButton(printFrame), QStringLiteral("Cancel2"), EkTextCancel);
    cancel2->setProperty("CancelsInput", true);
    connect(print2, &QPushButton::clicked, this, [this] { Skrivut_Click(); });
    connect(ok1, &QPushButton::clicked, this, [this] { Ok_Click(); });
    connect(cancel2, &QPushButton::clicked, this, [this] { cancel_Click(); });
    // Created as a child of the window, the colour choice moves into the print frame here, so that
    // it lies and hides with it.
    pcolor->setParent(printFrame);
    printRow->addWidget(pcolor);
    printRow->addWidget(print2);
    printRow->addWidget(ok1);
    printRow->addWidget(cancel2);

    auto* top = new QHBoxLayout;
    top->addWidget(panels_);
    auto* right = new QVBoxLayout;
    right->addWidget(Picture3);
    right->addStretch();
    right->addWidget(printFrame);
    top->addLayout(right);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(ShowAll);
    bottom->addWidget(helpButton(10));
    bottom->addStretch();
    bottom->addWidget(ok);
    bottom->addWidget(cancel);
    bottom->addWidget(print);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(Helpruta);
    layout->addLayout(bottom);
    // Comes last, when all widgets exist; one made after this call would miss its text.
    SetFormLanguageTexts(*this, c_.texts);
}

// The label starts as a child of the window, and the layout it is added to hands it over to the
// panel. Its name must be unique in the whole window, because find() searches all panels at once.
QLabel* Ekonomi::label(const QString& name, int text)
{
    return Named(new QLabel(this), name, text);
}

// A read-only figure in a sunken frame. No pointer is kept: Calc reaches it through its name
// alone, so a name changed here must be changed there too.
QLabel* Ekonomi::value(const QString& name)
{
    auto* l = Named(new QLabel(this), name);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    l->setMinimumWidth(90);
    return l;
}

QLineEdit* Ekonomi::input(const QString& name)
{
    auto* e = Named(new QLineEdit(this), name);
    e->setAlignment(Qt::AlignRight);
    e->setMinimumWidth(70);
    e->setMaximumWidth(110);
    return e;
}

// The index becomes part of the button's name and is captured by value, so each button keeps
// asking for its own help text.
QPushButton* Ekonomi::helpButton(int index)
{
    auto* b = Named(new QPushButton(this), QStringLiteral("help_%1").arg(index), EkTextHelpButton);
    b->setFixedWidth(28);
    connect(b, &QPushButton::clicked, this, [this, index] { help_Click(index); });
    return b;
}

QWidget* Ekonomi::buildCurrentPanel()
{
    auto* panel = Named(new QWidget(this), QStringLiteral("Primärpic"));
    showref = Named(new QPushButton(panel), QStringLiteral("showref"), EkTextShowRef);
    Lockit = Named(new QPushButton(panel), QStringLiteral("Lockit"), EkTextUseAsRef);
    // RefPic is read at the click, not now: the reference panel is built after this one.
    connect(showref, &QPushButton::clicked, this, [this] { panels_->setCurrentWidget(RefPic); });
    connect(Lockit, &QPushButton::clicked, this, [this] { Lockit_Click(); });
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(showref);
    buttons->addWidget(helpButton(12));
    buttons->addWidget(Lockit);
    buttons->addWidget(helpButton(5));
    buttons->addStretch();

    auto* frame = Named(new QGroupBox(panel), QStringLiteral("Frame"), EkTextCurrent);
    auto* g = new QGridLayout(frame);
    g->addWidget(label(QStringLiteral("Label1_0"), EkTextEnergyPrice), 0, 3, 1, 2);
    g->addWidget(label(QStringLiteral("Label2_0"), EkTextRealChange), 0, 5, 1, 2);
    g->addWidget(label(QStringLiteral("kostnadl"), EkTextCost), 0, 7, 1, 2);
    for (int i = 0; i <= 3; ++i) {
        const int row = 1 + i;
        const std::size_t k = std::size_t(i);
        g->addWidget(label(QStringLiteral("Värmel_%1").arg(i), kRowTexts[k]), row, 0);
        // The energies have a quantity, a price and a computed cost. Maintenance, row 3, has
        // neither quantity nor price, so its cost is typed straight into the cost column.
        if (i < 3) {
            g->addWidget(value(QStringLiteral("energiv_%1").arg(i)), row, 1);
            g->addWidget(label(QStringLiteral("sortl_%1").arg(i), EkTextMWh), row, 2);
            EnergyCost[k] = input(QStringLiteral("EnergyCost_%1").arg(i));
            g->addWidget(EnergyCost[k], row, 3);
            g->addWidget(label(QStringLiteral("costsortl_%1").arg(i)), row, 4);
            g->addWidget(value(QStringLiteral("kostnad_%1").arg(i)), row, 7);
        } else {
            kostnadt = input(QStringLiteral("kostnadt"));
            g->addWidget(kostnadt, row, 7);
        }
        Energiprisökning[k] = input(QStringLiteral("Energiprisökning_%1").arg(i));
        g->addWidget(Energiprisökning[k], row, 5);
        g->addWidget(label(QStringLiteral("Label3_%1").arg(i)), row, 6);
        g->addWidget(label(QStringLiteral("kostnadssortl_%1").arg(i)), row, 8);
    }
    auto* shape3 = Named(new QFrame(frame), QStringLiteral("Shape3"));
    shape3->setFrameShape(QFrame::HLine);
    // The line lies at the top edge of grid row 4, the maintenance row, just below cooling. It is
    // shown and hidden together with the cooling row.
    g->addWidget(shape3, 4, 0, 1, 9, Qt::AlignTop);
    // One line of the table below the energies; `input` decides whether the figure can be typed or
    // is a computed label.
    struct Row {
        const char* caption;
        int text;
        const char* field;
        bool input;
        const char* unit;
    };
    const Row rows[] = {{"sdf_0", EkTextSumOpCost, "summakostnad", false, "kostnadssortl_4"},
                        {"nuvärdel_0", EkTextOpNuValue, "nuvärde", false, "nuvl"},
                        {"Label_4", EkTextInvestment, "InvestCost", true, "investl"},
                        {"Label_7", EkTextTotalNuValue, "NuvärdeTotalt", false, "nuvtotl"},
                        {"kalkylräntal", EkTextInterest, "Kalkylränta", true, "Kalkylräntasl"},
                        {"Kalkylperiodl", EkTextPeriod, "Kalkylperiod", true, "Kalkylperiodsl"}};
    // The six lines take grid rows 5 to 10. The help buttons further down count on this: row 7 is
    // the investment (5 + 2) and row 9 the interest (5 + 4). The comment then follows in rows 11
    // and 12.
    int row = 5;
    for (const Row& r : rows) {
        // The names hold letters such as ä, so they must be read as UTF-8; read as Latin-1 they
        // would differ from the names that Calc looks for.
        g->addWidget(label(QString::fromUtf8(r.caption), r.text), row, 0, 1, 5, Qt::AlignRight);
        QWidget* field = r.input ? static_cast<QWidget*>(input(QString::fromUtf8(r.field)))
                                 : static_cast<QWidget*>(value(QString::fromUtf8(r.field)));
        g->addWidget(field, row, 7);
        g->addWidget(label(QString::fromUtf8(r.unit)), row, 8);
        ++row;
    }
    // The boxes were created in the loop under their names and are fetched back here. Searching
    // from the frame works because addWidget has made them its children. The calls to `single`
    // below need these pointers.
    InvestCost = frame->findChild<QLineEdit*>(QStringLiteral("InvestCost"));
    Kalkylränta = frame->findChild<QLineEdit*>(QStringLiteral("Kalkylränta"));
    Kalkylperiod = frame->findChild<QLineEdit*>(QStringLiteral("Kalkylperiod"));
    g->addWidget(helpButton(7), 1, 9);
    g->addWidget(helpButton(8), 7, 9);
    g->addWidget(helpButton(9), 9, 9);
    g->addWidget(label(QStringLiteral("Label_Komentarstext_0"), EkTextComment), row, 0, 1, 9);
    Komentarstext[0] = Named(new QPlainTextEdit(frame), QStringLiteral("Komentarstext_0"));
    Komentarstext[0]->setMaximumHeight(60);
    g->addWidget(Komentarstext[0], row + 1, 0, 1, 9);

    // The number fields: a change shows the new figures at once; a text that is no number of the field's
    // range counts as 0 in the figures until the field is left, where it is refused. Typed with the other decimal sign, a
    // number asks whether to change the sign.
    const auto live = [this](QLineEdit* box, float& target) {
        // `target` is captured by reference and used long after this function has returned, so
        // only members of the window may be passed.
        connect(box, &QLineEdit::textChanged, this, [this, box, &target] {
            // Form_Activate fills the boxes one by one; calculating in between would mix new
            // figures with old ones.
            if (filling_)
                return;
            if (const std::optional<double> v = fields_.value(box)) {
                target = float(*v);
                Calc();
                return;
            }
            // The 0 is shown only: the field keeps the figure it had, which a refusal brings back into
            // the box, and which OK stores.
            const float kept = target;
            target = 0;
            Calc();
            target = kept;
        });
        // textEdited comes only from the user's typing, not from setText, so a value shown by the
        // code never raises the question.
        connect(box, &QLineEdit::textEdited, this, [this, box] {
            if (!filling_)
                AskDecimalSignWhileTyping(*box, c_.prompt, c_.texts, DecimalSignsOf(c_.settings));
        });
    };
    // Gives back a function and not a finished text, so the name is put together from the texts
    // handed to it when it is needed. It joins column and row, for example the energy price
    // caption and the word for heat.
    const auto rowName = [this](int text, int rowText) {
        return [this, text, rowText](const Texts& t) {
            return NumberFields::withoutAccelerators(t.Strings(text)) + QStringLiteral(" ") + t.Strings(rowText);
        };
    };
    // Each field gets its name, its limits, a getter, a setter and the way to write the number.
    // The setter runs Calc, so an accepted value reaches the figures at once. `i` is captured by
    // value because the loop variable is gone when the functions run.
    for (std::size_t i = 0; i < 3; ++i) {
        // A price may be negative (a payment for taking the energy) and as large as a Single holds.
        fields_.add(EnergyCost[i], rowName(EkTextEnergyPrice, kRowTexts[i]), input_ranges::AnyFinite.min,
                    input_ranges::AnyFinite.max,
                    [this, i] { return double(PriceValue[i]); }, [this, i](double v) { PriceValue[i] = float(v); Calc(); },
                    [this](double v) { return text(float(v)); });
        live(EnergyCost[i], PriceValue[i]);
    }
    for (std::size_t i = 0; i < 4; ++i) {
        // A change of -100 % a year or below would divide the present value by 0 or by a negative factor.
        fields_.add(Energiprisökning[i], rowName(EkTextRealChange, kRowTexts[i]), input_ranges::LowestRate, input_ranges::SingleMax,
                    [this, i] { return double(ChangeValue[i]); }, [this, i](double v) { ChangeValue[i] = float(v); Calc(); },
                    [this](double v) { return text(float(v)); });
        live(Energiprisökning[i], ChangeValue[i]);
    }
    // Does for one box with a plain member what the loops above do for the rows. The stored
    // functions hold `target` by reference, so it too must be a member.
    const auto single = [this, &live](QLineEdit* box, int name, double min, double max, float& target) {
        fields_.add(box, name, min, max, [&target] { return double(target); },
                    [this, &target](double v) { target = float(v); Calc(); }, [this](double v) { return text(float(v)); });
        live(box, target);
    };
    // A maintenance cost or an investment may be negative (a saving, a grant) and of any size.
    single(kostnadt, EkTextMaintenance, input_ranges::AnyFinite.min, input_ranges::AnyFinite.max, maintenance_);
    single(InvestCost, EkTextInvestment, input_ranges::AnyFinite.min, input_ranges::AnyFinite.max, investment_);
    single(Kalkylränta, EkTextInterest, input_ranges::LowestRate, input_ranges::SingleMax, interest_);
    // A period of 0 years is accepted, a negative one is not.
    single(Kalkylperiod, EkTextPeriod, 0, input_ranges::SingleMax, period_);

    auto* v = new QVBoxLayout(panel);
    v->setContentsMargins(0, 0, 0, 0);
    v->addLayout(buttons);
    v->addWidget(frame);
    return panel;
}

// Builds the view of the reference. Its figures are labels, since they change only through a
// capture or through the locks; the lock boxes and the comment are what the user can edit here.
QWidget* Ekonomi::buildReferencePanel()
{
    auto* panel = Named(new QWidget(this), QStringLiteral("RefPic"));
    auto* back = Named(new QPushButton(panel), QStringLiteral("återgå"), EkTextShowCurrent);
    connect(back, &QPushButton::clicked, this, [this] { panels_->setCurrentWidget(Primärpic); });
    auto* title = label(QStringLiteral("Label4"), EkTextReference);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(back);
    buttons->addWidget(title);
    buttons->addStretch();

    auto* frame = Named(new QGroupBox(panel), QStringLiteral("Frame2"), EkTextReference);
    auto* g = new QGridLayout(frame);
    kyla = Named(new QCheckBox(frame), QStringLiteral("kyla"), EkTextHiddenCooling);
    kyla->setEnabled(false);
    kyla->hide();
    Ökningsfix = Named(new QCheckBox(frame), QStringLiteral("Ökningsfix"), EkTextLockChange);
    periodfix = Named(new QCheckBox(frame), QStringLiteral("periodfix"), EkTextLockPeriod);
    rentfix = Named(new QCheckBox(frame), QStringLiteral("rentfix"), EkTextLockInterest);
    prisfix = Named(new QCheckBox(frame), QStringLiteral("prisfix"), EkTextLockPrices);
    auto* locks = new QGridLayout;
    locks->addWidget(prisfix, 0, 0);
    locks->addWidget(Ökningsfix, 0, 1);
    locks->addWidget(rentfix, 1, 0);
    locks->addWidget(periodfix, 1, 1);
    locks->addWidget(helpButton(0), 0, 2);
    g->addLayout(locks, 0, 0, 1, 9);
    // Pairs each lock box with its field in the record, so that one handler serves all four.
    const std::pair<QCheckBox*, Integer RefKalkylRecord::*> lockFields[] = {
        {prisfix, &RefKalkylRecord::prisfix}, {rentfix, &RefKalkylRecord::rentfix},
        {periodfix, &RefKalkylRecord::periodfix}, {Ökningsfix, &RefKalkylRecord::Ökningsfix}};
    // `field = field` makes a copy inside the handler. The copy is needed because the loop's names
    // end with each round, and C++17 does not allow structured bindings to be captured directly.
    for (const auto& [box, field] : lockFields)
        connect(box, &QCheckBox::toggled, this, [this, box = box, field = field](bool on) {
            // During filling the record already holds these values, and the other figures may not
            // be in place yet.
            if (filling_)
                return;
            RefCopy.*field = on ? 1 : 0;
            Calc();
        });

    // The energies of the reference.
    for (int i = 0; i <= 2; ++i) {
        // The energiv_ names run on across both panels: 0 to 2 are the current energies, 3 to 5
        // the reference's energies, 6 to 8 its prices and 9 to 12 its yearly changes. Calc uses
        // the same offsets.
        const int row = 1 + i;
        g->addWidget(label(QStringLiteral("Värmel_%1").arg(4 + i), kRowTexts[std::size_t(i)]), row, 0);
        g->addWidget(value(QStringLiteral("energiv_%1").arg(3 + i)), row, 1);
        g->addWidget(label(QStringLiteral("sortl_%1").arg(3 + i), EkTextMWh), row, 2);
    }
    // Prices, changes and costs.
    g->addWidget(label(QStringLiteral("Label1_1"), EkTextEnergyPrice), 4, 1, 1, 2);
    g->addWidget(label(QStringLiteral("Refökningl_1"), EkTextChange), 4, 3, 1, 2);
    g->addWidget(label(QStringLiteral("Label9"), EkTextCost), 4, 5, 1, 2);
    // These four rows take grid rows 5 to 8, and the sums below start at 9. The price and its unit
    // are left out for maintenance.
    for (int i = 0; i <= 3; ++i) {
        const int row = 5 + i;
        g->addWidget(label(QStringLiteral("Värmel_%1").arg(7 + i), kRowTexts[std::size_t(i)]), row, 0);
        if (i < 3) {
            g->addWidget(value(QStringLiteral("energiv_%1").arg(6 + i)), row, 1);
            g->addWidget(label(QStringLiteral("costsortl_%1").arg(3 + i)), row, 2);
        }
        g->addWidget(value(QStringLiteral("energiv_%1").arg(9 + i)), row, 3);
        g->addWidget(label(QStringLiteral("Label3_%1").arg(4 + i)), row, 4);
        g->addWidget(value(QStringLiteral("Refkostnad_%1").arg(i)), row, 5);
        g->addWidget(label(QStringLiteral("refkl_%1").arg(i)), row, 6);
    }
    auto* shape7 = Named(new QFrame(frame), QStringLiteral("Shape7"));
    shape7->setFrameShape(QFrame::HLine);
    g->addWidget(shape7, 7, 0, 1, 7, Qt::AlignTop);
    // The Refkostnad_ names continue from the rows above: 0 to 3 are the costs of the rows, 4 to 6
    // the sums here and 7 to 10 the differences in the result panel. The total therefore has a
    // name of its own, and its unit takes the next free number, refkl_11.
    struct Row {
        const char* caption;
        int text;
        const char* field;
        const char* unit;
    };
    const Row rows[] = {{"sdf_1", EkTextSumOpCost, "Refkostnad_4", "refkl_4"},
                        {"nuvärdel_1", EkTextOpNuValue, "Refkostnad_5", "refkl_5"},
                        {"Label_0", EkTextInvestment, "Refkostnad_6", "refkl_6"},
                        {"Label_8", EkTextTotalNuValue, "RefNuvärdeTotalt", "refkl_11"},
                        {"Label12", EkTextInterest, "Refränta", "Label11"},
                        {"Label10", EkTextPeriod, "Refkalkylperiod", "Label7"}};
    int row = 9;
    for (const Row& r : rows) {
        g->addWidget(label(QString::fromUtf8(r.caption), r.text), row, 0, 1, 5, Qt::AlignRight);
        g->addWidget(value(QString::fromUtf8(r.field)), row, 5);
        g->addWidget(label(QString::fromUtf8(r.unit)), row, 6);
        ++row;
    }
    g->addWidget(label(QStringLiteral("Label_Komentarstext_1"), EkTextComment), row, 0, 1, 7);
    Komentarstext[1] = Named(new QPlainTextEdit(frame), QStringLiteral("Komentarstext_1"));
    Komentarstext[1]->setMaximumHeight(60);
    // Keeps refComment_ equal to the box at every change, also when a capture copies a text into
    // it, so that OK can store the member without asking the box.
    connect(Komentarstext[1], &QPlainTextEdit::textChanged, this,
            [this] { refComment_ = Komentarstext[1]->toPlainText(); });
    g->addWidget(Komentarstext[1], row + 1, 0, 1, 7);

    auto* v = new QVBoxLayout(panel);
    v->setContentsMargins(0, 0, 0, 0);
    v->addLayout(buttons);
    v->addWidget(frame);
    return panel;
}

// Builds the differences between reference and current object, with the payback time below them.
// Nothing can be typed here: Calc fills the labels Refkostnad_7 to Refkostnad_10 and PayOff.
QWidget* Ekonomi::buildResultPanel()
{
    auto* panel = Named(new QWidget(this), QStringLiteral("Picture3"));
    auto* frame = Named(new QGroupBox(panel), QStringLiteral("Frame1"), EkTextResult);
    auto* g = new QGridLayout(frame);
    auto* is = label(QStringLiteral("Label_3"), EkTextResultIs);
    is->setWordWrap(true);
    g->addWidget(is, 0, 0, 1, 3);
    g->addWidget(label(QStringLiteral("Label5"), EkTextDifferenceIn), 1, 0, 1, 3);
    struct Row {
        const char* caption;
        int text;
        int index;
    };
    const Row rows[] = {{"Label_2", EkTextTotalNuValue, 7},
                        {"nuvärdel_2", EkTextOpNuValueShort, 8},
                        {"Label_1", EkTextInvestment, 9},
                        {"sdf_2", EkTextOpCost, 10}};
    int row = 2;
    for (const Row& r : rows) {
        g->addWidget(label(QString::fromUtf8(r.caption), r.text), row, 0);
        g->addWidget(value(QStringLiteral("Refkostnad_%1").arg(r.index)), row, 1);
        g->addWidget(label(QStringLiteral("refkl_%1").arg(r.index)), row, 2);
        ++row;
    }
    g->addWidget(label(QStringLiteral("Label6"), EkTextPayOff), row, 0);
    g->addWidget(value(QStringLiteral("PayOff")), row, 1);
    g->addWidget(label(QStringLiteral("årl"), EkTextYear), row, 2);
    g->addWidget(helpButton(1), 0, 3);
    g->addWidget(helpButton(20), row, 3);
    auto* v = new QVBoxLayout(panel);
    v->setContentsMargins(0, 0, 0, 0);
    v->addWidget(frame);
    v->addStretch();
    return panel;
}

// Searches all descendants, whichever panel they lie in, and gives null for an unknown name. The
// callers check for that, so a misspelt name changes nothing and raises no error.
QWidget* Ekonomi::find(const QString& name) const
{
    return findChild<QWidget*>(name);
}

// Writes a figure with the system's decimal sign. The boxes and most labels share this form, so
// that the same number looks the same in both panels.
QString Ekonomi::text(float v) const
{
    return PlainText(DynamicValue(v), QLocale::system());
}

// Runs at each Form_Activate, so that the units carry the currency text in force at that time. The
// labels were created without a text and would stay empty otherwise.
void Ekonomi::setUnitCaptions()
{
    const QString currency = c_.texts.Strings(-5);
    const QString perYear = currency + QStringLiteral("/") + c_.texts.Strings(EkTextYear);
    const QString perKWh = currency + QStringLiteral("/kWh");
    const auto set = [this](const QString& name, const QString& t) {
        if (auto* l = qobject_cast<QLabel*>(find(name)))
            l->setText(t);
    };
    // Indices 0 to 3 are the costs of the rows and 4 is their sum; all are amounts per year.
    // refkl_10, the difference in operating cost, is one too and follows separately.
    for (int i = 0; i <= 4; ++i) {
        set(QStringLiteral("kostnadssortl_%1").arg(i), perYear);
        set(QStringLiteral("refkl_%1").arg(i), perYear);
    }
    set(QStringLiteral("refkl_10"), perYear);
    for (int i = 0; i <= 5; ++i)
        set(QStringLiteral("costsortl_%1").arg(i), perKWh);
    for (const char* n : {"nuvl", "investl", "nuvtotl"})
        set(QString::fromLatin1(n), currency);
    // Present values and investments are plain amounts. Number 10 is left out because it already
    // has its unit per year.
    for (int i = 5; i <= 11; ++i)
        if (i != 10)
            set(QStringLiteral("refkl_%1").arg(i), currency);
    for (int i = 0; i <= 7; ++i)
        set(QStringLiteral("Label3_%1").arg(i), QStringLiteral("%"));
    set(QStringLiteral("Kalkylräntasl"), QStringLiteral("%"));
    set(QStringLiteral("Label11"), QStringLiteral("%"));
    set(QStringLiteral("Kalkylperiodsl"), c_.texts.Strings(EkTextYearCapital));
    set(QStringLiteral("Label7"), c_.texts.Strings(EkTextYearCapital));
}

// Asks the project anew at each call, with the day type in force. The comparison is exact: a
// factor of 0.99 counts as not being priced for bought cooling.
bool Ekonomi::coolFactorIsOne() const
{
    const ProjectModel& m = c_.project();
    return m.hvac.Kr_CoolFactor(c_.dayType()) == 1.0f;
}

// The cooling row is made up of single widgets spread over the grid, so each is named here. A
// widget added to that row must join this list, or it would stay visible alone.
void Ekonomi::showCurrentCooling(bool show)
{
    for (const QString& n : {QStringLiteral("Värmel_2"), QStringLiteral("energiv_2"), QStringLiteral("sortl_2"),
                             QStringLiteral("EnergyCost_2"), QStringLiteral("costsortl_2"), QStringLiteral("kostnad_2"),
                             QStringLiteral("kostnadssortl_2"), QStringLiteral("Energiprisökning_2"),
                             QStringLiteral("Label3_2"), QStringLiteral("Shape3")})
        if (QWidget* w = find(n))
            w->setVisible(show);
}

// Follows the cooling mark of the reference and not the current building, because the reference
// may have been captured when the building was different.
void Ekonomi::showReferenceCooling(bool show)
{
    for (const QString& n : {QStringLiteral("Shape7"), QStringLiteral("Värmel_6"), QStringLiteral("Refkostnad_2"),
                             QStringLiteral("refkl_2")})
        if (QWidget* w = find(n))
            w->setVisible(show);
}

void Ekonomi::Form_Activate()
{
    // Must come before the first box is filled, and is cleared only when all members and boxes
    // agree.
    filling_ = true;
    Helpruta->hide();
    const ProjectModel& m = c_.project();
    // Work goes on in this copy. Captures and locks change it, and the project's own reference
    // stays as it is until OK.
    RefCopy = m.RefKalkyl;
    refComment_ = m.bs.Ps_RefText;
    Komentarstext[0]->setPlainText(m.bs.Ps_EkonomiKommentar);
    Komentarstext[1]->setPlainText(refComment_);
    pcolor->setChecked(c_.settings.EkonomiFärg != 0);
    ShowAll->setChecked(c_.settings.EkonomiMode != 0);
    // Has a value when the central prices apply everywhere. They then replace the project's own
    // prices in `e`, and the price boxes are locked, as such prices are changed in the price
    // window alone.
    const std::optional<CentralPrices> shared = SharedCentralPrices(c_.settings);
    pricesShared_ = shared.has_value();
    const KalkylInstRecord e = EconomyInputsInForce(m.KalkylInst, shared);
    for (int i = 0; i <= 2; ++i) {
        PriceValue[std::size_t(i)] = e.EnergyCost(i);
        EnergyCost[std::size_t(i)]->setEnabled(!pricesShared_);
    }
    // The fourth entry belongs to maintenance, which has no energy price.
    PriceValue[3] = 0;
    for (int i = 0; i <= 3; ++i)
        ChangeValue[std::size_t(i)] = e.Energiprisökning(i);
    maintenance_ = e.kostnadt;
    investment_ = e.InvestCost;
    interest_ = e.Kalkylränta;
    period_ = e.Kalkylperiod;
    prisfix->setChecked(RefCopy.prisfix != 0);
    Ökningsfix->setChecked(RefCopy.Ökningsfix != 0);
    rentfix->setChecked(RefCopy.rentfix != 0);
    periodfix->setChecked(RefCopy.periodfix != 0);
    // Without a cooling factor of exactly 1 the building is not priced for bought cooling.
    const bool cooling = coolFactorIsOne();
    // Shows a price of 0 so that cooling adds no cost to the figures. Only the window's member is
    // cleared; Ok_Click leaves the stored price alone in this case.
    if (!cooling)
        PriceValue[2] = 0;
    // Writes the members into the boxes through the getters, so it has to follow all the
    // assignments above.
    fields_.showAll();
    showCurrentCooling(cooling);
    showReferenceCooling(RefCopy.Cool != 0);
    setUnitCaptions();
    panels_->setCurrentWidget(Primärpic);
    filling_ = false;
    // Called by hand, because a check box emits toggled only when its state changes: opened twice
    // with the same choice, the window would not be arranged the second time.
    ShowAll_Apply();
    Calc();
}

// Shows or hides everything that belongs to the comparison. When it is switched off, the window
// also goes back to the current object, so that nobody is left on the reference panel. The size is
// then fitted to what remains.
void Ekonomi::ShowAll_Apply()
{
    const bool on = ShowAll->isChecked();
    Picture3->setVisible(on);
    showref->setVisible(on);
    Lockit->setVisible(on);
    if (!on)
        panels_->setCurrentWidget(Primärpic);
    adjustSize();
}

// Form_Activate arranges the window while it is still hidden; fitting the size again here takes
// account of the widgets as they are really shown.
void Ekonomi::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    adjustSize();
}

// Gathers what the calculation needs from the members and the lock boxes, not from the texts in
// the boxes. A half-typed number therefore enters only as the value its handler has set.
EkonomiInputs Ekonomi::inputs() const
{
    EkonomiInputs in;
    // The function may be unset and may also have no year result to give. In both cases the
    // energies keep the start values of EkonomiInputs.
    if (c_.year)
        if (const auto y = c_.year())
            in.year = *y;
    // Only the three energies have a price to pass on, so the fourth entry of PriceValue stays
    // behind.
    for (std::size_t i = 0; i < 3; ++i)
        in.PriceValue[i] = PriceValue[i];
    in.ChangeValue = ChangeValue;
    in.interest = interest_;
    in.period = period_;
    in.investment = investment_;
    in.maintenance = maintenance_;
    in.prisfix = prisfix->isChecked();
    in.Ökningsfix = Ökningsfix->isChecked();
    in.rentfix = rentfix->isChecked();
    in.periodfix = periodfix->isChecked();
    return in;
}

// Computes everything anew from inputs() and RefCopy, so callers need not know which figure
// depends on which. It writes to labels only, never to a box being typed in: the cursor stays put
// and no textChanged can call it again. Without a payback time, PayOff shows a dash.
void Ekonomi::Calc()
{
    const EkonomiFigures f = EkonomiCalc(inputs(), RefCopy);
    figures_ = f;
    const auto set = [this](const QString& name, const QString& t) {
        if (auto* l = qobject_cast<QLabel*>(find(name)))
            l->setText(t);
    };
    showReferenceCooling(RefCopy.Cool == 1);
    const std::array<float, 3> refEnergy{RefCopy.värmemängd, RefCopy.elmängd, RefCopy.kylmängd};
    for (int i = 0; i < 3; ++i) {
        // One index serves three groups of names: for electricity, k = 1, the energy goes to
        // energiv_4 and the price to energiv_7. With the price lock on, the price is written as
        // the boxes write theirs; with the lock off it gets two decimals, so that 1.5 shows as
        // 1.50 with the decimal sign in use.
        const std::size_t k = std::size_t(i);
        // The reference's energies as the current side shows its own: MWh cut to two decimals, so that
        // a capture shows the very texts of the current object.
        set(QStringLiteral("energiv_%1").arg(3 + i), text(EnergyShown(refEnergy[k])));
        set(QStringLiteral("energiv_%1").arg(6 + i), prisfix->isChecked() ? text(f.refPrice[k])
                                                                          : Format(f.refPrice[k], QStringLiteral("0.00")));
    }
    for (int i = 0; i <= 3; ++i) {
        set(QStringLiteral("Refkostnad_%1").arg(i), text(f.refCost[std::size_t(i)]));
        set(QStringLiteral("energiv_%1").arg(9 + i), text(f.refChange[std::size_t(i)]));
    }
    set(QStringLiteral("Refkostnad_4"), text(f.refOpCost));
    set(QStringLiteral("Refränta"), text(f.refInterest));
    set(QStringLiteral("Refkalkylperiod"), text(f.refPeriod));
    set(QStringLiteral("Refkostnad_5"), text(f.refOpNuValue));
    set(QStringLiteral("Refkostnad_6"), text(f.refInvestment));
    set(QStringLiteral("RefNuvärdeTotalt"), text(f.refTotalNuValue));
    for (int i = 0; i < 3; ++i) {
        set(QStringLiteral("energiv_%1").arg(i), text(f.energy[std::size_t(i)]));
        set(QStringLiteral("kostnad_%1").arg(i), text(f.cost[std::size_t(i)]));
    }
    set(QStringLiteral("summakostnad"), text(f.opCost));
    set(QStringLiteral("nuvärde"), text(f.opNuValue));
    set(QStringLiteral("NuvärdeTotalt"), text(f.totalNuValue));
    set(QStringLiteral("Refkostnad_7"), text(f.diffTotalNuValue));
    set(QStringLiteral("Refkostnad_8"), text(f.diffOpNuValue));
    set(QStringLiteral("Refkostnad_9"), text(f.diffInvestment));
    set(QStringLiteral("Refkostnad_10"), text(f.diffOpCost));
    set(QStringLiteral("PayOff"), f.payOff ? text(*f.payOff) : QStringLiteral("-"));
}

// Makes the current object the reference. Only RefCopy and the comment change, so Cancel still
// brings back the old reference at the next opening.
void Ekonomi::Lockit_Click()
{
    const bool cooling = coolFactorIsOne();
    kyla->setChecked(cooling);
    // Setting the box also updates refComment_ through its textChanged handler, so the copied
    // comment is stored at OK together with the captured figures.
    Komentarstext[1]->setPlainText(Komentarstext[0]->toPlainText());
    // The old reference goes in along with the inputs, and the result replaces it as a whole. Calc
    // must follow, since the reference and all differences on show are now out of date.
    RefCopy = CaptureReference(inputs(), RefCopy, cooling);
    Calc();
}

// Turns the button's index into a text number that depends on the menu language. For language 1
// the indices 0 to 12 lie in sequence from 745, so button 5 shows text 750, and button 20 takes
// 758, the number after the last of them. Language 0 has one text for button 0 and another for the
// rest.
void Ekonomi::help_Click(int index)
{
    int number = 0;
    switch (c_.settings.MenyLanguageNr) {
    case 0:
        number = index == 0 ? 597 : 598;
        break;
    case 1:
        number = index >= 0 && index <= 12 ? 745 + index : (index == 20 ? 758 : 302);
        break;
    default:
        break;
    }
    if (number != 0)
        Helptext->setText(c_.texts.Strings(number));
    // The help frame lies in the window's own layout and blocks nothing. It stays until its own
    // button hides it or the window is filled again.
    Helpruta->show();
    Helpruta->raise();
}

void Ekonomi::Ok_Click()
{
    // A refused field ends the click here: the window stays open and neither project nor settings
    // have been touched.
    if (!fields_.acceptAll())
        return;
    ProjectModel& m = c_.project();
    // Starts from the stored record, so whatever this window does not set keeps its value.
    KalkylInstRecord e = m.KalkylInst;
    // Shared central prices are not the project's: its own prices stay for when they are no longer shared.
    // A building not priced for bought cooling shows its cooling price as 0 and keeps the one it has.
    const bool cooling = coolFactorIsOne();
    // With shared prices all three are skipped. Otherwise heat and electricity are stored, and
    // cooling only when the building is priced for it; the 0 on show would else wipe out a real
    // price.
    if (!pricesShared_)
        for (int i = 0; i <= 2; ++i)
            if (i != 2 || cooling)
                e.EnergyCost(i) = PriceValue[std::size_t(i)];
    for (int i = 0; i <= 3; ++i)
        e.Energiprisökning(i) = ChangeValue[std::size_t(i)];
    e.kostnadt = maintenance_;
    e.InvestCost = investment_;
    e.Kalkylränta = interest_;
    e.Kalkylperiod = period_;
    // The lock states go into the inputs record as well; in RefCopy the handlers of the boxes have
    // already set them.
    e.prisfix = prisfix->isChecked() ? 1 : 0;
    e.Ökningsfix = Ökningsfix->isChecked() ? 1 : 0;
    e.rentfix = rentfix->isChecked() ? 1 : 0;
    e.periodfix = periodfix->isChecked() ? 1 : 0;
    const QString comment = Komentarstext[0]->toPlainText();
    // An OK that leaves the records as they were is no change of the project.
    const bool changed = !(m.KalkylInst == e) || m.bs.Ps_EkonomiKommentar != comment || !(m.RefKalkyl == RefCopy)
        || m.bs.Ps_RefText != refComment_;
    // The comparison above has to come before these assignments, since afterwards old and new
    // records would be equal and no change would be seen.
    m.KalkylInst = e;
    m.bs.Ps_EkonomiKommentar = comment;
    m.RefKalkyl = RefCopy;
    m.bs.Ps_RefText = refComment_;
    // The view and the colour choice belong to the program, not to the project, so a change in
    // them alone does not count as a change of the project.
    c_.settings.EkonomiMode = ShowAll->isChecked() ? 1 : 0;
    c_.settings.EkonomiFärg = pcolor->isChecked() ? 1 : 0;
    // Closes the window first, so that whatever the callback starts does not run behind a modal
    // window still on the screen.
    accept();
    if (changed && c_.stored)
        c_.stored();
}

void Ekonomi::cancel_Click()
{
    // The edited members keep their values in the hidden window; Form_Activate overwrites them at
    // the next opening.
    reject();
}

// Reads a figure as it stands on the screen, from a label or from a box. An unknown name gives an
// empty text.
QString Ekonomi::shown(const QString& name) const
{
    if (auto* l = qobject_cast<QLabel*>(find(name)))
        return l->text();
    if (auto* e = qobject_cast<QLineEdit*>(find(name)))
        return e->text();
    return QString();
}

// Collects the page as texts. Figures of the current object are taken from the window as shown, so
// that print and screen agree to the last digit.
EkonomiPrintPage Ekonomi::printPage() const
{
    EkonomiPrintPage page;
    page.colour = pcolor->isChecked();
    page.compare = ShowAll->isChecked();
    const auto comment = [this](int box) {
        // An untouched comment still holds the placeholder text, which is printed as nothing. A
        // placeholder in another language would not match and would be printed.
        const QString t = Komentarstext[box]->toPlainText();
        return t == c_.texts.Strings(EkTextPlaceholder) ? QString() : t;
    };
    const auto fixed = [](float v) { return Format(v, QStringLiteral("0.00")); };

    EkonomiObjectPanel& now = page.current;
    now.title = c_.texts.Strings(EkTextCurrentTitle);
    // Asked anew from the project, so the page follows the same rule as the rows that
    // Form_Activate showed or hid.
    now.cooling = coolFactorIsOne();
    for (int i = 0; i < 3; ++i) {
        now.energy[std::size_t(i)] = shown(QStringLiteral("energiv_%1").arg(i));
        now.price[std::size_t(i)] = EnergyCost[std::size_t(i)]->text();
        now.cost[std::size_t(i)] = shown(QStringLiteral("kostnad_%1").arg(i));
    }
    for (std::size_t i = 0; i < 4; ++i)
        now.change[i] = Energiprisökning[i]->text();
    now.maintenance = kostnadt->text();
    now.opCost = shown(QStringLiteral("summakostnad"));
    now.opNuValue = shown(QStringLiteral("nuvärde"));
    now.investment = InvestCost->text();
    now.interest = Kalkylränta->text();
    now.period = Kalkylperiod->text();
    now.totalNuValue = shown(QStringLiteral("NuvärdeTotalt"));
    now.comment = comment(0);

    // The reference as the window's working copy holds it, whatever the locks say. Its cooling rows
    // follow what the reference holds, as the window shows them.
    const RefKalkylRecord& r = RefCopy;
    EkonomiObjectPanel& ref = page.reference;
    ref.title = c_.texts.Strings(EkTextReferenceTitle);
    ref.cooling = r.Cool != 0;
    // The reference's energies cut to two decimals as the window shows both sides, so that a captured
    // object prints no difference of energy against itself.
    const std::array<float, 3> refEnergy{EnergyShown(r.värmemängd), EnergyShown(r.elmängd), EnergyShown(r.kylmängd)};
    for (int i = 0; i < 3; ++i) {
        ref.energy[std::size_t(i)] = fixed(refEnergy[std::size_t(i)]);
        ref.price[std::size_t(i)] = fixed(r.pris(i));
        ref.cost[std::size_t(i)] = shown(QStringLiteral("Refkostnad_%1").arg(i));
    }
    for (int i = 0; i < 4; ++i)
        ref.change[std::size_t(i)] = fixed(r.ökning(i));
    ref.maintenance = fixed(r.Mantinence);
    ref.opCost = shown(QStringLiteral("Refkostnad_4"));
    ref.opNuValue = shown(QStringLiteral("Refkostnad_5"));
    ref.investment = fixed(r.Investment);
    ref.interest = fixed(r.Ränta);
    ref.period = fixed(r.Period);
    ref.totalNuValue = shown(QStringLiteral("RefNuvärdeTotalt"));
    ref.comment = comment(1);

    // Reference minus current object.
    EkonomiResultPanel& res = page.result;
    res.cooling = now.cooling;
    // With an operating cost of 1200 for the reference and 1000 now, the difference is 200: a
    // positive figure means that the current object costs less. The last argument asks for two
    // decimals.
    for (int i = 0; i < 3; ++i) {
        const std::size_t k = std::size_t(i);
        res.energy[k] = SubString(ref.energy[k], now.energy[k], 2);
        res.price[k] = SubString(r.pris(i), now.price[k], 2);
        res.cost[k] = SubString(r.Kost(i), now.cost[k], 2);
    }
    for (int i = 0; i < 4; ++i)
        res.change[std::size_t(i)] = SubString(r.ökning(i), now.change[std::size_t(i)], 2);
    res.maintenance = SubString(r.Mantinence, now.maintenance, 2);
    res.opCost = SubString(ref.opCost, now.opCost, 2);
    res.opNuValue = SubString(ref.opNuValue, now.opNuValue, 2);
    res.interest = SubString(r.Ränta, now.interest, 2);
    res.period = SubString(r.Period, now.period, 2);
    // These three are computed by Calc for the result panel and are taken from there, so the page
    // repeats the window's own result.
    res.investment = shown(QStringLiteral("Refkostnad_9"));
    res.result = shown(QStringLiteral("Refkostnad_7"));
    res.payOff = shown(QStringLiteral("PayOff"));
    return page;
}

void Ekonomi::Skrivut_Click()
{
    // The engine and the header function are both optional in the context; if either is absent,
    // the print buttons do nothing. The header is made at the moment of printing, so it describes
    // the project as it is then.
    if (!c_.printEngine || !c_.header)
        return;
    PrintEkonomiPage(*c_.printEngine, c_.header(), c_.texts, printPage());
}

}  // namespace kr7
