#include "project/template/template_file.h"

#include "project/file/body_walk.h"
#include "project/file/project_file.h"

#include "core/base/conversions.h"
#include "core/base/errors.h"
#include "core/base/prompt.h"
#include "core/base/texts.h"
#include "core/files/binary_file.h"
#include "core/numbers/num_value.h"
#include "core/settings/program_settings.h"
#include "model/climate/climate_class.h"
#include "model/schedules/shema.h"
#include "model/schedules/shema_grupp.h"

#include <QDir>
#include <QFileInfo>

#include <cmath>

namespace kr7::templates {

namespace {

using namespace body;

// Language texts of the reader and the writer.
constexpr int TextNoArea = 1259;
constexpr int TextPlausibilityTitle = 1260;
constexpr int TextNoUValues = 1261;
constexpr int TextNoAreas = 1262;
constexpr int TextNoRoomStart = 1264;
constexpr int TextNoRoomEnd = 1265;
constexpr int TextNoSuchFile = 1445;
constexpr int TextOpenTitle = 1446;
constexpr int TextBadPath = 1447;
constexpr int TextSaveError = 1727;
constexpr int TextNotTemplate = 7163;
constexpr int TextNeitherProjectNorTemplate = 5148;
constexpr int TextGeometryUnreadable = 8479;
constexpr int TextGeometryNotSaved = 8481;

QString number(double v) { return versionText(v); }

// One walk over the template body for both directions.
class Body : public BodyWalk {
public:
    Body(BinaryFile& file, ProjectFileContext& ctx, bool reading, float version)
        : BodyWalk(file, ctx, reading, version), d(ctx.USERDAY_I)
    {
    }

    const int d;

    bool firstPass = true;
    bool ventilationMark = false;
    float separator = 0.0f;

    void message(const QString& text, Icon icon = Icon::None, const QString& title = {})
    {
        c.prompt.message(text, Buttons::Ok, icon, title);
    }

    void sectionA();
    void sectionB();
    void schedules();
    void sectionC();
    void sectionD();
    int read();
    void write();
    // The end of the first part stood elsewhere than the version said.
    void lateMessage();
};

void Body::sectionA()
{
    auto& b = m.building;
    auto& h = m.hvac;
    auto& k = m.kr;
    if (rd)
        m.file.Ps_StoredProjectFile = f.readString();
    else
        f.writeString(m.file.Ps_AktuelProjectFile);
    envelope();
    S(k.Lv_FlyttTemp);
    S(h.Lv_MinTillatenTemp(d, 1));
    S(h.Lv_MinTillatenTemp(d, 2));
    S(h.Lv_MaxTillatenTemp(d, 1));
    S(h.Lv_MaxTillatenTemp(d, 2));
    if (rd)
        f.readString();  // the user of the installation that wrote the file
    else
        f.writeString(m.bs.Ps_InstallationUser);
    I(k.SOLBELASTNING);
    S(b.Kr_Totalyta);
    S(m.envelope.omgivning.ByggnadsVinkel);
    emptyVariant();  // Bl_Vind
    S(k.Kr_TotalOmgivningsyta);
    S(b.Kr_Totalyta);
    if (rd && b.Kr_Totalyta == 0.0f) {
        message(Strings(TextNoArea), Icon::Information, Strings(TextPlausibilityTitle));
        b.Kr_Totalyta = 1.0f;
    }
    I(k.Bl_BaseArea);
    for (int i = 0; i <= 4; ++i)
        I(k.Pl_stdkomp(i));
    I(h.Bl_UserFlowSel(d));
    I(h.Kr_Systemval(d));
    airHandling(d);
    I(k.Kr_FlowSort(2));
    I(k.Kr_FlowSort(1));
    for (int i = 0; i <= 5; ++i)
        I(k.Kr_FlowSort(i));
    coolingAndVolume(d);

    // Room types.
    const float start = markS(RoomTableStart);
    if (start != RoomTableStart)
        message(Strings(TextNoRoomStart) + number(start));
    roomTypes(d);
    const float end = markS(RoomTableEnd);
    if (end != RoomTableEnd)
        message(Strings(TextNoRoomEnd) + number(end));
}

void Body::sectionB()
{
    auto& h = m.hvac;
    auto& k = m.kr;
    S(m.building.Lv_InternalShade);
    I(h.Pv_BrytPunkt(d));
    I(k.Kr_NUTEK);
    I(h.Kr_NightFan(d));
    I(h.Bl_FreeCool(d));
    if (rd) {
        if (v >= 200201.0f) {
            for (int i = 0; i <= 3; ++i)
                m.kv.Ps_ClimateText(i) = f.readString();
            const std::int16_t capped = f.readInteger();
            m.kv.Kr_ClimateSite = capped <= 5 ? capped
                                              : WholeFromFileOrOverflow<std::int32_t>(
                                                    NumValueSimple(m.kv.Ps_ClimateText(0)), QStringLiteral("Kr_ClimateSite"));
        } else {
            m.kv.Kr_ClimateSite = f.readInteger();
        }
        f.readInteger();
        f.readSingle();
        f.readSingle();
    } else {
        writeClimate(9999.0f);
    }
    D(m.bs.ChangeStamp);
    if (rd)
        m.bs.SavedStamp = m.bs.ChangeStamp;
    m.bs.PendingChange = false;
    m.file.Pl_ScheduleChanged = 0;
    I(h.Kr_NightOnlyLowFlow(d));
    S(h.Kr_CoolingDimTemp(d));
    auto& b = m.building;
    S(b.Kr_ShadeOnTemp(0, 0));
    S(b.Kr_ShadeOnTemp(0, 1));
    S(b.Kr_ShadeFaktorDir(0, 0));
    S(b.Kr_ShadeFaktorDir(0, 1));
    S(b.Kr_ShadeFaktorDiff(0, 0));
    S(b.Kr_ShadeFaktorDiff(0, 1));
    I(k.Kr_Ene_Eff);
    I(k.Kr_A_Sam);
    extraElectricity();
    if (!rd || v > 199900.0f) {
        if (markS(VentilationMark) != VentilationMark)
            message(Strings(TextNoVentilationMark));
        ventilationMark = true;
        S(h.Lv_BörTemp(d, 1));
        S(h.Lv_BörTemp(d, 2));
        I(h.Bl_DetaljFan(d).Set);
        I(h.Bl_DetaljFan(d).nr);
        // Raw text without a length: as many bytes as the text held in memory.
        QString& text = h.Bl_DetaljFan(d).Text;
        if (rd)
            text = QString::fromLatin1(f.readBytes(text.toLatin1().size()));
        else
            f.writeBytes(text.toLatin1());
        I(h.Bl_ACnight(d));
        QVV_Class& q = m.QVV;
        for (int i = 0; i <= 2; ++i) {
            float eff = q.Eff(i), ene = q.Ene(i);
            S(eff);
            S(ene);
            q.setEff(i, eff);
            q.setEne(i, ene);
        }
        S(q.Utnytj);
        S(q.Utnytj);
        S(q.a);
        S(q.Area);
        I(q.AreaC);
        I(q.DimMode);
        I(q.DimType);
        S(q.Fi);
        S(q.gm);
        S(q.Lägenh);
        I(q.Lägenhc);
        S(q.Normfl);
        I(q.Normflc);
        S(q.Normflper);
        S(q.Qm);
        I(q.QtvvPowc);
        S(q.racp);
        S(q.sannofl);
        I(q.sannoflc);
        S(q.YtaPerlagenh);
        S(q.TempKallvatten);
        S(q.TempVarmvatten);
        S(q.SecV3);
        I(q.sorv);
        I(q.Tvvenergic);
        I(q.QVV_Type);
        S(q.Utnytj);
        I(q.Utnytjc);
        if (!rd || v >= 200201.0f)
            S(q.ford);
        else
            q.ford = 41.67f;
        designPower();
        if (rd) {
            h.Lv_BörTempSet(d, 1) = h.Lv_BörTemp(d, 1);
            h.Lv_BörTempSet(d, 2) = h.Lv_BörTemp(d, 2);
        }
    } else {
        ventilationMark = false;
        for (int i = 1; i <= 2; ++i) {
            h.Lv_BörTemp(d, i) = h.Lv_MaxTillatenTemp(d, i);
            h.Lv_BörTempSet(d, i) = -999.0f;
        }
        h.Bl_DetaljFan(d).Set = 0;
        h.Bl_ACnight(d) = 1;
        for (int i = 0; i <= 2; ++i) {
            m.QVV.setEff(i, 0.0f);
            m.QVV.setEne(i, 0.0f);
        }
        m.QVV.Utnytj = 0.0f;
    }
    if (rd)
        m.designPower.Bl_DimLocked = 0;
    schedules();
}

void Body::schedules()
{
    if (rd) {
        // The day type's slots are emptied first; the group hands out new schedules as they are read.
        for (int K = 0; K <= 3; ++K)
            for (int J = 1; J <= 2; ++J)
                for (int H = 0; H <= 100; ++H)
                    c.GS.RemoveShema_(d, K, J, H);
        c.GS.L_Antal(d) = 0;
        if (v <= 199900.0f)
            return;
    }
    scheduleSlots(d);
}

void Body::sectionC()
{
    auto& h = m.hvac;
    if (!rd || v > 200001.0f) {
        for (int K = 1; K <= 5; ++K) {
            S(h.Lv_extrem(d, 0, K));
            S(h.Lv_extrem(d, 1, K));
        }
        if (!rd || firstPass)
            I(m.kr.Kr_FlowSort(4));
    } else {
        for (int K = 1; K <= 5; ++K) {
            h.Lv_extrem(d, 0, K) = 0.0f;
            h.Lv_extrem(d, 1, K) = 0.0f;
        }
        m.kr.Kr_FlowSort(4) = 0;
    }
    if (rd && m.kr.Kr_FlowSort(4) > 1)
        m.kr.Kr_FlowSort(4) = 0;
    separator = markS(TemplateVersion);
}

void Body::sectionD()
{
    if (!rd || v >= 200201.0f)
        coolingDoorsEconomy(d);
    else
        coolingDoorsEconomyDefaults(d);
}

void Body::write()
{
    sectionA();
    sectionB();
    sectionC();
    sectionD();
}

int Body::read()
{
    const qint64 start = f.pos();
    for (;;) {
        sectionA();
        sectionB();
        sectionC();
        if (separator == v)
            break;
        if (firstPass) {
            firstPass = false;
            f.seek(start);
            continue;
        }
        if (!ventilationMark)
            message(Strings(TextFirstPartOld) + number(std::floor(separator / 100.0)) + QStringLiteral(") ->") +
                    number(separator));
        else
            message(Strings(TextFirstPart) + number(separator));
        // Out of step on both passes: the rest of the body is read and checked all the same, and the
        // end says which version the file said it was and which mark stood where the first part
        // should end; the load then fails.
        break;
    }
    sectionD();
    if (uSum == 0.0) {
        message(Strings(TextNoUValues), Icon::Information, Strings(TextPlausibilityTitle));
        m.building.Kr_Roof(2) = 1.0f;
    }
    if (areaSum == 0.0) {
        message(Strings(TextNoAreas), Icon::Information, Strings(TextPlausibilityTitle));
        m.building.Kr_Roof(0) = 1.0f;
    }
    if (separator != v) {
        lateMessage();
        return 2;
    }
    return 0;
}

void Body::lateMessage()
{
    message(Strings(TextLatePartError) + number(v) + QStringLiteral(" - ") + number(separator) + QStringLiteral("\n"),
            Icon::Information, Strings(TextPlausibilityTitle));
}

}  // namespace

void WriteTemplateBody(BinaryFile& file, ProjectFileContext& ctx)
{
    Body body(file, ctx, false, TemplateVersion);
    body.write();
}

int ReadTemplateBody(BinaryFile& file, ProjectFileContext& ctx, float& v)
{
    Body body(file, ctx, true, v);
    try {
        const int code = body.read();
        v = body.v;
        return code;
    } catch (const RuntimeError&) {
        return 1;
    }
}

void WriteArchFile(TemplateContext& t)
{
    ProjectFileContext& c = t.files;
    auto& fs = c.model.file;
    const QString path = fs.Ps_AktuelProjectFile;
    BinaryFile file;
    try {
        if (!file.open(path, BinaryFile::Mode::Write))
            throw FileError(FileError::PathFileAccessError, path + QStringLiteral(": ") + file.errorString());
        file.writeCodedString(TemplateHeader);
        if (!t.arch)
            t.arch = std::make_unique<geometry::KR7ArchFile>(&c.texts);
        t.arch->Fileing(file, QStringLiteral("Save"), t.editor, c.prompt);
        file.writeSingle(TemplateVersion);
        WriteTemplateBody(file, c);
        file.writeSingle(TemplateVersion);
        if (!file.commit())
            throw FileError(FileError::DeviceIoError, path + QStringLiteral(": ") + file.errorString());
        fs.Pl_FileError = 0;
    } catch (const RuntimeError& e) {
        file.close();
        c.prompt.message(e.message(), Buttons::Ok, Icon::Exclamation, c.texts.Strings(TextSaveError));
        fs.Pl_FileError = -1;
    }
}

void LoadTemplateFile(TemplateContext& t)
{
    ProjectFileContext& c = t.files;
    auto& fs = c.model.file;
    fs.Pl_FileError = 0;
    const QString path = fs.Ps_AktuelProjectFile;
    const QFileInfo info(path);
    if (path.isEmpty() || info.fileName().isEmpty()) {
        c.prompt.message(c.texts.Strings(TextBadPath) + path, Buttons::Ok, Icon::None, c.texts.Strings(TextOpenTitle));
        fs.Pl_FileError = -1;
        return;
    }
    if (!info.exists() || !info.isFile()) {
        c.prompt.message(c.texts.Strings(TextNoSuchFile) + QStringLiteral(" !"), Buttons::Ok, Icon::None,
                         c.texts.Strings(TextOpenTitle));
        fs.Pl_FileError = -1;
        return;
    }

    // What the read may change, kept so that a failed read gives it all back.
    const ProjectModel modelBefore = c.model;
    const ShemaGrupp groupBefore = c.GS;
    std::int16_t partdeskBefore[6];
    for (int i = 0; i <= 5; ++i)
        partdeskBefore[i] = c.settings.Partdesk(i);

    auto section = std::make_unique<geometry::KR7ArchFile>(&c.texts);
    geometry::GraphMenuModel editor;
    float v = 0.0f;
    int code = 1;
    BinaryFile file;
    bool template_ = false;
    try {
        if (!file.open(path, BinaryFile::Mode::Read))
            throw FileError(FileError::PathFileAccessError, file.errorString());
        // Every template begins with its header; a file that does not (a project or a text file under
        // another name) is no template, and nothing of it is read.
        template_ = file.readCodedString() == TemplateHeader;
        if (template_ && section->Fileing(file, QStringLiteral("Read"), editor, c.prompt) == 0) {
            v = file.readSingle();
            code = ReadTemplateBody(file, c, v);
        }
    } catch (const RuntimeError&) {
        code = 1;
    }
    file.close();

    if (!template_) {
        c.prompt.message(c.texts.Strings(TextNeitherProjectNorTemplate).arg(QDir::toNativeSeparators(path)),
                         Buttons::Ok, Icon::Exclamation, c.texts.Strings(TextOpenTitle));
        fs.Pl_FileError = -1;
        return;
    }

    if (code != 0) {
        // The program's own words, then the file they are about.
        c.prompt.message(c.texts.Strings(TextNotTemplate) + QLatin1Char('\n') + QDir::toNativeSeparators(path),
                         Buttons::Ok, Icon::Exclamation);
        ProjectModel& m = c.model;
        m = modelBefore;
        c.GS = groupBefore;
        for (int i = 0; i <= 5; ++i)
            c.settings.setPartdesk(i, partdeskBefore[i]);
        fs.Pl_FileError = -1;
        return;
    }
    section->ReportDamage(c.prompt, path);
    // A template holds the leakage and its growth with the temperature difference, not the leakage at a
    // large difference the growth was worked out from: that is the one the growth gives, so that the
    // construction window shows the leakage calculated with and its OK keeps it. A tight template
    // (no leakage) is no exception: the open project's second value must not stay beside it.
    auto& b = c.model.building;
    b.Kr_Leaking2 = float(b.Kr_Leaking * (1.0 + b.Kr_Leakfakt * std::sqrt(20.0) / 100.0));
    BringReadInputsIntoRange(c);
    t.arch = std::move(section);
    t.editor = std::move(editor);
    c.model.kr.BL_GraphmenuStarted = 1;
    // A template that carries a drawing makes it the project's drawing: the building command then
    // opens the editor on it rather than on a default box made from the numbers.
    if (t.arch->CubeNr > 0)
        c.model.kr.BL_ArchFileUsed = 1;
    // The template's climate is the one it names: a Sveby place by its place name and set, any other
    // climate by its station number alone. The open project's place is no longer the project's.
    auto& kv = c.model.kv;
    QString place;
    std::int16_t set = 0;
    if (SvebyPlaceOfClimateName(kv.Ps_ClimateText(1), place, set)) {
        kv.Ps_Sveby16SiteName = place;
        kv.SVEBY16_Generation = set;
        // A place unknown to the table here is looked up by its name when its climate is read.
        kv.SVEBY16 = 1;
        for (std::int16_t p = 1; p <= c.climate.D.NrOfSite; ++p)
            if (c.climate.D.SiteName(p, set) == place)
                kv.SVEBY16 = p;
    } else {
        kv.SVEBY16 = 0;
    }
    const auto& kvBefore = modelBefore.kv;
    const bool otherPlace = kv.SVEBY16 != kvBefore.SVEBY16 || kv.SVEBY16_Generation != kvBefore.SVEBY16_Generation ||
                            kv.Ps_Sveby16SiteName != kvBefore.Ps_Sveby16SiteName;
    if ((c.climate.SiteNr != kv.Kr_ClimateSite || otherPlace) && c.services.ReadClimateFile)
        c.services.ReadClimateFile(kv.Kr_ClimateSite);
    // A template has no project file of its own: the next Save asks for a project name instead of
    // writing the project form under the template's name.
    fs.Ps_AktuelProjectFile.clear();
    if (v >= 200201.0f && c.services.information)
        c.services.information(QString());
}

bool SaveGeometryFile(const QString& path, geometry::KR7ArchFile& arch, geometry::GraphMenuModel& editor,
                      Prompt& prompt, const Texts& texts)
{
    BinaryFile file;
    QString reason;
    try {
        if (!file.open(path, BinaryFile::Mode::Write))
            throw FileError(FileError::PathFileAccessError, file.errorString());
        arch.Fileing(file, QStringLiteral("save"), editor, prompt);
        if (!file.commit())
            throw FileError(FileError::DeviceIoError, file.errorString());
        return true;
    } catch (const RuntimeError& e) {
        reason = e.message();
    }
    file.close();
    // One message: which file, then why.
    prompt.message(texts.Strings(TextGeometryNotSaved) + QLatin1Char(' ') + QDir::toNativeSeparators(path) +
                       QLatin1Char('\n') + reason,
                   Buttons::Ok, Icon::Exclamation, texts.Strings(TextSaveError));
    return false;
}

std::unique_ptr<geometry::KR7ArchFile> LoadGeometryFile(const QString& path, geometry::GraphMenuModel& editor,
                                                        Prompt& prompt, const Texts& texts)
{
    auto section = std::make_unique<geometry::KR7ArchFile>(&texts);
    geometry::GraphMenuModel scratch;
    BinaryFile file;
    try {
        if (!file.open(path, BinaryFile::Mode::Read))
            throw FileError(FileError::PathFileAccessError, path + QStringLiteral(": ") + file.errorString());
        if (section->Fileing(file, QStringLiteral("load"), scratch, prompt) != 0) {
            section->ReportNotGeometry(prompt);
            return nullptr;
        }
    } catch (const RuntimeError&) {
        // The error's own text would show the damaged bytes: the message says which file and what.
        prompt.message(texts.Strings(TextGeometryUnreadable) + QLatin1Char(' ') + QDir::toNativeSeparators(path),
                       Buttons::Ok, Icon::Exclamation);
        return nullptr;
    }
    section->ReportDamage(prompt, path);
    editor = std::move(scratch);
    return section;
}

}  // namespace kr7::templates
