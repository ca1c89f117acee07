#include "output/graphoptions/graph_option.h"

#include "core/numbers/number_format.h"

#include "output/charts/chart_control.h"
#include "output/charts/report_diagram_file.h"
#include "output/graphoptions/option_legend.h"

#include "core/base/errors.h"
#include "core/base/prompt.h"
#include "core/base/texts.h"
#include "core/numbers/num_value.h"
#include "core/ui/binding.h"
#include "core/ui/form_translation.h"
#include "model/project/input_ranges.h"

#include <QMouseEvent>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QColorDialog>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <map>

namespace kr7 {

namespace T = ChartEditorText;

namespace {

const QString DiagramSuffix = QStringLiteral("KR7ReportDiagram");

// The largest place and size of the chart, in twips (a screen and a half): Copy Graph draws the chart at
// its size, and a chart of a million twips (66667 pixels a side) gives an empty picture.
constexpr double MaxTwips = 45000.0;

QLabel* label(const QString& name, int text = 0) { return Named(new QLabel, name, text); }

// A whole number of a text, halves to the even one.
std::int16_t wholeOf(double v) { return std::int16_t(std::nearbyint(v)); }

// The chart's scrolling area asks for the room of the whole chart, however large it is (a plain scroll
// area asks for a fixed share of the screen): the window opens with the chart in full where the screen
// has room for it, and scrolls only where it has not.
class ChartArea : public QScrollArea {
public:
    QSize sizeHint() const override
    {
        const int frame = 2 * frameWidth();
        const QSize chart = widget() ? widget()->size() : QSize();
        return (chart + QSize(frame, frame)).expandedTo(minimumSize());
    }
};

}  // namespace

GraphOption::GraphOption(GraphOptionContext context, QWidget* parent)
    : QWidget(parent, Qt::Window), ctx_(std::move(context)), graph_(std::make_unique<Graph>()),
      legend_(std::make_unique<Legends>()), reader_(std::make_unique<FileReader>(ctx_.prompt)),
      fields_(ctx_.prompt, ctx_.texts, this)
{
    setObjectName(QStringLiteral("GraphOption"));
    setProperty("Tag", T::Caption);
    reader_->setMissingFileMessage([this](const QString& path) { return ctx_.texts.Strings(T::EditorFileMissing).arg(path); });
    build();
    applyLanguage();
    connectHandlers();
    Preview->setVisible(false);
    ProgramStatus = 1;
}

GraphOption::~GraphOption() = default;

void GraphOption::applyLanguage()
{
    // The window lives for the run: each opening names its parts in the language chosen by then.
    SetFormLanguageTexts(*this, ctx_.texts);
    // Texts that are entries of a list text.
    const QStringList tabs = ListText(ctx_.texts, T::TabNames);
    for (int i = 0; i < SSTab->count(); ++i) {
        const int entry = SSTab->widget(i)->property("TabEntry").toInt();
        if (entry >= 0)
            SSTab->setTabText(i, tabs.value(entry));
    }
    for (QWidget* w : findChildren<QWidget*>()) {
        const QVariant list = w->property("ListTag");
        if (!list.isValid())
            continue;
        const QString text = ListText(ctx_.texts, list.toInt()).value(w->property("ListEntry").toInt());
        if (auto* l = qobject_cast<QLabel*>(w))
            l->setText(text);
        else if (auto* b = qobject_cast<QAbstractButton*>(w))
            b->setText(text);
    }
}

void GraphOption::build()
{
    auto* outer = new QVBoxLayout(this);
    auto* menus = Named(new QMenuBar(this), QStringLiteral("MenuBar"));
    QMenu* files = menus->addMenu(ctx_.texts.Strings(T::Files));
    files->setObjectName(QStringLiteral("MNUFiles"));
    files->menuAction()->setProperty("Tag", T::Files);
    auto add = [this](QMenu* menu, const char* name, int text, auto handler) {
        QAction* a = menu->addAction(ctx_.texts.Strings(text), this, handler);
        a->setObjectName(QString::fromLatin1(name));
        a->setProperty("Tag", text);
        return a;
    };
    add(files, "MNUNEW", T::New, [this] { MNUNEW_Click(); });
    files->addSeparator();
    add(files, "mnuLoad", T::Load, [this] { mnuLoad_Click(); });
    files->addSeparator();
    add(files, "Mnusave", T::Save, [this] { Mnusave_Click(); })->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    add(files, "MnusaveAs", T::EditorSaveAs, [this] { MnusaveAs_Click(); });
    files->addSeparator();
    add(files, "MNUEXIT", T::Exit, [this] { MNUEXIT_Click(); });
    QMenu* edit = menus->addMenu(ctx_.texts.Strings(T::Edit));
    edit->setObjectName(QStringLiteral("MNUEdit"));
    edit->menuAction()->setProperty("Tag", T::Edit);
    add(edit, "MNUCopyGraph", T::EditorCopyGraph, [this] { CopyGraph_Click(); });
    add(edit, "MNUPreView", T::EditorPreView, [this] { MNUPreView_Click(); });
    outer->setMenuBar(menus);

    body_ = new QHBoxLayout;
    auto* body = body_;
    outer->addLayout(body, 1);
    auto* left = new QVBoxLayout;
    body->addLayout(left, 1);
    // The chart stands where the definition places it, on a canvas that scrolls when it is larger than
    // the window.
    chartArea_ = Named(new ChartArea, QStringLiteral("ChartArea"));
    canvas_ = Named(new QWidget, QStringLiteral("ChartCanvas"));
    canvas_->setAutoFillBackground(true);
    MSChart = Named(new charts::ChartControl(canvas_), QStringLiteral("MSChart"));
    chartArea_->setWidget(canvas_);
    chartArea_->setWidgetResizable(false);
    chartArea_->setMinimumSize(420, 300);
    left->addWidget(chartArea_, 1);
    left->addWidget(buildPreview());
    // The chart that Copy Graph draws at the definition's size; never shown.
    OutChart = Named(new charts::ChartControl(this), QStringLiteral("OutChart"));
    OutChart->setVisible(false);

    SSTab = Named(new QTabWidget, QStringLiteral("SSTab"));
    // A page names its tab by its Tag, or by an entry of the list of tab names.
    // Each page carries a handle that moves the tabs to the next corner of the window.
    auto tab = [this](QWidget* page, int entry) {
        page->setProperty("TabEntry", entry);
        const int i = SSTab->addTab(page, QString());
        auto* handle = Named(new QLabel(QString(QChar(0x2725))), ControlName("Miveg1", i));
        handle->setCursor(Qt::ArrowCursor);
        handle->installEventFilter(this);
        if (auto* grid = qobject_cast<QGridLayout*>(page->layout()))
            grid->addWidget(handle, grid->rowCount(), 0, 1, grid->columnCount(), Qt::AlignRight | Qt::AlignBottom);
        else if (auto* box = qobject_cast<QBoxLayout*>(page->layout()))
            box->addWidget(handle, 0, Qt::AlignRight);
        handles_.push_back(handle);
    };
    tab(buildAxisTab(0), 0);
    tab(buildAxisTab(1), 1);
    tab(buildCatAxisTab(), 2);
    tab(buildFilesTab(), -1);
    tab(buildOptionsTab(), -1);
    tab(buildSeriesTab(), 3);
    tab(buildTextBoxTab(), 4);
    tab(buildFontTab(), -1);
    // The last tab holds its handle alone.
    auto* graphTab = Named(new QWidget, QStringLiteral("GraphTab"));
    (new QVBoxLayout(graphTab))->addStretch(1);
    tab(graphTab, 5);
    SSTab->setMinimumWidth(600);
    body->addWidget(SSTab);
}

QWidget* GraphOption::buildAxisTab(int a)
{
    auto* page = Named(new QWidget, a == 0 ? QStringLiteral("PrimAxisTab") : QStringLiteral("SecAxisTab"));
    auto* v = new QVBoxLayout(page);
    useAxis_[std::size_t(a)] = Named(new QCheckBox, a == 0 ? QStringLiteral("UsePrimAxis") : QStringLiteral("UseSecAxis"));
    useAxis_[std::size_t(a)]->setProperty("ListTag", T::UseAxis);
    useAxis_[std::size_t(a)]->setProperty("ListEntry", a);
    v->addWidget(useAxis_[std::size_t(a)]);
    // While the axis is not used its value boxes are covered.
    axisHide_[std::size_t(a)] = Named(new QWidget, a == 0 ? QStringLiteral("PrimAxisHide") : QStringLiteral("SecAxisHide"));
    axisHide_[std::size_t(a)]->installEventFilter(this);
    v->addWidget(axisHide_[std::size_t(a)]);
    axisValues_[std::size_t(a)] = Named(new QWidget, a == 0 ? QStringLiteral("PrimAxisValues") : QStringLiteral("SecAxisValues"));
    auto* g = new QGridLayout(axisValues_[std::size_t(a)]);
    const char* boxName = a == 0 ? "Axis1" : "Axis2";
    const char* autoName = a == 0 ? "Axis1Auto" : "Axis2Auto";
    for (int i = 0; i < 4; ++i) {
        QLabel* l = label(QStringLiteral("AxisLabel_%1_%2").arg(a).arg(i));
        l->setProperty("ListTag", T::AxisValues);
        l->setProperty("ListEntry", i);
        g->addWidget(l, i, 0);
        axis_[std::size_t(a)][std::size_t(i)] = Named(new QLineEdit, ControlName(boxName, i));
        g->addWidget(axis_[std::size_t(a)][std::size_t(i)], i, 1);
        axisAuto_[std::size_t(a)][std::size_t(i)] = Named(new QCheckBox, ControlName(autoName, i), T::Auto);
        g->addWidget(axisAuto_[std::size_t(a)][std::size_t(i)], i, 2);
    }
    g->setColumnStretch(1, 1);
    v->addWidget(axisValues_[std::size_t(a)]);
    if (a == 0) {
        // Which axis the user clicked in the chart.
        PAXinfo = Named(new QLineEdit(QStringLiteral("10")), QStringLiteral("PAXinfo"));
        PAXinfo->setVisible(false);
        v->addWidget(PAXinfo);
    }
    v->addStretch(1);
    return page;
}

QWidget* GraphOption::buildCatAxisTab()
{
    auto* page = Named(new QWidget, QStringLiteral("CatAxisTab"));
    auto* v = new QVBoxLayout(page);
    useAxis_[2] = Named(new QCheckBox, QStringLiteral("UseCatAxis"));
    useAxis_[2]->setProperty("ListTag", T::UseAxis);
    useAxis_[2]->setProperty("ListEntry", 2);
    v->addWidget(useAxis_[2]);
    auto* frame = Named(new QGroupBox, QStringLiteral("Lframe"), T::Labels);
    auto* g = new QGridLayout(frame);
    AutoCatLabel = Named(new QCheckBox, QStringLiteral("AutoCatLabel"), T::AutoLayout);
    g->addWidget(AutoCatLabel, 0, 0, 1, 2);
    g->addWidget(label(QStringLiteral("LegentDefLabel_11"), T::TextOrientation), 1, 0);
    TextOrientCatLabel = Named(new QComboBox, QStringLiteral("TextOrientCatLabel"));
    g->addWidget(TextOrientCatLabel, 1, 1);
    g->setColumnStretch(1, 1);
    v->addWidget(frame);
    v->addStretch(1);
    return page;
}

QWidget* GraphOption::buildFilesTab()
{
    auto* page = Named(new QWidget, QStringLiteral("FilesTab"), T::Files);
    auto* g = new QGridLayout(page);
    g->addWidget(label(QStringLiteral("Label2_0"), T::NumberOfFiles), 0, 0);
    FileCount = Named(new QLineEdit, QStringLiteral("FileCount"));
    g->addWidget(FileCount, 0, 1);
    SelectedFileIndex = Named(new QComboBox, QStringLiteral("SelectedFileIndex"));
    g->addWidget(SelectedFileIndex, 1, 0, 1, 2);
    auto* frame = Named(new QGroupBox, QStringLiteral("SerieFrame"), T::SerieDescription);
    auto* f = new QVBoxLayout(frame);
    SelectedFile = Named(new QComboBox, QStringLiteral("SelectedFile"));
    SelectedFile->setProperty("DataText", true);  // the report's file names
    f->addWidget(SelectedFile);
    DefStapleInfoChoise = Named(new QComboBox, QStringLiteral("DefStapleInfoChoise"));
    f->addWidget(DefStapleInfoChoise);
    DefStapleInfo = Named(new QLineEdit, QStringLiteral("DefStapleInfo"));
    f->addWidget(DefStapleInfo);
    f->addWidget(label(QStringLiteral("DefStapleLabel_0"), T::EditorDefLabel));
    f->addWidget(label(QStringLiteral("DefStapleLabel_1"), T::EditorDefLabel));
    // The row's own "Ok" does nothing: every change is taken as it is made.
    f->addWidget(Named(new QPushButton, QStringLiteral("DefStapleOk"), T::EditorOk), 0, Qt::AlignRight);
    g->addWidget(frame, 2, 0, 1, 2);
    g->setRowStretch(3, 1);
    g->setColumnStretch(1, 1);
    return page;
}

QWidget* GraphOption::buildOptionsTab()
{
    auto* page = Named(new QWidget, QStringLiteral("OptionsTab"), T::Options);
    auto* g = new QGridLayout(page);
    g->addWidget(label(QStringLiteral("Label1"), T::EditorTypeOfGraph), 0, 0);
    GraphType = Named(new QComboBox, QStringLiteral("GraphType"));
    g->addWidget(GraphType, 0, 1, 1, 2);
    Stacking = Named(new QCheckBox, QStringLiteral("Stacking"), T::EditorStacking);
    g->addWidget(Stacking, 1, 0);
    Legent = Named(new QCheckBox, QStringLiteral("Legent"), T::EditorLegend);
    g->addWidget(Legent, 2, 0);
    LegentList0 = Named(new QComboBox, QStringLiteral("LegentList_0"));
    LegentList0->setProperty("DataText", true);  // the styles' names
    g->addWidget(LegentList0, 2, 1);
    EditLegend = Named(new QPushButton(QStringLiteral("...")), QStringLiteral("EditLegend"));
    EditLegend->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    g->addWidget(EditLegend, 2, 2);
    auto* size = Named(new QGroupBox, QStringLiteral("Label10"), T::PictureboxSize);
    auto* sg = new QGridLayout(size);
    auto* scale = Named(new QGroupBox, QStringLiteral("Label9"), T::ScaleInBox);
    auto* cg = new QGridLayout(scale);
    for (int i = 0; i < 4; ++i) {
        QLabel* sl = label(QStringLiteral("DimX_%1").arg(11 - i));
        sl->setProperty("ListTag", T::SizeNames);
        sl->setProperty("ListEntry", i);
        PictureboxSize[std::size_t(i)] = Named(new QLineEdit, ControlName("PictureboxSize", i));
        sg->addWidget(sl, i, 0);
        sg->addWidget(PictureboxSize[std::size_t(i)], i, 1);
        QLabel* cl = label(QStringLiteral("DimX_%1").arg(4 + i));
        cl->setProperty("ListTag", T::ScaleNames);
        cl->setProperty("ListEntry", i);
        PictureBoxScale[std::size_t(i)] = Named(new QLineEdit, ControlName("PictureBoxScale", i));
        cg->addWidget(cl, i, 0);
        cg->addWidget(PictureBoxScale[std::size_t(i)], i, 1);
    }
    ScaleAuto = Named(new QCheckBox, QStringLiteral("ScaleAuto"), T::Auto);
    cg->addWidget(ScaleAuto, 4, 0, 1, 2);
    g->addWidget(size, 3, 0, 1, 3);
    g->addWidget(scale, 4, 0, 1, 3);
    g->setRowStretch(5, 1);
    g->setColumnStretch(1, 1);
    return page;
}

QWidget* GraphOption::buildSeriesTab()
{
    auto* page = Named(new QWidget, QStringLiteral("SeriesTab"));
    auto* g = new QGridLayout(page);
    g->addWidget(label(QStringLiteral("Label2_1"), T::NumberOfSeries), 0, 0);
    SerieCount = Named(new QLineEdit, QStringLiteral("SerieCount"));
    g->addWidget(SerieCount, 0, 1);
    SelectedSerie = Named(new QComboBox, QStringLiteral("SelectedSerie"));
    g->addWidget(SelectedSerie, 1, 0, 1, 2);
    auto* frame = Named(new QGroupBox, QStringLiteral("SerieFrame_1"), T::SerieDescription);
    auto* f = new QGridLayout(frame);
    VariableList = Named(new QComboBox, QStringLiteral("VariableList"));
    VariableList->setProperty("DataText", true);  // the report's variable names
    f->addWidget(VariableList, 0, 0, 1, 3);
    presentValue = Named(new QLineEdit(QStringLiteral("-")), QStringLiteral("presentValue"));
    presentValue->setReadOnly(true);
    f->addWidget(presentValue, 1, 0, 1, 3);
    SerieInfo = Named(new QComboBox, QStringLiteral("SerieInfo"));
    SerieInfo->setProperty("DataText", true);  // its last entry is a variable's name
    f->addWidget(SerieInfo, 2, 0, 1, 3);
    SerieInfoText = Named(new QLineEdit, QStringLiteral("SerieInfoText"));
    f->addWidget(SerieInfoText, 3, 0, 1, 3);
    f->addWidget(label(QStringLiteral("CategorieLabel"), T::Color), 4, 0);
    SerieColor = Named(new QLabel, QStringLiteral("SerieColor"));
    SerieColor->setMinimumSize(40, 18);
    SerieColor->setFrameShape(QFrame::Box);
    f->addWidget(SerieColor, 4, 1);
    SerieColorEdit = Named(new QPushButton(QStringLiteral("...")), QStringLiteral("SerieColorEdit"));
    SerieColorEdit->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    f->addWidget(SerieColorEdit, 4, 2);
    SerieAutoColor = Named(new QCheckBox, QStringLiteral("SerieAutoColor"), T::Auto);
    f->addWidget(SerieAutoColor, 5, 0, 1, 3);
    // The series' own "Ok" does nothing: every change is taken as it is made.
    f->addWidget(Named(new QPushButton, QStringLiteral("DefLevelOk"), T::EditorOk), 6, 2);
    g->addWidget(frame, 2, 0, 1, 2);
    g->setRowStretch(3, 1);
    g->setColumnStretch(1, 1);
    return page;
}

QWidget* GraphOption::buildTextBoxTab()
{
    // A text box of the user's own; nothing reads it.
    auto* page = Named(new QWidget, QStringLiteral("TextBoxTab"));
    auto* v = new QVBoxLayout(page);
    auto* text = Named(new QLineEdit(QStringLiteral("Text2")), QStringLiteral("Text2"));
    text->setProperty("DataText", true);
    v->addWidget(text);
    v->addStretch(1);
    return page;
}

QWidget* GraphOption::buildFontTab()
{
    auto* page = Named(new QWidget, QStringLiteral("FontTab"), T::Font);
    auto* g = new QGridLayout(page);
    g->addWidget(label(QStringLiteral("LegentDefLabel_9"), T::EditorFontName), 0, 0);
    FontNameList = Named(new QComboBox, QStringLiteral("FontNameList"));
    FontNameList->setEditable(true);
    FontNameList->setProperty("DataText", true);  // the fonts of the system
    g->addWidget(FontNameList, 0, 1);
    g->addWidget(label(QStringLiteral("LegentDefLabel_10"), T::EditorFontSize), 1, 0);
    GFontSize = Named(new QLineEdit, QStringLiteral("GFontSize"));
    g->addWidget(GFontSize, 1, 1);
    GFontBold = Named(new QCheckBox, QStringLiteral("GFontBold"), T::Bold);
    GFontItalic = Named(new QCheckBox, QStringLiteral("GFontItalic"), T::Italic);
    GFontUnderLine = Named(new QCheckBox, QStringLiteral("GFontUnderLine"), T::Underline);
    GFontStrikeThrue = Named(new QCheckBox, QStringLiteral("GFontStrikeThrue"), T::StrikeThrue);
    g->addWidget(GFontBold, 2, 0, 1, 2);
    g->addWidget(GFontItalic, 3, 0, 1, 2);
    g->addWidget(GFontUnderLine, 4, 0, 1, 2);
    g->addWidget(GFontStrikeThrue, 5, 0, 1, 2);
    g->setRowStretch(6, 1);
    g->setColumnStretch(1, 1);
    return page;
}

QWidget* GraphOption::buildPreview()
{
    Preview = Named(new QWidget, QStringLiteral("Preview"));
    auto* g = new QGridLayout(Preview);
    g->setSpacing(2);
    // MT(s + 10 f): series s down, file f across; the series headings in a column of their own.
    for (int s = 0; s < 10; ++s) {
        ltc[std::size_t(s)] = Named(new QLabel, ControlName("ltc", s));
        ltc[std::size_t(s)]->setFixedSize(14, 14);
        g->addWidget(ltc[std::size_t(s)], s, 0);
        lt[std::size_t(s)] = Named(new QLineEdit, ControlName("lt", s));
        lt[std::size_t(s)]->setReadOnly(true);
        lt[std::size_t(s)]->setProperty("DataText", true);
        g->addWidget(lt[std::size_t(s)], s, 1);
        for (int f = 0; f < 6; ++f) {
            QLineEdit*& cell = MT[std::size_t(s + 10 * f)];
            cell = Named(new QLineEdit, ControlName("MT", s + 10 * f));
            cell->setReadOnly(true);
            cell->setProperty("DataText", true);
            cell->setMinimumWidth(60);
            g->addWidget(cell, s, 2 + f);
        }
    }
    auto* cancel = Named(new QPushButton, QStringLiteral("PrevCan"), T::Cancel);
    connect(cancel, &QPushButton::clicked, this, [this] { PrevCan_Click(); });
    g->addWidget(cancel, 10, 7);
    return Preview;
}

void GraphOption::joinGroup(QWidget* control, std::int16_t* flag)
{
    groups_[control] = flag;
    control->installEventFilter(this);
    // An editable list's focus goes to its text line.
    if (auto* combo = qobject_cast<QComboBox*>(control); combo && combo->lineEdit()) {
        groups_[combo->lineEdit()] = flag;
        combo->lineEdit()->installEventFilter(this);
    }
}

bool GraphOption::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
        auto it = groups_.find(watched);
        if (it != groups_.end())
            *it->second = event->type() == QEvent::FocusIn ? 1 : 0;
    }
    // A handle: the four-way pointer while pressed. Released over the handle it is a click, which moves
    // the tabs to the next corner; released elsewhere the tabs move by where it was released.
    if (std::find(handles_.begin(), handles_.end(), watched) != handles_.end()) {
        auto* handle = static_cast<QWidget*>(watched);
        if (event->type() == QEvent::MouseButtonPress)
            handle->setCursor(Qt::SizeAllCursor);
        else if (event->type() == QEvent::MouseButtonRelease) {
            handle->setCursor(Qt::ArrowCursor);
            const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
            if (handle->rect().contains(at))
                Miveg1_Click();
            else
                moveTabsBy(at);
        }
    }
    // A cover shown hides the values of its axis.
    for (int a = 0; a < 2; ++a)
        if (watched == axisHide_[std::size_t(a)] && (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent))
            axisValues_[std::size_t(a)]->setVisible(event->type() == QEvent::HideToParent);
    return QWidget::eventFilter(watched, event);
}

void GraphOption::Miveg1_Click()
{
    // From the start: top right, bottom left, bottom right, top left, and round again.
    ++Corner;
    const bool right = Corner == 1 || Corner == 3;
    const bool bottom = Corner == 2 || Corner == 3;
    if (Corner == 3)
        Corner = -1;
    body_->removeWidget(SSTab);
    body_->insertWidget(right ? 1 : 0, SSTab, 0, bottom ? Qt::AlignBottom : Qt::AlignTop);
}

void GraphOption::moveTabsBy(const QPoint& offset)
{
    // The tabs leave the window's layout and lie over it where they were put, kept inside the window.
    const QRect before = SSTab->geometry();
    body_->removeWidget(SSTab);
    QPoint to = before.topLeft() + offset;
    const QWidget* area = SSTab->parentWidget();
    to.setX(std::clamp(to.x(), 0, std::max(0, area->width() - before.width())));
    to.setY(std::clamp(to.y(), 0, std::max(0, area->height() - before.height())));
    SSTab->setGeometry(QRect(to, before.size()));
    SSTab->raise();
}

int GraphOption::shownSerie() const { return SelectedSerie->currentIndex() + 1; }

void GraphOption::connectHandlers()
{
    // ---- Number boxes: a text that is no number in the field's range is refused when the box is left.
    auto name = [this](int text, int entry = -1) {
        return [this, text, entry](const Texts&) {
            return entry < 0 ? ctx_.texts.Strings(text) : ListText(ctx_.texts, text).value(entry);
        };
    };
    // A count given back (a refused one's keystrokes had reached the definition) is shown again.
    fields_.add(SerieCount, name(T::NumberOfSeries), 0, Graph::MaxSlots, [this] { return double(graph_->SerieCount); },
                [this](double v) {
                    graph_->SerieCount = wholeOf(v);
                    graph_->ViewSerieStart(*this, 1);
                    Redraw();
                });
    // A definition keeps its own row label for 20 files at most: a larger count is refused here.
    fields_.add(FileCount, name(T::NumberOfFiles), 0, Graph::MaxFiles, [this] { return double(graph_->FileCount); },
                [this](double v) {
                    graph_->FileCount = wholeOf(v);
                    graph_->ViewFileStart(*this, 1);
                    Redraw();
                });
    for (int i = 0; i < 4; ++i) {
        // A place of the chart or of its plot may lie outside the window; a width or a height is above 0.
        // The boxes' own handlers take their texts into the definition, so a refused text's accepted
        // text brings its value back there too.
        fields_.add(PictureboxSize[std::size_t(i)], name(T::SizeNames, i), i < 2 ? -MaxTwips : input_ranges::SmallestPositive,
                    MaxTwips, [this, i] { return std::nearbyint(double(graph_->Size(i + 1))); }, {});
        fields_.add(PictureBoxScale[std::size_t(i)], name(T::ScaleNames, i), -MaxTwips, MaxTwips,
                    [this, i] { return double(graph_->Scales(i + 1)); }, {});
        // An axis value is any number a Single holds (the definition keeps it as one). The box's own
        // handler takes its text into the definition: a refused text gives the box its accepted text
        // back, and the definition follows it, not the keystroke on the way ("1E+4" of "1E+40").
        for (int a = 0; a < 2; ++a)
            fields_.add(axis_[std::size_t(a)][std::size_t(i)], name(T::AxisValues, i), input_ranges::AnyFinite.min,
                        input_ranges::AnyFinite.max,
                        [this, a, i] { return double(a == 0 ? graph_->PrimAxisValue(i + 1) : graph_->SecAxisValue(i + 1)); },
                        {});
    }
    fields_.add(GFontSize, name(T::EditorFontSize), input_ranges::SmallestPositive, input_ranges::SingleMax,
                [this] { return double(graph_->FontSize); }, {});

    // A handler of a group works while the user works in the group; while the definition rewrites
    // the group's controls the flag is down, and it is up again afterwards unless told otherwise.
    auto quietly = [this](std::int16_t& flag, const std::function<void()>& work, bool setBack = true) {
        if (flag != 1)
            return;
        flag = 0;
        reported(work);
        Redraw();
        if (setBack)
            flag = 1;
    };

    // ---- Axes
    for (int a = 0; a < 2; ++a) {
        for (int i = 0; i < 4; ++i) {
            QLineEdit* box = axis_[std::size_t(a)][std::size_t(i)];
            QCheckBox* autoBox = axisAuto_[std::size_t(a)][std::size_t(i)];
            joinGroup(box, &AxisStatus);
            joinGroup(autoBox, &AxisStatus);
            onChange(box, [this, a, box, autoBox, quietly] {
                if (!fields_.value(box))
                    return;
                quietly(AxisStatus, [&] {
                    autoBox->setChecked(false);
                    graph_->SetXaxis(a + 1, *this);
                });
            });
            // The flag stays down until the focus moves: a second click only shows or hides the box.
            onChange(autoBox, [this, a, box, quietly](bool on) {
                box->setVisible(!on);
                quietly(AxisStatus, [&] { graph_->SetXaxis(a + 1, *this); }, false);
            });
        }
    }
    // The axis boxes also say whether the definition uses a fixed scale for its axis.
    for (int a = 0; a < 3; ++a)
        onChange(useAxis_[std::size_t(a)], [this, a](bool on) {
            if (a < 2)
                axisHide_[std::size_t(a)]->setVisible(!on);
            std::int16_t& flag = a == 0 ? graph_->UsePrimAxis : a == 1 ? graph_->UseSecAxis : graph_->UseCatAxis;
            if (flag == std::int16_t(on ? 1 : 0))
                return;
            flag = on ? 1 : 0;
            Redraw();
        });
    joinGroup(AutoCatLabel, &AxisStatus);
    joinGroup(TextOrientCatLabel, &AxisStatus);
    onChange(AutoCatLabel, [this, quietly](bool on) { quietly(AxisStatus, [&] { graph_->CatAxLabAuto = on ? 1 : 0; }); });
    onChange(TextOrientCatLabel, [this, quietly](int index) {
        quietly(AxisStatus, [&] { graph_->CatAxLabOrient = std::int16_t(index); });
    });

    // ---- Series; s is the series shown
    for (QWidget* w : std::initializer_list<QWidget*>{SerieCount, SelectedSerie, VariableList, SerieInfo, SerieInfoText, SerieAutoColor})
        joinGroup(w, &SerieStatus);
    onChange(SerieCount, [this, quietly] {
        if (const std::optional<double> v = fields_.value(SerieCount))
            quietly(SerieStatus, [&] {
                graph_->SerieCount = wholeOf(*v);
                graph_->ViewSerieStart(*this, 1);
            });
    });
    onChange(SelectedSerie, [this, quietly](int index) {
        if (index >= 0)
            quietly(SerieStatus, [&] { graph_->ViewSerie(*this, std::int16_t(index + 1)); });
    });
    onChange(VariableList, [this, quietly](int index) {
        if (index < 0 || SerieStatus != 1)
            return;
        quietly(SerieStatus, [&] {
            std::int16_t s = std::int16_t(shownSerie());
            graph_->setSerieRefIndex(s, std::int16_t(index + 1));
            graph_->setSerieRefText(s, VariableList->itemText(index));
            graph_->ViewSerie(*this, s);
        });
        presentValue->setText(KeyedNumber(Graph::ValueOf(graph_->GetVariableValue(index + 1, SelectedFileIndex->currentIndex()))));
    });
    onChange(SerieInfo, [this, quietly](int index) {
        if (index >= 0)
            quietly(SerieStatus, [&] {
                std::int16_t s = std::int16_t(shownSerie());
                graph_->setSerieInfoIndex(s, std::int16_t(index + 1));
                graph_->ViewSerie(*this, s);
            });
    });
    onChange(SerieInfoText, [this, quietly](const QString& text) {
        quietly(SerieStatus, [&] {
            std::int16_t s = std::int16_t(shownSerie());
            graph_->setSerieInfoText(s, text);
            graph_->ViewSerie(*this, s);
        });
    });
    onChange(SerieAutoColor, [this](bool on) {
        if (SerieStatus != 1)
            return;
        std::int16_t s = std::int16_t(shownSerie());
        graph_->setSerieFillColorAuto(s, on ? 1 : 0);
        Redraw();
    });
    onClick(SerieColorEdit, [this] { SerieColorEdit_Click(); });

    // ---- Files; the file shown is FilePresent
    for (QWidget* w : std::initializer_list<QWidget*>{FileCount, SelectedFile, SelectedFileIndex, DefStapleInfoChoise, DefStapleInfo})
        joinGroup(w, &FileStatus);
    onChange(FileCount, [this, quietly] {
        if (const std::optional<double> v = fields_.value(FileCount))
            quietly(FileStatus, [&] {
                graph_->FileCount = wholeOf(*v);
                graph_->ViewFileStart(*this, 1);
            });
    });
    onChange(SelectedFileIndex, [this, quietly](int index) {
        if (index >= 0)
            quietly(FileStatus, [&] {
                graph_->FilePresent = std::int16_t(index + 1);
                graph_->ViewFile(*this, graph_->FilePresent);
            });
    });
    onChange(SelectedFile, [this, quietly](int index) {
        if (index >= 0)
            quietly(FileStatus, [&] {
                std::int16_t f = graph_->FilePresent;
                graph_->setFileRefIndex(f, std::int16_t(index + 1));
                graph_->setFileRefText(f, SelectedFile->itemText(index));
                graph_->ViewFile(*this, graph_->FilePresent);
            });
    });
    onChange(DefStapleInfoChoise, [this, quietly](int index) {
        if (index >= 0)
            quietly(FileStatus, [&] {
                std::int16_t f = graph_->FilePresent;
                graph_->setFileInfoIndex(f, std::int16_t(index + 1));
                graph_->ViewFile(*this, graph_->FilePresent);
            });
    });
    onChange(DefStapleInfo, [this](const QString& text) {
        if (FileStatus != 1)
            return;
        if (DefStapleInfoChoise->currentIndex() == 0) {
            std::int16_t f = graph_->FilePresent;
            graph_->setFileInfoData(f, text);
        }
        Redraw();
    });

    // ---- Options
    for (QWidget* w : std::initializer_list<QWidget*>{GraphType, Stacking, ScaleAuto})
        joinGroup(w, &OptionStatus);
    for (int i = 0; i < 4; ++i) {
        joinGroup(PictureboxSize[std::size_t(i)], &OptionStatus);
        joinGroup(PictureBoxScale[std::size_t(i)], &OptionStatus);
        onChange(PictureboxSize[std::size_t(i)], [this] {
            if (OptionStatus == 1)
                storeSize();
        });
        onChange(PictureBoxScale[std::size_t(i)], [this] {
            if (ChartOption == 1 || OptionStatus == 1)
                storeScale();
        });
    }
    onChange(GraphType, [this](int index) {
        if (OptionStatus != 1 || index < 0)
            return;
        graph_->GraphType = index;
        Redraw();
    });
    onChange(Stacking, [this](bool on) {
        if (OptionStatus != 1)
            return;
        graph_->Stacking = on ? 1 : 0;
        Redraw();
    });
    onChange(ScaleAuto, [this](bool on) {
        if (OptionStatus != 1)
            return;
        graph_->ScaleAuto = on ? 1 : 0;
        Redraw();
    });
    onChange(Legent, [this] { Legent_Click(); });
    onClick(EditLegend, [this] { EditLegend_Click(); });

    // ---- Font
    for (QWidget* w : std::initializer_list<QWidget*>{FontNameList, GFontSize, GFontBold, GFontItalic, GFontUnderLine, GFontStrikeThrue})
        joinGroup(w, &FontStatus);
    onChange(FontNameList, [this](int) {
        if (FontStatus != 1)
            return;
        graph_->StoreFont(FontNameList->currentText());
        Redraw();
    });
    onChange(GFontSize, [this] {
        if (FontStatus != 1)
            return;
        if (const std::optional<double> v = fields_.value(GFontSize)) {
            graph_->StoreFont(QString(), float(*v));
            Redraw();
        }
    });
    auto style = [this] {
        if (FontStatus != 1)
            return;
        graph_->StoreFont(QString(), {}, {}, {}, (GFontBold->isChecked() ? 1 : 0) + (GFontItalic->isChecked() ? 2 : 0));
        Redraw();
    };
    onChange(GFontBold, style);
    onChange(GFontItalic, style);
    auto effect = [this] {
        if (FontStatus != 1)
            return;
        graph_->StoreFont(QString(), {}, (GFontStrikeThrue->isChecked() ? 256 : 0) + (GFontUnderLine->isChecked() ? 512 : 0));
        Redraw();
    };
    onChange(GFontStrikeThrue, effect);
    onChange(GFontUnderLine, effect);

    // ---- The chart's own events
    connect(MSChart, &charts::ChartControl::gotFocus, this, [this] { ChartOption = 1; });
    connect(MSChart, &charts::ChartControl::lostFocus, this, [this] { ChartOption = 0; });
    connect(MSChart, &charts::ChartControl::axisSelected, this, [this](int id, int index) {
        SSTab->setCurrentIndex(0);
        PAXinfo->setText(QStringLiteral("axisID=%1 AxisIndex=%2").arg(id).arg(index));
    });
    // The chart sized by its corner: the definition takes the size; the chart and the boxes stay.
    connect(MSChart, &charts::ChartControl::chartUpdated, this, [this](const QRectF& g) {
        ChartOption = 1;
        graph_->SetSize(g.left(), g.top(), g.width(), g.height());
        const QRect px = MSChart->geometry();
        canvas_->resize(std::max(px.right() + 1, 10), std::max(px.bottom() + 1, 10));
    });
    connect(MSChart, &charts::ChartControl::plotUpdated, this, [this](const QRectF& r) {
        ChartOption = 1;
        const double v[4] = {r.left(), r.top(), r.right(), r.bottom()};
        for (int i = 0; i < 4; ++i)
            PictureBoxScale[std::size_t(i)]->setText(Format(v[i], QStringLiteral("0.0"), QLocale()));
    });
}

std::optional<std::array<double, 4>> GraphOption::fourValues(const std::array<QLineEdit*, 4>& boxes) const
{
    std::array<double, 4> v{};
    for (std::size_t i = 0; i < 4; ++i) {
        const std::optional<double> x = fields_.value(boxes[i]);
        if (!x)
            return std::nullopt;
        v[i] = *x;
    }
    return v;
}

void GraphOption::storeSize()
{
    if (const auto v = fourValues(PictureboxSize)) {
        graph_->SetSize((*v)[0], (*v)[1], (*v)[2], (*v)[3]);
        Redraw();
    }
}

void GraphOption::storeScale()
{
    if (const auto v = fourValues(PictureBoxScale)) {
        graph_->SetScale((*v)[0], (*v)[1], (*v)[2], (*v)[3]);
        if (OptionStatus == 1)
            Redraw();
    }
}

QWidget* GraphOption::findControl(const QString& name)
{
    if (name == QLatin1String("MSChart") || name == QLatin1String("mschart"))
        return MSChart;
    return findChild<QWidget*>(name);
}

void GraphOption::Redraw()
{
    // A definition the chart cannot take (a damaged file) is reported; the window stays as it is.
    try {
        graph_->DrawGraph(*MSChart, *legend_, ctx_.prompt, ctx_.texts);
    } catch (const RuntimeError& e) {
        ctx_.prompt.message(QString::fromUtf8(e.what()), Buttons::Ok, Icon::Exclamation);
    }
    const QRect g = MSChart->geometry();
    canvas_->resize(std::max(g.right() + 1, 10), std::max(g.bottom() + 1, 10));
    fitChart(false);
}

void GraphOption::fitChart(bool opening)
{
    // The window grows to show the chart in full when the chart takes another size (a diagram loaded,
    // a size typed) and when it opens, as far as the screen's work area goes; a window the user made
    // smaller stays so while the chart keeps its size.
    chartArea_->updateGeometry();
    if (!opening && canvas_->size() == fittedChart_)
        return;
    fittedChart_ = canvas_->size();
    if (!isVisible())
        return;
    QSize want = size().expandedTo(sizeHint());
    if (const QScreen* s = screen()) {
        const QSize frame = frameGeometry().size() - geometry().size();
        want = want.boundedTo(s->availableGeometry().size() - frame);
    }
    if (want != size())
        resize(want);
}

void GraphOption::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    fitChart(true);
}

bool GraphOption::reported(const std::function<void()>& work)
{
    // A definition the window cannot show (a damaged file) is reported; what was shown before stays.
    try {
        work();
        return true;
    } catch (const RuntimeError& e) {
        ctx_.prompt.message(QString::fromUtf8(e.what()), Buttons::Ok, Icon::Exclamation);
        return false;
    }
}

void GraphOption::InitMe()
{
    applyLanguage();
    FontNameList->clear();
    FontNameList->addItems(QFontDatabase::families());
    reported([this] {
        graph_->SetSelectebly(*this);
        legend_->ListAll(*this, 0);
        graph_->SetDataToForm(*this, *legend_);
        legend_->ListAll(*this, 0);
    });
    Redraw();
    ProgramStatus = 1;
}

void GraphOption::LoadDiagram(const QString& path)
{
    // A file that cannot be read leaves the reader with what it held: with nothing, the definition
    // and its legends keep their values.
    reader_->load(path);
    if (reader_->lineCount() == 0)
        return;
    // Both are read before either is taken: nothing of a damaged file is kept.
    auto graph = std::make_unique<Graph>(*graph_);
    auto legends = std::make_unique<Legends>(*legend_);
    graph->load(ReportDiagramSplit(), *reader_);
    legends->load(ReportDiagramSplit(), *reader_);
    graph_ = std::move(graph);
    legend_ = std::move(legends);
}

bool GraphOption::LoadDiagramReported(const QString& path)
{
    try {
        LoadDiagram(path);
        return true;
    } catch (const RuntimeError&) {
        ctx_.prompt.message(ctx_.texts.Strings(T::DiagramDamaged).arg(QDir::toNativeSeparators(path)), Buttons::Ok,
                            Icon::Exclamation);
        return false;
    }
}

void GraphOption::MNUNEW_Click()
{
    // A new definition keeps the report's data the owner handed over.
    auto fresh = std::make_unique<Graph>();
    for (int v = 0; v <= graph_->VariablelistDataMax; ++v) {
        fresh->SetVariablelistData(v, graph_->VariablelistData(v));
        fresh->SetNameVariable(v, graph_->NameVariable(v));
    }
    for (int f = 0; f <= graph_->FilelistDataMax; ++f)
        fresh->SetFilelistData(f, graph_->FilelistData(f));
    for (int v = -10; v <= 100; ++v)
        for (int f = 0; f <= 100; ++f)
            if (!graph_->GetVariableValue(v, f).isEmpty())
                fresh->SetVariableValue(v, f, graph_->GetVariableValue(v, f));
    graph_ = std::move(fresh);
    legend_ = std::make_unique<Legends>();
    currentFile_.clear();
    InitMe();
}

void GraphOption::mnuLoad_Click()
{
    if (FileToLoad.isEmpty()) {
        const std::optional<QString> chosen = ctx_.prompt.openFile(
            {ctx_.texts.Strings(T::DiagramFiles), ctx_.reportsFolder ? ctx_.reportsFolder() : QString(), QString(),
             ctx_.texts.Strings(T::DiagramFiles) + QStringLiteral(" (*.") + DiagramSuffix + QStringLiteral(");;")
                 + ctx_.texts.Strings(T::AllFiles) + QStringLiteral(" (*)")});
        if (!chosen)
            return;
        FileToLoad = *chosen;
    }
    if (!LoadDiagramReported(FileToLoad))
        return;
    reported([this] {
        graph_->SetDataToForm(*this, *legend_);
        legend_->ListAll(*this, 0);
    });
    Redraw();
}

bool GraphOption::writeDiagram(const QString& path)
{
    QString error;
    if (WriteReportDiagram(path, *graph_, *legend_, &error))
        return true;
    ctx_.prompt.message(ctx_.texts.Strings(T::NotWritten) + path + QStringLiteral("\n") + error, Buttons::Ok,
                        Icon::Exclamation);
    return false;
}

void GraphOption::Mnusave_Click()
{
    // A diagram of the program's own is saved as the user's, under a name the user gives.
    const QString folder = QFileInfo(currentFile_).absolutePath();
    if (currentFile_.isEmpty() || (ctx_.writableFolder && ctx_.writableFolder(folder) != folder)) {
        MnusaveAs_Click();
        return;
    }
    writeDiagram(currentFile_);
}

void GraphOption::MnusaveAs_Click()
{
    // The save dialog asks before it lets the file typed be replaced; the one its added extension names
    // is asked about here (text 2359), and a no writes nothing.
    const QString folder = ctx_.reportsFolder ? ctx_.reportsFolder() : QString();
    const std::optional<QString> chosen = SaveFileWithExtension(
        ctx_.prompt,
        {ctx_.texts.Strings(T::DiagramFiles), ctx_.writableFolder ? ctx_.writableFolder(folder) : folder,
         currentFile_.isEmpty() ? QString() : QFileInfo(currentFile_).fileName(),
         ctx_.texts.Strings(T::DiagramFiles) + QStringLiteral(" (*.") + DiagramSuffix + QStringLiteral(");;")
             + ctx_.texts.Strings(T::AllFiles) + QStringLiteral(" (*)")},
        DiagramSuffix, ctx_.texts.Strings(FileExistsQuestionText));
    if (!chosen || chosen->isEmpty())
        return;
    if (writeDiagram(*chosen))
        currentFile_ = *chosen;
}

void GraphOption::MNUEXIT_Click() { close(); }

void GraphOption::CopyGraph_Click()
{
    graph_->DrawGraph(*OutChart, *legend_, ctx_.prompt, ctx_.texts);
    QClipboard* clipboard = ctx_.clipboard ? ctx_.clipboard() : QApplication::clipboard();
    if (clipboard)
        OutChart->EditCopy(*clipboard);
}

void GraphOption::MNUPreView_Click()
{
    graph_->SetData();
    for (QLineEdit* w : lt)
        w->setVisible(false);
    for (QLabel* w : ltc)
        w->setVisible(false);
    for (QLineEdit* w : MT)
        w->setVisible(false);
    for (int s = 0; s <= std::min<int>(graph_->SerieCount, 9); ++s) {
        lt[std::size_t(s)]->setText(graph_->Datatograph(0, s).toString());
        lt[std::size_t(s)]->setVisible(true);
        if (s > 0) {
            std::int16_t k = std::int16_t(s);
            QColor c;
            Graph::Colorit(c, graph_->SerieFillColor(k));
            Graph::SetFillColour(*ltc[std::size_t(s)], c);
            ltc[std::size_t(s)]->setVisible(true);
        }
        for (int f = 0; f <= std::min<int>(graph_->FileCount, 5); ++f) {
            QLineEdit* cell = MT[std::size_t(s + 10 * f)];
            cell->setText(graph_->Datatograph(f, s).toString());
            cell->setVisible(true);
        }
    }
    Preview->setVisible(true);
}

void GraphOption::PrevCan_Click() { Preview->setVisible(false); }

void GraphOption::Legent_Click()
{
    if (Legent->isChecked()) {
        if (!graph_->LegendName.isEmpty()) {
            legend_->SetPresent(graph_->LegendName);
            LegentList0->setCurrentIndex(legend_->Present - 1);
        } else {
            // The style chosen in the list is the one the chart gets.
            graph_->LegendName = LegentList0->currentText();
            legend_->SetPresent(graph_->LegendName);
        }
        Redraw();
        LegentList0->setVisible(true);
        EditLegend->setVisible(true);
    } else {
        LegentList0->setVisible(false);
        EditLegend->setVisible(false);
        graph_->LegendName.clear();
        Redraw();
    }
}

void GraphOption::EditLegend_Click()
{
    OptionLegend editor(*this, *legend_, *graph_, [this] { Redraw(); }, ctx_.chooseColour);
    editor.exec();
}

void GraphOption::SerieColorEdit_Click()
{
    std::int16_t shown = 0;
    QColor now;
    Graph::Colorit(now, graph_->SerieFillColor(shown));
    const QColor chosen = ctx_.chooseColour ? ctx_.chooseColour(now) : QColorDialog::getColor(now, this);
    if (!chosen.isValid())
        return;
    SerieAutoColor->setChecked(false);
    std::int16_t s = std::int16_t(shownSerie());
    graph_->setSerieFillColorAuto(s, 0);
    graph_->setSerieFillColor(s, Graph::GetColor(chosen));
    Graph::SetFillColour(*SerieColor, chosen);
    graph_->ViewSerie(*this, s);
    Redraw();
}

void OpenGraphOption(GraphOption& editor, const QString& diagramPath, const std::function<void(Graph&)>& handOver)
{
    editor.LoadDiagramReported(diagramPath);
    editor.reported([&] {
        editor.graph().SetSelectebly(editor);
        editor.graph().SetDataToForm(editor, editor.legend());
    });
    if (handOver)
        editor.reported([&] { handOver(editor.graph()); });
    editor.Redraw();
    editor.InitMe();
    editor.show();
    editor.raise();
    editor.activateWindow();
}

}  // namespace kr7
