#include "input/construction/kon_win.h"

#include "input/construction/info_win.h"

#include "input/solar/sol_sk_par.h"

#include "core/base/message_boxes.h"
#include "core/base/prompt.h"
#include "core/base/texts.h"
#include "core/numbers/num_value.h"
#include "core/ui/form_translation.h"
#include "input/construction/facade_value_row.h"
#include "input/construction/part_window.h"
#include "model/project/construction_working_copy.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

#include <cmath>


namespace kr7 {

namespace {

enum : int {
    TextCaption = 2008,
    TextAreaRow = 2029,
    TextGlassShare = 2018,
    TextSolarRow = 855,
    TextURow = 1934,
    TextShading = 2504,
    TextShadingHelp = 2012,
    TextCurtains = 3425,
    TextParameters = 2015,
    TextReflection = 7531,
    TextKeyFigures = 2030,
    TextToAll = 2036,
    TextToPairs = 2037,
    TextNegativeArea = 1978,
    TextChangeAndRetry = 1979,
    TextNegativeSolar = 1981,
    TextChangeSolar = 1982,
    TextSolarAboveOne = 2048,
    TextUAboveFive = 2049,
    TextNegativeU = 2050,
    TextChangeU = 2051,
    TextLowGlassShare = 8028,
    TextQuestion = 8029,
};

constexpr int ReflectionTexts[3] = {7530, 7532, 7533};

}  // namespace

Kon_win::Kon_win(ConstructionWorkingCopy& copy, Prompt& prompt, const Texts& texts, KonWinHooks hooks, QWidget* parent)
    : QDialog(parent), copy_(copy), prompt_(prompt), texts_(texts), hooks_(std::move(hooks)),
      fields_(prompt, texts, this)
{
    setObjectName(QStringLiteral("Kon_win"));
    setProperty("Tag", TextCaption);
    // The timer is off when the window loads; it ticks once in each change of a row to one value for all
    // facades, and each tick switches it off.
    Timer_ = new QTimer(this);
    Timer_->setObjectName(QStringLiteral("Timer"));
    Timer_->setInterval(100);
    Timer_->setSingleShot(true);
    connect(Timer_, &QTimer::timeout, this, [this] { ticked_ = true; });
    build();
    TranslatePartWindow(*this, texts_);
    load();
}

bool Kon_win::pauseForOneTick()
{
    // Every waiting event of the window runs meanwhile, other handlers of the window too.
    ticked_ = false;
    return WaitForOneTick(*this, *Timer_, ticked_);
}

QWidget* Kon_win::rowSection(int row, int title, int help)
{
    return PartRowTitle(this, row, title, help, [this, help] { this->help(help); });
}

void Kon_win::build()
{
    auto* layout = new QVBoxLayout(this);
    FacadeValueRow::Captions captions[4];
    captions[0].title = TextAreaRow;
    captions[0].panels = {2019, 2028, 2024};
    captions[1].title = TextSolarRow;
    captions[1].panels = {855, 2016, 2016};
    captions[2].title = TextURow;
    captions[2].panels = {1934, 2014, 1934};
    captions[3].title = TextGlassShare;
    captions[3].panels = {2018, 2025, 2018};
    for (auto& c : captions)
        c.toAllQuestion = TextToAll, c.toPairsQuestion = TextToPairs;
    for (int i = 0; i < 4; ++i) {
        rows_[i] = new FacadeValueRow(i, FacadeValueRow::Kind::Windows, captions[i], fields_, prompt_, texts_, this);
        rows_[i]->verifyChanges = [this] { return hooks_.verifyChanges && hooks_.verifyChanges(); };
        rows_[i]->pauseBeforeOneValue = [this] { return pauseForOneTick(); };
        rows_[i]->edited = [this] { windowChanged_ = true; };
        // Leaving a box counts as a change of the windows, as in the roof window, even when its value
        // stays as it was.
        rows_[i]->focusLeft = [this] { windowChanged_ = true; };
    }
    // The glass share has no mode of its own: it follows the area row.
    rows_[3]->setOptionsShown(false);
    rows_[0]->modeChanged = [this](int from, int to) { rows_[3]->follow(from, to); };
    rows_[1]->modeChanged = [this](int from, int to) { shadingModeChanged(from, to); };

    layout->addWidget(rowSection(0, TextAreaRow, 0));
    auto* areas = new QHBoxLayout;
    areas->addWidget(rows_[0], 3);
    areas->addWidget(rows_[3], 2);
    layout->addLayout(areas);

    layout->addWidget(rowSection(1, TextSolarRow, 1));
    layout->addWidget(rows_[1]);
    // The external shading beside the solar factors: all facades, the pairs, each facade.
    auto shadingBox = [this](const QString& name) {
        auto* box = Named(new QCheckBox(this), name, TextShading);
        connect(box, &QCheckBox::toggled, this, [this, box] { shadingClicked(box); });
        return box;
    };
    skugg_af_ = shadingBox(QStringLiteral("skugg_af"));
    rows_[1]->panelGrid(1)->addWidget(skugg_af_, 0, 2);
    skugg_ns_ = shadingBox(QStringLiteral("skugg_ns"));
    skugg_ov_ = shadingBox(QStringLiteral("skugg_ov"));
    rows_[1]->panelGrid(2)->addWidget(skugg_ns_, 0, 2);
    rows_[1]->panelGrid(2)->addWidget(skugg_ov_, 1, 2);
    for (int f = 0; f < 4; ++f) {
        skugg_[f] = shadingBox(QStringLiteral("skugg_%1").arg(f));
        rows_[1]->panelGrid(4)->addWidget(skugg_[f], f, 2);
    }

    auto* shading = new QHBoxLayout;
    auto* shadingHelp = Named(new QPushButton(this), QStringLiteral("ask_3"), TextShadingHelp);
    connect(shadingHelp, &QPushButton::clicked, this, [this] { help(3); });
    shading->addWidget(shadingHelp);
    shading->addWidget(Named(new QLabel(this), QStringLiteral("intshadeLabel"), TextCurtains));
    intshade_ = Named(new QLineEdit(this), QStringLiteral("intshade"));
    intshade_->setMaximumWidth(80);
    fields_.add(intshade_, TextCurtains, 0, 1, [this] { return double(internalShade_); },
                [this](double v) { internalShade_ = static_cast<float>(v); },
                [](double v) { return NumberFieldText(static_cast<float>(v)); });
    shading->addWidget(intshade_);
    auto* curtainsHelp = Named(new QPushButton(QStringLiteral("?"), this), QStringLiteral("ask_4"));
    curtainsHelp->setFixedWidth(28);
    connect(curtainsHelp, &QPushButton::clicked, this, [this] { help(4); });
    shading->addWidget(curtainsHelp);
    shading->addStretch();
    // The detailed sun-protection parameters of the facades.
    skf_ = Named(new QPushButton(this), QStringLiteral("skf"), TextParameters);
    connect(skf_, &QPushButton::clicked, this, [this] {
        const std::pair<float, float> limits =
            hooks_.shadeLimitTemps ? hooks_.shadeLimitTemps() : std::pair<float, float>{ShadeClimateUnset, ShadeClimateUnset};
        // Changed shading parameters are stored by the construction window; they are no window value.
        if (OpenShadingParameters(copy_, 1, Kr_ShadeType_WinEdit, limits, prompt_, texts_, this, hooks_.shadingChanged))
            parametersChanged_ = true;
    });
    auto* parametersHelp = Named(new QPushButton(QStringLiteral("?"), this), QStringLiteral("ask_5"));
    parametersHelp->setFixedWidth(28);
    connect(parametersHelp, &QPushButton::clicked, this, [this] { help(5); });
    // The parameters concern external shading only: while no facade has any, a plain cover lies over
    // the button and its help.
    skfStack_ = Named(new QStackedWidget(this), QStringLiteral("skfStack"));
    auto* parameters = new QWidget(skfStack_);
    auto* parametersLayout = new QHBoxLayout(parameters);
    parametersLayout->setContentsMargins(0, 0, 0, 0);
    parametersLayout->addWidget(skf_);
    parametersLayout->addWidget(parametersHelp);
    skfStack_->addWidget(parameters);
    shmarkis_ = Named(new QWidget(skfStack_), QStringLiteral("shmarkis"));
    skfStack_->addWidget(shmarkis_);
    skfStack_->setCurrentWidget(shmarkis_);
    shading->addWidget(skfStack_);
    layout->addLayout(shading);

    layout->addWidget(rowSection(2, TextURow, 2));
    layout->addWidget(rows_[2]);

    auto* bottom = new QHBoxLayout;
    GlasReflectionFrame_ = Named(new QGroupBox(this), QStringLiteral("GlasReflectionFrame"), TextReflection);
    auto* reflection = new QHBoxLayout(GlasReflectionFrame_);
    for (int k = 0; k < 3; ++k) {
        RefFak_[k] = Named(new QRadioButton(GlasReflectionFrame_), QStringLiteral("RefFak_%1").arg(k), ReflectionTexts[k]);
        reflection->addWidget(RefFak_[k]);
    }
    bottom->addWidget(GlasReflectionFrame_);
    bottom->addStretch();
    auto* keyFigures = Named(new QPushButton(this), QStringLiteral("VisaSnabbRes"), TextKeyFigures);
    // The key figures of the windows as the boxes hold them, against the facades and the building area.
    connect(keyFigures, &QPushButton::clicked, this, [this] {
        std::array<double, 4> windows{}, facades{};
        for (int d = 0; d < 4; ++d) {
            // The facade's box as it reads, not its value rounded to a single (35.06 is 35.0600014).
            windows[std::size_t(d)] =
                NumValueOrZero(rows_[0]->box(FacadeValueRow::Box(FacadeValueRow::Vs0 + d))->text());
            facades[std::size_t(d)] = copy_.edit.Kr_WallEdit(d, 0);
        }
        // The building area as the construction window shows it now: typed there, it is stored only
        // with that window's OK.
        double buildingArea = copy_.Kr_TotalytaEdit;
        if (QWidget* owner = parentWidget())
            if (auto* total = owner->findChild<QLineEdit*>(QStringLiteral("totyta")))
                buildingArea = NumValueOrZero(total->text());
        InfoWin info(KeyFiguresOf(windows, facades, buildingArea), texts_, this);
        info.exec();
    });
    bottom->addWidget(keyFigures, 0, Qt::AlignBottom);
    AddOkCancel(bottom, this, QStringLiteral("Cancel"), [this] { ok(); }, [this] { reject(); });
    layout->addLayout(bottom);
}

void Kon_win::load()
{
    // The reflection variants the climate offers; the choice only when there are two or more. The
    // project's option "Verifiering vid ändringar" is left as the user set it.
    offer_ = OfferedReflections(hooks_.reflectionVariants ? hooks_.reflectionVariants() : 0);
    for (int k = 0; k < 3; ++k)
        RefFak_[k]->setVisible(offer_.offered[k]);
    GlasReflectionFrame_->setVisible(offer_.shown());
    RefFak_[ShownReflection(offer_, copy_.Kv_VstreckTypEdit) - 1]->setChecked(true);

    for (int k = 0; k <= 4; ++k)
        Kr_ShadeType_WinEdit[k] = copy_.Kr_ShadeStandardEdit(k);
    internalShade_ = copy_.Lv_InternalShadeEdit;
    fields_.show(intshade_);

    for (int i = 0; i < 4; ++i) {
        const std::array<float, 4> v{copy_.edit.Kr_WindowEdit(0, i), copy_.edit.Kr_WindowEdit(1, i),
                                     copy_.edit.Kr_WindowEdit(2, i), copy_.edit.Kr_WindowEdit(3, i)};
        // A row stored in no known mode shows one value for all facades.
        const int stored = copy_.Bl_WindowEdit(i < 3 ? i : 0);
        rows_[i]->showValues(v, stored == 1 || stored == 2 || stored == 4 ? stored : 1);
    }

    shading_ = true;
    auto on = [this](int f) { return copy_.Bl_AvskuggningEdit(f) != 0; };
    skugg_af_->setChecked(on(0));
    skugg_ns_->setChecked(on(0));
    skugg_ov_->setChecked(on(1));
    for (int f = 0; f < 4; ++f)
        skugg_[f]->setChecked(on(f));
    shading_ = false;
    enableShading(rows_[1]->mode());
    updateCover();
}

void Kon_win::updateCover()
{
    bool shaded = false;
    for (QCheckBox* b : skugg_)
        shaded = shaded || b->isChecked();
    skfStack_->setCurrentWidget(shaded ? skfStack_->widget(0) : shmarkis_);
}

void Kon_win::enableShading(int mode)
{
    for (QCheckBox* b : skugg_)
        b->setEnabled(mode == 4);
    skugg_ns_->setEnabled(mode == 2);
    skugg_ov_->setEnabled(mode == 2);
    skugg_af_->setEnabled(mode == 1);
}

void Kon_win::shadingClicked(QCheckBox* box)
{
    if (shading_)
        return;
    shading_ = true;
    const bool state = box->isChecked();
    const int mode = rows_[1]->mode();
    if (box == skugg_af_ && mode == 1) {
        for (QCheckBox* b : skugg_)
            b->setChecked(state);
        skugg_ns_->setChecked(state);
        skugg_ov_->setChecked(state);
    } else if (box == skugg_ns_ && mode == 2) {
        skugg_[0]->setChecked(state);
        skugg_[3]->setChecked(state);
    } else if (box == skugg_ov_ && mode == 2) {
        skugg_[1]->setChecked(state);
        skugg_[2]->setChecked(state);
    }
    shading_ = false;
    updateCover();
}

void Kon_win::shadingModeChanged(int from, int to)
{
    shading_ = true;
    if (to == 1) {
        // One value for all: the south facade's shading.
        const bool south = skugg_[0]->isChecked();
        for (QCheckBox* b : skugg_)
            b->setChecked(south);
        skugg_af_->setChecked(south);
        skugg_ns_->setChecked(south);
        skugg_ov_->setChecked(south);
    } else if (to == 2) {
        if (from == 4) {
            skugg_[2]->setChecked(skugg_[1]->isChecked());
            skugg_[3]->setChecked(skugg_[0]->isChecked());
        }
        skugg_ns_->setChecked(skugg_[0]->isChecked());
        skugg_ov_->setChecked(skugg_[1]->isChecked());
    }
    shading_ = false;
    enableShading(to);
    updateCover();
}

void Kon_win::help(int k)
{
    // Help texts by the button: window area, solar factor, U-value, external shading, curtains.
    QString text;
    switch (k) {
    case 0: text = texts_.Strings(1069); break;
    case 1: text = texts_.Strings(1070); break;
    case 2: text = texts_.Strings(1071); break;
    case 3: text = texts_.Strings(1072) + QLatin1Char('\r') + texts_.Strings(2038); break;
    case 4: text = texts_.Strings(2039); break;
    default: {
        // The sun-protection parameters: a heading, then one paragraph per setting.
        const QChar cr(u'\r');
        text = texts_.Strings(2040) + cr + cr + texts_.Strings(2041) + texts_.Strings(2042) + cr + texts_.Strings(2043) + cr
               + texts_.Strings(2044) + cr + texts_.Strings(2045) + cr + texts_.Strings(2046) + cr + cr
               + texts_.Strings(2047) + cr;
        break;
    }
    }
    MessageBoxes::ShowInfobox(prompt_, texts_, text);
}

bool Kon_win::issueAccepted(WindowIssue issue)
{
    const auto refuse = [this](int first, int second) {
        RefusePartInput(prompt_, texts_, first, second);
        return false;
    };
    // A value beyond its usual range is asked about in the program's own question box; the low glass
    // share in a titled message box.
    const auto ask = [this](int question) {
        return MessageBoxes(prompt_, texts_).OkForm(texts_.Strings(question)) == BoxAnswers::Yes;
    };
    const auto askTitled = [this](int question, const QString& title) {
        return prompt_.message(texts_.Strings(question), Buttons::YesNo, Icon::None, title) == Answer::Yes;
    };
    switch (issue) {
    case WindowIssue::NegativeArea: return refuse(TextNegativeArea, TextChangeAndRetry);
    case WindowIssue::SolarAboveOne: return ask(TextSolarAboveOne);
    case WindowIssue::NegativeSolar: return refuse(TextNegativeSolar, TextChangeSolar);
    case WindowIssue::UAboveFive: return ask(TextUAboveFive);
    case WindowIssue::NegativeU: return refuse(TextNegativeU, TextChangeU);
    case WindowIssue::LowGlassShare: return askTitled(TextLowGlassShare, texts_.Strings(TextQuestion));
    }
    return false;
}

void Kon_win::putValue(int facade, bool uValue, const QString& text)
{
    if (facade < 0 || facade > 3)
        return;
    FacadeValueRow& row = *rows_[uValue ? 2 : 1];
    // A row that shows one value for all facades, or one per pair, would put its shown value over the
    // facade's on OK: it shows the facades one by one first, with what it holds.
    if (row.mode() == 1 || row.mode() == 2) {
        row.copyShownToFacades();
        row.follow(row.mode(), 4);
    }
    row.box(FacadeValueRow::Box(FacadeValueRow::Vs0 + facade))->setText(text);
    if (facade == 0)
        row.box(FacadeValueRow::V0)->setText(text);
    windowChanged_ = true;
}

void Kon_win::putAllFacades(bool uValue, const QString& text)
{
    FacadeValueRow& row = *rows_[uValue ? 2 : 1];
    const int from = row.mode();
    int to = from == 1 || from == 2 || from == 4 ? from : 4;
    if (!uValue) {
        const bool alike = std::all_of(skugg_.begin(), skugg_.end(),
                                       [this](const QCheckBox* b) { return b->isChecked() == skugg_[0]->isChecked(); });
        to = alike ? 1 : 4;
    }
    auto fill = [&row, &text] {
        for (int b = 0; b < FacadeValueRow::BoxCount; ++b)
            row.box(FacadeValueRow::Box(b))->setText(text);
    };
    fill();
    if (to != from) {
        row.follow(from, to);
        fill();
        if (!uValue)
            shadingModeChanged(from, to);
    }
    windowChanged_ = true;
}

void Kon_win::ok()
{
    // A refused box keeps the window open with nothing stored.
    if (!fields_.checkAll())
        return;
    WindowInput in;
    for (int i = 0; i < 4; ++i) {
        // A row of one value for all facades, or one per pair, stores what it shows for each facade; the
        // glass share, which has no way of entry of its own, keeps its facades but for what was typed
        // into its shown box (or put there by another window) and not yet spread.
        rows_[i]->copyShownToFacades(i < 3);
        in.values[i] = rows_[i]->values();
        if (i < 3)
            in.modes[i] = rows_[i]->mode();
    }
    for (int f = 0; f < 4; ++f)
        in.shading[f] = skugg_[f]->isChecked() ? 1 : 0;
    in.internalShade = fields_.value(intshade_).value_or(internalShade_);
    in.shadeTypes = Kr_ShadeType_WinEdit;
    int chosen = 0;
    for (int k = 0; k < 3; ++k)
        if (RefFak_[k]->isChecked())
            chosen = k + 1;
    in.reflection = ReflectionToStore(offer_, chosen, copy_.Kv_VstreckTypEdit);

    // Every check and question before anything is stored: a refusal or a "no" stores nothing.
    for (const WindowIssue issue : WindowIssues(in))
        if (!issueAccepted(issue))
            return;
    // The reflection variant, the curtains and the sun-protection types are not window values, so they
    // leave the defaults box alone, but the construction window must still commit them.
    bool stored = parametersChanged_ || (in.reflection >= 1 && in.reflection <= 3 && in.reflection != copy_.Kv_VstreckTypEdit);
    stored = stored || std::fabs(double(in.internalShade) - double(copy_.Lv_InternalShadeEdit)) > 0.001;
    for (int k = 0; k <= 4; ++k)
        stored = stored || in.shadeTypes[std::size_t(k)] != copy_.Kr_ShadeStandardEdit(k);
    const bool changed = StoreWindows(copy_, in) || windowChanged_;
    if (hooks_.confirmed)
        hooks_.confirmed(changed, stored);
    accept();
}

}  // namespace kr7
