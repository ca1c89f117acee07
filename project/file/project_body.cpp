#include "project/file/project_body.h"
#include "core/files/system_helpers.h"

#include "model/climate/climate_zone.h"
#include "model/climate/sveby16_places.h"

#include "project/file/body_walk.h"
#include "project/file/id_texts.h"

#include "core/base/conversions.h"
#include "core/base/errors.h"
#include "core/base/prompt.h"
#include "core/base/texts.h"
#include "core/files/binary_file.h"
#include "core/files/path_helpers.h"
#include "core/files/copy_asking_name.h"
#include "core/files/safe_write.h"
#include "core/numbers/dynamic_value.h"
#include "core/numbers/num_value.h"
#include "core/numbers/number_format.h"
#include "core/numbers/units.h"
#include "core/settings/benamningar.h"
#include "core/settings/program_settings.h"
#include "model/climate/climate_class.h"
#include "model/heatproduction/primar_energi.h"
#include "model/project/input_ranges.h"
#include "model/project/sol_last_data.h"
#include "model/schedules/shema_grupp.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <bit>
#include <memory>

namespace kr7 {

namespace {

// Ends a read with its result code; `told` when the reader has already said why.
struct StopRead {
    int code;
    bool told = false;
};

// Gathers what a class reader tells while it reads its section of a project file: the project reader
// tells the user once, in the program's language, where the file went out of step.
class SectionTold : public Prompt {
public:
    bool anything = false;

protected:
    Answer showMessage(const QString&, Buttons, Icon, const QString&) override
    {
        anything = true;
        return Answer::Ok;
    }
    std::optional<QString> askText(const QString&, const QString&, const QString&) override { return std::nullopt; }
    std::optional<QString> chooseFile(bool, const FileChoice&) override { return std::nullopt; }
};

using namespace body;

constexpr std::int16_t BlockMark2010 = 2010;

constexpr float BlockMark3434 = 3434.0f;

// Language texts of the reader.
constexpr int TextLeakageQuestion = 388;
constexpr int TextUseThemAnyway = 8906;
constexpr int TextSuspectValue = 8907;
constexpr int TextNotesFile = 8905;
constexpr int TextRtfFilter = 8903;
constexpr int TextNotANumberReplaced = 8473;
constexpr int TextSolTableReplaced = 9147;
constexpr int TextNotesNotAFile = 8930;
constexpr int TextNotesOutside = 5727;
constexpr int TextNotesTooLarge = 5728;
constexpr int TextReplaceOtherFile = 5729;
constexpr int TextNotesOnlyInFolder = 5732;
// The names of the values the file holds twice, as their windows give them.
constexpr int TextFloorArea = 8547;
constexpr int TextClimateControlWindow = 3336;
constexpr int TextLowestAllowed = 3339;
constexpr int TextHighestAllowed = 3525;
constexpr int TextDay = 9232;
constexpr int TextNight = 9233;

// The hundreds of an end mark (its version without the last two digits), as the out-of-step message
// shows them; a mark that is no whole number of that size is shown as it stands.
QString hundredsText(float endMark)
{
    const std::optional<std::int32_t> hundreds = WholeFromFile<std::int32_t>(endMark / 100.0);
    return hundreds ? QString::number(*hundreds) : versionText(endMark / 100.0);
}

// The Singles and Doubles of a file that are no finite number: where each was read into and its byte.
using NoNumbers = std::vector<std::pair<const void*, qint64>>;

// Reads the day-type block of day type d; a file out of step inside it ends the read (StopRead).
bool readDayTypeBlock(BinaryFile& file, ProjectFileContext& ctx, int d, float& v, float asRead, NoNumbers* noNumbers);

// One walk over the body for both directions. Writing, every field is taken from the model; reading,
// every field is put into it, and the reader's own steps stand under `rd`.
class Body : public BodyWalk {
public:
    Body(BinaryFile& file, ProjectFileContext& ctx, bool reading, float version)
        : BodyWalk(file, ctx, reading, version)
    {
    }

    // Reader state.
    bool firstPass = true;
    // The version of the file as it was opened: the section marks of a file in step carry it, or the
    // version being read.
    float asRead = 0.0f;
    bool oldFile = false;
    float separator = 0.0f;
    QString installationUser;
    // The built-in site number as read (files before 200201 name their site by it alone).
    std::int16_t siteNumber = 0;
    // The ten identification texts in file order, before an older file's are moved to their places.
    std::array<QString, 10> descriptionTexts;
    // The file's solar-load distribution table was empty and the built-in one took its place.
    bool solTableReplaced = false;
    // The file is read in the layout of its own version, which ends after its last block.
    bool endFollowsLastBlock = false;
    // Where the values of the file that are no finite number went, for the check after the read.
    NoNumbers* noNumbers = nullptr;
    void noFiniteNumber(const void* place, qint64 at) override
    {
        if (noNumbers)
            noNumbers->push_back({place, at});
    }
    // A value that a run or the project's activation derives and keeps in the file (the stored result
    // sets, the solar day shares at the site): no input, so the check of the inputs passes it over.
    void derived(float& x)
    {
        if (rd)
            x = f.readSingle();
        else
            f.writeSingle(x);
    }
    // The file holds the floor area and the four indoor temperature limits twice, the second copy the
    // same value as the first (the writer writes one variable twice). Two copies that differ mean that
    // one of them is damaged, and the reader cannot tell which: the read ends with a message naming the
    // value and both bytes.
    struct FirstCopy {
        float value = 0.0f;
        qint64 at = -1;
    };
    FirstCopy areaCopy;
    std::array<FirstCopy, 4> limitCopies;
    void firstCopy(float& x, FirstCopy& kept)
    {
        kept.at = f.pos();
        S(x);
        kept.value = x;
    }
    void secondCopy(float& x, const FirstCopy& first, const QString& name)
    {
        const qint64 at = f.pos();
        S(x);
        if (rd && first.at >= 0 && std::bit_cast<std::uint32_t>(x) != std::bit_cast<std::uint32_t>(first.value)) {
            c.prompt.message(Strings(TextCopiesDiffer).arg(QDir::toNativeSeparators(f.fileName()), name,
                                                           QString::number(first.at), QString::number(at)),
                             Buttons::Ok, Icon::Exclamation);
            throw StopRead{2, true};
        }
    }
    // Limit i of the four as the climate-control window names it: lowest and highest allowed, day and night.
    QString limitName(int i) const
    {
        return Strings(TextClimateControlWindow) + QStringLiteral(": ") + Strings(i < 2 ? TextLowestAllowed : TextHighestAllowed)
            + QStringLiteral(", ") + Strings(i % 2 == 0 ? TextDay : TextNight);
    }
    void indoorLimits(bool first)
    {
        auto& h = m.hvac;
        float* limits[4] = {&h.Lv_MinTillatenTemp(1, 1), &h.Lv_MinTillatenTemp(1, 2), &h.Lv_MaxTillatenTemp(1, 1),
                            &h.Lv_MaxTillatenTemp(1, 2)};
        for (int i = 0; i < 4; ++i) {
            if (first)
                firstCopy(*limits[i], limitCopies[std::size_t(i)]);
            else
                secondCopy(*limits[i], limitCopies[std::size_t(i)], limitName(i));
        }
    }

    // The section mark: the version number; reading puts it into the separator variable.
    void sectionMark() { separator = markS(v); }
    // A mark read into the version variable. Every writer puts the version there, so any other value
    // means that the reading has gone out of step.
    void versionMark()
    {
        const float mark = markS(v);
        if (rd && mark != v && mark != asRead)
            outOfStep(PlaceSectionMark, f.pos() - 4);
        v = mark;
    }
    // The contents are out of step at a place of the layout: the file is damaged, and reading on would
    // fill the project with values taken from the wrong places. The read ends with one message that
    // names the file, the place and the byte where the reader found it.
    [[noreturn]] void outOfStep(int place, qint64 at) const
    {
        const QString path = QDir::toNativeSeparators(f.fileName());
        c.prompt.message(Strings(TextDamagedOutOfStep).arg(path, Strings(place), QString::number(at)), Buttons::Ok,
                         Icon::Exclamation);
        throw StopRead{2, true};
    }
    void slotMarkMissing(qint64 at) override { outOfStep(PlaceSchedules, at); }

    // The detailed fan schedule's text has a place of its own in the layout, as raw bytes without a
    // length, that no reader can measure: a text stored there would put every later field out of step
    // for a reader that holds another text. The place is therefore always written empty and read as
    // empty; the text itself stays with the climate-control system file that set it.
    void rawText(QString& /*text*/) {}

    // ---- the walk ----
    void header(const QString& headerPath);
    void firstSection();
    void roomTable();
    void secondSection();
    // The leading part of the second section: the identification texts and the climate.
    void identityAndClimate();
    void airFlowSection();
    void endOfFirstPart();
    void fourthSection();
    void fifthSection();
    void tailStart();
    void latePart(const QString& projectPath);
    // Writing, puts the name of a named block; reading, tells whether the block of that name follows,
    // leaving the file where it stood when another follows or the file ends.
    bool namedBlock(const QString& name);
    void unitTail();
    void hvacDayTail();
    void pressureTestTail();
    void dayTypeBlockOrCopy();
    void notes(const QString& projectPath);
    // Writing a backup: the notes as they are now, copied beside the backup; their name there, or none.
    QString backupNotes();
    // Reading: the formatted notes of the file being read into the working copy.
    void readNotes();
    // True for an ordinary file of a sane size; anything else is named in a message and left alone.
    bool notesFileReadable(const QString& path);
    void recomputeFlows(int d);
    void hygieneFlows(int d);
    void flowTextsFromNumbers();
};

void Body::header(const QString& headerPath)
{
    if (!rd) {
        f.writeString(v >= 200700.0f ? c.settings.SDECIMAL + headerPath : headerPath);
        return;
    }
    const QString text = f.readString();
    if (m.file.Pl_ScenarioQuality > 1) {
        m.file.Ps_StoredProjectFile = text;
        return;
    }
    m.file.Ps_FileDecimalSign.clear();
    m.file.Ps_StoredProjectFile = text;
    if (text.isEmpty())
        return;
    const QString first = text.left(1);
    if (v >= 200700.0f && (first == QLatin1String(",") || first == QLatin1String("."))) {
        m.file.Ps_FileDecimalSign = first;
        m.file.Ps_StoredProjectFile = text.mid(1);
    }
    if (m.file.Ps_FileDecimalSign != QLatin1String(",") && m.file.Ps_FileDecimalSign != QLatin1String("."))
        m.file.Ps_FileDecimalSign = c.settings.SDECIMAL == QLatin1String(".") ? QStringLiteral(",") : QStringLiteral(".");
}

void Body::firstSection()
{
    auto& b = m.building;
    auto& h = m.hvac;
    auto& k = m.kr;
    envelope();
    S(k.Lv_FlyttTemp);
    indoorLimits(true);
    if (rd) {
        if (v < 201203.0f) {
            h.Lv_MinTillatenTemp(1, 2) = h.Lv_MinTillatenTemp(1, 1);
            h.Lv_MaxTillatenTemp(1, 2) = h.Lv_MaxTillatenTemp(1, 1);
        }
        for (int i = 1; i <= 2; ++i) {
            h.Lv_MinTillatenTemp(2, i) = h.Lv_MinTillatenTemp(1, i);
            h.Lv_MaxTillatenTemp(2, i) = h.Lv_MaxTillatenTemp(1, i);
        }
        installationUser = f.readString();
    } else {
        f.writeString(m.bs.Ps_InstallationUser);
    }
    I(k.SOLBELASTNING);
    firstCopy(b.Kr_Totalyta, areaCopy);
    S(m.envelope.omgivning.ByggnadsVinkel);
    emptyVariant();  // Bl_Vind
    S(k.Kr_TotalOmgivningsyta);
    secondCopy(b.Kr_Totalyta, areaCopy, Strings(TextFloorArea));
    if (rd && b.Kr_Totalyta == 0.0f) b.Kr_Totalyta = 1.0f;
    I(k.Bl_BaseArea);
    for (int i = 0; i <= 4; ++i)
        I(k.Pl_stdkomp(i));
    I(h.Bl_UserFlowSel(1));
    I(h.Kr_Systemval(1));
    if (rd && c.services.systemTypeMenus)
        c.services.systemTypeMenus(h.Kr_Systemval(1), false);
    airHandling(1);
    if (rd) {
        k.Kr_HFlowNSort = f.readInteger();
        k.Kr_HFlowDSort = f.readInteger();
        k.Kr_HFlowDSort = f.readInteger();
        k.Kr_FlowSort(1) = 0;
        k.Kr_FlowSort(2) = 0;
    } else {
        f.writeInteger(k.Kr_FlowSort(2));
        f.writeInteger(k.Kr_FlowSort(1));
        f.writeInteger(k.Kr_HFlowNSort);
    }
    coolingAndVolume(1);
}

void Body::roomTable()
{
    if (markS(RoomTableStart) != RoomTableStart)
        throw StopRead{1};
    roomTypes(1);
    if (markS(RoomTableEnd) != RoomTableEnd)
        throw StopRead{1};
}

void Body::identityAndClimate()
{
    auto& h = m.hvac;
    auto& k = m.kr;
    S(m.building.Lv_InternalShade);
    I(h.Pv_BrytPunkt(1));
    I(k.Kr_NUTEK);
    if (rd) {
        if (c.services.SetDefaultIdTexts)
            c.services.SetDefaultIdTexts(m);
        QString t[10];
        for (auto& s : t)
            s = f.readString();
        std::copy(std::begin(t), std::end(t), descriptionTexts.begin());
        if (v > 200399.0f) {
            for (int i = 0; i <= 9; ++i)
                m.bs.Bs_beskriv(i) = t[i];
        } else {
            for (int i = 0; i <= 4; ++i)
                m.bs.Bs_beskriv(i) = t[i];
            m.bs.Bs_beskriv(5) = t[7];
            m.bs.Bs_beskriv(6) = t[9];
            for (int i = 7; i <= 10; ++i)
                m.bs.Bs_beskriv(i).clear();
        }
    } else if (v > 200399.0f) {
        for (int i = 0; i <= 9; ++i)
            f.writeString(m.bs.Bs_beskriv(i));
    } else {
        // The older order: texts 5 and 6 stood in the eighth and tenth place.
        const QString t[10] = {m.bs.Bs_beskriv(0), m.bs.Bs_beskriv(1), m.bs.Bs_beskriv(2), m.bs.Bs_beskriv(3),
                               m.bs.Bs_beskriv(4), QString(),          QString(),          m.bs.Bs_beskriv(5),
                               QString(),          m.bs.Bs_beskriv(6)};
        for (const QString& text : t)
            f.writeString(text);
    }
    I(h.Kr_NightFan(1));
    I(h.Bl_FreeCool(1));
    if (v > 201205.0f) {
        I(m.kv.SVEBY16);
        T(m.kv.Ps_Sveby16SiteName);
        I(k.DistSTAR_Aktiv);
    } else if (rd) {
        m.kv.SVEBY16 = 0;
        m.kv.Ps_Sveby16SiteName.clear();
        k.DistSTAR_Aktiv = 0;
    }
    if (v >= 201602.0f || (rd && v > 201205.0f && m.file.Pl_ReadAs201602 != 0)) {
        I(m.kv.SVEBY16_Generation);
    } else if (rd) {
        m.kv.SVEBY16_Generation = 0;
    }
    if (rd)
        m.file.Pl_ReadAs201602 = 0;
    // Climate site and name.
    if (rd) {
        if (v >= 200201.0f)
            for (int i = 0; i <= 3; ++i)
                m.kv.Ps_ClimateText(i) = f.readString();
        const std::int16_t capped = f.readInteger();
        siteNumber = capped;
        if (m.file.Pl_ScenarioQuality <= 1) {
            if (v >= 200201.0f && capped > 5)
                m.kv.Kr_ClimateSite = WholeFromFileOrOverflow<std::int32_t>(NumValueSimple(m.kv.Ps_ClimateText(0)),
                                                                            QStringLiteral("Kr_ClimateSite"));
            else
                m.kv.Kr_ClimateSite = capped;
        }
        f.readInteger();
        f.readSingle();
        f.readSingle();
    } else if (v >= 200201.0f) {
        writeClimate(10.0f);
    } else {
        // Files before 200201 name their climate by the built-in site number alone.
        const std::int32_t site = m.kv.Kr_ClimateSite;
        f.writeInteger(static_cast<std::int16_t>(site > 6 ? 6 : std::max<std::int32_t>(site, -32768)));
        f.writeInteger(0);
        f.writeSingle(10.0f);
        f.writeSingle(10.0f);
    }
}

void Body::secondSection()
{
    identityAndClimate();
    auto& h = m.hvac;
    auto& k = m.kr;
    D(m.bs.ChangeStamp);
    if (rd) {
        m.bs.SavedStamp = m.bs.ChangeStamp;
        m.file.Pl_ScheduleChanged = 0;
    } else {
        m.bs.PendingChange = false;
    }
    I(h.Kr_NightOnlyLowFlow(1));
    S(h.Kr_CoolingDimTemp(1));
    auto& b = m.building;
    if (v > 200399.0f) {
        I(k.Kr_ShadeSame);
        for (int i = 0; i <= 4; ++i) {
            S(b.Kr_ShadeOnTemp(i, 0));
            S(b.Kr_ShadeOnTemp(i, 1));
            S(b.Kr_ShadeFaktorDir(i, 0));
            S(b.Kr_ShadeFaktorDir(i, 1));
            S(b.Kr_ShadeFaktorDiff(i, 0));
            S(b.Kr_ShadeFaktorDiff(i, 1));
        }
    } else if (!rd) {
        // The older form: one set of shading values for every facade.
        for (float x : {b.Kr_ShadeOnTemp(0, 0), b.Kr_ShadeOnTemp(0, 1), b.Kr_ShadeFaktorDir(0, 0),
                        b.Kr_ShadeFaktorDir(0, 1), b.Kr_ShadeFaktorDiff(0, 0), b.Kr_ShadeFaktorDiff(0, 1)})
            f.writeSingle(x);
    } else {
        float s[6];
        for (auto& x : s)
            x = f.readSingle();
        for (int i = 0; i <= 4; ++i) {
            b.Kr_ShadeOnTemp(i, 0) = s[0];
            b.Kr_ShadeOnTemp(i, 1) = s[1];
            b.Kr_ShadeFaktorDir(i, 0) = s[2];
            b.Kr_ShadeFaktorDir(i, 1) = s[3];
            b.Kr_ShadeFaktorDiff(i, 0) = s[4];
            b.Kr_ShadeFaktorDiff(i, 1) = s[5];
        }
        k.Kr_ShadeSame = 1;
    }
    I(k.Kr_Ene_Eff);
    I(k.Kr_A_Sam);
    extraElectricity();
    if (v > 199900.0f) {
        if (markS(VentilationMark) != VentilationMark && rd)
            outOfStep(PlaceVentilationMark, f.pos() - 4);
        oldFile = true;
        S(h.Lv_BörTemp(1, 1));
        S(h.Lv_BörTemp(1, 2));
        if (rd) {
            if (v < 201203.0f)
                h.Lv_BörTemp(1, 2) = h.Lv_BörTemp(1, 1);
            h.Lv_BörTemp(2, 1) = h.Lv_BörTemp(1, 1);
            h.Lv_BörTemp(2, 2) = h.Lv_BörTemp(1, 2);
            for (int d = 1; d <= 2; ++d)
                for (int i = 1; i <= 2; ++i)
                    h.Lv_BörTempSet(d, i) = h.Lv_BörTemp(1, i);
        }
        I(h.Bl_DetaljFan(1).Set);
        I(h.Bl_DetaljFan(1).nr);
        rawText(h.Bl_DetaljFan(1).Text);
        I(h.Bl_ACnight(1));
        if (rd)
            m.QVV.GetFromFile(f, v);
        else
            m.QVV.PutToFile(f, v);
        designPower();
    } else if (rd) {
        oldFile = false;
        for (int i = 1; i <= 2; ++i)
            h.Lv_BörTemp(1, i) = h.Lv_MaxTillatenTemp(1, i);
        h.Lv_BörTempSet(1, 1) = -999.0f;
        h.Lv_BörTempSet(1, 2) = -999.0f;
        h.Bl_DetaljFan(1).Set = 0;
        h.Bl_ACnight(1) = 1;
        for (int i = 0; i <= 2; ++i) {
            m.QVV.setEff(i, 0.0f);
            m.QVV.setEne(i, 0.0f);
        }
        m.QVV.Utnytj = 0.0f;
        // Every value of the design-power record is 0 in such a file.
        m.designPower = DesignPowerSettings();
        m.designPower.Bl_DimInTempAuto = 0;
        m.designPower.Bl_DimUAAuto = 0;
        m.designPower.Bl_DimDiffDay = 0;
        m.designPower.Bl_DimStatic = 0;
    }
    if (rd) {
        for (int i = 0; i <= 100; ++i)
            c.GS.RemoveIndex_(1, i);
        for (int kind = 0; kind <= 3; ++kind)
            for (int d = 1; d <= 2; ++d)
                for (int r = 0; r <= 100; ++r)
                    c.GS.RemoveShema_(1, kind, d, r);
        c.GS.L_Antal(1) = 0;
    }
    if (v > 199900.0f)
        scheduleSlots(1);
    // The section mark; the reader of a file after 200700 takes it as the first field of the air-flow
    // section.
    if (!rd && v > 200700.0f)
        f.writeSingle(v);
}

void Body::recomputeFlows(int d)
{
    auto& h = m.hvac;
    const float area = m.building.Kr_Totalyta;
    const float volume = m.building.Kr_VOLYM;
    // Entry 0, the calculated necessary flow in l/s m², is the reference of the per-cent unit.
    const double reference = NumValueSimple(h.Kr_FlowExcData(d, 0));
    auto value = [&](int i) {
        return AirFlowTextFromUnit(h.Kr_FlowExcData(d, i), h.Kr_FlowExcSort(d, i), area, volume, reference);
    };
    h.Kr_SupplyAirFlow_Max(d) = value(1);
    h.Kr_MinFlow(d, 0) = value(2);
    hygieneFlows(d);
}

void Body::hygieneFlows(int d)
{
    auto& h = m.hvac;
    const double reference = NumValueSimple(h.Kr_FlowExcData(d, 0));
    auto value = [&](int i) {
        return AirFlowTextFromUnit(h.Kr_FlowExcData(d, i), h.Kr_FlowExcSort(d, i), m.building.Kr_Totalyta,
                                   m.building.Kr_VOLYM, reference);
    };
    if (h.Kr_Systemval(d) == 5) {
        // A natural-draught building has hygiene flows only with its support ventilation.
        if (h.Kr_HygienExist(d) == 1) {
            h.Kr_HygienFlow(d, 1) = value(5);
            h.Kr_HygienFlow(d, 2) = value(6);
        } else {
            h.Kr_HygienFlow(d, 1) = 0.0f;
            h.Kr_HygienFlow(d, 2) = 0.0f;
        }
    } else {
        h.Kr_HygienFlow(d, 1) = value(3);
        h.Kr_HygienFlow(d, 2) = value(4);
    }
}

void Body::flowTextsFromNumbers()
{
    auto& h = m.hvac;
    auto text = [&](float x) {
        if (c.services.SignificantStr)
            return c.services.SignificantStr(x, 2);
        // Two significant digits in plain form, with the local decimal sign.
        QString plain = PlainText(RoundSignificant(x, 2), QLocale::c());
        return plain.replace(QLatin1Char('.'), c.settings.SDECIMAL.isEmpty() ? QStringLiteral(".") : c.settings.SDECIMAL);
    };
    for (int i = 0; i <= 12; ++i)
        h.Kr_FlowExcSort(1, i) = 0;
    h.Kr_FlowExcData(1, 0) = text(h.Kr_SupplyAirFlow_Max(1));
    h.Kr_FlowExcData(1, 1) = text(h.Kr_SupplyAirFlow_Max(1));
    h.Kr_FlowExcData(1, 2) = text(h.Kr_MinFlow(1, 0));
    h.Kr_FlowExcData(1, 3) = text(h.Kr_HygienFlow(1, 1));
    h.Kr_FlowExcData(1, 5) = text(h.Kr_HygienFlow(1, 1));
    h.Kr_FlowExcData(1, 4) = text(h.Kr_HygienFlow(1, 2));
    h.Kr_FlowExcData(1, 6) = text(h.Kr_HygienFlow(1, 2));
    for (int i = 7; i <= 12; ++i)
        h.Kr_FlowExcData(1, i) = QStringLiteral("0");
}

void Body::airFlowSection()
{
    auto& h = m.hvac;
    if (v > 200700.0f) {
        // The section mark after the first day type's schedules, read into the version variable: a
        // schedule read where the file holds none ends on something else.
        if (rd)
            versionMark();
        for (int i = 0; i <= 12; ++i) {
            if (rd)
                h.Kr_FlowExcData(1, i) = f.readDecimalText(m.file.Ps_FileDecimalSign, c.settings.SDECIMAL);
            else
                f.writeString(h.Kr_FlowExcData(1, i));
            I(h.Kr_FlowExcSort(1, i));
        }
        if (rd)
            recomputeFlows(1);
    } else if (rd) {
        flowTextsFromNumbers();
    }
    if (v > 200001.0f) {
        for (int K = 1; K <= 5; ++K) {
            S(h.Lv_extrem(1, 0, K));
            S(h.Lv_extrem(1, 1, K));
        }
        if (v > 200599.0f) {
            for (int i : {2, 1, 3, 4, 0, 5})
                I(m.kr.Kr_FlowSort(i));
        } else if (!rd) {
            // The one Integer files of these versions hold here.
            f.writeInteger(0);
        } else if (firstPass) {
            f.readInteger();
        }
    } else if (rd) {
        for (int K = 1; K <= 5; ++K) {
            h.Lv_extrem(1, 0, K) = 0.0f;
            h.Lv_extrem(1, 1, K) = 0.0f;
        }
    }
}

void Body::fourthSection()
{
    if (v >= 200201.0f)
        coolingDoorsEconomy(1);
    else if (rd)
        coolingDoorsEconomyDefaults(1);
    sectionMark();
}

void Body::fifthSection()
{
    auto& b = m.building;
    auto& h = m.hvac;
    if (v < 200401.0f) {
        if (!rd)
            return;
        b.Kr_Roof(3) = 0.0f;
        b.Kr_Roof(4) = 100.0f;
        b.Kr_Roof(5) = 0.67f;
        b.Kr_Roof(6) = 2.0f;
        b.Kr_Roof(7) = 1.0f;
        b.Kr_Roof(8) = 0.0f;
        b.Kr_Leaking2 = static_cast<float>(b.Kr_Leaking * (1.0 + b.Kr_Leakfakt * std::sqrt(20.0) / 100.0));
        m.bs.Bs_beskriv(10).clear();
        m.bs.Bl_beskriv.fill(0);
        m.kr.Kr_UseAdvancedSystem = 0;
        h.Kr_SFP_ZeroFlow(1) = 0.3f;
        if (h.Kr_FreqContr(1) == 1) {
            h.Kr_SFP_ExponentType(1) = 2;
            h.Kr_SFP_Exponent(1) = 2.5f;
        } else {
            h.Kr_SFP_ExponentType(1) = 1;
            h.Kr_SFP_Exponent(1) = 2.0f;
        }
        h.Kr_Sfp_HygDay(1) = -999.0f;
        h.Kr_SFP_HygNight(1) = -999.0f;
        h.Kr_InAirProtected(1) = -99.0f;
        h.Kr_HeatingPart_In(1) = 0.0f;
        h.Kr_HeatingPart_Exhaust(1) = 0.0f;
        m.bs.Ps_ChangeUser = installationUser;
        m.bs.Pl_ChangeUserNr = -1;
        m.bs.Pl_ChangeUserCode = -1;
        m.bs.Pl_ChangeUserVer = -1;
        m.bs.Pv_ChangeUserDate = -1.0;
        return;
    }
    for (int i = 4; i <= 8; ++i)
        S(b.Kr_Roof(i));
    S(b.Kr_Leaking2);
    if (rd && b.Kr_Leaking > b.Kr_Leaking2) {
        const Answer a = c.prompt.message(Strings(TextLeakageQuestion) + QStringLiteral("\r\n") + Strings(TextUseThemAnyway),
                                          Buttons::YesNo, Icon::None, Strings(TextSuspectValue));
        if (a == Answer::No)
            b.Kr_Leaking2 = b.Kr_Leaking;
    }
    T(m.bs.Bs_beskriv(10));
    for (int i = 0; i <= 10; ++i)
        I(m.bs.Bl_beskriv(i));
    std::int16_t coolCabinet = 0;  // always 0 in this version: the loads follow
    I(coolCabinet);
    m.kr.LvL_CoolCabinet = coolCabinet;
    if (coolCabinet == 0) {
        for (int I = 1; I <= m.lv.Ll_Max_rumstyper; ++I) {
            fourLoads(m.lv.Lv_Load, 1, 0, I);
            fourLoads(m.lv.Lv_Load, 1, -1, I);
        }
    }
    sectionMark();
    for (std::int32_t n = 1; n <= 3; ++n) {
        std::int32_t x = n;
        L(x);
    }
    L(m.kr.BL_ArchFileUsed);
    L(m.kr.BL_GraphmenuStarted);
    sectionMark();
    if (rd) {
        if (c.services.archFile.load) c.services.archFile.load(f, v);
    } else if (c.services.archFile.save) {
        if (c.services.bridgeKindsToSection)
            c.services.bridgeKindsToSection(m.envelope.Um.BridgeKinds());
        if (c.services.refEconomyToSection)
            c.services.refEconomyToSection(RefKalkylExtra::of(m.RefKalkyl));
        if (c.services.supplyCurvesToSection)
            c.services.supplyCurvesToSection(m.heatProduction.curveBytes());
        if (c.services.solarCellOptionsToSection)
            c.services.solarCellOptionsToSection(SolarCellOptionsOf(m.heatProduction));
        c.services.archFile.save(f, v);
    }
    sectionMark();
    I(c.settings.StaplesPropNrOfCol);
    // A file from elsewhere or a damaged one may hold any count: it is read as the nearest count of
    // columns the results window can show, so that the window does not fail at each redisplay.
    if (rd)
        c.settings.StaplesPropNrOfCol = ProgramSettings::ShownColumns(c.settings.StaplesPropNrOfCol);
    for (int z = 1; z <= 12; ++z) {
        auto& set = m.keptResults(z);
        T(set.name);
        T(set.fileName);
        for (int i = 1; i <= 12; ++i)
            derived(set.values(i));
    }
    if (rd)
        m.file.Pl_NewResultPending = 0;
    sectionMark();
    if (rd)
        m.envelope.ProjectAttachedSpace.load(f);
    else
        m.envelope.ProjectAttachedSpace.Save(f);
    sectionMark();
    // Heat-production model.
    if (rd) {
        const auto& hp = c.services.heatProduction;
        const qint64 heatStart = f.pos();
        bool inStep = true;
        if (v == 201010.0f) {
            const std::uint8_t first = f.readByte();
            if (first == 0x32) {
                f.readBytes(3);
                if (hp) inStep = hp(f, QStringLiteral("Read"), static_cast<float>(c.settings.FileVersion), c.settings.FileVersion);
            } else {
                c.settings.FileVersion = 200999;
                f.readByte();
                if (hp) inStep = hp(f, QStringLiteral("Read"), static_cast<float>(first), first);
            }
        } else if (hp) {
            inStep = hp(f, QStringLiteral("Read"), static_cast<float>(c.settings.FileVersion), c.settings.FileVersion);
        }
        if (!inStep)
            outOfStep(PlaceHeatProduction, heatStart);
        if (c.services.supplyCurvesFromSection)
            if (const auto curves = c.services.supplyCurvesFromSection())
                m.heatProduction.readCurveBytes(*curves);  // a damaged block raises as a damaged section does
        if (c.services.solarCellOptionsFromSection)
            if (const auto options = c.services.solarCellOptionsFromSection())
                SetSolarCellOptions(m.heatProduction, *options);
        const std::int16_t firstHalf = f.readInteger();
        f.readInteger();
        if (firstHalf == 0)
            f.readInteger();
        if (c.settings.FileVersion == 200999) {
            c.settings.FileVersion = 201010;
            v = 200999.0f;
        }
        if (v >= 201010.0f) {
            separator = f.readSingle();
            if (separator != v)
                outOfStep(PlaceBeforeThermalBridges, f.pos() - 4);
        }
        // The record tells in its own words where it stopped; here that is where the file went out of step.
        const qint64 bridgesStart = f.pos();
        SectionTold bridgesTold;
        m.envelope.Um.filing(QStringLiteral("load"), f, v, bridgesTold, c.texts);
        if (bridgesTold.anything)
            outOfStep(PlaceThermalBridges, bridgesStart);
        if (c.services.bridgeKindsFromSection)
            if (const auto kinds = c.services.bridgeKindsFromSection())
                m.envelope.Um.setBridgeKinds(*kinds);
        if (c.services.refEconomyFromSection)
            if (const auto extra = c.services.refEconomyFromSection())
                extra->applyTo(m.RefKalkyl);
    } else {
        if (c.services.heatProduction)
            c.services.heatProduction(f, QStringLiteral("Save"), v, c.settings.FileVersion);
        // Two section marks, which the reader takes as Integers: the first mark's halves, one more
        // Integer when its first half is 0, and from 201010 the second mark as a separator.
        f.writeSingle(v);
        if ((std::bit_cast<std::uint32_t>(v) & 0xFFFFu) == 0)
            f.writeInteger(0);
        if (v >= 201010.0f)
            f.writeSingle(v);
        m.envelope.Um.filing(QStringLiteral("save"), f, v, c.prompt, c.texts);
    }
    versionMark();
    if (rd && v < 200700.0f)
        damaged(body::TextReadingError);
    I(m.kr.Kr_UseAdvancedSystem);
    S(h.Kr_SFP_ZeroFlow(1));
    S(h.Kr_SFP_Exponent(1));
    I(h.Kr_SFP_ExponentType(1));
    S(h.Kr_Sfp_HygDay(1));
    S(h.Kr_SFP_HygNight(1));
    S(h.Kr_InAirProtected(1));
    S(h.Kr_HeatingPart_In(1));
    S(h.Kr_HeatingPart_Exhaust(1));
    if (rd && v < 200702.0f) {
        h.Kr_Sfp_HygDay(1) = h.Kr_Fantal(1);
        h.Kr_SFP_HygNight(1) = h.Kr_Fantal(1);
    }
    versionMark();
    if (rd && v < 200700.0f)
        damaged(body::TextReadingError);
    T(m.bs.Ps_ChangeUser);
    I(m.bs.Pl_ChangeUserNr);
    if (rd)
        m.bs.Pv_ChangeUserDate = Val(f.readString());
    else
        f.writeString(QString::number(m.bs.Pv_ChangeUserDate, 'g', 17));
    I(m.bs.Pl_ChangeUserCode);
    I(m.bs.Pl_ChangeUserVer);
    versionMark();
}

void Body::tailStart()
{
    auto& h = m.hvac;
    auto& k = m.kr;
    if (v >= 200702.0f) {
        for (int i = 1; i <= 6; ++i)
            for (int j = 0; j <= 6; ++j)
                S(h.Kr_Details(1, i, j));
        // The solar day shares at the site are derived from the table below at each activation.
        for (int i = 0; i <= 5; ++i)
            derived(k.Pv_SolLastFlyttning(i));
        for (int K = 1; K <= 2; ++K)
            for (int L_ = 0; L_ <= 5; ++L_) {
                for (int j = 0; j <= 2; ++j)
                    derived(k.Pv_SolLastFlyttningFacN(K, L_, j));
                for (int M = 0; M <= 3; ++M) {
                    derived(k.Pv_SolLastFlyttningFac(K, L_, 0, M));
                    derived(k.Pv_SolLastFlyttningFac(K, L_, 1, M));
                    for (int R = 0; R <= 9; ++R) {
                        I(k.Pv_SolLastFlyttningFacLat(K, L_, 0, M, R));
                        I(k.Pv_SolLastFlyttningFacLat(K, L_, 1, M, R));
                    }
                }
            }
        I(h.Kr_DiffrentInAirTemp(0, 1));
        S(h.Kr_DiffrentInAirTempValue(1));
        // Files saved before the table was kept in them hold zeros in its place, which would put all
        // of the solar heat into the night part: they get the program's own table, and the user is told.
        if (rd && SolLastTableIsEmpty(k.Pv_SolLastFlyttningFacLat)) {
            FillSolLastData(k.Pv_SolLastFlyttningFacLat);
            solTableReplaced = true;
        }
    } else if (rd) {
        // Older files have no table: the program's own, not the one of the project read before.
        k.Pv_SolLastFlyttningFacLat.fill(0);
        FillSolLastData(k.Pv_SolLastFlyttningFacLat);
        if (c.services.detailDefaults) {
            const int sys = h.Kr_Systemval(1);
            for (int i = 1; i <= 6; ++i)
                for (int j = 0; j <= 6; ++j)
                    h.Kr_Details(1, i, j) = c.services.detailDefaults(sys, i, j);
        }
        h.Kr_DiffrentInAirTemp(0, 1) = 0;
        h.Kr_DiffrentInAirTempValue(1) = 0.0f;
    }
    if (v >= 200703.0f) {
        for (int j = 1; j <= 4; ++j) {
            S(h.Kr_VerkningsgradVariabel(1, 0, j));
            S(h.Kr_VerkningsgradVariabel(1, 1, j));
        }
        S(h.Kr_VerkningsgradVariUse(1, 1));
        S(h.Kr_VerkningsgradLimit(1));
        S(h.Kr_VerkningsgradLimit(1));
    } else if (rd) {
        h.Kr_VerkningsgradVariabel(1, 0, 1) = -10.0f;
        h.Kr_VerkningsgradVariabel(1, 1, 1) = -5.0f;
        h.Kr_VerkningsgradVariabel(1, 0, 2) = h.Kr_Verkningsgrad(1);
        h.Kr_VerkningsgradVariabel(1, 1, 2) = h.Kr_Verkningsgrad(1);
        h.Kr_VerkningsgradVariabel(1, 0, 3) = 0.0f;
        h.Kr_VerkningsgradVariabel(1, 1, 3) = 0.0f;
        h.Kr_VerkningsgradVariabel(1, 0, 4) = 0.0f;
        h.Kr_VerkningsgradVariUse(1, 1) = 0.0f;
        h.Kr_VerkningsgradLimit(1) = 0.0f;
    }
    if (rd) {
        if (uSum == 0.0)
            m.building.Kr_Roof(2) = 1.0f;
        if (areaSum == 0.0)
            m.building.Kr_Roof(0) = 1.0f;
    }
}

void Body::dayTypeBlockOrCopy()
{
    auto& h = m.hvac;
    auto& k = m.kr;
    if (!rd && v < 200910.0f)
        return;
    k.Pl_DetailMode = 0;
    if (v < 200910.0f) {
        k.USERDAY = 0;
        k.HVACDAY = 0;
        m.BuildingHorizon.Reset(c.texts);
        for (int i = 1; i <= 4; ++i) h.Kr_SpecialInairI(1, i) = 0;
        for (int i = 0; i <= 12; ++i) h.Kr_SpecialInairV(1, i) = 0.0f;
        CopyDayTypeBlock(c, 2);
        k.Kr_NrFloor = 1;
        k.Kr_ShadeStandard.fill(0.0f);
        k.KR_TimePart.fill(0.0f);
        k.KR_TimePart(1) = 5.0f;
        k.KR_TimePart(2) = 2.0f;
        k.KR_PartStatus.fill(0);
        k.Kr_FreeSolarHeat = 99.0f;
        k.Kr_FreePersonalHeat = 99.0f;
        return;
    }
    I(k.USERDAY);
    I(k.HVACDAY);
    if (k.USERDAY == 1 || k.HVACDAY == 1 || k.HotWaterDaySplit == 1)
        k.Pl_DetailMode = 1;
    versionMark();
    if (rd)
        m.BuildingHorizon.load(f);
    else
        m.BuildingHorizon.Save(f);
    versionMark();
    if (rd)
        m.CollectorHorizon.load(f);
    else
        m.CollectorHorizon.Save(f);
    versionMark();
    for (int i = 1; i <= 4; ++i)
        I(h.Kr_SpecialInairI(1, i));
    if (rd && h.Kr_SpecialInairI(1, 4) != 1)
        h.Kr_SpecialInairI(1, 4) = 0;
    for (int i = 0; i <= 12; ++i)
        S(h.Kr_SpecialInairV(1, i));
    if (rd) {
        if (!readDayTypeBlock(f, c, 2, v, asRead, noNumbers))
            throw StopRead{2};
    } else {
        WriteDayTypeBlock(f, c, 2, v);
    }
    if (markI(BlockMark2010) < BlockMark2010) {
        separator = BlockMark2010 - 1;
        throw StopRead{2};
    }
    I(k.Kr_NrFloor);
    if (rd && k.Kr_NrFloor > 0)
        k.Kr_NrFloor = 1;
    for (int i = 0; i <= 4; ++i)
        S(k.Kr_ShadeStandard(i));
    for (int N = 0; N <= 3; ++N) {
        S(k.KR_TimePart(N));
        for (int O = 0; O <= 3; ++O)
            I(k.KR_PartStatus(N, O));
    }
    S(k.Kr_FreeSolarHeat);
    S(k.Kr_FreePersonalHeat);
    std::int16_t reserved = 0;
    I(reserved);
    reserved = 0;
    I(reserved);
    if (v > 201002.0f) {
        indoorLimits(false);
        for (int i = 0; i <= 2; ++i)
            S(k.Kr_SFP_SV(i));
    } else if (rd) {
        k.Kr_SFP_SV.fill(0.0f);
    }
}

bool Body::notesFileReadable(const QString& path)
{
    // A pipe or a device would hold the open forever (a pipe waits for a writer), and a file far larger
    // than any notes would take the open's time and memory: only an ordinary file of a sane size is
    // copied, and the user hears why the notes are missing.
    const QFileInfo info(path);
    if (!info.isFile()) {
        c.prompt.message(Strings(TextNotesNotAFile).arg(QDir::toNativeSeparators(path)), Buttons::Ok, Icon::Exclamation);
        return false;
    }
    if (info.size() > NotesFileMaxBytes) {
        c.prompt.message(Strings(TextNotesTooLarge).arg(QDir::toNativeSeparators(path)).arg(NotesFileMaxBytes / (1024 * 1024)),
                         Buttons::Ok, Icon::Exclamation);
        return false;
    }
    return true;
}

namespace {

// The notes a run backup is written with: beside the newest generation "KR7_BackUp.kr7".
constexpr const char* BackupNotesName = "KR7_BackUp.rtf";

// The notes file of a project file: beside it, with its name.
QString notesFileBeside(const QString& projectFile)
{
    const QFileInfo info(projectFile);
    return QDir(info.absolutePath()).filePath(info.completeBaseName() + QStringLiteral(".rtf"));
}

bool sameNotesFile(const QString& a, const QString& b)
{
    return !a.isEmpty() && !b.isEmpty() && QFileInfo(a).absoluteFilePath() == QFileInfo(b).absoluteFilePath();
}

// Whether path lies in folder itself, as named and with every link followed (a link in the folder to a
// file elsewhere is elsewhere).
bool inProjectFolder(const QString& path, const QString& folder)
{
    const QFileInfo file(path);
    if (QDir::cleanPath(file.absolutePath()) != QDir::cleanPath(QFileInfo(folder).absoluteFilePath()))
        return false;
    const QString real = file.canonicalFilePath();
    return real.isEmpty() || QFileInfo(real).absolutePath() == QFileInfo(folder).canonicalFilePath();
}

}  // namespace

void Body::readNotes()
{
    auto& t = m.bs;
    const QString file = f.fileName();
    const QString folder = file.isEmpty() ? QString() : QFileInfo(file).absolutePath();
    QString source;
    {
        // A project file names its notes file as it likes, wherever it lies (the program's own backups
        // included, which keep their notes beside them): only the file beside it with its name, or
        // another in its own folder, is taken. Any other name (a key, a mail, another project's notes) is
        // not followed, so that nothing of it reaches the notes and a later save.
        const QString beside = folder.isEmpty() ? QString() : notesFileBeside(file);
        QString named = t.Ps_NotesFile.isEmpty() || folder.isEmpty() ? QString() : QDir(folder).absoluteFilePath(t.Ps_NotesFile);
        // A backup names the notes of the newest backup it was written as; the older generations and
        // the dated copies took theirs along beside themselves, and read those.
        if (!named.isEmpty() && QFileInfo(named).fileName() == QLatin1String(BackupNotesName) &&
            inProjectFolder(named, folder))
            named = beside;
        QString refused;
        if (!named.isEmpty() && inProjectFolder(named, folder) && QFileInfo::exists(named)) {
            source = named;
        } else {
            if (!named.isEmpty() && !sameNotesFile(named, beside) && (QFileInfo::exists(named) || QFileInfo(named).isSymLink()))
                refused = named;
            // Notes moved together with their project are found beside the file being read.
            source = beside;
        }
        if (refused.isEmpty() && !source.isEmpty() && QFileInfo::exists(source) && !inProjectFolder(source, folder))
            refused = source;
        if (!refused.isEmpty()) {
            c.prompt.message(Strings(TextNotesOutside).arg(QDir::toNativeSeparators(refused)), Buttons::Ok,
                             Icon::Exclamation);
            if (source == refused)
                source.clear();
        }
        // The project keeps no name of a file it may not take, so that no later save copies it.
        t.Ps_NotesFile = !source.isEmpty() ? source : sameNotesFile(beside, refused) ? QString() : beside;
    }
    t.NotesOwnFile = t.Ps_NotesFile;
    // The working copy's name comes from the second of the open: a copy left by an open in the same
    // second holds another project's notes.
    QFile::remove(t.NotesTempFile);
    if (source.isEmpty() || !QFileInfo::exists(source) || !notesFileReadable(source))
        return;
    CopyFileSafely(source, t.NotesTempFile);
}

QString Body::backupNotes()
{
    auto& t = m.bs;
    const QString backup = f.fileName();
    if (t.Kr_NoteMode != 1 || backup.isEmpty())
        return t.Ps_NotesFile;
    // The working copy holds the notes as they are now; without one, the project's notes file. A backup
    // is made before every calculation and says nothing: notes it may not take are left out.
    const QString source = QFile::exists(t.NotesTempFile) ? t.NotesTempFile : t.Ps_NotesFile;
    const QString target = notesFileBeside(backup);
    const QFileInfo info(source);
    if (source.isEmpty() || !info.isFile() || info.size() > NotesFileMaxBytes) {
        QFile::remove(target);
        return {};
    }
    if (sameNotesFile(source, target))
        return target;
    return CopyFileSafely(source, target) ? target : QString();
}

void Body::notes(const QString& projectPath)
{
    auto& t = m.bs;
    if (t.Kr_NoteMode != 1 || t.Ps_NotesFile.isEmpty() || projectPath.isEmpty())
        return;
    // The notes are kept beside the project's own file, never beside the temporary copy.
    QString target = notesFileBeside(projectPath);
    const QString source = QFile::exists(t.NotesTempFile) ? t.NotesTempFile : t.Ps_NotesFile;
    if (sameNotesFile(source, target)) {
        t.Ps_NotesFile = target;
        t.NotesOwnFile = target;
        return;
    }
    if (!QFile::exists(source))
        return;
    if (!notesFileReadable(source))
        return;
    const QString folder = QFileInfo(projectPath).absolutePath();
    const bool quiet = m.file.Pl_WritingBackup != 0 || m.file.Pl_Unattended != 0;
    // Another name, in the project's folder (notes anywhere else would not be taken at the next open);
    // nothing when the user gives none. The file dialog asks itself about a name that exists.
    CopyAskingChoices choices;
    choices.folder = folder;
    choices.takesName = [&](const QString& chosen) {
        if (inProjectFolder(chosen, folder))
            return true;
        c.prompt.message(Strings(TextNotesOnlyInFolder).arg(QDir::toNativeSeparators(folder)), Buttons::Ok,
                         Icon::Exclamation);
        return false;
    };
    choices.askAfterFailedCopy = true;
    choices.quiet = quiet;
    // A file there that is not the project's notes (a document of the same name, the notes of the project
    // saved over) is replaced only when the user says so; a backup or an unattended save leaves it alone
    // and asks nothing.
    if (QFileInfo::exists(target) && !sameNotesFile(target, t.NotesOwnFile)) {
        if (quiet)
            return;
        const Answer a = c.prompt.message(Strings(TextReplaceOtherFile).arg(QDir::toNativeSeparators(target)),
                                          Buttons::YesNo, Icon::Question, Strings(TextNotesFile));
        if (a != Answer::Yes) {
            FileChoice choice;
            choice.folder = folder;
            choice.filter = QtFileFilter(Strings(TextRtfFilter));
            std::optional<QString> chosen;
            // The notes are a rich-text file: a name typed without an extension takes "rtf".
            do
                chosen = SaveFileWithExtension(c.prompt, choice, QStringLiteral("rtf"), Strings(FileExistsQuestionText));
            while (chosen && !chosen->isEmpty() && !choices.takesName(*chosen));
            if (!chosen || chosen->isEmpty())
                return;
            target = *chosen;
        }
    }
    if (CopyFileAskingName(source, target, Strings(TextNotesFile), QStringLiteral("rtf"), c.prompt, c.texts, choices)) {
        t.Ps_NotesFile = target;
        t.NotesOwnFile = target;
    }
}

void Body::latePart(const QString& projectPath)
{
    auto& h = m.hvac;
    auto& k = m.kr;
    auto& lv = m.lv;
    const int n = wholeCount(lv.Ll_Max_rumstyper, false);
    dayTypeBlockOrCopy();

    if (v > 201003.0f) {
        for (int i = 1; i <= 15; ++i) S(k.BBRMinne(i));
        for (int i = 0; i <= 1; ++i) S(k.BBR_Part(i));
        for (int i = 0; i <= 2; ++i) I(k.BBR_Text(i));
        // The sixth value is the zone factor; on a standard-climate place the four-zone editions may
        // have left their zone option of the place there, which is that place's zone.
        if (rd) {
            if (const std::int16_t zone = ClimateZoneOfStoredFactor(k.BBRMinne(6), k.BBRMinne(5), m.kv.SVEBY16); zone > 0)
                k.Pl_ClimateZone = zone;
        }
    }
    if (rd && c.services.regulationFromLegacy)
        c.services.regulationFromLegacy();
    if (v > 201004.0f) {
        for (int i = 0; i < 3; ++i)
            I(k.Kr_PersonVariated);
    } else if (rd) {
        k.Kr_PersonVariated = 1;
    }
    if (v > 201005.0f) S(k.Kr_BaseFloor_AirInfluence);
    else if (rd) k.Kr_BaseFloor_AirInfluence = 0.0f;
    if (v > 201006.0f) {
        for (int d = 1; d <= 2; ++d) {
            for (int j = 2; j <= 4; ++j)
                S(h.Kr_VerkningsgradVariUse(d, j));
            I(h.Kr_VerkningsgradFull(d));
        }
    } else if (rd) {
        for (int d = 1; d <= 2; ++d) {
            for (int j = 2; j <= 4; ++j)
                h.Kr_VerkningsgradVariUse(d, j) = 0.0f;
            h.Kr_VerkningsgradFull(d) = 0;
        }
    }
    if (v > 201007.0f) {
        I(k.MonthDistrub_Site);
        for (int i = 1; i <= 20; ++i)
            I(k.MonthDistrub_Control(i));
        for (int Q = 1; Q <= 10; ++Q)
            for (int R = 1; R <= 12; ++R) {
                S(k.MonthDistrub_Factors(Q, R));
                S(k.MonthDistrub_FactorsInd(0, Q, R));
                S(k.MonthDistrub_FactorsInd(1, Q, R));
            }
    } else if (rd) {
        k.MonthDistrub_Control.fill(0);
        for (int Q = 0; Q <= 10; ++Q)
            for (int R = 1; R <= 12; ++R) {
                k.MonthDistrub_Factors(Q, R) = 0.0f;
                k.MonthDistrub_FactorsInd(0, Q, R) = 0.0f;
                k.MonthDistrub_FactorsInd(1, Q, R) = 0.0f;
            }
    }
    if (v > 201008.0f) {
        I(k.Lv_InternalMassMode);
        I(k.Lv_InternalMassHours);
    } else if (rd) {
        k.Lv_InternalMassMode = 0;
        k.Lv_InternalMassHours = 0;
    }
    if (v > 201009.0f) {
        for (int Q = 1; Q <= 2; ++Q)
            for (int R = 5; R <= 10; ++R) {
                S(h.Kr_VerkningsgradVariUse(Q, R));
                S(h.Kr_VerkningsgradVariabel(Q, 0, R));
                S(h.Kr_VerkningsgradVariabel(Q, 1, R));
            }
    } else if (rd) {
        for (int Q = 1; Q <= 2; ++Q)
            for (int R = 5; R <= 10; ++R) {
                h.Kr_VerkningsgradVariUse(Q, R) = 0.0f;
                h.Kr_VerkningsgradVariabel(Q, 0, R) = 0.0f;
                h.Kr_VerkningsgradVariabel(Q, 1, R) = 0.0f;
            }
    }
    if (rd) {
        for (int d = 1; d <= 2; ++d)
            h.HvacDayData(d).SetFromOld(d, h.Bl_TwoFlow, h.Kr_Systemval, c.USERDAY_I);
        if (k.USERDAY == 0) {
            for (int r = 1; r <= n; ++r)
                for (int j = 1; j <= 3; ++j)
                    for (int a = 1; a <= 2; ++a)
                        for (int bb = 1; bb <= 2; ++bb) {
                            lv.Lv_Load(2, j, a, bb, r) = lv.Lv_Load(1, j, a, bb, r);
                            lv.Lv_SamEne(2, j, a, bb, r) = lv.Lv_SamEne(1, j, a, bb, r);
                            lv.Lv_SamEff(2, j, a, bb, r) = lv.Lv_SamEff(1, j, a, bb, r);
                        }
        }
    }
    if (v >= 201201.0f) {
        markS(BlockMark3434);
        for (int Q = 0; Q <= 10; ++Q) {
            I(k.MonthDistrub_Control(Q));
            for (int R = 0; R <= 12; ++R) {
                S(k.DaysOnMonth(Q, R));
                S(k.MonthDistrub_Factors(Q, R));
                S(k.MonthDistrub_FactorsInd(0, Q, R));
                S(k.MonthDistrub_FactorsInd(1, Q, R));
                S(k.MonthPart_Factors(Q, R));
            }
        }
        if (rd) {
            if (c.services.totalAnalysis.load) c.services.totalAnalysis.load(f, v);
        } else if (c.services.totalAnalysis.save) {
            c.services.totalAnalysis.save(f, v);
        }
        for (int I_ = 1; I_ <= lv.Ll_Max_rumstyper; ++I_)
            for (int B = 1; B <= 2; ++B)
                for (int A = 1; A <= 2; ++A) {
                    S(lv.Lv_Load(1, 5, A, B, I_));
                    S(lv.Lv_Load(2, 5, A, B, I_));
                }
        I(k.Lv_PersonAntal);
        for (int i = 0; i <= 25; ++i)
            I(k.Kr_Byggnad_Typ(i));
    } else if (rd) {
        for (int d = 1; d <= 2; ++d)
            for (int a = 1; a <= 2; ++a)
                for (int bb = 1; bb <= 2; ++bb)
                    for (int r = 1; r <= n; ++r)
                        lv.Lv_Load(d, 5, a, bb, r) = lv.Lv_Load(d, 1, a, bb, r);
        k.Lv_PersonAntal = 0;
        const bool clearFirst = k.Kr_Byggnad_Typ(25) == 0;
        for (int i = 2; i <= 25; ++i)
            k.Kr_Byggnad_Typ(i) = 0;
        if (clearFirst) {
            k.Kr_Byggnad_Typ(0) = 0;
            k.Kr_Byggnad_Typ(1) = 0;
        }
    }
    if (rd) {
        HotWaterEnvironment env;
        env.Kr_Totalyta = m.building.Kr_Totalyta;
        // The building type and the apartments of the building data: a dwelling is sized by its apartments.
        env.ProjectBuildingType = k.Kr_Byggnad_Typ(0);
        env.ApartmentCount = k.Kr_Byggnad_Typ(1);
        env.USERDAY_I = c.USERDAY_I;
        if (!m.HotWater.load(f, v, m.QVV, env, c.texts, c.prompt))
            c.prompt.message(c.texts.Strings(TextNotANumberReplaced), Buttons::Ok, Icon::Exclamation);
    } else {
        m.HotWater.store(f, v);
    }
    if (v >= 201011.0f) {
        versionMark();
        I(h.Kr_DiffrentInAirTemp(1, 1));
        I(h.Kr_DiffrentInAirTemp(1, 2));
    } else if (rd) {
        h.Kr_DiffrentInAirTemp(1, 1) = 0;
        h.Kr_DiffrentInAirTemp(1, 2) = 0;
    }
    // A project without a regulation climate zone of its own takes its climate station's, with the
    // zone factor (the sixth regulation value) of the zone.
    if (rd && k.Pl_ClimateZone == 0)
        SetClimateZone(m.kv.Kr_ClimateSite, k.Pl_ClimateZone, k.BBRMinne(6));
    if (v >= 201202.0f) S(k.Lv_PersonVärmeValue);
    else if (rd) k.Lv_PersonVärmeValue = 80.0f;
    if (rd)
        m.bs.NotesTempFile = QDir(c.tempFolder).filePath(
            QStringLiteral("KR7_Notes_Temp") + TimeStampText()
            + QStringLiteral(".rtf"));
    if (v > 201203.0f) {
        // A backup names the copy of the notes it keeps beside itself; the project keeps its own name.
        struct NotesName {
            QString& name;
            QString kept;
            bool swapped = false;
            ~NotesName()
            {
                if (swapped)
                    name = kept;
            }
        } written{m.bs.Ps_NotesFile, {}};
        if (!rd && m.file.Pl_WritingBackup != 0) {
            written.kept = m.bs.Ps_NotesFile;
            m.bs.Ps_NotesFile = backupNotes();
            written.swapped = true;
        } else if (!rd) {
            notes(projectPath);
        }
        I(m.bs.Kr_NoteMode);
        Tx(m.bs.Ps_NotesFile);
        if (rd && m.bs.Kr_NoteMode == 1)
            readNotes();
    } else if (rd) {
        m.bs.Kr_NoteMode = 0;
        m.bs.Ps_NotesFile.clear();
    }
    if (v > 201204.0f) {
        I(k.kr_Korr_officiell);
        S(k.kr_Korr_officiell_value);
        I(k.kr_Korr_officiell_nr);
    } else if (rd) {
        k.kr_Korr_officiell = 0;
        k.kr_Korr_officiell_value = 0.0f;
        k.kr_Korr_officiell_nr = 0;
    }
    if (v > 201600.0f) {
        if (rd) {
            m.envelope.ProjectEnvelope.load(f);
            if (c.services.passiveHouse.load) c.services.passiveHouse.load(f, v);
        } else {
            m.envelope.ProjectEnvelope.Save(f);
            if (c.services.passiveHouse.save) c.services.passiveHouse.save(f, v);
        }
    } else if (rd) {
        auto& slab = m.envelope.ProjectEnvelope.Base.GroundSlab;
        slab.Area = m.building.Kr_Base(0);
        slab.Uval = m.building.Kr_Base(2);
        slab.GroundTemp = m.building.Kr_Base(3);
        // The slab's outdoor-air share is the base's share the file holds (0 in a file too old to hold
        // one): the ground windows show it and the calculation counts with it, so the two agree.
        slab.AirInfluence = k.Kr_BaseFloor_AirInfluence;
    }
    if (rd)
        m.envelope.renewSimpleFacades(m.building);
    if (v > 201602.0f) {
        if (rd)
            c.names.LoadBinFile(f);
        else
            c.names.SaveBinFile(f);
        for (int V = -1; V <= 12; ++V) {
            auto layer = c.settings.LagerMaterial(V);
            if (!layer) {
                layer = std::make_shared<LayerPart>();
                if (rd)
                    c.settings.setLagerMaterial(V, layer);
            }
            I(layer->nr);
            S(layer->Tjocklek);
            std::int16_t edited = layer->Editerad ? 1 : 0;
            std::int16_t exists = layer->Exist ? 1 : 0;
            I(edited);
            I(exists);
            layer->Editerad = edited == 1;
            layer->Exist = exists == 1;
        }
        I(k.Bl_WindCalc);
        for (int i = 0; i <= 10; ++i) {
            T(k.Ps_SpareText(i));
            S(k.Kr_SpareValue(i));
            I(k.Kr_SpareFlag(i));
        }
    }
    if (v > 201603.0f) {
        if (rd) {
            if (c.services.regulation.load) c.services.regulation.load(f, v);
        } else if (c.services.regulation.save) {
            c.services.regulation.save(f, v);
        }
    }
    // The two named blocks of this program follow only in files of its own version.
    if (rd || v >= ProjectFileVersion) {
        unitTail();
        hvacDayTail();
        pressureTestTail();
    }
    // Nothing of a version this reader knows follows its last block. Bytes after it mean that the
    // reading went out of step before them: a stretch of the file that stands twice, a block whose name
    // is damaged and so was passed over. No mark stands in the sections after the hot water to tell it
    // earlier, so the end of the file is where it shows.
    if (rd && endFollowsLastBlock && !f.atEnd())
        outOfStep(PlaceFileEnd, f.pos());
}

bool Body::namedBlock(const QString& name)
{
    if (!rd) {
        f.writeString(name);
        return true;
    }
    // A file that ends before the block is an older one without it; a file that ends inside its name is
    // cut short, and the read fails as for any other cut.
    const qint64 at = f.pos();
    if (f.atEnd())
        return false;
    const bool found = f.readString() == name;
    if (found)
        return true;
    // A text that runs to the file's end is no other block's name either: every block holds fields after
    // its name.
    if (f.atEnd())
        throw FileError(FileError::InputPastEndOfFile, name);
    f.seek(at);
    return false;
}

void Body::unitTail()
{
    // The air-handling unit's support ventilation, supply-air control by cooling demand and detailed fan
    // data follow the last section as a named block of their own, so the layout before it stays as it
    // was. A file that ends before it (an older file) or carries something else there keeps the
    // new-project values.
    auto& h = m.hvac;
    const QString name = QStringLiteral("KR7UnitData");
    if (rd) {
        h.Kr_HygienExist.fill(0);
        h.Kr_SupplyTempByDemand.fill(0);
        h.Kr_SFPAdvanced.fill(0.0f);
    }
    if (!namedBlock(name)) {
        for (int d = 1; d <= 2; ++d)
            if (h.Kr_Systemval(d) == 5)
                hygieneFlows(d);
        return;
    }
    for (int d = 1; d <= 2; ++d) {
        I(h.Kr_HygienExist(d));
        I(h.Kr_SupplyTempByDemand(d));
        for (int k = 0; k <= 12; ++k)
            S(h.Kr_SFPAdvanced(d, k));
    }
    if (rd)
        for (int d = 1; d <= 2; ++d) {
            // Switches read as 0/1 whatever a damaged file holds; a natural-draught day type's hygiene
            // flows follow its support-ventilation switch, read only now.
            h.Kr_HygienExist(d) = h.Kr_HygienExist(d) != 0 ? 1 : 0;
            h.Kr_SupplyTempByDemand(d) = h.Kr_SupplyTempByDemand(d) != 0 ? 1 : 0;
            if (h.Kr_Systemval(d) == 5)
                hygieneFlows(d);
        }
}

void Body::hvacDayTail()
{
    // The air-handling settings of both day types follow as a named block of their own. A file that ends
    // before it (an older file) or carries something else there keeps the settings that the older system
    // data give (SetFromOld, above).
    auto& h = m.hvac;
    const QString name = QStringLiteral("KR7HvacDayData");
    if (!namedBlock(name))
        return;
    for (int d = 1; d <= 2; ++d) {
        // Read into a copy, so that a file that ends inside the block changes none of the settings.
        KR7_2012_HVAC s = h.HvacDayData(d);
        s.walk([this](std::int16_t& v) { I(v); }, [this](float& v) { S(v); });
        if (rd)
            h.HvacDayData(d) = s;
    }
}

void Body::pressureTestTail()
{
    // The pressure-test window's inputs follow as a named block of their own. A file without it (an older
    // file) has none: the window then opens on its start values.
    PressureTestInputs& w = m.pressureTest;
    const QString name = QStringLiteral("KR7PressureTest");
    if (rd)
        w = PressureTestInputs();
    if (!namedBlock(name))
        return;
    // Read into a copy, so that a file that ends inside the block keeps none of it.
    PressureTestInputs in = w;
    I(in.Bl_WindCalcStored);
    for (int k = 0; k <= 10; ++k) {
        S(in.Kr_WindCalcIn(k));
        I(in.Bl_WindCalcIn(k));
        T(in.Ps_WindCalcIn(k));
    }
    if (rd)
        w = in;
}

// The block's walk for day type d, both directions.
class DayBlock {
public:
    DayBlock(BinaryFile& file, ProjectFileContext& ctx, bool reading, float version)
        : body(file, ctx, reading, version)
    {
    }
    Body body;

    bool walk(int d);
};

bool DayBlock::walk(int d)
{
    Body& b = body;
    BinaryFile& f = b.f;
    auto& m = b.m;
    auto& h = m.hvac;
    auto& k = m.kr;
    auto& lv = m.lv;
    const bool rd = b.rd;
    if (b.v > 201001.0f) {
        b.S(h.Lv_MinTillatenTemp(d, 1));
        b.S(h.Lv_MaxTillatenTemp(d, 1));
        b.S(h.Lv_BörTemp(d, 1));
    }
    if (b.v >= 201203.0f) {
        b.S(h.Lv_MinTillatenTemp(d, 2));
        b.S(h.Lv_MaxTillatenTemp(d, 2));
        b.S(h.Lv_BörTemp(d, 2));
    } else if (rd) {
        h.Lv_MinTillatenTemp(d, 2) = h.Lv_MinTillatenTemp(d, 1);
        h.Lv_MaxTillatenTemp(d, 2) = h.Lv_MaxTillatenTemp(d, 1);
        h.Lv_BörTemp(d, 2) = h.Lv_BörTemp(d, 1);
    }
    b.I(h.Bl_UserFlowSel(d));
    b.I(h.Kr_Systemval(d));
    b.S(h.Kr_Verkningsgrad(d));
    b.S(h.Kr_SupplyAirTemp_low(d));
    b.S(h.Kr_SupplyAirTemp_high(d));
    b.S(h.Kr_MinFlow(d, 0));
    b.S(h.Kr_MinFlow(d, 1));
    b.S(h.Kr_SupplyAirFlow_Max(d));
    b.I(h.Bl_TwoFlow(d));
    b.S(h.Kr_SupplyAirFlow_Dim(d));
    b.S(h.Kr_DFlowBreak(d, 0));
    b.S(h.Kr_DFlowBreak(d, 1));
    b.S(h.Kr_Max_int_Belastning(d));
    b.S(h.Kr_UteTempMax_inblås(d));
    b.S(h.Kr_UteTempMin_inblås(d));
    b.S(h.Kr_HygienFlow(d, 1));
    b.S(h.Kr_HygienFlow(d, 2));
    b.I(k.Kr_HFlowNSort);
    b.I(k.Kr_HFlowDSort);
    k.Kr_FlowSort(1) = 0;
    k.Kr_FlowSort(2) = 0;
    b.I(k.Kr_HFlowDSort);
    if (b.markS(RoomTableStart) != RoomTableStart)
        return false;
    b.I(h.Kr_CoolRegen(d));
    b.S(h.Kr_Fantal(d));
    b.I(h.Kr_FreqContr(d));
    b.I(h.Bl_AC(d));
    if (b.markS(RoomTableStart) != RoomTableStart)
        return false;
    b.S(h.Bl_ForcedNightCool(d));
    b.S(h.Kr_ForcedNightCool_ON(d));
    b.S(h.Kr_ForcedNightCool_OFF(d));
    if (h.Kr_Systemval(d) == 3)
        h.Bl_ForcedNightCool(d) = 0.0f;
    b.S(h.Kr_CoolFactor(d));
    b.S(h.Kr_FreeCoolTemp(d));
    if (b.markS(RoomTableStart) != RoomTableStart)
        return false;
    b.roomTypes(d);
    if (b.markS(RoomTableEnd) != RoomTableEnd)
        return false;
    b.I(h.Pv_BrytPunkt(d));
    b.I(h.Kr_NightFan(d));
    b.I(h.Bl_FreeCool(d));
    b.I(h.Kr_NightOnlyLowFlow(d));
    b.S(h.Kr_CoolingDimTemp(d));
    b.S(h.Lv_BörTemp(d, 1));
    b.S(h.Lv_BörTemp(d, 2));
    if (rd) {
        if (b.v < 201203.0f)
            h.Lv_BörTemp(d, 2) = h.Lv_BörTemp(d, 1);
        for (int i = 1; i <= 2; ++i)
            h.Lv_BörTempSet(d, i) = h.Lv_BörTemp(d, i);
    }
    b.I(h.Bl_DetaljFan(d).Set);
    b.I(h.Bl_DetaljFan(d).nr);
    b.rawText(h.Bl_DetaljFan(d).Text);
    b.I(h.Bl_ACnight(d));
    // Usage schedules of day type d.
    auto& GS = b.c.GS;
    if (rd) {
        for (int K = 0; K <= 3; ++K)
            for (int J = 1; J <= 2; ++J)
                for (int H = 0; H <= 100; ++H)
                    GS.RemoveShema_(d, K, J, H);
        const int n = wholeCount(lv.Ll_Max_rumstyper, true);
        for (int H = 1; H <= n; ++H)
            for (int K = 0; K <= 3; ++K)
                for (int J = 1; J <= 2; ++J) {
                    if (f.readInteger() != SlotMark)
                        b.slotMarkMissing(f.pos() - 2);
                    const std::int16_t e = f.readInteger();
                    const bool kept = k.Pl_DetailMode != 0 || (K == 0 && k.HVACDAY == 1);
                    if (kept) {
                        GS.setExistShema(d, K, J, H, 0);
                        if (e > 0) {
                            auto s = std::make_shared<Shema>();
                            s->ShemaGet(f);
                            GS.setLShema(b.c.prompt, b.c.texts, d, K, J, H, s);
                        }
                    } else {
                        GS.setExistShema(d, K, J, H, 0);
                        if (e > 0) {
                            Shema scratch;
                            scratch.ShemaGet(f);
                        }
                    }
                }
    } else {
        b.scheduleSlots(d);
    }
    b.versionMark();
    for (int i = 0; i <= 12; ++i) {
        if (rd)
            h.Kr_FlowExcData(d, i) = f.readDecimalText(m.file.Ps_FileDecimalSign, b.c.settings.SDECIMAL);
        else
            f.writeString(h.Kr_FlowExcData(d, i));
        b.I(h.Kr_FlowExcSort(d, i));
    }
    b.recomputeFlows(d);
    for (int K = 1; K <= 5; ++K) {
        b.S(h.Lv_extrem(d, 0, K));
        b.S(h.Lv_extrem(d, 1, K));
    }
    b.I(h.Kr_MaximeraCoolingPower(d));
    b.S(h.Kr_MaxCoolingPower(d));
    b.S(h.Kr_SFP_ZeroFlow(d));
    b.S(h.Kr_SFP_Exponent(d));
    b.I(h.Kr_SFP_ExponentType(d));
    b.S(h.Kr_Sfp_HygDay(d));
    b.S(h.Kr_SFP_HygNight(d));
    b.S(h.Kr_InAirProtected(d));
    b.S(h.Kr_HeatingPart_In(d));
    b.S(h.Kr_HeatingPart_Exhaust(d));
    if (rd && b.v < 200702.0f) {
        h.Kr_Sfp_HygDay(d) = h.Kr_Fantal(d);
        h.Kr_SFP_HygNight(d) = h.Kr_Fantal(d);
    }
    b.versionMark();
    if (rd && b.v < 200700.0f)
        b.damaged(body::TextReadingError);
    for (int i = 1; i <= 6; ++i)
        for (int j = 0; j <= 6; ++j)
            b.S(h.Kr_Details(d, i, j));
    b.I(h.Kr_DiffrentInAirTemp(0, d));
    b.S(h.Kr_DiffrentInAirTempValue(d));
    for (int K = 1; K <= 4; ++K) {
        b.S(h.Kr_VerkningsgradVariabel(d, 0, K));
        b.S(h.Kr_VerkningsgradVariabel(d, 1, K));
    }
    b.S(h.Kr_VerkningsgradVariUse(d, 1));
    b.S(h.Kr_VerkningsgradLimit(d));
    b.S(h.Kr_VerkningsgradLimit(d));
    for (int i = 1; i <= 4; ++i)
        b.I(h.Kr_SpecialInairI(d, i));
    for (int i = 0; i <= 12; ++i)
        b.S(h.Kr_SpecialInairV(d, i));
    b.versionMark();
    if (rd && b.v < 200700.0f)
        b.damaged(body::TextReadingError);
    return true;
}

bool readDayTypeBlock(BinaryFile& file, ProjectFileContext& ctx, int d, float& v, float asRead, NoNumbers* noNumbers)
{
    DayBlock block(file, ctx, true, v);
    block.body.asRead = asRead;
    block.body.noNumbers = noNumbers;
    const bool ok = block.walk(d);
    v = block.body.v;
    return ok;
}

}  // namespace

void WriteDayTypeBlock(BinaryFile& file, ProjectFileContext& ctx, int d, float version)
{
    DayBlock block(file, ctx, false, version);
    block.walk(d);
}

bool ReadDayTypeBlock(BinaryFile& file, ProjectFileContext& ctx, int d, float& v)
{
    try {
        return readDayTypeBlock(file, ctx, d, v, v, nullptr);
    } catch (const StopRead&) {
        return false;
    }
}

void CopyDayTypeBlock(ProjectFileContext& ctx, int d)
{
    auto& m = ctx.model;
    auto& h = m.hvac;
    auto& lv = m.lv;
    auto one = [&](auto& a) { a(d) = a(1); };
    one(h.Bl_UserFlowSel);
    one(h.Kr_Systemval);
    one(h.Kr_Verkningsgrad);
    one(h.Kr_SupplyAirTemp_low);
    one(h.Kr_SupplyAirTemp_high);
    h.Kr_MinFlow(d, 0) = h.Kr_MinFlow(1, 0);
    h.Kr_MinFlow(d, 1) = h.Kr_MinFlow(1, 1);
    one(h.Kr_SupplyAirFlow_Max);
    one(h.Bl_TwoFlow);
    one(h.Kr_SupplyAirFlow_Dim);
    h.Kr_DFlowBreak(d, 0) = h.Kr_DFlowBreak(1, 0);
    h.Kr_DFlowBreak(d, 1) = h.Kr_DFlowBreak(1, 1);
    one(h.Kr_Max_int_Belastning);
    one(h.Kr_UteTempMax_inblås);
    one(h.Kr_UteTempMin_inblås);
    h.Kr_HygienFlow(d, 1) = h.Kr_HygienFlow(1, 1);
    h.Kr_HygienFlow(d, 2) = h.Kr_HygienFlow(1, 2);
    one(h.Kr_CoolRegen);
    one(h.Kr_Fantal);
    one(h.Kr_FreqContr);
    one(h.Bl_AC);
    one(h.Bl_ForcedNightCool);
    one(h.Kr_ForcedNightCool_ON);
    one(h.Kr_ForcedNightCool_OFF);
    one(h.Kr_CoolFactor);
    one(h.Kr_FreeCoolTemp);
    for (int I = 1; I <= lv.Ll_Max_rumstyper; ++I)
        for (int j = 1; j <= 3; ++j) {
            lv.LI_Different_in_Year(d, j, I) = lv.LI_Different_in_Year(1, j, I);
            for (int A = 1; A <= 2; ++A)
                for (int B = 1; B <= 2; ++B) {
                    lv.Lv_Load(d, j, A, B, I) = lv.Lv_Load(1, j, A, B, I);
                    lv.Lv_SamEne(d, j, A, B, I) = lv.Lv_SamEne(1, j, A, B, I);
                    lv.Lv_SamEff(d, j, A, B, I) = lv.Lv_SamEff(1, j, A, B, I);
                }
        }
    one(h.Pv_BrytPunkt);
    one(h.Kr_NightFan);
    one(h.Bl_FreeCool);
    one(h.Kr_NightOnlyLowFlow);
    one(h.Kr_CoolingDimTemp);
    for (int i = 1; i <= 2; ++i) {
        h.Lv_BörTemp(d, i) = h.Lv_BörTemp(1, i);
        h.Lv_BörTempSet(d, i) = h.Lv_BörTempSet(1, i);
    }
    h.Bl_DetaljFan(d) = h.Bl_DetaljFan(1);
    one(h.Bl_ACnight);
    const int n = wholeCount(lv.Ll_Max_rumstyper, true);
    auto& GS = ctx.GS;
    for (int H = 1; H <= n; ++H)
        for (int K = 0; K <= 3; ++K)
            for (int J = 1; J <= 2; ++J)
                GS.RemoveShema_(d, K, J, H);
    for (int H = 1; H <= n; ++H)
        for (int K = 0; K <= 3; ++K)
            for (int J = 1; J <= 2; ++J) {
                const std::int16_t e = GS.ExistShema(1, K, J, H);
                GS.setExistShema(d, K, J, H, 0);
                if (e > 0) {
                    auto s = std::make_shared<Shema>();
                    if (ShemaRef source = GS.slotShema(1, e))
                        s->CopyOf(*source);
                    GS.setLShema(ctx.prompt, ctx.texts, d, K, J, H, s);
                }
            }
    for (int i = 0; i <= 12; ++i) {
        h.Kr_FlowExcData(d, i) = h.Kr_FlowExcData(1, i);
        h.Kr_FlowExcSort(d, i) = h.Kr_FlowExcSort(1, i);
    }
    for (int K = 1; K <= 5; ++K) {
        h.Lv_extrem(d, 0, K) = h.Lv_extrem(1, 0, K);
        h.Lv_extrem(d, 1, K) = h.Lv_extrem(1, 1, K);
    }
    one(h.Kr_MaximeraCoolingPower);
    one(h.Kr_MaxCoolingPower);
    one(h.Kr_SFP_ZeroFlow);
    one(h.Kr_SFP_Exponent);
    one(h.Kr_SFP_ExponentType);
    one(h.Kr_Sfp_HygDay);
    one(h.Kr_SFP_HygNight);
    one(h.Kr_InAirProtected);
    one(h.Kr_HeatingPart_In);
    one(h.Kr_HeatingPart_Exhaust);
    for (int i = 1; i <= 6; ++i)
        for (int j = 0; j <= 6; ++j)
            h.Kr_Details(d, i, j) = h.Kr_Details(1, i, j);
    h.Kr_DiffrentInAirTemp(0, d) = h.Kr_DiffrentInAirTemp(0, 1);
    h.Kr_DiffrentInAirTemp(1, d) = h.Kr_DiffrentInAirTemp(1, 1);
    one(h.Kr_DiffrentInAirTempValue);
    for (int K = 1; K <= 4; ++K) {
        h.Kr_VerkningsgradVariabel(d, 0, K) = h.Kr_VerkningsgradVariabel(1, 0, K);
        h.Kr_VerkningsgradVariabel(d, 1, K) = h.Kr_VerkningsgradVariabel(1, 1, K);
        h.Kr_VerkningsgradVariUse(d, K) = h.Kr_VerkningsgradVariUse(1, K);
    }
    one(h.Kr_VerkningsgradLimit);
    one(h.Kr_VerkningsgradFull);
    for (int i = 1; i <= 4; ++i)
        h.Kr_SpecialInairI(d, i) = h.Kr_SpecialInairI(1, i);
    for (int i = 0; i <= 12; ++i)
        h.Kr_SpecialInairV(d, i) = h.Kr_SpecialInairV(1, i);
}

void WriteProjectBody(BinaryFile& file, ProjectFileContext& ctx, const QString& headerPath, const QString& projectPath,
                      float version)
{
    // The sections that take the version from the settings write the version being written.
    struct FileVersionKept {
        ProgramSettings& settings;
        const std::int32_t kept = settings.FileVersion;
        ~FileVersionKept() { settings.FileVersion = kept; }
    } keep{ctx.settings};
    ctx.settings.FileVersion = static_cast<std::int32_t>(std::lround(version));
    Body b(file, ctx, false, version);
    b.header(headerPath);
    b.firstSection();
    b.roomTable();
    b.secondSection();
    b.airFlowSection();
    b.sectionMark();
    b.fourthSection();
    b.fifthSection();
    b.tailStart();
    b.latePart(projectPath);
}

int ReadProjectBody(BinaryFile& file, ProjectFileContext& ctx, float& v)
{
    auto& fs = ctx.model.file;
    fs.Pl_NewResultPending = 1;
    // The file's own version, which its section marks carry (a version chosen for the read aside).
    float asRead = v;
    // A version chosen for the read reads the file in another layout than its own, which need not end
    // where the file does.
    const bool ownLayout = fs.Pl_ForcedFileVersion <= 0;
    if (fs.Pl_ForcedFileVersion > 0) {
        v = static_cast<float>(fs.Pl_ForcedFileVersion);
        fs.Pl_ForcedFileVersion = 0;
    }
    try {
        if (fs.Pl_ReadVersionField != 0) {
            v = file.readSingle();
            asRead = v;
        }
        const qint64 bodyStart = file.pos();
        bool firstPass = true;
        // The reader's own messages about a file out of step name the file.
        const QString path = QDir::toNativeSeparators(file.fileName());
        auto named = [&path](const QString& text) {
            return path.isEmpty() ? text : text + QLatin1Char('\n') + path;
        };
        NoNumbers noNumbers;
        for (;;) {
            Body b(file, ctx, true, v);
            b.firstPass = firstPass;
            b.asRead = asRead;
            noNumbers.clear();
            b.noNumbers = &noNumbers;
            ctx.settings.FileVersion = WholeFromFile<std::int32_t>(v, WholeRounding::Nearest).value_or(0);
            b.header({});
            b.firstSection();
            b.roomTable();
            b.secondSection();
            b.airFlowSection();
            const float endMark = file.readSingle();
            if (endMark != b.v) {
                if (firstPass) {
                    // Files of a few early versions may lack one field: read the body once more without it.
                    firstPass = false;
                    v = b.v;
                    file.seek(bodyStart);
                    continue;
                }
                // The sections are out of step: reading on would fill the project with wrong values.
                const QString text = b.oldFile
                    ? ctx.texts.Strings(TextFirstPart) + versionText(endMark)
                    : ctx.texts.Strings(TextFirstPartOld) + hundredsText(endMark) + QStringLiteral(") ->")
                          + versionText(endMark);
                ctx.prompt.message(named(text), Buttons::Ok);
                return 2;
            }
            b.fourthSection();
            b.fifthSection();
            b.tailStart();
            if (b.separator != b.v) {
                const QString text = named(ctx.texts.Strings(TextLatePartError) + versionText(b.v) + QStringLiteral(" - ")
                    + versionText(b.separator)) + QStringLiteral("\n");
                if (ctx.services.ReportMessage)
                    ctx.services.ReportMessage(text);
                else
                    ctx.prompt.message(text, Buttons::Ok);
                v = b.v;
                return 2;
            }
            // A file of a later version than this program's may hold sections after the last block that
            // this reader does not know.
            b.endFollowsLastBlock = ownLayout && asRead <= ProjectFileVersion;
            try {
                b.latePart({});
            } catch (const StopRead& stop) {
                if (stop.code == 2 && !stop.told) {
                    const QString text = named(ctx.texts.Strings(TextLatePartError) + versionText(b.v)
                        + QStringLiteral(" - ") + versionText(b.separator)) + QStringLiteral("\n");
                    if (ctx.services.ReportMessage)
                        ctx.services.ReportMessage(text);
                    else
                        ctx.prompt.message(text, Buttons::Ok);
                }
                v = b.v;
                return stop.code;
            }
            v = b.v;
            // A value that is no finite number is brought into range after the read where a window ranges
            // it; anywhere else the file holds a number that no window gives and nothing can set right, so
            // it is refused as damaged there rather than calculated with.
            if (!noNumbers.empty()) {
                const std::vector<const float*> ranged = RangedInputPlaces(ctx.model);
                for (const auto& [place, at] : noNumbers)
                    if (!std::binary_search(ranged.begin(), ranged.end(), static_cast<const float*>(place))) {
                        ctx.prompt.message(ctx.texts.Strings(TextNoFiniteNumber).arg(path, QString::number(at)),
                                           Buttons::Ok, Icon::Exclamation);
                        return 2;
                    }
            }
            RestoreCoolDispFlags(ctx.model.lv);
            ClearFieldNamesFromIdTexts(ctx.model, ctx.texts);
            if (b.solTableReplaced && fs.Pl_Unattended == 0) {
                const QString text = ctx.texts.Strings(TextSolTableReplaced);
                if (ctx.services.ReportMessage)
                    ctx.services.ReportMessage(text);
                else
                    ctx.prompt.message(text, Buttons::Ok, Icon::Information);
            }
            return 0;
        }
    } catch (const StopRead& stop) {
        return stop.code;
    } catch (const RuntimeError&) {
        return 1;
    } catch (const std::exception&) {
        return 1;
    }
}

bool ReadProjectFileHead(BinaryFile& file, ProjectFileContext& scratch, float v, ProjectFileHead& head)
{
    head.version = v;
    try {
        Body b(file, scratch, true, v);
        b.header({});
        b.firstSection();
        head.savedBy = b.installationUser;
        b.roomTable();
        b.identityAndClimate();
        head.descriptions = b.descriptionTexts;
        head.climateTexts = v >= 200201.0f;
        if (head.climateTexts) {
            head.climateFile = scratch.model.kv.Ps_ClimateText(0);
            head.climateSite = scratch.model.kv.Ps_ClimateText(1);
        }
        head.siteNumber = b.siteNumber;
        head.complete = true;
    } catch (const StopRead&) {
    } catch (const std::exception&) {
        // A file that ends early or is no project file keeps what was read before the fault.
    }
    return head.complete;
}

}  // namespace kr7
