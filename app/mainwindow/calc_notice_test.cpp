#include "app/mainwindow/calc_notice.h"

#include "engine/driver/calc_context.h"
#include "engine/driver/indoor_active_cool.h"

#include "core/settings/language.h"
#include "core/testing/scripted_prompt.h"
#include "core/ui/test_texts.h"

#include <QLabel>
#include <QProgressBar>

#include <gtest/gtest.h>

using namespace kr7;

TEST(CalcNotice, TheBarGrowsFromTheLowestToTheHighestStep)
{
    struct Case { int c, lowest, highest, width; };
    for (const Case& k : {Case{-40, -40, 60, 0}, Case{10, -40, 60, CalcNoticeBarWidth / 2 + 1},
                          Case{60, -40, 60, CalcNoticeBarWidth}, Case{0, 0, 100, 0}, Case{100, 0, 100, CalcNoticeBarWidth},
                          // one class only: no division by zero, the bar is full
                          Case{7, 7, 7, CalcNoticeBarWidth},
                          // outside the range: clamped
                          Case{-50, -40, 60, 0}, Case{99, -40, 60, CalcNoticeBarWidth}}) {
        EXPECT_EQ(CalcNoticeWidth(k.c, k.lowest, k.highest), k.width) << k.c << " " << k.lowest << " " << k.highest;
    }
}

TEST(CalcNotice, ShowsItsTextAndTheBarWidth)
{
    kr7::testing::MapTexts texts{{5298, QStringLiteral("CALCULATION IN PROGRESS")}};
    CALCSHOW notice(texts, nullptr);
    EXPECT_EQ(notice.findChild<QLabel*>(QStringLiteral("descr"))->text(), QStringLiteral("CALCULATION IN PROGRESS"));
    EXPECT_EQ(notice.barWidth(), 0);
    notice.setBarWidth(CalcNoticeWidth(50, 0, 100));
    EXPECT_EQ(notice.findChild<QProgressBar*>(QStringLiteral("FV"))->value(), 1868);
    notice.setBarWidth(99999);
    EXPECT_EQ(notice.barWidth(), CalcNoticeBarWidth);
    EXPECT_FALSE(notice.isVisible());
}

// A language without text 5298 gives the notice its built-in text, which then stands as text 5298 for the
// rest of the run; a language that has the text keeps its own.
TEST(CalcNotice, AMissingNoticeTextReadsAsTheBuiltInOneForTheRun)
{
    // A language file read without the text holds its number mark.
    Language missing;
    missing.setStrings(5298, QStringLiteral("<5298>"));
    {
        CALCSHOW notice(missing, &missing);
        EXPECT_EQ(notice.findChild<QLabel*>(QStringLiteral("descr"))->text(), QStringLiteral("BERÄKNING PÅGÅR"));
    }
    EXPECT_EQ(missing.Strings(5298), QStringLiteral("BERÄKNING PÅGÅR"));
    Language own;
    own.setStrings(5298, QStringLiteral("CALCULATION IN PROGRESS"));
    CALCSHOW notice(own, &own);
    EXPECT_EQ(notice.findChild<QLabel*>(QStringLiteral("descr"))->text(), QStringLiteral("CALCULATION IN PROGRESS"));
    EXPECT_EQ(own.Strings(5298), QStringLiteral("CALCULATION IN PROGRESS"));
}
