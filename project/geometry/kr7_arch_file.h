// The geometry and template section: the drawn building (bodies, constructions, facade and leakage
// descriptions), the plot settings of the geometry editor, twelve description texts and the template's
// identity, owner and rights fields. Project files, template files and geometry files store it through
// Fileing as a fixed head followed by keyed records of coded strings, ended by "EndKR7ArchFile".
//
// The rights and lock fields are only carried from file to file: nothing in the program grants or
// withholds anything by them.
#pragma once

#include "core/base/array.h"
#include "core/base/errors.h"
#include "model/envelope/descriptions.h"
#include "model/envelope/um_bridge_kinds.h"
#include "model/project/ref_kalkyl_extra.h"
#include "model/geometry/geometry_model.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace kr7 {
class BinaryFile;
class Prompt;
class Texts;
namespace envelope {
struct BuildingValues;
}
}  // namespace kr7

namespace kr7::geometry {

class KR7ArchFile {
public:
    using Integer = std::int16_t;
    using Long = std::int32_t;

    // texts gives the language texts of the default geometry and the listing; it must outlive the
    // section (null: empty texts).
    explicit KR7ArchFile(const Texts* texts = nullptr);
    ~KR7ArchFile();
    KR7ArchFile(const KR7ArchFile&) = delete;
    KR7ArchFile& operator=(const KR7ArchFile&) = delete;

    QString MyID = QStringLiteral("A1");
    QString MallName;
    Long kundnr = 0;
    Long UserRights = 1;
    Long ClimateRights = 1;
    Long LockMall = 0;
    Long HvacTypeRights = 0;
    Long HvacTempMaxRights = 0;
    Long HvacTempMinRights = 0;
    Long HvacTempSetRights = 0;
    Long HvacTempF1Rights = 0;
    Long HvacTempF2Rights = 0;
    Long GraphicRights = 0;
    Long Classic = 0;
    Integer Lot_LockData = 0;
    QString Lot_BackPicture;
    Integer Lot_UseBackPicture = 0;
    float Lot_Length = 62.0f;
    float Lot_Width = 100.0f;
    Integer Lot_ShowDirection = 0;
    float Lot_Direction = 0.0f;
    float Lot_Grid = 0.1f;
    float Lot_GridDraw = 10.0f;
    Integer Lot_GridDrawThick = 10;
    QString FileId;
    double SubDate = 0.0;
    QString SubName;
    QString SubDescript;
    float TotalAreaSouth = 0.0f;
    Integer EditRights = 0;
    QString Owner;
    QString Password;
    QString Owner1, Owner2, Owner3, Owner4;
    Integer AngleZeroNr = 0;
    float Angle = 0.0f;
    Integer CubeNr = 0;
    // The kinds of the average U-value record's thermal bridges, which that record's own section has
    // no room for. A project file carries them here as a keyed record (when there are any), which
    // readers that do not know it pass over.
    envelope::UmBridgeKinds UmBridges;
    // The economy reference's maintenance and investment, likewise (when either is not 0).
    RefKalkylExtra RefEconomy;
    // The heat-production model's supply-temperature curves, as that model files them, likewise:
    // the heat-supply section holds none of them (empty: none carried).
    QByteArray SupplyCurves;
    // The heat-supply units' solar-cell option "all caught electricity counts" (NoLimitSolarCell of units
    // 1..n), which the heat-supply section has no room for, likewise (empty: none carried).
    std::vector<std::int16_t> SolarCellOptions;

    // Slot 0..999; an empty slot first receives a new body numbered by its index.
    CubeClass& Cube(int i);
    void setCube(int i, std::unique_ptr<CubeClass> cube);
    // Appends a body as number CubeNr + 1 and gives its number; 0 when all 999 numbers are taken.
    int addCube(std::unique_ptr<CubeClass> cube);
    // Removes body i (1..CubeNr); the later bodies move down one number.
    void removeCube(int i);
    // Bodies 1..CubeNr, for the drawing model.
    Bodies bodies();
    // The description lists (constructions, facade and leakage descriptions) with their counts.
    envelope::KR7ArchLists& lists() { return *lists_; }
    envelope::ConstructData& Construct(int i) { return lists_->Construct(i); }
    envelope::FasadeData& FasadeData(int i) { return lists_->FasadeDataAt(i); }
    envelope::LeakageData& Leakage(int i) { return lists_->Leakage(i); }
    Integer ConstructNr() const { return lists_->ConstructNr(); }
    Integer FasadeDataNr() const { return lists_->FasadeDataNr(); }
    Integer LeakageNr() const { return lists_->LeakageNr(); }
    void setLeakageNr(Integer n) { lists_->setLeakageNr(n); }

    QString& Description(int i) { return description_(i); }
    float& AngleZero(int i) { return angleZero_(i); }
    // The combination list, 1..count.
    Integer CombiNr() const { return combiNr_; }
    Integer& Combi(int i) { return combi_(i); }
    LevelClass& Levels() { return level_; }

    // Saves the section when the direction in lower case is "save", otherwise loads it. Loading gives
    // 1 when the stored identity is not "A1" (the caller tells the user, see ReportNotGeometry), else 0. Errors of a damaged section
    // pass to the caller as exceptions; load into a fresh section and keep it only on success.
    // The damage that a load passed over (unknown records, records that end early) is not shown
    // place by place: the caller, once the whole file is read, calls ReportDamage.
    Integer Fileing(BinaryFile& file, const QString& direction, GraphMenuModel& editor, Prompt& prompt);
    // The number of damaged places the last load passed over.
    int DamagedPlaces() const { return damagedPlaces_; }
    // The message of a load that found no section, with the identity read.
    void ReportNotGeometry(Prompt& prompt) const;
    // One message naming the file and the number of damaged places, when the last load found any.
    void ReportDamage(Prompt& prompt, const QString& path) const;

    // The password codec: "Save" scrambles, "Read" unscrambles; the password is padded or cut to 24
    // characters with "+" and replaced by the padded (save) or unscrambled (read) text.
    static QString Chiff(const QString& direction, QString& password);
    static void PutPassword(BinaryFile& file, const QString& scrambled);
    static QString GetPassword(BinaryFile& file);

    // The default geometry from the building values: one box-shaped body with roof, base and wall
    // descriptions, their constructions and one leakage description. Sets BL_GraphmenuStarted to 1.
    Integer NewSet(const envelope::BuildingValues& building, std::int32_t& BL_GraphmenuStarted, GraphMenuModel& editor,
                   Prompt& prompt);

    // Rebuilds the editor's drawing model from the bodies; always 0.
    Integer CalcMyBuilding(GraphMenuModel& editor, Prompt* prompt = nullptr);
    // The horizontal result of body cubeNr for a height interval of heightValue with floor area baseArea.
    void SetForKR7_Hor(envelope::GraphResultClass& Re, int cubeNr, float baseArea, float heightValue);
    static void SetForKR7_Ver(envelope::GraphResultClass& Re, int cubeNr, float wallArea, float wallUval, float wallHeavy);
    // 1..4: "Samma som fasad n"; 5..1003: the name of facade description n - 4.
    QString FasadDesc(int n);
    bool ExData() const;
    QString MallNameSet() const;
    void SetText();
    static QString CSt(int n);

    // The listing for print: fills lines from 0 (a list of 10 000 lines) and sets count to the last
    // index written plus 1; 0. A listing longer than the list raises SubscriptError.
    // The listing has more lines than the list it fills holds (a subscript error of its own kind).
    class ListingTooLong : public SubscriptError {
    public:
        using SubscriptError::SubscriptError;
    };
    Integer Printme(Integer& count, QStringList& lines);
    // The same listing with the given bodies in place of the section's own (the editor's drawing).
    Integer Printme(Integer& count, QStringList& lines, const Bodies& bodies);

private:
    QString text(int n) const;
    void releaseAll();
    void readSection(BinaryFile& file, GraphMenuModel& editor, Prompt& prompt);

    const Texts* texts_;
    std::array<std::unique_ptr<CubeClass>, 1000> cubes_;
    std::unique_ptr<envelope::KR7ArchLists> lists_;
    LevelClass level_;
    Array<QString, 1> description_{{0, 11}};
    Array<Integer, 1> combi_{{1, 999}};
    Integer combiNr_ = 0;
    int damagedPlaces_ = 0;
    QString rejectedIdentity_;
    Array<float, 1> angleZero_{{0, 16}};
};

}  // namespace kr7::geometry
