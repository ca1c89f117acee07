// The schedule editor: its frame (opening, activation, OK and Cancel, timers), the graph and the input
// rows. The table, the point dialogs, the patterns, the tools, the picker and the templates are in the
// other power_sche_*.cpp files.
#include "input/schedules/power_sche.h"

#include "input/schedules/power_sche_widgets.h"

#include "core/base/conversions.h"
#include "core/base/prompt.h"
#include "core/base/texts.h"
#include "core/numbers/num_value.h"
#include "core/numbers/number_format.h"
#include "core/ui/binding.h"
#include "core/ui/form_translation.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QResizeEvent>
#include <QVBoxLayout>
#include <QFocusEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>

#include <cmath>

namespace kr7 {

using namespace schedule_widgets;

PowerSche::PowerSche(Prompt& prompt, const Texts& texts, ScheduleWindowsHost& host, QWidget* parent)
    : QWidget(parent, Qt::Window), prompt_(prompt), texts_(texts), host_(host), rowFields_(prompt, texts, this),
      tableFields_(prompt, texts, this), pointFields_(prompt, texts, this), pointValueFields_(prompt, texts, this),
      patternFields_(prompt, texts, this), patternValueFields_(prompt, texts, this),
      scaleRangeFields_(prompt, texts, this), scaleValueFields_(prompt, texts, this), optionFields_(prompt, texts, this),
      pickerFields_(prompt, texts, this)
{
    setObjectName(QStringLiteral("PowerSche"));
    setWindowTitle(QStringLiteral("Schema för internlaster"));
    WorkShema_ = std::make_shared<Shema>();
    PreviewShema_ = std::make_shared<Shema>();
    buildWindow();
    declareRowFields();
    declarePanelFields();
}

PowerSche::~PowerSche() = default;

void PowerSche::declareRowFields()
{
    // A value of the schedule: not negative, and no more than any load of a building can be. The
    // rows show the points from the scroll position on; the field's name is the row's caption and time.
    for (int r = 0; r < 7; ++r)
        rowFields_.add(
            eff_l_[static_cast<std::size_t>(r)],
            [this, r](const Texts&) {
                return caple_[0]->text() + QStringLiteral(" ") + time_l_[static_cast<std::size_t>(r)]->text();
            },
            0, MaxScheduleValue, [this, r] { return double(WorkShema_->Mat(r + VScrol_l_->value(), 1)); }, {},
            [](double v) { return FormatScheduleNumber(v, QStringLiteral("0.00")); });
    // A change point's time, named by the time the schedule holds for it.
    QLabel* head = findChild<QLabel*>(QStringLiteral("time_head"));
    for (int r = 0; r < 8; ++r) {
        auto point = [this, r] { return double(WorkShema_->Mat(r + VScrol_l_->value(), 0)); };
        rowFields_.addClock(
            time_l_[static_cast<std::size_t>(r)],
            [head, point](const Texts&) { return head->text() + QStringLiteral(" ") + Klockslag(point()); }, 0, 1440,
            point, {}, Klockslag);
    }
}

void PowerSche::declarePanelFields()
{
    auto named = [](int text) { return [text](const Texts& t) { return t.Strings(text); }; };
    auto joined = [](int first, int second) {
        return [first, second](const Texts& t) { return t.Strings(first) + QStringLiteral(" ") + t.Strings(second); };
    };
    auto holds = [](double& value) {
        return std::pair{NumberFields::Getter([&value] { return value; }), NumberFields::Setter([&value](double v) { value = v; })};
    };
    auto value = [](double v) { return FormatScheduleNumber(v, QStringLiteral("0.00")); };

    // The table's readouts: the start value, and the time of the point chosen in it.
    tableFields_.add(twv_[2], 2243, 0, MaxScheduleValue, [this] { return double(WorkShema_->Mat(0, 1)); }, {}, value);
    tableFields_.addClock(
        twv_[3], named(2248), 0, 1440,
        [this] { return double(WorkShema_->Mat(CurrentPointIndex_, 0)); }, {}, Klockslag);

    auto [timeGet, timeSet] = holds(pointTime_);
    pointFields_.addClock(AdFoTime_, named(2232), 0, 1440, timeGet, timeSet, Klockslag);
    auto [valueGet, valueSet] = holds(pointValue_);
    pointValueFields_.add(AdFoEff_, 2230, 0, MaxScheduleValue, valueGet, valueSet);
    auto [midnightGet, midnightSet] = holds(pointMidnightValue_);
    pointValueFields_.add(AdFoEff_0_, 2231, 0, MaxScheduleValue, midnightGet, midnightSet);

    auto [startGet, startSet] = holds(patternStart_);
    patternFields_.addClock(Kl1_, named(2207), 0, 1440, startGet, startSet, Klockslag);
    auto [countGet, countSet] = holds(patternCount_);
    // No sequences at all is a count too, which inserts nothing; no more sequences than the day has
    // minutes: more cannot begin before midnight unless they take no time, and the preview would draw
    // each of those.
    patternFields_.add(påsl_, 2208, 0, 1440, countGet, countSet);
    for (int part = 0; part < 2; ++part) {
        const auto i = static_cast<std::size_t>(part);
        const int partText = part == 0 ? 2206 : 2205;
        auto [lengthGet, lengthSet] = holds(patternLength_[i]);
        // A part may last past midnight: the pattern then stops at the end of the day.
        patternFields_.add(Mönster_SekvTid_[i], joined(2203, partText), 0, MaxScheduleValue, lengthGet, lengthSet);
        auto [partGet, partSet] = holds(patternValue_[i]);
        patternValueFields_.add(Mönster_Eff_[i], joined(2201, partText), 0, MaxScheduleValue, partGet, partSet);
    }

    // The rescale panel shows its values with three decimals.
    auto [newMaxGet, newMaxSet] = holds(scaleNewMax_);
    scaleRangeFields_.add(scalMaxNew_[0], joined(2215, 2213), 0, MaxScheduleValue, newMaxGet, newMaxSet, ScaleText);
    auto [newMinGet, newMinSet] = holds(scaleNewMin_);
    scaleRangeFields_.add(scalMinNew_, joined(2214, 2213), 0, MaxScheduleValue, newMinGet, newMinSet, ScaleText);
    auto [newValueGet, newValueSet] = holds(scaleNewValue_);
    scaleValueFields_.add(scalMaxNew_[1], joined(2217, 2213), 0, MaxScheduleValue, newValueGet, newValueSet, ScaleText);

    auto [gridGet, gridSet] = holds(gridMinutes_);
    optionFields_.add(gridtid_, 2189, 0, 1440, gridGet, gridSet);
    // The graph's top; typing stores it at once.
    optionFields_.add(MaxV_, 2190, 0, MaxScheduleValue, [this] { return double(WorkShema_->MaxEVärde); }, {});

    auto [roomGet, roomSet] = holds(pickerRoom_);
    pickerFields_.add(
        Frrum_, named(2184),
        [this] { return std::pair{1.0, double(std::max<std::int16_t>(1, ScheRum_))}; }, roomGet, roomSet);
}

QString PowerSche::caption(int number, const QString& fallback) const
{
    const QString t = texts_.Strings(number);
    return t.isEmpty() ? fallback : t;
}

double PowerSche::num(const QString& text)
{
    return NumValue(text, prompt_, texts_).toDouble();
}

ShemaGrupp& PowerSche::working()
{
    if (!activeCaller_)
        throw ObjectNotSetError(QStringLiteral("PowerSche.WorkingShemaGrupp"));
    return activeCaller_->WorkingShemaGrupp();
}

void PowerSche::buildWindow()
{
    menuBar_ = new QMenuBar(this);
    menuBar_->setObjectName(QStringLiteral("MenuBar"));

    ID_ = lineEdit(this, QStringLiteral("ID"), 0, 9000, 500, 300);
    ID_->hide();
    Namn_ = lineEdit(this, QStringLiteral("Namn"), 8040, 480, 3000, 315);
    Nrl_ = label(this, QStringLiteral("Nrl"), QStringLiteral("0"), 8040, 840, 1000, 255);
    Beskrivning_ = label(this, QStringLiteral("Beskrivning"), QString(), 8040, 1200, 3000, 600);
    Beskrivning_->setWordWrap(true);

    buildGraphArea();
    buildPartSelector();
    buildTable();
    buildPointDialogs();
    buildPatternPanel();
    buildArchivePanel();
    buildPicker();
    buildTools();
    buildMenus();
    buildPointTools();

    Ok_ = button(this, QStringLiteral("Ok"), QStringLiteral("&Ok"), 8040, 5640, 1400, 400, 596);
    Cancel_ = button(this, QStringLiteral("Cancel"), QStringLiteral("&Avbryt"), 9600, 5640, 1400, 400, 287);
    onClick(Ok_, [this] { Ok_Click(); });
    Cancel_->setProperty("CancelsInput", true);
    onClick(Cancel_, [this] { Cancel_Click(); });

    // Help box of the graph; it opens over the graph's top right corner.
    HelpRuta_ = panel(this, QStringLiteral("HelpRuta"));
    HelpRuta_->setStyleSheet(QStringLiteral("background-color: rgb(128,128,0);"));
    auto* help = new QVBoxLayout(HelpRuta_);
    HelpRutaC_ = label(HelpRuta_, QStringLiteral("HelpRutaC"), QString());
    HelpRutaC_->setWordWrap(true);
    HelpRutaC_->setStyleSheet(QStringLiteral("color: white; background-color: rgb(64,64,0);"));
    HelpRutaC_->setFixedWidth(250);
    help->addWidget(HelpRutaC_);
    HelpRuta_->hide();
    HelpRutaTimer_ = timer(this, QStringLiteral("HelpRutaTimer"));
    connect(HelpRutaTimer_, &QTimer::timeout, this, [this] {
        HelpRutaTimer_->stop();
        HelpRuta_->hide();
    });

    // Designer panels without a command of their own.
    frame(this, QStringLiteral("New_sced_newname"), 0, 0, 3000, 1000)->hide();
    frame(this, QStringLiteral("New_sced_frame"), 0, 0, 3000, 1000)->hide();

    layoutWindow();
}

void PowerSche::layoutWindow()
{
    // The graph with its input rows on the left, the schedule's name, description and commands on the
    // right. The panels of the commands lie over the window's top left corner while they are open.
    auto* main = new QGridLayout(this);
    main->setMenuBar(menuBar_);
    main->setColumnStretch(0, 1);
    main->setRowStretch(0, 1);

    GrafFolder_->setMinimumSize(420, 240);
    GrafFolder_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    main->addWidget(GrafFolder_, 0, 0);
    // The table covers the right part of the graph; the curve stays small on its left.
    main->addWidget(Picture1_, 0, 0, Qt::AlignRight | Qt::AlignTop);

    auto* rows = new QGridLayout;
    rows->setHorizontalSpacing(RowSpacing);
    rows->setVerticalSpacing(4);
    main->addLayout(rows, 1, 0);
    rows->addWidget(findChild<QLabel*>(QStringLiteral("time_head")), 0, 0);
    for (int r = 0; r < 8; ++r) {
        time_l_[static_cast<std::size_t>(r)]->setFixedWidth(RowFieldWidth);
        rows->addWidget(time_l_[static_cast<std::size_t>(r)], 0, 1 + r);
    }
    rows->addWidget(VScrol_l_, 0, 9, 2, 1);
    // The value row and the fan-state rows share their place; one of them is shown.
    auto* values = new QGridLayout(input_o_[0]);
    values->setContentsMargins(0, 0, 0, 0);
    values->setHorizontalSpacing(RowSpacing);
    values->addWidget(caple_[0], 0, 0);
    for (int r = 0; r < 7; ++r) {
        eff_l_[static_cast<std::size_t>(r)]->setFixedWidth(RowFieldWidth);
        values->addWidget(eff_l_[static_cast<std::size_t>(r)], 0, 1 + r);
    }
    values->setColumnStretch(8, 1);
    auto* fans = new QGridLayout(input_o_[1]);
    fans->setContentsMargins(0, 0, 0, 0);
    fans->setHorizontalSpacing(RowSpacing);
    fans->setVerticalSpacing(2);
    for (int k : {3, 1, 2})
        fans->addWidget(caple_[static_cast<std::size_t>(k)], k == 3 ? 0 : k, 0);
    for (int r = 0; r < 7; ++r) {
        for (auto [boxes, row] : {std::pair{&hygien_, 0}, std::pair{&halvfart_, 1}, std::pair{&helfart_, 2}}) {
            QCheckBox* b = (*boxes)[static_cast<std::size_t>(r)];
            b->setFixedWidth(RowFieldWidth);
            fans->addWidget(b, row, 1 + r, Qt::AlignHCenter);
        }
    }
    fans->setColumnStretch(8, 1);
    rows->addWidget(input_o_[0], 1, 0, 1, 9);
    rows->addWidget(input_o_[1], 1, 0, 1, 9);
    rows->setColumnStretch(10, 1);
    auto* plusMinus = new QHBoxLayout;
    plusMinus->addWidget(Add_l_);
    plusMinus->addWidget(Sub_l_);
    plusMinus->addStretch(1);
    main->addLayout(plusMinus, 2, 0);

    auto* side = new QVBoxLayout;
    main->addLayout(side, 0, 1, 3, 1);
    for (QWidget* w : std::initializer_list<QWidget*>{Namn_, Nrl_, Beskrivning_, Picture2_, Add_po_, Rem_po_})
        side->addWidget(w);
    auto* modes = new QHBoxLayout;
    for (QPushButton* m : Mode_)
        modes->addWidget(m);
    side->addLayout(modes);
    side->addWidget(sorteraf_);
    side->addStretch(1);
    auto* okCancel = new QHBoxLayout;
    okCancel->addWidget(Ok_);
    okCancel->addWidget(Cancel_);
    side->addLayout(okCancel);
    fitSideColumn();
    resize(sizeHint().expandedTo(QSize(760, 480)));
}

void PowerSche::fitSideColumn()
{
    // The command column is as wide as its widest command in the language shown, and no narrower
    // than SideWidth.
    int width = SideWidth;
    int modes = 0;
    for (QPushButton* m : Mode_)
        modes += m->sizeHint().width() + RowSpacing * 2;
    width = std::max({width, modes, Add_po_->sizeHint().width(), Rem_po_->sizeHint().width(),
                      Picture2_->sizeHint().width(), sorteraf_->sizeHint().width()});
    for (QWidget* w : std::initializer_list<QWidget*>{Namn_, Beskrivning_, Picture2_, Add_po_, Rem_po_, sorteraf_})
        w->setFixedWidth(width);
}

void PowerSche::fitRowCaptions()
{
    // The first column is as wide as its widest caption in the language shown.
    int width = 0;
    QLabel* head = findChild<QLabel*>(QStringLiteral("time_head"));
    for (QLabel* l : {head, caple_[0], caple_[1], caple_[2], caple_[3]})
        width = std::max(width, l->sizeHint().width());
    for (QLabel* l : {head, caple_[0], caple_[1], caple_[2], caple_[3]})
        l->setFixedWidth(width);
}

void PowerSche::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The graph is drawn for the size the layout gave it.
    if (loaded_ && GraphFull_ == 1)
        DraGrafFolder(4695, 7800);
}

void PowerSche::refuse(int messageText, int titleText)
{
    prompt_.message(texts_.Strings(messageText), Buttons::Ok, Icon::Exclamation, texts_.Strings(titleText));
}

void PowerSche::openPanel(QFrame* panel)
{
    panel->adjustSize();
    panel->move(0, menuBar_->height());
    panel->show();
    panel->raise();
}

// ---- opening, activation, OK and Cancel ------------------------------------------------------------

void PowerSche::Show()
{
    if (!loaded_)
        Form_Load();
    activeCaller_ = caller_;
    show();
    raise();
    Form_Activate();
}

void PowerSche::Form_Load()
{
    FormLoaded_ = 0;
    SetFormLanguageTexts(*this, texts_);
    FormLoaded_ = 1;
    // The translation gives a button its caption as its tool tip; "+" and "-" say what they do in
    // their own.
    Add_l_->setToolTip(texts_.Strings(AddChangeTip));
    Sub_l_->setToolTip(texts_.Strings(DropChangeTip));
    host_.setMainWindowEnabled(false);
    WorkShema_ = std::make_shared<Shema>();
    PreviewShema_ = std::make_shared<Shema>();
    for (QFrame* panel : {RPo_, AdFo_, scal_, mönster_, Arkiv_, Op_, FR_})
        panel->hide();
    // The project-schedule panel starts as designed: lighting, summer, room "0" (activation puts the
    // room of a load schedule there). The viewer keeps the room, kind and season the user left there
    // between its openings.
    if (!viewOnly_ || !pickerChosen_) {
        FrType_[1]->setChecked(true);
        Frår_[1]->setChecked(true);
        pickerRoom_ = 0;
        pickerChosen_ = true;
    }
    pickerFields_.showAll();
    // No templates: nothing to delete, load or overwrite.
    const bool templates = !caller_ || caller_->WorkingShemaGrupp().G_Antal != 0;
    MNU_Arch_Del_->setEnabled(templates);
    MNU_Arch_Loa_Mall_->setEnabled(templates);
    MNU_Arch_Sto_Mall_->setEnabled(templates);
    loaded_ = true;
}

void PowerSche::unloadWindow()
{
    loaded_ = false;
    hide();
    HelpRuta_->hide();
    host_.setMainWindowEnabled(true);
}

void PowerSche::closeEvent(QCloseEvent* event)
{
    // Closing from the title bar ends as Cancel does, so the caller never waits.
    if (loaded_) {
        event->ignore();
        Cancel_Click();
        return;
    }
    QWidget::closeEvent(event);
}

void PowerSche::Form_Activate()
{
    // No field of a former opening keeps the focus: the rows show the schedule being opened.
    FocusCode_ = 0;
    ScheTyp_ = 0;
    ScheÅr_ = 0;
    const QString id = ID_->text().trimmed();
    ScheduleEditorCaller* c = activeCaller_;
    if (!c)
        throw ObjectNotSetError(QStringLiteral("PowerSche: no caller"));
    ShemaGrupp& gs = c->WorkingShemaGrupp();
    const int U = settings.USERDAY_I;

    QString suffix;
    if (id == QLatin1String("9")) {
        MNU_tools_scal_->setVisible(false);
        setWindowTitle(caption(2297, QStringLiteral("Fläktschema")));
        ScheRum_ = 1;
        ScheTyp_ = 0;
        ScheÅr_ = 1;
        if (gs.ExistShema(U, 0, 1, 1) < 1) {
            WorkShema_ = std::make_shared<Shema>();
            Shema& w = *WorkShema_;
            w.Namn.clear();
            w.Ntal = 2;
            const float pts[4][2] = {{0, 0}, {480, 1}, {1080, 0}, {1440, 0}};
            for (int i = 0; i < 4; ++i) {
                w.Mat(i, 0) = pts[i][0];
                w.Mat(i, 1) = pts[i][1];
            }
        } else {
            const ShemaRef s = gs.LShema(prompt_, texts_, U, 0, 1, 1);
            WorkShema_ = s ? s->Tilldela_shema() : std::make_shared<Shema>();
        }
        Namn_->setText(WorkShema_->Namn);
        EffekttypText_->setText(WorkShema_->Namn);
        Shema& w = *WorkShema_;
        w.Vag = true;
        const int day = U;
        if (c->SelSortMinFlowIndex() == 9) {
            const double m = c->DaySystemType(day) == 3 ? num(c->invalueMinFlow()) : num(c->MinFlowExc());
            w.VagHalv = static_cast<float>(num(c->MaxFlowExc()) * m / 100);
        } else {
            w.VagHalv = static_cast<float>(num(c->MinFlowExc()));
        }
        w.VagHel = static_cast<float>(c->DaySystemType(day) == 3 ? num(c->invalueHygDay0()) : num(c->MaxFlowExc()));
        w.VagHygDag = static_cast<float>(num(c->HygDayExc0()));
        w.VagHygNatt = static_cast<float>(num(c->HygNightExc0()));
        // The flows in the user's decimal sign, as the flow fields they come from show them.
        Label12_->setText(NumberFieldText(w.VagHel));
        Label13_->setText(NumberFieldText(w.VagHalv));
        Picture2_->show();
        w.MaxEVärdeAuto = 0;
        if (w.VagHel == 0)
            refuse(9263, 2297);
        w.UppEVärde = 1.0f;
        caple_[3]->setText(caption(2299, QStringLiteral("Hyg.")));
        caple_[2]->setText(caption(2302, QStringLiteral("Helfart")));
        caple_[1]->hide();
        for (QCheckBox* b : halvfart_)
            b->hide();
        input_o_[0]->hide();
        input_o_[1]->show();
    } else if (id.size() == 1 && id[0] >= u'0' && id[0] <= u'7') {
        MNU_tools_scal_->setVisible(true);
        Picture2_->hide();
        if (c->TWOZONE() == 1)
            suffix = texts_.Strings(c->TimeZone() == 1 ? 9875 : 9876);
        ScheRum_ = static_cast<std::int16_t>(Val(c->Rumstypsnr()));
        pickerRoom_ = std::max<std::int16_t>(1, ScheRum_);
        pickerFields_.showAll();
        const int code = id.toInt();
        static const int kinds[] = {1, 1, 2, 2, 3, 3, -1, -1};
        static const int captions[] = {2285, 2285, 2289, 2289, 2293, 2293, 2321, 2324};
        const int k = (code >= 0 && code <= 7) ? code : 0;
        ScheTyp_ = static_cast<std::int16_t>(kinds[k]);
        ScheÅr_ = static_cast<std::int16_t>(k % 2 == 0 ? 1 : 2);
        if (k <= 5) {
            caple_[0]->setText(k == 2 && c->Lv_PersonAntal() == 1 ? caption(880, QStringLiteral("Personer")) : caption(2233, QStringLiteral("Effekt [W/m²]")));
        }
        setWindowTitle(caption(captions[k], QStringLiteral("Schema")) + suffix);
        if (gs.ExistShema(U, ScheTyp_, ScheÅr_, ScheRum_) != 0) {
            const ShemaRef s = gs.LShema(prompt_, texts_, U, ScheTyp_, ScheÅr_, ScheRum_);
            WorkShema_ = s ? s->Tilldela_shema() : std::make_shared<Shema>();
        } else {
            WorkShema_ = std::make_shared<Shema>();
            Shema& w = *WorkShema_;
            w.Namn = ScheRum_ > 1 ? QString::number(ScheRum_) : QString();
            w.Ntal = 2;
            QString D;
            QString N;
            if (ScheTyp_ >= 1) {
                const int base = ScheÅr_ == 2 ? 2 : 0;
                D = c->loadText(ScheTyp_, base);
                N = c->loadText(ScheTyp_, base + 1);
            }
            float values[4] = {0, 1.5f, 0, 0};
            if (D != N) {
                const float d = static_cast<float>(NumValueOrZero(D));
                const float n = static_cast<float>(NumValueOrZero(N));
                values[0] = n;
                values[1] = d;
                values[2] = n;
                values[3] = 0;
            }
            const float times[4] = {0, 480, 1080, 1440};
            for (int i = 0; i < 4; ++i) {
                w.Mat(i, 0) = times[i];
                w.Mat(i, 1) = values[i];
            }
        }
        Namn_->setText(WorkShema_->Namn);
        EffekttypText_->setText(WorkShema_->Namn);
        WorkShema_->MaxEVärdeAuto = 1;
        WorkShema_->Vag = false;
        onoff_->setChecked(false);
        onoff_->setEnabled(false);
        gridMinutes_ = WorkShema_->UppTVärde;
        caple_[1]->show();
        input_o_[0]->show();
        input_o_[1]->hide();
    }

    // Common part; a request of another kind keeps the schedule the window holds.
    GraphFull_ = 1;
    Graph_mode_->setText(caption(468, QStringLiteral("Normal")));
    Graph_mode_->hide();
    Effekttyp_->clear();
    // No template is chosen in a new activation: a template file stored now carries no name.
    archiveListText_.clear();
    for (int i = 1; i <= gs.G_Antal; ++i)
        Effekttyp_->addItem(gs.GShema(i)->Namn);
    if (gs.G_Antal == 0) {
        if (settings.MenyLanguageNr == 0)
            WorkShema_->Namn = QStringLiteral("New name for new schedule");
        else if (settings.MenyLanguageNr == 1)
            WorkShema_->Namn = caption(2304, QStringLiteral("Nytt schema"));
    }
    static const int descriptions[] = {2308, 2310, 2311, 2313, 2314, 2316};
    if (id == QLatin1String("9")) {
        Beskrivning_->setText(caption(2317, QString()));
        gridMinutes_ = 5;
    } else {
        const int code = id.toInt();
        if (code >= 0 && code <= 5) {
            int n = descriptions[code];
            if (code == 2 && c->vbel(1) != 0)
                n = 2312;
            if (code == 4 && c->vbel(2) != 0)
                n = 2315;
            Beskrivning_->setText(caption(n, QString()) + suffix);
            if (code >= 1)
                offeff_->setText(QStringLiteral("1"));
        }
    }
    optionFields_.showAll();
    Picture1_->hide();
    DraGrafFolder(4695, 7800);
    Nrl_->setText(QString::number(ScheNr));
    fitRowCaptions();
    fitSideColumn();
}

void PowerSche::Ok_Click()
{
    if (viewOnly_)
        return;
    Shema& w = *WorkShema_;
    for (int i = 1; i <= w.Ntal; ++i) {
        clampPoint(w, i);
        if (i > 1 && w.Mat(i, 0) < w.Mat(i - 1, 0)) {
            const Answer a = prompt_.message(texts_.Strings(9877), Buttons::YesNo, Icon::None, texts_.Strings(9878));
            if (a != Answer::Yes) {
                DraGrafFolder(4695, 7800);
                return;
            }
            for (int j = i; j <= w.Ntal; ++j)
                w.Mat(j, 0) = w.Mat(i - 1, 0) + 1 + static_cast<float>(j - i);
        }
    }
    closeAtDayEnd(w);

    ShemaGrupp& gs = working();
    // The schedule goes to the room the editor was opened for, whatever room the caller shows now.
    bool stored;
    if (ScheTyp_ != 0) {
        w.CalcAver();
        stored = gs.Tilldela_PShema(prompt_, texts_, settings.USERDAY_I, ScheTyp_, ScheÅr_, ScheRum_, w);
    } else {
        w.CalcAverFan();
        stored = gs.Tilldela_PShema(prompt_, texts_, settings.USERDAY_I, 0, ScheÅr_, 1, w);
    }
    if (!stored) {
        // The set is full (the message has been shown): keep the window and the edits.
        DraGrafFolder(4695, 7800);
        return;
    }
    host_.setRecheckPending();
    host_.setPendingChange();
    ScheduleEditorCaller* c = activeCaller_;
    unloadWindow();
    if (c) {
        c->setCallerEnabled(true);
        c->Form_Activate();
    }
}

void PowerSche::Cancel_Click()
{
    ScheduleEditorCaller* c = activeCaller_;
    unloadWindow();
    // A window that only shows a schedule closes; the list it was opened from stays as it is.
    if (viewOnly_)
        return;
    if (c) {
        c->setCallerEnabled(true);
        c->Form_Activate();
    }
    host_.UnlockMainMenus();
}

// ---- focus codes --------------------------------------------------------------------------------------

bool PowerSche::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
        const bool in = event->type() == QEvent::FocusIn;
        const QVariant code = watched->property("FocusCode");
        if (code.isValid()) {
            if (in)
                FocusCode_ = static_cast<std::int16_t>(code.toInt());
            else if (FocusCode_ == code.toInt())
                FocusCode_ = 0;
        }
    }
    if (event->type() == QEvent::MouseButtonPress) {
        const QVariant code = watched->property("PressCode");
        if (code.isValid())
            FocusCode_ = static_cast<std::int16_t>(code.toInt());
    }
    if (event->type() == QEvent::MouseButtonRelease) {
        const QVariant row = watched->property("FanRowBox");
        const QVariant pattern = watched->property("FanPatternBox");
        if (row.isValid() || pattern.isValid()) {
            // The box takes the release first (a left click toggles it); the fan state then follows
            // whatever button was released over the box.
            auto* box = static_cast<QCheckBox*>(watched);
            const bool over = box->rect().contains(static_cast<QMouseEvent*>(event)->position().toPoint());
            static_cast<QObject*>(box)->event(event);
            if (over) {
                if (row.isValid())
                    fanBox_MouseUp(row.toInt() / 10, row.toInt() % 10);
                else
                    fanPatternBox_MouseUp(pattern.toInt() / 10, pattern.toInt() % 10);
            }
            return true;
        }
    }
    if (event->type() == QEvent::MouseMove) {
        for (int i = 0; i < 2; ++i)
            if (Lista_[static_cast<std::size_t>(i)] && watched == Lista_[static_cast<std::size_t>(i)]->viewport()) {
                auto* me = static_cast<QMouseEvent*>(event);
                // Positions in twips, as the readout expects.
                Lista_MouseMove(i, static_cast<int>(me->position().x() * 15), static_cast<int>(me->position().y() * 15));
            }
    }
    return QWidget::eventFilter(watched, event);
}

// ---- number texts ------------------------------------------------------------------------------------

QString PowerSche::Klockslag(double Minuts)
{
    const long long hours = static_cast<long long>(std::floor(Minuts / 60));
    const long long minutes = static_cast<long long>(std::nearbyint(Minuts)) % 60;
    return QStringLiteral("%1:%2").arg(hours, 2, 10, QLatin1Char('0')).arg(minutes, 2, 10, QLatin1Char('0'));
}

// The value boxes and the scale's fields are read back: the numbers go into them as editable texts.
QString PowerSche::ScaleText(double x)
{
    return EditableNumberText(x, 'f', 3);
}

QString PowerSche::FormatScheduleNumber(double x, const QString& pattern)
{
    if (std::fabs(x - std::trunc(x)) < 0.01)
        return EditableNumberText(std::trunc(x), 'f', 0);
    if (x < 0.05)
        return EditableNumberText(x, 'E', 2);
    QString s = EditableNumberText(x, 'f', 2);
    if (pattern == QLatin1String("00.00")) {
        const QString dec = QLocale().decimalPoint();
        const qsizetype at = s.indexOf(dec);
        if (at == 1)
            s.prepend(QLatin1Char('0'));
    }
    return s;
}

// ---- the graph ---------------------------------------------------------------------------------------

void PowerSche::DraGrafFolder(double Wid, double Hei)
{
    if (redrawing_)
        return;
    redrawing_ = true;
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{redrawing_};
    Shema& w = *WorkShema_;
    w.SetMax();
    // A schedule whose values are all 0 has no top of its own. Its rows and graph are drawn all the
    // same, on a value axis up to 1, so that the window never goes on showing the schedule before it.
    const bool ownTop = w.MaxEVärde > 0;
    Rem_po_->setEnabled(w.Ntal != 0);
    if (FocusCode_ != 9701 && FocusCode_ != 9702) {
        Namn_->setText(w.Namn);
        Sub_l_->setVisible(w.Ntal != 0);
        sorteraf_->setVisible(w.Ntal >= 2);
        layoutRows();
    }
    orderCheck();
    // The graph keeps the size its place in the window gives it.
    (void)Hei;
    (void)Wid;
    GrafFolder_->Cls();
    GrafFolder_->setDrawWidth(1);
    // A left band for the value labels as wide as they need, a bottom band 0.06 M for the hours.
    double M = ownTop ? double(w.MaxEVärde) : 1.0;
    if (ScheTyp_ == 0)
        M = 1.2;
    const double B = M * 300 / 5000;
    if (ScheTyp_ == 0)
        drawFanFrame(M, B);
    else
        drawValueFrame(M, B, ownTop ? w.ScaleVärde : 1.0f);
    drawTimeAxis(B);
    // The curve picture covers the plotting area exactly.
    const QPointF topLeft = GrafFolder_->toPixels(0, M);
    const QPointF bottomRight = GrafFolder_->toPixels(1440, 0);
    Graf_->setGeometry(QRectF(topLeft, bottomRight).toRect());
    w.DrawShema(0, *Graf_, 0);
    Graf_->setCursor(Qt::ArrowCursor);
}

void PowerSche::layoutRows()
{
    Shema& w = *WorkShema_;
    const QString yellow = QStringLiteral("background-color: rgb(255,255,0);");
    auto setEditable = [&](QLineEdit* e, bool editable) {
        e->setEnabled(editable);
        e->setStyleSheet(editable ? QString() : yellow);
    };
    auto fill = [&](int r, int p, const QString& pattern) {
        time_l_[static_cast<std::size_t>(r)]->setText(Klockslag(w.Mat(p, 0)));
        if (r <= 6) {
            const float v = w.Mat(p, 1);
            eff_l_[static_cast<std::size_t>(r)]->setText(FormatScheduleNumber(v, pattern));
            helfart_[static_cast<std::size_t>(r)]->setChecked(v == 1.0f);
            halvfart_[static_cast<std::size_t>(r)]->setChecked(v == 0.5f);
            hygien_[static_cast<std::size_t>(r)]->setChecked(v == 0.0f);
        }
    };
    auto showRow = [&](int r, bool visible) {
        time_l_[static_cast<std::size_t>(r)]->setVisible(visible);
        if (r <= 6) {
            eff_l_[static_cast<std::size_t>(r)]->setVisible(visible);
            hygien_[static_cast<std::size_t>(r)]->setVisible(visible);
            helfart_[static_cast<std::size_t>(r)]->setVisible(visible);
            if (!visible || w.UppEVärde == 0.5f)
                halvfart_[static_cast<std::size_t>(r)]->setVisible(visible);
        }
    };
    if (w.Ntal < 7) {
        VScrol_l_->setValue(0);
        VScrol_l_->hide();
        setEditable(time_l_[0], false);
        showRow(0, true);
        for (int r = 1; r <= w.Ntal; ++r) {
            showRow(r, true);
            setEditable(time_l_[static_cast<std::size_t>(r)], true);
        }
        const int e = w.Ntal + 1;
        time_l_[static_cast<std::size_t>(e)]->show();
        setEditable(time_l_[static_cast<std::size_t>(e)], false);
        if (e <= 6) {
            eff_l_[static_cast<std::size_t>(e)]->hide();
            hygien_[static_cast<std::size_t>(e)]->hide();
            halvfart_[static_cast<std::size_t>(e)]->hide();
            helfart_[static_cast<std::size_t>(e)]->hide();
        }
        for (int r = w.Ntal + 2; r <= 6; ++r)
            showRow(r, false);
        if (w.Ntal <= 5)
            time_l_[7]->hide();
        for (int r = 0; r <= w.Ntal + 1; ++r)
            fill(r, r, QStringLiteral("0.00"));
    } else {
        VScrol_l_->show();
        VScrol_l_->setMaximum(w.Ntal - 6);
        const int s = VScrol_l_->value();
        for (int r = 0; r <= 6; ++r) {
            fill(r, r + s, QStringLiteral("00.00"));
            showRow(r, true);
            setEditable(time_l_[static_cast<std::size_t>(r)], true);
        }
        time_l_[7]->setText(Klockslag(w.Mat(s + 7, 0)));
        time_l_[7]->show();
        setEditable(time_l_[0], s != 0);
        setEditable(time_l_[7], s != VScrol_l_->maximum());
    }
}

void PowerSche::orderCheck()
{
    const Shema& w = *WorkShema_;
    bool unsorted = false;
    for (int i = 1; i <= w.Ntal - 1; ++i)
        if (w.Mat(i, 0) > w.Mat(i + 1, 0) || w.Mat(i, 0) > 1440 || !(w.Mat(i, 0) >= 0))
            unsorted = true;
    // The start point at midnight is no change point: a day without changes is always in order.
    if (w.Ntal >= 1 && (w.Mat(w.Ntal, 0) > 1440 || !(w.Mat(w.Ntal, 0) >= 0)))
        unsorted = true;
    sorteraf_->setProperty("unsorted", unsorted);
    sorteraf_->setStyleSheet(unsorted ? QStringLiteral("QFrame#sorteraf { background-color: rgb(255,0,0); }")
                                      : QStringLiteral("QFrame#sorteraf { background-color: rgb(192,192,192); }"));
}

double PowerSche::valueBand(const QStringList& labels) const
{
    // The band left of the time axis holds the value labels and the ticks (27 minutes wide): 90
    // minutes, or wider where the widest label needs it. As the scale spans the band, the day and a
    // quarter of the band, the band in minutes follows from the widest label in pixels.
    int widest = 0;
    for (const QString& l : labels)
        widest = std::max(widest, GrafFolder_->fontMetrics().horizontalAdvance(l));
    const double q = std::min(0.4, (widest + 6.0) / std::max(1, GrafFolder_->width()));
    return std::max(ValueBandMinutes, (27 + 1440 * q) / (1 - 1.25 * q));
}

void PowerSche::drawFanFrame(double M, double B)
{
    Shema& w = *WorkShema_;
    w.MaxEVärde = 1.2f;
    struct Level { double y; QString text; };
    std::vector<Level> levels;
    if (w.UppEVärde == 0.5f)
        levels = {{0, caption(2234, QStringLiteral("Hygienflöde"))}, {0.5, caption(2300, QStringLiteral("Halvfart"))},
                  {1, caption(2301, QStringLiteral("Helfart"))}};
    else
        levels = {{0, caption(2299, QStringLiteral("Hygienflöde"))}, {1, caption(2302, QStringLiteral("Helfart"))}};
    QStringList labels;
    for (const Level& l : levels)
        labels << l.text;
    const double L = valueBand(labels);
    GrafFolder_->Scale(-L, M + B / 4, 1440 + L / 4, -B);
    GrafFolder_->Line(-9, 0, -9, 1, 0);
    const double h = GrafFolder_->TextHeight(QStringLiteral("H"));
    for (const Level& l : levels) {
        GrafFolder_->Line(-18, l.y, -9, l.y, 0);
        GrafFolder_->Print(-L, l.y + h / 2, l.text);
    }
}

void PowerSche::drawValueFrame(double M, double B, float step)
{
    struct Tick { double y; bool labelled; };
    std::vector<Tick> ticks;
    if (step == 1) {
        for (int k = 0; k <= 10; ++k)
            ticks.push_back({std::trunc(100 * (k / 10.0) * M + 0.5) / 100, true});
    } else if (step == 2) {
        for (int k = 0; k <= 4; ++k)
            ticks.push_back({std::trunc(100 * (k / 4.0) * M + 0.5) / 100, true});
    } else if (step == 5) {
        for (int k = 0; k <= 10; ++k)
            ticks.push_back({std::trunc(10 * k * M + 0.5) / 100, k % 2 == 0});
    }
    QStringList labels;
    for (const Tick& t : ticks)
        labels << (t.labelled ? FormatScheduleNumber(t.y, QStringLiteral("0.00")) : QString());
    const double L = valueBand(labels);
    GrafFolder_->Scale(-L, M + B / 4, 1440 + L / 4, -B);
    GrafFolder_->Line(-9, 0, -9, M, 0);
    const double h = GrafFolder_->TextHeight(QStringLiteral("H"));
    for (std::size_t i = 0; i < ticks.size(); ++i) {
        GrafFolder_->Line(-27, ticks[i].y, -9, ticks[i].y, 0);
        if (ticks[i].labelled)
            GrafFolder_->Print(-L, ticks[i].y + h / 2, labels[static_cast<int>(i)]);
    }
}

void PowerSche::drawTimeAxis(double B)
{
    GrafFolder_->Line(0, -0.1 * B, 1440, -0.1 * B, 0);
    for (int m = 0; m <= 1440; m += 60)
        GrafFolder_->Line(m, -0.1 * B, m, -0.2 * B, 0);
    for (int m = 0; m <= 1440; m += 180)
        GrafFolder_->Line(m, -0.1 * B, m, -0.3 * B, 0);
    for (int h = 0; h <= 24; h += 3) {
        const QString t = QString::number(h);
        GrafFolder_->Print(60.0 * h - GrafFolder_->TextWidth(t) / 2, -0.3 * B, t);
    }
}

void PowerSche::Graf_MouseDown(Qt::MouseButton button)
{
    if (button != Qt::RightButton)
        return;
    HelpRutaC_->setText(caption(2318, QString()));
    HelpRuta_->adjustSize();
    HelpRuta_->move(GrafFolder_->geometry().topRight() - QPoint(HelpRuta_->width(), 0));
    HelpRuta_->show();
    HelpRuta_->raise();
    HelpRutaTimer_->start();
}

void PowerSche::fanPatternBox_MouseUp(int part, int k)
{
    std::array<QCheckBox*, 3>& row = part == 0 ? Fan_a_1_ : Fan_a_2_;
    for (int j = 0; j < 3; ++j)
        if (k == j && row[static_cast<std::size_t>(j)]->isChecked())
            for (int o = 0; o < 3; ++o)
                if (o != j)
                    row[static_cast<std::size_t>(o)]->setChecked(false);
    PatternPreview();
}

void PowerSche::fanBox_MouseUp(int kind, int r)
{
    std::array<QCheckBox*, 7>* boxes = kind == 0 ? &hygien_ : kind == 1 ? &halvfart_ : &helfart_;
    QCheckBox* box = (*boxes)[static_cast<std::size_t>(r)];
    if (box->isChecked()) {
        hygien_[static_cast<std::size_t>(r)]->setChecked(kind == 0);
        halvfart_[static_cast<std::size_t>(r)]->setChecked(kind == 1);
        helfart_[static_cast<std::size_t>(r)]->setChecked(kind == 2);
        static const float states[] = {0.0f, 0.5f, 1.0f};
        WorkShema_->Mat(r + VScrol_l_->value(), 1) = states[kind];
    } else {
        box->setChecked(true);
    }
    DraGrafFolder(4695, 7800);
}

}  // namespace kr7
