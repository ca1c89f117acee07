#include "input/schedules/month_cut_offs.h"

#include "input/schedules/power_sche_widgets.h"

#include "core/base/prompt.h"
#include "core/base/texts.h"
#include "core/numbers/num_value.h"
#include "core/ui/binding.h"
#include "core/ui/form_translation.h"

#include <QCloseEvent>
#include <QComboBox>

#include <algorithm>
#include <cmath>

namespace kr7 {

using namespace schedule_widgets;

namespace {

const char* const RowLabels[] = {"Total drift", "Belysning", "Person", "Maskiner", "Solinstrålning",
                                 "Varmvatten", "Externa elbrukare", "Innetemperatur", "Luftflöde"};
const char* const CopyItems[] = {"Unikt värde", "Som total drift", "Som belysning", "Som person", "Som maskiner",
                                 "Som solinstrålning", "Som varmvatten", "Som externa brukare"};
const char* const MonthCaptions[] = {"Totalt", "Jan", "Feb", "Mar", "Apr", "Maj", "Jun",
                                     "Jul", "Aug", "Sep", "Okt", "Nov", "Dec"};
constexpr int BoxWidth = 600;
constexpr int LabelWidth = 1700;

QString boxName(int row, int month)
{
    return (row == 0 ? QStringLiteral("TPart") : QStringLiteral("TPart%1").arg(row)) + QLatin1Char('_') + QString::number(month);
}

// The pattern "0": a whole number, halves away from zero.
QString wholeText(double v) { return QString::number(static_cast<long long>(std::llround(v))); }

}  // namespace

MonthCutOffs::MonthCutOffs(Prompt& prompt, const Texts& texts, ScheduleWindowsHost& host, MonthDistrubTables& tables,
                           MonthPrintHooks* print, QWidget* parent)
    : QWidget(parent, Qt::Window), prompt_(prompt), texts_(texts), host_(host), tables_(tables), print_(print)
{
    setObjectName(QStringLiteral("MonthCutOffs"));
    setWindowTitle(QStringLiteral("Månads-driftstider"));
    build();
}

double MonthCutOffs::num(const QString& text) { return NumValue(text, prompt_, texts_).toDouble(); }

void MonthCutOffs::build()
{
    const int top = 900;
    const int rowHeight = 420;
    const int barsLeft = LabelWidth + 13 * BoxWidth + 2300;
    resize(twips(barsLeft + 1800), twips(top + 9 * rowHeight + 1500));
    label(this, QStringLiteral("Label_head1"), QStringLiteral("Ange drift för hela byggnaden olika kalendermånader"), 120, 60, 8000, 255);
    label(this, QStringLiteral("Label_head2"), QStringLiteral("Ange drift för olika brukare vid olika kalendermånader"), 120, 330, 8000, 255);
    for (int m = 0; m <= 12; ++m)
        label(this, arrayName(QStringLiteral("TPartL"), m), QString::fromUtf8(MonthCaptions[m]), LabelWidth + m * BoxWidth, top - 280, BoxWidth, 255);
    for (int r = 0; r < 9; ++r) {
        const int y = top + r * rowHeight;
        label(this, arrayName(QStringLiteral("RowLabel"), r), QString::fromUtf8(RowLabels[r]), 120, y, LabelWidth - 120, 285);
        for (int m = 0; m <= 12; ++m) {
            QLineEdit* e = lineEdit(this, boxName(r, m), LabelWidth + m * BoxWidth, y, BoxWidth - 30, 285,
                                    QString::number(MonthDaysTable(m)));
            TPart_[static_cast<std::size_t>(r)][static_cast<std::size_t>(m)] = e;
            onChange(e, [this, r, m] { ChckTpart(r, m); });
        }
        QComboBox* copy = new QComboBox(this);
        place(copy, arrayName(QStringLiteral("Kopia"), r), LabelWidth + 13 * BoxWidth + 60, y, 1500, 285, 0);
        Kopia_[static_cast<std::size_t>(r)] = copy;
        onChange(copy, [this, r] { Kopia_Click(r); });
        QPushButton* reset = button(this, arrayName(QStringLiteral("reset"), r), QStringLiteral("Återställ orginal"),
                                    LabelWidth + 13 * BoxWidth + 1600, y, 700, 285);
        onClick(reset, [this, r] { Reset_Click(r); });
        QFrame* bars = frame(this, arrayName(QStringLiteral("ShowSelection"), r), barsLeft, y, 1440, 360);
        bars->setStyleSheet(QStringLiteral("QFrame#%1 { background-color: rgb(255,0,0); }").arg(bars->objectName()));
        bars->setFrameShape(QFrame::NoFrame);
        ShowSelection_[static_cast<std::size_t>(r)] = bars;
        for (int m = 1; m <= 12; ++m) {
            QFrame* s = new QFrame(bars);
            s->setObjectName(QStringLiteral("Shape_%1_%2").arg(m).arg(r));
            s->setStyleSheet(QStringLiteral("background-color: rgb(0,255,0);"));
            Shape_[static_cast<std::size_t>(r)][static_cast<std::size_t>(m)] = s;
        }
    }
    const int below = top + 9 * rowHeight + 120;
    QGroupBox* unit = groupBox(this, QStringLiteral("Frame_unit"), QStringLiteral("Ange sort för indata"), 120, below, 3000, 900);
    Inputdata_[0] = radio(unit, QStringLiteral("Inputdata_0"), QStringLiteral("i procent [%]"), 120, 250, 2700, 285);
    Inputdata_[1] = radio(unit, QStringLiteral("Inputdata_1"), QStringLiteral("dagar"), 120, 560, 2700, 285);
    Inputdata_[0]->setChecked(true);
    for (int i = 0; i < 2; ++i)
        onClick(Inputdata_[static_cast<std::size_t>(i)], [this, i] { Inputdata_MouseUp(i); });
    QPushButton* ok0 = button(this, QStringLiteral("ok_0"), QStringLiteral("Använd dessa månadsdrifttider"), 3300, below + 60, 3000, 400);
    QPushButton* ok1 = button(this, QStringLiteral("ok_1"), QStringLiteral("Använd EJ månadsdrifttider"), 3300, below + 500, 3000, 400);
    QPushButton* cancel = button(this, QStringLiteral("Cancel"), QStringLiteral("Avbryt"), 6400, below + 60, 1500, 400);
    QPushButton* hole = button(this, QStringLiteral("Hole"), QStringLiteral("Stäng av under en period"), 8000, below + 60, 2600, 400);
    QPushButton* iland = button(this, QStringLiteral("iland"), QStringLiteral("Slå på  under en period"), 8000, below + 500, 2600, 400);
    QPushButton* printButton = button(this, QStringLiteral("Print"), QStringLiteral("Skriv ut"), 6400, below + 500, 1500, 400);
    onClick(ok0, [this] { Ok_Click(0); });
    onClick(ok1, [this] { Ok_Click(1); });
    onClick(cancel, [this] { Cancel_Click(); });
    onClick(hole, [this] { openPeriod(1); });
    onClick(iland, [this] { openPeriod(2); });
    onClick(printButton, [this] { Print_Click(); });

    UPic_ = frame(this, QStringLiteral("UPic"), 0, 0, 5200, 3900);
    FText_ = label(UPic_, QStringLiteral("FText"), QString(), 120, 60, 4800, 255);
    label(UPic_, QStringLiteral("Label_start"), QStringLiteral("Start datum"), 120, 420, 1500, 255);
    label(UPic_, QStringLiteral("Label_stop"), QStringLiteral("Stopp datum"), 120, 1080, 1500, 255);
    static const char* const dateLabels[] = {"Dag", "Månad", "Dag", "Månad"};
    for (int i = 0; i < 4; ++i) {
        const int x = 1700 + (i % 2) * 1300;
        const int y = i < 2 ? 420 : 1080;
        label(UPic_, arrayName(QStringLiteral("DatesL"), i), QString::fromUtf8(dateLabels[i]), x, y - 250, 1200, 255);
        Dates_[static_cast<std::size_t>(i)] = lineEdit(UPic_, arrayName(QStringLiteral("Dates"), i), x, y, 700, 285, QStringLiteral("6"));
    }
    for (int r = 0; r < 7; ++r)
        SelectIt_[static_cast<std::size_t>(r)] =
            checkBox(UPic_, arrayName(QStringLiteral("SelectIt"), r), QString::fromUtf8(RowLabels[r]), 120 + (r % 2) * 2500, 1500 + (r / 2) * 330, 2400, 285);
    QPushButton* oku = button(UPic_, QStringLiteral("Ok_u"), QStringLiteral("Ok"), 120, 3000, 1400, 400);
    QPushButton* cancelu = button(UPic_, QStringLiteral("Cancel_u"), QStringLiteral("Avbryt"), 1700, 3000, 1400, 400);
    onClick(oku, [this] { Ok_u_Click(); });
    onClick(cancelu, [this] { UPic_->hide(); });
    UPic_->hide();
}

QLineEdit* MonthCutOffs::TextArea(int row, int month) const
{
    if (row < 0 || row > 8 || month < 0 || month > 12)
        return nullptr;
    return TPart_[static_cast<std::size_t>(row)][static_cast<std::size_t>(month)];
}

QFrame* MonthCutOffs::Select_Shape(int month, int row) const
{
    const int m = month >= 1 && month <= 11 ? month : 12;
    return Shape_[static_cast<std::size_t>(row)][static_cast<std::size_t>(m)];
}

void MonthCutOffs::Show()
{
    Form_Load();
    show();
    raise();
}

void MonthCutOffs::Form_Load()
{
    SetFormLanguageTexts(*this, texts_);
    for (int i = 0; i <= 10; ++i)
        SavedControl_(i) = tables_.MonthDistrub_Control(i);
    Loaded_ = 0;
    for (QComboBox* c : Kopia_) {
        const QSignalBlocker block(c);
        c->clear();
        for (const char* item : CopyItems)
            c->addItem(QString::fromUtf8(item));
        c->setCurrentIndex(0);
    }
    for (int r = 0; r <= 10; ++r)
        for (int m = 1; m <= 12; ++m) {
            WorkMonthTable_(0, r, m) = tables_.MonthDistrub_FactorsInd(0, r, m);
            WorkMonthTable_(1, r, m) = tables_.MonthDistrub_FactorsInd(1, r, m);
        }
    Array<std::int16_t, 1>& control = tables_.MonthDistrub_Control;
    if (control(2) != 1 && control(2) != 2) {
        for (int r = 0; r <= 10; ++r)
            for (int m = 1; m <= 12; ++m)
                WorkMonthTable_(0, r, m) = 100;
        static const std::int16_t defaults[] = {0, 0, 2, 2, 0, 2, 2};
        for (int i = 0; i < 7; ++i)
            control(i + 3) = defaults[i];
    }
    if (control(2) != 2)
        control(2) = 1;
    const int unit = control(2);
    Inputdata_[static_cast<std::size_t>(unit - 1)]->setChecked(true);
    ShownUnit_ = unit;
    for (int r = 0; r < 9; ++r) {
        const int choice = control(r + 3);
        QComboBox* copy = Kopia_[static_cast<std::size_t>(r)];
        if (choice != 0) {
            copy->setCurrentIndex(choice);
        } else {
            for (int m = 1; m <= 12; ++m)
                TPart_[static_cast<std::size_t>(r)][static_cast<std::size_t>(m)]->setText(
                    QString::number(WorkMonthTable_(unit == 2 ? 1 : 0, r, m)));
            copy->setCurrentIndex(0);
            Kopia_Click(r);
        }
    }
    Loaded_ = 1;
    for (int r = 0; r < 9; ++r)
        DrawShape(r, unit);
}

void MonthCutOffs::ChckTpart(int row, int month)
{
    QLineEdit* const* boxes = TPart_[static_cast<std::size_t>(row)].data();
    if (month >= 1) {
        const double v = num(boxes[month]->text());
        WorkMonthTable_(Inputdata_[0]->isChecked() ? 0 : 1, row, month) = static_cast<float>(v);
        DrawShape(row, Inputdata_[0]->isChecked() ? 1 : 2);
        for (int q = 0; q < 9; ++q)
            if (Kopia_[static_cast<std::size_t>(q)]->currentIndex() == row + 1 && q != row)
                for (int m = 1; m <= 12; ++m)
                    TPart_[static_cast<std::size_t>(q)][static_cast<std::size_t>(m)]->setText(boxes[m]->text());
    }
    double sum = 0;
    for (int m = 1; m <= 12; ++m)
        sum += NumValueSimple(boxes[m]->text());
    const QString total = Inputdata_[1]->isChecked() ? wholeText(sum) : wholeText(sum / 12);
    if (boxes[0]->text() != total)
        boxes[0]->setText(total);
}

void MonthCutOffs::Kopia_Click(int row)
{
    QComboBox* copy = Kopia_[static_cast<std::size_t>(row)];
    const int c = copy->currentIndex();
    if (c == row + 1) {
        copy->setCurrentIndex(0);
        return;
    }
    auto& boxes = TPart_[static_cast<std::size_t>(row)];
    if (c > 0) {
        for (int m = 1; m <= 12; ++m)
            boxes[static_cast<std::size_t>(m)]->setText(TPart_[static_cast<std::size_t>(c - 1)][static_cast<std::size_t>(m)]->text());
        for (int m = 1; m <= 12; ++m)
            boxes[static_cast<std::size_t>(m)]->setEnabled(false);
    } else {
        for (int m = 1; m <= 12; ++m)
            boxes[static_cast<std::size_t>(m)]->setEnabled(true);
    }
}

void MonthCutOffs::Reset_Click(int row)
{
    for (int m = 1; m <= 12; ++m)
        TPart_[static_cast<std::size_t>(row)][static_cast<std::size_t>(m)]->setText(
            Inputdata_[0]->isChecked() ? QStringLiteral("100") : QString::number(MonthDaysTable(m)));
}

void MonthCutOffs::Inputdata_MouseUp(int index)
{
    const QString colour = index == 0 ? QStringLiteral("rgb(255,255,255)") : QStringLiteral("rgb(255,224,192)");
    for (int r = 0; r < 9; ++r)
        for (int m = 1; m <= 12; ++m) {
            QLineEdit* e = TPart_[static_cast<std::size_t>(r)][static_cast<std::size_t>(m)];
            e->setStyleSheet(QStringLiteral("background-color: %1;").arg(e->isEnabled() ? colour : QStringLiteral("rgb(255,255,255)")));
        }
    if (Loaded_ == 1) {
        for (int r = 0; r < 9; ++r)
            for (int m = 1; m <= 12; ++m) {
                if (index == 1 && ShownUnit_ == 1)
                    WorkMonthTable_(1, r, m) = WorkMonthTable_(0, r, m) / 100 * static_cast<float>(MonthDaysTable(m));
                else if (index == 0 && ShownUnit_ == 2)
                    WorkMonthTable_(0, r, m) = WorkMonthTable_(1, r, m) / static_cast<float>(MonthDaysTable(m)) * 100;
            }
        for (int r = 0; r < 9; ++r)
            for (int m = 1; m <= 12; ++m)
                TPart_[static_cast<std::size_t>(r)][static_cast<std::size_t>(m)]->setText(wholeText(WorkMonthTable_(index, r, m)));
    }
    ShownUnit_ = index + 1;
    for (int r = 0; r < 9; ++r)
        DrawShape(r, ShownUnit_);
}

void MonthCutOffs::Ok_Click(int index)
{
    Array<std::int16_t, 1> copy({0, 8});
    for (int r = 0; r < 9; ++r)
        copy(r) = static_cast<std::int16_t>(Kopia_[static_cast<std::size_t>(r)]->currentIndex());
    if (index == 0) {
        const int unit = Inputdata_[0]->isChecked() ? MonthDistrubTables::Percent : MonthDistrubTables::Days;
        Array<float, 2> values({0, 8}, {0, 12});
        for (int r = 0; r < 9; ++r)
            for (int m = 1; m <= 12; ++m)
                values(r, m) = static_cast<float>(num(TPart_[static_cast<std::size_t>(r)][static_cast<std::size_t>(m)]->text()));
        tables_.useMonthTimes(unit, values, copy);
    } else {
        tables_.dontUseMonthTimes(copy);
    }
    finish();
}

void MonthCutOffs::finish()
{
    host_.StampProjectChange();
    host_.calculate(QStringLiteral("Månadsavgränsningar"));
    host_.calculate(QStringLiteral("Månadsavgränsningar"));
    hide();
}

void MonthCutOffs::Cancel_Click()
{
    for (int i = 0; i <= 10; ++i)
        tables_.MonthDistrub_Control(i) = SavedControl_(i);
    hide();
}

void MonthCutOffs::closeEvent(QCloseEvent* event)
{
    if (isVisible()) {
        // The title bar's close ends as Cancel does.
        for (int i = 0; i <= 10; ++i)
            tables_.MonthDistrub_Control(i) = SavedControl_(i);
    }
    QWidget::closeEvent(event);
}

void MonthCutOffs::DrawShape(int row, int unit)
{
    QFrame* picture = ShowSelection_[static_cast<std::size_t>(row)];
    const int W = picture->width();
    const int H = picture->height();
    double S = 0;
    for (int m = 1; m <= 12; ++m)
        S += NumValueSimple(TPart_[static_cast<std::size_t>(row)][static_cast<std::size_t>(m)]->text());
    const double fullYear = unit == 1 ? 1200 : 365;
    if (std::fabs(S - fullYear) < 0.1) {
        Shape_[static_cast<std::size_t>(row)][12]->setGeometry(0, 0, W, H);
        return;
    }
    for (int m = 1; m <= 12; ++m) {
        const double full = unit == 1 ? 100.0 : tables_.DaysOnMonth(0, m);
        const double value = NumValueSimple(TPart_[static_cast<std::size_t>(row)][static_cast<std::size_t>(m)]->text());
        const int h = full > 0 ? static_cast<int>(std::lround(H * value / full)) : 0;
        Shape_[static_cast<std::size_t>(row)][static_cast<std::size_t>(m)]->setGeometry((m - 1) * W / 12, H - h, W / 12, h);
    }
}

void MonthCutOffs::openPeriod(int mode)
{
    PeriodMode_ = static_cast<std::int16_t>(mode);
    // The unit shows days without converting the boxes.
    Inputdata_[1]->setChecked(true);
    UPic_->show();
    UPic_->raise();
    FText_->setText(mode == 1 ? QStringLiteral("Lägg in ett uppehåll") : QStringLiteral("Lägg in en drifttid"));
}

void MonthCutOffs::Ok_u_Click()
{
    const int M1 = std::clamp(static_cast<int>(std::floor(num(Dates_[1]->text()))), 1, 12);
    int M2 = std::clamp(static_cast<int>(std::floor(num(Dates_[3]->text()))), 1, 12);
    if (M2 < M1)
        M2 = M1;
    const int D1 = std::clamp(static_cast<int>(std::floor(num(Dates_[0]->text()))), 1, MonthDaysTable(M1));
    const int D2 = std::clamp(static_cast<int>(std::floor(num(Dates_[2]->text()))), 1, MonthDaysTable(M2));
    for (int r = 0; r < 7; ++r) {
        if (!SelectIt_[static_cast<std::size_t>(r)]->isChecked())
            continue;
        auto set = [&](int m, int v) { TPart_[static_cast<std::size_t>(r)][static_cast<std::size_t>(m)]->setText(QString::number(v)); };
        if (PeriodMode_ == 1) {
            if (M1 == M2) {
                set(M1, MonthDaysTable(M1) - (D2 - D1 + 1));
            } else {
                set(M1, D1);
                set(M2, MonthDaysTable(M2) - D2);
                for (int m = M1 + 1; m < M2; ++m)
                    set(m, 0);
            }
        } else {
            for (int m = 1; m <= 12; ++m)
                set(m, 0);
            if (M1 == M2) {
                set(M1, D2 - D1 + 1);
            } else {
                set(M1, MonthDaysTable(M1) - D1);
                set(M2, D2);
                for (int m = M1 + 1; m < M2; ++m)
                    set(m, MonthDaysTable(m));
            }
        }
    }
    UPic_->hide();
}

void MonthCutOffs::Print_Click()
{
    if (!print_ || !print_->printerInstalled()) {
        prompt_.message(texts_.Strings(2762), Buttons::Ok);
        return;
    }
    MonthCutOffsTexts values;
    for (int r = 0; r <= 12; ++r)
        for (int k = 0; k <= 6; ++k)
            values.TPart[static_cast<std::size_t>(r)][static_cast<std::size_t>(k)] =
                TPart_[static_cast<std::size_t>(k)][static_cast<std::size_t>(r)]->text();
    values.percent = Inputdata_[0]->isChecked();
    print_->PrintMonthCutOffs(values, tables_);
}

}  // namespace kr7
