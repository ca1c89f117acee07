/*
 * Shows a bought and a produced figure for four energy carriers, each typed or automatic, above
 * two sums and a balance. Form_Load copies the project's record into work_, and edits change that
 * copy alone. What is shown in the rows, summed and stored comes from inUse(), which combines
 * work_ with the last calculation's figures. Edits arrive through valueChanged and autoClicked,
 * which end in SumData; FormReady silences both while the boxes are being filled. Ok_Click writes
 * the result to the project, and the other ways out leave the project alone.
 */
#include "results/feby12/feby12_zero_energy_window.h"

#include "core/numbers/number_format.h"
#include "core/ui/form_translation.h"
#include "core/ui/number_fields.h"
#include "output/print/print_engine.h"
#include "output/reports/sheet_header.h"
#include "model/project/input_ranges.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <map>
#include <optional>

namespace kr7 {

namespace {

// The window's language texts: its caption, the column heads, the rows (electricity, other fuels,
// district heating, district cooling, sum, balance), the unit, a field's name in a message and the
// printed page's title; the buttons and the Auto boxes share the criteria windows' texts.
namespace ZeroText {
// The numbers run on from Caption, so the order matters: FirstRow is 7175, the carriers take 7175
// to 7178, the sum 7179, the balance 7180, and Unit follows at 7181. A name inserted before
// FirstRow shifts the texts after it.
enum : int {
    Caption = 7171, Weighting, Bought, Produced, FirstRow, Unit = FirstRow + 6, BoughtField, ProducedField, PrintTitle,
    Print = 9184, Ok = 9185, Cancel = 9186, Manual = 9175, Auto = 9195
};
}  // namespace ZeroText
// Used only as label text. The sums come from the feby12 functions, so a change here alters what
// the column says and not the figures.
const char* const Weights[4] = {"2.5", "1", "0.8", "0.4"};

// Where each printed control stands on the window's design grid, in twips: the page repeats that grid
// at 600 twips per centimetre below and right of the header's margin, whatever size the window has on
// screen.
std::optional<QPoint> DesignPlace(const QString& name)
{
    static const std::map<QString, QPoint> fixed = {
        {QStringLiteral("Label6"), {2160, 120}}, {QStringLiteral("Label3"), {3240, 120}},
        {QStringLiteral("Label5"), {5880, 120}}, {QStringLiteral("Name_4"), {240, 3600}},
        {QStringLiteral("ET_4"), {3120, 3600}},  {QStringLiteral("EF_4"), {5880, 3600}},
        {QStringLiteral("Sort_4"), {8280, 3600}}, {QStringLiteral("Name_5"), {240, 4200}},
        {QStringLiteral("Bal"), {4440, 4200}},   {QStringLiteral("Sort_5"), {6840, 4200}},
    };
    // The fixed names go first because the sum and balance rows end in 4 and 5, which the row rule
    // below turns away.
    if (const auto it = fixed.find(name); it != fixed.end())
        return it->second;
    // The carrier rows 0 to 3: 720 twips apart, the Auto boxes 360 below their value box.
    static const std::map<QString, QPoint> rows = {
        {QStringLiteral("Name"), {240, 600}}, {QStringLiteral("Qvote"), {2160, 600}},
        {QStringLiteral("ET"), {3120, 600}},  {QStringLiteral("AT"), {3120, 960}},
        {QStringLiteral("EF"), {5880, 600}},  {QStringLiteral("AF"), {5880, 960}},
        {QStringLiteral("Sort"), {8280, 600}},
    };
    // Splits a name at its last underscore into a column and a row. AT_2 gives column AT and row
    // 2, so its place is (3120, 960 + 2 * 720) = (3120, 2400). A name without an underscore gets
    // row -1 and no place, which keeps that control off the page.
    const qsizetype cut = name.lastIndexOf(u'_');
    bool ok = false;
    const int row = cut > 0 ? name.mid(cut + 1).toInt(&ok) : -1;
    const auto it = rows.find(name.left(cut));
    if (!ok || row < 0 || row > 3 || it == rows.end())
        return std::nullopt;
    return it->second + QPoint(0, 720 * row);
}

QString ValueText(float v) { return PlainText(DynamicValue(v)); }
QString Fixed2(float v) { return Format(double(v), QStringLiteral("0.00")); }

// A label whose text is language text `text`, or the figure given.
QLabel* MakeLabel(QWidget* parent, const QString& name, int text, const QString& figure = QString())
{
    auto* l = new QLabel(figure, parent);
    l->setObjectName(name);
    // Text 0 stands for a plain figure: the label gets no Tag and keeps the string it was made
    // with.
    if (text != 0)
        l->setProperty("Tag", text);
    return l;
}

}  // namespace

FEBY12_Nollenergihus::FEBY12_Nollenergihus(Feby12WindowContext& context, QWidget* parent)
    : QDialog(parent), c_(context)
{
    setProperty("Tag", int(ZeroText::Caption));
    fields_ = std::make_unique<NumberFields>(c_.prompt, c_.texts, this);
    auto* g = new QGridLayout;
    g->setVerticalSpacing(2);
    g->addWidget(MakeLabel(this, QStringLiteral("Label6"), ZeroText::Weighting), 0, 1);
    g->addWidget(MakeLabel(this, QStringLiteral("Label3"), ZeroText::Bought), 0, 2);
    g->addWidget(MakeLabel(this, QStringLiteral("Label5"), ZeroText::Produced), 0, 3);
    for (int i = 0; i < 4; ++i) {
        // Each carrier takes two grid rows, its values on 1 + 2i and its Auto boxes just below.
        // The last carrier fills rows 7 and 8, which is why the line sits on row 9 and the sums on
        // row 10.
        const int r = 1 + 2 * i;
        g->addWidget(MakeLabel(this, QStringLiteral("Name_%1").arg(i), ZeroText::FirstRow + i), r, 0);
        g->addWidget(MakeLabel(this, QStringLiteral("Qvote_%1").arg(i), 0, QString::fromLatin1(Weights[i])), r, 1);
        // The flag picks the side throughout the class: true means ET, AT and Till, false means
        // EF, AF and Från.
        for (bool bought : {true, false}) {
            auto* box = new QLineEdit(QStringLiteral("0"), this);
            box->setObjectName(QStringLiteral("%1_%2").arg(bought ? QStringLiteral("ET") : QStringLiteral("EF")).arg(i));
            box->setMinimumWidth(110);
            auto* check = new QCheckBox(this);
            check->setProperty("Tag", int(ZeroText::Auto));
            check->setObjectName(QStringLiteral("%1_%2").arg(bought ? QStringLiteral("AT") : QStringLiteral("AF")).arg(i));
            (bought ? ET : EF)[i] = box;
            (bought ? AT : AF)[i] = check;
            g->addWidget(box, r, bought ? 2 : 3);
            g->addWidget(check, r + 1, bought ? 2 : 3);
            connect(box, &QLineEdit::textChanged, this, [this, i, bought] { valueChanged(i, bought); });
            connect(check, &QCheckBox::toggled, this, [this, i, bought] { autoClicked(i, bought); });
            fields_->add(
                box,
                [i, bought](const Texts& t) {
                    return t.Strings(bought ? ZeroText::BoughtField : ZeroText::ProducedField).arg(t.Strings(ZeroText::FirstRow + i));
                },
                0, input_ranges::SingleMax,
                [this, i, bought] {
                    // Read through inUse() and not work_, so an automatic row reports the figure
                    // it shows. The pointers refer to the local copy and are good only inside this
                    // lambda.
                    const FEBY12_Nollenergihus_Class z = inUse();
                    const FEBY12_Nollenergihus_E_Class* e[4] = {&z.E_el_, &z.E_ö_, &z.E_fjv_, &z.E_kyla_};
                    return double(bought ? e[i]->Till : e[i]->Från);
                },
                [this, i, bought](double v) {
                    FEBY12_Nollenergihus_E_Class& e = carrier(i);
                    // A value handed over for an automatic side is dropped; only a side whose flag
                    // is 0 takes it.
                    if (bought && e.Till_Auto == 0)
                        e.Till = float(v);
                    if (!bought && e.Från_Auto == 0)
                        e.Från = float(v);
                },
                [](double v) { return ValueText(float(v)); });
        }
        g->addWidget(MakeLabel(this, QStringLiteral("Sort_%1").arg(i), ZeroText::Unit), r, 4);
    }
    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setObjectName(QStringLiteral("Line1"));
    g->addWidget(line, 9, 1, 1, 4);
    g->addWidget(MakeLabel(this, QStringLiteral("Name_4"), ZeroText::FirstRow + 4), 10, 0);
    for (bool bought : {true, false}) {
        auto* sum = new QLineEdit(QStringLiteral("0"), this);
        sum->setObjectName(bought ? QStringLiteral("ET_4") : QStringLiteral("EF_4"));
        // The sums share the ET and EF arrays at index 4 but are neither connected to valueChanged
        // nor added to fields_, so writing them starts no new round of summing.
        sum->setReadOnly(true);
        (bought ? ET : EF)[4] = sum;
        g->addWidget(sum, 10, bought ? 2 : 3);
    }
    g->addWidget(MakeLabel(this, QStringLiteral("Sort_4"), ZeroText::Unit), 10, 4);
    g->addWidget(MakeLabel(this, QStringLiteral("Name_5"), ZeroText::FirstRow + 5), 11, 0);
    Bal = new QLineEdit(QStringLiteral("0"), this);
    Bal->setObjectName(QStringLiteral("Bal"));
    Bal->setReadOnly(true);
    g->addWidget(Bal, 11, 2, 1, 2);
    g->addWidget(MakeLabel(this, QStringLiteral("Sort_5"), ZeroText::Unit), 11, 4);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* print = Named(new QPushButton(this), QStringLiteral("Print"), ZeroText::Print);
    auto* ok = Named(new QPushButton(this), QStringLiteral("Ok"), ZeroText::Ok);
    auto* cancel = Named(new QPushButton(this), QStringLiteral("Cancel"), ZeroText::Cancel);
    cancel->setProperty("CancelsInput", true);
    for (QPushButton* b : {print, ok, cancel})
        buttons->addWidget(b);
    connect(print, &QPushButton::clicked, this, &FEBY12_Nollenergihus::Print_Click);
    connect(ok, &QPushButton::clicked, this, &FEBY12_Nollenergihus::Ok_Click);
    // Hiding is enough to discard the edits: they sit in work_, which Form_Load overwrites at the
    // next opening.
    connect(cancel, &QPushButton::clicked, this, &QWidget::hide);
    auto* main = new QVBoxLayout(this);
    main->addLayout(g);
    main->addLayout(buttons);
    setObjectName(QStringLiteral("FEBY12_Nollenergihus"));
    // Comes last because the captions and Auto boxes were made without text and must all exist
    // before the texts are filled in.
    SetFormLanguageTexts(*this, c_.texts);
}

FEBY12_Nollenergihus::~FEBY12_Nollenergihus() = default;

// Returns a reference into work_, so callers edit the working copy directly. The order of the four
// carriers must match the row texts, the weights and the same arrays elsewhere in this class. A
// row outside 0 to 3 is pulled to the nearest end, so 4 gives the cooling carrier E_kyla_.
FEBY12_Nollenergihus_E_Class& FEBY12_Nollenergihus::carrier(int row)
{
    FEBY12_Nollenergihus_E_Class* e[4] = {&work_.E_el_, &work_.E_ö_, &work_.E_fjv_, &work_.E_kyla_};
    return *e[std::clamp(row, 0, 3)];
}

// Returns a copy and leaves work_ untouched. The figures read at Form_Load, run_, serve only when
// the runFigures hook is not set.
FEBY12_Nollenergihus_Class FEBY12_Nollenergihus::inUse() const
{
    // A calculation made while the window stands open counts at the next reading: the run as it is now.
    return feby12::ZeroEnergyInUse(work_, c_.runFigures ? c_.runFigures() : run_);
}

void FEBY12_Nollenergihus::Form_Load()
{
    // Each opening speaks the language chosen now.
    SetFormLanguageTexts(*this, c_.texts);
    work_ = c_.record().Nollenergihus;
    run_ = c_.runFigures ? c_.runFigures() : c_.inputs ? c_.inputs().run : feby12::RunFigures{};
    // Must be cleared before the boxes are filled: setText and setChecked fire the same signals as
    // the user, and the handlers would store half-loaded rows in work_. work_ and run_ are set
    // first because inUse() reads them.
    FormReady = false;
    const FEBY12_Nollenergihus_Class z = inUse();
    const FEBY12_Nollenergihus_E_Class* e[4] = {&z.E_el_, &z.E_ö_, &z.E_fjv_, &z.E_kyla_};
    for (int i = 0; i < 4; ++i) {
        AT[i]->setChecked(e[i]->Till_Auto != 0);
        ET[i]->setText(ValueText(e[i]->Till));
        // Set explicitly because toggled is sent only when the tick changes; a box already in the
        // right state would otherwise leave the field's enabled state as it was.
        ET[i]->setEnabled(e[i]->Till_Auto == 0);
        AF[i]->setChecked(e[i]->Från_Auto != 0);
        EF[i]->setText(ValueText(e[i]->Från));
        EF[i]->setEnabled(e[i]->Från_Auto == 0);
    }
    SumData();
    FormReady = true;
}

// Sums the stored figures and not the texts on screen. If 12 is typed and then replaced by
// letters, the sum keeps counting 12 until a valid number is entered.
void FEBY12_Nollenergihus::SumData()
{
    const FEBY12_Nollenergihus_Class z = inUse();
    ET[4]->setText(Fixed2(feby12::E_Sum_Till(z)));
    EF[4]->setText(Fixed2(feby12::E_Sum_Från(z)));
    Bal->setText(Fixed2(feby12::E_Balans(z)));
}

void FEBY12_Nollenergihus::valueChanged(int row, bool bought)
{
    if (!FormReady)
        return;
    // A text that is no number in range stores nothing; leaving the box or OK says so.
    if (const std::optional<double> v = fields_->value(bought ? ET[row] : EF[row])) {
        FEBY12_Nollenergihus_E_Class& e = carrier(row);
        // autoClicked sets the flag before it writes the automatic figure into the box, so that
        // text arrives here with the flag at 1 and is not stored as if typed.
        if (bought && e.Till_Auto == 0)
            e.Till = float(*v);
        if (!bought && e.Från_Auto == 0)
            e.Från = float(*v);
    }
    SumData();
}

void FEBY12_Nollenergihus::autoClicked(int row, bool bought)
{
    QCheckBox* box = bought ? AT[row] : AF[row];
    QLineEdit* value = bought ? ET[row] : EF[row];
    if (FormReady) {
        FEBY12_Nollenergihus_E_Class& e = carrier(row);
        // An automatic bought energy that the user takes over keeps the figure worked out now, the one
        // the row shows, so that the sums count it until something else is typed.
        if (bought && !box->isChecked() && e.Till_Auto != 0) {
            // Has to run while Till_Auto is still set, since afterwards inUse() would take the old
            // typed figure. With 0 stored and 35 worked out, unticking stores 35 and the sum does
            // not jump.
            const FEBY12_Nollenergihus_Class z = inUse();
            const FEBY12_Nollenergihus_E_Class* used[4] = {&z.E_el_, &z.E_ö_, &z.E_fjv_, &z.E_kyla_};
            e.Till = used[row]->Till;
        }
        (bought ? e.Till_Auto : e.Från_Auto) = box->isChecked() ? 1 : 0;
        if (box->isChecked()) {
            // Read again after the flag is set, so that the box gets the automatic figure.
            // Unticking skips this and leaves the text standing for the user to edit.
            const FEBY12_Nollenergihus_Class z = inUse();
            const FEBY12_Nollenergihus_E_Class* used[4] = {&z.E_el_, &z.E_ö_, &z.E_fjv_, &z.E_kyla_};
            value->setText(ValueText(bought ? used[row]->Till : used[row]->Från));
        }
        SumData();
    }
    // Outside the FormReady test on purpose of order: loading also passes here, and the field must
    // follow the tick then too.
    value->setEnabled(!box->isChecked());
}

void FEBY12_Nollenergihus::Ok_Click()
{
    // A refused field keeps the window open with work_ intact, and nothing reaches the project.
    if (!fields_->acceptAll())
        return;
    // The record keeps the automatic values as they stand now.
    FEBY12_Nollenergihus_Class stored = inUse();
    // Set before the comparison and the copy, so a record that is written carries the flag.
    stored.DataChecked = true;
    FEBY12_Nollenergihus_Class& target = c_.record().Nollenergihus;
    // An OK without any difference does not mark the project as changed. A new calculation that
    // moves an automatic figure can make the two differ although nothing was typed.
    if (!(target == stored)) {
        target = stored;
        if (c_.stampChange)
            c_.stampChange();
    }
    hide();
}

void FEBY12_Nollenergihus::closeEvent(QCloseEvent* event)
{
    // The title bar's close ends as Avbryt.
    event->accept();
}

// Prints what the boxes show at this moment, including text that OK has not yet accepted. Without
// a print engine or a header hook it does nothing.
void FEBY12_Nollenergihus::Print_Click()
{
    if (!c_.printEngine || !c_.header)
        return;
    PrintEngine& engine = *c_.printEngine;
    // The printer first; a cancelled choice prints nothing.
    if (!engine.ShowPrinter())
        return;
    engine.InitPrint();
    PrintBlanketHeader(engine, c_.header(), c_.texts.Strings(ZeroText::PrintTitle), std::int16_t(1), QString());
    Printer& page = engine.printer();
    for (QWidget* w : findChildren<QWidget*>()) {
        // The widgets may come in any order, since each is placed by its own name. A tick box
        // prints as the word for automatic or manual, and widgets that are not tick boxes, fields
        // or labels are passed over.
        QString text;
        if (auto* check = qobject_cast<QCheckBox*>(w))
            text = c_.texts.Strings(check->isChecked() ? ZeroText::Auto : ZeroText::Manual);
        else if (auto* box = qobject_cast<QLineEdit*>(w))
            text = box->text();
        else if (auto* label = qobject_cast<QLabel*>(w))
            text = label->text();
        else
            continue;
        const std::optional<QPoint> at = DesignPlace(w->objectName());
        // isVisibleTo asks whether the control would show if the window did, so a control hidden
        // on its own is left out whatever the state of the window.
        if (!at || !w->isVisibleTo(this))
            continue;
        // For AT_2 at (3120, 2400) this gives 3120 / 600 + 2 = 7.2 across and 2400 / 600 + 5 = 9
        // down, in centimetres.
        page.CurrentX = at->x() / 600.0 + 2;
        page.CurrentY = at->y() / 600.0 + 5;
        page.Print(text);
    }
    page.EndDoc();
}

}  // namespace kr7
