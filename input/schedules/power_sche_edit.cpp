// The schedule editor's table view, point editing, regular patterns and tools.
#include "input/schedules/power_sche.h"

#include "core/base/prompt.h"
#include "core/base/texts.h"
#include "core/numbers/num_value.h"
#include "core/numbers/number_format.h"
#include "core/ui/number_fields.h"

#include <QAction>
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <vector>

namespace kr7 {

namespace {
constexpr double AnyNumber = std::numeric_limits<double>::max();
// A rescale whose images do not fit the schedule: %1 the largest value a schedule holds.
constexpr int RescaleTooLargeText = 4709;
// A box that holds a number below zero: the panels tell that with their own marker beside the box.
bool TypedBelowZero(const QLineEdit* box)
{
    const std::optional<double> v = ReadNumberField(box->text(), -AnyNumber, AnyNumber);
    return v && *v < 0;
}
}  // namespace

namespace {
constexpr int TableRows = 14;  // window rows of the table less one
}

// ---- the table ---------------------------------------------------------------------------------------

void PowerSche::skriv_lista()
{
    const Shema& w = *WorkShema_;
    Lista_[0]->clear();
    Lista_[1]->clear();
    const QLocale locale;
    auto valueText = [&](float v) { return EditableNumberText(v, 'g', 7, locale); };
    if (w.Ntal > 15) {
        const int v = std::clamp(ListaSett_->value(), 0, w.Ntal - TableRows);
        for (int i = v; i <= v + 14; ++i) {
            Lista_[0]->addItem(Klockslag(w.Mat(i, 0)));
            Lista_[1]->addItem(valueText(w.Mat(i, 1)));
        }
        Lista_[0]->addItem(Klockslag(w.Mat(v + 15, 0)));
        ListaSett_->setMaximum(w.Ntal - TableRows);
        ListaSett_->show();
    } else {
        for (int i = 0; i <= w.Ntal; ++i) {
            Lista_[0]->addItem(Klockslag(w.Mat(i, 0)));
            Lista_[1]->addItem(valueText(w.Mat(i, 1)));
        }
        Lista_[0]->addItem(Klockslag(w.Mat(w.Ntal + 1, 0)));
        ListaSett_->hide();
    }
}

void PowerSche::Lista_MouseMove(int index, int x, int y)
{
    const QLocale locale;
    auto entry = [&](int list, int row) -> QString {
        QListWidgetItem* it = Lista_[static_cast<std::size_t>(list)]->item(row);
        return it ? it->text() : QString();
    };
    auto asNumber = [&](const QString& t) { return EditableNumberText(NumValueOrZero(t), 'g', 15, locale); };
    // The rows lie in the list's viewport, which the pointer's position is taken in.
    const int heightTwips = Lista_[static_cast<std::size_t>(index)]->viewport()->height() * 15;
    if (index == 1) {
        const int r = static_cast<int>(std::floor(y * 18.0 / heightTwips));
        if (r >= 0 && r < Lista_[1]->count())
            Lista_[1]->setToolTip(QStringLiteral("1->") + entry(1, r) + QStringLiteral(" %1").arg(x));
        else
            Lista_[1]->setToolTip(QString());
        siffror_[0]->show();
        siffror_[1]->hide();
        return;
    }
    if (index != 0)
        return;
    const int times = Lista_[0]->count();
    // The hover only shows: while a panel box holds the focus its change handler would take the
    // hovered texts as the user's edit, so the focus code is set aside while they are written.
    struct FocusAside {
        std::int16_t& code;
        std::int16_t kept;
        explicit FocusAside(std::int16_t& c) : code(c), kept(c) { code = 0; }
        ~FocusAside() { code = kept; }
    } aside(FocusCode_);
    auto fillInterval = [&](int r) {
        twv_[0]->setText(entry(0, r));
        twv_[1]->setText(entry(0, r + 1));
        twv_[4]->setText(asNumber(entry(1, r)));
        twv_[5]->setText(asNumber(entry(1, r + 1)));
        twv_[2]->setText(twv_[4]->text());
    };
    if (x > 400) {
        const int r = static_cast<int>(std::floor(y * 18.0 / heightTwips - 0.5));
        // Beside the last row (24:00) no interval begins: no tool tip, and the boxes keep what they hold.
        if (r >= 0 && r < times - 1) {
            Lista_[0]->setToolTip(texts_.Strings(2333) + entry(0, r) + texts_.Strings(2334) + entry(0, r + 1));
            fillInterval(r);
        } else {
            Lista_[0]->setToolTip(QString());
        }
    } else {
        const int r = static_cast<int>(std::floor(y * 18.0 / heightTwips));
        if (r >= 0 && r < times) {
            Lista_[0]->setToolTip(texts_.Strings(2335) + entry(0, r) + texts_.Strings(2336));
            if (r < times - 1)
                fillInterval(r);
            else if (r > 1)
                fillInterval(r - 1);
        } else {
            Lista_[0]->setToolTip(QString());
        }
    }
    twv_[3]->setText(twv_[1]->text());
    siffror_[0]->hide();
    siffror_[1]->show();
}

void PowerSche::MNU_Show_List_Click()
{
    MNU_Show_List_->setChecked(true);
    MNU_Show_graph_->setChecked(false);
    GraphFull_ = 0;
    Graf_->resize(2175 / 15, 1815 / 15);
    // The scroll range is set before the table is read, and the table is filled at once.
    const int top = std::max(0, WorkShema_->Ntal - TableRows);
    ListaSett_->setMaximum(top);
    Picture1_->show();
    Picture1_->raise();
    skriv_lista();
    Graf_->setCursor(Qt::ArrowCursor);
    WorkShema_->DrawShema(0, *Graf_, 0, 0);
}

void PowerSche::MNU_Show_graph_Click()
{
    MNU_Show_List_->setChecked(false);
    MNU_Show_graph_->setChecked(true);
    GraphFull_ = 1;
    Picture1_->hide();
    DraGrafFolder(4695, 7800);
}

void PowerSche::Mode_Click(int index)
{
    auto colour = [&] {
        for (int i = 0; i < 3; ++i)
            Mode_[static_cast<std::size_t>(i)]->setStyleSheet(i == index ? QStringLiteral("background-color: rgb(255,0,0);") : QString());
    };
    // The viewer keeps the captions that depend on the language for menu languages other than 0 and 1,
    // and its "add" mode also names its part selector; the editor names its normal mode in any language.
    const bool captions = settings.MenyLanguageNr == 0 || settings.MenyLanguageNr == 1;
    switch (index) {
    case 0:
        if (captions || !viewOnly_)
            Graph_mode_->setText(texts_.Strings(468));
        if (GraphFull_ == 1) {
            Förklaring_graf_->hide();
            Graph_mode_->hide();
            Graf_->setCursor(Qt::ArrowCursor);
            colour();
        }
        break;
    case 1:
        if (captions) {
            Graph_mode_->setText(settings.MenyLanguageNr == 0 ? QStringLiteral("Add an switch point") : texts_.Strings(2320));
            if (viewOnly_) {
                Part_select_text_->setText(texts_.Strings(2362));
                Part_select_->setText(texts_.Strings(287));
            }
        }
        if (GraphFull_ == 1) {
            Graph_mode_->setText(texts_.Strings(2320));
            Graph_mode_->show();
            Graf_->setCursor(Qt::ArrowCursor);
            colour();
            siffror_[1]->show();
            siffror_[0]->hide();
        }
        break;
    default:
        Graph_mode_->setText(texts_.Strings(2319));
        Graph_mode_->show();
        Graf_->setCursor(Qt::ArrowCursor);
        colour();
        siffror_[1]->show();
        siffror_[0]->hide();
        break;
    }
    WorkShema_->DrawShema(0, *Graf_, 0, 0);
}

void PowerSche::clampPoint(Shema& w, int i)
{
    if (w.Mat(i, 1) < 0)
        w.Mat(i, 1) = 0;
    if (w.Mat(i, 0) < 0)
        w.Mat(i, 0) = 0;
    if (w.Mat(i, 0) > 1440)
        w.Mat(i, 0) = 1440;
}

void PowerSche::closeAtDayEnd(Shema& w)
{
    while (w.Ntal > 0 && w.Mat(w.Ntal, 0) == 1440)
        --w.Ntal;
    w.Mat(w.Ntal + 1, 0) = 1440;
}

void PowerSche::Sort_Click()
{
    Shema& w = *WorkShema_;
    for (int i = 1; i <= w.Ntal; ++i)
        clampPoint(w, i);
    bool swapped = true;
    while (swapped) {
        swapped = false;
        for (int i = 1; i <= w.Ntal - 1; ++i) {
            if (w.Mat(i, 0) > w.Mat(i + 1, 0)) {
                std::swap(w.Mat(i, 0), w.Mat(i + 1, 0));
                std::swap(w.Mat(i, 1), w.Mat(i + 1, 1));
                swapped = true;
                break;
            }
        }
    }
    closeAtDayEnd(w);
    DraGrafFolder(4695, 7800);
}

// ---- point editing -----------------------------------------------------------------------------------

void PowerSche::Add_l_Click()
{
    Shema& w = *WorkShema_;
    // The table ends at index 100: with 99 change points there is no room for another.
    if (ShowErrorMarker(w.Ntal >= Shema::MaxChangePoints, 7))
        return;
    ++w.Ntal;
    const int n = w.Ntal;
    w.Mat(n + 1, 0) = 1440;
    w.Mat(n + 1, 1) = w.Mat(0, 1);
    w.Mat(n, 0) = w.Mat(n - 1, 0) + 30;
    if (w.Vag)
        w.Mat(n, 1) = w.Mat(n - 1, 1) == 1.0f ? 0.0f : 1.0f;
    else
        w.Mat(n, 1) = w.Mat(n - 1, 1) + 1;
    DraGrafFolder(4695, 7800);
}

void PowerSche::Sub_l_Click()
{
    Shema& w = *WorkShema_;
    if (w.Ntal > 0) {
        --w.Ntal;
        w.Mat(w.Ntal + 1, 0) = 1440;
        w.Mat(w.Ntal + 1, 1) = w.Mat(0, 1);
    }
    DraGrafFolder(4695, 7800);
}

void PowerSche::Add_po_Click()
{
    pointMidnightValue_ = WorkShema_->Mat(0, 1);
    pointFields_.showAll();
    pointValueFields_.showAll();
    const bool fan = ScheTyp_ == 0;
    AdFo_eff_frame_->setVisible(!fan);
    AdFo_fan_frame_->setVisible(fan);
    openPanel(AdFo_);
}

void PowerSche::followMidnight()
{
    const Shema& w = *WorkShema_;
    if (!AdFo_samma_[0]->isChecked() || w.Ntal < 1)
        return;
    const std::optional<double> typed = pointFields_.value(AdFoTime_);
    if (!typed)
        return;
    const double t = *typed;
    int k = 1;
    while (k <= w.Ntal && t > w.Mat(k, 0))
        ++k;
    if (k > w.Ntal)
        AdFoEff_0_->setText(AdFoEff_->text());
}

void PowerSche::AdFoOk_Click()
{
    Shema& w = *WorkShema_;
    // The checks in order, value, value after midnight, time; the first that fails shows its marker and
    // the dialog stays open with what was typed. A text that is no number at all is the fields' own to tell.
    if (ScheTyp_ != 0) {
        if (ShowErrorMarker(TypedBelowZero(AdFoEff_), 0) || ShowErrorMarker(TypedBelowZero(AdFoEff_0_), 1))
            return;
        if (!pointValueFields_.acceptAll())
            return;
    }
    if (const std::optional<double> t = ReadClockField(AdFoTime_->text(), -AnyNumber, AnyNumber);
        ShowErrorMarker(t && (*t < 0 || *t > 1440), 6))
        return;
    if (!pointFields_.acceptAll())
        return;
    const float v = ScheTyp_ != 0             ? static_cast<float>(pointValue_)
                    : AdFo_fan_[2]->isChecked() ? 1.0f
                    : AdFo_fan_[1]->isChecked() ? 0.5f
                                                : 0.0f;
    const int t = static_cast<int>(pointTime_);
    int k = 0;
    while (k <= w.Ntal && t > w.Mat(k, 0))
        ++k;
    if (w.Mat(k, 0) == static_cast<float>(t)) {
        w.Mat(k, 1) = v;
    } else {
        // No room for another change point: the schedule stays as it is and the panel open.
        if (ShowErrorMarker(w.Ntal >= Shema::MaxChangePoints, 8))
            return;
        for (int i = w.Ntal + 1; i >= k; --i) {
            w.Mat(i + 1, 0) = w.Mat(i, 0);
            w.Mat(i + 1, 1) = w.Mat(i, 1);
        }
        w.Mat(k, 0) = static_cast<float>(t);
        w.Mat(k, 1) = v;
        ++w.Ntal;
    }
    AdFoCancel_Click();
}

void PowerSche::AdFoCancel_Click()
{
    AdFo_->hide();
    ErrorViewShTimer_Timer();
    DraGrafFolder(4695, 7800);
}

void PowerSche::Rem_po_Click()
{
    const Shema& w = *WorkShema_;
    RPo_List_->clear();
    const QLocale locale;
    RPo_List_->addItem(texts_.Strings(2363) + EditableNumberText(w.Mat(0, 1), 'f', 2, locale));
    for (int k = 1; k <= w.Ntal; ++k) {
        const double t = w.Mat(k, 0);
        const long long hours = static_cast<long long>(std::floor(t / 60));
        const long long minutes = static_cast<long long>(std::nearbyint(t)) % 60;
        QString value = EditableNumberText(w.Mat(k, 1), 'f', 2, locale);
        if (value.indexOf(locale.decimalPoint()) == 1)
            value.prepend(QLatin1Char('0'));
        RPo_List_->addItem(texts_.Strings(2364) + QStringLiteral("%1").arg(hours, 2, 10, QLatin1Char('0')) + QLatin1Char(':')
                           + QStringLiteral("%1").arg(minutes, 2, 10, QLatin1Char('0')) + texts_.Strings(2365) + value);
    }
    openPanel(RPo_);
}

void PowerSche::RPo_Ok_Click()
{
    Shema& w = *WorkShema_;
    const int k = RPo_List_->currentRow();
    if (k < 1 || k > w.Ntal)
        return;
    for (int i = k; i <= w.Ntal; ++i) {
        w.Mat(i, 0) = w.Mat(i + 1, 0);
        w.Mat(i, 1) = w.Mat(i + 1, 1);
    }
    --w.Ntal;
    RPo_Ok_->setEnabled(false);
    RPo_->hide();
    DraGrafFolder(4695, 7800);
}

void PowerSche::RPo_Cancel_Click()
{
    RPo_->hide();
    DraGrafFolder(4695, 7800);
}

void PowerSche::eff_l_Change(int r)
{
    if (FocusCode_ != 9701 || redrawing_)
        return;
    Shema& w = *WorkShema_;
    const int p = r + VScrol_l_->value();
    // Only an accepted value reaches the schedule; the field is checked when the user leaves it.
    const auto accepted = rowFields_.value(eff_l_[static_cast<std::size_t>(r)]);
    if (!accepted)
        return;
    const float v = static_cast<float>(*accepted);
    if (p == w.Ntal)
        w.Mat(p + 1, 1) = v;
    w.Mat(p, 1) = v;
    DraGrafFolder(4695, 7800);
}

void PowerSche::time_l_Change(int r)
{
    if (FocusCode_ != 9702 || redrawing_)
        return;
    Shema& w = *WorkShema_;
    const int p = r + VScrol_l_->value();
    // The start point stays at minute 0 and the end point at 1440. Only an accepted time reaches the
    // schedule; the field is checked when the user leaves it.
    const auto accepted = rowFields_.value(time_l_[static_cast<std::size_t>(r)]);
    if (!accepted)
        return;
    if (p >= 1 && p <= w.Ntal)
        w.Mat(p, 0) = static_cast<float>(*accepted);
    DraGrafFolder(4695, 7800);
}

void PowerSche::twv_Change(int i)
{
    if (FocusCode_ != i)
        return;
    Shema& w = *WorkShema_;
    const auto accepted = tableFields_.value(twv_[static_cast<std::size_t>(i)]);
    if (!accepted)
        return;
    if (i == 2) {
        const float v = static_cast<float>(*accepted);
        const int p = CurrentPointIndex_;
        if (p >= 1 && p <= w.Ntal) {
            w.Mat(p, 1) = v;
        } else {
            // The start point and the end point hold the off value: the value before the first change
            // and after the last, which runs on past midnight.
            offValue_ = v;
            // In the user's own decimal sign, so that the box reads back what it shows.
            offeff_->setText(NumberFieldText(v));
            w.Mat(0, 1) = v;
            w.Mat(w.Ntal + 1, 1) = v;
        }
    } else if (i == 3) {
        // The selected point is the start point, whose time stays 0.
        if (CurrentPointIndex_ >= 1 && CurrentPointIndex_ <= w.Ntal)
            w.Mat(CurrentPointIndex_, 0) = static_cast<float>(*accepted);
    }
    w.DrawShema(0, *Graf_, 0, 0);
}

// ---- patterns ----------------------------------------------------------------------------------------

void PowerSche::MNU_tools_insert_Click()
{
    const bool fan = ID_->text().trimmed() == QLatin1String("9");
    if (!fan) {
        POwer_->show();
        Fan_->hide();
    } else {
        const bool two = activeCaller_ && activeCaller_->TwoFS();
        Label10_[0]->setText(texts_.Strings(2299));
        if (two) {
            Label10_[2]->setText(texts_.Strings(2300));
            Label10_[2]->show();
            Label10_[1]->setText(texts_.Strings(2301));
        } else {
            Label10_[2]->hide();
            Label10_[1]->setText(texts_.Strings(2302));
        }
        Fan_a_1_[1]->setVisible(two);
        Fan_a_2_[1]->setVisible(two);
        POwer_->hide();
        Fan_->show();
    }
    patternFields_.showAll();
    patternValueFields_.showAll();
    openPanel(mönster_);
    PatternPreview();
}

double PowerSche::patternPartValue(int part)
{
    if (ScheTyp_ != 0)
        return patternValue_[static_cast<std::size_t>(part)];
    const auto& row = part == 0 ? Fan_a_1_ : Fan_a_2_;
    if (row[2]->isChecked())
        return 1.0;
    if (row[1]->isChecked())
        return 0.5;
    return 0.0;
}

void PowerSche::PatternPreview()
{
    // The preview follows the typing while every field holds an accepted value.
    const auto count = patternFields_.value(påsl_);
    const auto start = patternFields_.value(Kl1_);
    const auto length1 = patternFields_.value(Mönster_SekvTid_[0]);
    const auto length2 = patternFields_.value(Mönster_SekvTid_[1]);
    if (!count || !start || !length1 || !length2)
        return;
    double e1 = patternPartValue(0);
    double e2 = patternPartValue(1);
    if (ScheTyp_ != 0) {
        const auto typed1 = patternValueFields_.value(Mönster_Eff_[0]);
        const auto typed2 = patternValueFields_.value(Mönster_Eff_[1]);
        if (!typed1 || !typed2)
            return;
        e1 = *typed1;
        e2 = *typed2;
    }
    const double d = *count;
    // No sequences draw nothing, and the previous drawing stays.
    if (d <= 0)
        return;
    if (e1 == e2) {
        mönstergraf_->hide();
        return;
    }
    mönstergraf_->show();
    const double hi = std::max(e1, e2);
    const double lo = std::min(e1, e2);
    const double r = hi - lo;
    SchedulePictureWidget& g = *mönstergraf_;
    g.Cls();
    g.Scale(-100, hi + r / 2, 1540, lo - r / 2);
    g.setDrawWidth(1);
    const double t0 = *start;
    const double h = *length1;
    const double m = *length2;
    const double end = t0 + d * (h + m);
    const double th = g.TextHeight(QStringLiteral("H"));
    auto levelLabel = [&](double e, int part) {
        QString text;
        if (ScheTyp_ != 0)
            text = EditableNumberText(e, 'f', 2);
        else
            text = texts_.Strings(e == 0 ? 2200 : e == 0.5 ? 2198 : 2199);
        (void)part;
        g.Line(0, e, 1440, e, 0x808080);
        // The editor puts them left of the day while the pattern spans less than the day; the viewer on
        // the side of the day with more room beside the pattern.
        const bool left = viewOnly_ ? t0 > 1440 - end : t0 > end - 1440;
        if (left)
            g.Print(-50, e + th / 2, text);
        else
            g.Print(1490 - g.TextWidth(text), e + th / 2, text);
    };
    levelLabel(e1, 0);
    levelLabel(e2, 1);
    const QString len1 = Mönster_SekvTid_[0]->text();
    const QString len2 = Mönster_SekvTid_[1]->text();
    const double up = e1 > e2 ? 1 : -1;
    g.Line(t0, e1, t0, e1 + up * 0.4 * r, 0x808080);
    g.Line(t0 + h, e1, t0 + h, e1 + up * 0.4 * r, 0x808080);
    g.Line(t0 - 50, e1 + up * 0.35 * r, t0 + h + 100, e1 + up * 0.35 * r, 0x808080);
    g.Print(t0 + h + 50, e1 + up * 0.35 * r, len1);
    // In the editor the marks below a lower second part reach down from the first part's level, above a
    // higher one they start at its own; the viewer starts them at the second part's own level.
    const double from2 = !viewOnly_ && e1 > e2 ? e1 : e2;
    g.Line(t0 + h, from2, t0 + h, e2 - up * 0.4 * r, 0x808080);
    g.Line(t0 + h + m, from2, t0 + h + m, e2 - up * 0.4 * r, 0x808080);
    g.Line(t0 + h - 50, e2 - up * 0.35 * r, t0 + h + m + 100, e2 - up * 0.35 * r, 0x808080);
    g.Print(t0 + h + m + 50, e2 - up * 0.35 * r, len2);

    g.setDrawWidth(2);
    const double mid = (e1 + e2) / 2;
    for (int k = 1;; ++k) {
        if (k > d)
            break;
        const double s1 = t0 + (k - 1) * (h + m);
        const double s2 = s1 + h;
        if (s1 + h + m < 1440) {
            const double q = std::nearbyint(s2 + m);
            g.Line(s1, k == 1 ? mid : e2, s1, e1, 0);
            g.Line(s1, e1, s2, e1, 0);
            g.Line(s2, e1, s2, e2, 0);
            g.Line(s2, e2, q, e2, 0);
            // The last sequence closes at the middle level; a fractional count has no last one.
            g.Line(q, e2, q, k == d ? mid : e1, 0);
        } else {
            if (s1 < 1440) {
                g.Line(s1, e2, s1, e1, 0);
                if (s2 < 1440) {
                    g.Line(s1, e1, s2, e1, 0);
                    g.Line(s2, e1, s2, e2, 0);
                    g.Line(s2, e2, 1440, e2, 0);
                } else {
                    g.Line(s1, e1, 1440, e1, 0);
                }
            }
            break;
        }
    }
}

void PowerSche::m_ok_Click()
{
    Shema& w = *WorkShema_;
    if (!patternFields_.acceptAll())
        return;
    if (ScheTyp_ != 0 && !patternValueFields_.acceptAll())
        return;
    const double d = patternCount_;
    // No sequences insert nothing: the pattern stays open and the schedule as it was.
    if (d <= 0)
        return;
    const float e1 = static_cast<float>(patternPartValue(0));
    const float e2 = static_cast<float>(patternPartValue(1));
    const double t0 = patternStart_;
    const double h = patternLength_[0];
    const double m = patternLength_[1];
    struct P { float t, v; };
    std::vector<P> A;
    int c = 0;
    while (c <= w.Ntal && w.Mat(c, 0) < t0 && A.size() < 99) {
        A.push_back({w.Mat(c, 0), w.Mat(c, 1)});
        ++c;
    }
    for (int k = 1; k <= static_cast<int>(std::floor(d)); ++k) {
        const double s1 = t0 + (k - 1) * (h + m);
        const double s2 = s1 + h;
        if (s1 >= 1440 || A.size() >= 99)
            break;
        A.push_back({static_cast<float>(s1), e1});
        if (s2 >= 1440 || A.size() >= 99)
            break;
        A.push_back({static_cast<float>(s2), e2});
    }
    if (A.empty())
        A.push_back({0, w.Mat(0, 1)});
    std::vector<P> result;
    if (!Mönster_integrera_->isChecked()) {
        while (c < 99 && c <= w.Ntal + 1 && w.Mat(c, 0) <= A.back().t)
            ++c;
        while (c <= w.Ntal + 1 && w.Mat(c, 0) < 1440 && A.size() < 100) {
            A.push_back({w.Mat(c, 0), w.Mat(c, 1)});
            ++c;
        }
        A.push_back({1440, A.back().v});
        result = A;
    } else {
        A.push_back({1440, A.back().v});
        std::vector<P> B{A.front()};
        std::size_t a = 1;
        int j = 1;
        while ((A[a].t < 1440 || w.Mat(j, 0) < 1440) && a < 99 && j < 99 && B.size() < 99) {
            if (A[a].t <= w.Mat(j, 0)) {
                if (A[a].t == w.Mat(j, 0))
                    ++j;
                B.push_back(A[a]);
                ++a;
            } else {
                B.push_back({w.Mat(j, 0), w.Mat(j, 1)});
                ++j;
            }
        }
        B.push_back({1440, A[A.size() - 2].v});
        result = B;
    }
    w.Ntal = static_cast<std::int16_t>(result.size() - 2);
    for (std::size_t i = 0; i < result.size(); ++i) {
        w.Mat(static_cast<int>(i), 0) = result[i].t;
        w.Mat(static_cast<int>(i), 1) = result[i].v;
    }
    m_cancel_Click();
}

void PowerSche::m_cancel_Click()
{
    mönster_->hide();
    DraGrafFolder(4695, 7800);
}

// ---- rescale and options -----------------------------------------------------------------------------

void PowerSche::MNU_tools_scal_Click()
{
    const Shema& w = *WorkShema_;
    float M = 0;
    for (int i = 0; i <= w.Ntal; ++i)
        M = std::max(M, w.Mat(i, 1));
    float m = w.Mat(0, 1);
    for (int i = 0; i <= w.Ntal; ++i)
        m = std::min(m, w.Mat(i, 1));
    scaleMax_ = M;
    scaleMin_ = m;
    scaleNewMax_ = M;
    scaleNewMin_ = m;
    scaleNewValue_ = M;
    scalMaxAkt_[0]->setText(ScaleText(M));
    scalMaxAkt_[1]->setText(ScaleText(M));
    scalMinAkt_->setText(ScaleText(m));
    scaleRangeFields_.showAll();
    scaleValueFields_.showAll();
    // Values that differ by less than the last decimal shown count as one value.
    scaleRange_ = scalMaxAkt_[0]->text() != scalMinAkt_->text();
    Sh_Sh_[0]->setVisible(scaleRange_);
    Sh_Sh_[1]->setVisible(!scaleRange_);
    openPanel(scal_);
}

// The shown maximum leaves out the end point, so a value there may grow past what a Single holds:
// then the user is told and the schedule stays as it was, rather than holding an infinity.
bool PowerSche::rescaleFits(const std::function<double(double)>& image)
{
    Shema& w = *WorkShema_;
    std::array<float, Shema::MaxChangePoints + 2> mapped{};
    for (int i = 0; i <= w.Ntal + 1; ++i) {
        const double m = image(w.Mat(i, 1));
        if (!(std::abs(m) <= MaxScheduleValue)) {
            prompt_.message(texts_.Strings(RescaleTooLargeText).arg(NumberFieldText(MaxScheduleValue)), Buttons::Ok,
                            Icon::Exclamation);
            return false;
        }
        mapped[static_cast<std::size_t>(i)] = static_cast<float>(m);
    }
    for (int i = 0; i <= w.Ntal + 1; ++i)
        w.Mat(i, 1) = mapped[static_cast<std::size_t>(i)];
    return true;
}

void PowerSche::scal_ok_Click()
{
    if (scaleRange_) {
        ErrorViewSh_[2].beside = scalMaxNew_[0];
        if (ShowErrorMarker(TypedBelowZero(scalMaxNew_[0]), 2) || ShowErrorMarker(TypedBelowZero(scalMinNew_), 3))
            return;
        if (!scaleRangeFields_.acceptAll())
            return;
        // Both 0 would flatten the schedule to nothing; the marker says so beside the fields.
        if (ShowErrorMarker(scaleNewMax_ == 0 && scaleNewMin_ == 0, 4))
            return;
        // The current minimum and maximum go to the new ones, the values between them linearly.
        const double span = scaleMax_ - scaleMin_;
        if (!rescaleFits([&](double v) {
                return span != 0 ? scaleNewMin_ + (v - scaleMin_) * (scaleNewMax_ - scaleNewMin_) / span : scaleNewMax_;
            }))
            return;
    } else {
        ErrorViewSh_[2].beside = scalMaxNew_[1];
        if (ShowErrorMarker(TypedBelowZero(scalMaxNew_[1]), 2))
            return;
        if (!scaleValueFields_.acceptAll())
            return;
        const double W = scaleNewValue_;
        if (ShowErrorMarker(W == 0, 5))
            return;
        // Every value in proportion, so the value shown becomes the new one.
        const double V = scaleMax_;
        if (!rescaleFits([&](double v) { return V != 0 ? v * W / V : W; }))
            return;
    }
    scal_cancel_Click();
}

void PowerSche::scal_cancel_Click()
{
    scal_->hide();
    DraGrafFolder(4695, 7800);
}

void PowerSche::MNU_Options_op_Click()
{
    optionFields_.showAll();
    MaxVAuto_->setChecked(WorkShema_->MaxEVärdeAuto == 1);
    openPanel(Op_);
}

void PowerSche::MaxV_Change()
{
    if (FocusCode_ != 7501)
        return;
    const auto accepted = optionFields_.value(MaxV_);
    if (!accepted)
        return;
    WorkShema_->MaxEVärde = static_cast<float>(*accepted);
    if (MaxVAuto_->isChecked()) {
        MaxVAuto_->setChecked(false);
        WorkShema_->MaxEVärdeAuto = 0;
    }
}

void PowerSche::op_ok_Click()
{
    if (!optionFields_.acceptAll())
        return;
    WorkShema_->MaxEVärdeAuto = MaxVAuto_->isChecked() ? 1 : 0;
    Op_->hide();
}

}  // namespace kr7
