// The horizon as data: its parts, reset and copy, the sky view its parts leave, the spread of its
// factors over outdoor temperatures and its file section.
#include "model/shading/shading_factor.h"
#include "model/shading/horizon_file.h"

#include "core/base/errors.h"
#include "core/base/texts.h"
#include "core/files/binary_file.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

namespace kr7 {
namespace {

// Answers one text number with a fixed word and any other with an empty string, so the name of a
// reset part can be checked exactly without a language file.
class PartTexts : public Texts {
public:
    QString Strings(int n) const override { return n == shading::PartNameText ? QStringLiteral("Del") : QString(); }
};

// Builds an obstruction with the same edges and opacity at both ends, so the linear course between
// them is constant and the expected sky cells can be worked out by hand. nr stays 0 because
// AddPart gives the number.
ShadingFactorData part(float lo, float hi, float top, float bottom, float opacity)
{
    ShadingFactorData p;
    p.AngleLow = lo;
    p.AngleHigh = hi;
    p.TopAngleLow = p.TopAngleHigh = top;
    p.BottomAngleLow = p.BottomAngleHigh = bottom;
    p.OpacTopAngleLow = p.OpacTopAngleHigh = p.OpacBottomAngleLow = p.OpacBottomAngleHigh = opacity;
    return p;
}

// Starting point of most tests. It differs from a newly constructed horizon: part 0 spans
// -180..180 with opacity 1, the sky view is 1 and SFT is 0.
ShadingFactor resetHorizon()
{
    ShadingFactor h;
    h.Reset(PartTexts());
    return h;
}

QByteArray sectionOf(const ShadingFactor& h)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    BinaryFile f(&buffer);
    h.Save(f);
    return bytes;
}

// Takes the bytes by value because QBuffer needs a modifiable array. The caller's section stays as
// it was and can be used for another case.
void loadSection(ShadingFactor& h, QByteArray bytes)
{
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    BinaryFile f(&buffer);
    h.load(f);
}

TEST(Horizon, NewAndResetStates)
{
    ShadingFactor h;
    EXPECT_EQ(h.NrOfPart(), 0);
    EXPECT_EQ(h.Part(0).AngleHigh, 0.0f);
    EXPECT_EQ(h.Part(0).OpacTopAngleLow, 0.0f);
    EXPECT_EQ(h.SkyView(180, 10), 0.0f);
    EXPECT_EQ(h.SFT(1, 2, -40), 1.0f);
    EXPECT_EQ(h.ShadingFactors(2, 4, 1), 1.0f);
    EXPECT_EQ(h.WorkingMode, 1);
    EXPECT_TRUE(h.DLL);

    // Neither value is the default, so the checks after Reset show that it keeps them rather than
    // setting them anew.
    h.WorkingMode = 5;
    h.DLL = false;
    h.AddPart(part(-10, 10, 20, 0, 1));
    h.Reset(PartTexts());
    EXPECT_EQ(h.NrOfPart(), 0);
    EXPECT_EQ(h.Name, QStringLiteral("Horizont"));
    EXPECT_EQ(h.Part(0).Name, QStringLiteral("Del - 0"));
    EXPECT_EQ(h.Part(0).AngleLow, -180.0f);
    EXPECT_EQ(h.Part(0).AngleHigh, 180.0f);
    EXPECT_EQ(h.Part(0).OpacBottomAngleHigh, 1.0f);
    EXPECT_EQ(h.SFT(1, 2, -40), 0.0f);
    EXPECT_EQ(h.SkyView(0, 0), 1.0f);
    EXPECT_EQ(h.Actual, 1);
    EXPECT_EQ(h.WorkingMode, 5);
    EXPECT_FALSE(h.DLL);
}

// Index and nr are separate things: deleting part 2 of 1..3 moves the third part to index 2, while
// its nr stays 3. Code that looks up a part by nr after a deletion would hit the wrong one.
TEST(Horizon, PartsAreAddedAndDeletedInPlace)
{
    ShadingFactor h = resetHorizon();
    for (int i = 1; i <= 3; ++i) {
        auto p = part(i, i + 1, 5, 0, 1);
        p.Name = QString::number(i);
        h.AddPart(p);
    }
    EXPECT_EQ(h.NrOfPoint, 3.0f);
    EXPECT_EQ(h.Part(3).nr, 3);

    h.DelPart(0);   // the base part stays
    h.DelPart(4);   // no such part
    EXPECT_EQ(h.NrOfPart(), 3);
    h.DelPart(2);
    ASSERT_EQ(h.NrOfPart(), 2);
    EXPECT_EQ(h.Part(1).Name, QStringLiteral("1"));
    EXPECT_EQ(h.Part(2).Name, QStringLiteral("3"));
    EXPECT_EQ(h.Part(2).nr, 3);  // not renumbered
    // Removes the last part, where nothing has to move down. Index 2 must then be refused, not
    // answered with the old contents.
    h.DelPart(2);
    EXPECT_EQ(h.NrOfPart(), 1);
    EXPECT_THROW(h.Part(2), SubscriptError);

    ShadingFactor only = resetHorizon();
    only.DelPart(1);
    EXPECT_EQ(only.NrOfPart(), 0);
}

TEST(Horizon, The258thPartIsRefusedAndNothingChanges)
{
    ShadingFactor h = resetHorizon();
    // With the base part, 256 additions fill the indices 0..256, which makes 257 parts. The next
    // one would need index 257.
    for (int i = 1; i <= 256; ++i)
        h.AddPart(part(0, 1, 1, 0, 1));
    EXPECT_EQ(h.NrOfPoint, 256.0f);
    EXPECT_THROW(h.AddPart(part(0, 1, 1, 0, 1)), SubscriptError);
    EXPECT_EQ(h.NrOfPoint, 256.0f);
    EXPECT_EQ(h.NrOfPart(), 256);
}

// The target starts with more parts than the source, 9 against 5, so the copy has to drop the
// surplus as well as overwrite. A leftover part would still answer at index 6.
TEST(Horizon, ACopyOwnsItsParts)
{
    ShadingFactor source = resetHorizon();
    for (int i = 1; i <= 5; ++i)
        source.AddPart(part(i, i + 2, 10, 0, 1));
    source.ShadingFactors(1, 1, 1) = 0.5f;
    source.SkyView(10, 10) = 0.25f;
    ShadingFactor target = resetHorizon();
    for (int i = 1; i <= 9; ++i)
        target.AddPart(part(-i, 0, 3, 0, 1));
    target.CopyOf(source);
    ASSERT_EQ(target.NrOfPart(), 5);
    EXPECT_THROW(target.Part(6), SubscriptError);
    EXPECT_EQ(target.Part(4).AngleLow, 4.0f);
    EXPECT_EQ(target.ShadingFactors(1, 1, 1), 0.5f);
    EXPECT_EQ(target.SkyView(10, 10), 0.25f);
    // Writes through the copy and then looks at the source, whose 10 would turn into 77 if the two
    // shared their parts.
    target.Part(1).TopAngleLow = 77;
    EXPECT_EQ(source.Part(1).TopAngleLow, 10.0f);
}

// Turns are taken one at a time: 725 becomes 365, still above 360, and then 5, while -190 becomes
// 170. The line continues past its points, so x = 15 on 0..10 gives 15, and two points on one x
// give the first y, 7.
TEST(HorizonPart, AngleAndLineHelpers)
{
    EXPECT_EQ(NoNegAngle(-190, 0, 360), 170.0f);
    EXPECT_EQ(NoNegAngle(360, 0, 360), 360.0f);
    EXPECT_EQ(NoNegAngle(725, 0, 360), 5.0f);
    EXPECT_EQ(LineRegression(5, 0, 10, 2, 2), 2.0f);
    EXPECT_EQ(LineRegression(15, 0, 10, 0, 10), 15.0f);
    EXPECT_EQ(LineRegression(3, 4, 4, 7, 9), 7.0f);
}

// The sky-view cells a single part leaves, on an open grid.
struct SkyCase {
    // Handed to SCOPED_TRACE, so that a failure names its case in the table.
    const char* what;
    ShadingFactorData part;
    // The column is the direction + 180 and the row the elevation: direction -10 is column 170,
    // direction 10 column 190.
    int column, row;
    float expected;
};

TEST(HorizonPart, PartsTakeTheirShareOfTheSky)
{
    auto halfOpaque = part(-10, 10, 20, 0, 0.5f);
    // Starts at column 169.5, so it covers half of column 169 and leaves 0.5 of the sky there.
    auto wider = part(-10.5f, 10, 20, 0, 1);
    // Both edges lie between 10 and 11 degrees. Such a part takes nothing out of row 10, which the
    // case below expects to stay at 1.
    auto thin = part(-10, 10, 10.8f, 10.2f, 1);
    // The end column 190 and the top row 20 belong to the part, while row 21 and column 191 are
    // untouched. The base part after a reset has opacity 1 but height 0, and therefore takes
    // nothing.
    const SkyCase cases[] = {
        {"inside", part(-10, 10, 20, 0, 1), 170, 0, 0.0f},
        {"last column and top row", part(-10, 10, 20, 0, 1), 190, 20, 0.0f},
        {"above the top", part(-10, 10, 20, 0, 1), 180, 21, 1.0f},
        {"beside the part", part(-10, 10, 20, 0, 1), 191, 5, 1.0f},
        {"half of column 169", wider, 169, 5, 0.5f},
        {"half opaque", halfOpaque, 180, 5, 0.5f},
        {"within one degree", thin, 180, 10, 1.0f},
        {"base part after a reset", resetHorizon().Part(0), 0, 0, 1.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Array<float, 2> sky({0, 360}, {0, 90});
        sky.fill(1.0f);
        // SetSky stores clamped values back into the part, so it runs on a copy; the cases are
        // const.
        auto p = c.part;
        p.SetSky(sky);
        EXPECT_NEAR(sky(c.column, c.row), c.expected, 1e-6);
    }
}

// Shares are subtracted, not multiplied: two half-opaque parts leave 1 - 0.5 - 0.5 = 0, where a
// product would leave 0.25.
TEST(HorizonPart, PartsAddUpAndOpacitiesAreClamped)
{
    Array<float, 2> sky({0, 360}, {0, 90});
    sky.fill(1.0f);
    auto p = part(-10, 10, 20, 0, 0.5f);
    p.SetSky(sky);
    p.SetSky(sky);
    EXPECT_EQ(sky(180, 5), 0.0f);

    auto strong = part(-10, 10, 20, 0, 1.7f);
    // The cells here are already used up by the two calls above, so this call is only about the
    // opacity written back as 1.
    strong.SetSky(sky);
    EXPECT_EQ(strong.OpacTopAngleLow, 1.0f);

    // A fully blocked horizon: the base part up to 90 degrees takes every cell.
    ShadingFactor blocked = resetHorizon();
    // Opacity 1 and lower edge 0 come from the reset, so raising the top at both ends is enough to
    // close the whole grid.
    blocked.Part(0).TopAngleLow = blocked.Part(0).TopAngleHigh = 90;
    blocked.RebuildSkyView();
    for (int c : {0, 90, 180, 360})
        for (int r : {0, 45, 90})
            EXPECT_EQ(blocked.SkyView(c, r), 0.0f) << c << " " << r;
}

TEST(Horizon, FactorsSpreadOverOutdoorTemperatures)
{
    ShadingFactor h = resetHorizon();
    h.ShadingFactors(1, 1, 2) = 0.2f;  // winter
    h.ShadingFactors(1, 1, 1) = 0.8f;  // summer
    Array<float, 2> K({0, 2}, {-100, 100});

    // Everything at one class: the colder classes are winter, the class itself and the warmer summer.
    K(1, -5) = 10;
    K(2, -5) = 30;
    // The running share is 0 of 40 at class -6, which gives the winter factor 0.2, and 40 of 40 at
    // class -5, which gives the summer factor 0.8.
    ASSERT_TRUE(h.TempDistrube_SFT(K));
    EXPECT_EQ(h.SFT(1, 1, -6), 0.2f);
    EXPECT_EQ(h.SFT(1, 1, -5), 0.8f);
    EXPECT_EQ(h.SFT(1, 1, 100), 0.8f);

    // Five equal classes: a fifth is winter, four fifths summer, half the mean.
    K.fill(0);
    // Classes 0..9 hold 1 each, so the share at class t is (t + 1) / 10. At class 4 it is 0.5, and
    // the factor is 0.2 + 0.6 * (0.5 - 0.2) / 0.6 = 0.5.
    for (int t = 0; t <= 9; ++t)
        K(1, t) = 1;
    ASSERT_TRUE(h.TempDistrube_SFT(K));
    EXPECT_EQ(h.SFT(1, 1, 1), 0.2f);         // 2 of 10
    EXPECT_NEAR(h.SFT(1, 1, 4), 0.5f, 1e-6);  // 5 of 10
    EXPECT_EQ(h.SFT(1, 1, 7), 0.8f);         // 8 of 10

    // Partial sums are rounded: 0.3 + 0.3 counts as 1.
    K.fill(0);
    K(1, 0) = 0.3f;
    K(2, 0) = 0.3f;
    ASSERT_TRUE(h.TempDistrube_SFT(K));
    EXPECT_EQ(h.SFT(1, 1, 0), 0.8f);
}

TEST(Horizon, NoDistributionLeavesTheTemperatureFactorsAlone)
{
    ShadingFactor h = resetHorizon();
    // A value that neither the reset (0) nor the factors (1) would produce, so any write to SFT
    // would show.
    h.SFT.fill(0.3f);
    Array<float, 2> K({0, 2}, {-100, 100});
    EXPECT_FALSE(h.TempDistrube_SFT(K));
    EXPECT_EQ(h.SFT(1, 1, 0), 0.3f);
}

TEST(Horizon, ManualFactorsMapBothWays)
{
    ShadingFactor h = resetHorizon();
    auto m = h.manualFactors();
    m.value[2][0] = 0.1f;
    m.value[2][1] = 0.2f;
    m.value[2][2] = 0.3f;
    m.value[2][3] = 0.4f;
    // Direction 5 has no row in the manual table. It is set after the table was taken, so
    // SetFactor must leave it alone for the 0.7 to survive.
    h.ShadingFactors(1, 5, 1) = 0.7f;
    h.SetFactor(m);
    EXPECT_EQ(h.ShadingFactors(2, 2, 2), 0.1f);
    EXPECT_EQ(h.ShadingFactors(1, 2, 2), 0.2f);
    EXPECT_EQ(h.ShadingFactors(2, 2, 1), 0.3f);
    EXPECT_EQ(h.ShadingFactors(1, 2, 1), 0.4f);
    EXPECT_EQ(h.ShadingFactors(1, 5, 1), 0.7f);
    const auto back = h.manualFactors();
    EXPECT_EQ(back.value[2][3], 0.4f);
}

TEST(HorizonFile, ASectionHasItsLayoutAndReadsBack)
{
    ShadingFactor h = resetHorizon();
    // A fixed one-letter name keeps the expected byte count independent of the text the reset
    // gives the part.
    h.Part(0).Name = QStringLiteral("a");
    const QByteArray bytes = sectionOf(h);
    EXPECT_EQ(bytes.size(), 146584);

    ShadingFactor rich = resetHorizon();
    rich.Name = QStringLiteral("Horisont för byggnad");
    for (int i = 1; i <= 3; ++i)
        rich.AddPart(part(-30.0f * i, 10.0f * i, 5.0f * i, 1, 0.75f));
    // Has to come before TotalCounter is set, because rebuilding the sky view clears the sums.
    rich.RebuildSkyView();
    rich.ShadingFactors(2, 3, 1) = 0.625f;
    rich.SFT(1, 4, -17) = 0.125f;
    rich.TotalCounter(1, 2, 2) = 42;
    rich.Decla(8) = -0.4f;
    rich.LattitudeDeg = 59.33f;
    rich.EditData = 1;
    rich.WorkingMode = 5;
    rich.DLL = false;

    // A section with 3 parts read into a horizon that had 7.
    ShadingFactor back = resetHorizon();
    for (int i = 1; i <= 7; ++i)
        back.AddPart(part(0, 1, 1, 0, 1));
    loadSection(back, sectionOf(rich) + QByteArray(10, 'x'));  // a longer old file keeps its tail
    EXPECT_EQ(back, rich);
    EXPECT_EQ(back.NrOfPart(), 3);
    // Compares the filed bytes as well, so a stored field that operator== does not look at would
    // still show a difference.
    EXPECT_EQ(sectionOf(back), sectionOf(rich));
}

TEST(HorizonFile, ADamagedSectionLeavesTheHorizonUnchanged)
{
    ShadingFactor source = resetHorizon();
    source.AddPart(part(-10, 10, 20, 0, 1));
    const QByteArray good = sectionOf(source);
    // The part count follows the name (9 characters + end), the empty value and the flag.
    const qsizetype countAt = 2 * 9 + 2 + 2;
    // Overwrites the count in a copy of the intact section, at byte 18 + 2 + 2 = 22. The argument
    // is a float because NrOfPoint is filed as one.
    auto withCount = [&](float count) {
        QByteArray b = good;
        qToLittleEndian(count, b.data() + countAt);
        return b;
    };
    const struct {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"257 parts", withCount(257)},
        {"a negative count", withCount(-1)},
        {"cut inside the sky view", good.left(good.size() - 1000)},
        {"cut inside a part", good.left(60)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ShadingFactor h = resetHorizon();
        h.AddPart(part(1, 2, 3, 0, 1));
        h.AddPart(part(2, 3, 4, 0, 1));
        // An independent copy taken before the attempt, so the comparison covers parts and tables
        // alike. A load that filled the horizon while reading would fail here.
        const ShadingFactor before = h;
        EXPECT_THROW(loadSection(h, c.bytes), RuntimeError);
        EXPECT_EQ(h, before);
    }
}

TEST(HorizonFile, AHorizonFileReadsBackAndABadOneChangesNothing)
{
    QTemporaryDir dir;
    ShadingFactor h = resetHorizon();
    h.AddPart(part(-20, 20, 30, 0, 1));
    h.RebuildSkyView();
    const QString path = dir.filePath(QStringLiteral("horisont.krh"));
    QString error;
    ASSERT_TRUE(SaveHorizonFile(path, h, &error)) << error.toStdString();
    ShadingFactor back = resetHorizon();
    ASSERT_TRUE(LoadHorizonFile(path, back, &error)) << error.toStdString();
    EXPECT_EQ(back, h);

    QFile cut(path);
    // ReadWrite keeps the contents; opening with WriteOnly would empty the file before resize cuts
    // it to 5000 bytes, far less than one horizon section.
    ASSERT_TRUE(cut.open(QIODevice::ReadWrite));
    ASSERT_TRUE(cut.resize(5000));
    cut.close();
    ShadingFactor kept = resetHorizon();
    const ShadingFactor before = kept;
    EXPECT_FALSE(LoadHorizonFile(path, kept, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(kept, before);
    EXPECT_FALSE(LoadHorizonFile(dir.filePath(QStringLiteral("saknas.krh")), kept, &error));
    EXPECT_EQ(kept, before);
}

}  // namespace
}  // namespace kr7
