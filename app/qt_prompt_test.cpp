#include "app/qt_prompt.h"

#include <gtest/gtest.h>

TEST(QtPrompt, FiltersOfDescriptionAndPatternPairsBecomeDialogFilters)
{
    const struct { const char* in; const char* out; } cases[] = {
        {"Språk filer (*.cod)|*.cod|Alla filer (*.*)|*.*", "Språk filer (*.cod);;Alla filer (*.*)"},
        {"Projekt|*.kr7;*.KR7", "Projekt (*.kr7 *.KR7)"},
        {"KR7 (*.kr7)|*.kr7|", "KR7 (*.kr7)"},
        {"Project (*.kr7);;All files (*)", "Project (*.kr7);;All files (*)"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(kr7::dialogFilter(QString::fromUtf8(c.in)), QString::fromUtf8(c.out)) << c.in;
}
