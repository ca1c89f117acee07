/*
 * Two dialogs on airing: one edits the project's temperatures, opening degrees and mode with a
 * diagram for day and night, the other the percentage increases of one day type. Show copies the
 * owner's data into work_, the boxes are bound to that copy, and ok() writes it back once its
 * checks have passed, so cancelling leaves the owner's data as it was. Both reach that data
 * through functions given to the constructor, fetched anew at each use. A flag, closed_ in the
 * first dialog and open_ in the second, keeps the owner's closing callback to one run per opening.
 */
#include "input/climate_control/window_airing.h"

#include "core/base/message_boxes.h"
#include "core/base/prompt.h"
#include "core/base/texts.h"
#include "core/numbers/number_format.h"
#include "core/ui/binding.h"
#include "core/ui/form_translation.h"
#include "model/project/input_ranges.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>

namespace kr7 {

// The opening degree against the indoor temperature for one part of the day: flat at the low degree up to
// the low temperature, a straight line up to the high degree at the high temperature, flat beyond.
class AiringDiagram : public QWidget {
public:
    explicit AiringDiagram(QWidget* parent) : QWidget(parent) { setMinimumSize(260, 110); }
    // Takes the values as typed, in any order and size; paintEvent copes with a low temperature
    // above the high one and with degrees outside 0..1.
    void set(double low, double high, double lowDegree, double highDegree)
    {
        low_ = low, high_ = high, lowDegree_ = lowDegree, highDegree_ = highDegree;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        // The axis reaches 4 degrees beyond both temperatures, so it spans at least 8 and the
        // division in at() never meets zero, even when the two are equal. Min and max are needed
        // because the low one can exceed the high one while the user types: 25 and 2 give an axis
        // from -2 to 29.
        const double left = std::min(low_, high_) - 4, right = std::max(low_, high_) + 4;
        const double w = width() - 20, h = height() - 20;
        // Maps a temperature and a degree to pixels inside a 10 pixel margin, degree 1 at the top.
        // At 260 x 110 pixels with 20 and 25 the axis runs from 16 to 29, so 20 lies at 10 + 4/13
        // x 240 = 83.8; degree 0.25 lies at 10 + 0.75 x 90 = 77.5. A degree outside 0..1 is drawn
        // at the nearer edge.
        auto at = [&](double t, double degree) {
            return QPointF(10 + (t - left) / (right - left) * w, 10 + (1.0 - std::clamp(degree, 0.0, 1.0)) * h);
        };
        p.setPen(QPen(Qt::gray, 1, Qt::DotLine));
        p.drawLine(at(low_, 0), at(low_, 1));
        p.drawLine(at(high_, 0), at(high_, 1));
        p.drawLine(at(left, 1), at(right, 1));
        p.setPen(QPen(palette().color(QPalette::WindowText), 1));
        p.drawLine(at(left, 0), at(right, 0));
        p.drawLine(at(left, 0), at(left, 1));
        // The curve is drawn last so that it covers the axes and the dotted guides where it runs
        // along them, as at degree 0 or 1.
        p.setPen(QPen(Qt::blue, 2));
        const QPointF curve[4] = {at(left, lowDegree_), at(low_, lowDegree_), at(high_, highDegree_),
                                  at(right, highDegree_)};
        p.drawPolyline(curve, 4);
    }

private:
    // Placeholders until the first set(); the form's Load passes the real values before its Show
    // makes the window visible.
    double low_ = 20, high_ = 25, lowDegree_ = 0, highDegree_ = 0;
};

namespace {

// The opening-degree boxes föd(0..3): day high, day low, night high, night low, kept in the record by
// (0 the high temperature, 1 the low; 0 day, 1 night).
float& degree(FönsteröppningarRecord& r, int i) { return r.Öppningsgr(i % 2, i / 2); }

// Why the 10-15 °C row of the airing increases takes no input.
constexpr int RowNotKeptTip = 9159;

}  // namespace

// Builds the widgets and binds them to work_; the project's values arrive with Load. The hooks
// openIncreases, centerInMain, lowestAllowed, changed and closed may be empty and are tested
// before use, but project is called untested and must be set.
FönsteröppningarForm::FönsteröppningarForm(AiringHooks hooks, Prompt& prompt, const Texts& texts, QWidget* parent)
    : QDialog(parent), hooks_(std::move(hooks)), prompt_(prompt), texts_(texts), fields_(prompt, texts, this)
{
    setObjectName(QStringLiteral("FönsteröppningarForm"));
    setProperty("Tag", 1162);
    auto* page = new QVBoxLayout(this);
    auto* explain = Named(new QLabel(this), QStringLiteral("Label1"), 1155);
    explain->setWordWrap(true);
    page->addWidget(explain);

    auto* grid = new QGridLayout;
    grid->addWidget(Named(new QLabel(this), QStringLiteral("Label7"), 1152), 0, 0);
    for (int part = 0; part < 2; ++part) {
        auto* name = Named(new QLabel(this), QString::fromLatin1(part == 0 ? "Label4" : "Label5"), part == 0 ? 1154 : 1153);
        QFont bold = name->font();
        bold.setBold(true);
        name->setFont(bold);
        grid->addWidget(name, 1 + 2 * part, 1);
        auto* boxes = new QVBoxLayout;
        for (int level = 0; level < 2; ++level) {
            // Box 2 * part + level: the upper box of each part holds the degree at the high
            // temperature, the lower one that at the low temperature. The night's lower box is 2 *
            // 1 + 1 = 3, which degree() finds at (1, 1).
            const int i = 2 * part + level;
            föd_[std::size_t(i)] = Named(new QLineEdit(this), QStringLiteral("föd_%1").arg(i));
            föd_[std::size_t(i)]->setMaximumWidth(70);
            boxes->addWidget(föd_[std::size_t(i)]);
            // The stretch between the two boxes pushes them to the top and bottom of the row,
            // level with the high and low ends of the diagram beside them.
            if (level == 0)
                boxes->addStretch(1);
        }
        grid->addLayout(boxes, 2 + 2 * part, 0);
        diagram_[std::size_t(part)] = Named(new AiringDiagram(this), QString::fromLatin1(part == 0 ? "Shape1" : "Shape2"));
        grid->addWidget(diagram_[std::size_t(part)], 2 + 2 * part, 1);
    }
    auto* temps = new QHBoxLayout;
    TempLow_ = Named(new QLineEdit(this), QStringLiteral("TempLow"));
    TempHigh_ = Named(new QLineEdit(this), QStringLiteral("TempHigh"));
    for (QLineEdit* b : {TempLow_, TempHigh_})
        b->setMaximumWidth(70);
    temps->addWidget(Named(new QLabel(this), QStringLiteral("Label8"), 1151));
    temps->addWidget(TempLow_);
    temps->addWidget(Named(new QLabel(this), QStringLiteral("Label3"), 3140));
    temps->addStretch(1);
    temps->addWidget(Named(new QLabel(this), QStringLiteral("Label9"), 1150));
    temps->addWidget(TempHigh_);
    temps->addWidget(Named(new QLabel(this), QStringLiteral("Label6"), 3140));
    grid->addLayout(temps, 5, 1);
    grid->addWidget(Named(new QLabel(this), QStringLiteral("Label2"), 1050), 6, 1, Qt::AlignHCenter);
    grid->setColumnStretch(1, 1);
    page->addLayout(grid, 1);

    auto* modes = new QGridLayout;
    const int modeText[2] = {1149, 1148};
    for (int i = 0; i < 2; ++i) {
        // The button's index is the value ok() stores as typ, so the order of the two matters to
        // the saved record.
        tmode_[std::size_t(i)] = Named(new QRadioButton(this), QStringLiteral("tmode_%1").arg(i), modeText[i]);
        modes->addWidget(tmode_[std::size_t(i)], i, 0);
        auto* ask = Named(new QPushButton(QStringLiteral("?"), this), QStringLiteral("ask_%1").arg(i));
        ask->setFixedWidth(ask->fontMetrics().horizontalAdvance(QStringLiteral("??")) + 16);
        modes->addWidget(ask, i, 1);
        onClick(ask, [this, i] { MessageBoxes::ShowInfobox(prompt_, texts_, texts_.Strings(i == 0 ? 1156 : 1157)); });
    }
    modes->setColumnStretch(0, 1);
    page->addLayout(modes);

    auto* buttons = new QHBoxLayout;
    auto* increases = Named(new QPushButton(this), QStringLiteral("Increases"), 1116);
    buttons->addWidget(increases);
    buttons->addStretch(1);
    auto* okButton = Named(new QPushButton(this), QStringLiteral("ok"), 247);
    auto* cancel = Named(new QPushButton(this), QStringLiteral("cancel"), 246);
    cancel->setProperty("CancelsInput", true);
    buttons->addWidget(okButton);
    buttons->addWidget(cancel);
    page->addLayout(buttons);

    // The setter writes to work_, not to the project, and the text is made from the float, the
    // type the value is stored in here.
    fields_.add(
        TempLow_, 1151, input_ranges::AiringTemperature.min, input_ranges::AiringTemperature.max, [this] { return double(work_.TempLow); }, [this](double v) { work_.TempLow = float(v); },
        [](double v) { return PlainText(DynamicValue(float(v)), QLocale()); });
    fields_.add(
        TempHigh_, 1150, input_ranges::AiringTemperature.min, input_ranges::AiringTemperature.max, [this] { return double(work_.TempHigh); },
        [this](double v) { work_.TempHigh = float(v); }, [](double v) { return PlainText(DynamicValue(float(v)), QLocale()); });
    // The degrees are checked against 0..1 by the OK, after the two temperatures, with a message of its own:
    // the box itself takes any number.
    for (int i = 0; i < 4; ++i)
        fields_.add(
            föd_[std::size_t(i)], 1152, input_ranges::AnyFinite.min, input_ranges::AnyFinite.max, [this, i] { return double(degree(work_, i)); },
            [this, i](double v) { degree(work_, i) = float(v); },
            [](double v) { return PlainText(DynamicValue(float(v)), QLocale()); });
    // The low temperature also stands in the caption of the second mode button, so this box has
    // one more thing to refresh than the others.
    onChange(TempLow_, [this] {
        tempLowChange();
        drawDiagrams();
    });
    onChange(TempHigh_, [this] { drawDiagrams(); });
    for (QLineEdit* b : föd_)
        onChange(b, [this] { drawDiagrams(); });
    onClick(increases, [this] {
        if (hooks_.openIncreases)
            hooks_.openIncreases();
    });
    increases->setVisible(bool(hooks_.openIncreases));
    onClick(okButton, [this] { ok(); });
    onClick(cancel, [this] { reject(); });
    SetFormLanguageTexts(*this, texts_);
}

// Load comes first so that the window appears already filled, and the centring hook runs once the
// window is shown. Load runs at each call, also when the window is already open, and takes the
// project's record afresh.
void FönsteröppningarForm::Show()
{
    Load();
    show();
    if (hooks_.centerInMain)
        hooks_.centerInMain(*this);
    raise();
    activateWindow();
}

void FönsteröppningarForm::Load()
{
    closed_ = false;
    // A copy, compared with the project's record in ok() to tell whether anything changed.
    work_ = hooks_.project().Fönsteröppningar;
    fields_.showAll();
    // Any typ other than 1 selects the first button, and ok() then stores it as 0.
    tmode_[work_.typ == 1 ? 1 : 0]->setChecked(true);
    tempLowChange();
    drawDiagrams();
}

// The second mode's caption is put together from several texts and the typed temperature, so it
// has to be composed again when the language changes.
void FönsteröppningarForm::followLanguage() { tempLowChange(); }

void FönsteröppningarForm::tempLowChange()
{
    const auto low = fields_.value(TempLow_);
    // Without the hook the limit is 0. The comparison is strict: with that limit, 18 gives the
    // caption with the temperature in it, while 0, or a box without a usable number, gives the
    // plain text 1163.
    const float lowest = hooks_.lowestAllowed ? hooks_.lowestAllowed() : 0.0f;
    if (low && *low > lowest)
        tmode_[1]->setText(texts_.Strings(1161) + TempLow_->text() + texts_.Strings(3938));
    else
        tmode_[1]->setText(texts_.Strings(1163));
}

void FönsteröppningarForm::drawDiagrams()
{
    // Reads the boxes rather than work_, so the diagrams follow the typing. A box without a usable
    // number falls back to the temperature in work_, or to 0 for a degree.
    auto v = [this](QLineEdit* b, float otherwise) { return fields_.value(b).value_or(otherwise); };
    const double low = v(TempLow_, work_.TempLow), high = v(TempHigh_, work_.TempHigh);
    for (int part = 0; part < 2; ++part)
        diagram_[std::size_t(part)]->set(low, high, v(föd_[std::size_t(2 * part + 1)], 0),
                                          v(föd_[std::size_t(2 * part)], 0));
}

void FönsteröppningarForm::ok()
{
    // This check has to come first: the tests below dereference the boxes' values without asking
    // whether there is one.
    if (!fields_.checkAll())
        return;
    // Equal temperatures pass: 22 and 22 is accepted, a high of 20 with a low of 22 is not.
    if (*fields_.value(TempHigh_) < *fields_.value(TempLow_)) {
        prompt_.message(texts_.Strings(1158), Buttons::Ok, Icon::None, texts_.Strings(1159));
        return;
    }
    // Both limits are allowed. The first box outside them, in the order day high, day low, night
    // high, night low, gets the message and the focus, and the project is still untouched.
    for (QLineEdit* b : föd_)
        if (const double v = *fields_.value(b); v < 0 || v > 1) {
            prompt_.message(texts_.Strings(1160), Buttons::Ok, Icon::None, texts_.Strings(1159));
            b->setFocus();
            return;
        }
    fields_.acceptAll();
    work_.typ = tmode_[1]->isChecked() ? 1 : 0;
    FönsteröppningarRecord& r = hooks_.project().Fönsteröppningar;
    // Must be worked out before the assignment below, after which the two records are the same. An
    // OK without any change does not call the changed hook.
    const bool changed = !(r == work_);
    r = work_;
    if (changed && hooks_.changed)
        hooks_.changed();
    // Set before the dialog closes, so that a reject() arriving from then on does not run the
    // closed hook a second time.
    closed_ = true;
    QDialog::accept();
    if (hooks_.closed)
        hooks_.closed();
}

void FönsteröppningarForm::reject()
{
    // Qt also sends Escape and the window's close button here. An opening already ended by ok() or
    // an earlier reject() only passes through to the base class.
    if (closed_)
        return QDialog::reject();
    closed_ = true;
    QDialog::reject();
    if (hooks_.closed)
        hooks_.closed();
}

// Here closed_ is the owner's callback and open_ the flag, unlike in the form above, where closed_
// is the flag. The callback may be empty; table and dayType are called untested and must be set.
extrem::extrem(std::function<Array<float, 3>&()> table, std::function<int()> dayType, std::function<void()> closed,
               Prompt& prompt, const Texts& texts, QWidget* parent)
    : QDialog(parent), table_(std::move(table)), dayType_(std::move(dayType)), closed_(std::move(closed)),
      prompt_(prompt), texts_(texts), fields_(prompt, texts, this)
{
    setObjectName(QStringLiteral("extrem"));
    setProperty("Tag", 1159);
    auto* page = new QVBoxLayout(this);
    page->addWidget(Named(new QLabel(this), QStringLiteral("Label1"), 1116));
    const int rowText[6] = {1115, 1114, 1113, 881, 880, 879};
    for (int frame = 0; frame < 2; ++frame) {
        auto* box = Named(new QGroupBox(this), QStringLiteral("winframe_%1").arg(frame), frame == 0 ? 903 : 1112);
        auto* grid = new QGridLayout(box);
        grid->addWidget(Named(new QLabel(box), QStringLiteral("Dag_%1").arg(frame == 0 ? 0 : 3), 481), 0, 1);
        grid->addWidget(Named(new QLabel(box), QStringLiteral("Dag_%1").arg(frame == 0 ? 1 : 2), 480), 0, 2);
        // Lighting, persons and machines run from the top down.
        const int rows[2][3] = {{0, 1, 2}, {5, 4, 3}};
        for (int k = 0; k < 3; ++k) {
            // One index i serves the label, both boxes, the text number and the table row. In the
            // second frame the rows run backwards: k = 0 gives i = 5, text 879, placed in grid row
            // 1.
            const int i = rows[frame][k];
            grid->addWidget(Named(new QLabel(box), QStringLiteral("bt_%1").arg(i), rowText[i]), k + 1, 0);
            vard_[std::size_t(i)] = Named(new QLineEdit(box), QStringLiteral("vard_%1").arg(i));
            varn_[std::size_t(i)] = Named(new QLineEdit(box), QStringLiteral("varn_%1").arg(i));
            for (QLineEdit* b : {vard_[std::size_t(i)], varn_[std::size_t(i)]})
                b->setMaximumWidth(70);
            grid->addWidget(vard_[std::size_t(i)], k + 1, 1);
            grid->addWidget(varn_[std::size_t(i)], k + 1, 2);
        }
        grid->setColumnStretch(0, 1);
        page->addWidget(box);
    }
    // The 10-15 °C row is never kept: neither the project file nor a climate-control system file has a
    // place for it, so the climate-control window's OK passes on rows 1 to 5 only. It shows the project's
    // value (what the calculation reads) and takes no input that would be dropped.
    // Their tooltip says why (in the language of each opening, see Show), as the greyed boxes alone do not.
    vard_[0]->setEnabled(false);
    varn_[0]->setEnabled(false);
    auto* buttons = new QHBoxLayout;
    auto* ask = Named(new QPushButton(QStringLiteral("?"), this), QStringLiteral("ask"));
    ask->setFixedWidth(ask->fontMetrics().horizontalAdvance(QStringLiteral("??")) + 16);
    buttons->addWidget(ask);
    buttons->addStretch(1);
    auto* okButton = Named(new QPushButton(this), QStringLiteral("ok_knapp"), 286);
    auto* cancel = Named(new QPushButton(this), QStringLiteral("cancel_knapp"), 287);
    cancel->setProperty("CancelsInput", true);
    buttons->addWidget(okButton);
    buttons->addWidget(cancel);
    page->addLayout(buttons);

    // Row 0 is bound like the others although its boxes are disabled, so that showAll fills it
    // too. The label function holds its own copy of rowText, as the local array ends with the
    // constructor.
    for (int i = 0; i < 6; ++i)
        for (int part = 0; part < 2; ++part)
            fields_.add(
                part == 0 ? vard_[std::size_t(i)] : varn_[std::size_t(i)],
                // An increase is checked against -100 % by the OK, with a message of its own; above that
                // any increase is taken.
                [rowText, i](const Texts& t) { return t.Strings(rowText[i]); }, input_ranges::AnyFinite.min,
                input_ranges::AnyFinite.max,
                [this, part, i] { return double(work_(part, i)); }, [this, part, i](double v) { work_(part, i) = float(v); },
                [](double v) { return PlainText(DynamicValue(float(v)), QLocale()); });
    onClick(ask, [this] { MessageBoxes::ShowInfobox(prompt_, texts_, texts_.Strings(1117)); });
    onClick(okButton, [this] { ok(); });
    onClick(cancel, [this] { reject(); });
    SetFormLanguageTexts(*this, texts_);
}

void extrem::Show()
{
    open_ = true;
    // Only the current day type's slice of the table is copied: part 0 is day and 1 night, with
    // rows 0 to 5.
    const int d = dayType_();
    Array<float, 3>& t = table_();
    for (int part = 0; part < 2; ++part)
        for (int i = 0; i <= 5; ++i)
            work_(part, i) = t(d, part, i);
    fields_.showAll();
    for (QLineEdit* b : {vard_[0], varn_[0]})
        b->setToolTip(texts_.Strings(RowNotKeptTip));
    show();
    // Placed after show(), because the window's frame, which frameGeometry counts in, is only
    // known then. Without a place function the position is left as it is.
    if (place) {
        QPoint at = place();
        if (const QScreen* screen = this->screen()) {
            const QRect area = screen->availableGeometry();
            // Keeps the whole frame on the screen; the + 1 is there because QRect::right() is left
            // + width - 1. On an area 0..1919 a frame 400 wide asked to stand at 1700 moves to
            // 1520. For a frame wider than the area the outer max wins and its left edge stays
            // visible.
            at.setX(std::max(area.left(), std::min(at.x(), area.right() + 1 - frameGeometry().width())));
            at.setY(std::max(area.top(), std::min(at.y(), area.bottom() + 1 - frameGeometry().height())));
        }
        move(at);
    }
    raise();
    activateWindow();
}

void extrem::ok()
{
    // As in the form above, the values dereferenced below exist only once this check has passed.
    if (!fields_.checkAll())
        return;
    // Row by row, day before night; the first increase below -100 % stops the OK and nothing is stored.
    for (int i = 0; i <= 5; ++i)
        for (QLineEdit* b : {vard_[std::size_t(i)], varn_[std::size_t(i)]})
            if (*fields_.value(b) < -100) {
                prompt_.message(texts_.Strings(1118), Buttons::Ok, Icon::None, windowTitle());
                b->setFocus();
                return;
            }
    // Accepting comes after every row has been tested and before the copying below, which reads
    // work_ and not the boxes.
    fields_.acceptAll();
    const int d = dayType_();
    Array<float, 3>& t = table_();
    for (int part = 0; part < 2; ++part)
        for (int i = 0; i <= 5; ++i)
            t(d, part, i) = work_(part, i);
    open_ = false;
    QDialog::accept();
    // Runs after the table has been written and the dialog closed, so the owner can read the new
    // values at once. It is the same call that a cancel makes, with nothing to tell the two apart.
    if (closed_)
        closed_();
}

void extrem::reject()
{
    // The flag is read before it is cleared, so the callback runs for the reject() that ends an
    // opening and not for a later one.
    const bool wasOpen = open_;
    open_ = false;
    QDialog::reject();
    if (wasOpen && closed_)
        closed_();
}

}  // namespace kr7
