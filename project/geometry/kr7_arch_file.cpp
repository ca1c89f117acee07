/*
 * Keeps the building geometry of a project: numbered bodies, their facade, construction and
 * leakage descriptions, access rights and lot settings. Fileing saves it as a positional head
 * followed by keyed records up to an end key. Loading empties the object, checks the identity and
 * lets readSection dispatch on the keys, and the end key starts CalcMyBuilding, which derives
 * levels and drawing lines. NewSet builds a default geometry from envelope values instead, and
 * Printme lists the result as text. Numbered slots are made on first access while separate counts
 * say how many are in use, so both must be kept in step.
 */
#include "project/geometry/kr7_arch_file.h"

#include "core/base/conversions.h"
#include "core/base/errors.h"
#include "core/base/prompt.h"
#include "core/base/file_damage_texts.h"
#include "core/base/texts.h"
#include "core/files/binary_file.h"
#include "core/numbers/dynamic_value.h"
#include "core/numbers/number_format.h"
#include "model/envelope/building_values.h"
#include "model/envelope/heaviness_class.h"

#include <QDateTime>
#include <QDir>
#include <QLocale>

#include <algorithm>
#include <cmath>

namespace kr7::geometry {

namespace {

// The key texts are part of the file format. They are compared exactly on load, so a changed text
// turns the record in existing files into an unknown one that is skipped.
const QString kEnd = QStringLiteral("EndKR7ArchFile");
const QString kDescription = QStringLiteral("Multi-Steps,Description");
const QString kCombi = QStringLiteral("Multi-Steps,CombiData");
const QString kCubeList = QStringLiteral("CubeList");
const QString kSubDate = QStringLiteral("SubDate");
const QString kUmBridges = QStringLiteral("UmBridgeKinds");
const QString kRefEconomy = QStringLiteral("RefKalkylExtra");
// Its value: the byte count as a Long, then the bytes.
const QString kSupplyCurves = QStringLiteral("SupplyCurves");
// Far above the two curves of 256 points each.
constexpr std::int32_t kSupplyCurvesMaxBytes = 65536;
// Its value: the count of units as an Integer, then an Integer for each unit.
const QString kSolarCellOptions = QStringLiteral("SolarCellOptions");
// The load refuses a longer list, so whoever fills SolarCellOptions must stay within this count
// for the file to be readable again.
constexpr int kSolarCellOptionsMax = 999;
// Used for writing and for reading, so the two must agree. Fractions of a second are lost in a
// save.
const QString kDateForm = QStringLiteral("yyyy-MM-dd HH:mm:ss");

// Password codec. Saving takes character i of the scrambled text from position kSave[i] of the
// padded text and lowers its code by kShift; reading puts it back through kRead, the inverse table.
// Positions 23 and 24 (the two that are not stored) map to themselves, so every password of up to
// 22 characters survives a save and a load.
constexpr int kSave[24] = {7, 19, 2, 14, 11, 22, 4, 16, 9, 1, 20, 13, 6, 18, 3, 10, 21, 8, 15, 5, 12, 17, 23, 24};
// With a shift of 3 the letter D, code 68, is stored as A, code 65. Saving and reading use the
// same constant in opposite directions.
constexpr int kShift = 3;
// The field has no length in front of it. Another number here would move every later field of the
// head and make existing files unreadable.
constexpr int kStored = 22;

// Gives exactly 24 characters, as the table needs: longer text is cut, shorter text is filled with
// plus signs that remain part of the password.
QString pad24(const QString& password)
{
    QString p = password.left(24);
    while (p.size() < 24)
        p += QLatin1Char('+');
    return p;
}

QString dateText(double serial)
{
    return fromDateSerial(serial).toString(kDateForm);
}

// Text that does not match the form gives 0 instead of an error, so an unreadable date does not
// stop a load.
double dateFromText(const QString& text)
{
    const QDateTime dt = QDateTime::fromString(text, kDateForm);
    return dt.isValid() ? toDateSerial(dt) : 0.0;
}

QString num(const DynamicValue& v) { return PlainText(v); }

// Language texts of the section's load.
constexpr int TextGeometryDamaged = 8475;
constexpr int TextDamagedPlaces = 8476;
constexpr int TextBuildingNotWorkedOut = 9207;
constexpr int TextNotArchSection = 5110;
constexpr int TextSameAsFacade = 5109;

// The parts of the load report damage (an unknown record, a record that ends early, a building that
// cannot be worked out) through the prompt, once for every place. The user gets one message for the
// whole section instead: these are counted here, and questions still reach the real prompt.
class DamageCount : public Prompt {
public:
    // Keeps a reference to the real prompt, which must therefore outlive this object. Fileing uses
    // one as a local for the length of a load.
    explicit DamageCount(Prompt& real) : real_(real) {}
    int count() const { return count_; }
    // Lets readSection get past the counting for messages that the user should see at once.
    Prompt& real() { return real_; }

protected:
    // The buttons decide: a message with only an Ok button needs no answer, so it is counted and
    // answered at once, while anything with a choice goes on to the user. Two unknown records thus
    // give a count of 2 and no dialog.
    Answer showMessage(const QString& text, Buttons buttons, Icon icon, const QString& title) override
    {
        if (buttons != Buttons::Ok)
            return real_.message(text, buttons, icon, title);
        ++count_;
        return Answer::Ok;
    }
    std::optional<QString> askText(const QString& text, const QString& title, const QString& defaultText) override
    {
        return real_.inputBox(text, title, defaultText);
    }
    std::optional<QString> chooseFile(bool save, const FileChoice& choice) override
    {
        return save ? real_.saveFile(choice) : real_.openFile(choice);
    }
    void makeBeep() override { real_.beep(); }

private:
    Prompt& real_;
    int count_ = 0;
};


}  // namespace

KR7ArchFile::KR7ArchFile(const Texts* texts)
    : texts_(texts), lists_(std::make_unique<envelope::KR7ArchLists>(texts))
{
}

KR7ArchFile::~KR7ArchFile() = default;

// Without a text table each text is empty, so callers that need some wording bring their own, as
// FasadDesc does.
QString KR7ArchFile::text(int n) const { return texts_ ? texts_->Strings(n) : QString(); }

// Valid from 0 to 999. An empty slot is filled with a new body on access, so even a read can
// create one, but CubeNr does not change. The reference stays valid until the slot is replaced or
// released.
CubeClass& KR7ArchFile::Cube(int i)
{
    if (i < 0 || i > 999)
        throw SubscriptError(QStringLiteral("Cube(%1)").arg(i));
    auto& slot = cubes_[static_cast<std::size_t>(i)];
    if (!slot) {
        slot = std::make_unique<CubeClass>();
        slot->MyNr = static_cast<std::int16_t>(i);
    }
    return *slot;
}

// Takes ownership and destroys the body that was in the slot. Null is allowed and empties the
// slot. Neither CubeNr nor the body's MyNr is adjusted, which is why addCube sets both itself.
void KR7ArchFile::setCube(int i, std::unique_ptr<CubeClass> cube)
{
    if (i < 0 || i > 999)
        throw SubscriptError(QStringLiteral("Cube(%1)").arg(i));
    cubes_[static_cast<std::size_t>(i)] = std::move(cube);
}

// Appends a body and returns its number, or 0 when 999 are in use. In that case the body handed
// over is destroyed with the parameter. The body must not be null, as its number is set here.
int KR7ArchFile::addCube(std::unique_ptr<CubeClass> cube)
{
    if (CubeNr >= 999)
        return 0;
    const int n = CubeNr + 1;
    cube->MyNr = static_cast<Integer>(n);
    setCube(n, std::move(cube));
    CubeNr = static_cast<Integer>(n);
    return n;
}

// Closes the gap so that the numbers 1 to CubeNr stay without holes. Removing 2 of 4 moves body 3
// to 2 and body 4 to 3 and leaves a count of 3. Numbers held elsewhere for later bodies are then
// one too high.
void KR7ArchFile::removeCube(int i)
{
    if (i < 1 || i > CubeNr)
        throw SubscriptError(QStringLiteral("Cube(%1)").arg(i));
    for (int j = i; j < CubeNr; ++j) {
        // Only the owning pointer moves, so the remaining bodies keep their addresses. Their MyNr
        // has to follow the new slot.
        cubes_[static_cast<std::size_t>(j)] = std::move(cubes_[static_cast<std::size_t>(j + 1)]);
        if (cubes_[static_cast<std::size_t>(j)])
            cubes_[static_cast<std::size_t>(j)]->MyNr = static_cast<Integer>(j);
    }
    // Needed when the last body itself is removed, as the loop does not run then. Otherwise the
    // slot is already empty from the move.
    cubes_[static_cast<std::size_t>(CubeNr)].reset();
    CubeNr = static_cast<Integer>(CubeNr - 1);
}

// Releases the bodies and the descriptions up to their counts; the counts stay.
void KR7ArchFile::releaseAll()
{
    // The counts are limited to the highest slot because a load stores CubeNr before it checks it,
    // so a refused file can leave a larger number behind.
    for (int i = 1; i <= std::min<int>(CubeNr, 999); ++i)
        cubes_[static_cast<std::size_t>(i)].reset();
    for (int i = 1; i <= std::min<int>(ConstructNr(), 999); ++i)
        lists_->setConstruct(i, nullptr);
    for (int i = 1; i <= std::min<int>(FasadeDataNr(), 999); ++i)
        lists_->setFasadeData(i, nullptr);
    for (int i = 1; i <= std::min<int>(LeakageNr(), 255); ++i)
        lists_->setLeakage(i, nullptr);
    // The levels were worked out from the bodies just released, so they start afresh as well.
    level_ = LevelClass();
}

// ------------------------------------------------------------------ password

QString KR7ArchFile::Chiff(const QString& direction, QString& password)
{
    // The argument is changed: after a save call it holds the padded password, after a read call
    // the decoded one, which is also returned. "Save" is matched in any case, and any other
    // direction reads.
    password = pad24(password);
    QString out(24, QLatin1Char(' '));
    if (direction.compare(QLatin1String("Save"), Qt::CaseInsensitive) == 0) {
        for (int i = 0; i < 24; ++i)
            out[i] = QChar(static_cast<char16_t>((password[kSave[i] - 1].unicode() - kShift) & 0xFFFF));
    } else {
        // The same table serves for the way back by using its entry as the target position instead
        // of the source. The two places that are not in the file arrive as padding, code 43, and
        // so decode to a full stop, code 46.
        for (int i = 0; i < 24; ++i)
            out[kSave[i] - 1] = QChar(static_cast<char16_t>((password[i].unicode() + kShift) & 0xFFFF));
        password = out;
    }
    return out;
}

// Writes exactly 22 single bytes, the low byte of each character. The text must already have
// passed through Chiff.
void KR7ArchFile::PutPassword(BinaryFile& file, const QString& scrambled)
{
    const QString s = pad24(scrambled);
    for (int i = 0; i < kStored; ++i)
        file.writeByte(static_cast<std::uint8_t>(s[i].unicode() & 0xFF));
}

// Returns the 22 characters still scrambled. Chiff has to follow before they can be used.
QString KR7ArchFile::GetPassword(BinaryFile& file)
{
    QString s;
    for (int i = 0; i < kStored; ++i)
        s += QChar(static_cast<char16_t>(file.readByte()));
    return s;
}

// ------------------------------------------------------------------ filing

KR7ArchFile::Integer KR7ArchFile::Fileing(BinaryFile& f, const QString& direction, GraphMenuModel& editor,
                                         Prompt& prompt)
{
    // Returns 0 after a save or a load and 1 when the identity does not fit. "save" is accepted in
    // any case, and every other direction loads.
    if (direction.toLower() == QLatin1String("save")) {
        // The fields up to Owner3 have no keys, so readSection must read them in the same order
        // and with the same widths.
        f.writeCodedString(MyID);
        f.writeCodedString(MallName);
        f.writeLong(kundnr);
        // The load takes this as its allowance of records and adds 100, which gives a limit of
        // 350. It must stay above the number of keyed records written below.
        f.writeInteger(250);
        f.writeInteger(EditRights);
        f.writeCodedString(Owner);
        // Password itself comes back padded to 24 characters, since Chiff works on its argument.
        PutPassword(f, Chiff(QStringLiteral("Save"), Password));
        f.writeCodedString(Owner1);
        f.writeCodedString(Owner2);
        f.writeCodedString(Owner3);
        f.writeCodedString(kDescription);
        // First and last index of the descriptions that follow, read back as the bounds of the
        // loop.
        f.writeInteger(0);
        f.writeInteger(11);
        for (int i = 0; i <= 11; ++i)
            f.writeCodedString(description_(i));
        f.writeCodedString(kCubeList);
        f.writeInteger(CubeNr);
        for (int i = 1; i <= CubeNr; ++i)
            Cube(i).FileWork(f, QStringLiteral("save"), prompt);
        lists_->writeLists(f, editor.Rev(), prompt);
        // Each pair is a key and then its value. The comma operator guarantees that order. The
        // kind of write has to match the table in readSection that holds the key, because the file
        // does not store the width of the value and a mismatch would shift all that follows.
        auto key = [&f](const char* k) { f.writeCodedString(QLatin1String(k)); };
        key("UserRights"), f.writeLong(UserRights);
        key("Classic"), f.writeLong(Classic);
        key("ClimateRights"), f.writeLong(ClimateRights);
        key("LockMall"), f.writeLong(LockMall);
        key("HvacTypeRights"), f.writeLong(HvacTypeRights);
        key("HvacTempMaxRights"), f.writeLong(HvacTempMaxRights);
        key("HvacTempMinRights"), f.writeLong(HvacTempMinRights);
        key("HvacTempSetRights"), f.writeLong(HvacTempSetRights);
        key("HvacTempF1Rights"), f.writeLong(HvacTempF1Rights);
        key("HvacTempF2Rights"), f.writeLong(HvacTempF2Rights);
        key("GraphicRights"), f.writeLong(GraphicRights);
        key("Lot_LockData"), f.writeInteger(Lot_LockData);
        key("Lot_BackPicture"), f.writeCodedString(Lot_BackPicture);
        key("Lot_UseBackPicture"), f.writeInteger(Lot_UseBackPicture);
        key("Lot_Length"), f.writeSingle(Lot_Length);
        key("Lot_Width"), f.writeSingle(Lot_Width);
        key("Lot_ShowDirection"), f.writeInteger(Lot_ShowDirection);
        key("Lot_Direction"), f.writeSingle(Lot_Direction);
        key("Lot_Grid"), f.writeSingle(Lot_Grid);
        key("Lot_GridDraw"), f.writeSingle(Lot_GridDraw);
        key("Lot_GridDrawThick"), f.writeInteger(Lot_GridDrawThick);
        key("FileId"), f.writeCodedString(FileId);
        key("SubDate"), f.writeCodedString(dateText(SubDate));
        key("SubName"), f.writeCodedString(SubName);
        key("SubDescript"), f.writeCodedString(SubDescript);
        f.writeCodedString(kCombi);
        // First index and count, so an empty combination list is stored as 1 and 0 and the loop on
        // both sides does nothing.
        f.writeInteger(1);
        f.writeInteger(combiNr_);
        for (int i = 1; i <= combiNr_; ++i)
            f.writeInteger(combi_(i));
        // The four blocks from here on are left out when empty.
        if (!UmBridges.empty()) {
            f.writeCodedString(kUmBridges);
            UmBridges.write(f);
        }
        if (!RefEconomy.empty()) {
            f.writeCodedString(kRefEconomy);
            RefEconomy.write(f);
        }
        if (!SupplyCurves.isEmpty()) {
            f.writeCodedString(kSupplyCurves);
            f.writeLong(static_cast<std::int32_t>(SupplyCurves.size()));
            f.writeBytes(SupplyCurves);
        }
        if (!SolarCellOptions.empty()) {
            f.writeCodedString(kSolarCellOptions);
            f.writeInteger(static_cast<std::int16_t>(SolarCellOptions.size()));
            for (const std::int16_t v : SolarCellOptions)
                f.writeInteger(v);
        }
        // Must come last: the load stops at this key and works out the building there.
        f.writeCodedString(kEnd);
        // Set after the writing, so the file holds the value from before this save.
        LockMall = 1;
        return 0;
    }

    // Loading starts from one empty body, construction and facade description and no leakage one.
    damagedPlaces_ = 0;
    // Must run while the old counts still stand, because it releases only up to them.
    releaseAll();
    CubeNr = 1;
    // Slot 1 is emptied explicitly because releaseAll does not touch it when the count was 0. The
    // access after it then creates a fresh body. Constructions and facades are handled in the same
    // way.
    setCube(1, nullptr);
    Cube(1);
    lists_->setConstructNrInternt(1);
    lists_->setConstruct(1, nullptr);
    Construct(1);
    lists_->setFasadeDataNrInternt(1);
    lists_->setFasadeData(1, nullptr);
    FasadeData(1);
    lists_->setLeakageNrInternt(0);
    lists_->setLeakage(1, nullptr);
    // The description exists although the count stays 0, so number 1 can be used before any
    // leakage list was read.
    Leakage(1);

    // The old content is gone by now, so a rejected section leaves the empty start geometry. The
    // identity found is kept for ReportNotGeometry.
    const QString id = f.readCodedString();
    if (id != QLatin1String("A1")) {
        rejectedIdentity_ = id;
        return 1;
    }
    MyID = id;
    // An exception thrown while reading passes through to the caller, and damagedPlaces_ then
    // stays at 0.
    DamageCount damage(prompt);
    readSection(f, editor, damage);
    damagedPlaces_ = damage.count();
    return 0;
}

// Meant for use after Fileing has returned 1, as the identity shown is set only there.
void KR7ArchFile::ReportNotGeometry(Prompt& prompt) const
{
    prompt.message(text(TextNotArchSection) + rejectedIdentity_, Buttons::Ok);
}

// Shows the count of the last load as one message with the path, and stays silent when there was
// nothing to count.
void KR7ArchFile::ReportDamage(Prompt& prompt, const QString& path) const
{
    if (damagedPlaces_ == 0)
        return;
    prompt.message(text(TextGeometryDamaged) + QLatin1Char(' ') + QDir::toNativeSeparators(path) + QLatin1Char('\n') +
                       text(TextDamagedPlaces) + QLatin1Char(' ') + QString::number(damagedPlaces_),
                   Buttons::Ok, Icon::Exclamation);
}

// Reads what follows the identity: first the positional head, then records in any order until the
// end key, the end of the file or the record limit. Counts that do not fit throw, while unknown
// keys are reported and skipped.
void KR7ArchFile::readSection(BinaryFile& f, GraphMenuModel& editor, Prompt& prompt)
{
    MallName = f.readCodedString();
    kundnr = f.readLong();
    const int n = f.readInteger();
    // With the 100 added below, this keeps the limit within a 16-bit integer: 32667 + 100 = 32767.
    if (n > 32667)
        throw OverflowError(QStringLiteral("record count %1 of the geometry section").arg(n));
    const int maxRecords = n + 100;
    EditRights = f.readInteger();
    Owner = f.readCodedString();
    // A local copy, because Chiff overwrites the text it is given.
    QString scrambled = GetPassword(f);
    Password = Chiff(QStringLiteral("Read"), scrambled);
    Owner1 = f.readCodedString();
    Owner2 = f.readCodedString();
    Owner3 = f.readCodedString();

    // One table for each value width. They point straight at the members, so a new simple setting
    // needs an entry here and a matching write in Fileing.
    struct LongKey { const char* key; std::int32_t* value; };
    struct IntKey { const char* key; std::int16_t* value; };
    struct SingleKey { const char* key; float* value; };
    struct TextKey { const char* key; QString* value; };
    const LongKey longs[] = {{"UserRights", &UserRights},
                             {"Classic", &Classic},
                             {"ClimateRights", &ClimateRights},
                             {"LockMall", &LockMall},
                             {"HvacTypeRights", &HvacTypeRights},
                             {"HvacTempMaxRights", &HvacTempMaxRights},
                             {"HvacTempMinRights", &HvacTempMinRights},
                             {"HvacTempSetRights", &HvacTempSetRights},
                             {"HvacTempF1Rights", &HvacTempF1Rights},
                             {"HvacTempF2Rights", &HvacTempF2Rights},
                             {"GraphicRights", &GraphicRights}};
    const IntKey ints[] = {{"Lot_LockData", &Lot_LockData},
                           {"Lot_UseBackPicture", &Lot_UseBackPicture},
                           {"Lot_ShowDirection", &Lot_ShowDirection},
                           {"Lot_GridDrawThick", &Lot_GridDrawThick}};
    const SingleKey singles[] = {{"Lot_Length", &Lot_Length},   {"Lot_Width", &Lot_Width},
                                 {"Lot_Direction", &Lot_Direction}, {"Lot_Grid", &Lot_Grid},
                                 {"Lot_GridDraw", &Lot_GridDraw}};
    const TextKey texts[] = {{"Lot_BackPicture", &Lot_BackPicture},
                             {"FileId", &FileId},
                             {"SubName", &SubName},
                             {"SubDescript", &SubDescript}};

    // Serves the search after an unknown record. A key missing here would be passed over by that
    // search along with its data, so new records must be added.
    QStringList known{kEnd, kDescription, kCombi, kCubeList, kSubDate, kUmBridges, kRefEconomy, kSupplyCurves, kSolarCellOptions, QStringLiteral("ConstructList"),
                      QStringLiteral("FasadeDataList"), QStringLiteral("LeakageList"), QStringLiteral("Verification")};
    for (const auto& k : longs)
        known << QLatin1String(k.key);
    for (const auto& k : ints)
        known << QLatin1String(k.key);
    for (const auto& k : singles)
        known << QLatin1String(k.key);
    for (const auto& k : texts)
        known << QLatin1String(k.key);

    // The limit ends the loop even if a damaged file never yields the end key.
    int records = 0;
    while (!f.atEnd() && records <= maxRecords) {
        const QString key = f.readCodedString();
        ++records;
        if (key == kEnd) {
            editor.Reset();
            // What the levels report about the bodies is no damage of the file: it goes to the user as it is.
            auto* counted = dynamic_cast<DamageCount*>(&prompt);
            // CalcMyBuilding gets the real prompt when the one passed in is a counting one, and
            // otherwise the prompt as it is.
            if (CalcMyBuilding(editor, counted ? &counted->real() : &prompt) != 0)
                prompt.message(text(TextBuildingNotWorkedOut));
            // Replaces whatever value the file had for this key.
            LockMall = 1;
            return;
        }
        // Assumed handled. Only the last branch, which tries the simple settings, takes this back.
        bool done = true;
        if (key == kDescription) {
            const int first = f.readInteger();
            const int last = f.readInteger();
            for (int i = first; i <= last; ++i)
                description_(i) = f.readCodedString();
        } else if (key == kCubeList) {
            CubeNr = f.readInteger();
            // Checked before any body is read, as Cube accepts numbers up to 999 only.
            if (CubeNr > 999)
                throw SubscriptError(QStringLiteral("CubeList count %1").arg(CubeNr));
            for (int i = 1; i <= CubeNr; ++i)
                Cube(i).FileWork(f, QStringLiteral("load"), prompt, texts_);
        } else if (key == kSubDate) {
            SubDate = dateFromText(f.readCodedString());
        } else if (key == kUmBridges) {
            UmBridges.read(f);
        } else if (key == kRefEconomy) {
            RefEconomy.read(f);
        } else if (key == kSupplyCurves) {
            const std::int32_t count = f.readLong();
            // The count is compared with the bytes left before anything is allocated: a count of
            // 4096 with 100 bytes to go is refused.
            if (count < 0 || count > kSupplyCurvesMaxBytes || count > f.size() - f.pos())
                throw SubscriptError(QStringLiteral("SupplyCurves count %1").arg(count));
            SupplyCurves = f.readBytes(count);
        } else if (key == kSolarCellOptions) {
            const int count = f.readInteger();
            // Each unit takes two bytes, so 10 units need 20 bytes to be left. The product is
            // formed in 64 bits.
            if (count < 0 || count > kSolarCellOptionsMax || 2 * qint64(count) > f.size() - f.pos())
                throw SubscriptError(QStringLiteral("SolarCellOptions count %1").arg(count));
            SolarCellOptions.assign(std::size_t(count), 0);
            for (auto& v : SolarCellOptions)
                v = f.readInteger();
        } else if (key == kCombi) {
            const int first = f.readInteger();
            const int count = f.readInteger();
            // The count is stored only after this check, and it also serves as the last index of
            // the loop below.
            if (count > 999 || count < 0)
                throw SubscriptError(QStringLiteral("CombiData count %1").arg(count));
            combiNr_ = static_cast<Integer>(count);
            for (int i = first; i <= count; ++i)
                combi_(i) = f.readInteger();
        } else if (lists_->readListKey(key, f, editor.Rev(), prompt)) {
        } else {
            // Neither a block nor a list, so the four tables are tried. A match reads a value of
            // the width that its table stands for.
            done = false;
            for (const auto& k : longs)
                if (key == QLatin1String(k.key))
                    *k.value = f.readLong(), done = true;
            for (const auto& k : ints)
                if (key == QLatin1String(k.key))
                    *k.value = f.readInteger(), done = true;
            for (const auto& k : singles)
                if (key == QLatin1String(k.key))
                    *k.value = f.readSingle(), done = true;
            for (const auto& k : texts)
                if (key == QLatin1String(k.key))
                    *k.value = f.readCodedString(), done = true;
        }
        if (!done) {
            // A key of a later version: pass over its value to the next key this reader knows.
            prompt.message(text(TextUnknownRecordSkipped));
            // The length of an unknown value is not stored, so each byte position is tried as the
            // start of a known key. If the value takes 4 bytes from position 1000, the tries at
            // 1000 to 1003 normally fail and the one at 1004 succeeds.
            const qint64 size = f.size();
            qint64 at = f.pos();
            for (; at < size; ++at) {
                f.seek(at);
                if (known.contains(f.readCodedString()))
                    break;
            }
            // Goes back to the start of the key found, since the test has read past it and the
            // main loop must read it again. When nothing was found this is the end of the file and
            // the loop ends.
            f.seek(at);
        }
    }
    // Without its end record: keep what was read, on the drawing grid.
    for (int i = 1; i <= CubeNr; ++i)
        Cube(i).Checkcube(Lot_GridDraw);
    // On this path CalcMyBuilding is not called, so levels and drawing lines are not worked out
    // here.
    LockMall = 1;
}

// ------------------------------------------------------------------ transfer and naming

KR7ArchFile::Integer KR7ArchFile::CalcMyBuilding(GraphMenuModel& editor, Prompt* prompt)
{
    // Rebuilds everything derived from the bodies, so it belongs after a change to them. The
    // levels are set first and the editor's points and lines after that.
    editor.Reset();
    // Plain pointers that do not own the bodies. Cube fills any empty slot, so none of them is
    // null.
    std::vector<const CubeClass*> cubes;
    for (int i = 1; i <= CubeNr; ++i)
        cubes.push_back(&Cube(i));
    level_.SetAll(cubes, prompt, texts_);
    // Texts the editor already has are kept. This has to happen before the editor does its work
    // below.
    if (!editor.texts)
        editor.texts = texts_;
    editor.Set_all_point_and_lines(bodies(), prompt);
    return 0;
}

// Entry 0 is body 1, so the index is one less than the body number. The list does not own the
// bodies and must not be kept past a release or removal.
Bodies KR7ArchFile::bodies()
{
    Bodies list;
    for (int i = 1; i <= CubeNr; ++i)
        list.push_back(&Cube(i));
    return list;
}

// The qualified name is needed because this member hides the free function of the same name. It
// passes on the body and the description lists.
void KR7ArchFile::SetForKR7_Hor(envelope::GraphResultClass& Re, int cubeNr, float baseArea, float heightValue)
{
    geometry::SetForKR7_Hor(Re, Cube(cubeNr), *lists_, baseArea, heightValue);
}

// Takes the wall values straight from the caller, so the body number has no influence on the
// result.
void KR7ArchFile::SetForKR7_Ver(envelope::GraphResultClass& Re, int, float wallArea, float wallUval, float wallHeavy)
{
    Re.WallArea = wallArea;
    Re.WallUval = wallUval;
    Re.WallHeavy = wallHeavy;
}

// Sides of a body use one number range for two things. 1 to 4 mean "same as that facade", and from
// 5 on the number is a facade description shifted by 4: 5 gives description 1, and 1003 gives the
// last one, 999. Other numbers throw.
QString KR7ArchFile::FasadDesc(int n)
{
    if (n >= 1 && n <= 4) {
        QString same = text(TextSameAsFacade);
        if (same.isEmpty())
            same = QStringLiteral("Samma som fasad");
        return same + QLatin1Char(' ') + QString::number(n);
    }
    if (n < 1 || n > 1003)
        throw SubscriptError(QStringLiteral("FasadDesc(%1)").arg(n));
    return FasadeData(n - 4).Name;
}

// One count above zero is enough. After a load has begun this is true, because the start state has
// one body.
bool KR7ArchFile::ExData() const
{
    return CubeNr > 0 || FasadeDataNr() > 0 || ConstructNr() > 0;
}

// The time goes down to seconds, so two calls for the same kundnr within one second give the same
// name.
QString KR7ArchFile::MallNameSet() const
{
    return QString::number(kundnr) + QLatin1Char('-') + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddHHmmss"));
}

// Fills all twelve places, 0 to 11, that a save writes. Places 5 and 11 are fixed texts and place
// 9 is the current day.
void KR7ArchFile::SetText()
{
    description_(0) = text(4111);
    description_(1) = text(4112);
    description_(2) = text(4113);
    description_(3) = text(4114);
    description_(4) = text(4115);
    description_(5) = QStringLiteral("2003-12-31");
    description_(6) = text(4117);
    description_(7) = text(4118);
    description_(8) = text(4119);
    description_(9) = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
    description_(10) = text(4121);
    description_(11) = QStringLiteral("11");
}

// A single digit for 0 to 26: 10 digits and then the letters A to Q, so 10 gives "A" and 26 gives
// "Q". Outside that range the result is empty.
QString KR7ArchFile::CSt(int n)
{
    static const QString digits = QStringLiteral("0123456789ABCDEFGHIJKLMNOPQ");
    if (n < 0 || n >= digits.size())
        return QString();
    return digits.mid(n, 1);
}

// ------------------------------------------------------------------ default geometry

KR7ArchFile::Integer KR7ArchFile::NewSet(const envelope::BuildingValues& b, std::int32_t& BL_GraphmenuStarted,
                                         GraphMenuModel& editor, Prompt& prompt)
{
    // Numbers are given out in a fixed order that the references below rely on: roof 1 and base 2,
    // both as facade and as construction, then the wall constructions from 3 and the window
    // constructions after them.
    editor.Udx = 0.1f;
    editor.Udy = 0.1f;
    UserRights = 1;
    EditRights = 1;
    Lot_Length = 62.0f;
    Lot_Width = 100.0f;
    Lot_Direction = 0.0f;
    BL_GraphmenuStarted = 1;

    // Clears the old descriptions so that the accesses below get new ones with default values. The
    // counts are replaced further down, once the new numbers are known.
    releaseAll();

    envelope::FasadeData& roof = FasadeData(1);
    roof.MyNr = 1;
    roof.Name = text(4037);
    roof.MenuType = 0;
    // Share 1 means the whole surface consists of this one construction.
    roof.ConstructRef(1) = 1;
    roof.ConstructPart(1) = 1.0f;

    envelope::ConstructData& roofC = Construct(1);
    roofC.MenuType = 0;
    roofC.Uval = b.Kr_Roof(2);
    roofC.MyNr = 1;
    roofC.Name = text(4087);

    envelope::FasadeData& base = FasadeData(2);
    base.MyNr = 2;
    base.Name = text(4039);
    base.MenuType = 2;
    base.Temp = b.Kr_Base(3);
    base.TempType = 2;
    base.ConstructRef(1) = 2;
    base.ConstructPart(1) = 1.0f;

    envelope::ConstructData& baseC = Construct(2);
    baseC.MenuType = 2;
    baseC.MyNr = 2;
    baseC.Uval = b.Kr_Base(2);
    baseC.Name = text(4088);

    // Wall constructions and the wall construction of each facade.
    std::int16_t W[4] = {0, 0, 0, 0};
    std::int16_t V[4] = {0, 0, 0, 0};
    // Fills one wall construction from facade row d of the envelope values, with its heaviness
    // turned into a class.
    auto wall = [&](int nr, int d, const QString& name) {
        envelope::ConstructData& c = Construct(nr);
        c.MenuType = 1;
        c.Uval = b.Kr_Wall(d, 2);
        c.heavyness = envelope::GetHeavynessClass(b.Kr_Wall(d, 1));
        c.MyNr = static_cast<std::int16_t>(nr);
        c.Name = name;
    };
    const int wallTypes = b.Bl_Wall(2);
    // Last construction number in use. Windows start at n + 1, so each branch must leave it at the
    // last wall it made.
    int n = 2;
    if (wallTypes == 1) {
        wall(3, 0, text(4091));
        n = 3;
        W[0] = W[1] = W[2] = W[3] = 3;
    } else if (wallTypes == 2) {
        wall(3, 0, text(4091) + QStringLiteral(" Nr1"));
        wall(4, 1, text(4091) + QStringLiteral(" Nr2"));
        n = 4;
        // With two wall types, facades 0 and 3 share the first and facades 1 and 2 the second. The
        // windows are divided in the same way below.
        W[0] = 3, W[1] = 4, W[2] = 4, W[3] = 3;
    } else if (wallTypes == 4) {
        for (int j = 0; j <= 3; ++j) {
            wall(3 + j, j, text(4091) + QStringLiteral(" Nr%1").arg(j + 1));
            W[j] = static_cast<std::int16_t>(3 + j);
        }
        n = 6;
    } else {
        n = ConstructNr();  // no wall constructions: the count is left as it was
    }

    // Window constructions by the number of window types.
    const int T = static_cast<int>(std::max(static_cast<float>(b.Bl_Window(1)), static_cast<float>(b.Bl_Window(2))));
    // Fills one window construction. t selects the row of shading values and starts at 1, unlike
    // the facade index. Callers divide the glass value by 100, so 70 percent arrives as a share of
    // 0.7.
    auto window = [&](int nr, int t, float uval, float glas, float solar, std::int16_t shades, const QString& name) {
        envelope::ConstructData& c = Construct(nr);
        c.MenuType = 3;
        c.heavyness = 0;
        c.InternalShades = CInt(b.Lv_InternalShade);
        c.Uval = uval;
        c.GlasPart = glas;
        c.SolarFactor = solar;
        c.Shades = shades;
        c.solarParDiff1 = b.Kr_ShadeFaktorDiff(t, 0);
        c.solarParDiff2 = b.Kr_ShadeFaktorDiff(t, 1);
        c.solarParDir1 = b.Kr_ShadeFaktorDir(t, 0);
        c.solarParDir2 = b.Kr_ShadeFaktorDir(t, 1);
        c.solarParTemp1 = b.Kr_ShadeOnTemp(t, 0);
        c.solarParTemp2 = b.Kr_ShadeOnTemp(t, 1);
        c.MyNr = static_cast<std::int16_t>(nr);
        c.Name = name;
    };
    int count = n;
    if (T == 1) {
        window(n + 1, 1, b.Kr_Window(0, 2), b.Kr_Window(1, 3) / 100.0f, b.Kr_Window(1, 1), b.Bl_Avskuggning(1), text(4092));
        V[0] = V[1] = V[2] = V[3] = static_cast<std::int16_t>(n + 1);
        count = n + 1;
    } else if (T == 2) {
        window(n + 1, 1, b.Kr_Window(0, 2), b.Kr_Window(0, 3) / 100.0f, b.Kr_Window(0, 1), b.Bl_Avskuggning(1),
               text(4092) + QStringLiteral(" Nr1"));
        window(n + 2, 2, b.Kr_Window(1, 2), b.Kr_Window(1, 3) / 100.0f, b.Kr_Window(1, 1), b.Bl_Avskuggning(1),
               text(4092) + QStringLiteral(" Nr2"));
        V[0] = V[3] = static_cast<std::int16_t>(n + 1);
        V[1] = V[2] = static_cast<std::int16_t>(n + 2);
        count = n + 2;
    } else if (T == 4) {
        for (int j = 0; j <= 3; ++j) {
            window(n + 1 + j, j + 1, b.Kr_Window(j, 2), b.Kr_Window(j, 3) / 100.0f, b.Kr_Window(j, 1), b.Bl_Avskuggning(j),
                   text(4092) + QStringLiteral(" Nr%1").arg(j + 1));
            V[j] = static_cast<std::int16_t>(n + 1 + j);
        }
        count = n + 4;
    }
    // Walls and windows together: two wall types and one window type give numbers up to 5. When T
    // is none of the handled numbers, no window is added.
    lists_->setConstructNrInternt(static_cast<Integer>(count));

    // Wall facade descriptions: four when any grouping is by facade, otherwise two.
    const bool four = b.Bl_Wall(0) == 4 || b.Bl_Window(0) == 4 || b.Bl_Window(1) == 4 || b.Bl_Window(2) == 4;
    const int last = four ? 6 : 4;
    // Four separate constructions can be handed out only when four facades are made. Otherwise the
    // references of that part are left at their defaults.
    const bool wallsMade = wallTypes == 1 || wallTypes == 2 || (four && wallTypes == 4);
    const bool windowsMade = T == 1 || T == 2 || (four && T == 4);
    for (int i = 3; i <= last; ++i) {
        // Descriptions 1 and 2 are roof and base, so the first wall description, 3, belongs to
        // facade 0.
        const int d = i - 3;
        envelope::FasadeData& fd = FasadeData(i);
        fd.MyNr = static_cast<std::int16_t>(i);
        fd.Name = QStringLiteral("Wall Nr%1").arg(i);
        fd.MenuType = 1;
        const float area = b.Kr_Wall(d, 0);
        if (wallsMade) {
            // Part 1 is the wall and part 2 the window.
            fd.ConstructNr = 2;
            fd.ConstructRef(1) = W[d];
            fd.ConstructMeasureType(1) = 1;
            // The shares are parts of the facade area and add up to 1: with an area of 40 and
            // windows of 10, the wall gets 0.75 and the windows 0.25.
            if (area != 0.0f)  // a facade without area keeps the default share
                fd.ConstructPart(1) = (area - b.Kr_Window(d, 0)) / area;
        }
        if (windowsMade) {
            fd.ConstructRef(2) = V[d];
            fd.ConstructMeasureType(2) = 1;
            if (area != 0.0f)
                fd.ConstructPart(2) = b.Kr_Window(d, 0) / area;
        }
    }
    lists_->setFasadeDataNrInternt(static_cast<Integer>(last));

    envelope::LeakageData& leak = Leakage(1);
    lists_->setLeakageNrInternt(1);
    leak.Data1 = b.Kr_Leaking;
    leak.Data2 = b.Kr_Leaking2;

    for (int i = 1; i <= std::min<int>(CubeNr, 999); ++i)
        cubes_[static_cast<std::size_t>(i)].reset();
    CubeNr = 1;
    CubeClass& cube = Cube(1);
    cube.MyNr = 1;
    cube.Name = text(4093) + QStringLiteral(" 1");
    const float F = b.Kr_Floor(0);
    // Works back from areas to the sides of a box. Without a positive floor area the body keeps
    // its default size, and the division by F below is never reached.
    if (b.Kr_Floor(3) > 0.0f && F > 0.0f) {
        auto A = [&b](int d) { return static_cast<double>(b.Kr_Wall(d, 0)); };
        double H = 0.0, xl = 0.0, yl = 0.0;
        // Wall areas are side times height and the floor is side times side, so H is the root of
        // the product of two wall areas over F. Areas 30 and 60 with a floor of 200 give H = 3 and
        // sides 10 and 20. With one area the floor is taken as a square: 30 and 100 give 3 and 10.
        // With four areas, facades 0 and 3 and facades 1 and 2 are averaged first.
        switch (b.Bl_Wall(0)) {
        case 1: H = std::sqrt(A(0) * A(0) / F); xl = H > 0 ? A(0) / H : 0; yl = xl; break;
        case 2: H = std::sqrt(A(1) * A(0) / F); xl = H > 0 ? A(0) / H : 0; yl = H > 0 ? A(1) / H : 0; break;
        case 4:
            H = std::sqrt((A(2) + A(1)) * (A(3) + A(0)) / 4.0 / F);
            xl = H > 0 ? (A(3) + A(0)) / H / 2.0 : 0;
            yl = H > 0 ? (A(2) + A(1)) / H / 2.0 : 0;
            break;
        default: break;
        }
        // A zero or unusable height leaves the default size in place.
        if (H > 0.0 && std::isfinite(H)) {
            cube.Height = static_cast<float>(H);
            cube.XL = static_cast<float>(xl);
            cube.YL = static_cast<float>(b.Bl_Wall(0) == 1 ? xl : yl);
            cube.Xo = cube.XL;
            cube.Yo = b.Bl_Wall(0) == 1 ? cube.XL : cube.YL;
        }
    }

    // Replaces seven of the twelve descriptions and leaves places 5, 6, 8, 10 and 11 as they were.
    description_(9) = text(4103);
    description_(7) = text(4104);
    description_(1) = text(4105);
    description_(3) = text(4106);
    description_(2) = text(4107);
    description_(4) = text(4108);
    description_(0) = text(4109);

    if (CalcMyBuilding(editor, &prompt) != 0)
        prompt.message(text(4110), Buttons::Ok);
    return 0;
}

// ------------------------------------------------------------------ listing

KR7ArchFile::Integer KR7ArchFile::Printme(Integer& count, QStringList& lines)
{
    return Printme(count, lines, bodies());
}

// Lists any set of bodies, but takes facades and constructions from this object, so the references
// in the bodies must belong to its lists. On return count is the number of lines used, blank ones
// included.
KR7ArchFile::Integer KR7ArchFile::Printme(Integer& count, QStringList& lines, const Bodies& cubes)
{
    // This and the lambda below hide the members of the same names, so the code that follows works
    // on the list passed in. Bodies keep their numbering from 1.
    const int CubeNr = static_cast<int>(cubes.size());
    auto Cube = [&cubes](int i) -> CubeClass& { return *cubes[static_cast<std::size_t>(i - 1)]; };
    // The list is filled up first so that lines can be set by index in any order. Lines that are
    // never set show as the blank separators, which needs them to be empty on entry.
    while (lines.size() < 10000)
        lines.append(QString());
    int last = -1;
    // Remembers the highest line touched, which gives the count at the end. An index past the list
    // throws instead of making it longer.
    auto line = [&](int index) -> QString& {
        if (index < 0 || index >= lines.size())
            throw ListingTooLong(QStringLiteral("listing line %1").arg(index));
        last = std::max(last, index);
        return lines[index];
    };
    auto T = [this](int n) { return text(n); };
    auto I = [](int v) { return num(DynamicValue(static_cast<std::int16_t>(v))); };
    auto S = [](float v) { return num(DynamicValue(v)); };

    line(0) = T(7365) + I(CubeNr) + T(7366);
    for (int E = 1; E <= CubeNr; ++E) {
        const int b = 9 * (E - 1);
        CubeClass& c = Cube(E);
        line(b + 2) = T(7367) + I(E) + T(7368) + c.Name;
        line(b + 3) = T(7369) + S(c.XL) + T(7370) + S(c.YL) + T(7371) + S(c.Height) + T(7372) + S(c.Angle);
        // Place 0 is the roof and place 5 the base, whose numbers name a description directly. The
        // sides 1 to 4 go through FasadDesc because their numbers are shifted by 4.
        line(b + 4) = T(7373) + lists_->FasadeDataAt(c.FasadDataRef(0)).Name + T(7374) + I(c.FasadDataRef(0));
        const int sideTexts[4] = {7375, 7376, 7377, 7378};
        for (int k = 1; k <= 4; ++k)
            line(b + 4 + k) = T(sideTexts[k - 1]) + FasadDesc(c.FasadDataRef(k)) + T(7374) + I(c.FasadDataRef(k));
        line(b + 9) = T(7379) + lists_->FasadeDataAt(c.FasadDataRef(5)).Name + T(7374) + I(c.FasadDataRef(5));
    }
    int at = 9 * CubeNr + 2;
    line(at) = T(7380) + I(FasadeDataNr()) + T(7381);
    for (int j = 1; j <= FasadeDataNr(); ++j) {
        envelope::FasadeData& fd = FasadeData(j);
        const int kinds[4] = {7382, 7384, 7385, 7386};
        if (fd.MenuType >= 0 && fd.MenuType <= 3) {
            ++at;
            line(at) = T(kinds[fd.MenuType]) + I(j) + T(7383) + I(fd.ConstructNr) + QStringLiteral(")");
        }
        line(at) += QStringLiteral(" ") + T(683) + QStringLiteral(":") + fd.Name;
        // Kind 2 is the one NewSet gives to the base, and it alone has a temperature line. The
        // temperature itself is printed for type 2 and the zone number for type 3.
        if (fd.MenuType == 2) {
            switch (fd.TempType) {
            case 0: line(++at) = T(7387); break;
            case 1: line(++at) = T(7388); break;
            case 2: line(++at) = T(7389) + QStringLiteral(":") + S(fd.Temp) + QStringLiteral("°C"); break;
            case 3: line(++at) = T(7390) + QStringLiteral(":") + I(fd.TempFromZone); break;
            default: break;
            }
        }
        for (int p = 1; p <= fd.ConstructNr; ++p)
            line(++at) = T(7391) + I(p) + T(7392) + S(fd.ConstructPart(p)) + QStringLiteral(") ") + T(683) +
                         QStringLiteral(":") + Construct(fd.ConstructRef(p)).Name;
    }
    ++at;  // one empty line
    line(++at) = T(7393) + I(ConstructNr()) + T(7394);
    for (int j = 1; j <= ConstructNr(); ++j) {
        envelope::ConstructData& c = Construct(j);
        line(++at) = T(7391) + I(j) + QStringLiteral(" ") + T(683) + QStringLiteral(":") + c.Name;
        QString kind;
        switch (c.MenuType) {
        case 0: kind = T(7408); break;
        case 1: kind = T(7397); break;
        case 2: kind = T(7400); break;
        case 3: kind = T(7401); break;
        case 4: kind = T(7406); break;
        case 5: kind = T(7407); break;
        default: break;
        }
        line(++at) = T(7396) + I(c.MenuType) + QStringLiteral(" (") + kind;
        // Kind 3, which NewSet uses for windows, has its own line with glass share, shades and
        // solar factor. The other kinds show the leakage reference and the U-value.
        if (c.MenuType == 0 || c.MenuType == 1 || c.MenuType == 2 || c.MenuType == 4 || c.MenuType == 5) {
            line(++at) = T(7398) + I(c.LeakageRef) + QStringLiteral(" [-]") + T(7399) + S(c.Uval) + QStringLiteral("W/m²,°C") +
                         ((c.MenuType >= 4) ? QStringLiteral("\r") : QString());
        } else if (c.MenuType == 3) {
            line(++at) = T(7402) + S(c.GlasPart) + QStringLiteral(" [-]") + T(7403) + I(c.Shades) + QStringLiteral(" [-]") +
                         T(7404) + S(c.SolarFactor) + QStringLiteral(" [-]") + T(7399) + S(c.Uval) + QStringLiteral("W/m²,°C");
        }
    }
    // The highest index plus one, as the lines count from 0.
    count = static_cast<Integer>(last + 1);
    return 0;
}

}  // namespace kr7::geometry
