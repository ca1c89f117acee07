#include "results/views/combined/batch_setup.h"

#include "core/base/message_boxes.h"
#include "core/base/prompt.h"
#include "core/base/texts.h"
#include "core/numbers/number_format.h"
#include "core/ui/form_translation.h"
#include "core/ui/number_fields.h"
#include "core/ui/picture_box.h"
#include "model/results/resultat.h"
#include "project/zonelist/zone_list.h"
#include "runs/combined/combined_run.h"
#include "runs/combined/zone_table.h"
#include "model/project/input_ranges.h"

#include <QEvent>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace kr7 {

namespace {

enum BatchText {
    BtOk = 286,
    BtCancel = 287,
    BtCaption = 6606,
    BtAreaZone = 6609,
    BtTimeZone = 6610,
    BtChoose = 6615,
    BtFilter = 214,
    BtSquareMetres = 6617,
    BtCheckTime = 280,
    BtNotWholeTime = 253,
    BtLoadList = 4404,
    BtSaveList = 4403,
    BtListMenu = 4405,
    BtRun = 3864,
    BtNotChanged = 2470,
    BtOkLower = 247,
    BtCancelLower = 246,
    BtAreaPanel = 258,
    BtTimePanel = 254,
    BtGiveUnit = 256,
    BtPartOfTime = 257,
    BtDays = 255,
    BtFileArea = 9376,
    BtPercentOfTotal = 9377,
    BtSquareMetresOfBuilding = 9378,
    BtGiveAs = 9379,
    BtCompleteToHundred = 9380,
    BtPercent = 9381,
    BtChooseFile = 248,
    BtFileNameLabel = 250,
    BtFileDescription = 251,
    BtNotAllFiles = 261,
    BtTimeDistribution = 262,
    BtAreaDistribution = 269,
    BtTimeCountLabel = 282,
    BtAreaFrame = 283,
    BtAreaCountLabel = 284,
    BtTimeNotWhole = 285,
    BtGiveFiles = 288,
    BtFileChosen = 289,
    BtDayUnit = 290,
    BtFileOfBuilding = 291,
    BtFileOfTimeZone = 292,
    BtFileOfAreaZone = 293,
    BtFileOfCellArea = 294,
    BtFileOfCellTime = 295,
    BtFirstHelp = 296,
    BtTotalAreaHelp = 302,
    BtStatus = 3890,
    BtHide = 3891,
    BtNotImplemented = 3894,
    BtNewAreaShare = 3895,
    BtNewFileName = 3896,
    BtNewArea = 3897,
    BtNewNoFile = 3898,
    BtAreaWord = 3899,
    BtSubCalculations = 3889,
    BtWholeArea = 3893,
    BtDivideArea = 4394,
    BtDivideTime = 4395,
    BtHideWarning = 4396,
    BtTotalAreaLabel = 4397,
    BtTotalAreaUnit = 4398,
    BtFileName = 6995,
    BtNoFile = 6996,
    BtAreaShare = 6997,
    BtWarningText = 7474,
    BtWarningHeading = 7475,
};

// The colours of the area zones' rows, and of their parts of the share bar.
constexpr std::uint32_t RowColour[10] = {0x0000FF, 0xFF0000, 0x00FF00, 0x00FFFF, 0xFF8080,
                                         0x0040C0, 0xFFFFFF, 0xFF00FF, 0xFFFF00, 0x004040};

// The system's plain text of a number.
QString Plain(double v) { return EditableNumberText(v, 'g', 7, QLocale::system()); }

// The diagram's surface: it paints the bands of the area zones' rows behind the buttons.
class ZoneBands : public QWidget {
public:
    using QWidget::QWidget;
    std::function<void(QPainter&)> paint;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        if (paint)
            paint(p);
    }
};

// The share bar: a picture scaled to the unit square whose drawing is made again at every new size.
class ShareBar : public PictureBox {
public:
    using PictureBox::PictureBox;
    std::function<void()> redraw;

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        PictureBox::resizeEvent(event);
        if (redraw)
            redraw();
    }
};

// A panel shown over the window: framed, filled, hidden until asked for.
QFrame* Panel(QWidget* parent, const QString& name)
{
    auto* panel = Named(new QFrame(parent), name);
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Raised);
    panel->setAutoFillBackground(true);
    panel->hide();
    return panel;
}

// The OK and cancel row at the foot of a set-up panel: cancel hides the panel, OK runs its handler.
void panelButtons(QWidget* panel, QBoxLayout* layout, const QString& okName, const QString& cancelName,
                  const std::function<void()>& ok)
{
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    auto* okButton = Named(new QPushButton(panel), okName, BtOkLower);
    auto* cancelButton = Named(new QPushButton(panel), cancelName, BtCancelLower);
    row->addWidget(okButton);
    row->addWidget(cancelButton);
    layout->addLayout(row);
    QObject::connect(okButton, &QPushButton::clicked, panel, ok);
    QObject::connect(cancelButton, &QPushButton::clicked, panel, &QWidget::hide);
}

QPushButton* HelpButton(QWidget* parent, int i)
{
    auto* b = Named(new QPushButton(QStringLiteral("?"), parent), QStringLiteral("ask_%1").arg(i));
    b->setFixedWidth(24);
    return b;
}

}  // namespace

Batch::Batch(BatchContext context, QWidget* parent) : QDialog(parent), c_(std::move(context))
{
    newer_ = bool(c_.calculateCell);
    setObjectName(newer_ ? QStringLiteral("Batch_New") : QStringLiteral("Batch"));
    setProperty("Tag", int(BtCaption));
    fields_ = new NumberFields(c_.prompt, c_.texts, this);
    panelFields_ = new NumberFields(c_.prompt, c_.texts, this);
    auto* top = new QVBoxLayout(this);
    if (!newer_) {
        auto* list = new QHBoxLayout;
        auto* save = Named(new QPushButton(this), QStringLiteral("Menuk_0"), BtSaveList);
        auto* load = Named(new QPushButton(this), QStringLiteral("Menuk_1"), BtLoadList);
        list->addWidget(save);
        list->addWidget(load);
        list->addStretch(1);
        connect(save, &QPushButton::clicked, this, [this] { Menuk_Click(0); });
        connect(load, &QPushButton::clicked, this, [this] { Menuk_Click(1); });
        top->addLayout(list);
        // The same two commands in the window's menu.
        auto* bar = new QMenuBar(this);
        QMenu* menu = bar->addMenu(QString());
        menu->setObjectName(QStringLiteral("MNU_List"));
        menu->setProperty("Tag", int(BtListMenu));
        QAction* saveEntry = Named(menu->addAction(QString()), QStringLiteral("MNU_Save"), BtSaveList);
        QAction* loadEntry = Named(menu->addAction(QString()), QStringLiteral("MNU_Load"), BtLoadList);
        connect(saveEntry, &QAction::triggered, this, [this] { Menuk_Click(0); });
        connect(loadEntry, &QAction::triggered, this, [this] { Menuk_Click(1); });
        top->setMenuBar(bar);
    }
    diagram_ = Named(new ZoneBands(this), QStringLiteral("Diagram"));
    buildDiagram(diagram_);
    top->addWidget(diagram_);
    // The counts and the window's buttons keep to the foot of the window, clear of the panels above.
    top->addStretch(1);
    buildCounts(top);
    buildPanels();
    buildFilePanel();
    buildStatusPanel();
    if (!newer_)
        buildWarning();
    for (int i = 0; i < 7; ++i)
        connect(ask[std::size_t(i)], &QPushButton::clicked, this, [this, i] { ask_Click(i); });
    // Room for the panels shown over the window.
    setMinimumSize(960, 460);
    SetFormLanguageTexts(*this, c_.texts);
}

void Batch::buildDiagram(QWidget* diagram)
{
    auto* g = new QGridLayout(diagram);
    g->setContentsMargins(10, 4, 10, 4);
    g->setHorizontalSpacing(4);
    g->setVerticalSpacing(2);
    // Rows: 0 the time frame's caption, 1 the column buttons, 2 the area frame's caption and the
    // hint, 3..12 the ten area zones, 13 the area frame's help and the total area. Columns: 0 the row
    // buttons, 1..7 the time zones, 8 the share bar, 9 the row labels, 10 the time frame's end.
    auto* timeFrame = Named(new QGroupBox(diagram), QStringLiteral("TidsFordFrame"), BtTimeDistribution);
    TidsFordFrame = timeFrame;
    g->addWidget(timeFrame, 0, 0, 2, 11);
    auto* areaFrame = Named(new QGroupBox(diagram), QStringLiteral("AreaFordFrame"), BtAreaDistribution);
    AreaFordFrame = areaFrame;
    g->addWidget(areaFrame, 2, 0, 12, 1);
    const int captionHeight = fontMetrics().height() + 6;
    g->setRowMinimumHeight(0, captionHeight);
    g->setRowMinimumHeight(2, captionHeight);
    g->setColumnMinimumWidth(10, 8);
    for (int t = 0; t < 7; ++t) {
        a3[std::size_t(t)] = Named(new QPushButton(diagram), QStringLiteral("a3_%1").arg(t));
        a3[std::size_t(t)]->setFixedWidth(110);
        g->addWidget(a3[std::size_t(t)], 1, 1 + t);
        connect(a3[std::size_t(t)], &QPushButton::clicked, this, [this, t] { a3_Click(t + 1); });
    }
    ask[0] = HelpButton(diagram, 0);
    g->addWidget(ask[0], 1, 9, Qt::AlignLeft);
    g->addWidget(Named(new QLabel(diagram), QStringLiteral("Label6"), BtGiveFiles), 2, 1, 1, 9);
    for (int a = 0; a < 10; ++a) {
        a2[std::size_t(a)] = Named(new QPushButton(diagram), QStringLiteral("a2_%1").arg(a));
        a2[std::size_t(a)]->setFixedWidth(86);
        g->addWidget(a2[std::size_t(a)], 3 + a, 0, Qt::AlignHCenter);
        connect(a2[std::size_t(a)], &QPushButton::clicked, this, [this, a] { a2_Click(a + 1); });
        for (int t = 0; t < 7; ++t) {
            const int k = 10 * t + a;
            auto* b = Named(new QPushButton(diagram), QStringLiteral("a1_%1").arg(k));
            b->setFixedWidth(110);
            b->installEventFilter(this);
            connect(b, &QPushButton::clicked, this, [this, k] { a1_MouseDown(k, Qt::LeftButton); });
            a1[std::size_t(k)] = b;
            g->addWidget(b, 3 + a, 1 + t);
        }
        AreaLabel[std::size_t(a)] = Named(new QLabel(diagram), QStringLiteral("AreaLabel_%1").arg(a));
        // The row label names the zone's file.
        AreaLabel[std::size_t(a)]->setProperty("DataText", true);
        AreaLabel[std::size_t(a)]->setAutoFillBackground(true);
        QPalette pal = AreaLabel[std::size_t(a)]->palette();
        pal.setColor(QPalette::Window, Qt::white);
        pal.setColor(QPalette::WindowText, Qt::black);
        AreaLabel[std::size_t(a)]->setPalette(pal);
        g->addWidget(AreaLabel[std::size_t(a)], 3 + a, 9);
    }
    auto* bar = Named(new ShareBar(diagram), QStringLiteral("Yta"));
    bar->setFixedWidth(newer_ ? 33 : 49);
    bar->redraw = [this] { DrawShareBar(shares_, combined::AreaZoneCount(zones())); };
    Yta = bar;
    g->addWidget(bar, 3, 8, 10, 1);
    ask[1] = HelpButton(diagram, 1);
    g->addWidget(ask[1], 13, 0, Qt::AlignHCenter);
    auto* total = new QHBoxLayout;
    totytaV[0] = Named(new QLabel(diagram), QStringLiteral("totytaV_0"), BtTotalAreaLabel);
    SumArea = Named(new QLineEdit(diagram), QStringLiteral("SumArea"));
    SumArea->setMaximumWidth(130);
    totytaV[1] = Named(new QLabel(diagram), QStringLiteral("totytaV_1"), BtTotalAreaUnit);
    ask[6] = HelpButton(diagram, 6);
    total->addWidget(totytaV[0]);
    total->addWidget(SumArea);
    total->addWidget(totytaV[1]);
    total->addWidget(ask[6]);
    total->addStretch(1);
    g->addLayout(total, 13, 1, 1, 9);
    g->setColumnStretch(11, 1);
    fields_->addHeld(SumArea, BtTotalAreaLabel, 0, input_ranges::SingleMax);
    connect(SumArea, &QLineEdit::editingFinished, this, [this] {
        if (SumArea->isEnabled() && fields_->value(SumArea))
            DrawZones();
    });
    static_cast<ZoneBands*>(diagram)->paint = [this](QPainter& p) {
        // The rows of the area zones, each in its colour, up to the right edge of the last time zone.
        const int N = combined::AreaZoneCount(zones());
        const int T = combined::TimeZoneCount(zones());
        if (N <= 1)
            return;
        const int R = a1[std::size_t(10 * (T - 1))]->geometry().right() + 10;
        for (int a = 1; a <= N; ++a) {
            const QRect row = a1[std::size_t(a - 1)]->geometry();
            p.fillRect(QRect(0, row.top() - 1, R, row.height() + 2), colorFromNumber(RowColour[a - 1]));
        }
    };
}

void Batch::buildCounts(QLayout* layout)
{
    auto* row = new QHBoxLayout;
    // A zone count: a frame of numbered options with its help button, and the divide button shown in
    // its place while there is one zone. Gives the frame's layout.
    auto count = [this, row](const QString& frameName, int frameText, const QString& labelName, int labelText,
                             auto& options, const QString& prefix, void (Batch::*chosen)(int), int help,
                             QWidget*& frameOut, const QString& addName, int addText, void (Batch::*add)(),
                             QWidget*& addOut) {
        auto* frame = Named(new QGroupBox(this), frameName, frameText);
        frameOut = frame;
        auto* fl = new QVBoxLayout(frame);
        fl->addWidget(Named(new QLabel(frame), labelName, labelText));
        auto* optionRow = new QHBoxLayout;
        for (int i = 0; i < int(options.size()); ++i) {
            options[std::size_t(i)] = Named(new QRadioButton(QString::number(i + 1), frame), prefix + QString::number(i));
            optionRow->addWidget(options[std::size_t(i)]);
            connect(options[std::size_t(i)], &QRadioButton::toggled, this, [this, i, chosen](bool on) {
                if (on)
                    (this->*chosen)(i);
            });
        }
        ask[std::size_t(help)] = HelpButton(frame, help);
        optionRow->addWidget(ask[std::size_t(help)]);
        fl->addLayout(optionRow);
        auto* divide = Named(new QPushButton(this), addName, addText);
        addOut = divide;
        connect(divide, &QPushButton::clicked, this, [this, add] { (this->*add)(); });
        auto* slot = new QVBoxLayout;
        slot->addWidget(frame);
        slot->addWidget(divide);
        slot->addStretch(1);
        row->addLayout(slot);
        return fl;
    };
    count(QStringLiteral("NrOZ"), BtAreaFrame, QStringLiteral("Label4"), BtAreaCountLabel, aran, QStringLiteral("aran_"),
          &Batch::aran_Click, 4, NrOZ, QStringLiteral("AddAreaZones"), BtDivideArea, &Batch::AddAreaZones_Click, AddAreaZones);
    QVBoxLayout* tl = count(QStringLiteral("NrOT"), BtTimePanel, QStringLiteral("Label5"), BtTimeCountLabel, tran,
                            QStringLiteral("tran_"), &Batch::tran_Click, 5, NrOT, QStringLiteral("AddTimeZones"),
                            BtDivideTime, &Batch::AddTimeZones_Click, AddTimeZones);
    auto* check = Named(new QPushButton(NrOT), QStringLiteral("CheckTid"), BtCheckTime);
    connect(check, &QPushButton::clicked, this, [this] { CheckTid_Click(); });
    tl->addWidget(check, 0, Qt::AlignLeft);

    // The two warnings, and the window's buttons.
    auto* side = new QVBoxLayout;
    auto warning = [this](const QString& name, int label, int text) {
        QFrame* panel = Panel(this, name);
        panel->setFrameShape(QFrame::Box);
        auto* l = new QHBoxLayout(panel);
        auto* caption = Named(new QLabel(panel), QStringLiteral("Valdtext_%1").arg(label), text);
        QPalette pal = caption->palette();
        pal.setColor(QPalette::WindowText, Qt::red);
        caption->setPalette(pal);
        l->addWidget(caption);
        return panel;
    };
    NotAllFile = warning(QStringLiteral("NotAllFile"), 0, BtNotAllFiles);
    Timeno = warning(QStringLiteral("Timeno"), 2, BtTimeNotWhole);
    side->addWidget(NotAllFile);
    side->addWidget(Timeno);
    auto* status = Named(new QPushButton(this), QStringLiteral("Status"), BtStatus);
    connect(status, &QPushButton::clicked, this, [this] {
        SetData();
        showPanel(StatusW, width() - StatusW->sizeHint().width() - 8, 8);
    });
    side->addWidget(status, 0, Qt::AlignLeft);
    side->addStretch(1);
    auto* buttons = new QHBoxLayout;
    const QString go = newer_ ? QStringLiteral("RUN") : QStringLiteral("OK");
    for (int i = 0; i < 2; ++i) {
        auto* b = Named(new QPushButton(this), go + QStringLiteral("_%1").arg(i), newer_ ? BtRun : BtOk);
        connect(b, &QPushButton::clicked, this, [this] {
            if (newer_)
                RUN_Click();
            else
                OK_Click();
        });
        // The second button lies outside the window's visible part; it does what the first does.
        if (i == 1)
            b->hide();
        buttons->addWidget(b);
    }
    auto* cancel = Named(new QPushButton(this), QStringLiteral("cancel"), BtCancel);
    cancel->setProperty("CancelsInput", true);
    connect(cancel, &QPushButton::clicked, this, [this] {
        cancelling_ = true;
        reject();
    });
    buttons->addWidget(cancel);
    side->addLayout(buttons);
    row->addStretch(1);
    row->addLayout(side);
    static_cast<QBoxLayout*>(layout)->addLayout(row);
}

void Batch::buildPanels()
{
    // The area panel: how area zone EditAreaZone is given and its value.
    EditArea = Panel(this, QStringLiteral("EditArea"));
    auto* al = new QVBoxLayout(EditArea);
    auto* fff = Named(new QGroupBox(EditArea), QStringLiteral("fff_0"), BtAreaPanel);
    auto* fl = new QGridLayout(fff);
    fl->addWidget(Named(new QLabel(fff), QStringLiteral("LaY2"), BtGiveAs), 0, 0, 1, 3);
    const int order[] = {2, 0, 1};  // as the panel lists them: file area, percent, square metres
    const int captions[] = {BtPercentOfTotal, BtSquareMetresOfBuilding, BtFileArea};
    // Rows: 1 the file area, 2 percent, 3 its value, 4 square metres, 5 its value.
    const int optionRow[] = {2, 4, 1};
    for (int row = 0; row < 3; ++row) {
        const int kind = order[row];
        Ytsort[std::size_t(kind)] = Named(new QRadioButton(fff), QStringLiteral("Ytsort_%1").arg(kind), captions[kind]);
        fl->addWidget(Ytsort[std::size_t(kind)], optionRow[kind], 0, 1, 4);
        connect(Ytsort[std::size_t(kind)], &QRadioButton::toggled, this, [this, kind](bool on) {
            if (on)
                Ytsort_Click(kind);
        });
    }
    fl->setColumnMinimumWidth(0, 24);
    Ytas = Named(new QLineEdit(fff), QStringLiteral("Ytas"));
    Ytas->setMaximumWidth(90);
    fl->addWidget(Ytas, 3, 1);
    if (!newer_) {
        Sort = Named(new QLabel(fff), QStringLiteral("Sort"));
        fl->addWidget(Sort, 3, 2);
    }
    auto* simplef = Named(new QPushButton(fff), QStringLiteral("Simplef"), BtCompleteToHundred);
    Simplef = simplef;
    fl->addWidget(simplef, 3, 3, Qt::AlignLeft);
    ask[2] = HelpButton(fff, 2);
    fl->addWidget(ask[2], 0, 4, Qt::AlignRight);
    fl->setColumnStretch(4, 1);
    connect(simplef, &QPushButton::clicked, this, [this] {
        const std::optional<double> shown = panelFields_->value(Ytas);
        QString message;
        if (const std::optional<float> v =
                combined::CompleteToHundred(zones(), shown ? float(*shown) : 0.0f, c_.texts, message))
            Ytas->setText(NumberFieldText(*v));
        else if (!message.isEmpty())
            c_.prompt.message(message, Buttons::Ok, Icon::Exclamation);
    });
    auto areaName = [this](const Texts& t) { return t.Strings(BtAreaZone) + QStringLiteral(" %1").arg(EditAreaZone); };
    // A zone's value is stored as typed, a negative one too.
    panelFields_->addHeld(Ytas, areaName, input_ranges::AnyFinite.min, input_ranges::AnyFinite.max);
    al->addWidget(fff);
    panelButtons(EditArea, al, QStringLiteral("OK_EditArea"), QStringLiteral("Cancel_EditArea"),
                 [this] { OK_EditArea_Click(); });

    // The time panel: the share of the week of time zone EditTimeZone and its unit.
    EditTime = Panel(this, QStringLiteral("EditTime"));
    auto* tl = new QVBoxLayout(EditTime);
    auto* frame = Named(new QGroupBox(EditTime), QStringLiteral("Frame3"), BtTimePanel);
    auto* gl = new QGridLayout(frame);
    gl->addWidget(Named(new QLabel(frame), QStringLiteral("LaT1"), BtPartOfTime), 0, 0, 1, 4);
    ask[3] = HelpButton(frame, 3);
    gl->addWidget(ask[3], 0, 4, Qt::AlignRight);
    Tids = Named(new QLineEdit(frame), QStringLiteral("Tids"));
    Tids->setMaximumWidth(90);
    gl->addWidget(Tids, 1, 0);
    gl->addWidget(Named(new QLabel(frame), QStringLiteral("LaT2"), BtGiveUnit), 1, 1);
    TidSort[0] = Named(new QRadioButton(frame), QStringLiteral("TidSort_0"), BtDays);
    TidSort[1] = Named(new QRadioButton(frame), QStringLiteral("TidSort_1"), BtPercent);
    gl->addWidget(TidSort[0], 1, 2);
    gl->addWidget(TidSort[1], 1, 3);
    gl->setColumnStretch(4, 1);
    // The week as a bar: the open zone red, the zones before and after it white.
    auto* week = Named(new ShareBar(frame), QStringLiteral("TSg"));
    week->setFixedHeight(18);
    week->setMinimumWidth(280);
    week->BackColor = numberFromColor(palette().color(QPalette::Window));
    week->redraw = [this] { DrawTimeBar(); };
    TSg = week;
    gl->addWidget(TSg, 2, 0, 1, 5);
    auto timeName = [this](const Texts& t) { return t.Strings(BtTimeZone) + QStringLiteral(" %1").arg(EditTimeZone); };
    panelFields_->addHeld(Tids, timeName, input_ranges::AnyFinite.min, input_ranges::AnyFinite.max);
    tl->addWidget(frame);
    panelButtons(EditTime, tl, QStringLiteral("oks"), QStringLiteral("cancels"), [this] { oks_Click(); });

    // The correction panel of the time check.
    Korrigera = Panel(this, QStringLiteral("Korrigera"));
    auto* kl = new QVBoxLayout(Korrigera);
    kl->addWidget(Named(new QLabel(Korrigera), QStringLiteral("Korrtext"), BtNotWholeTime));
    // One button per proposal, shown by the time check: 1..N_T change a time zone, N_T + 2 keeps the times.
    for (int i = 0; i < 13; ++i) {
        auto* b = Named(new QPushButton(Korrigera), QStringLiteral("Korråtgärd_%1").arg(i));
        Korråtgärd[std::size_t(i)] = b;
        kl->addWidget(b);
        connect(b, &QPushButton::clicked, this, [this, i] { Korratgard_Click(i); });
    }
}

void Batch::buildFilePanel()
{
    Select_File_Box = Panel(this, QStringLiteral("Select_File_Box"));
    auto* l = new QVBoxLayout(Select_File_Box);
    FilnamnBeskrivning = Named(new QLabel(Select_File_Box), QStringLiteral("FilnamnBeskrivning"), BtFileDescription);
    l->addWidget(FilnamnBeskrivning);
    auto* row = new QHBoxLayout;
    row->addWidget(Named(new QLabel(Select_File_Box), QStringLiteral("Filnamn_1"), BtFileNameLabel));
    Filename = Named(new QLineEdit(Select_File_Box), QStringLiteral("Filename"));
    Filename->setMinimumWidth(420);
    row->addWidget(Filename, 1);
    auto* choose = Named(new QPushButton(Select_File_Box), QStringLiteral("SelectFilename"), BtChooseFile);
    connect(choose, &QPushButton::clicked, this, [this] { SelectFilename_Click(); });
    row->addWidget(choose);
    l->addLayout(row);
    panelButtons(Select_File_Box, l, QStringLiteral("OK_SFN"), QStringLiteral("Cancel_SFN"), [this] { OK_SFN_Click(); });
}

void Batch::buildStatusPanel()
{
    StatusW = Panel(this, QStringLiteral("StatusW"));
    auto* g = new QGridLayout(StatusW);
    // Column 0 the time zones, column 1 the area zones; with one time zone its column is empty and the
    // area zones stand at the left. The file list starts below the longer of the two.
    Tidszoner = Named(new QLabel(StatusW), QStringLiteral("Tidszoner"));
    g->addWidget(Tidszoner, 0, 0);
    Areazoner = Named(new QLabel(StatusW), QStringLiteral("Areazoner"));
    g->addWidget(Areazoner, 0, 1);
    for (int i = 0; i < 7; ++i) {
        TidszonDef[std::size_t(i)] = Named(new QLabel(StatusW), QStringLiteral("TidszonDef_%1").arg(i));
        g->addWidget(TidszonDef[std::size_t(i)], 1 + i, 0);
    }
    for (int i = 0; i < 10; ++i) {
        AreaZonDef[std::size_t(i)] = Named(new QLabel(StatusW), QStringLiteral("AreaZonDef_%1").arg(i));
        g->addWidget(AreaZonDef[std::size_t(i)], 1 + i, 1);
    }
    g->addWidget(Named(new QLabel(StatusW), QStringLiteral("Files"), BtSubCalculations), 11, 0, 1, 2);
    FilesList = Named(new QListWidget(StatusW), QStringLiteral("FilesList"));
    // Wide enough for a file name with a folder or two before it; longer paths scroll.
    FilesList->setMinimumSize(600, 120);
    FilesList->setMaximumHeight(140);
    g->addWidget(FilesList, 12, 0, 1, 2);
    auto* hide = Named(new QPushButton(StatusW), QStringLiteral("Hide"), BtHide);
    connect(hide, &QPushButton::clicked, StatusW, &QWidget::hide);
    g->addWidget(hide, 13, 1, Qt::AlignRight);
}

void Batch::buildWarning()
{
    Warning = Panel(this, QStringLiteral("Warning"));
    Warning->setFixedWidth(300);
    auto* l = new QVBoxLayout(Warning);
    l->addWidget(Named(new QLabel(Warning), QStringLiteral("Label2"), BtWarningHeading));
    auto* text = Named(new QLabel(Warning), QStringLiteral("Label1"), BtWarningText);
    text->setWordWrap(true);
    l->addWidget(text);
    auto* hide = Named(new QPushButton(Warning), QStringLiteral("WarningHide"), BtHideWarning);
    connect(hide, &QPushButton::clicked, Warning, &QWidget::hide);
    l->addWidget(hide, 0, Qt::AlignRight);
}

void Batch::showPanel(QWidget* panel, int x, int y)
{
    panel->adjustSize();
    // A panel of wrapped text takes the height its width needs.
    if (panel->layout() && panel->layout()->hasHeightForWidth())
        panel->resize(panel->width(), panel->layout()->totalHeightForWidth(panel->width()));
    // Below the window's menu, inside the window.
    const int top = layout() && layout()->menuBar() ? layout()->menuBar()->height() : 0;
    x = std::clamp(x, 0, std::max(0, width() - panel->width()));
    y = std::clamp(y, top, std::max(top, height() - panel->height()));
    panel->move(x, y);
    panel->raise();
    panel->show();
}

void Batch::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    // The panels stay inside the window.
    for (QWidget* panel : {EditArea, EditTime, Select_File_Box, Korrigera, StatusW, Warning})
        if (panel && panel->isVisible())
            showPanel(panel, panel->x(), panel->y());
}

bool Batch::eventFilter(QObject* watched, QEvent* event)
{
    // A file button acts on the press of any mouse button; the second press of a double click is
    // a press like the first, and the release does nothing more.
    const QEvent::Type type = event->type();
    if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick || type == QEvent::MouseButtonRelease) {
        for (std::size_t k = 0; k < a1.size(); ++k)
            if (watched == a1[k]) {
                if (type != QEvent::MouseButtonRelease)
                    a1_MouseDown(int(k), static_cast<QMouseEvent*>(event)->button());
                return true;
            }
    }
    return QDialog::eventFilter(watched, event);
}

void Batch::takeZones()
{
    zonelist::ZoneList& zones = c_.zones();
    if (zones.Kr_ZonAntalTime < 1)
        zones.Kr_ZonAntalTime = 1;
    if (zones.Kr_ZonAntalArea < 1)
        zones.Kr_ZonAntalArea = 1;
}

void Batch::UpdateFromProject()
{
    takeZones();
    UpdateData();
}

void Batch::Form_Load()
{
    zonelist::CopyZoneList(saved_, c_.zones());
    Reload();
    if (Warning)
        showPanel(Warning, width() - Warning->width() - 8, 40);
}

void Batch::Reload()
{
    takeZones();
    for (QWidget* panel : {EditArea, EditTime, Select_File_Box, Korrigera, StatusW})
        panel->hide();
    // The total area the zone list gives; both windows start from it.
    SumArea->setText(NumberFieldText(zones().Kr_BatchFiler(0, 0).TotArea));
    UpdateData();
}

void Batch::done(int result)
{
    // Only cancel puts back the table the window opened on; any other closing leaves the edits in it.
    if (result == QDialog::Rejected && isVisible() && cancelling_)
        zonelist::CopyZoneList(c_.zones(), saved_);
    cancelling_ = false;
    QDialog::done(result);
}

void Batch::computeTimeSum()
{
    TimeShareSum = combined::TimeShareSum(zones());
    TimeSumOff = combined::TimeSumOff(zones()) ? 1 : 0;
}

void Batch::UpdateData()
{
    computeTimeSum();
    showWarnings();
    DrawZones();
}

bool Batch::missingFile() const
{
    for (int t = 1; t <= combined::TimeZoneCount(zones()); ++t)
        for (int a = 1; a <= combined::AreaZoneCount(zones()); ++a)
            if (zones().Kr_BatchFiler(t, a).Filname.isEmpty())
                return true;
    return false;
}

void Batch::showWarnings()
{
    NotAllFile->setVisible(missingFile());
    Timeno->setVisible(TimeSumOff == 1 && NotAllFile->isHidden());
}

void Batch::showCounts()
{
    const int N = combined::AreaZoneCount(zones());
    const int T = combined::TimeZoneCount(zones());
    for (int i = 0; i < 10; ++i) {
        const QSignalBlocker block(aran[std::size_t(i)]);
        aran[std::size_t(i)]->setAutoExclusive(false);
        aran[std::size_t(i)]->setChecked(i == N - 1);
        aran[std::size_t(i)]->setAutoExclusive(true);
    }
    for (int i = 0; i < 7; ++i) {
        const QSignalBlocker block(tran[std::size_t(i)]);
        tran[std::size_t(i)]->setAutoExclusive(false);
        tran[std::size_t(i)]->setChecked(i == T - 1);
        tran[std::size_t(i)]->setAutoExclusive(true);
    }
}

void Batch::DrawZones()
{
    const int N = combined::AreaZoneCount(zones());
    const int T = combined::TimeZoneCount(zones());
    const Texts& x = c_.texts;
    const bool timeDivided = T >= 2;
    AddTimeZones->setVisible(!timeDivided);
    NrOT->setVisible(timeDivided);
    TidsFordFrame->setVisible(timeDivided);
    ask[0]->setVisible(timeDivided);
    static_cast<QGridLayout*>(diagram_->layout())->setRowMinimumHeight(0, timeDivided ? fontMetrics().height() + 6 : 0);
    aran[0]->setEnabled(timeDivided);
    const bool areaDivided = N > 1;
    AddAreaZones->setVisible(!areaDivided);
    for (QWidget* w : {NrOZ, AreaFordFrame, totytaV[0], totytaV[1], static_cast<QWidget*>(SumArea),
                       static_cast<QWidget*>(ask[6]), static_cast<QWidget*>(ask[1])})
        w->setVisible(areaDivided);
    tran[0]->setEnabled(areaDivided);

    // The cell areas, the total area and the zones' shares of it.
    const combined::DiagramAreas d =
        combined::DrawCellAreas(zones(), fields_->value(SumArea).value_or(0.0), x);
    if (!d.totalText.isEmpty()) {
        SumArea->setText(d.totalText);
        // A message in place of the area ("no area in position 2") is wider than a number: the box grows
        // to show it whole, from its start.
        const int need = SumArea->fontMetrics().horizontalAdvance(d.totalText) + 16;
        SumArea->setMinimumWidth(std::min(need, 320));
        SumArea->setMaximumWidth(std::max(130, need));
        SumArea->setCursorPosition(0);
    }
    SumArea->setEnabled(d.totalEditable);
    if (d.notImplemented)
        c_.prompt.message(x.Strings(BtNotImplemented), Buttons::Ok, Icon::Exclamation);

    for (int t = 1; t <= 7; ++t)
        for (int a = 1; a <= 10; ++a) {
            QPushButton* b = a1[std::size_t(10 * (t - 1) + (a - 1))];
            const bool used = t <= T && a <= N;
            b->setVisible(used);
            if (used)
                b->setText(zones().Kr_BatchFiler(t, a).Filname.isEmpty() ? QString() : x.Strings(BtFileChosen));
        }
    for (int a = 1; a <= 10; ++a) {
        const zonelist::BatchFileEntry& zone = zones().Kr_BatchFiler(0, a);
        QPushButton* b = a2[std::size_t(a - 1)];
        b->setVisible(a <= N && N > 1);
        if (zone.AreaSort == 1)
            b->setText(Format(zone.Area, QStringLiteral("0")) + x.Strings(BtSquareMetres));
        else if (zone.Area == 100)
            b->setText(x.Strings(BtWholeArea));
        else
            b->setText(Format(zone.Area, QStringLiteral("0")) + QLatin1Char('%'));
    }
    for (int t = 1; t <= 7; ++t) {
        const zonelist::BatchFileEntry& zone = zones().Kr_BatchFiler(t, 0);
        QPushButton* b = a3[std::size_t(t - 1)];
        b->setVisible(t <= T && T > 1);
        b->setText(Format(zone.Time, QStringLiteral("0")) +
                   (zone.TimeSort == 1 ? QStringLiteral("%") : x.Strings(BtDayUnit)));
    }
    showWarnings();

    // The bands, the row labels and the share bar.
    Yta->setVisible(areaDivided);
    shares_ = d.share;
    RowLabels(d.share, N, T);
    DrawShareBar(d.share, N);
    diagram_->update();
    showCounts();
    SetData();
    // More zones widen the window; it never grows past the screen.
    layout()->activate();
    const QSize needed = size().expandedTo(sizeHint()).boundedTo(QSize(1366, 740));
    if (needed != size())
        resize(needed);
    unsetCursor();
}

void Batch::RowLabels(const std::vector<float>& share, int N, int T)
{
    const Texts& x = c_.texts;
    for (int a = 1; a <= 10; ++a) {
        QLabel* label = AreaLabel[std::size_t(a - 1)];
        if (N <= 1 || T != 1 || a > N) {
            label->hide();
            continue;
        }
        const zonelist::BatchFileEntry& cell = zones().Kr_BatchFiler(1, a);
        const QFileInfo file(cell.Filname);
        const bool exists = !cell.Filname.isEmpty() && file.isFile();
        const QString percent = Format(share[std::size_t(a)] * 100.0, QStringLiteral("0")) + QLatin1Char('%');
        const QString area = Plain(cell.TotArea) + QLatin1Char(' ') + x.Strings(BtSquareMetres) + QLatin1Char(')');
        QString text;
        if (newer_)
            text = x.Strings(BtNewAreaShare) + percent +
                   (exists ? x.Strings(BtNewFileName) + file.fileName() + x.Strings(BtNewArea) + area : x.Strings(BtNewNoFile));
        else
            text = x.Strings(BtAreaShare) + QStringLiteral(" = ") + percent +
                   (exists ? QLatin1Char(' ') + x.Strings(BtFileName) + QStringLiteral(" = ") + cell.Filname + QStringLiteral(" (") +
                                 x.Strings(BtAreaWord) + QLatin1Char('=') + area
                           : QLatin1Char(' ') + x.Strings(BtNoFile));
        label->setText(text);
        label->show();
    }
}

void Batch::DrawShareBar(const std::vector<float>& share, int N)
{
    Yta->Scale(0, 0, 1, 1);
    Yta->Cls();
    if (N <= 1 || share.size() <= std::size_t(N))
        return;
    double c = 0;
    for (int a = 1; a <= N; ++a) {
        const double s = share[std::size_t(a)];
        Yta->FilledBox(0, c, 1, c + s, RowColour[a - 1]);
        c += s;
    }
    Yta->update();
}

void Batch::SetData()
{
    const combined::SummaryLines s = combined::Summary(zones(), c_.texts);
    const int T = combined::TimeZoneCount(zones());
    const int N = combined::AreaZoneCount(zones());
    Tidszoner->setVisible(!s.timeHeading.isEmpty());
    Tidszoner->setText(s.timeHeading);
    for (int i = 0; i < 7; ++i) {
        const bool shown = i < s.timeLines.size();
        TidszonDef[std::size_t(i)]->setVisible(shown && T >= 2);
        if (shown)
            TidszonDef[std::size_t(i)]->setText(s.timeLines[i]);
    }
    // Without time zones the area zones take the left column.
    auto* grid = static_cast<QGridLayout*>(StatusW->layout());
    const int areaColumn = T >= 2 ? 1 : 0;
    for (int i = -1; i < 10; ++i) {
        QLabel* l = i < 0 ? Areazoner : AreaZonDef[std::size_t(i)];
        grid->removeWidget(l);
        grid->addWidget(l, 1 + i, areaColumn);
    }
    Areazoner->setVisible(!s.areaHeading.isEmpty());
    Areazoner->setText(s.areaHeading);
    for (int i = 0; i < 10; ++i) {
        const bool shown = i < s.areaLines.size();
        AreaZonDef[std::size_t(i)]->setVisible(shown && N > 1);
        if (shown)
            AreaZonDef[std::size_t(i)]->setText(s.areaLines[i]);
    }
    FilesList->clear();
    FilesList->addItems(s.files);
    // The list has one text colour: red when its last line lacks a file.
    QPalette pal = FilesList->palette();
    pal.setColor(QPalette::Text, s.red ? Qt::red : Qt::black);
    FilesList->setPalette(pal);
    QFont font = FilesList->font();
    font.setBold(false);
    font.setItalic(false);
    FilesList->setFont(font);
    if (StatusW->isVisible())
        StatusW->adjustSize();
}

void Batch::aran_Click(int i)
{
    combined::SetAreaZoneCount(zones(), i + 1);
    DrawZones();
}

void Batch::tran_Click(int i)
{
    zones().Kr_ZonAntalTime = std::int16_t(i + 1);
    DrawZones();
}

void Batch::AddAreaZones_Click()
{
    if (!aran[1]->isChecked())
        aran[1]->setChecked(true);
    zones().Kr_ZonAntalArea = 2;
    DrawZones();
}

void Batch::AddTimeZones_Click()
{
    if (!tran[1]->isChecked())
        tran[1]->setChecked(true);
    zones().Kr_ZonAntalTime = 2;
    DrawZones();
}

void Batch::a2_Click(int a)
{
    EditTime->hide();
    EditAreaZone = a;
    const zonelist::BatchFileEntry& zone = zones().Kr_BatchFiler(0, a);
    Ytas->setText(NumberFieldText(zone.Area));
    // A list file may hold the file-area kind as 2 itself; only kinds outside the three are narrowed.
    const int kind = zone.AreaSort == 0 && zone.Area == 100 ? 2 : std::clamp(int(zone.AreaSort), 0, 2);
    Ytsort[std::size_t(kind)]->setChecked(true);
    Ytsort_Click(kind);
    showPanel(EditArea, 8, 8);
}

void Batch::Ytsort_Click(int kind)
{
    auto* grid = static_cast<QGridLayout*>(Ytas->parentWidget()->layout());
    // The value box stands beside the option it belongs to.
    const int row = kind == 1 ? 5 : 3;
    grid->removeWidget(Ytas);
    grid->addWidget(Ytas, row, 1);
    Ytas->setVisible(kind != 2);
    Simplef->setVisible(kind == 0);
    if (Sort) {
        grid->removeWidget(Sort);
        grid->addWidget(Sort, row, 2);
        Sort->setText(kind == 1 ? c_.texts.Strings(BtSquareMetres) : QStringLiteral("%"));
        Sort->setVisible(kind != 2);
    }
}

void Batch::OK_EditArea_Click()
{
    const int kind = Ytsort[2]->isChecked() ? 2 : Ytsort[1]->isChecked() ? 1 : 0;
    float value = 100;
    if (kind != 2) {
        if (!panelFields_->check(Ytas))
            return;
        value = float(*panelFields_->value(Ytas));
    }
    combined::ConfirmAreaZone(zones(), EditAreaZone, kind, value);
    EditArea->hide();
    DrawZones();
}

void Batch::a3_Click(int t)
{
    EditArea->hide();
    EditTimeZone = t;
    DrawTimeBar();
    const zonelist::BatchFileEntry& zone = zones().Kr_BatchFiler(t, 0);
    Tids->setText(NumberFieldText(zone.Time));
    TidSort[zone.TimeSort == 1 ? 1 : 0]->setChecked(true);
    showPanel(EditTime, 8, 8);
}

void Batch::DrawTimeBar()
{
    // The week from left to right in percent: the zones before the open one white, the open one red,
    // the zones after it white; what they leave of the week stays empty.
    TSg->Scale(0, 0, 100, 1);
    TSg->Cls();
    double x = 0;
    for (const combined::TimeBarSegment& segment : combined::TimeBar(zones(), EditTimeZone)) {
        TSg->FilledBox(x, 0, x + segment.percent, 1, segment.red ? 0x0000FF : 0xFFFFFF);
        x += segment.percent;
    }
    TSg->Box(0, 0, 100, 1, 0);
    TSg->update();
}

void Batch::oks_Click()
{
    if (!panelFields_->check(Tids))
        return;
    combined::ConfirmTimeZone(zones(), EditTimeZone, TidSort[1]->isChecked(), float(*panelFields_->value(Tids)));
    EditTime->hide();
    computeTimeSum();
    showWarnings();
    DrawZones();
}

void Batch::a1_MouseDown(int k, Qt::MouseButton button)
{
    int t = 1, a = 1;
    combined::CellOfButton(k, t, a);
    if (newer_ && button != Qt::LeftButton && results_(t, a)) {
        // The kept result of the cell in the result editor; its OK writes the figures and the area back.
        if (c_.editResult) {
            editedArea_ = zones().Kr_BatchFiler(t, a).TotArea;
            c_.editResult(*results_(t, a), editedArea_, t, a);
            zones().Kr_BatchFiler(t, a).TotArea = editedArea_;
        }
        unsetCursor();
        return;
    }
    FileCellTime = t;
    FileCellArea = a;
    Filename->setText(zones().Kr_BatchFiler(t, a).Filname);
    describeFileCell();
    showPanel(Select_File_Box, 8, 8);
    unsetCursor();
}

void Batch::describeFileCell()
{
    const int N = combined::AreaZoneCount(zones());
    const int T = combined::TimeZoneCount(zones());
    const Texts& x = c_.texts;
    const QString tz = Format(FileCellTime, QStringLiteral("0"));
    const QString az = Format(FileCellArea, QStringLiteral("0"));
    if (N == 1 && T == 1)
        FilnamnBeskrivning->setText(x.Strings(BtFileOfBuilding));
    else if (N == 1)
        FilnamnBeskrivning->setText(x.Strings(BtFileOfTimeZone) + tz);
    else if (T == 1)
        FilnamnBeskrivning->setText(x.Strings(BtFileOfAreaZone) + az);
    else
        FilnamnBeskrivning->setText(x.Strings(BtFileOfCellArea) + az + x.Strings(BtFileOfCellTime) + tz);
}

void Batch::followLanguage()
{
    // The captions of the window's design the translation has set; what the window composes of texts
    // and figures (the zone buttons, the row labels, the total's note, the status panel) is drawn again,
    // and an open file panel names its cell again. A hidden window does all this when it opens.
    if (!isVisible())
        return;
    DrawZones();
    if (Select_File_Box->isVisible())
        describeFileCell();
    if (Korrigera->isVisible()) {
        const combined::TimeProposals p = combined::CheckTimes(zones(), c_.texts);
        const int T = int(p.proposals.size());
        // Worded anew only while it proposes for the zones it shows.
        if (p.message.isEmpty() && T > 0 && T + 2 < int(Korråtgärd.size()) &&
            Korråtgärd[std::size_t(T + 2)]->isVisibleTo(Korrigera)) {
            for (int t = 1; t <= T; ++t)
                Korråtgärd[std::size_t(t)]->setText(p.proposals[t - 1]);
            Korråtgärd[std::size_t(T + 2)]->setText(p.keepAsIs);
        }
    }
}

QString Batch::folder() const { return c_.projectFolder ? c_.projectFolder() : c_.projectsFolder; }

void Batch::SelectFilename_Click()
{
    if (const std::optional<QString> path = c_.prompt.openFile(
            {c_.texts.Strings(BtChoose), folder(), QStringLiteral("*.kr7"), c_.texts.Strings(BtFilter)})) {
        if (c_.projectChosen)
            c_.projectChosen(*path);
        Filename->setText(*path);
    }
    unsetCursor();
}

void Batch::OK_SFN_Click()
{
    const int t = FileCellTime;
    const int a = FileCellArea;
    zonelist::BatchFileEntry& cell = zones().Kr_BatchFiler(t, a);
    cell.Filname = Filename->text().trimmed();
    showWarnings();
    if (!cell.Filname.isEmpty()) {
        if (newer_) {
            calculateCell(t, a);
        } else if (const std::optional<float> area = c_.fileArea ? c_.fileArea(cell.Filname) : std::nullopt) {
            cell.TotArea = *area;
            zones().Kr_BatchFiler(0, a).TotArea = *area;
        } else {
            // The cell keeps no area of another project. A file that is not there has been named by the
            // reader of the area; one that is there but could not be read is named here.
            cell.TotArea = 0;
            if (QFileInfo::exists(cell.Filname))
                c_.prompt.message(c_.texts.Strings(combined::ZoneFileFailedText) + QLatin1Char('\n') + cell.Filname,
                                  Buttons::Ok, Icon::Exclamation);
        }
    }
    DrawZones();
    Select_File_Box->hide();
}

void Batch::ask_Click(int i)
{
    MessageBoxes::ShowInfobox(c_.prompt, c_.texts, c_.texts.Strings(i <= 5 ? BtFirstHelp + i : BtTotalAreaHelp));
}

void Batch::CheckTid_Click()
{
    const combined::TimeProposals p = combined::CheckTimes(zones(), c_.texts);
    if (!p.message.isEmpty()) {
        c_.prompt.message(p.message, Buttons::Ok, Icon::Exclamation);
        return;
    }
    TimeShareSum = combined::TimeShareSum(zones());
    if (p.proposals.isEmpty())
        return;
    for (QPushButton* b : Korråtgärd)
        b->hide();
    const int T = int(p.proposals.size());
    for (int t = 1; t <= T; ++t) {
        Korråtgärd[std::size_t(t)]->setText(p.proposals[t - 1]);
        Korråtgärd[std::size_t(t)]->show();
    }
    Korråtgärd[std::size_t(T + 2)]->setText(p.keepAsIs);
    Korråtgärd[std::size_t(T + 2)]->show();
    showPanel(Korrigera, 0, 0);
}

void Batch::Korratgard_Click(int t)
{
    if (t >= 1 && t <= combined::TimeZoneCount(zones()))
        a3[std::size_t(t - 1)]->setText(combined::ApplyTimeCorrection(zones(), t, TimeShareSum, c_.texts));
    // Whichever proposal is taken, the week counts as whole until the times are edited again.
    TimeSumOff = 0;
    showWarnings();
    Korrigera->hide();
}

void Batch::Menuk_Click(int index)
{
    const Texts& startup = c_.startupTexts ? *c_.startupTexts : c_.texts;
    if (index == 0) {
        zonelist::SaveBatchList(zones(), c_.prompt, c_.texts, startup, folder());
        return;
    }
    zonelist::ZoneList read = c_.zones();
    if (zonelist::OpenBatchList(read, c_.prompt, c_.texts, startup, folder()).isEmpty())
        return;
    // The list is read into the zone table and shows in the window; cancel still puts back the table
    // the window opened on. The total area is no part of the list: its box keeps what it shows.
    zonelist::CopyZoneList(c_.zones(), read);
    takeZones();
    UpdateData();
}

const ResultatClass* Batch::Result(int t, int a) const { return results_(t, a).get(); }

bool Batch::calculateCell(int t, int a)
{
    zonelist::BatchFileEntry& cell = zones().Kr_BatchFiler(t, a);
    results_(t, a).reset();
    calculatedFile_(t, a).clear();
    if (cell.Filname.isEmpty())
        return false;
    QString error;
    setCursor(Qt::WaitCursor);
    const std::optional<CalculatedCell> done = c_.calculateCell(cell.Filname, error);
    unsetCursor();
    if (!done || !done->result) {
        // The cell stays without a result: it never takes another file's figures.
        c_.prompt.message(c_.texts.Strings(combined::ZoneFileFailedText) + QLatin1Char('\n') + cell.Filname +
                              (error.isEmpty() ? QString() : QLatin1Char('\n') + error),
                          Buttons::Ok, Icon::Exclamation);
        return false;
    }
    results_(t, a) = done->result;
    calculatedFile_(t, a) = cell.Filname;
    cell.FileId = done->changeStamp == 999999999999.0 ? c_.texts.Strings(BtNotChanged)
                                                      : QLatin1Char(' ') + QString::number(done->changeStamp, 'f', 0);
    cell.TotArea = done->area;
    zones().Kr_BatchFiler(0, a).TotArea = done->area;
    return true;
}

bool Batch::RUN_Click()
{
    if (!fields_->acceptAll())
        return false;
    if (const QString missing = combined::MissingFileMessage(zones(), c_.texts); !missing.isEmpty()) {
        c_.prompt.message(missing, Buttons::Ok, Icon::Exclamation);
        return false;
    }
    const int T = combined::TimeZoneCount(zones());
    const int A = combined::AreaZoneCount(zones());
    // A cell whose file was never calculated here (or changed since) is calculated now.
    for (int t = 1; t <= T; ++t)
        for (int a = 1; a <= A; ++a)
            if (!results_(t, a) || calculatedFile_(t, a) != zones().Kr_BatchFiler(t, a).Filname)
                if (!calculateCell(t, a))
                    return false;
    // The weights are shares of the total area the diagram derives from the cells' floor areas and the
    // total-area box; the files just calculated change those areas, so the total is derived anew.
    DrawZones();
    combined_ = std::make_unique<ResultatClass>(&c_.texts);
    const combined::Combination comb = combined::CombineStoredResults(
        *combined_, zones(), [this](int t, int a) -> const ResultatClass& { return *results_(t, a); });
    combinedArea_ = comb.Kr_Totalyta;
    if (c_.showCombined)
        c_.showCombined(*combined_, combinedArea_, comb);
    return true;
}

void Batch::OK_Click()
{
    if (!fields_->acceptAll())
        return;
    if (const QString missing = combined::MissingFileMessage(zones(), c_.texts); !missing.isEmpty()) {
        c_.prompt.message(missing, Buttons::Ok, Icon::Exclamation);
        return;
    }
    zones().Kr_BatchFiler(0, 0).TotArea = float(fields_->value(SumArea).value_or(0.0));
    if (const QString wrong = combined::AreaCheckMessage(zones(), c_.texts); !wrong.isEmpty()) {
        c_.prompt.message(wrong, Buttons::Ok, Icon::Exclamation);
        return;
    }
    // The time check only reports: shares that miss the week are combined as they are.
    if (const combined::TimeProposals p = combined::CheckTimes(zones(), c_.texts); !p.message.isEmpty())
        c_.prompt.message(p.message, Buttons::Ok, Icon::Exclamation);
    accept();
    if (c_.run)
        c_.run();
}

}  // namespace kr7
