#include "app/windows/recent_files_memory.h"

#include "core/numbers/regional.h"
#include "core/settings/program_settings.h"

#include <cmath>
#include <limits>
#include <optional>

namespace kr7 {

namespace {

// The whole number of a numeric text, halves to even; nothing for a text that is no number.
std::optional<double> wholeOf(const QString& text, const QLocale& locale)
{
    if (!IsNumericRegional(text, locale))
        return std::nullopt;
    const double v = RegionalToDouble(text, locale);
    if (!std::isfinite(v))
        return std::nullopt;
    return std::nearbyint(v);  // the default rounding mode: halves to the even neighbour
}

}  // namespace

namespace {

// The whole number when it lies within lowest..highest and fits T; otherwise the fallback.
template <typename T>
T checkWhole(const QString& text, std::int32_t lowest, std::int32_t highest, T fallback, const QLocale& locale)
{
    const std::optional<double> v = wholeOf(text, locale);
    if (!v || *v < std::numeric_limits<T>::min() || *v > std::numeric_limits<T>::max() || *v < lowest || *v > highest)
        return fallback;
    return T(*v);
}

}  // namespace

std::int16_t INTEGERCHECK(const QString& text, std::int32_t lowest, std::int32_t highest, std::int16_t fallback,
                          const QLocale& locale)
{
    return checkWhole<std::int16_t>(text, lowest, highest, fallback, locale);
}

std::int32_t LONGCHECK(const QString& text, std::int32_t lowest, std::int32_t highest, std::int32_t fallback,
                       const QLocale& locale)
{
    return checkWhole<std::int32_t>(text, lowest, highest, fallback, locale);
}

void StoreFileMemory(ProgramSettings& s, const QStringList& rows, const QString& largestText, const QString& inUseText,
                     const QLocale& locale)
{
    if (const std::int32_t largest = LONGCHECK(largestText, 1, 14, 0, locale))
        s.setProjectFileMemoryNrMax(largest);
    if (const std::int32_t inUse = LONGCHECK(inUseText, 1, s.ProjectFileMemoryNrMax(), 0, locale))
        s.ProjectFileMemoryNrAct = inUse;
    int k = 0;
    for (const QString& row : rows) {
        if (row.isEmpty() || k >= 15)
            continue;
        s.projectFileMemoryEntry(++k) = row;
    }
    if (k < s.ProjectFileMemoryNrAct)
        s.ProjectFileMemoryNrAct = k;
}

}  // namespace kr7

#include "core/base/texts.h"
#include "core/ui/form_translation.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace kr7 {

namespace {
constexpr int MemoryCaption = 3511, MemoryMaxText = 3228, MemoryInUseText = 3782, MemoryEditText = 6037;
// The placeholder of an added row.
const QString NewRow = QStringLiteral("++++++");
}  // namespace

LastFileEdit::LastFileEdit(ProgramSettings& settings, const Texts& texts, QWidget* parent)
    : QDialog(parent), settings_(settings)
{
    setObjectName(QStringLiteral("LastFileEdit"));
    setProperty("Tag", MemoryCaption);
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(Named(new QLabel(this), QStringLiteral("Label1"), MemoryCaption));
    M_ProjectFileMemory = Named(new QListWidget(this), QStringLiteral("M_ProjectFileMemory"));
    M_ProjectFileMemory->setProperty("DataText", true);
    M_ProjectFileMemory->setMinimumWidth(480);
    outer->addWidget(M_ProjectFileMemory);
    auto* numbers = new QGridLayout;
    M_ProjectFileMemoryNrMax = Named(new QLineEdit(this), QStringLiteral("M_ProjectFileMemoryNrMax"));
    M_ProjectFileMemoryNrAct = Named(new QLineEdit(this), QStringLiteral("M_ProjectFileMemoryNrAct"));
    numbers->addWidget(Named(new QLabel(this), QStringLiteral("Label2"), MemoryMaxText), 0, 0);
    numbers->addWidget(M_ProjectFileMemoryNrMax, 0, 1);
    numbers->addWidget(Named(new QLabel(this), QStringLiteral("Label3"), MemoryInUseText), 1, 0);
    numbers->addWidget(M_ProjectFileMemoryNrAct, 1, 1);
    outer->addLayout(numbers);
    Edit_Frame = Named(new QGroupBox(this), QStringLiteral("Edit_Frame"), MemoryEditText);
    auto* edit = new QHBoxLayout(Edit_Frame);
    Edit = Named(new QPushButton(QStringLiteral(">"), Edit_Frame), QStringLiteral("Edit"));
    M_SelectedText = Named(new QLineEdit(Edit_Frame), QStringLiteral("M_SelectedText"));
    ChangeIt = Named(new QPushButton(QStringLiteral("<"), Edit_Frame), QStringLiteral("ChangeIt"));
    edit->addWidget(Edit);
    edit->addWidget(M_SelectedText, 1);
    edit->addWidget(ChangeIt);
    outer->addWidget(Edit_Frame);
    Edit_Frame->hide();
    auto* buttons = new QHBoxLayout;
    add = Named(new QPushButton(QStringLiteral("+"), this), QStringLiteral("add"));
    sub = Named(new QPushButton(QStringLiteral("-"), this), QStringLiteral("sub"));
    ok = Named(new QPushButton(this), QStringLiteral("ok"), 286);
    cancel = Named(new QPushButton(this), QStringLiteral("cancel"), 287);
    buttons->addWidget(add);
    buttons->addWidget(sub);
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    outer->addLayout(buttons);

    connect(M_ProjectFileMemory, &QListWidget::itemClicked, Edit_Frame, &QWidget::show);
    connect(Edit, &QPushButton::clicked, this, [this] {
        if (QListWidgetItem* row = M_ProjectFileMemory->currentItem())
            M_SelectedText->setText(row->text());
    });
    connect(ChangeIt, &QPushButton::clicked, this, [this] {
        if (QListWidgetItem* row = M_ProjectFileMemory->currentItem(); row && !M_SelectedText->text().isEmpty())
            row->setText(M_SelectedText->text());
    });
    connect(add, &QPushButton::clicked, this, [this] {
        M_ProjectFileMemory->addItem(NewRow);
        Edit_Frame->show();
        M_ProjectFileMemoryNrAct->setText(QString::number(M_ProjectFileMemory->count()));
    });
    connect(sub, &QPushButton::clicked, this, [this] { sub_Click(); });
    connect(ok, &QPushButton::clicked, this, [this] { Ok_Click(); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // Leaving the largest number: more than 14 becomes 14.
    M_ProjectFileMemoryNrMax->installEventFilter(this);

    SetFormLanguageTexts(*this, texts);
    setWindowTitle(texts.Strings(MemoryCaption));
    M_ProjectFileMemoryNrAct->setText(QString::number(settings_.ProjectFileMemoryNrAct));
    M_ProjectFileMemoryNrMax->setText(QString::number(settings_.ProjectFileMemoryNrMax()));
    for (int i = 1; i <= std::min<std::int32_t>(settings_.ProjectFileMemoryNrAct, 15); ++i)
        M_ProjectFileMemory->addItem(settings_.projectFileMemoryEntry(i));
}

bool LastFileEdit::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == M_ProjectFileMemoryNrMax && event->type() == QEvent::FocusOut) {
        QString text = M_ProjectFileMemoryNrMax->text();
        const QLocale locale;
        bool ok = false;
        const double v = locale.toDouble(text.trimmed(), &ok);
        if (ok && v > 14)
            M_ProjectFileMemoryNrMax->setText(QStringLiteral("14"));
    }
    return QDialog::eventFilter(watched, event);
}

void LastFileEdit::sub_Click()
{
    const int row = M_ProjectFileMemory->currentRow();
    if (M_ProjectFileMemory->count() > 0 && row >= 0) {
        if (M_ProjectFileMemory->count() == 1) {
            M_ProjectFileMemory->clear();
            Edit_Frame->hide();
        } else {
            delete M_ProjectFileMemory->takeItem(row);
        }
    }
    M_ProjectFileMemoryNrAct->setText(QString::number(M_ProjectFileMemory->count()));
}

void LastFileEdit::Ok_Click()
{
    QStringList rows;
    for (int i = 0; i < M_ProjectFileMemory->count(); ++i)
        rows << M_ProjectFileMemory->item(i)->text();
    StoreFileMemory(settings_, rows, M_ProjectFileMemoryNrMax->text(), M_ProjectFileMemoryNrAct->text());
    accept();
}

}  // namespace kr7
