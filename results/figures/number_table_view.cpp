/*
 * Builds one panel of energy figures: coloured groups of rows with a day, a night and a whole-day
 * value, two net-need rows below, a floating explanation box and a help panel. The constructor
 * creates the widgets, and later calls only refill, recolour, show or hide them. Dataval_Click
 * fills the table and keeps its source, column, unit and builder, which the pointer handling needs
 * afterwards. Pointer events on the watched widgets pass through eventFilter to ShowFulltext,
 * which explains the figure under the pointer from that kept state. Help clicks go through signals
 * to showHelp, and closeHelp hands the keyboard focus back.
 */
#include "results/figures/number_table_view.h"

#include "model/results/figures_refresh.h"

#include "core/base/errors.h"
#include "core/base/prompt.h"
#include "core/base/texts.h"
#include "core/settings/program_settings.h"
#include "core/ui/form_translation.h"
#include "model/results/resultat.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QHBoxLayout>
#include <QRegularExpression>
#include <QVBoxLayout>

#include <algorithm>

namespace kr7 {

namespace {

// Index 0 is day, 1 night and 2 the whole day, the same order as Row::values. Each string is the
// front part of an object name: row 5 has the labels Resdag_E_5, Resnatt_E_5 and Restot_E_5, which
// cell() can look up.
const char* const ValueArrays[3] = {"Resdag_E", "Resnatt_E", "Restot_E"};
const char* const NetArrays[3] = {"Resdag_N", "Resnatt_N", "Restot_N"};

// The question-mark caption of the help buttons.
constexpr int HelpButtonText = 2283;

// QColor::name() gives #rrggbb, so HeatingColour with black text becomes "background-color:
// #ffc0c0; color: #000000;".
QString colourSheet(const QColor& background, const QColor& text)
{
    return QStringLiteral("background-color: %1; color: %2;").arg(background.name(), text.name());
}

const QColor HeatingColour(255, 192, 192);
const QColor ElectricityColour(176, 255, 176);
const QColor CoolingColour(192, 192, 255);
const QColor FreeHeatColour(255, 255, 128);
const QColor PrimaryColour(192, 255, 255);
const QColor Red(255, 0, 0);
const QColor Green(0, 128, 0);
const QColor NotChecked(208, 208, 208);

// The minimum width keeps the three value columns from shrinking when their texts are short or
// still empty.
QLabel* valueLabel(QWidget* parent, const QString& name)
{
    auto* l = Named(new QLabel(parent), name);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setMinimumWidth(70);
    l->setAutoFillBackground(true);
    l->setContentsMargins(4, 0, 4, 0);
    return l;
}

}  // namespace

NumberTableView::NumberTableView(Prompt& prompt, const Texts& texts, QWidget* parent)
    : QWidget(parent), prompt_(prompt), texts_(texts)
{
    setObjectName(QStringLiteral("ViewResInSiff"));
    // Without tracking Qt sends move events only while a button is held, and mouseMoveEvent would
    // not notice the pointer passing over the background.
    setMouseTracking(true);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(4, 4, 4, 4);

    auto* table = Named(new QWidget(this), QStringLiteral("EnergiInSiff"));
    table_ = table;
    auto* grid = new QGridLayout(table);
    grid->setHorizontalSpacing(2);
    grid->setVerticalSpacing(1);
    grid->setContentsMargins(0, 0, 0, 0);
    heading_ = Named(new QLabel(table), QStringLiteral("Gruppnamn_4"));
    heading_->setProperty("DataText", true);  // the heading names the view and its unit
    QFont bold = heading_->font();
    bold.setBold(true);
    heading_->setFont(bold);
    grid->addWidget(heading_, 0, 0, 1, 6);
    // One caption number for each value column, in the order day, night, whole day. The net-need
    // panel further down uses the same three.
    const int forkText[3] = {481, 480, 2872};
    for (int c = 0; c < 3; ++c) {
        auto* f = Named(new QLabel(table), QStringLiteral("fork_%1").arg(14 - c), forkText[c]);
        f->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(f, 1, 3 + c);
    }

    // Grid row 0 holds the heading and row 1 the column captions. addGroup advances gridRow by the
    // rows it adds: the first group has six, takes grid rows 2 to 7 and leaves 8 for the next.
    int gridRow = 2;
    addGroup(grid, gridRow, 2888, HeatingColour, {0, 1, 2, 20, 3, 4});
    addGroup(grid, gridRow, 2887, ElectricityColour, {5, 6, 7, 8, 9, 10, 40, 11});
    addGroup(grid, gridRow, 2886, CoolingColour, {12, 13, 14, 15});
    addGroup(grid, gridRow, 8305, FreeHeatColour, {36, 37});
    addGroup(grid, gridRow, 8306, CoolingColour, {38});
    addGroup(grid, gridRow, 8307, PrimaryColour, {16, 17, 18, 19});
    addGroup(grid, gridRow, 8308, Red, {21}, true);
    // These two rows differ in colour from the group they stand in. The calls must follow
    // addGroup, which creates the rows and paints them in the group colour; before it, rows_.at()
    // would throw.
    setRowColour(20, Red, Qt::white);
    setRowColour(40, FreeHeatColour, Qt::black);
    bbrShape_ = Named(new QFrame(table), QStringLiteral("BBRShape"));
    bbrShape_->setFixedHeight(4);
    bbrShape_->setStyleSheet(colourSheet(QColor(255, 128, 128), Qt::black));
    grid->addWidget(bbrShape_, gridRow++, 0, 1, 6);
    grid->setColumnStretch(1, 1);
    outer->addWidget(table);

    // The explanation box floats over the table beside the figure under the pointer.
    fullTextBox_ = Named(new QFrame(table), QStringLiteral("Full_text_box"));
    // The box is a child of the table but is not added to its grid, so the layout leaves it alone.
    // Sharing the parent with the value labels also means that their geometry() can be used
    // directly to place it.
    fullTextBox_->setFrameShape(QFrame::Box);
    fullTextBox_->setAutoFillBackground(true);
    auto* boxLayout = new QHBoxLayout(fullTextBox_);
    boxLayout->setContentsMargins(3, 1, 3, 1);
    fullText_ = Named(new QLabel(fullTextBox_), QStringLiteral("Full_text"));
    fullText_->setProperty("DataText", true);
    boxLayout->addWidget(fullText_);
    fullTextBox_->hide();
    // The table is watched itself so that moving into the gaps between cells hides the box;
    // eventFilter finds no matching row for it and falls through to its last lines. The loop below
    // must run after the last addGroup, or later rows would get no explanation box.
    table->setMouseTracking(true);
    table->installEventFilter(this);
    for (auto& [number, row] : rows_) {
        for (QLabel* v : row.values)
            v->installEventFilter(this);
        row.desc->installEventFilter(this);
        row.help->installEventFilter(this);
    }
    // Searches only below the table, so the captions of the net-need panel are not included. A
    // caption matches no row in eventFilter, and entering it therefore hides the box.
    for (QLabel* f : table->findChildren<QLabel*>(QRegularExpression(QStringLiteral("^fork_"))))
        f->installEventFilter(this);

    // The building's net need: row 0 the cooling need, row 1 the heating need, each under its own caption.
    netNeedLabel_ = Named(new QLabel(this), QStringLiteral("BuildingNetNeedLabel"), 8309);
    netNeedLabel_->setFont(bold);
    outer->addWidget(netNeedLabel_);
    netNeedPanel_ = Named(new QWidget(this), QStringLiteral("BuildingNetNeed"));
    auto* net = new QGridLayout(netNeedPanel_);
    net->setContentsMargins(0, 0, 0, 0);
    net->setHorizontalSpacing(2);
    netHeading_ = Named(new QLabel(netNeedPanel_), QStringLiteral("Gruppnamn_3"));
    netHeading_->setProperty("DataText", true);
    net->addWidget(netHeading_, 0, 0, 1, 5);
    for (int c = 0; c < 3; ++c) {
        auto* f = Named(new QLabel(netNeedPanel_), QStringLiteral("fork_%1").arg(11 - c), forkText[c]);
        f->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        net->addWidget(f, 1, 2 + c);
    }
    const int netText[2] = {1497, 1500};  // cooling need, heating need
    // Index r ties together the caption, the help button, the values and the need read in
    // Dataval_Click: 0 is cooling and 1 heating throughout. These labels get no event filter, so
    // they bring up no explanation box.
    for (int r = 0; r < 2; ++r) {
        Row& row = netNeed_[r];
        row.desc = Named(new QLabel(netNeedPanel_), QStringLiteral("Desc_N_%1").arg(r), netText[r]);
        row.help = Named(new QPushButton(netNeedPanel_), QStringLiteral("Help_N_%1").arg(r), HelpButtonText);
        row.help->setFixedSize(22, 18);
        connect(row.help, &QPushButton::clicked, this, [this, r] { emit netNeedHelpRequested(r); });
        net->addWidget(row.desc, 2 + r, 0);
        net->addWidget(row.help, 2 + r, 1);
        for (int c = 0; c < 3; ++c) {
            row.values[c] = valueLabel(netNeedPanel_, QStringLiteral("%1_%2").arg(QLatin1String(NetArrays[c])).arg(r));
            row.values[c]->setProperty("DataText", true);
            net->addWidget(row.values[c], 2 + r, 2 + c);
        }
    }
    net->setColumnStretch(0, 1);
    outer->addWidget(netNeedPanel_);

    helpMenu_ = Named(new QFrame(this), QStringLiteral("HelpMenu"));
    helpMenu_->setFrameShape(QFrame::Box);
    auto* help = new QVBoxLayout(helpMenu_);
    helpHeading_ = Named(new QLabel(helpMenu_), QStringLiteral("HelpText_1"));
    helpHeading_->setFont(bold);
    helpText_ = Named(new QLabel(helpMenu_), QStringLiteral("HelpText_0"));
    helpText_->setWordWrap(true);
    auto* helpCancel = Named(new QPushButton(helpMenu_), QStringLiteral("HelpCancel"), 9432);
    connect(helpCancel, &QPushButton::clicked, this, [this] { closeHelp(); });
    // The panel takes the keyboard while it shows: Escape and Return close it as its Cancel does.
    helpCancel_ = helpCancel;
    // Keys are handled only for the button, which showHelp gives the focus. The frame and its two
    // labels are watched for mouse releases, so a click anywhere on them closes the panel too.
    helpCancel->installEventFilter(this);
    helpMenu_->installEventFilter(this);
    helpHeading_->installEventFilter(this);
    helpText_->installEventFilter(this);
    help->addWidget(helpHeading_);
    help->addWidget(helpText_);
    help->addWidget(helpCancel, 0, Qt::AlignRight);
    helpMenu_->hide();
    outer->addWidget(helpMenu_);
    connect(this, &NumberTableView::rowHelpRequested, this, &NumberTableView::HelpE_Click);
    connect(this, &NumberTableView::netNeedHelpRequested, this, &NumberTableView::Help_N_Click);
    outer->addStretch(1);
    // Stands last because it is given the whole view, whose widgets must all exist by then.
    SetFormLanguageTexts(*this, texts_);
}

// Adds one group from gridRow downwards and leaves gridRow at the first free grid row. The group
// label spans as many grid rows as there are numbers in the list. A number may belong to one group
// only, since rows_ holds a single set of widgets for each number.
void NumberTableView::addGroup(QGridLayout* grid, int& gridRow, int labelText, const QColor& colour,
                               std::initializer_list<int> rows, bool whiteText)
{
    QWidget* table = grid->parentWidget();
    const QColor text = whiteText ? QColor(Qt::white) : QColor(Qt::black);
    auto* label = Named(new QLabel(table), QStringLiteral("GroupLabel_%1").arg(labelText), labelText);
    label->setStyleSheet(colourSheet(colour, text));
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setWordWrap(true);
    label->setContentsMargins(4, 0, 4, 0);
    grid->addWidget(label, gridRow, 0, static_cast<int>(rows.size()), 1);
    for (int number : rows) {
        Row& row = rows_[number];
        // A number without a definition still gets its row, with 0 as the caption's text number.
        const figures::NumberTableRow* def = figures::FindNumberTableRow(number);
        row.desc = Named(new QLabel(table), QStringLiteral("Desc_E_%1").arg(number), def ? def->textNumber : 0);
        row.desc->setContentsMargins(4, 0, 4, 0);
        row.help = Named(new QPushButton(table), QStringLiteral("HelpE_%1").arg(number), HelpButtonText);
        row.help->setFixedSize(22, 18);
        connect(row.help, &QPushButton::clicked, this, [this, number] { emit rowHelpRequested(number); });
        grid->addWidget(row.desc, gridRow, 1);
        grid->addWidget(row.help, gridRow, 2);
        for (int c = 0; c < 3; ++c) {
            row.values[c] = valueLabel(table, QStringLiteral("%1_%2").arg(QLatin1String(ValueArrays[c])).arg(number));
            row.values[c]->setProperty("DataText", true);
            grid->addWidget(row.values[c], gridRow, 3 + c);
        }
        // The rows of a group share this one label. placeRows hides it with row 38, and
        // Dataval_Click recolours it with the regulation row.
        row.band = label;
        setRowColour(number, colour, text);
        ++gridRow;
    }
}

// Paints the caption and the three values but not the group label, which callers set through
// row.band. The number must have been added by addGroup, as at() throws std::out_of_range
// otherwise. ShowFulltext copies the value label's sheet, so the explanation box follows these
// colours.
void NumberTableView::setRowColour(int number, const QColor& background, const QColor& text)
{
    Row& row = rows_.at(number);
    row.desc->setStyleSheet(colourSheet(background, text));
    for (QLabel* v : row.values)
        v->setStyleSheet(colourSheet(background, text));
}

// The grid gives hidden widgets no room, so the rows below move up when a row is hidden.
void NumberTableView::setRowVisible(int number, bool visible)
{
    Row& row = rows_.at(number);
    row.desc->setVisible(visible);
    row.help->setVisible(visible);
    for (QLabel* v : row.values)
        v->setVisible(visible);
}

// Finds a label by its object name at any depth below the view: cell("Resdag_E", 5) looks for
// Resdag_E_5. The result is null when no label has that name.
QLabel* NumberTableView::cell(const char* array, int row) const
{
    return findChild<QLabel*>(QStringLiteral("%1_%2").arg(QLatin1String(array)).arg(row));
}

// Each text number becomes one line of the help text, in the order of the list.
void NumberTableView::showHelp(const QList<int>& texts)
{
    helpHeading_->setText(texts_.Strings(7046));
    QStringList lines;
    for (int n : texts)
        lines.append(texts_.Strings(n));
    helpText_->setText(lines.join(u'\n'));
    helpMenu_->show();
    helpMenu_->raise();
    // The "?" that opened it gets the focus back when it closes.
    helpOpener_ = QApplication::focusWidget();
    // The opener has to be read before this line. Afterwards focusWidget() would give the Cancel
    // button, and closeHelp would try to return the focus to a button it has just hidden.
    helpCancel_->setFocus(Qt::OtherFocusReason);
}

void NumberTableView::closeHelp()
{
    // Read before hide(), because hiding a widget that holds the focus makes Qt move it elsewhere.
    // If the user has already moved the focus out of the panel, it stays where it is.
    const bool hadFocus = helpMenu_->isAncestorOf(QApplication::focusWidget());
    helpMenu_->hide();
    if (hadFocus && helpOpener_ && isAncestorOf(helpOpener_))
        helpOpener_->setFocus(Qt::OtherFocusReason);
}

void NumberTableView::HelpE_Click(int row)
{
    showHelp(figures::RowHelpTexts(row));
}

void NumberTableView::Help_N_Click(int index)
{
    showHelp(figures::NetNeedHelpTexts(index));
}

// A solar collector or district cooling quantity of exactly zero counts as absent, since both
// tests ask for more than 0.
void NumberTableView::placeRows(const ResultatClass& latest, bool solarCellsInUse)
{
    // The rows' places are the grid's; which optional rows show is the row layout's decision.
    const figures::RowPlaces places = figures::PlaceRows(latest.PrimEnergy_SolarCollector()->Ene(0) > 0, solarCellsInUse,
                                                         latest.CoolDistrict()->Ene(0) > 0);
    setRowVisible(20, places.solarCollectorRow);
    setRowVisible(40, places.solarCellRow);
    // Row 38 is alone in its group, so its visibility decides that of the group label; rows 20 and
    // 40 share their groups with rows that stay. isVisibleTo(this) is used below because
    // isVisible() is false for every child while the view itself is hidden, which would drop the
    // label wrongly.
    setRowVisible(38, places.districtCoolingRow);
    // A group without rows keeps no label.
    rows_.at(38).band->setVisible(rows_.at(38).desc->isVisibleTo(this));
}

// Shows one result in the table. A column of 0 or more picks one of several sets, while a negative
// one means a single set, which ShowFulltext passes on as no slot.
void NumberTableView::Dataval_Click(const figures::NumberTableSource& source, int column, const QString& heading,
                                    const QString& unitText)
{
    // Without the settings, a result and a number format there is nothing to show.
    if (!source.settings || !source.latest || !source.numberText)
        return;
    // A box from the table shown before would keep that table's figure and unit (an energy unit
    // over a power table): the pointer's next move shows the new one.
    hideFulltext();
    shownSource_ = source;
    shownColumn_ = column;
    unitText_ = unitText;
    // The builder that fills the rows is kept for ShowFulltext, so explanations come from the same
    // state as the figures. emplace destroys the builder of the former table, so no reference to
    // that one may be held across this call.
    shownState_.emplace(source);
    figures::NumberTableBuilder& builder = *shownState_;
    try {
        heading_->setText(heading);
        netHeading_->setText(heading);
        // Rows are filled in the order this list gives, not in the order of rows_, with one
        // builder for all of them. Each number in it must have been added by addGroup: at() throws
        // std::out_of_range, which the catch below does not take.
        for (const std::int16_t number : figures::NumberTableFillOrder()) {
            const FysikalPtr quantity = figures::GetObject(*source.latest, number);
            const figures::RowTexts t = builder.set_2_rad(column, number, quantity.get(), &prompt_);
            Row& row = rows_.at(number);
            // The regulation row shows its edition, its requirement and the building's value as they
            // stand, under the day, night and total headings.
            row.values[0]->setText(t.day);
            row.values[1]->setText(t.night);
            row.values[2]->setText(t.total);
            // The answer has three states: true paints green, false red, and no value paints row
            // 21 grey while other rows keep their colours. Colours outlast a call, so every
            // outcome has to repaint the row, its group label and the bar, or the verdict on the
            // former table would remain.
            if (t.requirementMet) {
                const bool met = *t.requirementMet;
                setRowColour(21, met ? Green : Red, Qt::white);
                row.band->setStyleSheet(colourSheet(met ? Green : Red, Qt::white));
                bbrShape_->setStyleSheet(colourSheet(met ? QColor(192, 255, 192) : QColor(255, 128, 128), Qt::black));
            } else if (number == 21) {
                // A result the regulation check never judged is neither met nor failed.
                setRowColour(21, NotChecked, Qt::black);
                row.band->setStyleSheet(colourSheet(NotChecked, Qt::black));
                bbrShape_->setStyleSheet(colourSheet(NotChecked, Qt::black));
            }
        }
        // Only the value 1 shows the net need. Otherwise its labels are hidden without being
        // refilled.
        const bool showNet = source.settings->ShowBuildingNetNeed == 1;
        netNeedPanel_->setVisible(showNet);
        netNeedLabel_->setVisible(showNet);
        if (showNet) {
            // The order must match netText in the constructor, cooling first and heating second.
            const FysikalPtr needs[2] = {source.latest->BuildingCool(), source.latest->BuildingHeat()};
            for (int r = 0; r < 2; ++r) {
                const figures::RowTexts t = builder.set_2_rad_netto(column, r, needs[r].get());
                netNeed_[r].values[0]->setText(t.day);
                netNeed_[r].values[1]->setText(t.night);
                netNeed_[r].values[2]->setText(t.total);
            }
        }
    } catch (const RuntimeError& e) {
        // An error ends the fill at the point where it arose and is reported to the user instead
        // of reaching the caller.
        prompt_.message(texts_.Strings(1307) + e.description(), Buttons::Ok, Icon::Information,
                        QStringLiteral("ResSiff-dataval"));
    }
}

void NumberTableView::hideFulltext() { fullTextBox_->hide(); }

// Here column 0 is the whole day, 1 the day and 2 the night, unlike the order in Row::values.
// Until the first Dataval_Click there is no source and the call does nothing; the builder is set
// together with the source, so testing the source covers both.
void NumberTableView::ShowFulltext(int column, int number)
{
    if (column < 0 || column > 2 || !shownSource_ || !rows_.count(number))
        return;
    const Row& row = rows_.at(number);
    // Several sets shown: the table's set; one set: the latest result.
    const std::optional<int> slot = shownColumn_ >= 0 ? std::optional<int>(shownColumn_) : std::nullopt;
    std::optional<QString> text;
    try {
        text = figures::FullText(*shownSource_, *shownState_, column, number, slot, unitText_);
    } catch (const RuntimeError&) {
        text.reset();  // a figure beyond a float has no explanation to give
    }
    // The box takes the row's colours, or white when the row has no figure to explain.
    const QString sheet = text ? row.values[2]->styleSheet() : colourSheet(Qt::white, Qt::black);
    fullTextBox_->setStyleSheet(sheet);
    fullText_->setText(text.value_or(QString()));
    fullText_->setAlignment((column == 1 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
    // Must come after the new text is set, because the position below depends on the box's width.
    fullTextBox_->adjustSize();
    // Whole day: to the left of its figure; day part: to the right of its figure; night part: to the left
    // of its figure; always level with the row.
    const QRect cell = row.values[column == 0 ? 2 : column - 1]->geometry();
    // A night figure starting at x = 300 with a box 120 wide puts the box at 180. With a box 350
    // wide the sum is -50, which std::max raises to 0 so that the text does not begin outside the
    // table. QRect::right() is the last pixel inside the label, hence the + 1 for the day figure.
    const int left = column == 1 ? cell.right() + 1 : cell.left() - fullTextBox_->width();
    fullTextBox_->move(std::max(0, left), cell.top());
    // showHelpBox is an optional callback: when none is set the box is shown, otherwise its answer
    // decides.
    fullTextBox_->setVisible(!showHelpBox || showHelpBox());
    fullTextBox_->raise();
}

// Qt also passes up moves that a child has ignored, so arriving here does not prove that the
// pointer is on bare background; childAt() settles that.
void NumberTableView::mouseMoveEvent(QMouseEvent* event)
{
    // On the panel's background, beside the table and the net-need rows, the explanation box and the
    // duration choice go, as over a help button.
    if (!childAt(event->position().toPoint())) {
        hideFulltext();
        emit pointerOverHelp();
    }
    QWidget::mouseMoveEvent(event);
}

void NumberTableView::HelpText_Click(int) { closeHelp(); }

void NumberTableView::HelpMenu_Click() { closeHelp(); }

// Watches the table's widgets and the help panel. Returning true stops an event, which happens
// only for the closing keys; the false returns let the widget handle it as usual.
bool NumberTableView::eventFilter(QObject* watched, QEvent* event)
{
    if ((event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride) && watched == helpCancel_) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Escape || key == Qt::Key_Return || key == Qt::Key_Enter) {
            // One key stroke can arrive first as ShortcutOverride and then as KeyPress. Accepting
            // the first keeps a shortcut elsewhere from taking the key, and closing waits for the
            // second so that it happens once.
            event->accept();
            if (event->type() == QEvent::KeyPress)
                closeHelp();
            return true;
        }
    }
    if (event->type() == QEvent::MouseButtonRelease && watched == helpMenu_) {
        HelpMenu_Click();
        return false;
    }
    if (event->type() == QEvent::MouseButtonRelease && (watched == helpText_ || watched == helpHeading_)) {
        HelpText_Click(watched == helpText_ ? 0 : 1);
        return false;
    }
    // The pointer leaving a figure or the table takes the box with it; entering the next figure
    // shows that figure's box again.
    if (event->type() == QEvent::Leave) {
        hideFulltext();
        return false;
    }
    if (event->type() != QEvent::Enter && event->type() != QEvent::MouseMove)
        return QWidget::eventFilter(watched, event);
    for (const auto& [number, row] : rows_) {
        for (int c = 0; c < 3; ++c) {
            if (watched == row.values[c]) {
                // Value labels run day, night, whole day; the box's columns whole day, day, night.
                static constexpr int boxColumn[3] = {1, 2, 0};
                // This mapping is the reverse of the one in ShowFulltext, and the two must change
                // together. The whole-day label has c = 2, gives column 0, and ShowFulltext turns
                // that back into values[2].
                ShowFulltext(boxColumn[c], number);
                return false;
            }
        }
        if (watched == row.help) {
            hideFulltext();
            emit pointerOverHelp();
            return false;
        }
    }
    // Reached for watched widgets that are neither a figure nor a row's help button, such as the
    // row captions, the column captions and the table's own background.
    hideFulltext();
    return false;
}

}  // namespace kr7
