#include "app/windows/sheet_header_editor.h"

#include "core/base/prompt.h"
#include "core/base/texts.h"
#include "core/settings/program_settings.h"
#include "core/settings/report_header.h"
#include "core/ui/form_translation.h"
#include "output/reportgen/data_container.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace kr7 {

namespace {

constexpr int SheetCaptionText = 6813, SheetFieldTitleText = 6814, SheetResetQuestionText = 6836, SheetResetTitleText = 6837;
constexpr int HeaderVersionText = 2431, HeaderTitleText = 4589;
constexpr int SheetNumberText = 6838, SheetIdText = 6839, SheetInputDataText = 6843, SheetPreviewText = 7684;
// The direction options: south, east, west, north.
constexpr int SheetDirectionTexts[4] = {336, 337, 338, 339};

// The list of content kinds: the standard labels of kinds 0 to 10, the four identification fields and
// the report variable.
QStringList kindTexts(const ProgramSettings& s, const Texts& t, bool withVariable)
{
    QStringList out;
    for (int k = 0; k <= 10; ++k)
        out << Standard_Header(s, k, t);
    for (int k = 1; k <= 4; ++k)
        out << t.Strings(SheetIdText) + QString::number(k);
    if (withVariable)
        out << t.Strings(SheetInputDataText);
    return out;
}

// Hides the label panel without taking its text: a click on the panel's title or hint line, or Enter
// while the panel itself has the focus.
class DismissLabelPanel : public QObject {
public:
    DismissLabelPanel(QWidget* panel, QObject* parent) : QObject(parent), panel_(panel) {}

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (e->type() == QEvent::MouseButtonPress && watched != panel_) {
            panel_->hide();
            return true;
        }
        if (e->type() == QEvent::KeyPress && watched == panel_) {
            const int key = static_cast<QKeyEvent*>(e)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                panel_->hide();
                return true;
            }
        }
        return false;
    }

private:
    QWidget* panel_;
};

// A frame that reports the right mouse button.
class FieldBox : public QGroupBox {
public:
    FieldBox(std::function<void()> rightClick, QWidget* parent) : QGroupBox(parent), rightClick_(std::move(rightClick)) {}

protected:
    void mousePressEvent(QMouseEvent* e) override
    {
        if (e->button() == Qt::RightButton && rightClick_)
            rightClick_();
        QGroupBox::mousePressEvent(e);
    }

private:
    std::function<void()> rightClick_;
};

// The preview button: the left button previews the window's state, any other the stored settings.
class PreviewButton : public QPushButton {
public:
    PreviewButton(std::function<void(bool)> show, QWidget* parent) : QPushButton(parent), show_(std::move(show)) {}

protected:
    void mousePressEvent(QMouseEvent* e) override
    {
        show_(e->button() != Qt::LeftButton);
        QPushButton::mousePressEvent(e);
    }

private:
    std::function<void(bool)> show_;
};

}  // namespace

int OptionalBlankett::fieldSpan(int i, const std::array<bool, Fields>& visible)
{
    const int column = i / 10, row = i % 10;
    const bool second = visible[std::size_t(10 + row)], third = visible[std::size_t(20 + row)];
    if (column == 0)
        return second ? 1 : third ? 2 : 3;  // the column-1 test comes last and wins
    if (column == 1)
        return third ? 1 : 2;
    return 1;
}

OptionalBlankett::OptionalBlankett(SheetHeaderEditorContext context, QWidget* parent)
    : QDialog(parent), c_(std::move(context))
{
    setObjectName(QStringLiteral("OptionalBlankett"));
    setProperty("Tag", SheetCaptionText);
    auto* outer = new QVBoxLayout(this);
    // The fixed part of the page header, as every printed page begins: product, version and year, and
    // the report's title; the fields below follow it.
    auto* picture = Named(new QFrame(this), QStringLiteral("HeaderPicture"));
    picture->setFrameShape(QFrame::Box);
    auto* pictureRow = new QHBoxLayout(picture);
    auto* product = Named(new QLabel(QStringLiteral("KR⁷"), picture), QStringLiteral("HeaderProduct"));
    product->setProperty("DataText", true);
    QFont big = product->font();
    big.setPointSize(big.pointSize() * 2);
    big.setBold(true);
    product->setFont(big);
    pictureRow->addWidget(product);
    auto* versionYear = new QVBoxLayout;
    versionYear->addWidget(Named(new QLabel(picture), QStringLiteral("HeaderVersion"), HeaderVersionText));
    auto* year = Named(new QLabel(QStringLiteral("2016"), picture), QStringLiteral("HeaderYear"));
    year->setProperty("DataText", true);
    versionYear->addWidget(year);
    pictureRow->addLayout(versionYear);
    auto* title = Named(new QLabel(picture), QStringLiteral("HeaderTitle"), HeaderTitleText);
    title->setFrameShape(QFrame::Box);
    title->setAlignment(Qt::AlignCenter);
    pictureRow->addWidget(title, 1);
    outer->addWidget(picture);
    auto* fields = new QWidget(this);
    fieldsGrid_ = new QGridLayout(fields);
    fieldsGrid_->setSpacing(2);
    for (int i = 0; i < Fields; ++i) {
        auto* box = new FieldBox([this, i] { FrameBox_MouseDown(i); }, fields);
        FrameBox[std::size_t(i)] = Named<QGroupBox>(box, QStringLiteral("FrameBox_%1").arg(i));
        // The labels are the user's own.
        box->setProperty("DataText", true);
        auto* inner = new QHBoxLayout(box);
        inner->setContentsMargins(4, 0, 4, 2);
        FrameIndata[std::size_t(i)] = Named(new QComboBox(box), QStringLiteral("FrameIndata_%1").arg(i));
        Multiline[std::size_t(i)] = Named(new QCheckBox(box), QStringLiteral("Multiline_%1").arg(i), 7068);
        FrameBoxVisible[std::size_t(i)] = Named(new QCheckBox(box), QStringLiteral("FrameBoxVisible_%1").arg(i), 7067);
        inner->addWidget(FrameBoxVisible[std::size_t(i)]);
        inner->addWidget(FrameIndata[std::size_t(i)]);
        inner->addWidget(Multiline[std::size_t(i)]);
        inner->addStretch();
        FrameBoxVisible[std::size_t(i)]->hide();
        // The user's choice only; filling the list at loading opens nothing.
        connect(FrameIndata[std::size_t(i)], &QComboBox::activated, this, [this, i] { FrameIndata_Click(i); });
    }
    outer->addWidget(fields);

    // The label panel.
    IndataFrame = Named(new QFrame(this), QStringLiteral("IndataFrame"));
    IndataFrame->setFrameShape(QFrame::Box);
    auto* label = new QGridLayout(IndataFrame);
    IndataLabel = Named(new QLabel(IndataFrame), QStringLiteral("IndataLabel"));
    IndataText = Named(new QLineEdit(IndataFrame), QStringLiteral("IndataText"));
    InsetStadard = Named(new QListWidget(IndataFrame), QStringLiteral("InsetStadard"));
    InsetStadard->setMaximumHeight(90);
    label->addWidget(IndataLabel, 0, 0);
    label->addWidget(IndataText, 1, 0);
    label->addWidget(Named(new QLabel(IndataFrame), QStringLiteral("writel"), 7073), 2, 0);
    label->addWidget(InsetStadard, 0, 1, 3, 1);
    // Laid over the fields, under the field it names.
    IndataFrame->setAutoFillBackground(true);
    auto* dismiss = new DismissLabelPanel(IndataFrame, this);
    IndataFrame->setFocusPolicy(Qt::StrongFocus);
    IndataFrame->installEventFilter(dismiss);
    IndataLabel->installEventFilter(dismiss);
    IndataFrame->findChild<QLabel*>(QStringLiteral("writel"))->installEventFilter(dismiss);
    connect(InsetStadard, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        IndataText->setText(item->text());
        FrameBox[std::size_t(ActFrame)]->setTitle(item->text());
    });
    connect(IndataText, &QLineEdit::returnPressed, this, [this] {
        FrameBox[std::size_t(ActFrame)]->setTitle(IndataText->text());
        IndataFrame->hide();
    });

    // The variable panel.
    INDATASELECTFRAME = Named(new QFrame(this), QStringLiteral("INDATASELECTFRAME"));
    INDATASELECTFRAME->setFrameShape(QFrame::Box);
    auto* var = new QGridLayout(INDATASELECTFRAME);
    var->addWidget(Named(new QLabel(INDATASELECTFRAME), QStringLiteral("SelectTitle"), 7071), 0, 0, 1, 3);
    SelecedIndata = Named(new QListWidget(INDATASELECTFRAME), QStringLiteral("SelecedIndata"));
    SelecedIndata->setProperty("DataText", true);
    var->addWidget(SelecedIndata, 1, 0, 4, 1);
    var->addWidget(Named(new QLabel(INDATASELECTFRAME), QStringLiteral("SelecedIndataIndexL"), SheetNumberText), 1, 1);
    SelecedIndataIndex = Named(new QLineEdit(INDATASELECTFRAME), QStringLiteral("SelecedIndataIndex"));
    SelecedIndataIndex->setMaximumWidth(60);
    var->addWidget(SelecedIndataIndex, 1, 2);
    SelecedIndataValue = Named(new QLabel(INDATASELECTFRAME), QStringLiteral("SelecedIndataValue"));
    SelecedIndataValue->setProperty("DataText", true);
    var->addWidget(SelecedIndataValue, 2, 1, 1, 2);
    DirsFrame = Named(new QGroupBox(INDATASELECTFRAME), QStringLiteral("DirsFrame"), 7072);
    auto* dirs = new QVBoxLayout(DirsFrame);
    for (int k = 0; k < 4; ++k) {
        Direction[std::size_t(k)] = Named(new QRadioButton(DirsFrame), QStringLiteral("Direction_%1").arg(k), SheetDirectionTexts[k]);
        dirs->addWidget(Direction[std::size_t(k)]);
        connect(Direction[std::size_t(k)], &QRadioButton::clicked, this, [this] { SelecedIndataIndex_Change(); });
    }
    Direction[0]->setChecked(true);
    var->addWidget(DirsFrame, 3, 1, 1, 2);
    ok1 = Named(new QPushButton(INDATASELECTFRAME), QStringLiteral("ok1"), 286);
    var->addWidget(ok1, 4, 2);
    // Over the fields at the window's top left corner, so that the window keeps its size.
    INDATASELECTFRAME->setAutoFillBackground(true);
    connect(SelecedIndata, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0)
            SelecedIndataIndex->setText(QString::number(row + 1));
    });
    connect(SelecedIndataIndex, &QLineEdit::textChanged, this, [this] { SelecedIndataIndex_Change(); });
    connect(ok1, &QPushButton::clicked, this, [this] {
        auto& e = edit_[std::size_t(ActFrame)];
        e[0] = SelecedIndata->currentRow() + 1;
        for (int k = 0; k < 4; ++k)
            if (Direction[std::size_t(k)]->isChecked())
                e[1] = k;
        INDATASELECTFRAME->hide();
    });

    // The preview panel.
    Prew = Named(new QFrame(this), QStringLiteral("Prew"));
    Prew->setFrameShape(QFrame::Box);
    auto* prewOuter = new QVBoxLayout(Prew);
    auto* prewFields = new QWidget(Prew);
    previewGrid_ = new QGridLayout(prewFields);
    previewGrid_->setSpacing(2);
    for (int i = 0; i < Fields; ++i) {
        PrewFrB[std::size_t(i)] = Named(new QGroupBox(prewFields), QStringLiteral("PrewFrB_%1").arg(i));
        PrewFrB[std::size_t(i)]->setProperty("DataText", true);
        auto* inner = new QVBoxLayout(PrewFrB[std::size_t(i)]);
        inner->setContentsMargins(4, 0, 4, 2);
        PreFrBC[std::size_t(i)] = Named(new QLabel(PrewFrB[std::size_t(i)]), QStringLiteral("PreFrBC_%1").arg(i));
        PreFrBC[std::size_t(i)]->setProperty("DataText", true);
        inner->addWidget(PreFrBC[std::size_t(i)]);
    }
    prewOuter->addWidget(prewFields);
    PrewOk = Named(new QPushButton(Prew), QStringLiteral("PrewOk"), 286);
    prewOuter->addWidget(PrewOk, 0, Qt::AlignRight);
    Prew->setAutoFillBackground(true);
    connect(PrewOk, &QPushButton::clicked, Prew, &QWidget::hide);

    // The visibility panel and the buttons.
    SetVisiblityFrame = Named(new QFrame(this), QStringLiteral("SetVisiblityFrame"));
    SetVisiblityFrame->setFrameShape(QFrame::Box);
    auto* vis = new QHBoxLayout(SetVisiblityFrame);
    vis->addStretch();
    setvisok = Named(new QPushButton(SetVisiblityFrame), QStringLiteral("setvisok"), 286);
    vis->addWidget(setvisok);
    outer->addWidget(SetVisiblityFrame);
    auto* buttons = new QHBoxLayout;
    Reset = Named(new QPushButton(this), QStringLiteral("Reset"), 7070);
    SetVisiblity = Named(new QPushButton(this), QStringLiteral("SetVisiblity"), 7069);
    PrewievL = Named<QPushButton>(new PreviewButton([this](bool stored) { preview(stored); }, this),
                                  QStringLiteral("PrewievL"), SheetPreviewText);
    ok = Named(new QPushButton(this), QStringLiteral("ok"), 286);
    cancel = Named(new QPushButton(this), QStringLiteral("cancel"), 287);
    buttons->addWidget(Reset);
    buttons->addWidget(SetVisiblity);
    buttons->addWidget(PrewievL);
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    outer->addLayout(buttons);
    connect(SetVisiblity, &QPushButton::clicked, this, [this] { SetVisiblity_Click(); });
    connect(setvisok, &QPushButton::clicked, this, [this] { setvisok_Click(); });
    connect(Reset, &QPushButton::clicked, this, [this] { Reset_Click(); });
    connect(ok, &QPushButton::clicked, this, [this] { Ok_Click(); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    SetFormLanguageTexts(*this, c_.texts);
    setWindowTitle(c_.texts.Strings(SheetCaptionText));
    catalogue_ = c_.catalogue ? c_.catalogue() : std::make_unique<DataContainer>();
    Form_Load();
}

OptionalBlankett::~OptionalBlankett() = default;

void OptionalBlankett::showOverlay(QWidget* panel)
{
    panel->setGeometry(rect());
    panel->show();
    panel->raise();
}

void OptionalBlankett::showLabelPanel()
{
    // 1680 twips from the left, a content list's height (315 twips) below the top of the field it names.
    IndataFrame->adjustSize();
    const QWidget* field = FrameBox[std::size_t(ActFrame)];
    const QPoint top = field->mapTo(this, QPoint(0, 0));
    const int x = std::max(0, std::min(1680 / 15, width() - IndataFrame->width()));
    const int y = std::max(0, std::min(top.y() + 315 / 15, height() - IndataFrame->height()));
    IndataFrame->move(x, y);
    IndataFrame->show();
    IndataFrame->raise();
}

void OptionalBlankett::resizeEvent(QResizeEvent* e)
{
    QDialog::resizeEvent(e);
    for (QWidget* panel : {static_cast<QWidget*>(INDATASELECTFRAME), static_cast<QWidget*>(Prew)})
        if (panel->isVisible())
            panel->setGeometry(rect());
}

void OptionalBlankett::Form_Load()
{
    const ProgramSettings& s = c_.settings;
    const QStringList kinds = kindTexts(s, c_.texts, true);
    for (int i = 0; i < Fields; ++i) {
        const auto k = std::size_t(i);
        FrameBox[k]->setTitle(s.BlanketHeader(i));
        FrameBoxVisible[k]->setChecked(s.BlanketHeaderVisible(i) == 1);
        edit_[k] = {s.BlanketHeaderIndex(i, 1), s.BlanketHeaderIndex(i, 2)};
        Multiline[k]->setChecked(s.BlanketHeaderMLine(i) != 0);
        FrameIndata[k]->clear();
        FrameIndata[k]->addItems(kinds);
        FrameIndata[k]->setCurrentIndex(s.BlanketHeaderIndex(i, 0));
    }
    InsetStadard->clear();
    InsetStadard->addItems(kindTexts(s, c_.texts, false));
    ActFrame = 0;
    setvisok_Click();
    IndataFrame->hide();
    INDATASELECTFRAME->hide();
    Prew->hide();
}

void OptionalBlankett::placeFieldsIn(QGridLayout* grid, const std::array<QWidget*, Fields>& boxes,
                                     const std::array<bool, Fields>& visible)
{
    for (int i = 0; i < Fields; ++i)
        grid->removeWidget(boxes[std::size_t(i)]);
    for (int i = 0; i < Fields; ++i) {
        QWidget* box = boxes[std::size_t(i)];
        if (!visible[std::size_t(i)]) {
            box->hide();
            continue;
        }
        const int span = fieldSpan(i, visible);
        grid->addWidget(box, i % 10, i / 10, 1, span);
        box->show();
    }
    for (int column = 0; column < 3; ++column)
        grid->setColumnStretch(column, 1);
}

void OptionalBlankett::layoutFields()
{
    std::array<bool, Fields> visible{};
    std::array<QWidget*, Fields> boxes{};
    for (int i = 0; i < Fields; ++i) {
        // In visibility mode every field is shown, so that it can be switched on again.
        visible[std::size_t(i)] = visibilityMode_ || FrameBoxVisible[std::size_t(i)]->isChecked();
        boxes[std::size_t(i)] = FrameBox[std::size_t(i)];
    }
    placeFieldsIn(fieldsGrid_, boxes, visible);
}

void OptionalBlankett::FrameBox_MouseDown(int i)
{
    if (visibilityMode_)
        return;
    ActFrame = i;
    IndataLabel->setText(c_.texts.Strings(SheetFieldTitleText) + QString::number(i));
    IndataText->setText(FrameBox[std::size_t(i)]->title());
    showLabelPanel();
    IndataText->setFocus();
}

void OptionalBlankett::FrameIndata_Click(int i)
{
    ActFrame = i;
    if (FrameIndata[std::size_t(i)]->currentIndex() != 15)
        return;
    SelecedIndata->clear();
    for (int n = 1; n <= Variables; ++n)
        SelecedIndata->addItem(catalogue_->Name(n));
    if (edit_[std::size_t(i)][0] > 0) {
        const int direction = edit_[std::size_t(i)][1];
        if (direction >= 0 && direction < 4)
            Direction[std::size_t(direction)]->setChecked(true);
        SelecedIndata->setCurrentRow(edit_[std::size_t(i)][0] - 1);
    }
    showOverlay(INDATASELECTFRAME);
}

void OptionalBlankett::SelecedIndataIndex_Change()
{
    bool read = false;
    const int n = SelecedIndataIndex->text().toInt(&read);
    if (!read || n < 1 || n > DataContainer::TotalNr) {
        SelecedIndataValue->clear();
        return;
    }
    // The catalogue's relation types are empty; its facade values (value kind 4) are the ones kept by
    // compass direction, so they offer the direction as well. Otherwise the value shown would be the east
    // facade's while the field stores and prints the chosen option's.
    const int type = catalogue_->RelType1(n);
    const bool byDirection = (type >= 6 && type <= 9) || catalogue_->ActValue(n) == 4;
    int direction = 1;
    DirsFrame->setVisible(byDirection);
    if (byDirection)
        for (int k = 0; k < 4; ++k)
            if (Direction[std::size_t(k)]->isChecked())
                direction = k;
    SelecedIndataValue->setText(catalogue_->FormatedValue(n, direction, 1, 1, 0, 1, 1));
}

void OptionalBlankett::SetVisiblity_Click()
{
    visibilityMode_ = true;
    for (int i = 0; i < Fields; ++i) {
        FrameBoxVisible[std::size_t(i)]->show();
        FrameIndata[std::size_t(i)]->hide();
        Multiline[std::size_t(i)]->hide();
    }
    layoutFields();
    SetVisiblityFrame->show();
    IndataFrame->hide();
}

void OptionalBlankett::setvisok_Click()
{
    visibilityMode_ = false;
    for (int i = 0; i < Fields; ++i) {
        FrameBoxVisible[std::size_t(i)]->hide();
        FrameIndata[std::size_t(i)]->show();
        // The last row's fields have no multi-line box; their flag is kept all the same.
        Multiline[std::size_t(i)]->setVisible(i % 10 != 9);
    }
    layoutFields();
    SetVisiblityFrame->hide();
    // Back to editing labels: the label panel of the field last chosen.
    showLabelPanel();
}

void OptionalBlankett::preview(bool stored)
{
    const ProgramSettings& s = c_.settings;
    std::array<bool, Fields> visible{};
    std::array<QWidget*, Fields> boxes{};
    for (int i = 0; i < Fields; ++i) {
        const auto k = std::size_t(i);
        visible[k] = stored ? s.BlanketHeaderVisible(i) == 1 : FrameBoxVisible[k]->isChecked();
        boxes[k] = PrewFrB[k];
        if (!visible[k])
            continue;
        const int kind = stored ? s.BlanketHeaderIndex(i, 0) : FrameIndata[k]->currentIndex();
        const int variable = stored ? s.BlanketHeaderIndex(i, 1) : edit_[k][0];
        const int direction = stored ? s.BlanketHeaderIndex(i, 2) : edit_[k][1];
        PrewFrB[k]->setTitle(stored ? s.BlanketHeader(i) : FrameBox[k]->title());
        PreFrBC[k]->setText(c_.value ? c_.value(kind, variable, direction) : QString());
    }
    placeFieldsIn(previewGrid_, boxes, visible);
    showOverlay(Prew);
}

void OptionalBlankett::Reset_Click()
{
    if (c_.prompt.message(c_.texts.Strings(SheetResetQuestionText), Buttons::YesNo, Icon::Question,
                          c_.texts.Strings(SheetResetTitleText))
        != Answer::Yes)
        return;
    ResetBlanket(c_.settings, c_.texts);
    Form_Load();
}

void OptionalBlankett::Ok_Click()
{
    ProgramSettings& s = c_.settings;
    for (int i = 0; i < Fields; ++i) {
        const auto k = std::size_t(i);
        s.setBlanketHeader(i, FrameBox[k]->title());
        s.setBlanketHeaderVisible(i, FrameBoxVisible[k]->isChecked() ? 1 : 0);
        s.setBlanketHeaderIndex(i, 0, std::int16_t(FrameIndata[k]->currentIndex()));
        s.setBlanketHeaderIndex(i, 1, std::int16_t(edit_[k][0]));
        s.setBlanketHeaderIndex(i, 2, std::int16_t(edit_[k][1]));
        s.setBlanketHeaderMLine(i, Multiline[k]->isChecked() ? 1 : 0);
    }
    accept();
}

}  // namespace kr7
