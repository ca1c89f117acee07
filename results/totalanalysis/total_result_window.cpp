#include "results/totalanalysis/total_result_window.h"

#include "economy/total/total_texts.h"

#include "model/totalanalysis/total_analys.h"

#include "core/base/errors.h"
#include "core/base/prompt.h"
#include "core/base/texts.h"
#include "core/numbers/number_format.h"
#include "core/ui/form_translation.h"
#include "core/ui/picture_box.h"
#include "output/print/print_engine.h"
#include "core/settings/printer_prop.h"
#include "output/profitability/total_print.h"

#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QListWidget>
#include <QPainter>
#include <QHeaderView>
#include <QTabBar>
#include <QTabWidget>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace kr7 {

namespace {

// A measure the analysis could not carry out: the text before its reason.
constexpr int FailedMeasureText = 4795;


QString measureText(const TotalAnalysClass& a, int m, const Texts& t)
{
    const TotalAnalysÅtgärdClass* x = a.Åtgärder.at(m);
    return x ? x->NamnCmx(t) : QString();
}

}  // namespace

TotalResultCells TotalResultTable(const TotalAnalysClass& a, const Texts& t, const QLocale& l, bool forPrint,
                                  const MeasureBuilding* building)
{
    TotalResultCells out;
    const int N = a.AntalImplementeringar;
    const int M = a.AntalÅtgärder;
    const auto R = [&l](float x) { return GetRough(x, l); };
    const auto F2 = [&l](double x) { return Format(x, QStringLiteral("0.00"), l); };
    const auto F1 = [&l](double x) { return Format(x, QStringLiteral("0.0"), l); };
    std::vector<int> inPackage(std::size_t(M + 1), 0), covered(std::size_t(M + 1), 0);
    const auto member = [&a](int o, int k) {
        const TotalAnalysÅtgärdClass* x = a.Åtgärder.at(o);
        const TotalAnalysÅtgärdClass* y = a.Åtgärder.at(k);
        return x && y &&
               ((y->SkallGrupp != 0 && x->SkallGrupp == y->SkallGrupp) ||
                (y->KombinationsIndex != 0 && x->KombinationsIndex == y->KombinationsIndex));
    };

    std::array<QString, 14> row0;
    row0[0] = t.Strings(4770);
    row0[1] = QStringLiteral("-");
    for (int c = 0; c < 4; ++c) {
        const int kind = c == 3 ? 0 : c + 1;
        row0[std::size_t(2 + 2 * c)] = R(a.EnergiResult(kind, 0));
        row0[std::size_t(3 + 2 * c)] = QStringLiteral("-");
    }
    row0[10] = R(a.DriftKostnad(0, 0) / 1000);
    row0[11] = row0[12] = row0[13] = QStringLiteral("-");
    out.main.push_back(row0);

    int groupRows = 0;  // GroupMarkCount
    for (int s = 1; s <= N; ++s) {
        const int k = a.ValdÅtgärd(s);
        const TotalAnalysÅtgärdClass* x = a.Åtgärder.at(k);
        if (k >= 1 && k <= M) {
            inPackage[std::size_t(k)] = 1;
            covered[std::size_t(k)] = 1;
            for (int o = 1; o <= M; ++o)
                if (member(o, k))
                    inPackage[std::size_t(o)] = 1;
        }
        QString text = t.Strings(4771) + QString::number(k) + QLatin1Char(' ') + measureText(a, k, t);
        QString members;  // " 4 6 )" of a group row
        const auto group = [&](int kind, int g, const QString& head) {
            text = head + QString::number(g) + QLatin1Char(' ') + ShownGruppnamn(t, a.Gruppnamn(kind, g), kind, g);
            members.clear();
            for (int o = 1; o <= M; ++o) {
                const TotalAnalysÅtgärdClass* y = a.Åtgärder.at(o);
                if (y && (kind == 1 ? y->SkallGrupp : y->KombinationsIndex) == g) {
                    members += QStringLiteral(" ") + QString::number(o);
                    covered[std::size_t(o)] = 1;
                }
            }
            members += QStringLiteral(" )");
        };
        if (x && x->SkallGrupp != 0)
            group(1, x->SkallGrupp, t.Strings(4772));
        if (x && x->KombinationsIndex != 0)
            group(2, x->KombinationsIndex, t.Strings(4773));
        if (!members.isEmpty()) {
            if (forPrint) {
                ++groupRows;
                const QString marker(groupRows + 1, QLatin1Char('*'));
                text += QLatin1Char(' ') + marker;
                out.notes << marker + t.Strings(4774) + members;
            } else {
                text += t.Strings(4774) + members;
            }
        }
        std::array<QString, 14> row;
        row[0] = text;
        row[1] = R(a.kostnad(s) / 1000);
        for (int c = 0; c < 4; ++c) {
            const int kind = c == 3 ? 0 : c + 1;
            row[std::size_t(2 + 2 * c)] = R(a.EnergiResult(kind, s));
            row[std::size_t(3 + 2 * c)] = R(a.EnergiBesparing(kind, s));
        }
        row[10] = F2(a.DriftKostnad(0, s) / 1000.0);
        row[11] = F2(a.Besparing(0, s) / 1000.0);
        row[12] = F2(a.IntRänta(s));
        row[13] = F1(a.IntRäntaTot(s));
        out.main.push_back(row);
    }

    for (int i = 1; i <= M; ++i) {
        if (covered[std::size_t(i)])
            continue;
        const TotalAnalysÅtgärdClass* x = a.Åtgärder.at(i);
        QString text = t.Strings(4771) + QString::number(i) + QLatin1Char(' ') + measureText(a, i, t);
        if (a.TotalAnalysOrdning(i) != 0) {
            if (x && x->EjKombinationsIndex != 0) {
                int by = 0;
                for (int s = 1; s <= N; ++s)
                    if (const TotalAnalysÅtgärdClass* y = a.Åtgärder.at(a.ValdÅtgärd(s));
                        y && y->EjKombinationsIndex == x->EjKombinationsIndex)
                        by = a.ValdÅtgärd(s);
                if (by != 0)
                    text += t.Strings(4775) + QString::number(by);
            }
        } else if (a.ÅtgärdOK(i) == 0 && !a.Felbeskrivning(i).isEmpty()) {
            // A measure that could not be applied or calculated says so and why, not that it saves too
            // little.
            text += t.Strings(FailedMeasureText) + a.Felbeskrivning(i);
        } else {
            text += t.Strings(4776);
            // Where the run could tell why (cells beside the building's own), it says so.
            if (i <= a.LowSavingReason.ubound(1))
                text += a.LowSavingReason(i);
        }
        // A stepwise run keeps no figures of the measures it left out: their cells stay empty rather
        // than showing the step tables at the measure's number. The investment is the measure's own.
        std::array<QString, 8> row;
        row[0] = text;
        if (x && building) {
            TotalAnalysÅtgärdClass measure = *x;
            row[1] = R(MeasureCosts(measure, *building).TotalKostnad() / 1000);
        }
        out.second.push_back(row);
    }

    if (N >= 2) {
        std::vector<int> marked;
        for (int m = 1; m <= M; ++m)
            if (inPackage[std::size_t(m)])
                marked.push_back(m);
        QString text;
        if (marked.size() < 2) {
            text = t.Strings(4777);
            for (int m : marked)
                text += QString::number(m);
        } else {
            text = t.Strings(4778);
            for (std::size_t i = 0; i < marked.size(); ++i) {
                text += QString::number(marked[i]);
                if (i + 2 == marked.size())
                    text += t.Strings(4779);
                else if (i + 1 == marked.size())
                    text += QStringLiteral(")");
                else
                    text += QStringLiteral(",");
            }
        }
        std::array<QString, 14> stars;
        stars[0] = QString(35, QLatin1Char('*'));
        for (int c = 1; c <= 13; ++c)
            stars[std::size_t(c)] = QString(7, QLatin1Char('*'));
        out.main.push_back(stars);
        std::array<QString, 14> row;
        row[0] = text;
        row[1] = R(a.TotalInvestering / 1000);
        for (int c = 0; c < 4; ++c) {
            const int kind = c == 3 ? 0 : c + 1;
            row[std::size_t(2 + 2 * c)] = R(a.EnergiResult(kind, N));
            row[std::size_t(3 + 2 * c)] = R(a.EnergiResult(kind, 0) - a.EnergiResult(kind, N));
        }
        row[10] = F2(a.DriftKostnad(0, N) / 1000.0);
        row[11] = F2((a.DriftKostnad(0, 0) - a.DriftKostnad(0, N)) / 1000.0);
        row[12] = QStringLiteral("-");
        // The print layout leaves the package's total rate out; the window shows it.
        row[13] = forPrint ? QString() : F2(a.IntRäntaTot(N));
        out.main.push_back(row);
    }
    out.count = QString::number(a.AntalSimulations) + QStringLiteral(" - ") + QString::number(M);
    return out;
}

namespace {

// A header that breaks a caption before its unit ("Värme" over "[kWh]"), so the figures' columns stay
// narrow; the caption itself stays the language text.
class UnitBreakingHeader : public QHeaderView {
public:
    // With `everyWord` a caption takes a line for each of its words: the print layout's many columns
    // then leave the names room at a size that reads on paper.
    UnitBreakingHeader(Qt::Orientation orientation, QWidget* parent, bool everyWord = false)
        : QHeaderView(orientation, parent), everyWord_(everyWord)
    {
    }
    static QString broken(const QString& text, bool everyWord)
    {
        const QString t = text.trimmed();
        if (everyWord)
            return t.split(QLatin1Char(' '), Qt::SkipEmptyParts).join(QLatin1Char('\n'));
        return QString(t).replace(QStringLiteral(" ["), QStringLiteral("\n["));
    }

protected:
    QString broken(const QString& text) const { return broken(text, everyWord_); }
    QSize sectionSizeFromContents(int logicalIndex) const override
    {
        const QSize size = QHeaderView::sectionSizeFromContents(logicalIndex);
        const QString text = model() ? model()->headerData(logicalIndex, orientation()).toString() : QString();
        const QFontMetrics metrics(font());
        const QSize whole = metrics.boundingRect(QRect(), Qt::AlignCenter, text).size();
        const QSize lines = metrics.boundingRect(QRect(), Qt::AlignCenter, broken(text)).size();
        return {size.width() - whole.width() + lines.width(), size.height() - whole.height() + lines.height()};
    }
    void initStyleOptionForIndex(QStyleOptionHeader* option, int logicalIndex) const override
    {
        QHeaderView::initStyleOptionForIndex(option, logicalIndex);
        option->text = broken(option->text);
    }

private:
    bool everyWord_;
};

// A column's caption and, under a caption it shares with its neighbours, its own sub-caption (0 none).
struct Caption {
    int text;
    int sub = 0;
};

QTableWidget* table(QWidget* parent, const QString& name, const std::vector<Caption>& captions, bool everyWord = false)
{
    auto* t = Named(new QTableWidget(parent), name);
    t->setHorizontalHeader(new UnitBreakingHeader(Qt::Horizontal, t, everyWord));
    t->setColumnCount(int(captions.size()));
    t->setHorizontalHeaderLabels(QStringList(int(captions.size()), QString()));
    for (int c = 0; c < int(captions.size()); ++c) {
        const Caption& k = captions[std::size_t(c)];
        if (k.sub != 0)
            setColumnTag(t, c, k.text, k.sub);
        else
            setColumnTag(t, c, k.text);
    }
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->verticalHeader()->hide();
    t->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    return t;
}

// The captions of the two tables: name, cost, then use ("Förbruk.") and saving ("Besparing") of each
// energy and of the running cost, and the rate of the step alone ("Indiv.") and of the package
// ("Totalt"); the second table the savings alone and the rate.
constexpr int Use = 4743, Saving = 4744;
const std::vector<Caption> MainCaptions{{4735},       {4736},       {4737, Use}, {4737, Saving}, {4738, Use},
                                        {4738, Saving}, {4739, Use}, {4739, Saving}, {4740, Use}, {4740, Saving},
                                        {4741, Use},  {4741, Saving}, {4742, 4745}, {4742, 4746}};
const std::vector<Caption> SecondCaptions{{4747},         {4736},         {4737, Saving}, {4738, Saving},
                                          {4739, Saving}, {4740, Saving}, {4741, Saving}, {4742}};

template <std::size_t Columns>
void fill(QTableWidget& t, const std::vector<std::array<QString, Columns>>& rows)
{
    t.setRowCount(int(rows.size()));
    for (int r = 0; r < int(rows.size()); ++r)
        for (int c = 0; c < int(Columns); ++c)
            t.setItem(r, c, new QTableWidgetItem(rows[std::size_t(r)][std::size_t(c)]));
}

}  // namespace

TotalAnalysResultat::TotalAnalysResultat(const Texts& texts, PrintEngine* engine, QWidget* parent, Prompt* prompt)
    : QDialog(parent), texts_(texts), engine_(engine), prompt_(prompt)
{
    setObjectName(QStringLiteral("TotalAnalysResultat"));
    setProperty("Tag", 4726);
    auto* layout = new QVBoxLayout(this);
    tabs_ = Named(new QTabWidget(this), QStringLiteral("SSTab"));
    const char* names[3] = {"GD", "GL", "GLE"};
    const int captions[3] = {4752, 4781, 4782};
    for (int i = 0; i < 3; ++i) {
        pictures_[std::size_t(i)] = Named(new PictureBox(tabs_), QString::fromLatin1(names[i]));
        pictures_[std::size_t(i)]->setMinimumHeight(240);
        // A diagram is drawn for its picture's size: a new size draws it again.
        pictures_[std::size_t(i)]->installEventFilter(this);
        targets_[std::size_t(i)].DrawArea = pictures_[std::size_t(i)];
        targets_[std::size_t(i)].Draw = 1;
        tabs_->addTab(pictures_[std::size_t(i)], QString());
        tabs_->tabBar()->setTabData(i, captions[i]);
    }
    layout->addWidget(tabs_, 3);
    // The captions of the two tables: name, cost, then use and saving of each energy, cost and rates.
    main_ = table(this, QStringLiteral("CList_0"), MainCaptions);
    second_ = table(this, QStringLiteral("CList_14"), SecondCaptions);
    count_ = Named(new QLabel(this), QStringLiteral("Label1_0"));
    auto* note = Named(new QLabel(this), QStringLiteral("Label2"), 4749);
    auto* print = Named(new QPushButton(this), QStringLiteral("Print"), 7284);
    print->setEnabled(engine_ != nullptr);
    connect(print, &QPushButton::clicked, this, &TotalAnalysResultat::Print_Click);
    layout->addWidget(main_, 3);
    layout->addWidget(second_, 1);
    layout->addWidget(note);
    layout->addWidget(count_);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(print);
    buttons->addStretch();
    layout->addLayout(buttons);
    resize(1260, 720);
    SetFormLanguageTexts(*this, texts_);
}

void TotalAnalysResultat::failed(const std::exception& e)
{
    if (!prompt_)
        return;
    const auto* error = dynamic_cast<const RuntimeError*>(&e);
    prompt_->message(error ? error->description() : QString::fromUtf8(e.what()), Buttons::Ok, Icon::Exclamation);
}

void TotalAnalysResultat::Print_Click()
{
    if (!engine_ || !analysis_)
        return;
    // An analysis whose tables can't be read is told, and the sheet is upright again for the next job.
    const bool wasLandscape = engine_->printer().landscape();
    try {
        print();
    } catch (const std::exception& e) {
        engine_->printer().KillDoc();
        engine_->printer().setLandscape(wasLandscape);
        failed(e);
    }
}

void TotalAnalysResultat::print()
{
    PrintEngine& e = *engine_;
    e.InitPrint();
    Printer& printer = e.printer();
    // The page is a sheet on its side, measured in centimetres; the next job has the sheet it had.
    const bool wasLandscape = printer.landscape();
    printer.setLandscape(true);
    const PrinterProp& p = e.prints();
    printer.setScaleCentimetres(-double(p.Xo), -double(p.Yo));
    const float scale = float(printer.ScaleWidth() / TotalAnalysResultatPrint::ScaleWidthCm());
    // The layout is filled from the analysis as it is now, used for this print and dropped.
    TotalAnalysResultatPrint layout(texts_);
    layout.Form_Load(*analysis_, building_ ? &*building_ : nullptr);
    const int tab = tabs_->currentIndex();
    layout.TypeOfDiagram = std::int16_t(tab == 0 ? 3 : tab == 1 ? 1 : 2);
    layout.DrawDiagram(scale);
    // The layout over the sheet inside its margins, keeping its proportions.
    const double roomW = printer.ScaleWidth() - 2 * PageMarginCm, roomH = printer.ScaleHeight() - 2 * PageMarginCm;
    double width = roomW, height = roomW * TotalAnalysResultatPrint::HeightTwips / TotalAnalysResultatPrint::WidthTwips;
    if (height > roomH) {
        width *= roomH / height;
        height = roomH;
    }
    const double left = printer.ScaleLeft() + (printer.ScaleWidth() - width) / 2;
    const double top = printer.ScaleTop() + (printer.ScaleHeight() - height) / 2;
    layout.PrintPage(printer, left, top, width);
    printer.EndDoc();
    printer.setLandscape(wasLandscape);
}

void TotalAnalysResultat::Form_Load(const TotalAnalysClass& analysis, std::optional<MeasureBuilding> building)
{
    building_ = std::move(building);
    if (!fillTables(analysis))
        return;
    analysis_ = &analysis;
    drawDiagrams();
}

bool TotalAnalysResultat::fillTables(const TotalAnalysClass& analysis)
{
    TotalResultCells cells;
    try {
        cells = TotalResultTable(analysis, texts_, QLocale::system(), false, building_ ? &*building_ : nullptr);
    } catch (const std::exception& e) {
        // The tables stay as they were; the message says what could not be read.
        failed(e);
        return false;
    }
    fill(*main_, cells.main);
    fill(*second_, cells.second);
    count_->setText(cells.count);
    return true;
}

void TotalAnalysResultat::followLanguage()
{
    // The step texts and reasons are composed from language texts when the tables are built: they are
    // composed again, at the rows the user had scrolled to. A closed window is built afresh when it is
    // shown again, from the analysis of that time.
    if (!analysis_ || !isVisible())
        return;
    const int mainTop = main_->verticalScrollBar()->value();
    const int secondTop = second_->verticalScrollBar()->value();
    if (!fillTables(*analysis_))
        return;
    main_->verticalScrollBar()->setValue(mainTop);
    second_->verticalScrollBar()->setValue(secondTop);
    drawDiagrams();
}

void TotalAnalysResultat::drawDiagrams()
{
    if (!analysis_)
        return;
    totalprint::DrawProfitability(targets_[0], *analysis_, texts_, 1, 1.0f);
    totalprint::DrawEnergyUseBars(targets_[1], *analysis_, texts_, 1, 1.0f);
    totalprint::DrawOperatingCostBars(targets_[2], *analysis_, texts_, 1, 1.0f);
}

bool TotalAnalysResultat::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Resize)
        for (PictureBox* p : pictures_)
            if (watched == p) {
                drawDiagrams();
                break;
            }
    return QDialog::eventFilter(watched, event);
}

// ---------------------------------------------------------------------------------------------------
// The print layout

namespace {

constexpr double TwipsPerPixel = 15;  // at the screen's 96 dots to the inch
int pixels(double twips) { return int(std::lround(twips / TwipsPerPixel)); }

}  // namespace

double TotalAnalysResultatPrint::ScaleWidthCm() { return WidthTwips / 1440.0 * 2.54; }

TotalAnalysResultatPrint::TotalAnalysResultatPrint(const Texts& texts, QWidget* parent)
    : QWidget(parent), texts_(texts)
{
    setObjectName(QStringLiteral("TotalAnalysResultatPrint"));
    setProperty("Tag", 4726);
    setAttribute(Qt::WA_DontShowOnScreen);
    setFixedSize(pixels(WidthTwips), pixels(HeightTwips));
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    setAutoFillBackground(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(pixels(120), pixels(60), pixels(120), pixels(60));
    layout->setSpacing(pixels(60));
    auto* title = Named(new QLabel(this), QStringLiteral("Label6"), 4726);
    QFont big = title->font();
    big.setPointSizeF(12);
    big.setBold(true);
    title->setFont(big);
    title->setAlignment(Qt::AlignHCenter);
    layout->addWidget(title);
    picture_ = Named(new PictureBox(this), QStringLiteral("GL"));
    picture_->setFixedSize(pixels(16455), pixels(6015));
    layout->addWidget(picture_, 0, Qt::AlignHCenter);
    main_ = table(this, QStringLiteral("CList_0"), MainCaptions, true);
    second_ = table(this, QStringLiteral("CList_14"), SecondCaptions, true);
    // The tables and notes print at about 8.3 points on the landscape sheet.
    for (QTableWidget* t : {main_, second_}) {
        QFont small = t->font();
        small.setPointSizeF(9);
        t->setFont(small);
        t->horizontalHeader()->setFont(small);
        t->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        t->setWordWrap(true);
        // The figures take the width they need, the names the rest of the page's width.
        t->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
        t->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    }
    layout->addWidget(main_, 3);
    layout->addWidget(second_, 1);
    auto* notes = new QHBoxLayout;
    for (int i = 0; i < 2; ++i) {
        comments_[std::size_t(i)] = Named(new QListWidget(this), QStringLiteral("Comments_%1").arg(i));
        QFont small = comments_[std::size_t(i)]->font();
        small.setPointSizeF(9);
        comments_[std::size_t(i)]->setFont(small);
        comments_[std::size_t(i)]->setFrameShape(QFrame::NoFrame);
        comments_[std::size_t(i)]->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        comments_[std::size_t(i)]->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        notes->addWidget(comments_[std::size_t(i)], i == 0 ? 8055 : 8175);
    }
    layout->addLayout(notes);
    layout->addStretch(1);
    SetFormLanguageTexts(*this, texts_);
    ShowDiss(0);
}

void TotalAnalysResultatPrint::ShowDiss(int show)
{
    second_->setVisible(show != 0);
    const int height = pixels(show != 0 ? 615 : 2370);
    for (QListWidget* c : comments_)
        c->setFixedHeight(height);
    commentLineLimit_ = show != 0 ? 3 : 12;
}

void TotalAnalysResultatPrint::Form_Load(const TotalAnalysClass& analysis, const MeasureBuilding* building)
{
    analysis_ = &analysis;
    for (QListWidget* c : comments_)
        c->clear();
    const TotalResultCells cells = TotalResultTable(analysis, texts_, QLocale::system(), true, building);
    // The second table only when some measure is left to list in it.
    ShowDiss(0);
    if (!cells.second.empty())
        ShowDiss(1);
    for (const QString& note : cells.notes)
        comments_[comments_[0]->count() < commentLineLimit_ ? 0 : 1]->addItem(note);
    // The first note list takes the whole width while the second holds nothing; without notes the page
    // shows no empty list.
    comments_[0]->setVisible(comments_[0]->count() > 0);
    comments_[1]->setVisible(comments_[1]->count() > 0);
    fill(*main_, cells.main);
    fill(*second_, cells.second);
}

void TotalAnalysResultatPrint::DrawDiagram(float MasterScale)
{
    // The picture is drawn for the size it has on the page.
    layOut();
    target_.DrawArea = picture_;
    target_.Draw = 1;
    if (!analysis_)
        return;
    switch (TypeOfDiagram) {
    case 1: totalprint::DrawEnergyUseBars(target_, *analysis_, texts_, 1, MasterScale); break;
    case 2: totalprint::DrawOperatingCostBars(target_, *analysis_, texts_, 1, MasterScale); break;
    case 3: totalprint::DrawProfitability(target_, *analysis_, texts_, 1, MasterScale); break;
    default: break;
    }
}

void TotalAnalysResultatPrint::layOut()
{
    // Laid out off the screen, so that every table and picture has its size.
    if (!isVisible())
        show();
    layout()->activate();
    // Every row of a table is as high as its font needs: the page prints it at a size that reads. Each
    // table is then as high as its rows.
    for (QTableWidget* t : {main_, second_}) {
        if (t->isHidden() || t->rowCount() == 0)
            continue;
        // A name too long for its column takes a line more.
        t->resizeRowsToContents();
        const int row = std::max(QFontMetrics(t->font()).height() + 3, 16);
        int rows = 0;
        for (int r = 0; r < t->rowCount(); ++r) {
            t->setRowHeight(r, std::max(row, t->rowHeight(r)));
            rows += t->rowHeight(r);
        }
        t->setFixedHeight(t->horizontalHeader()->height() + rows + 2 * t->frameWidth());
    }
    layout()->activate();
}

namespace {

// The page of the print layout on a surface: a rectangle of the layout (pixels of one of its widgets)
// becomes a box of the surface, a font of the layout a font of the same size relative to the page.
class PagePrinter {
public:
    PagePrinter(PrintSurface& surface, QWidget& page, double left, double top, double width)
        : s_(surface), page_(page), left_(left), top_(top), k_(width / std::max(1, page.width()))
    {
    }

    QRectF box(const QWidget& w, const QRect& r) const
    {
        const QPoint at = w.mapTo(&page_, r.topLeft());
        return {left_ + at.x() * k_, top_ + at.y() * k_, r.width() * k_, r.height() * k_};
    }

    // A text in the box, in the widget font's size on the page; a text wider than its box is printed
    // smaller until it fits, so no figure is cut off or runs into its neighbour.
    void text(const QString& text, const QRectF& box, const QFont& font, Qt::Alignment align)
    {
        if (text.isEmpty())
            return;
        const double pad = align & Qt::AlignHCenter ? 0.0 : 2 * k_;
        s_.FontBold = font.bold();
        s_.FontItalic = font.italic();
        s_.FontSize = points(font);
        const double room = box.width() - 2 * pad;
        const double floor = FittingFloor(s_.FontSize);
        for (int i = 0; i < 8 && s_.FontSize > floor; ++i) {
            const double w = s_.TextWidth(text);
            if (w <= room)
                break;
            s_.FontSize = std::max(floor, s_.FontSize * room / w * 0.98);
        }
        // Still too wide at a size that reads: broken at its blanks; a run without blanks (the rule of
        // stars under the steps) is cut at the box's edge.
        QStringList lines = s_.BreakIntoLines(text, room);
        for (QString& line : lines)
            while (line.size() > 1 && !line.contains(QLatin1Char(' ')) && s_.TextWidth(line) > room)
                line.chop(1);
        const double lineHeight = s_.TextHeight(text);
        double y = box.center().y() - lineHeight * double(lines.size()) / 2;
        for (const QString& line : lines) {
            const double w = s_.TextWidth(line);
            s_.CurrentX = align & Qt::AlignHCenter ? box.center().x() - w / 2 : box.left() + pad;
            s_.CurrentY = y;
            s_.Print(line, false);
            y += lineHeight;
        }
    }

    // Lines of text over one another, centred in the box.
    void lines(const QStringList& lines, const QRectF& box, const QFont& font)
    {
        s_.FontSize = points(font);
        const double lineHeight = s_.TextHeight(QStringLiteral("Åg"));
        double y = box.center().y() - lineHeight * lines.size() / 2;
        for (const QString& line : lines) {
            text(line, QRectF(box.left(), y, box.width(), lineHeight), font, Qt::AlignHCenter);
            y += lineHeight;
        }
    }

    void frame(const QRectF& b, std::uint32_t color)
    {
        s_.Box(b.left(), b.top(), b.right(), b.bottom(), color);
    }
    void fill(const QRectF& b, std::uint32_t color)
    {
        s_.FilledBox(b.left(), b.top(), b.right(), b.bottom(), color);
    }

private:
    // The font's height on the page in points (the surface's unit being the centimetre).
    double points(const QFont& font) const
    {
        const double pixels = QFontInfo(font).pixelSize();
        return std::max(2.0, pixels * k_ / 2.54 * 72.0);
    }

    PrintSurface& s_;
    QWidget& page_;
    double left_, top_, k_;
};

constexpr std::uint32_t HeaderFill = 0xF0F0F0;
constexpr std::uint32_t GridLine = 0xA0A0A0;

QString headerText(const QTableWidget& t, int column)
{
    return UnitBreakingHeader::broken(t.model()->headerData(column, Qt::Horizontal).toString(), true);
}

// A table as it is laid out: its caption row on a grey ground, every cell framed, the texts in the
// table's fonts.
void printTable(PagePrinter& p, const QTableWidget& t)
{
    const QHeaderView& header = *t.horizontalHeader();
    const QWidget& head = *header.viewport();
    const QWidget& cells = *t.viewport();
    for (int c = 0; c < t.columnCount(); ++c) {
        if (t.isColumnHidden(c))
            continue;
        const QRectF b = p.box(head, QRect(header.sectionViewportPosition(c), 0, header.sectionSize(c), header.height()));
        p.fill(b, HeaderFill);
        p.frame(b, GridLine);
        p.lines(headerText(t, c).split(u'\n'), b, header.font());
    }
    for (int r = 0; r < t.rowCount(); ++r)
        for (int c = 0; c < t.columnCount(); ++c) {
            if (t.isColumnHidden(c))
                continue;
            const QRectF b = p.box(cells, t.visualRect(t.model()->index(r, c)));
            p.frame(b, GridLine);
            if (const QTableWidgetItem* item = t.item(r, c))
                p.text(item->text(), b, t.font(), Qt::AlignLeft);
        }
}

}  // namespace

void TotalAnalysResultatPrint::PrintPage(PrintSurface& surface, double left, double top, double width)
{
    layOut();
    PagePrinter p(surface, *this, left, top, width);
    const auto drawWidth = surface.DrawWidth;
    surface.DrawWidth = 2;
    if (auto* title = findChild<QLabel*>(QStringLiteral("Label6")))
        p.text(title->text(), p.box(*title, title->rect()), title->font(), Qt::AlignHCenter);
    const QRectF diagram = p.box(*picture_, picture_->rect());
    surface.PaintPicture(picture_->picture(), diagram.left(), diagram.top(), diagram.width(), diagram.height());
    for (QTableWidget* t : {main_, second_})
        if (!t->isHidden())
            printTable(p, *t);
    for (QListWidget* notes : comments_) {
        if (notes->isHidden())
            continue;
        for (int i = 0; i < notes->count(); ++i) {
            const QListWidgetItem* item = notes->item(i);
            p.text(item->text(), p.box(*notes->viewport(), notes->visualItemRect(item)), notes->font(), Qt::AlignLeft);
        }
    }
    surface.DrawWidth = drawWidth;
}

}  // namespace kr7
