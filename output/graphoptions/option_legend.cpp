/*
 * Runs a modal dialog that edits legend styles directly inside the Legends object it shares with
 * its owner. Edits to the name, positions, word wrap, scales and background go through applyLive,
 * which changes the style at legends_.Present and sends it to the owner's chart at once. There is
 * no working copy to throw away: slot 0 holds the values that cancelling brings back. Choosing a
 * list entry loads its style into the controls, and showing_ keeps that loading from being taken
 * for user input. List entries count from 0 and styles from 1, so entry 2 is style 3.
 */
#include "output/graphoptions/option_legend.h"

#include "output/charts/chart_control.h"
#include "output/charts/chart_definition.h"
#include "output/charts/legend_list.h"
#include "output/graphoptions/graph_option.h"

#include "core/base/prompt.h"
#include "core/base/texts.h"
#include "core/numbers/num_value.h"
#include "core/ui/binding.h"
#include "core/ui/form_translation.h"
#include "model/project/input_ranges.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kr7 {

namespace T = ChartEditorText;

// redraw must hold a callable, since LegendSet_Click calls it without a test. chooseColour may be
// empty; BackgroundColor_Click then opens QColorDialog. The owner, the legends and the graph are
// kept by reference and have to outlive the dialog.
OptionLegend::OptionLegend(GraphOption& owner, Legends& legends, Graph& graph, std::function<void()> redraw,
                           std::function<QColor(const QColor&)> chooseColour)
    : QDialog(&owner), owner_(owner), legends_(legends), graph_(graph), redraw_(std::move(redraw)),
      chooseColour_(std::move(chooseColour)),
      fields_(owner.prompt(), owner.texts(), this)
{
    setObjectName(QStringLiteral("OptionLegend"));
    setProperty("Tag", T::LegendSetting);
    setModal(true);
    build();
    SetFormLanguageTexts(*this, owner.texts());
    // build() gives the four scale labels no text of their own, because their words are the parts
    // of one list text. A list with fewer than four parts leaves the remaining labels empty.
    const QStringList scales = ListText(owner.texts(), T::ScaleNames);
    for (int i = 0; i < 4; ++i)
        if (auto* l = findChild<QLabel*>(QStringLiteral("scalLabel_%1").arg(i)))
            l->setText(scales.value(i));

    // The style shown: the one the chart's list chose.
    showing_ = true;
    // Filling the controls sets off their change handlers. With showing_ true those handlers do
    // nothing; without it, half-loaded values would be written into the present style.
    legends_.SetSelectebly(*this);
    legends_.ListAll(*this, 1);
    legends_.ViewData(*this);
    showing_ = false;
    // The dialog opens on the entry chosen in the owner's list. A missing list, or one with
    // nothing chosen (index -1), gives entry 0.
    auto* chosen = qobject_cast<QComboBox*>(owner_.findControl(QStringLiteral("LegentList_0")));
    const int at = chosen ? std::max(0, chosen->currentIndex()) : 0;
    // A combo box sends no change signal when it is set to the index it already has, so in that
    // case the style is loaded by a direct call. Otherwise the handler connected in build() loads
    // it.
    if (LegentList1->currentIndex() == at)
        LegentList_Click(at);
    else
        LegentList1->setCurrentIndex(at);
}

OptionLegend::~OptionLegend() = default;

// Creates the controls first and connects them last. The object names matter: findControl() and
// the helpers that are handed this form find controls by them.
void OptionLegend::build()
{
    auto* outer = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    LegentList1 = Named(new QComboBox, QStringLiteral("LegentList_1"));
    LegentList1->setProperty("DataText", true);  // the styles' names
    top->addWidget(LegentList1, 1);
    Addlegend = Named(new QPushButton, QStringLiteral("Addlegend"), T::Add);
    SubLegend = Named(new QPushButton, QStringLiteral("SubLegend"), T::Delete);
    top->addWidget(Addlegend);
    top->addWidget(SubLegend);
    outer->addLayout(top);

    Legent_def = Named(new QGroupBox, QStringLiteral("Legent_def"), T::Legend);
    auto* g = new QGridLayout(Legent_def);
    int row = 0;
    g->addWidget(Named(new QLabel, QStringLiteral("StyleNameLabel"), T::Name), row, 0);
    LegendStyleName = Named(new QLineEdit, QStringLiteral("LegendStyleName"));
    g->addWidget(LegendStyleName, row++, 1, 1, 3);
    LegendHorzAlignment = Named(new QComboBox, QStringLiteral("LegendHorzAlignment"));
    LegendOrientation = Named(new QComboBox, QStringLiteral("LegendOrientation"));
    LegendVertAlignment = Named(new QComboBox, QStringLiteral("LegendVertAlignment"));
    LegendLocationType = Named(new QComboBox, QStringLiteral("LegendLocationType"));
    for (QComboBox* list : {LegendHorzAlignment, LegendOrientation, LegendVertAlignment, LegendLocationType})
        g->addWidget(list, row++, 0, 1, 4);
    LegendWordWrap = Named(new QCheckBox, QStringLiteral("LegendWordWrap"), T::WordWrap);
    g->addWidget(LegendWordWrap, row++, 0, 1, 4);
    // Two label-and-box pairs to a row: i = 3 lands in the second row, with its label in column 2
    // and its box in column 3. The row counter then moves on by both rows at once.
    for (int i = 0; i < 4; ++i) {
        g->addWidget(Named(new QLabel, QStringLiteral("scalLabel_%1").arg(i)), row + i / 2, (i % 2) * 2);
        scal[std::size_t(i)] = Named(new QLineEdit, ControlName("scal", i));
        g->addWidget(scal[std::size_t(i)], row + i / 2, (i % 2) * 2 + 1);
    }
    row += 2;
    g->addWidget(Named(new QLabel, QStringLiteral("FontNameLabel"), T::Font), row, 0);
    LegendFontName = Named(new QLineEdit, QStringLiteral("LegendFontName"));
    g->addWidget(LegendFontName, row, 1);
    g->addWidget(Named(new QLabel, QStringLiteral("FontSizeLabel"), T::FontSize), row, 2);
    LegendFontsize = Named(new QLineEdit, QStringLiteral("LegendFontsize"));
    g->addWidget(LegendFontsize, row++, 3);
    g->addWidget(Named(new QCheckBox, QStringLiteral("LegendFontBold"), T::Bold), row, 0, 1, 2);
    g->addWidget(Named(new QCheckBox, QStringLiteral("LegendFontItalic"), T::Italic), row++, 2, 1, 2);
    g->addWidget(Named(new QCheckBox, QStringLiteral("LegendFontUnderline"), T::Underline), row, 0, 1, 2);
    g->addWidget(Named(new QCheckBox, QStringLiteral("LegendStrikethrue"), T::StrikeThrue), row++, 2, 1, 2);
    LegendBackground = Named(new QCheckBox, QStringLiteral("LegendBackground"), T::Background);
    g->addWidget(LegendBackground, row, 0, 1, 2);
    LegendBackgroundColor = Named(new QPushButton(QStringLiteral("...")), QStringLiteral("LegendBackgroundColor"));
    LegendBackgroundColor->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    g->addWidget(LegendBackgroundColor, row++, 2);
    g->setColumnStretch(1, 1);
    g->setColumnStretch(3, 1);
    outer->addWidget(Legent_def);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* ok = Named(new QPushButton, QStringLiteral("LegendSet"), T::Ok);
    auto* cancel = Named(new QPushButton, QStringLiteral("LegendCancel"), T::Cancel);
    cancel->setProperty("CancelsInput", true);
    ok->setDefault(true);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    outer->addLayout(buttons);

    // The number boxes: a bad text is refused when the box is left, and on OK. The rectangle's boxes go
    // into the style as they are typed, so a refused text gives the box its last accepted text back, and
    // with it the style (no setter: the box's own change handler stores it), not a keystroke on the way
    // ("1E+4" on the way to "1E+40").
    const Texts& t = owner_.texts();
    // The reading function looks up legends_.Present at the moment it is called, so one
    // registration serves whichever style is being shown. Present must therefore be set before the
    // fields are asked to show their values.
    for (int i = 0; i < 4; ++i)
        fields_.add(
            scal[std::size_t(i)], [i](const Texts& texts) { return ListText(texts, T::ScaleNames).value(i); }, 0.0, 45000.0,
            [this, i] { return double(legends_.style(legends_.Present).Scales[i]); }, {},
            [](double v) { return QString::number(v, 'f', 1); });
    fields_.add(LegendFontsize, T::FontSize, input_ranges::SmallestPositive, input_ranges::SingleMax, [this] { return double(legends_.style(legends_.Present).Fontsize); },
                {}, [](double v) { return QString::number(v, 'f', 1); });
    (void)t;

    onChange(LegentList1, [this](int index) {
        if (!showing_ && index >= 0)
            LegentList_Click(index);
    });
    onChange(LegendStyleName, [this](const QString& text) {
        applyLive([&] {
            legends_.style(legends_.Present).Name = text;
            legends_.Change = 1;
        });
    });
    // The four position lists differ only in the style member they set, which is passed as a
    // pointer to member. The index of the chosen entry is itself the stored value, so the order of
    // entries in these lists must match the numbers the styles use.
    auto position = [this](QComboBox* list, std::int32_t Legends::Style::*member) {
        onChange(list, [this, member](int index) { applyLive([&] { legends_.style(legends_.Present).*member = index; }); });
    };
    position(LegendHorzAlignment, &Legends::Style::HorzAlignment);
    position(LegendOrientation, &Legends::Style::Orientation);
    position(LegendVertAlignment, &Legends::Style::VertAlignment);
    position(LegendLocationType, &Legends::Style::LocationType);
    onChange(LegendWordWrap, [this](bool on) { applyLive([&] { legends_.style(legends_.Present).WordWrap = on ? 1 : 0; }); });
    for (int i = 0; i < 4; ++i)
        onChange(scal[std::size_t(i)], [this, i] {
            // When the text in the box yields no value, nothing is applied, and the style and
            // chart keep the last figure. The inner function may capture v by reference because
            // applyLive runs it before returning.
            if (const std::optional<double> v = fields_.value(scal[std::size_t(i)]))
                applyLive([&] { legends_.style(legends_.Present).Scales[i] = float(*v); });
        });
    onChange(LegendBackground, [this](bool on) { applyLive([&] { legends_.style(legends_.Present).Background = on ? 1 : 0; }); });
    onClick(LegendBackgroundColor, [this] { BackgroundColor_Click(); });
    onClick(Addlegend, [this] { Addlegend_Click(); });
    onClick(SubLegend, [this] { SubLegend_Click(); });
    onClick(ok, [this] { LegendSet_Click(); });
    onClick(cancel, [this] { LegendCancel_Click(); });
}

// Looks in the dialog first and then in the owner, so a function given this form can reach
// controls of both, such as LegentList_1 here and LegentList_0 there. A name used in both resolves
// to the dialog's control.
QWidget* OptionLegend::findControl(const QString& name)
{
    if (QWidget* own = findChild<QWidget*>(name))
        return own;
    return owner_.findControl(name);
}

const Texts& OptionLegend::texts() const { return owner_.texts(); }
Prompt& OptionLegend::prompt() { return owner_.prompt(); }
charts::ChartControl& OptionLegend::mschart() { return owner_.mschart(); }

// The change has to write into legends_, because the chart is then set from there and redrawn.
// While a style is being loaded the change is not run at all, so the style keeps its values.
void OptionLegend::applyLive(const std::function<void()>& change)
{
    if (showing_)
        return;
    change();
    legends_.SetToChart(owner_.mschart());
    owner_.mschart().Refresh();
}

void OptionLegend::LegentList_Click(int index)
{
    // Present has to change before anything is loaded: the number fields read their figures from
    // the style it points to. Entry 0 of the list is style 1.
    legends_.Present = std::int16_t(index + 1);
    std::int16_t slot = legends_.Present;
    showing_ = true;
    legends_.ViewToEdit(*this, slot);
    LegendBackground->setChecked(legends_.style(slot).Background != 0);
    fields_.showAll();
    showing_ = false;
}

void OptionLegend::Addlegend_Click()
{
    legends_.Additem(*this);
    legends_.ViewData(*this);
}

void OptionLegend::SubLegend_Click()
{
    // The number is kept in a local so that the question and the deletion concern the same style.
    // The question is asked when there is more than one style; with a single one the call goes
    // straight to SubItem.
    const std::int16_t slot = legends_.Present;
    if (legends_.Count > 1
        && prompt().message(texts().Strings(T::DeleteLegend).arg(legends_.style(slot).Name), Buttons::YesNo, Icon::Question)
               != Answer::Yes)
        return;
    legends_.SubItem(*this, slot);
    legends_.ViewData(*this);
    // The lists without the deleted style; the style after it (or the last one) is shown.
    showing_ = true;
    legends_.ListAll(*this, 0);
    legends_.ListAll(*this, 1);
    showing_ = false;
    // If style 3 of 3 was deleted, Present is 3 and Count 2, which gives entry 1, now the last. If
    // style 2 of 3 was deleted, entry 1 is the style that followed it.
    const int at = std::min<int>(legends_.Present, legends_.Count) - 1;
    LegentList1->setCurrentIndex(at);
    if (auto* list0 = qobject_cast<QComboBox*>(owner_.findControl(QStringLiteral("LegentList_0"))))
        list0->setCurrentIndex(at);
    // Called directly as well, because the refilled list may already stand at this entry and then
    // sends no signal; the controls would go on showing the deleted style.
    LegentList_Click(at);
}

void OptionLegend::BackgroundColor_Click()
{
    QColor now;
    Graph::Colorit(now, legends_.style(legends_.Present).BackgroundColor);
    // A cancelled colour dialog returns an invalid colour, which leaves the style as it is.
    const QColor chosen = chooseColour_ ? chooseColour_(now) : QColorDialog::getColor(now, this);
    if (!chosen.isValid())
        return;
    applyLive([&] { legends_.style(legends_.Present).BackgroundColor = Graph::GetColor(chosen); });
}

void OptionLegend::LegendSet_Click()
{
    // A refused number keeps the dialog open before anything is stored, so the steps below work
    // with checked figures.
    if (!fields_.checkAll())
        return;
    const int at = LegentList1->currentIndex();
    if (auto* list0 = qobject_cast<QComboBox*>(owner_.findControl(QStringLiteral("LegentList_0"))))
        list0->setCurrentIndex(at);
    legends_.GetDataFromEdit(*this, at + 1);
    // The number boxes hold figures as the user of the locale writes them, and their check has read them so:
    // those readings go into the style, where the plain reading would stop at a decimal comma (12,5 as 12).
    Legends::Style& chosen = legends_.style(at + 1);
    for (int i = 0; i < 4; ++i) {
        if (const std::optional<double> v = fields_.value(scal[std::size_t(i)]))
            chosen.Scales[i] = float(*v);
    }
    if (const std::optional<double> v = fields_.value(LegendFontsize))
        chosen.Fontsize = float(*v);
    // The graph refers to its legend by the style's name, not by its number, so this is read after
    // the edits have been taken into the style.
    graph_.LegendName = legends_.style(at + 1).Name;
    legends_.Present = std::int16_t(at + 1);
    // The chart now has this legend: the editor's legend box says so.
    if (auto* box = qobject_cast<QCheckBox*>(owner_.findControl(QStringLiteral("Legent"))); box && !box->isChecked())
        box->setChecked(true);
    redraw_();
    legends_.SetNewValue(*this);
    legends_.Change = 0;
    // Marks the edit as settled, so that a later reject() does not put the old copy back over the
    // accepted style.
    done_ = true;
    accept();
}

void OptionLegend::LegendCancel_Click() { reject(); }

// Escape and the close box reach this method through QDialog, and the Cancel button calls it too,
// which is why the old values are restored here and not in the button's handler. done_ makes the
// restoring happen once.
void OptionLegend::reject()
{
    if (!done_) {
        // The style in the editor goes back to what it was when it was shown (slot 0 holds that copy);
        // styles added or deleted meanwhile stay so.
        legends_.Copyitem(0, legends_.Present);
        legends_.Change = 0;
        // The style's name is changed as it is typed, so the owner's list is filled again after
        // the old name has come back.
        legends_.ListAll(*this, 0);
        owner_.Legent_Click();
        done_ = true;
    }
    QDialog::reject();
}

}  // namespace kr7
