#include "input/geometry/fasade_spec.h"

#include "core/base/texts.h"
#include "core/ui/form_translation.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <cmath>

namespace kr7 {

namespace {

enum Text {
    TextStoreReturn = 286,
    TextCancel = 287,
    TextStore = 3999,
    TextTitle = 4010,
    TextList = 4011,
    TextNew = 4012,
    TextName = 4013,
    TextDelete = 4014,
    TextSumShares = 4018,
    TextMeasure0 = 4019,  // 4019..4022
    TextTempFrame = 4023,
    TextTemp0 = 4024,  // 4024..4027
    TextZone = 4028,
    TextFormFrame = 4029,
    TextFormFactor = 4030,
    TextForm0 = 4032,  // 4032..4035
    TextMenuFrame = 4036,
    TextMenu0 = 4037,  // 4037 roof, 4038 wall, 4039 base, 4040 advanced
    TextMeasure = 4059,
    TextParts = 4062,
    TextOk = 8225,
    TextTemperature = 8244,
};

QGroupBox* radios(QWidget* parent, const QString& frame, int frameText, const QString& name, int firstText,
                  std::array<QRadioButton*, 4>& out)
{
    auto* box = Named(new QGroupBox(parent), frame, frameText);
    auto* layout = new QVBoxLayout(box);
    for (int i = 0; i < 4; ++i) {
        out[static_cast<std::size_t>(i)] = Named(new QRadioButton(box), name + QStringLiteral("_%1").arg(i), firstText + i);
        layout->addWidget(out[static_cast<std::size_t>(i)]);
    }
    return box;
}

int checkedOf(const std::array<QRadioButton*, 4>& group)
{
    for (int i = 0; i < 4; ++i)
        if (group[static_cast<std::size_t>(i)]->isChecked())
            return i;
    return 0;
}

}  // namespace

FasadeSpec::FasadeSpec(envelope::KR7ArchLists& lists, int types, int indexToEdit, Prompt& prompt, const Texts& texts,
                       QWidget* parent)
    : QDialog(parent), lists_(lists), prompt_(prompt), texts_(texts), types_(std::clamp(types, 0, 3)),
      fields_(prompt, texts, this)
{
    setObjectName(QStringLiteral("FasadeSpec"));
    setProperty("Tag", TextTitle);
    setModal(true);

    auto* top = new QGridLayout;
    auto* listBox = Named(new QGroupBox(this), QStringLiteral("Frame1"), TextList);
    auto* listForm = new QFormLayout(listBox);
    dataLista_ = Named(new QComboBox(listBox), QStringLiteral("DataLista"));
    dataLista_->setProperty("DataText", true);
    listForm->addRow(dataLista_);
    namn_ = Named(new QLineEdit(listBox), QStringLiteral("Namn"));
    listForm->addRow(Named(new QLabel(listBox), QStringLiteral("Label1"), TextName), namn_);
    auto* addFasade = Named(new QPushButton(listBox), QStringLiteral("AddFasade"), TextNew);
    listForm->addRow(addFasade);
    top->addWidget(listBox, 0, 0);
    top->addWidget(radios(this, QStringLiteral("Frame2"), TextMenuFrame, QStringLiteral("MenuType"), TextMenu0, menuType_), 0, 1);

    auto* tempBox = radios(this, QStringLiteral("TemperaturFrame"), TextTempFrame, QStringLiteral("TempType"), TextTemp0, tempType_);
    auto* tempForm = new QFormLayout;
    temperatur_ = Named(new QLineEdit(tempBox), QStringLiteral("Temperatur"));
    zone_ = Named(new QLineEdit(tempBox), QStringLiteral("zone"));
    tempForm->addRow(Named(new QLabel(tempBox), QStringLiteral("Label6"), TextTemperature), temperatur_);
    tempForm->addRow(Named(new QLabel(tempBox), QStringLiteral("Label5"), TextZone), zone_);
    static_cast<QVBoxLayout*>(tempBox->layout())->addLayout(tempForm);
    top->addWidget(tempBox, 1, 0);
    auto* formBox = radios(this, QStringLiteral("FormFactorFrame"), TextFormFrame, QStringLiteral("FormType"), TextForm0, formType_);
    auto* formForm = new QFormLayout;
    formFaktor_ = Named(new QLineEdit(formBox), QStringLiteral("FormFaktor"));
    formForm->addRow(Named(new QLabel(formBox), QStringLiteral("Label9"), TextFormFactor), formFaktor_);
    static_cast<QVBoxLayout*>(formBox->layout())->addLayout(formForm);
    top->addWidget(formBox, 1, 1);

    auto* partsBox = Named(new QGroupBox(this), QStringLiteral("Label4"), TextParts);
    auto* partsLayout = new QGridLayout(partsBox);
    parts_ = Named(new QListWidget(partsBox), QStringLiteral("ConstructMultiLista"));
    parts_->setProperty("DataText", true);
    partsLayout->addWidget(parts_, 0, 0, 4, 1);
    auto* sumRow = new QHBoxLayout;
    sumRow->addWidget(Named(new QLabel(partsBox), QStringLiteral("Label10"), TextSumShares));
    sumPart_ = Named(new QLabel(partsBox), QStringLiteral("SumPart"));
    sumRow->addWidget(sumPart_);
    partsLayout->addLayout(sumRow, 4, 0);
    valLista_ = Named(new QComboBox(partsBox), QStringLiteral("ValLista"));
    valLista_->setProperty("DataText", true);
    partsLayout->addWidget(valLista_, 0, 1);
    auto* measureBox = radios(partsBox, QStringLiteral("MeasureFrame"), TextMeasure, QStringLiteral("ConstructMeasureType"),
                              TextMeasure0, measure_);
    partsLayout->addWidget(measureBox, 1, 1);
    constructPart_ = Named(new QLineEdit(partsBox), QStringLiteral("ConstructPart"));
    partsLayout->addWidget(constructPart_, 2, 1);
    auto* partButtons = new QHBoxLayout;
    auto* addPart = Named(new QPushButton(partsBox), QStringLiteral("AddConstructpart"), TextNew);
    auto* delPart = Named(new QPushButton(partsBox), QStringLiteral("DelConstructpart"), TextDelete);
    auto* okPart = Named(new QPushButton(partsBox), QStringLiteral("SelParOk"), TextOk);
    for (QPushButton* b : {addPart, delPart, okPart})
        partButtons->addWidget(b);
    partsLayout->addLayout(partButtons, 3, 1);

    auto* buttons = new QHBoxLayout;
    auto* storIt = Named(new QPushButton(this), QStringLiteral("StorIt"), TextStore);
    auto* store = Named(new QPushButton(this), QStringLiteral("store"), TextStoreReturn);
    auto* cancel = Named(new QPushButton(this), QStringLiteral("Cancel"), TextCancel);
    buttons->addStretch(1);
    for (QPushButton* b : {storIt, store, cancel})
        buttons->addWidget(b);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(partsBox, 1);
    layout->addLayout(buttons);

    fields_.add(temperatur_, TextTemperature, -60, 100, [this] { return double(work_.Tempt); },
                [this](double v) { work_.Tempt = static_cast<float>(v); });
    fields_.add(zone_, TextZone, 0, 99, [this] { return double(work_.TempFromZonet); },
                [this](double v) { work_.TempFromZonet = static_cast<std::int16_t>(std::lround(v)); });
    fields_.add(formFaktor_, TextFormFactor, 0.1, 10, [this] { return double(work_.FormFactorT); },
                [this](double v) { work_.FormFactorT = static_cast<float>(v); });
    // A share lies between 0 and 1; an area or a number may be larger.
    fields_.add(constructPart_, [](const Texts& t) { return t.Strings(TextMeasure); },
                [this] { return measureType() == 1 ? std::pair(0.0, 1.0) : std::pair(0.0, 1e6); },
                [this] { return double(partValue_); }, [this](double v) { partValue_ = static_cast<float>(v); });

    connect(dataLista_, &QComboBox::activated, this, [this](int p) { DataLista_Click(p); });
    connect(addFasade, &QPushButton::clicked, this, [this] { AddFasade_Click(); });
    connect(parts_, &QListWidget::currentRowChanged, this, [this](int r) { ConstructMultiLista_Click(r); });
    connect(addPart, &QPushButton::clicked, this, [this] { AddConstructpart_Click(); });
    connect(delPart, &QPushButton::clicked, this, [this] { DelConstructpart_Click(); });
    connect(okPart, &QPushButton::clicked, this, [this] { SelParOk_Click(); });
    connect(storIt, &QPushButton::clicked, this, [this] { StorIt_Click(); });
    connect(store, &QPushButton::clicked, this, [this] { store_Click(); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    for (int c = 1; c <= lists_.ConstructNr(); ++c)
        valLista_->addItem(lists_.Construct(c).Name);
    index_ = indexToEdit;
    fillList();
    SetFormLanguageTexts(*this, texts);
}

void FasadeSpec::fillList()
{
    dataLista_->clear();
    listNr_.clear();
    for (int n = 1; n <= lists_.FasadeDataNr(); ++n)
        if (lists_.FasadeDataAt(n).MenuType == types_) {
            dataLista_->addItem(lists_.FasadeDataAt(n).Name);
            listNr_.push_back(n);
        }
    auto at = std::find(listNr_.begin(), listNr_.end(), index_);
    if (at == listNr_.end())
        at = listNr_.begin();
    if (at == listNr_.end()) {
        index_ = 0;
        return;
    }
    dataLista_->setCurrentIndex(static_cast<int>(at - listNr_.begin()));
    load(*at);
}

void FasadeSpec::load(int nr)
{
    index_ = nr;
    lists_.FasadeDataAt(nr).SetData(0, work_);
    namn_->setText(work_.NameT);
    menuType_[static_cast<std::size_t>(std::clamp<int>(work_.MenuTypeT, 0, 3))]->setChecked(true);
    tempType_[static_cast<std::size_t>(std::clamp<int>(work_.TempTypeT, 0, 3))]->setChecked(true);
    formType_[static_cast<std::size_t>(std::clamp<int>(work_.FormTypeT, 0, 3))]->setChecked(true);
    fields_.showAll();
    addMode_ = false;
    fillParts();
    if (work_.mvarConstructNrT > 0)
        parts_->setCurrentRow(0);
}

void FasadeSpec::fillParts()
{
    const QSignalBlocker block(parts_);
    parts_->clear();
    double sum = 0;
    for (int k = 1; k <= work_.mvarConstructNrT; ++k) {
        const int ref = work_.mvarConstructRefT(k);
        const QString name = ref >= 1 && ref <= lists_.ConstructNr() ? lists_.Construct(ref).Name : QString();
        const int m = std::clamp<int>(work_.mvarConstructMeasureTypeT(k), 0, 3);
        parts_->addItem(QStringLiteral("%1  %2  (%3)  %4")
                            .arg(k)
                            .arg(name, texts_.Strings(TextMeasure0 + m))
                            .arg(double(work_.mvarConstructPartT(k))));
        sum += work_.mvarConstructPartT(k);
    }
    sumPart_->setText(QString::number(sum));
}

int FasadeSpec::measureType() const { return checkedOf(measure_); }

void FasadeSpec::DataLista_Click(int position)
{
    if (position < 0 || position >= static_cast<int>(listNr_.size()))
        return;
    load(listNr_[static_cast<std::size_t>(position)]);
}

void FasadeSpec::ConstructMultiLista_Click(int row)
{
    addMode_ = false;
    part_ = row + 1;
    if (part_ < 1 || part_ > work_.mvarConstructNrT)
        return;
    valLista_->setCurrentIndex(work_.mvarConstructRefT(part_) - 1);
    measure_[static_cast<std::size_t>(std::clamp<int>(work_.mvarConstructMeasureTypeT(part_), 0, 3))]->setChecked(true);
    partValue_ = work_.mvarConstructPartT(part_);
    fields_.show(constructPart_);
}

void FasadeSpec::AddConstructpart_Click()
{
    addMode_ = true;
    parts_->clearSelection();
    measure_[1]->setChecked(true);
    partValue_ = 0;
    fields_.show(constructPart_);
}

void FasadeSpec::DelConstructpart_Click()
{
    // A description keeps at least one part.
    if (part_ < 1 || part_ > work_.mvarConstructNrT || work_.mvarConstructNrT <= 1)
        return;
    for (int k = part_; k < work_.mvarConstructNrT; ++k) {
        work_.mvarConstructRefT(k) = work_.mvarConstructRefT(k + 1);
        work_.mvarConstructMeasureTypeT(k) = work_.mvarConstructMeasureTypeT(k + 1);
        work_.mvarConstructPartT(k) = work_.mvarConstructPartT(k + 1);
    }
    --work_.mvarConstructNrT;
    part_ = 0;
    fillParts();
}

bool FasadeSpec::SelParOk_Click()
{
    if (!fields_.check(constructPart_) || valLista_->currentIndex() < 0)
        return false;
    const double value = fields_.value(constructPart_).value_or(0.0);
    int k = part_;
    if (addMode_) {
        if (work_.mvarConstructNrT >= 255)
            return false;
        k = ++work_.mvarConstructNrT;
    }
    if (k < 1 || k > work_.mvarConstructNrT)
        return false;
    work_.mvarConstructRefT(k) = static_cast<std::int16_t>(valLista_->currentIndex() + 1);
    work_.mvarConstructMeasureTypeT(k) = static_cast<std::int16_t>(measureType());
    work_.mvarConstructPartT(k) = static_cast<float>(value);
    addMode_ = false;
    fillParts();
    parts_->setCurrentRow(k - 1);
    return true;
}

bool FasadeSpec::StorIt_Click()
{
    if (index_ < 1 || !fields_.acceptAll())
        return false;
    work_.NameT = namn_->text();
    work_.MenuTypeT = static_cast<std::int16_t>(checkedOf(menuType_));
    work_.TempTypeT = static_cast<std::int16_t>(checkedOf(tempType_));
    work_.FormTypeT = static_cast<std::int16_t>(checkedOf(formType_));
    lists_.FasadeDataAt(index_).SetData(1, work_);
    const int keep = index_;
    fillList();
    if (std::find(listNr_.begin(), listNr_.end(), keep) != listNr_.end())
        index_ = keep;
    if (stored_)
        stored_();
    return true;
}

void FasadeSpec::store_Click()
{
    if (StorIt_Click())
        accept();
}

void FasadeSpec::AddFasade_Click()
{
    lists_.FasadeDataAt(1).Add(types_);
    index_ = lists_.FasadeDataNr();
    fillList();
}

}  // namespace kr7
