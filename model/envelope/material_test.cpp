/*
 * Exercises the material library through its built-in list, its two text layouts and its storing
 * and finding of files, and the binary record of a single layer. A file's first line is a count
 * whose sign tells the layouts apart: negative for the current tab-separated one, positive or zero
 * for the older comma-separated one. Material text is fed either straight from memory with
 * loadText or through real files in temporary folders. Entry -1 stands in front of the counted
 * materials, so a count of n covers entries -1 to n - 1.
 */
#include "model/envelope/material.h"

#include "core/base/errors.h"
#include "core/testing/disk_full.h"
#include "core/testing/paths.h"
#include "model/envelope/test_support.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace kr7::envelope;
using kr7::BinaryFile;
using kr7::DataFolders;
using kr7::envelope::testing::readFrom;
using kr7::envelope::testing::TableTexts;
using kr7::envelope::testing::written;

namespace {

// The buffer works on a local copy because QBuffer takes a pointer to a byte array it may change,
// while the text here is const. The copy has to outlive the buffer, so it is declared first.
bool loadText(Material& m, const QByteArray& text)
{
    QByteArray copy = text;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    return m.load2012(buffer);
}

// Numbers in the current layout are given with the system's decimal sign, so a test line with
// fractions is built through this to read the same under a comma locale as under a point locale.
QString dec(const char* pointText)
{
    return QString::fromLatin1(pointText).replace('.', QLocale::system().decimalPoint());
}

}  // namespace

TEST(MaterialLibrary, BuiltInList)
{
    TableTexts texts;
    Material m;
    // Slot 45 lies beyond the built-in list. Initialize clears slots 39 and 40 just after the list
    // but leaves this one alone, as the checks below show.
    m.Lists(45)->Name = "kept";
    m.Initialize(texts);
    EXPECT_EQ(m.NrOfMaterial, 39);
    EXPECT_EQ(m.Lists(-1)->Name, "#675");
    EXPECT_EQ(m.Lists(-1)->Types, -1);
    EXPECT_FLOAT_EQ(m.Lists(-1)->Thickness, 10);
    EXPECT_EQ(m.Lists(38)->Name, "#1399");
    // The quotient is formed in double and narrowed once, so the exact comparison needs the same
    // steps here.
    EXPECT_EQ(m.Lists(2)->Lambda, static_cast<float>(7.7 / 2));
    EXPECT_EQ(m.Lists(25)->Lambda, 3.0f);
    EXPECT_FLOAT_EQ(m.Lists(9)->Thickness, 16);
    EXPECT_TRUE(m.Lists(39)->Name.isEmpty());
    EXPECT_TRUE(m.Lists(40)->Name.isEmpty());
    EXPECT_EQ(m.Lists(45)->Name, "kept");
    // Valid indexes run from -1 to 250, so 251 is the first one past the end.
    EXPECT_THROW(m.Lists(251), kr7::SubscriptError);
}

// Colours and patterns beyond their whole-number types stop the line's reading like any other bad
// field, in both layouts.
TEST(MaterialLibrary, NumbersBeyondTheirTypesStopTheEntry)
{
    // 2147483648 is 2^31, one more than a signed 32-bit integer can hold.
    for (const char* big : {"1e30", "-1e30", "nan", "inf", "2147483648"}) {
        SCOPED_TRACE(big);
        MaterialSpec s;
        s.BaseColor = 7;
        s.FrontColor = 8;
        // The fields are number, name, type, conductivity, thickness, base colour, front colour
        // and pattern. The bad base colour stops the reading there, so the good 9 after it is not
        // taken and FrontColor stays 8.
        s.loadLine(QString("3\tX\t0\t1\t2\t%1\t9\t1").arg(big));
        EXPECT_EQ(s.BaseColor, 7);
        EXPECT_EQ(s.FrontColor, 8);
        // With the bad value in the last field, both colours before it have already been taken,
        // and only the pattern keeps its old value.
        s.loadLine(QString("3\tX\t0\t1\t2\t5\t9\t%1").arg(big));
        EXPECT_EQ(s.BaseColor, 5);
        EXPECT_EQ(s.FrontColor, 9);
        EXPECT_EQ(s.Pattern, 0);
    }
    Material m;
    // The entry stops at its colour, but the file as a whole still counts as read.
    EXPECT_TRUE(loadText(m, "1\r\nHeader\r\n\"Tom\",-1,0,10,1e30,0,0\r\n"));
    EXPECT_EQ(m.Lists(-1)->BaseColor, 0);
}

TEST(MaterialLibrary, ColourNames)
{
    for (const char* n : {"red", "Red", "RED"})
        EXPECT_EQ(MaterialSpec::LongOfColorName(n), 255);
    // Red is the lowest byte, then green, then blue: 255 * 256 + 255 * 65536 = 16776960.
    EXPECT_EQ(MaterialSpec::LongOfColorName("CYAN"), 16776960);
    EXPECT_EQ(MaterialSpec::LongOfColorName("lightblue"), 16776960);
    EXPECT_EQ(MaterialSpec::LongOfColorName("MAGENTA"), MaterialSpec::LongOfColorName("purple"));
    // Case is ignored but a trailing space is not, and a name that is not found gives 0.
    EXPECT_EQ(MaterialSpec::LongOfColorName("ORANGE "), 0);
    EXPECT_EQ(MaterialSpec::LongOfColorName("BROWN"), 128 + 256 * 64 + 65536 * 64);
}

TEST(MaterialLibrary, ShortCurrentLayoutLineKeepsThicknessAndClearsColours)
{
    MaterialSpec s;
    s.Thickness = 55;
    s.BaseColor = 7;
    s.FrontColor = 8;
    // The line ends right after its thickness. The conductivity is taken, but the thickness stays
    // 55 rather than becoming 100, and both colours go to 0.
    s.loadLine("3\tTegel\t0\t" + dec("0.6000") + "\t" + dec("100.00"));
    EXPECT_EQ(s.Name, "Tegel");
    EXPECT_FLOAT_EQ(s.Lambda, 0.6f);
    EXPECT_FLOAT_EQ(s.Thickness, 55);
    EXPECT_EQ(s.BaseColor, 0);
    EXPECT_EQ(s.FrontColor, 0);
    s.loadLine("3\tX\tkind\t1\t2\t3\t4\t5");  // stops at the kind; the rest keeps its values
    EXPECT_EQ(s.Name, "X");
    EXPECT_FLOAT_EQ(s.Lambda, 0.6f);
}

TEST(MaterialLibrary, CurrentLayoutRoundTripsThroughStore)
{
    TableTexts texts;
    Material m;
    m.Initialize(texts);
    m.Lists(4)->BaseColor = 65535;
    m.Lists(4)->Pattern = 3;
    QTemporaryDir dir;
    const DataFolders folders{dir.filePath("installed"), dir.filePath("user")};
    // The user folder does not exist yet, so store has to create it. The language Swedish appears
    // in the file name as Svenska.
    ASSERT_TRUE(m.store(true, folders, "Swedish", texts));
    ASSERT_TRUE(QFile::exists(dir.filePath("user/Material II [Svenska].KRI")));
    Material back;
    ASSERT_TRUE(back.loadLibrary(folders, "Swedish"));
    EXPECT_EQ(back.NrOfMaterial, 39);
    EXPECT_EQ(back.Lists(4)->Name, "#1365");
    EXPECT_EQ(back.Lists(4)->BaseColor, 65535);
    EXPECT_EQ(back.Lists(4)->Pattern, 3);
    // The value has been through text, so it is compared with a tolerance, unlike the exact check
    // on the built-in list.
    EXPECT_FLOAT_EQ(back.Lists(2)->Lambda, 3.85f);
    EXPECT_EQ(back.Lists(-1)->Types, -1);
    // Nothing is written while the library is unchanged.
    QTemporaryDir other;
    EXPECT_TRUE(m.store(false, DataFolders{other.path(), other.path()}, "English", texts));
    EXPECT_FALSE(QFile::exists(other.filePath("Material II [English].KRI")));
}

TEST(MaterialLibrary, AFullDiskKeepsTheOldLibraryAndReportsTheFailure)
{
    TableTexts texts;
    Material m;
    m.Initialize(texts);
    QTemporaryDir dir;
    const QString path = dir.filePath("Material II [Svenska].KRI");
    // The old content need not be a readable library, since the test compares nothing but its
    // bytes.
    const QByteArray old(3000, 'o');
    ASSERT_TRUE(kr7::testing::putFileBytes(path, old));
    {
        // The simulated full disk lasts until the end of this block, so the checks after it run
        // with normal file access again.
        kr7::testing::DiskFull disk(100);
        ASSERT_TRUE(disk.active());
        EXPECT_FALSE(m.store(true, DataFolders{{}, dir.path()}, "Swedish", texts));
    }
    EXPECT_EQ(kr7::testing::fileBytes(path), old);
    // A single file means that the failed attempt left no partial file beside the old library.
    EXPECT_EQ(kr7::testing::filesIn(dir.path()).size(), 1);
}

// The installed library is only read: a changed library goes into the user's folder, which is read
// first from then on, and a read-only installed folder is no hindrance.
TEST(MaterialLibrary, AChangedLibraryIsStoredInTheUsersFolder)
{
    TableTexts texts;
    QTemporaryDir dir;
    const DataFolders folders{dir.filePath("installed"), dir.filePath("user")};
    ASSERT_TRUE(QDir().mkpath(folders.installed));
    Material shipped;
    shipped.Initialize(texts);
    // Passing the installed folder in the place of the user's folder makes store put the starting
    // library there.
    ASSERT_TRUE(shipped.store(true, DataFolders{{}, folders.installed}, "Swedish", texts));
    const QStringList installed = kr7::testing::folderSnapshot(folders.installed);
    kr7::testing::setTreeWritable(folders.installed, false);

    Material m;
    ASSERT_TRUE(m.loadLibrary(folders, "Swedish"));
    m.Lists(4)->Name = "Egen betong";
    EXPECT_TRUE(m.store(true, folders, "Swedish", texts));
    // Write access is given back before the test ends, since QTemporaryDir has to delete this tree
    // in its destructor.
    kr7::testing::setTreeWritable(folders.installed, true);
    EXPECT_EQ(kr7::testing::folderSnapshot(folders.installed), installed);
    EXPECT_TRUE(QFile::exists(dir.filePath("user/Material II [Svenska].KRI")));
    Material back;
    ASSERT_TRUE(back.loadLibrary(folders, "Swedish"));
    EXPECT_EQ(back.Lists(4)->Name, "Egen betong");
}

TEST(MaterialLibrary, OlderItemLayout)
{
    Material m;
    // A quoted colour is looked up as a name and an unquoted one is read as a number: "RED" gives
    // 255, plain 255 gives 255, and "255" in quotes matches no name and gives 0. The comma inside
    // the quoted header must not split it.
    const QByteArray text =
        "1\r\n\"Header, with a comma\"\r\n"
        "\"Tom\",-1,0,10,\"RED\",0,0\r\n"
        "\"Betong\",0,1.7,100,255,\"255\",2\r\n";
    EXPECT_TRUE(loadText(m, text));
    EXPECT_EQ(m.NrOfMaterial, 1);
    EXPECT_EQ(m.Lists(-1)->BaseColor, 255);
    EXPECT_EQ(m.Lists(0)->Name, "Betong");
    EXPECT_FLOAT_EQ(m.Lists(0)->Lambda, 1.7f);
    EXPECT_EQ(m.Lists(0)->BaseColor, 255);
    EXPECT_EQ(m.Lists(0)->FrontColor, 0);  // a quoted number is a name
    EXPECT_EQ(m.Lists(0)->Pattern, 2);
}

TEST(MaterialLibrary, CountsAndEarlyEnd)
{
    TableTexts texts;
    Material m;
    m.Initialize(texts);
    // A count of 0 still reads one entry, the one at -1.
    EXPECT_TRUE(loadText(m, "0\r\nHeader\r\n\"Tom\",-1,0,10,0,0,0\r\n"));
    EXPECT_EQ(m.Lists(-1)->Name, "Tom");
    m.Initialize(texts);
    // The count promises 39 materials but two lines follow, for entries -1 and 0. NrOfMaterial
    // still comes from the count.
    EXPECT_TRUE(loadText(m, "-39\r\nHeader\r\n-1\tA\t0\t1\t1\t0\t0\t0\r\n0\tB\t0\t1\t1\t0\t0\t0\r\n"));
    EXPECT_EQ(m.NrOfMaterial, 39);
    EXPECT_EQ(m.Lists(0)->Name, "B");
    EXPECT_EQ(m.Lists(1)->Name, "#1362");  // the file ended early: built-in values stay
    EXPECT_FALSE(loadText(m, "x\r\n"));
}

// A count beyond the 251 slots is refused before anything changes: the list stays as it was, and a
// later store() writes it instead of running past the slots.
TEST(MaterialLibrary, ACountBeyondTheSlotsIsRefusedWithoutChange)
{
    TableTexts texts;
    for (const int count : {252, 300}) {
        for (const bool current : {true, false}) {
            SCOPED_TRACE(::testing::Message() << count << (current ? " current" : " item layout"));
            // The sign picks the layout, so both readers are tried with the same oversized counts.
            QByteArray many = QByteArray::number(current ? -count : count) + "\r\nHeader\r\n";
            for (int i = -1; i < count - 1; ++i)
                many += current ? QByteArray::number(i) + "\tM\t0\t1\t1\t0\t0\t0\r\n"
                                : QByteArray("\"M\",0,1,1,0,0,0\r\n");
            QTemporaryDir dir;
            QFile file(dir.filePath("Material II [Svenska].KRI"));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(many);
            file.close();

            Material m;
            m.Initialize(texts);
            const DataFolders folders{dir.path(), dir.path()};
            if (current)
                EXPECT_FALSE(m.loadLibrary(folders, "Swedish"));
            else
                EXPECT_FALSE(loadText(m, many));
            EXPECT_EQ(m.NrOfMaterial, 39);
            EXPECT_EQ(m.Lists(0)->Name, "#1361");
            // The refused file lies in this same folder, so store replaces it, and the reload
            // below must find the 39 built-in materials.
            EXPECT_NO_THROW(EXPECT_TRUE(m.store(true, folders, "Swedish", texts)));
            Material back;
            EXPECT_TRUE(back.loadLibrary(folders, "Swedish"));
            EXPECT_EQ(back.NrOfMaterial, 39);
        }
    }
    Material full;
    // 251 is the largest count accepted. It takes 252 lines, because entry -1 comes on top of
    // materials 0 to 250.
    QByteArray most = "-251\r\nHeader\r\n";
    for (int i = -1; i <= 250; ++i)
        most += QByteArray::number(i) + "\tM\t0\t1\t1\t0\t0\t0\r\n";
    EXPECT_TRUE(loadText(full, most));
    EXPECT_EQ(full.Lists(250)->Name, "M");
}

TEST(MaterialLibrary, ShippedLibrariesReadCompletely)
{
    for (const char* language : {"Swedish", "English"}) {
        Material m;
        ASSERT_TRUE(m.loadLibrary(DataFolders{kr7::testing::sourcePath("data/Material_Descript"), {}}, language))
            << language;
        EXPECT_GE(m.NrOfMaterial, 40);
        EXPECT_EQ(m.Lists(-1)->Types, -1);
        for (int i = 0; i < m.NrOfMaterial; ++i) {
            EXPECT_FALSE(m.Lists(i)->Name.isEmpty()) << i;
            EXPECT_GT(m.Lists(i)->Lambda, 0) << i;
        }
        EXPECT_FLOAT_EQ(m.Lists(1)->Lambda, 1.7f);
    }
}

TEST(MaterialLibrary, LayerRecordIsTenBytes)
{
    LagerMaterialTyp layer;
    layer.nr = 5;
    layer.Tjocklek = 0.13f;
    layer.Editerad = true;
    layer.Exist = true;
    // nr and Tjocklek take the first six bytes. The two flags fill the last four, and true is
    // stored with all bits set.
    const QByteArray bytes = written([&](BinaryFile& f) { EXPECT_TRUE(layer.Save(f)); });
    ASSERT_EQ(bytes.size(), 10);
    LagerMaterialTyp back;
    readFrom(bytes, [&](BinaryFile& f) { EXPECT_TRUE(back.load(f)); });
    EXPECT_EQ(back.nr, 5);
    EXPECT_FLOAT_EQ(back.Tjocklek, 0.13f);
    EXPECT_TRUE(back.Editerad);
    EXPECT_EQ(bytes.mid(6, 4), QByteArray("\xFF\xFF\xFF\xFF", 4));
    // Five bytes end inside the record, and load reports that by returning false.
    readFrom(bytes.left(5), [&](BinaryFile& f) { EXPECT_FALSE(back.load(f)); });
}
