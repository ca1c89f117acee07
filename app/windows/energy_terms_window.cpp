/*
 * Builds dialogs that draw a building's energy flows as framed captions with example numbers, and
 * answers clicks on question marks with an explanation laid over the drawing. The constructors
 * create the whole widget tree through the helpers termItem, termValue and askMe, then fill in the
 * texts of the language. Each question mark carries a number k, which is its place in AskMe and
 * the argument of AskMe_Click, where the texts are chosen and the panel Explain is shown. The
 * numbers drawn are constants; nothing here calculates energy.
 */
#include "app/windows/energy_terms_window.h"

#include "core/base/texts.h"
#include "core/settings/language.h"
#include "core/ui/form_translation.h"

#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <functional>
#include <utility>

namespace kr7 {

namespace {
// The last three make the answer to a question mark without an explanation: a heading, then a
// sentence put together around the number k.
constexpr int TermsHeading = 5281, TermsErrorHeading = 5278, TermsNumberText = 5279, TermsMissingText = 5280;

// One part of a drawing: a framed caption.
QLabel* termItem(QWidget* parent, const QString& name, int text)
{
    auto* l = Named(new QLabel(parent), name, text);
    l->setFrameShape(QFrame::Box);
    l->setAlignment(Qt::AlignCenter);
    // Long captions wrap and grow downward, while the minimum size below keeps the frame a visible
    // box around a short one.
    l->setWordWrap(true);
    l->setMinimumHeight(30);
    l->setMinimumWidth(90);
    return l;
}

// The question mark k beside a part of the drawing.
template <std::size_t N>
QPushButton* askMe(std::array<QPushButton*, N>& askMe, int k, QWidget* parent, std::function<void()> click)
{
    auto* b = Named(new QPushButton(QStringLiteral("?"), parent), QStringLiteral("AskMe_%1").arg(k));
    b->setFixedSize(26, 26);
    // k is also the index, so it must be below N. Slots whose number a window does not draw stay
    // null, such as 5 in the electrical window.
    askMe[std::size_t(k)] = b;
    // The button is the connection's context as well as its sender, so the handler goes when the
    // button does.
    QObject::connect(b, &QPushButton::clicked, b, std::move(click));
    return b;
}

// An example value beside a flow: the number and its unit text.
QLabel* termValue(QWidget* parent, const QString& name, int number, int unit)
{
    auto* l = Named(new QLabel(parent), name);
    // Number and unit are kept as properties, since the unit is only a text number at this point.
    // showTermValues joins the two later and knows these labels from plain captions by the
    // property TermsUnit.
    l->setProperty("TermsValue", number);
    l->setProperty("TermsUnit", unit);
    l->setAlignment(Qt::AlignCenter);
    return l;
}

// The example values take their unit in the language in force.
void showTermValues(QWidget& window, const Texts& texts)
{
    // The search reaches nested children too, so labels inside the group boxes are found. Captions
    // have no TermsUnit, which gives an invalid QVariant, and are left alone.
    for (QLabel* l : window.findChildren<QLabel*>()) {
        const QVariant unit = l->property("TermsUnit");
        if (unit.isValid())
            l->setText(QString::number(l->property("TermsValue").toInt()) + u' ' + texts.Strings(unit.toInt()));
    }
}

// The window's own Swedish texts, for a language file that lacks them: the explanations first, then the
// drawing's labels.
constexpr std::pair<int, const char*> BuiltInTexts[] = {
    {5262, "Bilden nedan illustrerar de olika systemgränser som kan sättas kring en byggnad när dess energianvändning redovisas. Beroende på var gränsen dras blir det olika mängder energi som räknas: den energi som köps, den energi som de värmeproducerande enheterna lämnar eller den energi som själva byggnaden behöver."},
    {5263, "Inom denna systemgräns visas byggnadens behov av tillförd, ibland benämnd köpt, energi. Det är den energi som levereras till fastigheten för uppvärmning, komfortkyla, tappvarmvatten och fastighetsenergi, i Boverkets byggregler kallad levererad energi."},
    {5264, "energi/bränsle till värme:"},
    {5265, "det kan vara en eller flera energislag, t.ex. el, ved, fjärrvärme, olja eller pellets. Energin anges som den mängd som levereras, före omvandlingsförluster i pannor och värmepumpar."},
    {5266, "el till belysning och apparater:"},
    {5267, "denna el används direkt i en byggnad för en mängd olika ändamål, t.ex. belysning, fläktar, pumpar och hushållsapparater. Den del som behövs för byggnadens drift räknas som fastighetsenergi, resten som hushålls- eller verksamhetsenergi."},
    {5268, "kyla (fjärrkyla):"},
    {5269, "I de fall en byggnad köper fjärrkyla för komfortkylning av byggnaden redovisas det som en separat post."},
    {5270, "Inom denna systemgräns omvandlas inköpta/tillförda bränslen till värme i olika värmeproducerande enheter. Skillnaden mellan tillförd energi och producerad värme är enheternas förluster; en värmepump lämnar mer värme än den el den tar."},
    {5271, "I detta fall är systemgränsen mellan värmeproducerande enheter och själva byggnaden. Här redovisas byggnadens behov av värme till radiatorer, ventilation och tappvarmvatten, oberoende av hur värmen produceras."},
    {5272, "I byggnaden används också el direkt för en mängd olika ändamål, t.ex. belysning, fläktar, pumpar och apparater."},
    {5273, "I de fall en byggnad använder fjärrkyla för komfortkylning av byggnaden redovisas det som en separat post."},
    {5274, "El till belysning och apparater: denna el används direkt i en byggnad för en mängd olika ändamål, t.ex. belysning, fläktar, pumpar och apparater."},
    {5275, "Kyla (fjärrkyla): I de fall en byggnad köper fjärrkyla för komfortkylning av byggnaden redovisas det som en separat post."},
    {5276, "I de fall en byggnad använder fjärrkyla för komfortkylning av byggnaden redovisas det som en separat post."},
    {5277, "I byggnaden används el direkt för en mängd olika ändamål, t.ex. belysning, fläktar, pumpar och apparater."},
    {5278, "Fel i start av förklaringstext!"},
    {5279, "Förklaring nr "},
    {5280, " är förnävarande ej inlagd. Se manual för mer hjälp."},
    {5281, "     Byggnadens energi-användning"},
    {5282, "Systemgräns 1"},
    {5283, "Systemgräns 2"},
    {5284, "Systemgräns 3"},
    {5285, "Köpt energi"},
    {5286, "Köpt 'bränsle'"},
    {5287, "Till värme köpt energi"},
    {5288, "Till belysning m.m. köpt energi"},
    {5289, "Till kyla köpt energi"},
    {5290, "Värme/kyla- producerande enheter"},
    {5291, "Värmepump"},
    {5292, "Elpanna"},
    {5293, "Kylmaskin"},
    {5294, "Byggnad"},
    {5295, "Värmebehov"},
    {5296, "Kylbehov"},
    {5297, "El till belysning och apparater"},
    {4347, "Ventilation"},
    {4346, "Radiatorer"},
    {4348, "Tappvarmvatten"},
};

}  // namespace

// The missing texts are registered before the first lookup through texts_, so the widgets below
// can count on them. The numbers in BuiltInTexts fit the std::int16_t of the call; the highest is
// 5297. The language must outlive the window, since AskMe_Click reads from it at each click.
DefinitationEnergyElectrical::DefinitationEnergyElectrical(Language& texts, QWidget* parent)
    : QDialog(parent), texts_(texts)
{
    // A language file without the window's texts shows the built-in Swedish ones; an entry it has wins.
    for (const auto& [n, text] : BuiltInTexts)
        SetMissingLanguageText(texts, std::int16_t(n), QString::fromUtf8(text));
    setObjectName(QStringLiteral("DefinitationEnergyElectrical"));
    setProperty("Tag", TermsHeading);
    auto* outer = new QVBoxLayout(this);
    Header = Named(new QLabel(this), QStringLiteral("Header"), TermsHeading);
    Header->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 14pt"));
    outer->addWidget(Header, 0, Qt::AlignHCenter);

    // k is copied into the click handler, so each button keeps its own number after the
    // constructor has returned.
    auto ask = [this](int k, QWidget* parent) { return askMe(AskMe, k, parent, [this, k] { AskMe_Click(k); }); };
    auto item = [](QWidget* parent, const QString& name, int text) { return termItem(parent, name, text); };
    // System boundary 1 holds everything: the energy bought, the units and the building.
    auto* boundary1 = Named(new QGroupBox(this), QStringLiteral("Systemgrans_1"), 5282);
    // Three frames stand side by side here: the energy bought, boundary 2 and boundary 3. Both
    // boundaries lie inside boundary 1, but not inside each other.
    auto* b1 = new QHBoxLayout(boundary1);
    auto* bought = Named(new QGroupBox(boundary1), QStringLiteral("KoptEnergi"), 5285);
    auto* bl = new QGridLayout(bought);
    // The example values stand beside the flows: the electricity bought for heat and for lighting, the
    // cooling bought, the heat produced, and the building's needs.
    auto value = [](QWidget* parent, const QString& name, int number, int unit) { return termValue(parent, name, number, unit); };
    bl->addWidget(item(bought, QStringLiteral("KoptBransle"), 5286), 0, 0);
    bl->addWidget(item(bought, QStringLiteral("TillVarme"), 5287), 1, 0);
    bl->addWidget(value(bought, QStringLiteral("ElVarme"), 17, 5716), 1, 1);
    bl->addWidget(ask(1, bought), 1, 2);
    bl->addWidget(item(bought, QStringLiteral("TillBelysning"), 5288), 2, 0);
    bl->addWidget(value(bought, QStringLiteral("ElBelysningKopt"), 19, 5716), 2, 1);
    bl->addWidget(ask(6, bought), 2, 2);
    bl->addWidget(item(bought, QStringLiteral("TillKyla"), 5289), 3, 0);
    bl->addWidget(value(bought, QStringLiteral("KylaKopt"), 7, 5715), 3, 1);
    bl->addWidget(ask(7, bought), 3, 2);
    b1->addWidget(bought);

    auto* boundary2 = Named(new QGroupBox(boundary1), QStringLiteral("Systemgrans_2"), 5283);
    auto* b2 = new QVBoxLayout(boundary2);
    auto* units = Named(new QGroupBox(boundary2), QStringLiteral("Enheter"), 5290);
    auto* ul = new QVBoxLayout(units);
    ul->addWidget(item(units, QStringLiteral("Varmepump"), 5291));
    ul->addWidget(item(units, QStringLiteral("Elpanna"), 5292));
    ul->addWidget(item(units, QStringLiteral("Kylmaskin"), 5293));
    ul->addWidget(value(units, QStringLiteral("KylaProducerad"), 7, 5715));
    b2->addWidget(units);
    b2->addWidget(item(boundary2, QStringLiteral("Varmeproduktion"), 9704));
    // The 49 is the sum of the three heat values in the building's frame, 23 + 7 + 19, and the
    // cooling example is 7 where it is bought, produced and needed. Nothing checks this, so such
    // numbers must be changed together.
    b2->addWidget(value(boundary2, QStringLiteral("Produktion"), 49, 5715));
    b2->addWidget(ask(2, boundary2), 0, Qt::AlignRight);
    b1->addWidget(boundary2);

    auto* boundary3 = Named(new QGroupBox(boundary1), QStringLiteral("Systemgrans_3"), 5284);
    auto* b3 = new QVBoxLayout(boundary3);
    auto* building = Named(new QGroupBox(boundary3), QStringLiteral("Byggnad"), 5294);
    auto* gl = new QGridLayout(building);
    // The heading spans the three heat uses in columns 0 to 2, whose values stand below them in
    // row 2. Rows 3 and 4 give two columns to the caption, one to the value and a fourth to the
    // question mark.
    gl->addWidget(item(building, QStringLiteral("Varmebehov"), 5295), 0, 0, 1, 3);
    gl->addWidget(item(building, QStringLiteral("Radiatorer"), 4346), 1, 0);
    gl->addWidget(item(building, QStringLiteral("Ventilation"), 4347), 1, 1);
    gl->addWidget(item(building, QStringLiteral("Tappvarmvatten"), 4348), 1, 2);
    gl->addWidget(value(building, QStringLiteral("RadiatorVarme"), 23, 5715), 2, 0);
    gl->addWidget(value(building, QStringLiteral("VentilationVarme"), 7, 5715), 2, 1);
    gl->addWidget(value(building, QStringLiteral("Tappvatten"), 19, 5715), 2, 2);
    gl->addWidget(item(building, QStringLiteral("Kylbehov"), 5296), 3, 0, 1, 2);
    gl->addWidget(value(building, QStringLiteral("KylaBehov"), 7, 5715), 3, 2);
    gl->addWidget(ask(8, building), 3, 3, Qt::AlignLeft);
    gl->addWidget(item(building, QStringLiteral("ElBelysning"), 5297), 4, 0, 1, 2);
    gl->addWidget(value(building, QStringLiteral("ElBehov"), 23, 5715), 4, 2);
    gl->addWidget(ask(9, building), 4, 3, Qt::AlignLeft);
    b3->addWidget(building);
    b3->addWidget(ask(3, boundary3), 0, Qt::AlignRight);
    b1->addWidget(boundary3);

    auto* row = new QHBoxLayout;
    // These two stand above the drawing rather than beside a part of it. Question mark 0 has an
    // explanation; 4 gets the default answer of AskMe_Click.
    row->addWidget(ask(0, this));
    row->addWidget(ask(4, this));
    row->addStretch();
    outer->addLayout(row);
    outer->addWidget(boundary1);

    // The explanation panel, over the drawing while it is open.
    Explain = Named(new QFrame(this), QStringLiteral("Explain"));
    Explain->setFrameShape(QFrame::Box);
    // Without a background of its own the panel would let the drawing show through its text.
    Explain->setAutoFillBackground(true);
    auto* el = new QGridLayout(Explain);
    ExplainHeader = Named(new QLabel(Explain), QStringLiteral("ExplainHeader"));
    ExplainHeader->setStyleSheet(QStringLiteral("font-weight: bold"));
    el->addWidget(ExplainHeader, 0, 0, 1, 2);
    // Index i is also the row in the panel, and index 0 of both arrays stays null. Text 1 is an
    // introduction across both columns, so its heading label is left out of the layout; texts 2 to
    // 4 have their heading at the left.
    for (int i = 1; i <= 4; ++i) {
        ExplainTextH[std::size_t(i)] = Named(new QLabel(Explain), QStringLiteral("ExplainTextH_%1").arg(i));
        ExplainText[std::size_t(i)] = Named(new QLabel(Explain), QStringLiteral("ExplainText_%1").arg(i));
        ExplainText[std::size_t(i)]->setWordWrap(true);
        ExplainTextH[std::size_t(i)]->setAlignment(Qt::AlignTop | Qt::AlignLeft);
        if (i == 1) {
            el->addWidget(ExplainText[1], 1, 0, 1, 2);
        } else {
            el->addWidget(ExplainTextH[std::size_t(i)], i, 0);
            el->addWidget(ExplainText[std::size_t(i)], i, 1);
        }
    }
    // Spare width goes to the explanations in column 1, not to the headings.
    el->setColumnStretch(1, 1);
    auto* Explaincancel = Named(new QPushButton(Explain), QStringLiteral("Explaincancel"), 287);
    el->addWidget(Explaincancel, 5, 1, Qt::AlignRight);
    // Not in the layout: it lies over the drawing while it is open.
    Explain->hide();
    // Hides the panel only: the window stays open, and the same panel serves the next question
    // mark. The window's own Cancel button below closes the window.
    connect(Explaincancel, &QPushButton::clicked, Explain, &QWidget::hide);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    auto* Cancel = Named(new QPushButton(this), QStringLiteral("Cancel"), 287);
    buttons->addWidget(Cancel);
    outer->addLayout(buttons);
    connect(Cancel, &QPushButton::clicked, this, &QDialog::reject);
    SetFormLanguageTexts(*this, texts_);
    // Must come after the drawing is built, as it finds the value labels among the window's
    // children.
    showTermValues(*this, texts_);
    setWindowTitle(texts_.Strings(TermsHeading));
    setMinimumWidth(820);
}

void DefinitationEnergyElectrical::AskMe_Click(int k)
{
    // Every click starts from an empty panel.
    for (int i = 1; i <= 4; ++i) {
        // The answers fill different numbers of labels: after question mark 1 has filled all four
        // rows, 0 sets only the first, and the other three would keep their old text.
        ExplainText[std::size_t(i)]->clear();
        ExplainTextH[std::size_t(i)]->clear();
    }
    // The window's heading serves as the panel's heading too; the default branch replaces it.
    ExplainHeader->setText(Header->text());
    auto t = [this](int n) { return texts_.Strings(n); };
    switch (k) {
    case 0: ExplainText[1]->setText(t(5262)); break;
    // The one answer that uses the rows below the introduction: each heading stands beside its
    // explanation, 5264 with 5265, 5266 with 5267 and 5268 with 5269.
    case 1:
        ExplainText[1]->setText(t(5263));
        ExplainTextH[2]->setText(t(5264));
        ExplainText[2]->setText(t(5265));
        ExplainTextH[3]->setText(t(5266));
        ExplainText[3]->setText(t(5267));
        ExplainTextH[4]->setText(t(5268));
        ExplainText[4]->setText(t(5269));
        break;
    case 2: ExplainText[1]->setText(t(5270)); break;
    // Three explanations go into the one wide label as paragraphs parted by a blank line, so the
    // rows below stay empty.
    case 3: ExplainText[1]->setText(t(5271) + QStringLiteral("\n\n") + t(5272) + QStringLiteral("\n\n") + t(5273)); break;
    case 6: ExplainText[1]->setText(t(5274)); break;
    case 7: ExplainText[1]->setText(t(5275)); break;
    case 8: ExplainText[1]->setText(t(5276)); break;
    case 9: ExplainText[1]->setText(t(5277)); break;
    // Question mark 4 comes here. The number is set between two texts that bring their own spaces:
    // 5279, then "4", then 5280.
    default:
        ExplainHeader->setText(t(TermsErrorHeading));
        ExplainText[1]->setText(t(TermsNumberText) + QString::number(k) + t(TermsMissingText));
        break;
    }
    // Over the drawing from the window's top left corner, the window's buttons left free.
    Explain->setGeometry(rect().adjusted(6, 6, -6, -48));
    // In a window of 820 by 600 the geometry above gives a panel of 808 by 546 at (6, 6). It is
    // worked out at each click, so it fits a window resized since the last one.
    Explain->show();
    // Siblings created later, such as the Cancel button, would otherwise lie above the panel where
    // they meet.
    Explain->raise();
}

// One class makes both windows: the heat window leaves out the parts for electricity and cooling,
// and adds two buttons that lead to the other windows. The texts are kept by reference and read
// again at each click, so they must outlive the window.
DefinitationEnergy::DefinitationEnergy(Terms terms, const Texts& texts, std::function<void(int other)> showOther,
                                       QWidget* parent)
    : QDialog(parent), texts_(texts)
{
    const bool heat = terms == Terms::Heat;
    setObjectName(heat ? QStringLiteral("DefinitationEnergyHeat") : QStringLiteral("DefinitationEnergy"));
    setProperty("Tag", heat ? 5708 : 5709);
    auto* outer = new QVBoxLayout(this);
    Header = Named(new QLabel(this), QStringLiteral("Header"), heat ? 5706 : 5707);
    Header->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 14pt"));
    outer->addWidget(Header, 0, Qt::AlignHCenter);
    auto ask = [this](int k, QWidget* parent) { return askMe(AskMe, k, parent, [this, k] { AskMe_Click(k); }); };

    auto* drawing = new QHBoxLayout;
    auto* bought = Named(new QGroupBox(this), QStringLiteral("KoptBransle"), 5701);
    auto* bl = new QGridLayout(bought);
    bl->addWidget(termValue(bought, QStringLiteral("Ved"), 12, 5717), 0, 0);
    bl->addWidget(termItem(bought, QStringLiteral("TillVarme_1"), 5287), 1, 0);
    bl->addWidget(termValue(bought, QStringLiteral("ElVarme"), 17, 5716), 2, 0);
    bl->addWidget(termItem(bought, QStringLiteral("TillVarme_2"), 5287), 3, 0);
    bl->addWidget(ask(1, bought), 1, 1);
    // Question marks 6 and 7 here, and 8 and 9 in the building's frame, are made for the energy
    // window only. In the heat window these four slots of AskMe stay null, so code that goes
    // through the array must test for it.
    if (!heat) {
        bl->addWidget(termItem(bought, QStringLiteral("El"), 5711), 4, 0);
        bl->addWidget(ask(6, bought), 4, 1);
        bl->addWidget(termItem(bought, QStringLiteral("Fjarrkyla"), 5713), 5, 0);
        bl->addWidget(ask(7, bought), 5, 1);
    }
    drawing->addWidget(bought);

    auto* units = Named(new QGroupBox(this), QStringLiteral("Enheter"), 5704);
    auto* ul = new QGridLayout(units);
    ul->addWidget(termItem(units, QStringLiteral("Solfangare"), 5702), 0, 0);
    ul->addWidget(termValue(units, QStringLiteral("Sol"), 12, 5715), 0, 1);
    ul->addWidget(termItem(units, QStringLiteral("Vedpanna"), 5703), 1, 0);
    ul->addWidget(termItem(units, QStringLiteral("Varmepump"), 5291), 2, 0);
    ul->addWidget(ask(2, units), 3, 1, Qt::AlignRight);
    drawing->addWidget(units);

    auto* flow = new QVBoxLayout;
    flow->addStretch();
    QLabel* production = termItem(this, QStringLiteral("Varmeproduktion"), 5705);
    production->setMinimumWidth(140);  // one long word in Swedish, which cannot wrap
    flow->addWidget(production);
    // The building's need, Behov, shows the same 49; the two are separate constants and must be
    // changed together.
    flow->addWidget(termValue(this, QStringLiteral("Produktion"), 49, 5715));
    flow->addWidget(ask(3, this), 0, Qt::AlignHCenter);
    flow->addStretch();
    drawing->addLayout(flow);

    auto* building = Named(new QGroupBox(this), QStringLiteral("Byggnad"), 5294);
    auto* gl = new QGridLayout(building);
    gl->addWidget(termItem(building, QStringLiteral("Varmebehov"), 5295), 0, 0, 1, 3);
    gl->addWidget(termValue(building, QStringLiteral("Behov"), 49, 5715), 1, 0, 1, 3);
    gl->addWidget(termItem(building, QStringLiteral("Radiatorer"), 4346), 2, 0);
    gl->addWidget(termItem(building, QStringLiteral("Ventilation"), 4347), 2, 1);
    gl->addWidget(termItem(building, QStringLiteral("Tappvarmvatten"), 4348), 2, 2);
    // Column 2 puts the value right under the caption Tappvarmvatten, the only one of the three
    // uses with a value of its own here.
    gl->addWidget(termValue(building, QStringLiteral("Tappvatten"), 19, 5715), 3, 2);
    gl->addWidget(ask(4, building), 4, 0, Qt::AlignLeft);
    if (!heat) {
        gl->addWidget(termItem(building, QStringLiteral("Kylbehov"), 5296), 5, 0, 1, 2);
        gl->addWidget(ask(8, building), 5, 2, Qt::AlignLeft);
        gl->addWidget(termItem(building, QStringLiteral("ElBelysning"), 5712), 6, 0, 1, 2);
        gl->addWidget(ask(9, building), 6, 2, Qt::AlignLeft);
    }
    drawing->addWidget(building);

    auto* row = new QHBoxLayout;
    row->addWidget(ask(0, this));
    row->addWidget(ask(5, this));
    // The energy window has no such buttons, so it does not call showOther.
    if (heat) {
        row->addWidget(Named(new QLabel(this), QStringLiteral("LasOm"), 5710));
        auto* energy = Named(new QPushButton(this), QStringLiteral("Energi"), 5249);
        auto* el = Named(new QPushButton(this), QStringLiteral("El"), 5711);
        row->addWidget(energy);
        row->addWidget(el);
        // The heat window gives way to the one it opened: the user returns to the main window.
        auto lead = [this, showOther](int other) {
            // The handler holds its own copy of the callback, as the constructor's parameter is
            // gone by the time of a click. With an empty callback the click just closes the
            // window.
            if (showOther)
                showOther(other);
            // Runs only after showOther has returned, so this window is still there while the
            // callback works.
            reject();
        };
        // lead is a local variable, so each handler takes a copy of it; 0 asks for the energy
        // window and 1 for the electricity window.
        connect(energy, &QPushButton::clicked, this, [lead] { lead(0); });
        connect(el, &QPushButton::clicked, this, [lead] { lead(1); });
    }
    row->addStretch();
    // The order of these two calls, not the order of creation, places the question marks 0 and 5
    // above the drawing.
    outer->addLayout(row);
    outer->addLayout(drawing);

    Explain = Named(new QFrame(this), QStringLiteral("Explain"));
    Explain->setFrameShape(QFrame::Box);
    Explain->setAutoFillBackground(true);
    auto* el = new QVBoxLayout(Explain);
    ExplainHeader = Named(new QLabel(Explain), QStringLiteral("ExplainHeader"));
    ExplainHeader->setStyleSheet(QStringLiteral("font-weight: bold"));
    el->addWidget(ExplainHeader);
    ExplainText = Named(new QLabel(Explain), QStringLiteral("ExplainText"));
    ExplainText->setWordWrap(true);
    ExplainText->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    // One label is enough here, as each answer is a single text. The stretch gives it the panel's
    // spare height and keeps the button at the bottom.
    el->addWidget(ExplainText, 1);
    auto* Explaincancel = Named(new QPushButton(Explain), QStringLiteral("Explaincancel"), 287);
    el->addWidget(Explaincancel, 0, Qt::AlignRight);
    // The panel is in no layout of the window, so it takes no room in the drawing; AskMe_Click
    // gives it its place.
    Explain->hide();
    connect(Explaincancel, &QPushButton::clicked, Explain, &QWidget::hide);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    auto* Cancel = Named(new QPushButton(this), QStringLiteral("Cancel"), 287);
    buttons->addWidget(Cancel);
    outer->addLayout(buttons);
    connect(Cancel, &QPushButton::clicked, this, &QDialog::reject);
    SetFormLanguageTexts(*this, texts_);
    // Comes after all value labels exist; a label added later would have no number or unit shown.
    showTermValues(*this, texts_);
}

// Needs no clearing first: each branch sets both the heading and the text, so nothing of the
// previous answer remains.
void DefinitationEnergy::AskMe_Click(int k)
{
    auto t = [this](int n) { return texts_.Strings(n); };
    switch (k) {
    // The window's heading is the whole answer here and stands in both labels, as text 5714 does
    // for question mark 2.
    case 0:
        ExplainHeader->setText(Header->text());
        ExplainText->setText(Header->text());
        break;
    case 2:
        ExplainHeader->setText(t(5714));
        ExplainText->setText(t(5714));
        break;
    // Question marks 1, 3, 4 and 5 come here in both windows, and 6 to 9 in the energy window. For
    // k = 3 the text is 5279, "3" and 5280 in a row, under the heading 5278.
    default:
        ExplainHeader->setText(t(TermsErrorHeading));
        ExplainText->setText(t(TermsNumberText) + QString::number(k) + t(TermsMissingText));
        break;
    }
    // The 48 pixels left at the bottom keep the window's Cancel button within reach while the
    // panel is open.
    Explain->setGeometry(rect().adjusted(6, 6, -6, -48));
    Explain->show();
    Explain->raise();
}

}  // namespace kr7
