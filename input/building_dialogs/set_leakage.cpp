#include "input/building_dialogs/set_leakage.h"

#include "core/base/prompt.h"
#include "core/base/texts.h"
#include "core/numbers/number_format.h"
#include "core/ui/binding.h"
#include "core/ui/form_translation.h"
#include "model/envelope/descriptions.h"
#include "model/project/input_ranges.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <cmath>

namespace kr7 {

// The leakage curve on its grid, outdoor temperature -30..40 °C across, air changes per hour upwards.
class LeakageCurveView : public QWidget {
public:
    explicit LeakageCurveView(QWidget* parent) : QWidget(parent)
    {
        setMinimumSize(360, 200);
        setAutoFillBackground(true);
        QPalette p = palette();
        p.setColor(QPalette::Window, QColor(0xE0, 0xE0, 0xE0));
        setPalette(p);
    }
    void setDiagram(const envelope::LeakageDiagram& d)
    {
        diagram_ = d;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        if (!diagram_.valid)
            return;
        QPainter p(this);
        const double top = diagram_.scale.top, step = diagram_.scale.step;
        // User coordinates: x -40..50, y from 1.2 × top at the top edge to -0.2 × top at the bottom.
        auto at = [this, top](double x, double y) {
            return QPointF((x + 40) / 90 * width(), (1.2 * top - y) / (1.4 * top) * height());
        };
        p.fillRect(rect(), Qt::white);
        const QColor light(0xE0, 0xE0, 0xE0), grey(0xC0, 0xC0, 0xC0);
        p.setPen(light);
        for (float y = 0; y <= float(top); y += float(step))
            p.drawLine(at(-30, y), at(40, y));
        for (int x = -30; x <= 40; x += 10)
            p.drawLine(at(x, 0), at(x, top));
        p.setPen(palette().color(QPalette::WindowText));
        p.drawLine(at(-30, 0), at(40, 0));
        const QFontMetricsF fm(font());
        for (int x = -30; x <= 40; x += 10) {
            const QString t = QString::number(x);
            const QPointF c = at(x, -0.05 * top);
            p.drawText(QPointF(c.x() - fm.horizontalAdvance(t) / 2, c.y() + fm.ascent()), t);
        }
        p.setPen(Qt::black);
        p.drawLine(at(0, 0), at(0, top));
        for (double y = 0; y <= top; y += 4.999 * step) {
            p.setPen(grey);
            p.drawLine(at(-30, y), at(40, y));
            p.setPen(palette().color(QPalette::WindowText));
            const QPointF c = at(3, y + 0.1 * top);
            p.drawText(QPointF(c.x(), c.y() + fm.ascent()), PlainText(RoundSignificant(y, 2)));
        }
        p.setPen(QPen(palette().color(QPalette::WindowText), 1));
        for (std::size_t i = 1; i < diagram_.leakage.size(); ++i)
            p.drawLine(at(diagram_.outdoor[i - 1], diagram_.leakage[i - 1]), at(diagram_.outdoor[i], diagram_.leakage[i]));
    }

private:
    envelope::LeakageDiagram diagram_;
};

SetLeakage::SetLeakage(envelope::KR7ArchLists& lists, Prompt& prompt, const Texts& texts, SetLeakageHooks hooks,
                       QWidget* parent)
    : QDialog(parent), lists_(lists), prompt_(prompt), texts_(texts), hooks_(std::move(hooks)),
      fields_(prompt, texts, this)
{
    setObjectName(QStringLiteral("SetLeakage"));
    setProperty("Tag", 7105);
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    grid->addWidget(Named(new QLabel(this), QStringLiteral("Label1"), 4013), 0, 0);
    DataLista_ = Named(new QComboBox(this), QStringLiteral("DataLista"));
    DataLista_->setProperty("DataText", true);
    Namn_ = Named(new QLineEdit(this), QStringLiteral("Namn"));
    DataLista_->setMinimumWidth(200);
    Namn_->setMinimumWidth(200);
    auto* nameRow = new QHBoxLayout;
    nameRow->addWidget(DataLista_, 1);
    nameRow->addWidget(Namn_, 1);
    auto* addButton = Named(new QPushButton(this), QStringLiteral("AddFasade"), 4012);
    auto* delButton = Named(new QPushButton(this), QStringLiteral("DelFasade"), 4014);
    nameRow->addWidget(addButton);
    nameRow->addWidget(delButton);
    grid->addLayout(nameRow, 0, 1);
    auto* l0 = Named(new QLabel(this), QStringLiteral("leakingtext"), 366);
    auto* l20 = Named(new QLabel(this), QStringLiteral("leakfakttext"), 367);
    leaking_ = Named(new QLineEdit(this), QStringLiteral("leaking"));
    leakfakt_ = Named(new QLineEdit(this), QStringLiteral("leakfakt"));
    grid->addWidget(l0, 1, 0);
    grid->addWidget(leaking_, 1, 1);
    grid->addWidget(l20, 2, 0);
    grid->addWidget(leakfakt_, 2, 1);
    layout->addLayout(grid);

    auto* lower = new QHBoxLayout;
    leakv_ = Named(new LeakageCurveView(this), QStringLiteral("leakv"));
    auto* inside = new QVBoxLayout(leakv_);
    Errortext_ = Named(new QLabel(leakv_), QStringLiteral("Errortext"), 7104);
    Errortext_->setWordWrap(true);
    inside->addWidget(Errortext_);
    lower->addWidget(leakv_, 1);
    auto* side = new QVBoxLayout;
    auto* storIt = Named(new QPushButton(this), QStringLiteral("StorIt"), 3999);
    auto* store = Named(new QPushButton(this), QStringLiteral("Store"), 286);
    auto* cancel = Named(new QPushButton(this), QStringLiteral("Cancel"), 287);
    cancel->setProperty("CancelsInput", true);
    side->addWidget(storIt);
    side->addWidget(store);
    side->addStretch(1);
    side->addWidget(cancel);
    lower->addLayout(side);
    layout->addLayout(lower, 1);
    SetFormLanguageTexts(*this, texts);

    auto slot = [this]() -> envelope::LeakageEntry* {
        return ActLeakage >= 1 && ActLeakage <= work_.count() ? &work_.at(ActLeakage) : nullptr;
    };
    fields_.add(
        leaking_, 366, input_ranges::Leakage.min, input_ranges::Leakage.max, [slot] { return slot() ? double(slot()->data1) : 0.0; },
        [slot](double v) {
            if (slot())
                slot()->data1 = float(v);
        });
    fields_.add(
        leakfakt_, 367, input_ranges::Leakage.min, input_ranges::Leakage.max, [slot] { return slot() ? double(slot()->data2) : 0.0; },
        [slot](double v) {
            if (slot())
                slot()->data2 = float(v);
        });

    onChange(DataLista_, [this](int i) { select(i); });
    onChange(Namn_, [this, slot](const QString& text) {
        if (!selecting_ && slot())
            slot()->name = text;
    });
    // A typed value goes into the description once it reads as one number in range.
    onChange(leaking_, [this, slot] {
        if (!selecting_ && slot())
            if (auto v = fields_.value(leaking_))
                slot()->data1 = float(*v);
        DrawLeakage();
    });
    onChange(leakfakt_, [this, slot] {
        if (!selecting_ && slot())
            if (auto v = fields_.value(leakfakt_))
                slot()->data2 = float(*v);
        DrawLeakage();
    });
    onClick(addButton, [this] { add(); });
    onClick(delButton, [this] { remove(); });
    onClick(storIt, [this] { save(); });
    onClick(store, [this] {
        if (hooks_.newInput)
            hooks_.newInput();
        if (save())
            reject();
    });
    onClick(cancel, [this] { reject(); });
    Load();
}

void SetLeakage::Load()
{
    work_.load(lists_);
    fillList();
}

int SetLeakage::Open(int actLeakage)
{
    ActLeakage = actLeakage;
    Load();
    return exec();
}

void SetLeakage::fillList()
{
    {
        const QSignalBlocker block(DataLista_);
        DataLista_->clear();
        for (int i = 1; i <= work_.count(); ++i)
            DataLista_->addItem(work_.at(i).name);
        DataLista_->setCurrentIndex(-1);
    }
    if (work_.count() == 0)
        return;
    DataLista_->setCurrentIndex(ActLeakage >= 1 && ActLeakage <= work_.count() ? ActLeakage - 1 : 0);
}

void SetLeakage::select(int index)
{
    if (index < 0)
        return;
    ActLeakage = index + 1;
    const envelope::LeakageEntry& e = work_.at(ActLeakage);
    selecting_ = true;
    Namn_->setText(e.name);
    leaking_->setText(NumberFieldText(double(e.data1)));
    leakfakt_->setText(NumberFieldText(double(e.data2)));
    selecting_ = false;
    DrawLeakage();
}

void SetLeakage::DrawLeakage()
{
    const bool have = ActLeakage >= 1 && ActLeakage <= work_.count();
    diagram_ = have ? envelope::LeakageDiagramOf(double(work_.at(ActLeakage).data1), double(work_.at(ActLeakage).data2))
                    : envelope::LeakageDiagram{};
    Errortext_->setVisible(have && !diagram_.valid);
    leakv_->setDiagram(diagram_);
}

void SetLeakage::add()
{
    if (!work_.add(texts_.Strings(9930))) {
        prompt_.message(texts_.Strings(9931), Buttons::Ok, Icon::Exclamation);
        return;
    }
    ActLeakage = work_.count();
    DataLista_->addItem(work_.at(ActLeakage).name);
    DataLista_->setCurrentIndex(ActLeakage - 1);
}

void SetLeakage::remove()
{
    if (work_.count() < 2 || ActLeakage < 1 || ActLeakage > work_.count())
        return;
    const QString question = texts_.Strings(9928).arg(ActLeakage).arg(work_.at(ActLeakage).name);
    if (prompt_.message(question, Buttons::YesNo, Icon::Question, texts_.Strings(4014)) != Answer::Yes)
        return;
    work_.remove(ActLeakage);
    if (ActLeakage > work_.count())
        ActLeakage = work_.count();
    fillList();
}

bool SetLeakage::shownIsValid()
{
    // A box that does not hold a number is named first; then the description itself must hold.
    if (!fields_.checkAll())
        return false;
    if (ActLeakage >= 1 && ActLeakage <= work_.count() &&
        !envelope::LeakageValid(double(work_.at(ActLeakage).data1), double(work_.at(ActLeakage).data2))) {
        prompt_.message(texts_.Strings(9929), Buttons::Ok, Icon::None);
        return false;
    }
    return true;
}

bool SetLeakage::save()
{
    if (!shownIsValid())
        return false;
    work_.store(lists_);
    if (hooks_.changed)
        hooks_.changed();
    return true;
}

void SetLeakage::reject()
{
    // "Avbryt", "ok" and the title bar's close: the construction window's lists follow the saved list.
    if (hooks_.rebuildLists)
        hooks_.rebuildLists();
    QDialog::reject();
}

}  // namespace kr7
