/*
 * Runs the export's section functions on small hand-built projects and compares the text they
 * append, line by line after a split at CR LF. Each test gets a new fixture with its own project
 * and schedules, sets the few fields it is about, and calls one section directly; BuildInputExport
 * is used where section choices or fault handling matter. Labels come back as their text numbers,
 * so an expected string shows which label stands where. The sections append, so a test that calls
 * one again clears the string first or uses a new one.
 */
#include "output/export/input_data_export.h"

#include "core/base/texts.h"
#include "core/testing/scripted_prompt.h"
#include "model/project/project_model.h"
#include "model/schedules/shema_grupp.h"

#include <gtest/gtest.h>

namespace kr7 {
namespace {

// Every text as "T" and its number, so that a line shows which labels it holds.
class NumberTexts : public Texts {
public:
    // A label runs straight into what follows it: T9901 in an expected line is text 990 and then
    // schedule number 1.
    QString Strings(int n) const override { return QStringLiteral("T%1").arg(n); }
};

class InputExport : public ::testing::Test {
protected:
    // The struct refers to the fixture's project, schedules and texts, so changes made to them
    // before the export runs are seen. The fields are filled by position, ending with day type 1,
    // the word for year, the locale and an empty fault callback. The fixed Swedish locale keeps
    // the decimal comma independent of the machine.
    InputExportSources sources() { return InputExportSources{project, schedules, texts, QStringLiteral("Stockholm"), 1,
                                                             QStringLiteral("År"), swedish, {}}; }
    // The split keeps the empty piece after the last CR LF, so the list is one longer than the
    // number of complete lines.
    static QStringList lines(const QString& text) { return text.split(QStringLiteral("\r\n")); }
    // Gives room type I of day type 1 a schedule of load type t and season p: 1 until 08:00, then 3.
    ShemaRef addSchedule(int t, int p, int I, const QString& name)
    {
        // Column 0 of Mat holds the minute a step starts and column 1 its value. Avg is filled by
        // hand: the time-weighted mean of these steps would be (8 x 1 + 16 x 3) / 24, about 2.33,
        // so 01,50 in a row shows that the stored figure was printed.
        Shema s;
        s.Namn = name;
        s.Ntal = 1;
        s.Mat(0, 0) = 0;
        s.Mat(0, 1) = 1;
        s.Mat(1, 0) = 480;
        s.Mat(1, 1) = 3;
        s.Mat(2, 0) = 1440;
        s.Avg(1) = 3;
        s.Avg(2) = 1.5f;
        // This is EXPECT because ASSERT can't be used in a function that returns a value. The
        // returned reference leads to the schedule held by the group, so a test can change it
        // afterwards and see the change exported.
        EXPECT_TRUE(schedules.Tilldela_PShema(prompt, texts, 1, t, p, I, s));
        return schedules.slotShema(1, schedules.ExistShema(1, t, p, I));
    }

    ProjectModel project;
    ShemaGrupp schedules;
    NumberTexts texts;
    testing::ScriptedPrompt prompt;
    QLocale swedish{QLocale::Swedish, QLocale::Sweden};
};

TEST_F(InputExport, TheNumberConversions)
{
    // A blank in the sign place of a value that is not negative, and no zero before the point.
    EXPECT_EQ(ExportPlain(0.5), QStringLiteral(" .5"));
    EXPECT_EQ(ExportPlain(-0.25), QStringLiteral("-.25"));
    EXPECT_EQ(ExportPlain(1800), QStringLiteral(" 1800"));
    EXPECT_EQ(ExportPlain(1.5), QStringLiteral(" 1.5"));
    // As a double, 0.1f is about 0.10000000149; the limit of seven significant digits removes the
    // tail.
    EXPECT_EQ(ExportPlain(0.1f), QStringLiteral(" .1"));
    EXPECT_EQ(ExportPlain(12345678), QStringLiteral(" 1.234568E+07"));
    EXPECT_EQ(ExportPlain(0), QStringLiteral(" 0"));
    EXPECT_EQ(ExportPlain(-1), QStringLiteral("-1"));
    // Unlike the plain conversion, this one keeps the zero before the decimal sign and leaves no
    // blank for the sign.
    EXPECT_EQ(ExportLocale(0.5, swedish), QStringLiteral("0,5"));
    EXPECT_EQ(ExportLocale(20, swedish), QStringLiteral("20"));
    EXPECT_EQ(ExportLocale(-3.25, swedish), QStringLiteral("-3,25"));
    EXPECT_EQ(KlSl(450, swedish), QStringLiteral("07:30"));
    EXPECT_EQ(KlSl(1440, swedish), QStringLiteral("24:00"));
    EXPECT_EQ(KlSl(0, swedish), QStringLiteral("00:00"));
}

TEST_F(InputExport, AllSectionsOffGiveAnEmptyText)
{
    // The two values left true only shape the internal heat gains, so with that section off they
    // add no text.
    InputExportChoices none{false, false, false, true, true, false, false, false, false};
    EXPECT_EQ(BuildInputExport(sources(), none), QString());
}

TEST_F(InputExport, EachIdentityLineRunsItsLabelIntoItsTextAndTheyStopAtText6)
{
    // The descriptions at 0 to 6 go with labels 832 to 838; index 7 is filled to show that the
    // list stops before it.
    project.bs.Bs_beskriv(0) = QStringLiteral("123");
    project.bs.Bs_beskriv(7) = QStringLiteral("not exported");
    QString out;
    tIDcc(out, sources());
    const QStringList l = lines(out);
    ASSERT_EQ(l.size(), 8);  // seven lines and what follows the last line end
    EXPECT_EQ(l[0], QStringLiteral("T832123"));
    EXPECT_EQ(l[1], QStringLiteral("T833"));
    EXPECT_EQ(l[6], QStringLiteral("T838"));
    EXPECT_FALSE(out.contains(QStringLiteral("not exported")));
}

TEST_F(InputExport, TheConstructionLinesUseTheirOwnConversions)
{
    project.building.Kr_VOLYM = 1800;
    project.building.Kr_Totalyta = 600;
    // The values 0, 1 and 2 are expected as texts 369, 370 and 371. The two values of 1.5 tell the
    // conversions apart: the first is shown as 1,50 and the second as a blank and 1.5.
    project.building.Kr_Wall(0, 1) = 0;
    project.building.Kr_Wall(1, 1) = 1;
    project.building.Kr_Wall(2, 1) = 2;
    project.building.Kr_Wall(3, 1) = 1.5f;
    project.building.Kr_Wall(3, 2) = 1.5f;
    project.building.Bl_Avskuggning(0) = -1;
    project.building.Kr_ShadeOnTemp(0, 1) = 22;
    project.building.Kr_PortUVal(3) = 2.5f;
    QString out;
    tKONcc(out, sources());
    const QStringList l = lines(out);
    ASSERT_EQ(l.size(), 36);
    EXPECT_EQ(l[0], QStringLiteral("T839"));
    EXPECT_EQ(l[1], QStringLiteral("T1467:\tStockholm"));
    // Volume 1800 on 600 m²: the volume line ends in a blank and 1800, the room height in 3.
    EXPECT_TRUE(l[4].endsWith(QStringLiteral("\t 1800"))) << l[4].toStdString();
    EXPECT_EQ(l[2], QStringLiteral("T374\t3"));
    EXPECT_EQ(l[7], QStringLiteral("\tT846\tT847\tT848\tT849"));
    EXPECT_EQ(l[9], QStringLiteral("T851\tT369\tT370\tT371\t1,50"));
    EXPECT_TRUE(l[10].endsWith(QStringLiteral("\t 1.5"))) << l[10].toStdString();
    EXPECT_TRUE(l[14].startsWith(QStringLiteral("T856\t-1\t 0"))) << l[14].toStdString();
    EXPECT_EQ(l[19], QStringLiteral("\tT861\t 22"));
    // The column headings come a second time, ahead of the lines that show the port value.
    EXPECT_EQ(l[32], l[7]);
    EXPECT_TRUE(l[34].endsWith(QStringLiteral("\t 2.5")));
}

// The orientation line shows the angle as it is entered and stored.
TEST_F(InputExport, TheOrientationLineShowsTheAngleAsStored)
{
    // Angles are not brought into one turn: 360 and 450 stay as they are rather than becoming 0
    // and 90. The non-negative ones have the blank of the plain conversion.
    const struct {
        float stored;
        const char* shown;
    } cases[] = {{-90, "T845\t-90"}, {-45, "T845\t-45"}, {360, "T845\t 360"}, {450, "T845\t 450"}, {30, "T845\t 30"}};
    for (const auto& c : cases) {
        project.envelope.omgivning.ByggnadsVinkel = c.stored;
        QString out;
        tKONcc(out, sources());
        const QStringList l = lines(out);
        ASSERT_GT(l.size(), 6);
        EXPECT_EQ(l[6], QString::fromLatin1(c.shown)) << c.stored;
        EXPECT_EQ(project.envelope.omgivning.ByggnadsVinkel, c.stored);
    }
}

TEST_F(InputExport, ABuildingWithoutFloorAreaShowsARoomHeightOf0AndGoesOn)
{
    project.building.Kr_VOLYM = 1800;
    project.building.Kr_Totalyta = 0;
    QString out;
    tKONcc(out, sources());
    const QStringList l = lines(out);
    // The height is volume divided by floor area. With no area it is given as 0, and the line
    // count equals that of a building with an area.
    EXPECT_EQ(l[2], QStringLiteral("T374\t0"));
    EXPECT_EQ(l.size(), 36);
}

TEST_F(InputExport, WithoutRoomRowsTheGainsAreOneAreaWeightedRowOfLoads)
{
    project.lv.Ll_Max_rumstyper = 2;
    project.lv.Lv_diff_area(1) = 25;
    project.lv.Lv_diff_area(2) = 75;
    for (int I = 1; I <= 2; ++I)
        for (int p = 1; p <= 2; ++p)
            for (int x = 1; x <= 2; ++x) {
                project.lv.Lv_Load(1, 1, x, p, I) = I == 1 ? 4 : 8;
                project.lv.Lv_SamEne(1, 1, x, p, I) = 0.5f;
            }
    QString out;
    tWcc(out, sources(), false, true);
    const QStringList l = lines(out);
    // The sixth piece is the empty one after the last line end.
    ASSERT_EQ(l.size(), 6);  // title, three heads, the row
    EXPECT_EQ(l[0], QStringLiteral("T878"));
    // Eight tabs separate the load type headings because each type fills eight columns: two parts
    // by two seasons, with a load and a factor for each.
    EXPECT_EQ(l[1], QStringLiteral("T879") + QString(8, u'\t') + QStringLiteral("T880") + QString(8, u'\t') +
                        QStringLiteral("T881"));
    // Lighting: (4 x 25 + 8 x 75) / 100 = 7 W/m² with the factor 0.5, for both parts and seasons.
    EXPECT_TRUE(l[4].startsWith(QStringLiteral("07,00\t00,50\t07,00\t00,50\t07,00\t00,50\t07,00\t00,50\t00,00\t")))
        << l[4].toStdString();
    EXPECT_TRUE(l[4].endsWith(u'\t'));

    // No room area at all: the row shows 0 rather than dividing by it.
    project.lv.Lv_diff_area(1) = 0;
    project.lv.Lv_diff_area(2) = 0;
    out.clear();
    tWcc(out, sources(), false, false);
    // Without factors, three load types by two parts by two seasons leave twelve fields, and each
    // field brings its own tab, the last one too.
    EXPECT_EQ(lines(out)[4], QStringLiteral("00,00\t").repeated(12));
}

TEST_F(InputExport, RoomRowsNumberTheSchedulesTheyUseAndTheListingFollows)
{
    project.lv.Ll_Max_rumstyper = 2;
    project.lv.Lv_diff_area(1) = 25;
    project.lv.Lv_diff_area(2) = 75;
    project.lv.Lv_Load(1, 2, 1, 1, 1) = 5.3f;
    project.lv.Lv_SamEne(1, 2, 1, 1, 1) = 1;
    // Room 1 lighting in both seasons, alike: one schedule counted once.
    const ShemaRef light = addSchedule(1, 1, 1, QStringLiteral("Ljus"));
    // Room 2 equipment, seasons of their own, a schedule in winter only.
    project.lv.LI_Different_in_Year(1, 3, 2) = 1;
    addSchedule(3, 2, 2, QStringLiteral("Maskin"));
    QString out;
    tWcc(out, sources(), true, true);
    const QStringList l = lines(out);
    EXPECT_TRUE(l[1].startsWith(QStringLiteral("T876\tT879")));
    EXPECT_TRUE(l[2].startsWith(QStringLiteral("\tT797\t\t\t\tT796")));
    ASSERT_GE(l.size(), 7);
    // The 25% is 25 of 100 m² in all. The lighting schedule was stored for season 1 only, yet it
    // fills both seasons under the same number, 1. The equipment load has no schedule, so 5.3 is
    // followed by its factor.
    EXPECT_TRUE(l[4].startsWith(QStringLiteral("01(25,00%)\tT9901\t03,00\tT9901\t01,50\tT9901\t03,00\tT9901\t01,50\t05,30\t01,00\t")))
        << l[4].toStdString();
    EXPECT_TRUE(l[5].startsWith(QStringLiteral("02(75,00%)\t"))) << l[5].toStdString();
    // The last four columns are the winter ones of load type 3, where the second schedule met in
    // the table gets number 2.
    EXPECT_TRUE(l[5].endsWith(QStringLiteral("T9902\t03,00\tT9902\t01,50\t"))) << l[5].toStdString();
    // The listing: numbers where the table gave them, the room part because there are two rooms.
    EXPECT_EQ(l[6], QStringLiteral("T8861T887T882T8851T888") + QStringLiteral("2T889"));
    // A step runs from its own minute to that of the next row: 0 to 480 gives 00:00 to 08:00 with
    // value 1. The third row therefore only ends the day, at 1440.
    EXPECT_EQ(l[7], QStringLiteral("T89000:00T89108:00\t1"));
    EXPECT_EQ(l[8], QStringLiteral("T89008:00T89124:00\t3"));
    EXPECT_EQ(l[9], QStringLiteral("T8862T887T884T8852T8882T889"));
    // The schedules keep their names.
    EXPECT_EQ(light->Namn, QStringLiteral("Ljus"));

    // Without the factor columns the schedules are listed by name.
    out.clear();
    tWcc(out, sources(), true, false);
    EXPECT_TRUE(out.contains(QStringLiteral("T886LjusT887T882")));
    // Each schedule or load now takes one field instead of two, so the pairs 03,00 and 01,50 for
    // the two seasons stand side by side.
    EXPECT_TRUE(lines(out)[4].startsWith(QStringLiteral("01(25,00%)\t03,00\t01,50\t03,00\t01,50\t05,30\t00,00\t")))
        << lines(out)[4].toStdString();
}

TEST_F(InputExport, TheClimateSystemSectionFollowsItsConditionsAndEndsTheNoCoolingLine)
{
    ProjectHvac& h = project.hvac;
    h.Kr_Systemval(1) = 6;
    h.Lv_MaxTillatenTemp(1, 1) = 100;
    h.Bl_ForcedNightCool(1) = 1;
    project.AktivNattKyla.UseCoolingset = 0;
    project.AktivNattKyla.IndoorTempStartSet = 1;
    project.Fönsteröppningar.typ = 1;
    QString out;
    tKHcc(out, sources());
    // The next section is appended to the same string, so a missing line end would show as T944
    // running into T955.
    tEDcc(out, sources());
    const QStringList l = lines(out);
    EXPECT_EQ(l[0], QStringLiteral("T892"));
    EXPECT_TRUE(l[1].startsWith(QStringLiteral("T899\t")));  // no system line, no set-point lines
    EXPECT_TRUE(l[2].startsWith(QStringLiteral("T903\tT481\tT480")));
    EXPECT_TRUE(out.contains(QStringLiteral("T933\r\n")));
    EXPECT_TRUE(out.contains(QStringLiteral("[°C]T938\t")));
    // The night without cooling has its line end: the next section starts a line of its own.
    EXPECT_TRUE(out.contains(QStringLiteral("\r\nT944\r\nT955\r\n"))) << out.toStdString();

    // System 5 brings back the system and set-point lines that 6 left out. A limit of 99.9 is
    // written while 100 was not, and the set point of -900 leaves label 900 without a number.
    h.Kr_Systemval(1) = 5;
    h.Lv_MaxTillatenTemp(1, 1) = 99.9f;
    h.Lv_BörTemp(1, 1) = -900;
    out.clear();
    tKHcc(out, sources());
    EXPECT_EQ(lines(out)[1], QStringLiteral("T893\tt3990"));
    EXPECT_EQ(lines(out)[3], QStringLiteral("T900"));
    EXPECT_TRUE(lines(out)[4].startsWith(QStringLiteral("T902\t99,9")));
}

TEST_F(InputExport, TheFanScheduleIsListedAndAFaultKeepsWhatWasWrittenAndTheFollowingSections)
{
    ShemaRef fans = addSchedule(0, 1, 1, QStringLiteral("Fläkt"));
    // The changes reach the stored schedule through the reference. The step value 0 is then listed
    // as text 952 and 0.5 as text 954.
    fans->Mat(0, 1) = 0;
    fans->Mat(1, 1) = 0.5f;
    QString out;
    tKHcc(out, sources());
    EXPECT_TRUE(out.endsWith(QStringLiteral("T9512T889\r\nT89000:00T89108:00T952\r\nT89008:00T89124:00T954\r\n")))
        << out.toStdString();

    // A day type outside 1..2: the title stays, the message is told once, the next sections follow.
    InputExportSources bad = sources();
    bad.userDay = 3;
    QStringList told;
    bad.sectionFailed = [&](const QString& m) { told << m; };
    // Only the climate system and the design power are chosen, so the output shows both the title
    // kept from the failed section and the section after it.
    InputExportChoices c{false, false, false, true, true, true, true, false, false};
    out = BuildInputExport(bad, c);
    EXPECT_EQ(out, QStringLiteral("T892\r\nT955\r\n"));
    EXPECT_EQ(told, QStringList{QStringLiteral("T4476")});
}

TEST_F(InputExport, TheHotWaterSectionStartsItsChainAtTheGivenQuantity)
{
    QVV_Class& q = project.QVV;
    // With all flags at 1 the chain is at its full ten lines; the cases below set flags to 0 one
    // after another, and each keeps what the earlier ones set.
    q.AreaC = q.Lägenhc = q.NormflperC = q.Normflc = q.sannoflc = q.QtvvPowc = 1;
    q.QVV_Type = 0;
    q.ford = 12.5f;
    q.setEne(0, 25);
    QString out;
    tTVVcc(out, sources());
    QStringList l = lines(out);
    EXPECT_EQ(l.size(), 11);  // ten lines
    EXPECT_TRUE(l[1].startsWith(QStringLiteral("T965\t")));
    EXPECT_EQ(l[8], QStringLiteral("T9720\t25kWh/m²,År"));  // the energy is the user's: flag 0
    // The second figure is what the first leaves of 100 per cent: 100 - 12.5 = 87.5.
    EXPECT_EQ(l[9], QStringLiteral("T973\t12,5\tT974\t87,5\t%"));

    q.Lägenhc = 0;
    out.clear();
    tTVVcc(out, sources());
    l = lines(out);
    EXPECT_EQ(l.size(), 9);  // eight lines
    EXPECT_TRUE(l[1].startsWith(QStringLiteral("T961\t")));
    EXPECT_TRUE(l[2].startsWith(QStringLiteral("T968\t")));

    // Both flags are now 0 and the chain is the shorter one, four lines instead of eight.
    q.QtvvPowc = 0;
    out.clear();
    tTVVcc(out, sources());
    EXPECT_EQ(lines(out).size(), 5);

    q.QVV_Type = 1;
    out.clear();
    tTVVcc(out, sources());
    l = lines(out);
    EXPECT_EQ(l.size(), 11);
    // Taking the part after the first tab drops the labels, so this compares only the values of
    // the two lines.
    EXPECT_EQ(l[2].section(u'\t', 1), l[3].section(u'\t', 1));
    EXPECT_TRUE(l[1].startsWith(QStringLiteral("T9751\t")));

    q.QVV_Type = 2;
    out.clear();
    tTVVcc(out, sources());
    l = lines(out);
    EXPECT_EQ(l.size(), 10);  // title and eight lines
    EXPECT_TRUE(l[2].startsWith(QStringLiteral("T9660\t"))) << l[2].toStdString();
    EXPECT_TRUE(l[3].startsWith(QStringLiteral("T9781\t")));

    // A type outside 0 to 2 leaves the title alone.
    q.QVV_Type = 3;
    out.clear();
    tTVVcc(out, sources());
    EXPECT_EQ(out, QStringLiteral("T818\r\n"));
}

TEST_F(InputExport, ExtraElectricityListsTheUsersWithAPower)
{
    QString out;
    tEELFcc(out, sources());
    EXPECT_EQ(out, QStringLiteral("T982\r\n"));

    ProjectBuilding& kr = project.kr;
    // The number is the highest index in use, not a count: entries 0, 1 and 2 are gone through,
    // and entry 1 is passed over for want of a power.
    kr.Kr_Antal_ExtraEl = 2;
    kr.Kr_ExtraEl(0).Effekt = 100;
    kr.Kr_ExtraEl(0).Antal = 2;
    kr.Kr_ExtraEl(1).Beskriv = QStringLiteral("tom");  // no power: not listed
    kr.Kr_ExtraEl(2).Effekt = 2.5f;
    kr.Kr_ExtraEl(2).Beskriv = QStringLiteral("Motorvärmare");
    kr.Kr_ExtraEl(2).typ = 3;
    out.clear();
    tEELFcc(out, sources());
    const QStringList l = lines(out);
    ASSERT_EQ(l.size(), 5);
    EXPECT_EQ(l[0], QStringLiteral("T817"));
    EXPECT_EQ(l[1], QStringLiteral("T837\tT984\tT985\tT684\tData_1\tData_2\tData_3\tT989"));
    // The first field is empty since entry 0 has no description. The 8760 is not set here, nor is
    // the 1 for the number of units in the next row.
    EXPECT_EQ(l[2], QStringLiteral("\t2\t8760\t0\t0\t0\t0\t100"));
    EXPECT_EQ(l[3], QStringLiteral("Motorvärmare\t1\t8760\t3\t0\t0\t0\t2,5"));
}

}  // namespace
}  // namespace kr7
