#include "core/ui/layout_fonts.h"

#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>

namespace {

// The fonts the pages and pictures are laid out for resolve to themselves or to the installed font of the
// same widths, never to the system's wider default: without them every printed text shrinks to fit its cell.
TEST(LayoutFonts, EachNamedFontResolvesToItselfOrItsTwinOfTheSameWidths)
{
    kr7::useLayoutFonts();
    struct Case {
        const char* asked;
        QStringList accepted;
    };
    const Case cases[] = {
        {"Arial", {"Arial", "Liberation Sans", "Arimo"}},
        {"MS Sans Serif", {"MS Sans Serif", "Microsoft Sans Serif", "Liberation Sans", "Arimo"}},
        {"Times New Roman", {"Times New Roman", "Liberation Serif", "Tinos"}},
        {"Courier New", {"Courier New", "Liberation Mono", "Cousine"}},
    };
    for (const Case& c : cases) {
        const QFontInfo info(QFont(QString::fromLatin1(c.asked), 8));
        EXPECT_TRUE(c.accepted.contains(info.family()))
            << c.asked << " resolves to " << info.family().toStdString()
            << ": install the Liberation fonts (fonts-liberation2; tools/dev.sh installs them)";
    }
}

// Arial's widths: a text of the print layouts measures what it measures in Arial. Arial's advances, in 2048ths of
// the em: digits 1139, space, brackets and "t" 569, "i" 455, "m" 1706; so "8760 [tim]" is 8993 / 2048 em,
// 439.1 px at 100 px. The system's default sans (DejaVu Sans) makes it 14 % wider.
TEST(LayoutFonts, ALayoutTextHasArialsWidth)
{
    kr7::useLayoutFonts();
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(100);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setKerning(false);
    const double width = QFontMetricsF(font).horizontalAdvance(QStringLiteral("8760 [tim]"));
    EXPECT_NEAR(width, 439.1, 439.1 * 0.01) << QFontInfo(font).family().toStdString();
}

}  // namespace
