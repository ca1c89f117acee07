// Tariff files and favourites: the 8 tagged lines, either decimal sign, bad files, and favourites that
// keep their numbers without gaps.
#include "model/heatproduction/taxesystem_class.h"

#include "core/files/ansi_codec.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kr7 {
namespace {

// Writes a tariff file by hand, in the ANSI code page and with CR LF after each line. It returns
// void because ASSERT_TRUE can only be used in such a function, and a failed assertion ends this
// helper, not the calling test.
void WriteLines(const QString& path, const QStringList& lines)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(toAnsi(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));
}

TEST(TariffFile, TheStandardTariffWritesItsEightLines)
{
    const Taxesystem_Class t;
    const QStringList english = t.TextFileLines(QLocale(QLocale::English));
    ASSERT_EQ(english.size(), 8);
    EXPECT_EQ(english[0], QStringLiteral("<Namn>Standard taxa</>"));
    EXPECT_EQ(english[1], QStringLiteral("<Energiavgift_1>0.734;0.734;0.734;0.734;0.734</>"));
    // Six levels enclose five classes, so this line has one value more than the fee lines.
    EXPECT_EQ(english[6], QStringLiteral("<Maxeffekt>0;31;111;251;421;3001</>"));
    EXPECT_EQ(english[7], QStringLiteral("<EffektberäkningsTyp>0</>"));
    // The semicolon between the values leaves the comma free to be the decimal sign.
    EXPECT_EQ(t.TextFileLines(QLocale(QLocale::Swedish))[1],
              QStringLiteral("<Energiavgift_1>0,734;0,734;0,734;0,734;0,734</>"));
}

TEST(TariffFile, AFileReadsBackWhicheverDecimalSignItWasWrittenWith)
{
    QTemporaryDir dir;
    Taxesystem_Class t;
    t.Namn = QStringLiteral("Fjärrvärme 2024");
    t.SetData(1, 2, 3, 0.5125f);
    // Kind 1 is the energy fee, here of season 2 and class 3; kind 4 below is power level 2, for
    // which the season is ignored.
    t.SetData(4, 0, 2, 120.5f);
    t.EffektberäkningsTyp = 1;
    // The same tariff is written once as 0,5125 and once as 0.5125, while LoadTextFile is not told
    // which.
    for (const QLocale& locale : {QLocale(QLocale::Swedish), QLocale(QLocale::English)}) {
        const QString path = dir.filePath(QStringLiteral("taxa.xml"));
        ASSERT_TRUE(t.SaveTextFile(path, nullptr, locale));
        Taxesystem_Class back;
        // The path is not part of the file's contents, so loading must leave it alone.
        back.FileName = QStringLiteral("keep");
        ASSERT_TRUE(back.LoadTextFile(path));
        // sameData compares only the fees, levels and mode, so the name needs its own check.
        EXPECT_TRUE(back.sameData(t)) << locale.name().toStdString();
        EXPECT_EQ(back.Namn, t.Namn);
        EXPECT_EQ(back.FileName, QStringLiteral("keep"));
    }
}

TEST(TariffFile, LinesInAnotherOrderAndUnknownTagsReadTheSame)
{
    const Taxesystem_Class standard;
    QStringList lines = standard.TextFileLines(QLocale(QLocale::English));
    // Tags and not positions decide where the values go, so even the name may come last.
    std::reverse(lines.begin(), lines.end());
    lines.insert(3, QStringLiteral("<Kommentar>vad som helst</>"));
    Taxesystem_Class t;
    // Starting from a changed fixed fee proves that the values come from the lines and were not
    // simply still at their defaults.
    t.SetData(3, 0, 0, 1);
    ASSERT_TRUE(t.ReadTextLines(lines));
    EXPECT_TRUE(t.sameData(standard));
}

TEST(TariffFile, ANameIsCutAtItsFirstSeparator)
{
    Taxesystem_Class t;
    // The reader drops every "<", takes what follows the first ">" and splits it at ";", so only
    // "A" is left of the name.
    ASSERT_TRUE(t.ReadTextLines({QStringLiteral("<Namn>A;B>C<D</>")}));
    EXPECT_EQ(t.Namn, QStringLiteral("A"));
    // A lone "<" is removed and does not cut the name, which joins its two halves.
    ASSERT_TRUE(t.ReadTextLines({QStringLiteral("<Namn>Ett<Två</>")}));
    EXPECT_EQ(t.Namn, QStringLiteral("EttTvå"));
}

TEST(TariffFile, ABadFileChangesNothing)
{
    const Taxesystem_Class standard;
    const struct {
        const char* line;
        int bad;
    } cases[] = {{"<Fastavgift>1;2;3</>", 3},              // too few values
                 {"Fastavgift 1;2;3;4;5", 3},              // no ">"
                 {"<Maxeffekt>0;1;2;3;4;1e40</>", 3}};     // beyond a Single
    // The two lines before the bad one are valid and would change the name and the power fees.
    // They must not take effect either, and the reported number counts from 1.
    for (const auto& c : cases) {
        Taxesystem_Class t;
        int bad = -1;
        const QStringList lines{QStringLiteral("<Namn>Ny</>"), QStringLiteral("<Effektavgift>1;2;3;4;5</>"),
                                QString::fromUtf8(c.line)};
        EXPECT_FALSE(t.ReadTextLines(lines, &bad)) << c.line;
        EXPECT_EQ(bad, c.bad) << c.line;
        EXPECT_TRUE(t.sameData(standard)) << c.line;
        EXPECT_EQ(t.Namn, QStringLiteral("Standard taxa")) << c.line;
    }
    Taxesystem_Class t;
    int bad = -1;
    EXPECT_FALSE(t.LoadTextFile(QStringLiteral("/no/such/folder/taxa.xml"), &bad));
    EXPECT_EQ(bad, 0);
}

TEST(TariffFavourites, FifteenAtMostAndTheAddedOneIsTheTariffsFile)
{
    QTemporaryDir dir;
    Taxesystem_Class t;
    t.DrawFavorits(dir.path());
    for (int n = 1; n <= 15; ++n) {
        t.Namn = QStringLiteral("Taxa %1").arg(n);
        ASSERT_EQ(t.Favorits_Add(dir.path()), Taxesystem_Class::FavouriteAdd::Added) << n;
        // After an addition the tariff points at the favourite just written, numbered one above
        // the previous count.
        EXPECT_EQ(t.FileName, Taxesystem_Class::FavouritePath(dir.path(), n));
    }
    EXPECT_EQ(t.StandardTaxa_Antal, 15);
    EXPECT_EQ(t.FavoritNamn(15), QStringLiteral("Taxa 15"));
    // The limit is checked before anything is written, so no sixteenth file may appear.
    EXPECT_EQ(t.Favorits_Add(dir.path()), Taxesystem_Class::FavouriteAdd::Full);
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("Taxa_Fav_16.ftx"))));
}

TEST(TariffFavourites, RemovingOneMovesTheLaterOnesDown)
{
    QTemporaryDir dir;
    Taxesystem_Class t;
    t.DrawFavorits(dir.path());
    for (const char* name : {"A", "B", "C", "D"}) {
        t.Namn = QString::fromUtf8(name);
        t.Favorits_Add(dir.path());
    }
    // Numbers outside 1 to the count are refused without touching a file.
    EXPECT_FALSE(t.Favorits_Remove(5, dir.path()));
    EXPECT_FALSE(t.Favorits_Remove(0, dir.path()));
    EXPECT_EQ(t.StandardTaxa_Antal, 4);
    // Removing 2 renames file 3 to 2 and file 4 to 3, so C and D keep their order and number 4
    // becomes free.
    ASSERT_TRUE(t.Favorits_Remove(2, dir.path()));
    EXPECT_EQ(t.StandardTaxa_Antal, 3);
    EXPECT_EQ(t.FavoritNamn(1), QStringLiteral("A"));
    EXPECT_EQ(t.FavoritNamn(2), QStringLiteral("C"));
    EXPECT_EQ(t.FavoritNamn(3), QStringLiteral("D"));
    EXPECT_TRUE(t.FavoritNamn(4).isEmpty());
    EXPECT_FALSE(QFile::exists(Taxesystem_Class::FavouritePath(dir.path(), 4)));
    // Removing the last one leaves nothing to move.
    ASSERT_TRUE(t.Favorits_Remove(3, dir.path()));
    EXPECT_EQ(t.StandardTaxa_Antal, 2);
    EXPECT_EQ(t.FavoritNamn(2), QStringLiteral("C"));
}

TEST(TariffFavourites, AGapLeftByHandIsClosedInOrder)
{
    QTemporaryDir dir;
    // One line is enough here, because the list of favourites reads the name from the first line
    // only.
    WriteLines(Taxesystem_Class::FavouritePath(dir.path(), 1), {QStringLiteral("<Namn>Ett</>")});
    WriteLines(Taxesystem_Class::FavouritePath(dir.path(), 3), {QStringLiteral("<Namn>Tre</>")});
    Taxesystem_Class t;
    // Number 2 is missing, so file 3 is renamed to 3 - 1 = 2 when the folder is scanned.
    t.DrawFavorits(dir.path());
    EXPECT_EQ(t.StandardTaxa_Antal, 2);
    EXPECT_EQ(t.FavoritNamn(2), QStringLiteral("Tre"));
    EXPECT_TRUE(QFile::exists(Taxesystem_Class::FavouritePath(dir.path(), 2)));
    EXPECT_FALSE(QFile::exists(Taxesystem_Class::FavouritePath(dir.path(), 3)));
}

}  // namespace
}  // namespace kr7
