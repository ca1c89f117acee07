#include "input/construction/calc_leak_form.h"

#include "core/base/prompt.h"
#include "core/base/texts.h"
#include "core/ui/form_translation.h"
#include "input/construction/construction_pictures.h"
#include "model/project/input_ranges.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace kr7 {

namespace {

enum : int {
    TextTitle = 8106,
    TextOutdoor = 8107,
    TextIndoor = 8108,
    TextIndoorSecond = 8109,
    TextAirChange = 8110,
    TextDegrees = 8111,
    TextPerHour = 8112,
    TextRealistic = 8113,
    TextUnrealistic = 8114,
    TextNoSolution = 8115,
    TextOk = 8116,
    TextCancel = 8117,
    TextL0 = 3629,
    TextL20 = 3630,
    TextAxisUnit = 7541,
    TextTooLarge = 4981,
};
// The boxes' design values: measurement 1 outdoor, indoor; measurement 2 outdoor, indoor; the two air
// changes; the two results.
const char* const DesignValues[8] = {"10", "22", "-10", "22", "0.34", "0.38", "0", "0"};
// Rows of the two measurements: the boxes of outdoor temperature, indoor temperature and air change.
const int Rows[2][3] = {{0, 1, 4}, {2, 3, 5}};

}  // namespace

CalcLeakForm::CalcLeakForm(Prompt& prompt, const Texts& texts, std::function<void(float, float)> handOver,
                           QWidget* parent)
    : QDialog(parent), prompt_(prompt), texts_(texts), handOver_(std::move(handOver)), fields_(prompt, texts, this)
{
    setObjectName(QStringLiteral("CalcLeakForm"));
    setProperty("Tag", TextTitle);
    setModal(false);
    auto* grid = new QGridLayout(this);
    for (int i = 0; i < 8; ++i)
        Data_[i] = Named(new QLineEdit(this), QStringLiteral("Data_%1").arg(i));
    const int labels[2][3] = {{TextOutdoor, TextIndoor, TextAirChange}, {TextOutdoor, TextIndoorSecond, TextAirChange}};
    const int units[3] = {TextDegrees, TextDegrees, TextPerHour};
    for (int m = 0; m < 2; ++m) {
        auto* frame = Named(new QGroupBox(this), QStringLiteral("Shape1_%1").arg(m));
        auto* row = new QGridLayout(frame);
        for (int k = 0; k < 3; ++k) {
            const int n = 3 * m + k;
            row->addWidget(Named(new QLabel(frame), QStringLiteral("Label_%1").arg(n), labels[m][k]), 0, 2 * k);
            auto* inner = new QHBoxLayout;
            Data_[Rows[m][k]]->setParent(frame);
            inner->addWidget(Data_[Rows[m][k]]);
            inner->addWidget(Named(new QLabel(frame), QStringLiteral("LabelSort_%1").arg(n), units[k]));
            row->addLayout(inner, 1, 2 * k);
            // Any temperature; an air change rate is not negative.
            const double low = k == 2 ? 0 : input_ranges::AnyFinite.min, high = input_ranges::SingleMax;
            const int box = Rows[m][k];
            const int name = labels[m][k];
            fields_.add(
                Data_[box], [m, name](const Texts& t) { return t.Strings(name) + QStringLiteral(" (%1)").arg(m + 1); },
                low, high, [this, box] { return accepted_[box]; }, [this, box](double v) { accepted_[box] = v; });
        }
        grid->addWidget(frame, m, 0, 1, 2);
    }
    LeakingPicture_ = Named(new LeakagePicture(this), QStringLiteral("LeakingPicture"));
    LeakingPicture_->setMeasurementView(true);
    LeakingPicture_->setMinimumSize(420, 200);
    grid->addWidget(LeakingPicture_, 2, 0, 1, 2);
    ResText_ = Named(new QLabel(this), QStringLiteral("ResText"));
    grid->addWidget(ResText_, 3, 0, 1, 2);
    auto* l0 = Named(new QLabel(this), QStringLiteral("leakingtext"), TextL0);
    auto* l20 = Named(new QLabel(this), QStringLiteral("leakfakttext"), TextL20);
    l0->setWordWrap(true);
    l20->setWordWrap(true);
    grid->addWidget(l0, 4, 0);
    grid->addWidget(Data_[6], 4, 1);
    grid->addWidget(l20, 5, 0);
    grid->addWidget(Data_[7], 5, 1);
    grid->setColumnStretch(0, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    auto* okButton = Named(new QPushButton(this), QStringLiteral("Ok"), TextOk);
    auto* cancel = Named(new QPushButton(this), QStringLiteral("Cancel"), TextCancel);
    cancel->setProperty("CancelsInput", true);
    okButton->setDefault(true);
    buttons->addWidget(okButton);
    buttons->addWidget(cancel);
    grid->addLayout(buttons, 6, 0, 1, 2);
    connect(okButton, &QPushButton::clicked, this, [this] { ok(); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    for (QLineEdit* box : Data_)
        connect(box, &QLineEdit::textChanged, this, [this] { calculate(); });
    SetFormLanguageTexts(*this, texts_);
}

void CalcLeakForm::start()
{
    // A window that is open already is only brought forward, with what the user typed into it.
    if (isVisible()) {
        raise();
        activateWindow();
        return;
    }
    // No state is kept between openings: the measurements start from the design values.
    for (int i = 0; i < 8; ++i) {
        const QSignalBlocker block(Data_[i]);
        Data_[i]->setText(QString::fromLatin1(DesignValues[i]));
    }
    calculate();
    show();
    raise();
    activateWindow();
}

void CalcLeakForm::calculate()
{
    if (calculating_)
        return;
    calculating_ = true;
    // Until every measurement reads as a number the results stay as they were.
    double v[6] = {};
    bool readable = true;
    for (int i = 0; i < 6; ++i) {
        const auto value = fields_.value(Data_[i]);
        readable = readable && value.has_value();
        v[i] = value.value_or(0);
        // A refused text brings back the last number read.
        if (value)
            accepted_[i] = *value;
    }
    if (readable) {
        solution_ = envelope::SolveLeakage({v[0], v[1], v[4]}, {v[2], v[3], v[5]});
        DrawLeaking();
        showVerdict();
    }
    // The results are the window's; typing into them is undone at once.
    Data_[6]->setText(NumberFieldText(solution_.L0));
    Data_[7]->setText(NumberFieldText(solution_.L20));
    calculating_ = false;
}

void CalcLeakForm::showVerdict()
{
    const bool fine = solution_.solved && solution_.realistic;
    ResText_->setText(texts_.Strings(fine ? TextRealistic : TextUnrealistic));
    QPalette p = ResText_->palette();
    p.setColor(QPalette::WindowText, fine ? QColor(Qt::black) : QColor(192, 0, 0));
    ResText_->setPalette(p);
}

void CalcLeakForm::followLanguage()
{
    showVerdict();
    LeakingPicture_->setLeakageGrowth(solution_.L0, solution_.k, texts_.Strings(TextAxisUnit));
}

void CalcLeakForm::DrawLeaking()
{
    // The curve of the growth the measurements give, not one worked back from the rounded air changes.
    LeakingPicture_->setLeakageGrowth(solution_.L0, solution_.k, texts_.Strings(TextAxisUnit));
    std::vector<LeakagePicture::Mark> marks;
    const QColor colours[2] = {QColor(255, 0, 0), QColor(0, 0, 255)};
    for (int m = 0; m < 2; ++m) {
        const double outdoor = fields_.value(Data_[Rows[m][0]]).value_or(0);
        const double indoor = fields_.value(Data_[Rows[m][1]]).value_or(0);
        const double change = fields_.value(Data_[Rows[m][2]]).value_or(0);
        marks.push_back({outdoor + 20 - indoor, change, colours[m]});
    }
    LeakingPicture_->setMarks(std::move(marks));
}

void CalcLeakForm::ok()
{
    if (!fields_.checkAll())
        return;
    // Measurements without a solution hand nothing over; unrealistic ones may be handed over.
    if (!solution_.solved) {
        prompt_.inform(texts_.Strings(solution_.tooLarge ? TextTooLarge : TextNoSolution), Icon::Exclamation);
        return;
    }
    accept();
    if (handOver_)
        handOver_(solution_.L0, solution_.L20);
}

}  // namespace kr7
