#include "results/totalanalysis/total_result_window.h"

#include "economy/total/total_texts.h"

#include "model/totalanalysis/total_analys.h"

#include "core/base/texts.h"
#include "core/numbers/number_format.h"
#include "core/ui/form_translation.h"
#include "core/ui/picture_box.h"
#include "output/print/print_engine.h"
#include "output/profitability/total_print.h"

#include <QEvent>
#include <QHeaderView>
#include <QTabBar>
#include <QTabWidget>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace kr7 {

namespace {

QString measureText(const TotalAnalysClass& a, int m)
{
    const TotalAnalysÅtgärdClass* x = a.Åtgärder.at(m);
    return x ? x->NamnCmx() : QString();
}

}  // namespace

TotalResultCells TotalResultTable(const TotalAnalysClass& a, const Texts& t, const QLocale& l)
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
        QString text = t.Strings(4771) + QString::number(k) + QLatin1Char(' ') + measureText(a, k);
        const auto group = [&](int kind, int g, const QString& head) {
            text = head + QString::number(g) + QLatin1Char(' ') + a.Gruppnamn(kind, g) +
                   t.Strings(4774);
            for (int o = 1; o <= M; ++o) {
                const TotalAnalysÅtgärdClass* y = a.Åtgärder.at(o);
                if (y && (kind == 1 ? y->SkallGrupp : y->KombinationsIndex) == g) {
                    text += QStringLiteral(" ") + QString::number(o);
                    covered[std::size_t(o)] = 1;
                }
            }
            text += QStringLiteral(" )");
        };
        if (x && x->SkallGrupp != 0)
            group(1, x->SkallGrupp, t.Strings(4772));
        if (x && x->KombinationsIndex != 0)
            group(2, x->KombinationsIndex, t.Strings(4773));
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
        QString text = t.Strings(4771) + QString::number(i) + QLatin1Char(' ') + measureText(a, i);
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
        } else {
            text += t.Strings(4776);
        }
        // A stepwise run keeps no figures of the measures it left out: their cells stay empty rather
        // than showing the step tables at the measure's number.
        std::array<QString, 8> row;
        row[0] = text;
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
        row[13] = F2(a.IntRäntaTot(N));
        out.main.push_back(row);
    }
    out.count = QString::number(a.AntalSimulations) + QStringLiteral(" - ") + QString::number(M);
    return out;
}

namespace {

QTableWidget* table(QWidget* parent, const QString& name, const std::vector<int>& captions, const Texts& texts)
{
    auto* t = Named(new QTableWidget(parent), name);
    t->setColumnCount(int(captions.size()));
    QStringList heads;
    for (int n : captions)
        heads << texts.Strings(n);
    t->setHorizontalHeaderLabels(heads);
    for (int c = 0; c < int(captions.size()); ++c)
        setColumnTag(t, c, captions[std::size_t(c)]);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->verticalHeader()->hide();
    t->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    return t;
}

}  // namespace

TotalAnalysResultat::TotalAnalysResultat(const Texts& texts, PrintEngine* engine, QWidget* parent)
    : QDialog(parent), texts_(texts), engine_(engine)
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
    main_ = table(this, QStringLiteral("CList_0"),
                  {4735, 4736, 4737, 4744, 4738, 4744, 4739, 4744, 4740, 4744, 4741, 4744, 4745, 4746}, texts);
    second_ = table(this, QStringLiteral("CList_14"), {4747, 4736, 4737, 4738, 4739, 4740, 4741, 4742}, texts);
    count_ = Named(new QLabel(this), QStringLiteral("Label1_0"));
    auto* note = Named(new QLabel(this), QStringLiteral("Label2"), 4749);
    auto* close = Named(new QPushButton(this), QStringLiteral("Ok"), 16);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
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
    buttons->addWidget(close);
    layout->addLayout(buttons);
    resize(1260, 720);
    SetFormLanguageTexts(*this, texts_);
}

namespace {

// A table as the page shows it: every row and column at its own size, without scroll bars.
QImage tableImage(QTableWidget& t)
{
    int width = t.verticalHeader()->isVisible() ? t.verticalHeader()->width() : 0;
    for (int c = 0; c < t.columnCount(); ++c)
        width += t.columnWidth(c);
    int height = t.horizontalHeader()->height();
    for (int r = 0; r < t.rowCount(); ++r)
        height += t.rowHeight(r);
    const QSize shown = t.size();
    const Qt::ScrollBarPolicy h = t.horizontalScrollBarPolicy(), v = t.verticalScrollBarPolicy();
    t.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    t.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    t.resize(width + 2 * t.frameWidth(), height + 2 * t.frameWidth());
    const QImage image = t.grab().toImage();
    t.resize(shown);
    t.setHorizontalScrollBarPolicy(h);
    t.setVerticalScrollBarPolicy(v);
    return image;
}

}  // namespace

void TotalAnalysResultat::Print_Click()
{
    if (!engine_)
        return;
    PrintEngine& e = *engine_;
    e.InitPrint();
    // The title, then the two tables across the page's width, each keeping its own proportions.
    double x = 1.5, y = 1.5, w = 18, h = 1;
    e.PrintTextLine(texts_.Strings(4726), x, y, w, h, 14, true, false, 0, 0);
    y = 3;
    std::int16_t slot = 1;
    // The diagram of the tab shown, then the tables.
    std::vector<QImage> images{pictures_[std::size_t(std::max(0, tabs_->currentIndex()))]->grab().toImage(),
                               tableImage(*main_), tableImage(*second_)};
    for (const QImage& image : images) {
        if (image.isNull() || image.width() == 0)
            continue;
        double left = 1.5, top = y, width = 18, height = 18.0 * image.height() / image.width();
        e.PrintPicture(image, width, height, left, top, slot, width, height);
        y += height + 0.8;
        ++slot;
    }
    e.printer().EndDoc();
}

void TotalAnalysResultat::Form_Load(const TotalAnalysClass& analysis)
{
    const TotalResultCells cells = TotalResultTable(analysis, texts_, QLocale::system());
    main_->setRowCount(int(cells.main.size()));
    for (int r = 0; r < int(cells.main.size()); ++r)
        for (int c = 0; c < 14; ++c)
            main_->setItem(r, c, new QTableWidgetItem(cells.main[std::size_t(r)][std::size_t(c)]));
    second_->setRowCount(int(cells.second.size()));
    for (int r = 0; r < int(cells.second.size()); ++r)
        for (int c = 0; c < 8; ++c)
            second_->setItem(r, c, new QTableWidgetItem(cells.second[std::size_t(r)][std::size_t(c)]));
    count_->setText(cells.count);
    analysis_ = &analysis;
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

}  // namespace kr7
