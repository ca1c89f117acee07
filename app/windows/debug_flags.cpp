/*
 * Edits five on/off flags and six shading numbers through one dialog. The constructor fills check
 * boxes and text fields from DebugFlags_ and building_, which the dialog holds by reference, so
 * both must outlive it. OK_Click reads the number fields back through plainNumber, and once all
 * six can be held it stores them, reports a difference through changed_ and closes the dialog. The
 * balance-jump button runs its own callback and neither reads nor stores the fields.
 */
#include "app/windows/debug_flags.h"

#include "core/base/prompt.h"
#include "core/base/texts.h"
#include "core/numbers/num_value.h"
#include "core/ui/form_translation.h"
#include "core/ui/number_fields.h"
#include "model/envelope/building_values.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>
#include <exception>
#include <limits>
#include <optional>

namespace kr7 {

namespace {
constexpr int DebugTitle = 5718;
constexpr int BalanceJumpsText = 3964;
constexpr int FlagCaptions[5] = {5719, 5720, 0, 0, 0};  // 0: "?"

// One caption number for each pair of fields, in the order of the lists in OK_Click: the field at
// i belongs to RowTexts[i / 2], so fields 2 and 3 belong to 5722. The constructor's rows carry the
// same numbers.
constexpr int RowTexts[3] = {5721, 5722, 5723};

// The leading number of a text with "." as the decimal sign; what has no number gives 0. A number too
// large for a shading value (1e40, 1e400) gives nothing: it is no value to store, nor one to drop for 0.
std::optional<float> plainNumber(const QString& text)
{
    try {
        const double v = Val(text);
        // A double can be finite and still not fit: 1e39 is above the float limit of about 3.4e38.
        // The range is tested before the cast, as converting such a value is undefined.
        if (!std::isfinite(v) || std::fabs(v) > double(std::numeric_limits<float>::max()))
            return std::nullopt;
        return float(v);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}
}  // namespace

QString DebugNumberText(float value)
{
    // Seven significant digits hide the noise of widening a float: 0.1f is about 0.1000000015 as a
    // double but shows as " 0.1". Larger numbers turn to exponents, 12345678 to " 1.234568e+07".
    const QString text = QString::number(double(value), 'g', 7);
    return value < 0 ? text : u' ' + text;
}

debugg::debugg(const Texts& texts, Prompt& prompt, Array<std::int16_t, 1>& DebugFlags,
               envelope::BuildingValues& building, std::function<void()> changed,
               std::function<void()> writeBalanceJumps, QWidget* parent)
    : QDialog(parent), texts_(texts), prompt_(prompt), DebugFlags_(DebugFlags), building_(building),
      changed_(std::move(changed)), writeBalanceJumps_(std::move(writeBalanceJumps))
{
    setObjectName(QStringLiteral("debugg"));
    setProperty("Tag", DebugTitle);
    auto* outer = new QVBoxLayout(this);
    for (int i = 0; i < 5; ++i) {
        auto* box = Named(new QCheckBox(this), QStringLiteral("debug_flagg_%1").arg(i), FlagCaptions[i]);
        if (FlagCaptions[i] == 0)
            box->setText(QStringLiteral("?"));
        // Each value other than 0 shows as checked, and OK_Click writes 1 for it: a flag holding 5
        // becomes 1.
        box->setChecked(DebugFlags_(i) != 0);
        debug_flagg[std::size_t(i)] = box;
        outer->addWidget(box);
    }
    auto* grid = new QGridLayout;
    auto field = [this](const QString& name, float value) {
        auto* e = Named(new QLineEdit(this), name);
        e->setText(DebugNumberText(value));
        return e;
    };
    shon[0] = field(QStringLiteral("shon_0"), building_.Kr_ShadeOnTemp(0, 0));
    shon[1] = field(QStringLiteral("shon_1"), building_.Kr_ShadeOnTemp(0, 1));
    sueff[0] = field(QStringLiteral("sueff_0"), building_.Kr_ShadeFaktorDir(0, 0));
    sueff[1] = field(QStringLiteral("sueff_1"), building_.Kr_ShadeFaktorDir(0, 1));
    sueff[2] = field(QStringLiteral("sueff_2"), building_.Kr_ShadeFaktorDiff(0, 0));
    sueff[3] = field(QStringLiteral("sueff_3"), building_.Kr_ShadeFaktorDiff(0, 1));
    const std::array<std::pair<int, std::array<QLineEdit*, 2>>, 3> rows{{
        {5721, {shon[0], shon[1]}}, {5722, {sueff[0], sueff[1]}}, {5723, {sueff[2], sueff[3]}}}};
    for (int r = 0; r < 3; ++r) {
        grid->addWidget(Named(new QLabel(this), QStringLiteral("Label_%1").arg(r), rows[std::size_t(r)].first), r, 0);
        grid->addWidget(rows[std::size_t(r)].second[0], r, 1);
        grid->addWidget(rows[std::size_t(r)].second[1], r, 2);
    }
    outer->addLayout(grid);
    auto* buttons = new QHBoxLayout;
    auto* Balfile = Named(new QPushButton(this), QStringLiteral("Balfile"), BalanceJumpsText);
    buttons->addWidget(Balfile);
    // The callback may be left out, and calling an empty std::function throws, hence the test.
    connect(Balfile, &QPushButton::clicked, this, [this] {
        if (writeBalanceJumps_)
            writeBalanceJumps_();
    });
    buttons->addStretch();
    auto* OK = Named(new QPushButton(this), QStringLiteral("OK"), 596);
    auto* Cancel = Named(new QPushButton(this), QStringLiteral("Cancel"), 287);
    buttons->addWidget(OK);
    buttons->addWidget(Cancel);
    outer->addLayout(buttons);
    connect(OK, &QPushButton::clicked, this, &debugg::OK_Click);
    connect(Cancel, &QPushButton::clicked, this, &QDialog::reject);
    SetFormLanguageTexts(*this, texts);
}

void debugg::OK_Click()
{
    for (int i = 0; i < 5; ++i)
        DebugFlags_(i) = debug_flagg[std::size_t(i)]->isChecked() ? 1 : 0;
    // values and fields run in step: position i means the same shading value in both. A further
    // value needs a place in each list, and a caption in RowTexts.
    const std::array<float*, 6> values{&building_.Kr_ShadeOnTemp(0, 0),     &building_.Kr_ShadeOnTemp(0, 1),
                                       &building_.Kr_ShadeFaktorDir(0, 0),  &building_.Kr_ShadeFaktorDir(0, 1),
                                       &building_.Kr_ShadeFaktorDiff(0, 0), &building_.Kr_ShadeFaktorDiff(0, 1)};
    const std::array<QLineEdit*, 6> fields{shon[0], shon[1], sueff[0], sueff[1], sueff[2], sueff[3]};
    // A number too large to be held is told, its box shows the value kept, and nothing is stored.
    std::array<float, 6> read{};
    // All fields are read before a shading value is stored, so a refused sixth field leaves the
    // first five values as they were.
    for (std::size_t i = 0; i < values.size(); ++i) {
        const std::optional<float> v = plainNumber(fields[i]->text());
        if (!v) {
            const double largest = double(std::numeric_limits<float>::max());
            prompt_.message(NumberFieldMessage(texts_, texts_.Strings(RowTexts[i / 2]), fields[i]->text(), -largest, largest),
                            Buttons::Ok, Icon::Exclamation, texts_.Strings(NumberFieldTitleText));
            fields[i]->setText(DebugNumberText(*values[i]));
            // The dialog stays open at the refused field; the fields after it are read at the next
            // OK.
            fields[i]->setFocus();
            return;
        }
        read[i] = *v;
    }
    bool differs = false;
    for (std::size_t i = 0; i < values.size(); ++i) {
        // Compared before the value is overwritten, as afterwards the two would be equal. One
        // difference keeps differs true for the rest.
        differs = differs || read[i] != *values[i];
        *values[i] = read[i];
    }
    // building_ already holds the new values when the callback runs, and the dialog is still open.
    if (differs && changed_)
        changed_();
    accept();
}

}  // namespace kr7
