// The report generator's variable editor: the list of template variables and the panel on which one is
// added or changed by browsing the catalogue and choosing part of day or facade, area, quantity,
// magnitude, decimals and unit.
#include "output/reportgen/window/report_generate.h"

#include "output/reportgen/report_names.h"

#include "core/base/prompt.h"
#include "core/base/texts.h"
#include "core/ui/form_translation.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace kr7 {

namespace T = ReportGenerateText;

namespace {

// An option-button array: buttons named name_0, name_1, ... with the given text numbers, one column.
QButtonGroup* optionArray(QWidget* owner, QGroupBox* frame, const QString& name, const std::vector<int>& texts)
{
    // The group belongs to owner, while the buttons become children of frame through its layout. A
    // group draws nothing itself; it keeps one button checked at a time and gives the buttons
    // their ids.
    auto* group = new QButtonGroup(owner);
    auto* layout = new QVBoxLayout(frame);
    for (std::size_t i = 0; i < texts.size(); ++i) {
        auto* b = Named(new QRadioButton, name + QStringLiteral("_%1").arg(i), texts[i]);
        // Ids run from 0 in the order of the texts, and for the choices that go into the status
        // code the id is the digit stored there. Reordering the texts of such a group would change
        // what stored codes mean.
        group->addButton(b, int(i));
        layout->addWidget(b);
    }
    return group;
}

// Checks the button with this id; an id without a button leaves the group as it was, so digits
// from a stored code can be passed in unchecked. setChecked does not raise idClicked, so the
// handlers tied to idClicked stay quiet and the Chosen fields must be set separately.
void check(QButtonGroup* group, int id)
{
    if (QAbstractButton* b = group->button(id))
        b->setChecked(true);
}

}  // namespace

// Builds the frame with the list, its four buttons and the details of the chosen row. The list
// rows themselves come later from ViewAllVariables.
QWidget* ReportGenerate::buildVariableList()
{
    auto* frame = Named(new QGroupBox, QStringLiteral("FrameVariable"), T::VariableListHead);
    auto* l = new QGridLayout(frame);
    VariableList = Named(new QListWidget, QStringLiteral("VariableList"));
    l->addWidget(VariableList, 0, 0, 6, 1);
    auto* add = Named(new QPushButton, QStringLiteral("VariableListAdd"), T::Add);
    auto* del = Named(new QPushButton, QStringLiteral("VariableListdel"), T::Del);
    auto* edit = Named(new QPushButton, QStringLiteral("VariabelEdit"), T::Change);
    auto* copy = Named(new QPushButton, QStringLiteral("Copyvariablename"), T::CopyName);
    l->addWidget(add, 0, 1);
    l->addWidget(del, 1, 1);
    l->addWidget(edit, 2, 1);
    l->addWidget(copy, 3, 1);
    auto* details = new QGridLayout;
    NameOfVar = Named(new QLabel, QStringLiteral("NameOfVar"));
    Varename = Named(new QLabel, QStringLiteral("Varename"));
    statusr = Named(new QLineEdit, QStringLiteral("statusr"));
    MytValue = Named(new QLabel, QStringLiteral("MytValue"));
    variabnr = Named(new QLabel, QStringLiteral("variabnr"));
    for (QLabel* d : {NameOfVar, Varename, MytValue, variabnr})
        d->setProperty("DataText", true);
    // Each detail of the chosen variable under its own caption.
    const std::pair<const char*, int> captions[] = {{"NameOfVarCaption", T::TypeNameCaption},
                                                     {"VarenameCaption", T::VariableNameCaption},
                                                     {"variabnrCaption", T::VariableNrCaption},
                                                     {"MytValueCaption", T::ValueCaption},
                                                     {"statusrCaption", T::Status}};
    // Must stand in the same order as the captions above, since the loop pairs the two arrays by
    // index and counts to 5 for both.
    QWidget* const values[] = {NameOfVar, Varename, variabnr, MytValue, statusr};
    for (int i = 0; i < 5; ++i) {
        details->addWidget(Named(new QLabel, QString::fromLatin1(captions[i].first), captions[i].second), i, 0);
        details->addWidget(values[i], i, 1);
    }
    l->addLayout(details, 6, 0, 1, 2);
    connect(VariableList, &QListWidget::currentRowChanged, this, [this](int row) { VariableList_Click(row); });
    connect(add, &QPushButton::clicked, this, [this] { VariableListAdd_Click(); });
    connect(del, &QPushButton::clicked, this, [this] { VariableListdel_Click(); });
    connect(edit, &QPushButton::clicked, this, [this] { VariabelEdit_Click(); });
    connect(copy, &QPushButton::clicked, this, [this] { Copyvariablename_Click(); });
    // textEdited fires for typing but not for setText, so VariableList_Click can show another
    // variable's code without writing it back. Typing goes straight into the definition, with no
    // OK step, and the value beside it is formatted again at once. Rows count from 0 and Variables
    // from 1, hence row + 1; equation rows are left out.
    connect(statusr, &QLineEdit::textEdited, this, [this](const QString& text) {
        const int row = VariableList->currentRow();
        if (row >= 0 && row < def_.NrOfVariables) {
            def_.Variables(row + 1).CodeVariable = text;
            MytValue->setText(dc_.FormatedValueStatus(def_.Variables(row + 1).NrVariable, text));
        }
    });
    return frame;
}

// Builds the page for one variable: catalogue lists on the left, choices on the right, name and
// buttons below. The signals are connected near the end, after the combo box has been filled, so
// building the page does not run the handlers.
QWidget* ReportGenerate::buildVariablePanel()
{
    VariableSelectPanel = Named(new QWidget, QStringLiteral("VariableSelectPanel"));
    auto* grid = new QGridLayout(VariableSelectPanel);
    for (int i = 0; i < 4; ++i) {
        VariableDescription[std::size_t(i)] = Named(new QLabel, QStringLiteral("VariableDescription_%1").arg(i));
        VariableDescription[std::size_t(i)]->setProperty("DataText", true);
    }
    VariableTypeList = Named(new QListWidget, QStringLiteral("VariableTypeList"));
    VariableSub1TypeList = Named(new QListWidget, QStringLiteral("VariableSub1TypeList"));
    VariableListIn = Named(new QListWidget, QStringLiteral("VariableListIn"));
    VariableTypeList->setMaximumHeight(110);
    VariableSub1TypeList->setMaximumHeight(110);
    // Captions 0 over the categories, 1 over their groups, 3 over the entries; 2 would caption a third
    // level of groups, which no group of the catalogue has.
    grid->addWidget(VariableDescription[0], 0, 0);
    grid->addWidget(VariableTypeList, 1, 0);
    grid->addWidget(VariableDescription[1], 0, 1);
    grid->addWidget(VariableSub1TypeList, 1, 1);
    grid->addWidget(VariableDescription[2], 2, 1);
    VariableDescription[2]->hide();
    grid->addWidget(VariableDescription[3], 2, 0, 1, 2);
    grid->addWidget(VariableListIn, 3, 0, 4, 2);

    auto* choices = new QGridLayout;
    Timeopf = Named(new QGroupBox, QStringLiteral("Timeopf"), T::Time);
    Timeop = optionArray(this, Timeopf, QStringLiteral("Timeop"), {8491, 8492, 8493, 8494});
    Direction = Named(new QGroupBox, QStringLiteral("Direction"), T::DirectionFrame);
    // Ids 0 to 5 go into ChosenTimepart, the same field the Timeop buttons write. The first digit
    // of the code is thus a part of day or a facade, depending on the kind of catalogue entry.
    DirectionOption = optionArray(this, Direction, QStringLiteral("DirectionOption"), {8496, 8497, 8498, 8499, 8500, 8501});
    Timedepframe = Named(new QGroupBox, QStringLiteral("Timedepframe"), T::TypeFrame);
    PowerType = optionArray(this, Timedepframe, QStringLiteral("PowerType"), {8503, 8504, 8505, 8506});
    SortF = Named(new QGroupBox, QStringLiteral("SortF"), T::SortFrame);
    SortO = optionArray(this, SortF, QStringLiteral("SortO"), {8508, 8509, 8510, 8511, 8508, 8508, 8508, 8508});
    // Magnitudes 4 to 7 read as watts; they stay out of sight, and a stored code that names one checks it,
    // so that reading the choices back keeps the code's magnitude.
    for (int i = 4; i < 8; ++i)
        SortO->button(i)->hide();
    SortTypeF = Named(new QGroupBox, QStringLiteral("SortTypeF"), T::SortType);
    Squar = optionArray(this, SortTypeF, QStringLiteral("Squar"), {T::PerM2, T::TotalValue});
    IndataShow = Named(new QGroupBox, QStringLiteral("IndataShow"), T::SortOfSelected);
    auto* indata = new QVBoxLayout(IndataShow);
    ShowSort = Named(new QLabel, QStringLiteral("ShowSort"));
    ShowSort->setProperty("DataText", true);
    indata->addWidget(ShowSort);
    SortTypeFX = Named(new QGroupBox, QStringLiteral("SortTypeFX"), T::SortType);
    // A second copy of the area choice, placed inside IndataShow. VariableListIn_Click hides
    // SortTypeF for entries that are not timed, and entries of kind 2 still need the choice, so
    // they get it here.
    SquarX = optionArray(this, SortTypeFX, QStringLiteral("SquarX"), {T::PerM2, T::TotalValue});
    indata->addWidget(SortTypeFX);
    choices->addWidget(Timeopf, 0, 0);
    choices->addWidget(Timedepframe, 0, 1);
    choices->addWidget(SortTypeF, 1, 0);
    choices->addWidget(SortF, 1, 1);
    choices->addWidget(IndataShow, 2, 0);
    choices->addWidget(Direction, 2, 1);
    auto* decimals = Named(new QGroupBox, QStringLiteral("DecimalsFrame"), T::Decimals);
    auto* dl = new QHBoxLayout(decimals);
    NrOfDigChoise = Named(new QComboBox, QStringLiteral("NrOfDigChoise"));
    // The index of an item equals its number of decimals, which lets StatusString and SetFromStaus
    // use the index directly.
    for (int i = 0; i <= 25; ++i)
        NrOfDigChoise->addItem(QString::number(i));
    dl->addWidget(NrOfDigChoise);
    AddSortBox = Named(new QCheckBox, QStringLiteral("AddSort"), T::AddSort);
    dl->addWidget(AddSortBox);
    choices->addWidget(decimals, 3, 0, 1, 2);
    auto* value = Named(new QGroupBox, QStringLiteral("PresentValueFrame"), T::ValueCaption);
    auto* vl = new QHBoxLayout(value);
    PresentValue = Named(new QLineEdit, QStringLiteral("PresentValue"));
    PresentValue->setReadOnly(true);
    PresentValue->setProperty("DataText", true);
    vl->addWidget(PresentValue);
    choices->addWidget(value, 4, 0, 1, 2);
    HelpInfo = Named(new QCheckBox, QStringLiteral("HelpInfo"), T::ShowHelp);
    choices->addWidget(HelpInfo, 5, 0, 1, 2);
    HelpView = Named(new QWidget, QStringLiteral("HelpView"));
    auto* hl = new QVBoxLayout(HelpView);
    hl->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < 2; ++i) {
        HelpText[std::size_t(i)] = Named(new QLineEdit, QStringLiteral("HelpText_%1").arg(i));
        HelpText[std::size_t(i)]->setReadOnly(true);
        HelpText[std::size_t(i)]->setProperty("DataText", true);
        hl->addWidget(HelpText[std::size_t(i)]);
    }
    choices->addWidget(HelpView, 6, 0, 1, 2);
    HelpView->hide();
    // The category "Functions" leads to the equation view.
    EditFunkFrame = Named(new QWidget, QStringLiteral("EditFunkFrame"));
    auto* fl = new QHBoxLayout(EditFunkFrame);
    fl->setContentsMargins(0, 0, 0, 0);
    auto* editFunk = Named(new QPushButton, QStringLiteral("EditFunk"), T::Edit);
    fl->addWidget(editFunk);
    fl->addStretch(1);
    // Shares its grid cell with VariableDescription[2], which is hidden, and stays hidden itself
    // until the category "Functions" is chosen.
    grid->addWidget(EditFunkFrame, 2, 1);
    EditFunkFrame->hide();
    connect(editFunk, &QPushButton::clicked, this, [this] { EditFunk_Click(); });
    connect(HelpInfo, &QCheckBox::toggled, this, [this] { PresentValue_Click(); });
    grid->addLayout(choices, 0, 2, 7, 1);

    auto* nameFrame = Named(new QGroupBox, QStringLiteral("NameFrame"), T::NameFrame);
    auto* nl = new QGridLayout(nameFrame);
    MyVariableName = Named(new QLineEdit, QStringLiteral("MyVariableName"));
    nl->addWidget(MyVariableName, 0, 0, 1, 3);
    NameType = new QButtonGroup(this);
    for (int i = 0; i < 3; ++i) {
        // Relies on the three name texts having consecutive numbers from T::LongName on, in the
        // order of the ids handed to CreateName.
        auto* b = Named(new QRadioButton, QStringLiteral("NameType_%1").arg(i), T::LongName + i);
        NameType->addButton(b, i);
        nl->addWidget(b, 1, i);
    }
    auto* autoName = Named(new QPushButton, QStringLiteral("AutoName"), T::CreateName);
    AutoSetMallName = Named(new QCheckBox, QStringLiteral("AutoSetMallName"), T::SetNameAutomatic);
    nl->addWidget(autoName, 2, 0);
    nl->addWidget(AutoSetMallName, 2, 1, 1, 2);
    auto* help = Named(new QLabel, QStringLiteral("FileNumberHelp"), T::FileNumberHelp);
    help->setWordWrap(true);
    nl->addWidget(help, 3, 0, 1, 3);
    grid->addWidget(nameFrame, 7, 0, 1, 3);
    auto* buttons = new QHBoxLayout;
    VariableOk = Named(new QPushButton, QStringLiteral("VariableOk"), T::Ok);
    VariableCancel = Named(new QPushButton, QStringLiteral("VariableCancel"), T::Cancel);
    buttons->addStretch(1);
    buttons->addWidget(VariableOk);
    buttons->addWidget(VariableCancel);
    grid->addLayout(buttons, 8, 0, 1, 3);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);

    // filling_ is set while the code clears and refills a list. Without this test the row changes
    // caused by refilling would run the handlers against lists that are half built.
    connect(VariableTypeList, &QListWidget::currentRowChanged, this, [this](int i) { if (!filling_) VariableTypeList_Click(i); });
    connect(VariableSub1TypeList, &QListWidget::currentRowChanged, this, [this](int i) { if (!filling_) VariableSub1TypeList_Click(i); });
    connect(VariableListIn, &QListWidget::currentRowChanged, this, [this](int i) { if (!filling_) VariableListIn_Click(i); });
    // A mouse release over the list reads every choice back from the buttons.
    // A click chooses the entry even when it is the row the list already stood on, and a mouse release
    // reads every choice back from the buttons.
    connect(VariableListIn, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        // Pressing on a new row has already run VariableListIn_Click through currentRowChanged, so
        // a click can run it twice. It must therefore give the same result when repeated for the
        // same row.
        if (VariableListIn->row(item) == VariableListIn->currentRow())
            VariableListIn_Click(VariableListIn->currentRow());
        VariableListIn_MouseUp();
    });
    // Ties a group to the field that holds its choice: a click stores the id and then refreshes
    // the value shown. Clicking the third button of SortO, for instance, sets ChosenSortIndex to
    // 2. The pointer is to a member of this window, so it lives as long as the connection.
    const auto choice = [this](QButtonGroup* g, int* field) {
        connect(g, &QButtonGroup::idClicked, this, [this, field](int id) {
            *field = id;
            PresentValue_Click();
        });
    };
    choice(Timeop, &ChosenTimepart);
    choice(DirectionOption, &ChosenTimepart);
    choice(PowerType, &ChosenPowerType);
    choice(SortO, &ChosenSortIndex);
    // The two area choices mirror each other.
    connect(Squar, &QButtonGroup::idClicked, this, [this](int id) { ChosenPerSqM = id; check(SquarX, id); PresentValue_Click(); });
    connect(SquarX, &QButtonGroup::idClicked, this, [this](int id) { ChosenPerSqM = id; check(Squar, id); PresentValue_Click(); });
    // Unlike idClicked, this signal also fires when code changes the index, so SetFromStaus and
    // VariableListAdd_Click refresh the value through it as well.
    connect(NrOfDigChoise, &QComboBox::currentIndexChanged, this, [this] { PresentValue_Click(); });
    connect(AddSortBox, &QCheckBox::toggled, this, [this] { PresentValue_Click(); });
    // textChanged also fires for setText, so names made by AutoName_Click and names loaded for
    // editing go through checkFreeName too.
    connect(MyVariableName, &QLineEdit::textChanged, this, [this] { checkFreeName(); });
    connect(autoName, &QPushButton::clicked, this, [this] { AutoName_Click(); });
    connect(VariableOk, &QPushButton::clicked, this, [this] { VariableOk_Click(); });
    connect(VariableCancel, &QPushButton::clicked, this, [this] { VariableCancel_Click(); });
    // With one name type checked from the start, checkedId is not -1 when AutoName_Click passes it
    // on.
    check(NameType, 0);
    return VariableSelectPanel;
}

// Refills the list with the variables first and the equations after them. The other handlers
// decode a row by this order: with 5 variables and 2 equations, rows 0 to 4 are variables 1 to 5,
// and row 6 is equation 2.
void ReportGenerate::ViewAllVariables()
{
    VariableList->clear();
    for (int v = 1; v <= def_.NrOfVariables; ++v) {
        const TemplateVariable& V = def_.Variables(v);
        QString description;
        // A number outside the catalogue is not looked up; the row then ends without a
        // description.
        if (V.NrVariable >= 0 && V.NrVariable <= DataContainer::TotalNr)
            description = dc_.Statusdescription(V.NrVariable, V.CodeVariable);
        VariableList->addItem(V.TemplateVariableName + QStringLiteral(" - ") + V.VariableCatalogueName + QLatin1Char(' ') +
                              description);
    }
    for (int e = 1; e <= def_.NrOfEquations; ++e)
        VariableList->addItem(def_.Equations(e).EquationName);
}

// Copies the chosen variable into the detail fields. Row -1, which means no selection, and
// equation rows leave the details of the variable shown last.
void ReportGenerate::VariableList_Click(int row)
{
    if (row < 0 || row >= def_.NrOfVariables)
        return;
    const TemplateVariable& V = def_.Variables(row + 1);
    NameOfVar->setText(V.TemplateVariableName);
    variabnr->setText(QString::number(V.NrVariable));
    statusr->setText(V.CodeVariable);
    Varename->setText(V.VariableCatalogueName);
    MytValue->setText(V.NrVariable >= 0 && V.NrVariable <= DataContainer::TotalNr
                          ? dc_.FormatedValueStatus(V.NrVariable, V.CodeVariable)
                          : QString());
}

// Lists the catalogue entries of the chosen category and group. MyNrVariable is built in step with
// the list, so row i shows catalogue entry MyNrVariable[i]; whatever changes one must change the
// other.
void ReportGenerate::FillCatalogueList()
{
    const int t1 = VariableTypeList->currentRow() + 1;
    const int t2 = VariableSub1TypeList->isVisible() || VariableSub1TypeList->count() > 0 ? VariableSub1TypeList->currentRow() + 1 : 0;
    filling_ = true;
    VariableListIn->clear();
    MyNrVariable.clear();
    // DefType2Nr takes no category as an argument, so ActType1Nr is set before it is asked for the
    // number of groups.
    dc_.ActType1Nr = static_cast<DataContainer::Integer>(t1);
    const int groups = t1 >= 1 && t1 <= 5 ? dc_.DefType2Nr() : 0;
    for (int n = 1; n <= DataContainer::TotalNr; ++n) {
        // A category without groups lists its entries whatever their group. With groups, both
        // numbers must match: for category 2 and group 1, an entry marked 2 and 3 is skipped.
        if (dc_.DefType(n, 1) != t1 || (groups != 0 && dc_.DefType(n, 2) != t2))
            continue;
        // Taken before the item is added, so the count is exactly the row, from 0, that the entry
        // is about to get.
        dc_.setDefType(n, 4, static_cast<DataContainer::Integer>(VariableListIn->count()));
        VariableListIn->addItem(dc_.Name(n));
        MyNrVariable.push_back(n);
    }
    filling_ = false;
}

// Changing the category runs a cascade: the groups are filled, the first group is chosen, its
// entries are filled and the first entry is chosen. Row -1 becomes 0 here and is turned away by
// the range test.
void ReportGenerate::VariableTypeList_Click(int index)
{
    const int c = index + 1;
    if (c < 1 || c > dc_.DefType1Nr())
        return;
    EditFunkFrame->hide();
    if (c == 4) {
        // "Functions": the report's own equations, edited in the equation view; the rest of the panel
        // stays as it was.
        EditFunkFrame->show();
        return;
    }
    VariableListIn->show();
    // 4350 twips high, at 15 twips a pixel.
    VariableListIn->setFixedHeight(4350 / 15);
    dc_.ActType1Nr = static_cast<DataContainer::Integer>(c);
    const QString category = dc_.DefType1Name(c);
    const int groups = dc_.DefType2Nr();
    if (groups == 0) {
        VariableDescription[1]->hide();
        VariableSub1TypeList->hide();
        // Emptying the group list matters to FillCatalogueList, which reads the group row when the
        // list is visible or has items.
        filling_ = true;
        VariableSub1TypeList->clear();
        filling_ = false;
        VariableDescription[3]->setText(ctx_.texts.Strings(T::SelectFrom).arg(category));
        FillCatalogueList();
        // filling_ is false again by now, so this row change runs VariableListIn_Click and makes
        // the first entry the selected one.
        if (VariableListIn->count() > 0)
            VariableListIn->setCurrentRow(0);
    } else {
        VariableDescription[1]->show();
        VariableSub1TypeList->show();
        VariableDescription[1]->setText(ctx_.texts.Strings(T::TypeOf).arg(category));
        filling_ = true;
        VariableSub1TypeList->clear();
        for (int j = 1; j <= groups; ++j)
            VariableSub1TypeList->addItem(dc_.DefType2Name(j));
        filling_ = false;
        VariableSub1TypeList->setCurrentRow(0);
        // Moving to row 0 already runs this handler through the signal. The second run rebuilds
        // the entries from an empty list, so the outcome is the same.
        VariableSub1TypeList_Click(0);
    }
    // Has to come after the rows are chosen, because choosing the first entry runs
    // VariableListIn_Click, which enables the button. A mere change of category should not count
    // as a choice.
    VariableOk->setEnabled(false);
    HelpView->hide();
}

// Shows the entries of the chosen group and picks the first. As with the category, the OK button
// is disabled last, since picking that entry has just enabled it.
void ReportGenerate::VariableSub1TypeList_Click(int index)
{
    const int g = index + 1;
    // Set before the range test, because DefType2Nr on the next line is asked without naming a
    // category.
    dc_.ActType1Nr = static_cast<DataContainer::Integer>(VariableTypeList->currentRow() + 1);
    if (g < 1 || g > dc_.DefType2Nr())
        return;
    VariableDescription[3]->setText(ctx_.texts.Strings(T::SelectFrom).arg(dc_.DefType2Name(g)));
    FillCatalogueList();
    if (VariableListIn->count() > 0)
        VariableListIn->setCurrentRow(0);
    VariableOk->setEnabled(false);
    HelpView->hide();
}

// Takes over the entry in the given row and fits the panel to it: frames that do not apply are
// hidden, choices the entry does not offer are fixed, then the value and, if wanted, the name are
// made again.
void ReportGenerate::VariableListIn_Click(int index)
{
    // Row 3 is category 4, "Functions"; a click among the entries then leads to the equation view
    // and selects no catalogue entry.
    if (VariableTypeList->currentRow() == 3) {
        EditFunk_Click();
        return;
    }
    if (index < 0 || index >= int(MyNrVariable.size()))
        return;
    SelectedCatalogueNr = MyNrVariable[std::size_t(index)];
    const QString unit = dc_.FSort(SelectedCatalogueNr, ChosenTimepart, ChosenPerSqM, ChosenPowerType, ChosenSortIndex, 1, 1);
    // The kind decides which frames show. Kind 3 gets part of day, quantity, magnitude and area;
    // the other kinds get IndataShow with the unit as plain text, to which kind 2 adds the area
    // choice and kind 4 the facades.
    const int kind = dc_.ActValue(SelectedCatalogueNr);
    const bool timed = kind == 3;
    Timeopf->setVisible(timed);
    Timedepframe->setVisible(timed);
    SortF->setVisible(timed);
    SortTypeF->setVisible(timed);
    IndataShow->setVisible(!timed);
    Direction->setVisible(kind == 4);
    SortTypeFX->setVisible(kind == 2);
    if (!timed)
        ShowSort->setText(unit);
    // These kinds offer no area choice, so the digit is fixed at 1, the id of the total value.
    if (kind == 0 || kind == 1)
        ChosenPerSqM = 1;
    // Hiding a button does not uncheck it, so a stored code with quantity 2 or 3 can still be
    // shown and read back.
    if (timed) {
        PowerType->button(2)->hide();
        PowerType->button(3)->hide();
        // A facade id of 5 may be left over from an entry of kind 4, as both choices share the
        // field.
        if (ChosenTimepart > 4)
            ChosenTimepart = 4;
    }
    // A facade entry starts from facade 0 and the total value. When a stored variable is opened
    // this wipes its digits, which is why VariabelEdit_Click applies the stored code after
    // choosing the entry.
    if (kind == 4) {
        check(DirectionOption, 0);
        ChosenTimepart = 0;
        ChosenPerSqM = 1;
    }
    // The fields must be settled before this point, because the automatic name below is built from
    // them.
    PresentValue_Click();
    if (AutoSetMallName->isChecked())
        AutoName_Click();
    VariableOk->setEnabled(true);
}

// Reads the choices back from the buttons into the fields. The order matters: Squar and SquarX
// share one field, and so do Timeop and DirectionOption, so the group in a visible frame is read
// last and wins.
void ReportGenerate::VariableListIn_MouseUp()
{
    // checkedId is -1 when nothing in the group is checked; the field then keeps its value.
    const auto read = [](QButtonGroup* g, int& field) {
        if (g->checkedId() >= 0)
            field = g->checkedId();
    };
    read(Timeop, ChosenTimepart);
    read(Squar, ChosenPerSqM);
    read(SortO, ChosenSortIndex);
    read(PowerType, ChosenPowerType);
    if (IndataShow->isVisible())
        read(SquarX, ChosenPerSqM);
    if (Direction->isVisible())
        read(DirectionOption, ChosenTimepart);
    PresentValue_Click();
}

// Packs the choices into six digits: part of day or facade, area, quantity, magnitude, decimals,
// unit added. Part of day 2, total value 1, quantity 0, magnitude 3, two decimals and the unit
// give "210321". Every choice has to stay a single digit, as SetFromStaus reads by position; a
// decimals index outside 0 to 9 is written as 0.
QString ReportGenerate::StatusString() const
{
    const int decimals = NrOfDigChoise->currentIndex();
    return QString::number(ChosenTimepart) + QString::number(ChosenPerSqM) + QString::number(ChosenPowerType) +
           QString::number(ChosenSortIndex) + QString::number(decimals >= 0 && decimals <= 9 ? decimals : 0) +
           (AddSortBox->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
}

// The reverse of StatusString: spreads a stored code over the fields and the buttons. A code
// starting with "x" carries no choices, so just the unit box is cleared and the rest stays as it
// was.
void ReportGenerate::SetFromStaus(const QString& status)
{
    if (status.startsWith(QLatin1Char('x'))) {
        AddSortBox->setChecked(false);
        return;
    }
    std::array<int, 6> d{};
    for (int i = 0; i < 6; ++i) {
        // mid gives an empty string past the end, so a short code is filled up with zeros: "21"
        // reads as 2, 1, 0, 0, 0, 0. An "x" further in also reads as 0, as does a character that
        // is no digit.
        const QString c = status.mid(i, 1);
        d[std::size_t(i)] = c == QLatin1String("x") || c.isEmpty() ? 0 : c.toInt();
    }
    ChosenTimepart = d[0];
    // Timeop has ids 0 to 3, so a higher digit checks the last button, while ChosenTimepart keeps
    // the digit as stored.
    check(Timeop, std::min(d[0], 3));
    check(DirectionOption, d[0]);
    ChosenPerSqM = d[1];
    check(Squar, d[1]);
    check(SquarX, d[1]);
    ChosenPowerType = d[2];
    check(PowerType, d[2]);
    ChosenSortIndex = d[3];
    check(SortO, d[3]);
    // A changed index refreshes the value right away, so the four fields above are set first.
    NrOfDigChoise->setCurrentIndex(d[4]);
    AddSortBox->setChecked(d[5] == 1);
}

// Proposes a name from the entry and the present choices. The entry is read from the list row once
// more; without a usable row the last selected entry is used.
void ReportGenerate::AutoName_Click()
{
    const int row = VariableListIn->currentRow();
    if (row >= 0 && row < int(MyNrVariable.size()))
        SelectedCatalogueNr = MyNrVariable[std::size_t(row)];
    const QString status = StatusString();
    if (dc_.ActType1Nr == 4) {
        // A free-text constant is named after the first free text.
        MyVariableName->setText(ConstantName(def_.FreeTextNr > 0 ? def_.FreeTextN(1) : QString()));
        return;
    }
    NameChoices c;
    c.ChosenTimepart = ChosenTimepart;
    c.ChosenPerSqM = ChosenPerSqM;
    c.ChosenPowerType = ChosenPowerType;
    // ChosenTimepart alone does not tell whether it holds a part of day or a facade; the visible
    // facade frame does.
    c.direction = Direction->isVisible();
    MyVariableName->setText(CreateName(dc_, NameType->checkedId(), SelectedCatalogueNr, status, c));
}

// Enables the OK button once an entry is chosen and the name differs from the names of variables
// and graphs. It does not disable the button for a taken name; VariableOk_Click puts the name to
// CheckMallName before storing.
void ReportGenerate::checkFreeName()
{
    const QString name = MyVariableName->text();
    if (VariableListIn->currentRow() < 0 || name.isEmpty())
        return;
    for (int v = 1; v <= def_.NrOfVariables; ++v)
        if (def_.Variables(v).TemplateVariableName == name)
            return;
    for (int g = 1; g <= def_.GraphNr; ++g)
        if (def_.Graphs(g).MallNameGraph == name)
            return;
    VariableOk->setEnabled(true);
}

// Opens the panel for a new variable. Fields and buttons are both reset, since checking a button
// from code does not write its field.
void ReportGenerate::VariableListAdd_Click()
{
    EditingExisting = false;
    EditedVariable = def_.NrOfVariables + 1;
    ChosenTimepart = ChosenPerSqM = ChosenPowerType = ChosenSortIndex = 0;
    for (QButtonGroup* g : {Timeop, DirectionOption, Squar, SquarX, PowerType, SortO})
        check(g, 0);
    NrOfDigChoise->setCurrentIndex(0);
    // The first time no category is chosen; choosing the first one fills groups and entries
    // through the row signals. Later the panel opens at the category used last.
    if (VariableTypeList->currentRow() < 0)
        VariableTypeList->setCurrentRow(0);
    VariableSelectPanel_DblClick();
}

// Opens the panel for adding and editing alike. The OK button starts disabled, even though an
// entry may be selected already; choosing an entry or typing a free name enables it.
void ReportGenerate::VariableSelectPanel_DblClick()
{
    DisableEditing();
    MyVariableName->setEnabled(true);
    pages_->widget(VariablePage)->setEnabled(true);
    VariableOk->setEnabled(false);
    showPage(VariablePage);
}

void ReportGenerate::VariabelEdit_Click()
{
    const int row = VariableList->currentRow();
    if (row >= def_.NrOfVariables && row < def_.NrOfVariables + def_.NrOfEquations) {
        // An equation row opens the equation view at that equation.
        EquationViewC_Click();
        // SelOper counts from 0: with 5 variables, row 6 gives index 1, the second equation.
        SelOper->setCurrentIndex(row - def_.NrOfVariables);
        return;
    }
    if (row < 0 || row >= def_.NrOfVariables)
        return;
    EditedVariable = row + 1;
    const TemplateVariable& V = def_.Variables(EditedVariable);
    // The stored name first: choosing the entry and its choices below makes the automatic name over it
    // when names are set automatically.
    MyVariableName->setText(V.TemplateVariableName);
    const int n = V.NrVariable;
    if (n >= 0 && n <= DataContainer::TotalNr) {
        // An entry with category 0 is shown under category 4, whose list row is 3.
        int t1 = dc_.DefType(n, 1);
        if (t1 == 0)
            t1 = 4;
        // The row signals are handled before setCurrentRow returns, so the group list is ready for
        // the next step, and MyNrVariable then holds the entries of the right group for the search
        // below. Category, group and entry must be set in this order.
        VariableTypeList->setCurrentRow(t1 - 1);
        if (dc_.DefType(n, 2) > 0 && VariableSub1TypeList->count() > 0)
            VariableSub1TypeList->setCurrentRow(dc_.DefType(n, 2) - 1);
        const auto at = std::find(MyNrVariable.begin(), MyNrVariable.end(), n);
        if (at != MyNrVariable.end())
            VariableListIn->setCurrentRow(int(at - MyNrVariable.begin()));
    }
    // Comes after the entry is chosen, because VariableListIn_Click may overwrite the area and
    // facade choices.
    SetFromStaus(V.CodeVariable);
    PresentValue_Click();
    // Tells VariableOk_Click to overwrite EditedVariable instead of appending a variable.
    EditingExisting = true;
    VariableSelectPanel_DblClick();
}

// Deletes the variable or equation in the chosen row after a question, and asks for a selection
// when there is none.
void ReportGenerate::VariableListdel_Click()
{
    const int row = VariableList->currentRow();
    if (row < 0) {
        ctx_.prompt.inform(ctx_.texts.Strings(T::SelectVariableFirst));
        return;
    }
    // An equation row deletes that equation, after the equation view's question; no variable is touched.
    if (row >= def_.NrOfVariables) {
        if (row < def_.NrOfVariables + def_.NrOfEquations) {
            refillSelOper();
            // CurrentEquation counts from 1 and the SelOper index from 0: with 5 variables, row 5
            // is equation 1 at index 0.
            CurrentEquation = row - def_.NrOfVariables + 1;
            SelOper->setCurrentIndex(CurrentEquation - 1);
            DeleteOperation_Click();
            ViewAllVariables();
        }
        return;
    }
    EditedVariable = row + 1;
    if (ctx_.prompt.message(ctx_.texts.Strings(T::DeleteVariable).arg(def_.Variables(EditedVariable).TemplateVariableName),
                            Buttons::YesNo, Icon::Question, ctx_.texts.Strings(T::DeleteTitle)) != Answer::Yes)
        return;
    // Closes the gap by moving the later variables down one place. Deleting 2 of 4 copies 3 to 2
    // and 4 to 3, and the count drops to 3; what is left in place 4 lies beyond the count.
    for (int i = EditedVariable; i < def_.NrOfVariables; ++i)
        def_.Variables(i) = def_.Variables(i + 1);
    --def_.NrOfVariables;
    ViewAllVariables();
}

// Puts the bare template name on the clipboard, without the catalogue name and description that
// the list row also shows. Equation rows are ignored.
void ReportGenerate::Copyvariablename_Click()
{
    const int row = VariableList->currentRow();
    if (row < 0 || row >= def_.NrOfVariables)
        return;
    EditedVariable = row + 1;
    QApplication::clipboard()->setText(def_.Variables(EditedVariable).TemplateVariableName);
}

// Writes the panel's choices into variable v, counted from 1, and closes the panel. The caller has
// already settled that the name may be used and that v lies within NrOfVariables.
void ReportGenerate::storeVariable(int v, const QString& name)
{
    TemplateVariable& V = def_.Variables(v);
    V.TemplateVariableName = name;
    V.NrVariable = static_cast<std::int16_t>(SelectedCatalogueNr);
    V.VariableCatalogueName = VariableListIn->currentItem() ? VariableListIn->currentItem()->text() : dc_.Name(SelectedCatalogueNr);
    V.CodeVariable = StatusString();
    // The value is formatted from the number and code just stored, so those two assignments must
    // come first.
    memory_.DataMemory(v, 0) = dc_.FormatedValueStatus(V.NrVariable, V.CodeVariable);
    ViewAllVariables();
    // Used here as the common way back to the editor page; it undoes nothing that was stored.
    VariableCancel_Click();
}

// Stores the panel as a new or changed variable and returns true once it is stored. On false the
// definition is unchanged and the panel stays open, so the user can correct the input.
bool ReportGenerate::VariableOk_Click()
{
    const QString name = MyVariableName->text();
    if (VariableListIn->currentRow() < 0 || name.isEmpty())
        return false;
    // Answer 2 stops the whole step, 1 means the name is already in use, and other answers let the
    // name through.
    const int answer = CheckMallName(def_, name, 0, name, ctx_.prompt, ctx_.texts);
    if (answer == 2)
        return false;
    if (!EditingExisting) {
        if (def_.NrOfVariables >= ReportDefinition::Capacity) {
            ctx_.prompt.inform(ctx_.texts.Strings(T::VariablesFull));
            return false;
        }
        if (answer == 1) {
            ctx_.prompt.inform(ctx_.texts.Strings(T::NameExists).arg(name));
            VariableOk->setEnabled(false);
            return false;
        }
        // Raised before storing, so that the new place counts as a variable when storeVariable
        // refreshes the list. The capacity test above must precede it.
        ++def_.NrOfVariables;
        storeVariable(def_.NrOfVariables, name);
        return true;
    }
    const int v = EditedVariable;
    const QString previous = def_.Variables(v).TemplateVariableName;
    // When editing, the name in use may be the variable's own. An unchanged name is therefore
    // stored, and a different one is refused.
    if (answer == 1) {
        if (name != previous) {
            ctx_.prompt.inform(ctx_.texts.Strings(T::NameExists).arg(name));
            VariableOk->setEnabled(false);
            return false;
        }
        storeVariable(v, name);
        return true;
    }
    // Graphs refer to variables by name, one for each level and staple, so a rename would leave
    // them pointing at a name that is gone. This search decides whether the user has to be asked.
    bool referenced = false;
    for (int g = 1; g <= def_.GraphNr; ++g)
        for (int l = 1; l <= def_.Graphs(g).NrOfLevelsv; ++l)
            for (int s = 1; s <= def_.Graphs(g).NrOfStapesv; ++s)
                referenced |= def_.Graphs(g).LevelVariable(l, s) == previous;
    if (name != previous && referenced) {
        if (ctx_.prompt.message(ctx_.texts.Strings(T::RenameReferences), Buttons::YesNo, Icon::Question,
                                ctx_.texts.Strings(T::QuestionTitle)) != Answer::Yes)
            return false;
        // Brings the graphs along before the variable itself is renamed: where "Heat" becomes
        // "Heat2", each graph cell holding "Heat" gets "Heat2" and other cells stay.
        for (int g = 1; g <= def_.GraphNr; ++g)
            for (int l = 1; l <= def_.Graphs(g).NrOfLevelsv; ++l)
                for (int s = 1; s <= def_.Graphs(g).NrOfStapesv; ++s)
                    if (def_.Graphs(g).LevelVariable(l, s) == previous)
                        def_.Graphs(g).LevelVariable(l, s) = name;
    }
    storeVariable(v, name);
    return true;
}

// Leaves the panel and returns to the editor, undoing the DisableEditing done on opening. The
// panel's choices live in fields and controls until storeVariable runs, so the definition needs no
// rollback.
void ReportGenerate::VariableCancel_Click()
{
    AddAParView->hide();
    showPage(EditorPage);
    EnableEditing();
}

}  // namespace kr7
