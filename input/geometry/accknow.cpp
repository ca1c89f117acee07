#include "input/geometry/accknow.h"

#include "core/base/prompt.h"
#include "core/base/texts.h"
#include "core/ui/form_translation.h"
#include "core/ui/number_fields.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPainter>
#include <QPalette>
#include <QPushButton>
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace kr7 {

namespace {

using envelope::GraphResultClass;
using envelope::WallSimple_Class;

enum : int {
    TextTitle = 8213,
    TextFacades = 1927,
    TextRoof = 1858,
    TextWindows = 2008,
    TextShadingNote = 4329,
    TextReset = 643,
    TextOk = 286,
    TextCancel = 287,
    TextInputTab = 4002,
    TextReadingTab = 4001,
    TextShadingTab = 7486,
};
// Column headings after the roof: south, east, west, north.
const int DirectionText[4] = {620, 618, 619, 617};

// The nine facade and roof rows: heading, unit, the facade's member and the roof's.
struct FacadeRow {
    int text;
    const char* unit;
    float WallSimple_Class::*facade;
    float GraphResultClass::*roof;
};
const FacadeRow FacadeRows[9] = {
    {1961, "[m²]", &WallSimple_Class::WallArea, &GraphResultClass::RoofArea},
    {1945, "[-]", &WallSimple_Class::WallHeavy, &GraphResultClass::RoofHeavy},
    {1934, "[W/m²·°C]", &WallSimple_Class::WallUval, &GraphResultClass::RoofUVal},
    {2029, "[m²]", &WallSimple_Class::WindowArea, &GraphResultClass::RoofWindowArea},
    {2018, "[%]", &WallSimple_Class::WindowProp, &GraphResultClass::RoofWindowProp},
    {855, "[-]", &WallSimple_Class::WindowSolarfactor, &GraphResultClass::RoofWindowSolarfactor},
    {858, "[-]", &WallSimple_Class::WindowIndCur, &GraphResultClass::RoofWindowIndCur},
    {2504, "[-]", &WallSimple_Class::WindowShade, &GraphResultClass::RoofWindowShade},
    {2503, "[W/m²·°C]", &WallSimple_Class::WindowUval, &GraphResultClass::RoofWindowUval},
};

// Slots 45..53.
struct SingleRow {
    int text;
    const char* unit;
    float GraphResultClass::*member;
};
const SingleRow SingleRows[9] = {
    {3997, "[m²]", &GraphResultClass::FloorArea},  {4004, "[m²]", &GraphResultClass::UserArea},
    {3998, "[m³]", &GraphResultClass::Volume},     {3996, "[-]", &GraphResultClass::IndoorHeavy},
    {3978, "[1/h]", &GraphResultClass::WallLeakage1}, {3979, "[1/h]", &GraphResultClass::WallLeakage2},
    {3993, "[-]", &GraphResultClass::NrFloor},     {3995, "[W/m²·°C]", &GraphResultClass::BaseUval},
    {3994, "[°C]", &GraphResultClass::BaseTemp}};

// Shading rows: slot base, heading, unit, kind j of WindowOutshadeP.
struct ShadingRow {
    int base;
    int text;
    const char* unit;
    int kind;
};
const ShadingRow ShadingRows[6] = {{100, 4325, "[-]*", 0}, {105, 4326, "[-]*", 1}, {110, 4327, "[°C]", 4},
                                   {115, 4328, "[°C]", 5}, {120, 4323, "[-]*", 2}, {125, 4324, "[-]*", 3}};

// A value that the window accepts: a finite number of sensible size.
constexpr double ValueLimit = 1e9;

QString valueText(float v) { return QLocale().toString(double(v), 'g', 7); }

// The oblique sketch of the building, scaled to fill the picture.
class SketchView : public QWidget {
public:
    SketchView(std::vector<std::array<float, 4>> segments, QWidget* parent)
        : QWidget(parent), segments_(std::move(segments))
    {
        setObjectName(QStringLiteral("Sketch"));
        setMinimumSize(220, 220);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        if (segments_.empty())
            return;
        float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
        for (const auto& s : segments_) {
            x0 = std::min({x0, s[0], s[2]}), x1 = std::max({x1, s[0], s[2]});
            y0 = std::min({y0, s[1], s[3]}), y1 = std::max({y1, s[1], s[3]});
        }
        const double k = std::min((width() - 20) / std::max(1e-3f, x1 - x0), (height() - 20) / std::max(1e-3f, y1 - y0));
        auto at = [&](float x, float y) { return QPointF(10 + (x - x0) * k, height() - 10 - (y - y0) * k); };
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(Qt::black, 1));
        for (const auto& s : segments_)
            p.drawLine(at(s[0], s[1]), at(s[2], s[3]));
    }

private:
    std::vector<std::array<float, 4>> segments_;
};

}  // namespace

Accknow::Accknow(const GraphResultClass& calc, GraphResultClass& reviderat, Prompt& prompt, const Texts& texts,
                 std::vector<std::array<float, 4>> sketch, QWidget* parent)
    : QDialog(parent), rev_(reviderat), prompt_(prompt), texts_(texts)
{
    setObjectName(QStringLiteral("Accknow"));
    setProperty("Tag", TextTitle);
    setModal(true);
    calc_ = calc;  // all of it, the shading factors too
    buildSlots();

    auto* layout = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    SNAP_ = Named(new QTabWidget(this), QStringLiteral("SNAP"));
    SNAP_->addTab(buildInputPage(false, false), QString());
    SNAP_->addTab(buildInputPage(false, true), QString());
    SNAP_->addTab(buildInputPage(true, false), QString());
    SNAP_->addTab(buildInputPage(true, true), QString());
    row->addWidget(SNAP_, 1);
    row->addWidget(new SketchView(std::move(sketch), this));
    layout->addLayout(row, 1);

    auto* buttons = new QHBoxLayout;
    auto* reset = Named(new QPushButton(this), QStringLiteral("Refersh"), TextReset);
    connect(reset, &QPushButton::clicked, this, [this] { Refersh(); });
    buttons->addWidget(reset);
    buttons->addStretch();
    auto* okButton = Named(new QPushButton(this), QStringLiteral("Acnolige"), TextOk);
    auto* cancel = Named(new QPushButton(this), QStringLiteral("Cancel"), TextCancel);
    connect(okButton, &QPushButton::clicked, this, [this] {
        if (ok())
            accept();
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    buttons->addWidget(okButton);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);

    SetFormLanguageTexts(*this, texts_);
    SNAP_->setTabText(0, texts_.Strings(TextInputTab));
    SNAP_->setTabText(1, texts_.Strings(TextReadingTab));
    SNAP_->setTabText(2, texts_.Strings(TextShadingTab));
    SNAP_->setTabText(3, texts_.Strings(TextReadingTab) + QLatin1Char(' ') + texts_.Strings(TextShadingTab));
    Refersh();
    resize(1100, 640);
}

Accknow::~Accknow() = default;

void Accknow::buildSlots()
{
    auto T = [this](int n) { return texts_.Strings(n); };
    for (int r = 0; r < 9; ++r) {
        const FacadeRow& row = FacadeRows[r];
        for (int c = 1; c <= 4; ++c) {
            Slot s;
            s.index = r * 4 + c - 1;
            s.name = T(row.text) + QStringLiteral(", ") + T(DirectionText[c - 1]);
            auto member = row.facade;
            s.value = [c, member](GraphResultClass& g) -> float& { return g.Fasade(c).*member; };
            slots_.push_back(std::move(s));
        }
        Slot roof;
        roof.index = 36 + r;
        roof.name = T(row.text) + QStringLiteral(", ") + T(TextRoof);
        auto member = row.roof;
        roof.value = [member](GraphResultClass& g) -> float& { return g.*member; };
        slots_.push_back(std::move(roof));
    }
    for (int r = 0; r < 9; ++r) {
        Slot s;
        s.index = 45 + r;
        s.name = T(SingleRows[r].text);
        auto member = SingleRows[r].member;
        s.value = [member](GraphResultClass& g) -> float& { return g.*member; };
        slots_.push_back(std::move(s));
    }
    for (const ShadingRow& row : ShadingRows)
        for (int f = 0; f <= 4; ++f) {
            Slot s;
            s.index = row.base + f;
            s.name = T(row.text) + QStringLiteral(", ") + (f == 0 ? T(TextRoof) : T(DirectionText[f - 1]));
            const int kind = row.kind;
            s.value = [f, kind](GraphResultClass& g) -> float& { return g.WindowOutshadeP(f, kind); };
            slots_.push_back(std::move(s));
        }
}

Accknow::Slot* Accknow::slot(int index)
{
    for (Slot& s : slots_)
        if (s.index == index)
            return &s;
    return nullptr;
}

QWidget* Accknow::buildInputPage(bool shading, bool computed)
{
    auto* scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* page = new QWidget;
    scroll->setWidget(page);
    auto* grid = new QGridLayout(page);
    auto heading = [&](int row, int column, const QString& text) {
        auto* l = new QLabel(text, page);
        l->setWordWrap(true);
        grid->addWidget(l, row, column);
        return l;
    };
    // Unit symbols are the same in every language.
    auto unit = [&](int row, int column, const char* symbol) {
        QLabel* l = heading(row, column, QString::fromUtf8(symbol));
        l->setWordWrap(false);
        l->setProperty("DataText", true);
    };
    // One cell: the computed label on the reading tabs, the box and its mark on the input tabs.
    auto cell = [&](int row, int column, int index) {
        Slot* s = slot(index);
        if (computed) {
            s->data = Named(new QLabel(page), QStringLiteral("Data_%1").arg(index));
            s->data->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            s->data->setAutoFillBackground(true);
            grid->addWidget(s->data, row, column);
            return;
        }
        auto* holder = new QWidget(page);
        auto* h = new QHBoxLayout(holder);
        h->setContentsMargins(0, 0, 0, 0);
        s->dataOut = Named(new QLineEdit(holder), QStringLiteral("DataOut_%1").arg(index));
        s->dataOut->setMinimumWidth(70);
        s->dataCC = Named(new QCheckBox(holder), QStringLiteral("DataCC_%1").arg(index));
        h->addWidget(s->dataOut);
        h->addWidget(s->dataCC);
        grid->addWidget(holder, row, column);
        connect(s->dataOut, &QLineEdit::textChanged, this, [this, s] { textChanged(*s); });
        connect(s->dataCC, &QCheckBox::clicked, this, [this, s] { markClicked(*s); });
    };
    int r = 0;
    if (!shading) {
        heading(r, 1, texts_.Strings(TextRoof));
        heading(r, 2, texts_.Strings(TextFacades));
        for (int c = 0; c < 4; ++c)
            heading(r + 1, 2 + c, texts_.Strings(DirectionText[c]));
        r += 2;
        for (int row = 0; row < 9; ++row) {
            if (row == 3)
                heading(r++, 0, texts_.Strings(TextWindows));
            heading(r, 0, texts_.Strings(FacadeRows[row].text));
            cell(r, 1, 36 + row);
            for (int c = 1; c <= 4; ++c)
                cell(r, 1 + c, row * 4 + c - 1);
            unit(r, 6, FacadeRows[row].unit);
            ++r;
        }
        // The single values: their long headings take the width of the facade columns.
        for (int row = 0; row < 9; ++row) {
            QLabel* h = heading(r, 0, texts_.Strings(SingleRows[row].text));
            grid->removeWidget(h);
            grid->addWidget(h, r, 0, 1, 5);
            cell(r, 5, 45 + row);
            unit(r, 6, row == 6 && computed ? "[st]" : SingleRows[row].unit);
            ++r;
        }
    } else {
        heading(r, 1, texts_.Strings(TextRoof));
        for (int c = 0; c < 4; ++c)
            heading(r, 2 + c, texts_.Strings(DirectionText[c]));
        ++r;
        for (const ShadingRow& row : ShadingRows) {
            heading(r, 0, texts_.Strings(row.text));
            for (int f = 0; f <= 4; ++f)
                cell(r, 1 + f, row.base + f);
            unit(r, 6, row.unit);
            ++r;
        }
        auto* note = Named(new QLabel(page), computed ? QStringLiteral("ShadingNote_1") : QStringLiteral("ShadingNote_0"), TextShadingNote);
        note->setWordWrap(true);
        grid->addWidget(note, r++, 0, 1, 7);
    }
    grid->setColumnStretch(0, 1);
    grid->setRowStretch(r, 1);
    return scroll;
}

void Accknow::paint(QLineEdit* box, bool revised)
{
    QPalette p = box->palette();
    p.setColor(QPalette::Base, revised ? QColor(255, 255, 0) : QColor(255, 255, 255));
    box->setPalette(p);
    box->setProperty("Revised", revised);
}

void Accknow::Refersh()
{
    for (Slot& s : slots_)
        setOutData(s);
}

void Accknow::setOutData(Slot& s)
{
    s.data->setText(valueText(s.value(calc_)));
    const QSignalBlocker block(s.dataOut);
    const bool revised = rev_.RevideratData(s.index) != 0;
    s.dataCC->setChecked(revised);
    if (revised) {
        s.dataOut->setText(valueText(s.value(rev_)));
        paint(s.dataOut, true);
    } else {
        s.dataOut->setText(s.data->text());
        paint(s.dataOut, false);
    }
}

void Accknow::textChanged(Slot& s)
{
    // Typing anything but the computed value marks the slot as the user's.
    if (s.dataOut->text() != s.data->text()) {
        paint(s.dataOut, true);
        s.dataCC->setChecked(true);
    }
}

void Accknow::markClicked(Slot& s)
{
    // A mark taken away gives the computed value back at once.
    if (!s.dataCC->isChecked()) {
        const QSignalBlocker block(s.dataOut);
        s.dataOut->setText(s.data->text());
        paint(s.dataOut, false);
    }
}

bool Accknow::ok()
{
    // Every typed value in use must be a good number before anything is stored.
    for (Slot& s : slots_) {
        if (!s.dataCC->isChecked())
            continue;
        if (!ReadNumberField(s.dataOut->text(), -ValueLimit, ValueLimit)) {
            SNAP_->setCurrentIndex(s.index >= 100 ? 2 : 0);
            prompt_.message(texts_.Strings(NumberFieldMessageText)
                                .arg(s.name, NumberFieldText(-ValueLimit), NumberFieldText(ValueLimit)),
                            Buttons::Ok, Icon::Exclamation, texts_.Strings(NumberFieldTitleText));
            s.dataOut->setFocus();
            s.dataOut->selectAll();
            return false;
        }
    }
    for (Slot& s : slots_) {
        const bool revised = s.dataCC->isChecked();
        rev_.RevideratData(s.index) = revised ? 1 : 0;
        s.value(rev_) = revised ? static_cast<float>(*ReadNumberField(s.dataOut->text(), -ValueLimit, ValueLimit))
                                : s.value(calc_);
    }
    return true;
}

}  // namespace kr7
