/*
 * Edits the area and U-value of four facades, with a switch per column that makes the first
 * facade's value count for all. The constructor binds the boxes to the working copy, fills them
 * and then applies the stored switches. A switch button turns its switch off directly but turns it
 * on only through the question panel, whose yes button calls showSwitch. Until OK the changes live
 * in the boxes and in switch_; ok checks the boxes, spreads the shared values, and writes values
 * and switches to the working copy.
 */
#include "input/construction/kon_port.h"

#include "model/project/input_ranges.h"

#include "core/base/texts.h"
#include "core/ui/form_translation.h"
#include "input/construction/part_window.h"
#include "model/project/construction_working_copy.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace kr7 {

namespace {

enum : int {
    TextTitle = 1885,
    TextAreaHeading = 1888,
    TextUHeading = 1889,
    TextSameForAll = 1932,
    TextAreasQuestion = 1886,
    TextUQuestion = 1894,
    TextYes = 1843,
    TextNo = 1842,
    TextOk = 1809,
    // Switch buttons: make equal, make different.
    TextMakeEqual = 1855,
    TextMakeDifferent = 1896,
    // Headings: areas apart, areas equal (at load, after yes), U-values apart, U-values equal.
    TextAreasApart = 1895,
    TextAreasEqualAtLoad = 1897,
    TextAreasEqual = 1902,
    TextUApart = 1893,
    TextUEqualAtLoad = 1898,
    TextUEqual = 1903,
};
// Indexed by facade like the boxes and the working copy's values; the same text is the row's label
// and the field's name.
const int FacadeTexts[4] = {1887, 1890, 1891, 1892};
const int HelpTexts[3] = {1899, 1900, 1901};

}  // namespace

Kon_Port::Kon_Port(ConstructionWorkingCopy& copy, Prompt& prompt, const Texts& texts, PartDialogHooks hooks,
                   QWidget* parent)
    : ConstructionPartDialog(copy, prompt, texts, std::move(hooks), parent, QStringLiteral("Kon_Port"), TextTitle)
{
    // The field lambdas capture c by reference. As c is itself a reference, they reach the object
    // behind copy_ and stay valid after the constructor returns.
    ConstructionWorkingCopy& c = copy_;
    auto* grid = new QGridLayout(this);
    Ytlab_ = Named(new QLabel(this), QStringLiteral("Ytlab"), TextAreaHeading);
    Uvlab_ = Named(new QLabel(this), QStringLiteral("Uvlab"), TextUHeading);
    grid->addWidget(Ytlab_, 0, 1);
    grid->addWidget(Uvlab_, 0, 2);
    auto* helpArea = Named(new QPushButton(QStringLiteral("?"), this), QStringLiteral("Help_0"));
    auto* helpU = Named(new QPushButton(QStringLiteral("?"), this), QStringLiteral("Help_1"));
    auto* helpAll = Named(new QPushButton(QStringLiteral("?"), this), QStringLiteral("Help_2"));
    QPushButton* helps[3] = {helpArea, helpU, helpAll};
    for (int f = 0; f < 4; ++f) {
        grid->addWidget(Named(new QLabel(this), QStringLiteral("Label_%1").arg(f), FacadeTexts[f]), f + 1, 0);
        Area_[f] = Named(new QLineEdit(this), QStringLiteral("Area_%1").arg(f));
        Uval_[f] = Named(new QLineEdit(this), QStringLiteral("Uval_%1").arg(f));
        grid->addWidget(Area_[f], f + 1, 1);
        grid->addWidget(Uval_[f], f + 1, 2);
        fields_.add(
            Area_[f], FacadeTexts[f], input_ranges::DoorArea.min, input_ranges::DoorArea.max,
            [&c, f] { return double(c.edit.Kr_PortAreaEdit(f)); },
            [&c, f](double v) { c.edit.Kr_PortAreaEdit(f) = float(v); });
        // The name joins the facade and the U-value heading, because the facade's text alone
        // already names its area field.
        fields_.add(
            Uval_[f], [f](const Texts& t) { return t.Strings(FacadeTexts[f]) + QStringLiteral(": ") + t.Strings(TextUHeading); },
            input_ranges::UValue.min, input_ranges::UValue.max, [&c, f] { return double(c.edit.Kr_PortUValEdit(f)); },
            [&c, f](double v) { c.edit.Kr_PortUValEdit(f) = float(v); });
    }
    for (int i = 0; i < 3; ++i) {
        helps[i]->setFixedWidth(28);
        // texts is captured by reference and read at the click, so it has to outlive this window.
        connect(helps[i], &QPushButton::clicked, this, [this, &texts, i] {
            Helptext_->setText(texts.Strings(HelpTexts[i]));
            Helpruta_->show();
        });
    }
    grid->addWidget(helpArea, 0, 3);
    grid->addWidget(helpU, 1, 3);
    grid->addWidget(helpAll, 2, 3);

    EqYta_ = Named(new QPushButton(this), QStringLiteral("EqYta"), TextSameForAll);
    EqUval_ = Named(new QPushButton(this), QStringLiteral("EqUval"), TextSameForAll);
    grid->addWidget(EqYta_, 5, 1);
    grid->addWidget(EqUval_, 5, 2);
    connect(EqYta_, &QPushButton::clicked, this, [this] {
        // Switching off brings back boxes 1 to 3 with what showSwitch copied into them, not their
        // earlier values. With 2, 3, 4, 5 a yes gives 2, 2, 2, 2; if the first is then changed to
        // 6, switching off shows 6, 2, 2, 2.
        if (switch_[0] == 1) {
            switch_[0] = 0;
            EqYta_->setText(texts_.Strings(TextMakeEqual));
            Ytlab_->setText(texts_.Strings(TextAreasApart));
            for (int f = 1; f < 4; ++f)
                Area_[f]->show();
        } else {
            ask(1);
        }
    });
    connect(EqUval_, &QPushButton::clicked, this, [this] {
        if (switch_[1] == 1) {
            switch_[1] = 0;
            EqUval_->setText(texts_.Strings(TextMakeEqual));
            Uvlab_->setText(texts_.Strings(TextUApart));
            for (int f = 1; f < 4; ++f)
                Uval_[f]->show();
        } else {
            ask(2);
        }
    });

    // The question panel and the help panel, hidden until used.
    auto* question = Named(new QFrame(this), QStringLiteral("ValRuta"));
    question->setFrameShape(QFrame::Box);
    auto* ql = new QHBoxLayout(question);
    Valtext_ = Named(new QLabel(question), QStringLiteral("Valtext"), TextAreasQuestion);
    auto* yesButton = Named(new QPushButton(question), QStringLiteral("Ja"), TextYes);
    auto* noButton = Named(new QPushButton(question), QStringLiteral("Nej"), TextNo);
    ql->addWidget(Valtext_, 1);
    ql->addWidget(yesButton);
    ql->addWidget(noButton);
    connect(yesButton, &QPushButton::clicked, this, [this] { yes(); });
    // No only hides the panel: the switch stays 0 and the boxes keep their values.
    connect(noButton, &QPushButton::clicked, this, [this] { ValRuta_->hide(); });
    ValRuta_ = question;
    grid->addWidget(question, 6, 0, 1, 4);
    auto* helpPanel = Named(new QFrame(this), QStringLiteral("Helpruta"));
    helpPanel->setFrameShape(QFrame::Box);
    auto* hl = new QHBoxLayout(helpPanel);
    Helptext_ = Named(new QLabel(helpPanel), QStringLiteral("Helptext"));
    Helptext_->setWordWrap(true);
    hl->addWidget(Helptext_);
    Helpruta_ = helpPanel;
    grid->addWidget(helpPanel, 7, 0, 1, 4);
    addButtons(grid, 8, 4, "ok", TextOk, "cancel", [this] { ok(); });

    // Load: the translated texts, then the working copy's values and switches.
    TranslatePartWindow(*this, texts);
    // From here on the code sets these four texts itself as the switches change, so their Tag is
    // taken off once the translation has run. An invalid QVariant removes a dynamic property.
    for (QWidget* w : {static_cast<QWidget*>(EqYta_), static_cast<QWidget*>(EqUval_), static_cast<QWidget*>(Ytlab_),
                       static_cast<QWidget*>(Uvlab_)})
        w->setProperty("Tag", QVariant());
    ValRuta_->hide();
    Helpruta_->hide();
    // Has to come before the showSwitch calls, which copy the text of the first box into the
    // others; with empty boxes they would spread an empty text.
    fields_.showAll();
    // Any stored value other than 0 becomes 1, since the button handlers and ok compare with 1; a
    // stored -1 taken as it is would hide the boxes here but count as off there.
    switch_[0] = c.Kr_PortFlagEdit(0) != 0 ? 1 : 0;
    switch_[1] = c.Kr_PortFlagEdit(1) != 0 ? 1 : 0;
    if (switch_[0] != 0) {
        showSwitch(0, TextAreasEqualAtLoad);
    } else {
        EqYta_->setText(texts.Strings(TextMakeEqual));
        Ytlab_->setText(texts.Strings(TextAreasApart));
    }
    if (switch_[1] != 0)
        showSwitch(1, TextUEqualAtLoad);
    else
        EqUval_->setText(texts.Strings(TextMakeEqual));
}

// Puts a column into its equal state: which is 0 for areas and 1 for U-values. It changes the
// boxes only; the caller sets switch_, and the working copy waits for OK.
void Kon_Port::showSwitch(int which, int headingText)
{
    QLineEdit* const* boxes = which == 0 ? Area_ : Uval_;
    (which == 0 ? EqYta_ : EqUval_)->setText(texts_.Strings(TextMakeDifferent));
    (which == 0 ? Ytlab_ : Uvlab_)->setText(texts_.Strings(headingText));
    for (int f = 1; f < 4; ++f) {
        boxes[f]->setText(boxes[0]->text());
        boxes[f]->hide();
    }
}

// The mode is the switch's index plus one. Both columns share one panel, so a second question
// replaces the first: after the area button and then the U-value button, yes acts on the U-values
// alone.
void Kon_Port::ask(int mode)
{
    questionMode_ = mode;
    Valtext_->setText(texts_.Strings(mode == 1 ? TextAreasQuestion : TextUQuestion));
    ValRuta_->show();
}

void Kon_Port::yes()
{
    if (questionMode_ == 1) {
        switch_[0] = 1;
        showSwitch(0, TextAreasEqual);
    } else if (questionMode_ == 2) {
        switch_[1] = 1;
        showSwitch(1, TextUEqual);
    }
    ValRuta_->hide();
}

void Kon_Port::ok()
{
    // A refused box leaves every box as it was, also those a switch hides: switched off again, they show
    // what they held when it was switched on.
    if (!fields_.checkAll())
        return;
    // While a switch is on, the first facade's value is every facade's.
    for (int f = 1; f < 4; ++f) {
        // The hidden boxes may lag behind: if the first was changed from 2 to 3 after switching
        // on, the others still hold 2 and take 3 here. The first box has just passed the check,
        // and the limits are the same for the whole column.
        if (switch_[0] == 1)
            Area_[f]->setText(Area_[0]->text());
        if (switch_[1] == 1)
            Uval_[f]->setText(Uval_[0]->text());
    }
    if (!fields_.acceptAll())
        return;
    ConstructionWorkingCopy& c = copy_;
    // Written only after the values were accepted, so a refusal leaves the stored switches alone.
    // The constructor reads them at the next opening.
    c.Kr_PortFlagEdit(0) = static_cast<std::int16_t>(switch_[0]);
    c.Kr_PortFlagEdit(1) = static_cast<std::int16_t>(switch_[1]);
    // Passes true without comparing old and new values, unlike Kon_floor, which passes its change
    // flag.
    confirm(true);
}

}  // namespace kr7
