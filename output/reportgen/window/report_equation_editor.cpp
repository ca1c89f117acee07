// The report generator's equation view, over the variable panel: the report's equations listed, added,
// renamed, edited and deleted, the result of the expression shown while it is typed, and the names of
// variables and other equations inserted at the caret. Also the present-value display of the variable
// panel: the value of the chosen catalogue entry under the current choices, its help text and the
// magnitude captions that fit the choices.
#include "output/reportgen/window/report_generate.h"

#include "output/reportgen/report_evaluator.h"
#include "output/reportgen/report_names.h"

#include "core/base/prompt.h"
#include "core/base/texts.h"
#include "core/ui/form_translation.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace kr7 {

namespace T = ReportGenerateText;

// Builds the page and wires it once. The layouts make EquationView the parent of the widgets, so
// they live as long as it does. The insert panel and the panel for no equations start hidden and
// are shown by their handlers.
QWidget* ReportGenerate::buildEquationView()
{
    EquationView = Named(new QWidget, QStringLiteral("EquationView"));
    auto* outer = new QVBoxLayout(EquationView);
    auto* grid = new QGridLayout;
    SelOper = Named(new QComboBox, QStringLiteral("SelOper"));
    SelOper->setProperty("DataText", true);
    NameLab = Named(new QLabel, QStringLiteral("NameLab"), T::NameLabel);
    SelText = Named(new QLineEdit, QStringLiteral("SelText"));
    VaiableDef = Named(new QLineEdit, QStringLiteral("VaiableDef"));
    Sorttext = Named(new QLineEdit, QStringLiteral("Sorttext"));
    PrValue = Named(new QLineEdit, QStringLiteral("PrValue"));
    PrValue->setReadOnly(true);
    PrValue->setProperty("DataText", true);
    PrevalueL = Named(new QLabel, QStringLiteral("PrevalueL"), T::ResultLabel);
    auto* sortLabel = Named(new QLabel, QStringLiteral("Label11"), T::SortLabel);
    grid->addWidget(SelOper, 0, 0, 1, 3);
    grid->addWidget(NameLab, 1, 0);
    grid->addWidget(SelText, 1, 1, 1, 2);
    grid->addWidget(VaiableDef, 2, 0, 1, 3);
    grid->addWidget(PrevalueL, 3, 0);
    grid->addWidget(PrValue, 3, 1);
    grid->addWidget(sortLabel, 4, 0);
    grid->addWidget(Sorttext, 4, 1);
    grid->setColumnStretch(1, 1);
    outer->addLayout(grid);
    auto* buttons = new QHBoxLayout;
    auto* add = Named(new QPushButton, QStringLiteral("AddOperation"), T::Add);
    auto* del = Named(new QPushButton, QStringLiteral("DeleteOperation"), T::DeleteEquationTitle);
    AddAPar = Named(new QPushButton, QStringLiteral("AddAPar"), T::InsertParameter);
    auto* ok = Named(new QPushButton, QStringLiteral("EquationViewOk"), T::Ok);
    buttons->addWidget(add);
    buttons->addWidget(del);
    buttons->addWidget(AddAPar);
    buttons->addStretch(1);
    buttons->addWidget(ok);
    outer->addLayout(buttons);

    // The insert panel: the names that can go into the expression.
    AddAParView = Named(new QWidget, QStringLiteral("AddAParView"));
    auto* insert = new QGridLayout(AddAParView);
    AddAParList = Named(new QListWidget, QStringLiteral("AddAParList"));
    AddAParList->setProperty("DataText", true);
    AddAParOk = Named(new QPushButton, QStringLiteral("AddAParOk"), T::Ok);
    auto* insertCancel = Named(new QPushButton, QStringLiteral("AddParCancel"), T::Cancel);
    insert->addWidget(AddAParList, 0, 0, 1, 3);
    insert->addWidget(AddAParOk, 1, 1);
    insert->addWidget(insertCancel, 1, 2);
    insert->setColumnStretch(0, 1);
    outer->addWidget(AddAParView, 1);
    AddAParView->hide();

    // The panel of a report without equations.
    ADDEQUATION = Named(new QWidget, QStringLiteral("ADDEQUATION"));
    auto* none = new QHBoxLayout(ADDEQUATION);
    none->addWidget(Named(new QLabel, QStringLiteral("Label13"), T::NoEquations));
    auto* addFirst = Named(new QPushButton, QStringLiteral("ADDEQUATIONb"), T::AddEquation);
    none->addWidget(addFirst);
    none->addStretch(1);
    outer->addWidget(ADDEQUATION);
    ADDEQUATION->hide();
    outer->addStretch(1);

    // The index also changes when code fills or clears the list. equationLoading_ silences those
    // changes, so that a half-filled list selects no equation.
    connect(SelOper, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (!equationLoading_ && i >= 0)
            SelOper_Click(i);
    });
    // textEdited reports typing only, so a name set by code, as in SelOper_Click, is not written
    // back as a rename.
    connect(SelText, &QLineEdit::textEdited, this, [this] { SelText_KeyUp(); });
    // textChanged also fires for text set or inserted by code, which is how a name from the insert
    // panel gets stored. The index test matters after a deletion: CurrentEquation may still be in
    // range then, but no row is chosen.
    connect(VaiableDef, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (CurrentEquation >= 1 && CurrentEquation <= def_.NrOfEquations && SelOper->currentIndex() >= 0)
            def_.Equations(CurrentEquation).EquationText = text;
        refreshEquationValue();
    });
    connect(Sorttext, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (CurrentEquation >= 1 && CurrentEquation <= def_.NrOfEquations && SelOper->currentIndex() >= 0)
            def_.Equations(CurrentEquation).EquationSort = text;
        refreshEquationValue();
    });
    connect(add, &QPushButton::clicked, this, [this] { AddOperation_Click(); });
    connect(del, &QPushButton::clicked, this, [this] { DeleteOperation_Click(); });
    connect(AddAPar, &QPushButton::clicked, this, [this] { AddAPar_Click(); });
    connect(ok, &QPushButton::clicked, this, [this] { EquationViewOk_Click(); });
    connect(AddAParList, &QListWidget::currentRowChanged, this, [this](int row) { AddAParOk->setEnabled(row >= 0); });
    connect(AddAParList, &QListWidget::itemDoubleClicked, this, [this] { AddAParOk_Click(); });
    connect(AddAParOk, &QPushButton::clicked, this, [this] { AddAParOk_Click(); });
    connect(insertCancel, &QPushButton::clicked, this, [this] { AddParCancel_Click(); });
    connect(addFirst, &QPushButton::clicked, this, [this] { ADDEQUATIONb_Click(); });
    return EquationView;
}

// Evaluates the text in the field rather than the stored equation, so the result follows typing
// even when no equation is chosen. The sort text is appended after a blank: a value of 200 with
// sort kWh shows as 200 kWh.
void ReportGenerate::refreshEquationValue()
{
    // The texts typed while no equation is chosen belong to none and reach nothing of the report.
    ReportEvaluator ev(def_, dc_, memory_, ctx_.prompt, dc_.sources().locale);
    PrValue->setText(ev.ValueOfDataString(VaiableDef->text()) + QLatin1Char(' ') + Sorttext->text());
}

// Rebuilds the list so that row r stands for equation r + 1, and leaves no row chosen. A caller's
// setCurrentIndex is then a real change and runs SelOper_Click, even for row 0.
void ReportGenerate::refillSelOper()
{
    equationLoading_ = true;
    SelOper->clear();
    for (int e = 1; e <= def_.NrOfEquations; ++e)
        SelOper->addItem(def_.Equations(e).EquationName);
    // A combo box selects its first item by itself when it is filled, so the choice has to be
    // taken away again before the signals count.
    SelOper->setCurrentIndex(-1);
    equationLoading_ = false;
}

void ReportGenerate::showEquationControls(bool shown)
{
    for (QWidget* w : std::initializer_list<QWidget*>{AddAPar, SelOper, SelText, VaiableDef, NameLab, PrValue, PrevalueL})
        w->setVisible(shown);
}

void ReportGenerate::EditFunk_Click()
{
    EditFunkFrame->hide();
    AddAParView->hide();
    if (def_.NrOfEquations > 0) {
        refillSelOper();
        showEquationControls(true);
        ADDEQUATION->hide();
        // The row of the variable list is used as the equation's row: row 2 opens equation 3. No
        // row, or one beyond the equations, opens the first.
        const int row = VariableListIn->currentRow();
        SelOper->setCurrentIndex(row >= 0 && row < SelOper->count() ? row : 0);
    } else {
        showEquationControls(false);
        // Zero fails the range test of the change handlers, so nothing typed is stored while there
        // are no equations.
        CurrentEquation = 0;
        ADDEQUATION->show();
    }
    showPage(EquationPage);
}

// Opens the page like EditFunk_Click, but starts at the first equation whatever is selected in the
// variable list.
void ReportGenerate::EquationViewC_Click()
{
    AddAParView->hide();
    if (def_.NrOfEquations > 0) {
        refillSelOper();
        showEquationControls(true);
        ADDEQUATION->hide();
        SelOper->setCurrentIndex(0);
    } else {
        showEquationControls(false);
        CurrentEquation = 0;
        ADDEQUATION->show();
    }
    showPage(EquationPage);
}

void ReportGenerate::SelOper_Click(int index)
{
    if (index < 0 || index >= def_.NrOfEquations)
        return;
    // This must come before the fields are filled. Their change handlers store into
    // CurrentEquation, so with the old number still set the new texts would overwrite the equation
    // just left.
    CurrentEquation = index + 1;
    const ReportEquation& E = def_.Equations(CurrentEquation);
    // The equation's own texts: the change handlers store them back unchanged and show the result.
    const QString text = E.EquationText, sort = E.EquationSort;
    SelText->setText(E.EquationName);
    VaiableDef->setText(text);
    Sorttext->setText(sort);
    // Needed when both texts equal those already shown, for example two new equations with the
    // text X: the fields then report no change and the result would not be refreshed.
    refreshEquationValue();
}

void ReportGenerate::SelText_KeyUp()
{
    const int at = SelOper->currentIndex();
    if (CurrentEquation < 1 || CurrentEquation > def_.NrOfEquations || at < 0)
        return;
    def_.Equations(CurrentEquation).EquationName = SelText->text();
    // Only the label of the row changes. The current index stays, so SelOper_Click does not run
    // and the name field is not refilled during typing.
    SelOper->setItemText(at, SelText->text());
}

// Appends an equation and selects it, or does nothing when the definition is full. The name comes
// from the new count, so a third equation starts as NewVar3 with the expression X;
// EquationViewOk_Click checks the names later.
void ReportGenerate::AddOperation_Click()
{
    if (def_.NrOfEquations >= ReportDefinition::Capacity)
        return;
    // The count goes up first, because refillSelOper and SelOper_Click both take it as their limit
    // and would otherwise leave the new equation out.
    const int n = ++def_.NrOfEquations;
    def_.Equations(n) = {QStringLiteral("NewVar%1").arg(n), QStringLiteral("X"), QString()};
    refillSelOper();
    showEquationControls(true);
    SelOper->setCurrentIndex(n - 1);
}

void ReportGenerate::ADDEQUATIONb_Click()
{
    showPage(EquationPage);
    AddOperation_Click();
    ADDEQUATION->hide();
}

// Deletes the chosen equation after a confirmation; without a chosen row nothing happens, even if
// CurrentEquation still holds a valid number.
void ReportGenerate::DeleteOperation_Click()
{
    const int e = CurrentEquation;
    if (e < 1 || e > def_.NrOfEquations || SelOper->currentIndex() < 0)
        return;
    if (ctx_.prompt.message(ctx_.texts.Strings(T::DeleteEquation).arg(e).arg(def_.Equations(e).EquationName),
                            Buttons::YesNo, Icon::Question, ctx_.texts.Strings(T::DeleteEquationTitle)) != Answer::Yes)
        return;
    // Closes the gap so that the equations stay numbered from 1 without holes. Deleting 2 of 4
    // moves 3 to 2 and 4 to 3, then empties slot 4 before the count drops to 3.
    for (int i = e; i < def_.NrOfEquations; ++i)
        def_.Equations(i) = def_.Equations(i + 1);
    def_.Equations(def_.NrOfEquations) = {};
    --def_.NrOfEquations;
    if (def_.NrOfEquations > 0) {
        // The list without a chosen entry: what is typed now goes to no equation until one is chosen.
        refillSelOper();
        // Shows the name of the equation that moved into the freed place, or nothing after
        // deleting the last. It is display only: with no row chosen, SelText_KeyUp returns without
        // storing.
        SelText->setText(e <= def_.NrOfEquations ? def_.Equations(e).EquationName : QString());
    } else {
        refillSelOper();
        showEquationControls(false);
    }
}

// Lists the variables first, then the equations except the chosen one, so that an expression is
// not offered its own name. With no row chosen, self is 0 and no equation is left out.
void ReportGenerate::AddAPar_Click()
{
    AddAParView->show();
    AddAParList->clear();
    for (int v = 1; v <= def_.NrOfVariables; ++v)
        AddAParList->addItem(def_.Variables(v).TemplateVariableName);
    const int self = SelOper->currentIndex() + 1;
    for (int e = 1; e <= def_.NrOfEquations; ++e)
        if (e != self)
            AddAParList->addItem(def_.Equations(e).EquationName);
    AddAParList->setCurrentRow(-1);
    // Set directly because the list reports no row change when its row was already -1, and the
    // button could keep its earlier state.
    AddAParOk->setEnabled(false);
}

void ReportGenerate::AddAParOk_Click()
{
    QListWidgetItem* item = AddAParList->currentItem();
    if (!item)
        return;
    QApplication::clipboard()->setText(item->text());
    // Inserting replaces any selected text, otherwise it goes in at the caret. It raises
    // textChanged, which stores the expression and refreshes the result. The name also replaces
    // what was on the clipboard.
    VaiableDef->insert(item->text());
    AddAParView->hide();
}

void ReportGenerate::AddParCancel_Click() { AddAParView->hide(); }

// Leaves the equation view only when the names pass. The first name that is used elsewhere or
// blank is reported with its number, and false is returned with the page unchanged, so a caller
// can tell that the view is still open.
bool ReportGenerate::EquationViewOk_Click()
{
    for (int e = 1; e <= def_.NrOfEquations; ++e) {
        const QString name = def_.Equations(e).EquationName;
        const int answer = CheckMallName(def_, name, 3000 + e, name, ctx_.prompt, ctx_.texts);
        if (answer == 1) {
            ctx_.prompt.inform(ctx_.texts.Strings(T::EquationNameUsed).arg(e).arg(name));
            return false;
        }
        if (name.trimmed().isEmpty()) {
            ctx_.prompt.inform(ctx_.texts.Strings(T::EquationNameShort).arg(e).arg(name));
            return false;
        }
    }
    AddAParView->hide();
    VariableTypeList->show();
    VariableTypeList->setCurrentRow(3);
    // Called directly as well, since setCurrentRow signals nothing when row 3 is already the
    // current one.
    VariableTypeList_Click(3);
    ViewAllVariables();
    VariableCancel_Click();
    return true;
}

// Shows the chosen entry's value under the current choices, then brings the help, the proposed
// name and the captions into line with them. It does nothing before the value field exists or when
// the entry number is outside 0 to TotalNr.
void ReportGenerate::PresentValue_Click()
{
    if (!PresentValue || SelectedCatalogueNr < 0 || SelectedCatalogueNr > DataContainer::TotalNr)
        return;
    const int decimals = NrOfDigChoise->currentIndex();
    const int unitFlag = AddSortBox->isChecked() ? 1 : 0;
    PresentValue->setText(dc_.FormatedValue(SelectedCatalogueNr, ChosenTimepart, ChosenPerSqM, ChosenPowerType,
                                            ChosenSortIndex, decimals, unitFlag));
    // With a first free text Greeting, the help shows KR7_CONST_Greeting above the quoted text.
    // This branch comes first, so it applies whether or not HelpInfo is checked.
    if (dc_.ActType1Nr == 4) {
        // In "Functions" the help names the first free text as a constant.
        const QString name = def_.FreeTextNr > 0 ? def_.FreeTextN(1) : QString();
        HelpText[0]->setText(ConstantName(name));
        HelpText[1]->setText(QLatin1Char('"') + name + QLatin1Char('"'));
        HelpView->show();
    } else if (HelpInfo->isChecked() && !dc_.Help(SelectedCatalogueNr).isEmpty()) {
        HelpText[0]->setText(dc_.Help(SelectedCatalogueNr));
        // The sample value is formatted with unit flag 1 regardless of AddSortBox, so it can
        // differ from the text in PresentValue.
        HelpText[1]->setText(QLatin1Char('"') +
                             dc_.FormatedValue(SelectedCatalogueNr, ChosenTimepart, ChosenPerSqM, ChosenPowerType,
                                               ChosenSortIndex, decimals, 1) +
                             QLatin1Char('"'));
        HelpView->show();
    } else {
        HelpView->hide();
    }
    if (AutoSetMallName->isChecked())
        AutoName_Click();
    // The magnitude captions follow the area and the quantity chosen.
    const bool perM2 = Squar->button(0)->isChecked();
    const bool power = PowerType->button(0)->isChecked();
    static const char* const Prefix[4] = {"W", "kW", "MW", "GW"};
    // The button's id picks the prefix, so SortO needs buttons with the ids 0 to 3. Button 1 reads
    // kW for power of the building and kWh/m2 for another quantity per area.
    for (int i = 0; i < 4; ++i) {
        QAbstractButton* b = SortO->button(i);
        b->setProperty("DataText", true);
        b->setText(QString::fromLatin1(Prefix[i]) + (power ? QString() : QStringLiteral("h")) +
                   (perM2 ? QStringLiteral("/m2") : QString()));
    }
}

}  // namespace kr7
