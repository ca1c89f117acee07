/*
 * Drives real widgets from code to check that onChange handlers run without a user, that a shared
 * EditMark keeps two boxes from calling each other in circles, and that the focus name is the
 * window's.
 */
#include "core/ui/binding.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QWidget>

#include <gtest/gtest.h>

using namespace kr7;

TEST(Binding, HandlersRunWhenCodeSetsTheControl)
{
    QWidget form;
    auto* box = new QLineEdit(&form);
    auto* check = new QCheckBox(&form);
    auto* combo = new QComboBox(&form);
    // Filling the empty combo moves its index from -1 to 0 before a handler is bound, so only the
    // change to 1 is heard.
    combo->addItems({QStringLiteral("a"), QStringLiteral("b")});
    QStringList seen;
    onChange(box, [&](const QString& t) { seen << QStringLiteral("text:") + t; });
    onChange(check, [&](bool on) { seen << QStringLiteral("check:%1").arg(on); });
    onChange(combo, [&](int i) { seen << QStringLiteral("combo:%1").arg(i); });
    box->setText(QStringLiteral("12,5"));
    check->setChecked(true);
    combo->setCurrentIndex(1);
    EXPECT_EQ(seen, (QStringList{QStringLiteral("text:12,5"), QStringLiteral("check:1"), QStringLiteral("combo:1")}));
}

TEST(Binding, EditMarkStopsHandlersCallingEachOther)
{
    QWidget form;
    auto* metres = new QLineEdit(&form);
    auto* feet = new QLineEdit(&form);
    EditMark mark;
    int metreCalls = 0;
    int feetCalls = 0;
    onChange(metres, [&](const QString& t) { ++metreCalls; feet->setText(QString::number(t.toDouble() * 3)); }, &mark);
    onChange(feet, [&](const QString& t) { ++feetCalls; metres->setText(QString::number(t.toDouble() / 3)); }, &mark);

    // The metres handler sets the mark and writes 2 * 3 = 6 into feet, whose handler is then
    // skipped.
    metres->setText(QStringLiteral("2"));
    EXPECT_EQ(feet->text(), QStringLiteral("6"));
    EXPECT_EQ(metreCalls, 1);
    EXPECT_EQ(feetCalls, 0);

    // Loading values under the mark runs no handler.
    {
        auto loading = mark.set();
        metres->setText(QStringLiteral("5"));
    }
    EXPECT_EQ(feet->text(), QStringLiteral("6"));
    EXPECT_EQ(metreCalls, 1);
    EXPECT_FALSE(mark.isSet());

    // The mark is down again, so 9 / 3 = 3 reaches metres, this time without the metres handler.
    feet->setText(QStringLiteral("9"));
    EXPECT_EQ(metres->text(), QStringLiteral("3"));
    EXPECT_EQ(feetCalls, 1);
}

TEST(Binding, FocusNameOfTheWindow)
{
    QWidget form;
    auto* a = new QLineEdit(&form);
    a->setObjectName(QStringLiteral("Text1"));
    auto* b = new QLineEdit(&form);
    b->setObjectName(QStringLiteral("Text2"));
    form.show();
    b->setFocus();
    // Asked through a, yet b is named: the control only leads to its window.
    EXPECT_EQ(ActiveControlName(a), QStringLiteral("Text2"));
}
