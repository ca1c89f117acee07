/*
 * Checks the zone-list file at two levels: the exact lines that FilingBatchList produces and takes
 * back in memory, and the open and save commands run against a temporary folder with scripted
 * dialog answers. The sample list and the helper that turns a list into bytes feed most of the
 * tests, which damage those bytes to reach the error paths. Messages are recognised by text
 * number, since the texts used here consist of little else.
 */
#include "project/zonelist/zone_list.h"

#include "core/base/errors.h"
#include "core/base/texts.h"
#include "core/files/typed_value_file.h"
#include "core/testing/scripted_prompt.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kr7::zonelist {
namespace {

using kr7::testing::ScriptedPrompt;

class NumberTexts : public Texts {
public:
    // Text 5108 becomes "T5108 "; the trailing space then stands between the number and the path
    // appended to it.
    QString Strings(int n) const override { return QStringLiteral("T%1 ").arg(n); }
};

QStringList linesOf(const QByteArray& bytes)
{
    QStringList lines = QString::fromLatin1(bytes).split(QStringLiteral("\r\n"));
    // Each line ends with a line break, so the split leaves an empty piece after the last one: 16
    // lines give 17 pieces.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// The list comes by value because FilingBatchList needs one it may change. The bytes are taken
// without a commit, so the file name plays no part.
QByteArray written(ZoneList list)
{
    ScriptedPrompt prompt;
    NumberTexts texts;
    TypedValueFile file(prompt, texts);
    file.openWrite(QStringLiteral("unused.krs"));
    EXPECT_EQ(FilingBatchList(file, 1, list), 1);
    return file.bytes();
}

ZoneList sample()
{
    ZoneList z;
    z.Kr_ZonAntalArea = 2;
    z.Kr_ZonAntalTime = 3;
    // The values depend on the indexes, so swapped indexes show up: element (1,2) is
    // "/proj/zon1_2.kr7" with Area 14.5 and Time 0.25. These fractions are exact in binary, which
    // allows comparing without a tolerance.
    for (int a = 0; a <= 2; ++a)
        for (int t = 0; t <= 3; ++t) {
            BatchFileEntry& e = z.Kr_BatchFiler(t, a);
            e.Filname = QStringLiteral("/proj/zon%1_%2.kr7").arg(t).arg(a);
            e.AreaSort = static_cast<std::int16_t>(a);
            e.Area = 12.5f + a;
            e.TimeSort = static_cast<std::int16_t>(t);
            e.Time = 0.25f * t;
            e.Satt = 1;
            // Area 1 has no FileId, which puts lines with an empty value in the middle of the file
            // and not just at its end.
            e.FileId = a == 1 ? QString() : QStringLiteral("id%1").arg(t);
            e.TotArea = 600.0f;
        }
    return z;
}

TEST(ZoneList, EmptyListStillHoldsOneElement)
{
    const QStringList lines = linesOf(written(ZoneList()));
    // Eight fixed lines plus eight for element (0,0), which the inclusive loops file even when
    // both counts are zero.
    ASSERT_EQ(lines.size(), 16);
    EXPECT_EQ(lines[0], QStringLiteral("FileType\tKRS0701"));
    EXPECT_EQ(lines[1], QStringLiteral("FileDate\t00:00:00"));
    EXPECT_EQ(lines[2], QStringLiteral("ProgramVersion\tKR70701"));
    EXPECT_EQ(lines[3], QStringLiteral("ProgramVersionSub\t0"));
    EXPECT_EQ(lines[4], QStringLiteral("LSumArea.value\t0"));
    EXPECT_EQ(lines[5], QStringLiteral("SumArea.Text\t0"));
    EXPECT_EQ(lines[6], QStringLiteral("Kr_ZonAntalArea\t0"));
    EXPECT_EQ(lines[7], QStringLiteral("Kr_ZonAntalTime\t0"));
    EXPECT_EQ(lines[8], QStringLiteral("Kr_BatchFiler(0,0).Filname\t"));
    EXPECT_EQ(lines[15], QStringLiteral("Kr_BatchFiler(0,0).TotArea\t0"));
}

TEST(ZoneList, LinesRunOverAreaOutsideAndTimeInside)
{
    const QStringList lines = linesOf(written(sample()));
    ASSERT_EQ(lines.size(), 8 + 8 * 4 * 3);
    EXPECT_EQ(lines[6], QStringLiteral("Kr_ZonAntalArea\t2"));
    // With four times per area, element (t, a) begins at index 8 + 8 * (4 * a + t): 16 for (1,0)
    // and 40 for (0,1). Area is the third line of an element, hence 10, and FileId the seventh,
    // hence 46.
    EXPECT_TRUE(lines[8].startsWith(QStringLiteral("Kr_BatchFiler(0,0).Filname\t")));
    EXPECT_TRUE(lines[16].startsWith(QStringLiteral("Kr_BatchFiler(1,0).Filname\t")));
    EXPECT_TRUE(lines[40].startsWith(QStringLiteral("Kr_BatchFiler(0,1).Filname\t")));
    EXPECT_EQ(lines[10], QStringLiteral("Kr_BatchFiler(0,0).Area\t12.5"));
    EXPECT_EQ(lines[46], QStringLiteral("Kr_BatchFiler(0,1).FileId\t"));
}

TEST(ZoneList, ReadBackByPositionWhateverTheKeys)
{
    const ZoneList z = sample();
    QByteArray bytes = written(z);
    // Every element key now differs from the one the reader passes, so the read can succeed only
    // if keys are not compared.
    bytes.replace("Kr_BatchFiler", "Other");
    ScriptedPrompt prompt;
    NumberTexts texts;
    TypedValueFile file(prompt, texts);
    file.openReadBytes(bytes);
    ZoneList back;
    // This element lies outside the counts in the file, and its name must survive the read.
    back.Kr_BatchFiler(7, 10).Filname = QStringLiteral("beyond");
    EXPECT_EQ(FilingBatchList(file, 2, back), 1);
    EXPECT_EQ(back.Kr_ZonAntalArea, 2.0f);
    EXPECT_EQ(back.Kr_ZonAntalTime, 3);
    for (int a = 0; a <= 2; ++a)
        for (int t = 0; t <= 3; ++t)
            EXPECT_EQ(back.Kr_BatchFiler(t, a), z.Kr_BatchFiler(t, a));
    EXPECT_EQ(back.Kr_BatchFiler(7, 10).Filname, QStringLiteral("beyond"));
}

TEST(ZoneList, SaveAndOpenThroughTheDialogs)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("zoner.krs"));
    ScriptedPrompt prompt;
    NumberTexts texts;
    prompt.file(path);
    EXPECT_EQ(SaveBatchList(sample(), prompt, texts, texts, dir.path()), path);
    // The one prompt is the save dialog itself, recorded under its title. The file is new, so no
    // replace question follows.
    ASSERT_EQ(prompt.shown().size(), 1u);
    EXPECT_EQ(prompt.shown()[0].text, QStringLiteral("T7487 "));

    ZoneList list;
    prompt.file(path);
    EXPECT_EQ(OpenBatchList(list, prompt, texts, texts, dir.path()), path);
    EXPECT_EQ(list, sample());

    // Cancel changes nothing.
    prompt.file(std::nullopt);
    EXPECT_EQ(OpenBatchList(list, prompt, texts, texts, dir.path()), QString());
    EXPECT_EQ(list, sample());
}

TEST(ZoneList, MissingOrDamagedFileLeavesTheListUnchanged)
{
    QTemporaryDir dir;
    ScriptedPrompt prompt;
    NumberTexts texts;
    ZoneList list = sample();
    const QString missing = dir.filePath(QStringLiteral("saknas.krs"));
    prompt.file(missing);
    OpenBatchList(list, prompt, texts, texts, dir.path());
    // OpenBatchList finds the file missing before it calls ReadBatchList, so its own text 5108
    // appears and not 9200.
    EXPECT_TRUE(prompt.showed(QStringLiteral("T5108 ") + missing));
    EXPECT_EQ(list, sample());

    // A file that ends within the elements: the end-of-file question, then the damage message.
    QByteArray bytes = written(sample());
    const QString cut = dir.filePath(QStringLiteral("kort.krs"));
    QFile f(cut);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Half of the bytes still holds the head and both counts, so the reading breaks off among the
    // elements.
    f.write(bytes.left(bytes.size() / 2));
    f.close();
    // Starting from a default list makes any element carried over from the partial read visible.
    ZoneList other;
    prompt.clear();
    prompt.file(cut).answer(Answer::No);
    OpenBatchList(other, prompt, texts, texts, dir.path());
    EXPECT_TRUE(prompt.showed(QStringLiteral("T9601 ") + cut));
    EXPECT_EQ(other, ZoneList());

    // Counts beyond the list.
    ZoneList big = sample();
    big.Kr_ZonAntalTime = 3;
    QByteArray tooMany = written(big);
    // The last time index is 7. The file still holds 12 elements, so the loop gets to t = 8 and
    // raises the error there before the lines run out.
    tooMany.replace("Kr_ZonAntalTime\t3", "Kr_ZonAntalTime\t9");
    const QString wide = dir.filePath(QStringLiteral("bred.krs"));
    QFile g(wide);
    ASSERT_TRUE(g.open(QIODevice::WriteOnly));
    g.write(tooMany);
    g.close();
    prompt.clear();
    prompt.file(wide);
    OpenBatchList(other, prompt, texts, texts, dir.path());
    EXPECT_TRUE(prompt.showed(QStringLiteral("T9601 ") + wide));
    EXPECT_EQ(other, ZoneList());

    // An area count that is no number of the Integer's range.
    for (const char* count : {"1e30", "-1e30", "3e9", "40000"}) {
        QByteArray odd = written(sample());
        // The largest 16-bit count is 32767: 40000 lies just beyond it, 3e9 is too large for a
        // signed 32-bit number as well, and 1e30 is far out on either side.
        odd.replace("Kr_ZonAntalArea\t2", QByteArray("Kr_ZonAntalArea\t") + count);
        const QString path = dir.filePath(QStringLiteral("udda.krs"));
        QFile h(path);
        ASSERT_TRUE(h.open(QIODevice::WriteOnly));
        h.write(odd);
        h.close();
        prompt.clear();
        prompt.file(path).answer(Answer::No);
        // A filled list is used here, so that a list emptied by the failed read would be noticed
        // too.
        ZoneList kept = sample();
        OpenBatchList(kept, prompt, texts, texts, dir.path());
        EXPECT_TRUE(prompt.showed(QStringLiteral("T9601 ") + path)) << count;
        EXPECT_EQ(kept, sample()) << count;
    }
}

TEST(ZoneList, ANameWithoutExtensionIsTheZoneListFileOfThatName)
{
    QTemporaryDir dir;
    const QString typed = dir.filePath(QStringLiteral("zoner"));
    const QString file = typed + QStringLiteral(".krs");
    ScriptedPrompt prompt;
    NumberTexts texts;
    prompt.file(typed);
    EXPECT_EQ(SaveBatchList(sample(), prompt, texts, texts, dir.path()), file);
    EXPECT_TRUE(QFile::exists(file));
    EXPECT_FALSE(QFile::exists(typed));
    ASSERT_EQ(prompt.shown().size(), 1u);
    // Both dialogs offer the zone-list files and all files, and propose "*.krs".
    const QStringList choices = prompt.shown()[0].choices;
    ASSERT_EQ(choices.size(), 2);
    EXPECT_EQ(choices[0], QStringLiteral("*.krs"));
    // The double spaces come from the space that ends each test text and the one in front of the
    // bracket.
    EXPECT_EQ(choices[1], QStringLiteral("KR⁷ T7489  (*.krs);;T7490  (*.*)"));

    // Saving the same name again asks before the file is replaced; No writes nothing.
    ZoneList changed = sample();
    // The changed name would show in the last comparison if the refused save had written anything.
    changed.Kr_BatchFiler(0, 0).Filname = QStringLiteral("annan.kr7");
    prompt.clear();
    prompt.file(typed).answer(Answer::No);
    // Refusing the replacement gives an empty path, just as cancelling the dialog does.
    EXPECT_EQ(SaveBatchList(changed, prompt, texts, texts, dir.path()), QString());
    EXPECT_TRUE(prompt.showed(QStringLiteral("T2359")));

    ZoneList list;
    prompt.clear();
    prompt.file(typed);
    // Only "zoner" is typed, yet the path returned carries the extension, and the contents are
    // those of the first save.
    EXPECT_EQ(OpenBatchList(list, prompt, texts, texts, dir.path()), file);
    EXPECT_EQ(prompt.shown()[0].choices, choices);
    EXPECT_EQ(list, sample());
}

TEST(ZoneList, CopyArray2DCopiesEveryElement)
{
    const ZoneList z = sample();
    // CopyArray2D writes up to element (7, 10), so the destination needs these bounds beforehand.
    // The comparison also covers the elements beyond the sample's counts.
    BatchFileArray copy{{0, 7}, {0, 10}};
    CopyArray2D(copy, z.Kr_BatchFiler);
    EXPECT_EQ(copy, z.Kr_BatchFiler);
}

}  // namespace
}  // namespace kr7::zonelist
