/*
 * Keeps the numbered description lists of an envelope: constructs, facade compositions that refer
 * to constructs by number, and leakage descriptions. The lists object owns the records in fixed
 * arrays and creates one the first time its number is asked for; the records hold a pointer back
 * to it, through which they add, delete and look up others. An edit window works on a copy:
 * SetData moves the values out and back, and FormIsSameAsMe tells whether the copy differs. On
 * file, a record is its number, a type name, an integer, then keyed values up to an end tag.
 * writeLists and readListKey handle whole lists under a key, so the sections can be read in any
 * order.
 */
#include "model/envelope/descriptions.h"

#include "core/base/errors.h"
#include "core/base/prompt.h"
#include "core/base/file_damage_texts.h"
#include "core/base/texts.h"
#include "core/files/binary_file.h"
#include "model/envelope/graph_result.h"
#include "model/envelope/keyed_record.h"

#include <functional>
#include <variant>
#include <vector>

namespace kr7::envelope {

namespace {

// The record id: the description's number in decimal digits.
std::int16_t idNumber(const QString& id)
{
    bool ok = false;
    const int n = id.trimmed().toInt(&ok);
    // The range test comes before the cast because a number such as 40000 is a valid int but does
    // not fit 16 bits. Blanks around the digits are accepted; empty text is not a number and
    // throws as well.
    if (!ok || n < -32768 || n > 32767)
        throw TypeMismatchError(QStringLiteral("record id \"%1\"").arg(id));
    return static_cast<std::int16_t>(n);
}

// Reads keys until the end tag, the end of the file, or more than maxKeys keys (no limit when maxKeys
// is null); `extra` handles keys outside `fields` and returns false when it does not know the key.
template <typename Extra>
void readKeyedFields(BinaryFile& f, const std::vector<KeyField>& fields, const QString& endTag, const int* maxKeys,
               const Texts* texts, Prompt& prompt, Extra extra, const QStringList& extraKeys)
{
    // The keys at which skipping may stop after an unknown one. The end tag and the keys served by
    // `extra` have to be among them, or skipping could run past them.
    const QStringList known = keysOf(fields, QStringList(extraKeys) << endTag);
    int keysRead = 0;
    for (;;) {
        if (f.atEnd())
            return;
        const QString key = f.readCodedString();
        ++keysRead;
        if (key == endTag)
            return;
        // The plain fields are tried first; `extra` runs only for a key they do not take, and must
        // then read that key's whole value itself.
        if (!readKeyFieldValue(f, key, fields) && !extra(key)) {
            prompt.message(TextOf(texts, TextUnknownRecordSkipped));
            skipToKnownKey(f, known);
        }
        if (f.atEnd())
            return;
        // The end tag counts as a key but returns before this test. With a limit of 40 the loop
        // goes on after the 40th key and stops after the 41st; with 0 or a negative limit it stops
        // after the first.
        if (maxKeys && keysRead > *maxKeys)
            return;
    }
}

// The end of the file ends a record quietly, also in the middle of a value.
template <typename Extra>
void readKeyed(BinaryFile& f, const std::vector<KeyField>& fields, const QString& endTag, const int* maxKeys,
               const Texts* texts, Prompt& prompt, Extra extra, const QStringList& extraKeys = {})
{
    try {
        readKeyedFields(f, fields, endTag, maxKeys, texts, prompt, extra, extraKeys);
    } catch (const FileError& e) {
        // Values read before the file ended stay in the record, the rest keep what they had. Other
        // file errors go on to the caller. The number, type name and integer in front of the keys
        // are read outside this function, so a file that ends there does throw.
        if (e.kind() != FileError::InputPastEndOfFile)
            throw;
    }
}

// Case does not matter. Whatever is not "save" makes the FileWork methods load, so a misspelt
// direction overwrites the record instead of writing it.
bool isSave(const QString& direction) { return direction.toLower() == QLatin1String("save"); }

// Gives the record with the 1-based number i and creates it when its slot is empty, so a mere
// lookup can add a record, though it never changes the list's count. `init` runs only on creation;
// an existing record comes back as it is. The reference holds until the record is deleted or
// replaced.
template <typename T, std::size_t N>
T& slotOf(std::array<std::unique_ptr<T>, N>& list, int i, KR7ArchLists* owner, const std::function<void(T&)>& init)
{
    if (i < 1 || i > static_cast<int>(N))
        throwSubscript(1, i, 1, static_cast<int>(N));
    auto& slot = list[static_cast<std::size_t>(i - 1)];
    if (!slot) {
        slot = std::make_unique<T>();
        slot->MyNr = static_cast<std::int16_t>(i);
        init(*slot);
    }
    (void)owner;
    return *slot;
}

// Removes record nr and closes the gap. With count 4 and nr 2, records 3 and 4 move to places 2
// and 3, place 4 becomes empty and count is 3. The last remaining record cannot be deleted, and a
// number above the count is ignored. Only the pointers move, so references to the shifted records
// stay valid while their places change.
template <typename T, std::size_t N>
void deleteFrom(std::array<std::unique_ptr<T>, N>& list, std::int16_t& count, int nr)
{
    if (nr > count || count <= 1)
        return;
    if (nr < 1)
        throwSubscript(1, nr, 1, static_cast<int>(N));
    for (int i = nr; i < count; ++i)
        list[static_cast<std::size_t>(i - 1)] = std::move(list[static_cast<std::size_t>(i)]);
    // When nr is the last record the loop above does not run, and this is what deletes it. The
    // empty slot also makes the next record added there start from its defaults.
    list[static_cast<std::size_t>(count - 1)].reset();
    --count;
}

}  // namespace

// ------------------------------------------------------------------ ConstructData

bool ConstructData::FormIsSameAsMe(const ConstructValues& v) const
{
    ConstructValues mine;
    // Casting const away is harmless here: mode 0 only copies from the record into `mine`.
    // Comparing through SetData means that a field added there takes part in the comparison too.
    const_cast<ConstructData*>(this)->SetData(0, mine);
    return mine == v;
}

// Mode 1 copies the values into the record, any other mode copies the record out into them. One
// list of pairs serves both directions, so they cannot drift apart.
void ConstructData::SetData(int mode, ConstructValues& v)
{
    auto move = [mode](auto& field, auto& arg) {
        if (mode == 1)
            field = arg;
        else
            arg = field;
    };
    move(Name, v.NameT);
    move(LeakageRef, v.LeakageRefT);
    move(GlasPart, v.GlasPartT);
    move(SolarFactor, v.SolarFactorT);
    move(InternalShades, v.InternalShadesT);
    move(solarParDir1, v.solarParDir1T);
    move(solarParDir2, v.solarParDir2T);
    move(solarParDiff1, v.solarParDiff1T);
    move(solarParDiff2, v.solarParDiff2T);
    move(solarParTemp1, v.solarParTemp1T);
    move(solarParTemp2, v.solarParTemp2T);
    move(heavyness, v.HeavynessT);
    move(Shades, v.ShadesT);
    move(Uval, v.UvalT);
    move(Thickness, v.ThicknessT);
    move(Area, v.AreaT);
    move(MenuType, v.MenuTypeT);
}

// Appends a record at the end of the list; the record it is called on stays unchanged. Does
// nothing outside a list or at 999 records, the highest number a slot exists for.
void ConstructData::Add()
{
    if (!lists_ || lists_->ConstructNr() >= 999)
        return;
    const std::int16_t n = lists_->ConstructNr() + 1;
    lists_->setConstructNrInternt(n);
    // The number goes into the suffix alone, so a percent sign in the text is left untouched.
    // Without texts the fifth record is named " (5)".
    lists_->Construct(n).Name = lists_->text(76) + QStringLiteral(" (%1)").arg(n);
}

void ConstructData::Del(int nr)
{
    // The deleted record may be this very one, so no member may be used after this call.
    if (lists_)
        lists_->DelConstruct(nr);
}

// Saves or loads one record. Loading fills the record in place: a field whose key is missing in
// the file keeps the value it had.
std::int16_t ConstructData::FileWork(BinaryFile& f, const QString& direction, Prompt& prompt)
{
    const std::vector<KeyField> fields = {
        {"Name", &Name},
        {"LeakageRef", &LeakageRef},
        {"GlasPart", &GlasPart},
        {"SolarFactor", &SolarFactor},
        {"InternalShades", &InternalShades},
        {"solarParDir1", &solarParDir1},
        {"solarParDir2", &solarParDir2},
        {"solarParDiff1", &solarParDiff1},
        {"solarParDiff2", &solarParDiff2},
        {"solarParTemp1", &solarParTemp1},
        {"solarParTemp2", &solarParTemp2},
        {"Shades", &Shades},
        {"heavyness", &heavyness},
        {"UVal", &Uval},
        {"Thickness", &Thickness},
        {"MenuType", &MenuType},
        {"Area", &Area}};
    if (isSave(direction)) {
        f.writeCodedString(QString::number(MyNr));
        f.writeCodedString(QStringLiteral("ConstructData"));
        // Read back as the key limit. The 17 fields and the end tag stay well below it; with more
        // than 40 keys in a record, reading would stop before its end tag.
        f.writeInteger(40);
        writeKeyFields(f, fields);
        f.writeCodedString(QStringLiteral("CDEnd"));
        return 0;
    }
    MyNr = idNumber(f.readCodedString());
    // The type name is read only to get past it; it is not compared.
    f.readCodedString();
    const int n = f.readInteger();
    readKeyed(f, fields, QStringLiteral("CDEnd"), &n, lists_ ? lists_->texts() : nullptr, prompt,
              [](const QString&) { return false; });
    return 0;
}

// ------------------------------------------------------------------ FasadeData

FasadeData::FasadeData()
{
    // The first entry of the composition refers to construct 1 with part 1, so a new facade
    // description has something to point to before it is edited.
    shadesProp_.fill(1.0f);
    ref_(1) = 1;
    measureType_(1) = 1;
    part_(1) = 1.0f;
}

// Looking up a construct needs the lists, so a record outside them throws here, whereas Add and
// Del quietly do nothing.
KR7ArchLists& FasadeData::lists()
{
    if (!lists_)
        throw ObjectNotSetError(QStringLiteral("FasadeData outside the description lists"));
    return *lists_;
}

ConstructData& FasadeData::construct(int i) { return lists().Construct(ref_(i)); }

void FasadeData::SetData(int mode, FasadeValues& v)
{
    if (mode == 1) {
        Name = v.NameT;
        // The count has to be taken over before the loop, which runs up to it. Entries beyond the
        // count are not copied and keep their old contents.
        ConstructNr = v.mvarConstructNrT;
        for (int i = 1; i <= ConstructNr; ++i) {
            ref_(i) = v.mvarConstructRefT(i);
            measureType_(i) = v.mvarConstructMeasureTypeT(i);
            part_(i) = v.mvarConstructPartT(i);
        }
        FormType = v.FormTypeT;
        FormFactor = v.FormFactorT;
        TempType = v.TempTypeT;
        TempFromZone = v.TempFromZonet;
        Temp = v.Tempt;
        MenuType = v.MenuTypeT;
        return;
    }
    v.NameT = Name;
    v.mvarConstructNrT = ConstructNr;
    for (int i = 1; i <= ConstructNr; ++i) {
        v.mvarConstructRefT(i) = ref_(i);
        v.mvarConstructMeasureTypeT(i) = measureType_(i);
        v.mvarConstructPartT(i) = part_(i);
    }
    v.FormTypeT = FormType;
    v.FormFactorT = FormFactor;
    v.TempTypeT = TempType;
    v.TempFromZonet = TempFromZone;
    v.Tempt = Temp;
    v.MenuTypeT = MenuType;
}

bool FasadeData::FormIsSameAsMe(const FasadeValues& v) const
{
    // Unequal counts end the comparison here, so the loop below covers the same entries on both
    // sides. What lies beyond the count has no influence.
    if (v.NameT != Name || v.mvarConstructNrT != ConstructNr)
        return false;
    for (int i = 1; i <= ConstructNr; ++i)
        if (v.mvarConstructRefT(i) != ref_(i) || v.mvarConstructMeasureTypeT(i) != measureType_(i) ||
            v.mvarConstructPartT(i) != part_(i))
            return false;
    return v.FormTypeT == FormType && v.FormFactorT == FormFactor && v.TempTypeT == TempType &&
           v.TempFromZonet == TempFromZone && v.Tempt == Temp && v.MenuTypeT == MenuType;
}

// Appends a facade description of the given menu type and starts it with the composition of the
// nearest earlier one of that type. Type -1 gets only a name and no copied composition.
void FasadeData::Add(int types)
{
    if (!lists_ || lists_->FasadeDataNr() >= 999)
        return;
    const std::int16_t n = lists_->FasadeDataNr() + 1;
    lists_->setFasadeDataNrInternt(n);
    FasadeData& d = lists_->FasadeDataAt(n);
    const QString num = QString::number(n);
    switch (types) {
    case 0:
        d.Name = lists_->text(3530) + " " + num;
        d.MenuType = 0;
        break;
    case 1:
        d.Name = lists_->text(3531) + " " + num;
        d.MenuType = 1;
        d.ref_(1) = 1;
        break;
    case 2:
        d.Name = lists_->text(3532) + " " + num;
        d.MenuType = 2;
        break;
    case -1:
        d.Name = lists_->text(3529) + " " + num;
        return;
    default:
        d.Name = lists_->text(3529) + QStringLiteral("(%1) ").arg(types) + num;
        d.MenuType = static_cast<std::int16_t>(types);
        break;
    }
    // Searches backwards, so the latest match wins: after records of types 0, 1, 0 a new one of
    // type 0 copies record 3, and one of type 1 copies record 2. Only the construct references,
    // parts and measure types are copied, not the form or temperature values. Without a match the
    // record keeps the composition it was created with.
    for (int k = n - 1; k >= 1; --k) {
        FasadeData& earlier = lists_->FasadeDataAt(k);
        if (earlier.MenuType != types)
            continue;
        d.ConstructNr = earlier.ConstructNr;
        for (int i = 1; i <= d.ConstructNr; ++i) {
            d.ref_(i) = earlier.ref_(i);
            d.part_(i) = earlier.part_(i);
            d.measureType_(i) = earlier.measureType_(i);
        }
        return;
    }
}

void FasadeData::Del(int nr)
{
    if (lists_)
        lists_->DelFasadeData(nr);
}

std::int16_t FasadeData::FileWork(BinaryFile& f, const QString& direction, Prompt& prompt)
{
    // Saving depends on this order: the first two fields go before the composition, the others
    // after it. Loading goes by key and does not.
    const std::vector<KeyField> fields = {{"Name", &Name},         {"MenuType", &MenuType},
                                          {"FormType", &FormType}, {"FormFactor", &FormFactor},
                                          {"TempType", &TempType}, {"TempFromZone", &TempFromZone},
                                          {"Temp", &Temp}};
    const QString multi = QStringLiteral("Multi-Steps,Construct");
    if (isSave(direction)) {
        f.writeCodedString(QString::number(MyNr));
        f.writeCodedString(QStringLiteral("FasadeData"));
        f.writeInteger(778);
        writeKeyFields(f, {fields[0], fields[1]});
        f.writeCodedString(multi);
        // The composition is stored as a first and a last index, then three values for each entry
        // between them. Two entries give 1, 2 and then twice a reference, a measure type and a
        // part.
        f.writeInteger(1);
        f.writeInteger(ConstructNr);
        for (int i = 1; i <= ConstructNr; ++i) {
            f.writeInteger(ref_(i));
            f.writeInteger(measureType_(i));
            f.writeSingle(part_(i));
        }
        writeKeyFields(f, {fields.begin() + 2, fields.end()});
        f.writeCodedString(QStringLiteral("FDEnd"));
        return 0;
    }
    MyNr = idNumber(f.readCodedString());
    f.readCodedString();
    const int n = f.readInteger();
    // The stored count does not limit the keys; a negative one stops after the first key.
    const int none = -1;
    std::vector<KeyField> all = fields;
    readKeyed(f, all, QStringLiteral("FDEnd"), n < 0 ? &none : nullptr, lists_ ? lists_->texts() : nullptr,
              prompt, [&](const QString& key) {
                  if (key != multi)
                      return false;
                  const int first = f.readInteger();
                  const int last = f.readInteger();
                  // The bounds matter only when there are entries to read. An empty range such as
                  // 1 to 0 passes and leaves the composition with no entries.
                  if (last >= first && (first < 1 || last > 255))
                      throwSubscript(1, first < 1 ? first : last, 1, 255);
                  ConstructNr = static_cast<std::int16_t>(last);
                  for (int i = first; i <= last; ++i) {
                      ref_(i) = f.readInteger();
                      measureType_(i) = f.readInteger();
                      part_(i) = f.readSingle();
                  }
                  return true;
              },
              {multi});
    // Reached also when the file ends within the composition; the count is then already set, while
    // the entries not yet read keep their former contents.
    return 0;
}

// ------------------------------------------------------------------ LeakageData

void LeakageData::Add()
{
    if (!lists_ || lists_->LeakageNr() >= 255)
        return;
    const std::int16_t n = lists_->LeakageNr() + 1;
    lists_->setLeakageNrInternt(n);
    // Replaces the name the record got on creation; this text is fixed and does not come from the
    // text list.
    lists_->Leakage(n).Name = QStringLiteral("Luftläckage beskrivning nr %1").arg(n);
}

void LeakageData::Del(int nr)
{
    if (lists_)
        lists_->DelLeakage(nr);
}

// The floats are compared exactly, which suits values that were only copied by SetData and not
// recalculated.
bool LeakageData::FormIsSameAsMe(const QString& name, float data1, float data2) const
{
    return name == Name && data1 == Data1 && data2 == Data2;
}

void LeakageData::SetData(int mode, QString& name, float& data1, float& data2)
{
    if (mode == 1) {
        Name = name;
        Data1 = data1;
        Data2 = data2;
    } else {
        name = Name;
        data1 = Data1;
        data2 = Data2;
    }
}

std::int16_t LeakageData::FileWork(BinaryFile& f, const QString& direction, Prompt& prompt)
{
    const std::vector<KeyField> fields = {{"Name", &Name}, {"Data1", &Data1}, {"Data2", &Data2}};
    if (isSave(direction)) {
        f.writeCodedString(QString::number(MyNr));
        f.writeCodedString(QStringLiteral("LeakageData"));
        f.writeInteger(40);
        writeKeyFields(f, fields);
        f.writeCodedString(QStringLiteral("LDEnd"));
        return 0;
    }
    MyNr = idNumber(f.readCodedString());
    f.readCodedString();
    const int n = f.readInteger();
    readKeyed(f, fields, QStringLiteral("LDEnd"), &n, lists_ ? lists_->texts() : nullptr, prompt,
              [](const QString&) { return false; });
    return 0;
}

// ------------------------------------------------------------------ KR7ArchLists

KR7ArchLists::KR7ArchLists(const Texts* texts) : texts_(texts) {}
KR7ArchLists::~KR7ArchLists() = default;

// Without a text list names come out empty instead of failing, so the lists also work where no
// texts are loaded.
QString KR7ArchLists::text(int number) const { return texts_ ? texts_->Strings(number) : QString(); }

ConstructData& KR7ArchLists::Construct(int i)
{
    return slotOf<ConstructData>(constructs_, i, this, [this](ConstructData& d) {
        d.lists_ = this;
        d.Name = text(76);
    });
}

// Takes ownership of the record and destroys the one that held the place. Null empties the place,
// and the next Construct(i) creates a record with defaults there. Neither the count nor the
// record's own MyNr is changed.
void KR7ArchLists::setConstruct(int i, std::unique_ptr<ConstructData> d)
{
    if (i < 1 || i > 999)
        throwSubscript(1, i, 1, 999);
    // Without this link Add, Del and the texts used while loading would not reach the list.
    if (d)
        d->lists_ = this;
    constructs_[static_cast<std::size_t>(i - 1)] = std::move(d);
}

FasadeData& KR7ArchLists::FasadeDataAt(int i)
{
    return slotOf<FasadeData>(fasades_, i, this, [this](FasadeData& d) { d.lists_ = this; });
}

void KR7ArchLists::setFasadeData(int i, std::unique_ptr<FasadeData> d)
{
    if (i < 1 || i > 999)
        throwSubscript(1, i, 1, 999);
    if (d)
        d->lists_ = this;
    fasades_[static_cast<std::size_t>(i - 1)] = std::move(d);
}

LeakageData& KR7ArchLists::Leakage(int i)
{
    return slotOf<LeakageData>(leakages_, i, this, [this](LeakageData& d) {
        d.lists_ = this;
        // Without texts the name the record already has is kept, whereas a construct's name
        // becomes empty in that case.
        if (texts_)
            d.Name = text(LeakageData::DefaultNameText);
    });
}

void KR7ArchLists::setLeakage(int i, std::unique_ptr<LeakageData> d)
{
    if (i < 1 || i > 255)
        throwSubscript(1, i, 1, 255);
    if (d)
        d->lists_ = this;
    leakages_[static_cast<std::size_t>(i - 1)] = std::move(d);
}

void KR7ArchLists::DelConstruct(int nr) { deleteFrom(constructs_, constructNr_, nr); }
void KR7ArchLists::DelFasadeData(int nr) { deleteFrom(fasades_, fasadeNr_, nr); }
void KR7ArchLists::DelLeakage(int nr) { deleteFrom(leakages_, leakageNr_, nr); }

// Writes the three lists, each as its key, its count and that many records, and then the
// verification results. A place below the count that is still empty is created and saved with its
// defaults.
void KR7ArchLists::writeLists(BinaryFile& f, GraphResultClass& rev, Prompt& prompt)
{
    f.writeCodedString(QStringLiteral("ConstructList"));
    f.writeInteger(constructNr_);
    for (int i = 1; i <= constructNr_; ++i)
        Construct(i).FileWork(f, QStringLiteral("save"), prompt);
    f.writeCodedString(QStringLiteral("FasadeDataList"));
    f.writeInteger(fasadeNr_);
    for (int i = 1; i <= fasadeNr_; ++i)
        FasadeDataAt(i).FileWork(f, QStringLiteral("save"), prompt);
    f.writeCodedString(QStringLiteral("LeakageList"));
    f.writeInteger(leakageNr_);
    for (int i = 1; i <= leakageNr_; ++i)
        Leakage(i).FileWork(f, QStringLiteral("save"), prompt);
    f.writeCodedString(QStringLiteral("Verification"));
    rev.FileWork(f, QStringLiteral("save"), prompt);
}

namespace {
// A list count from the file: a negative one counts as none; one beyond the list is a damaged file.
std::int16_t listCount(BinaryFile& f, int capacity)
{
    // For a capacity of 999, -3 gives 0 and 1000 throws. The test comes before the caller stores
    // the count, so a count too large leaves the list's old one in force.
    const std::int16_t n = f.readInteger();
    if (n > capacity)
        throwSubscript(1, n, 0, capacity);
    return n < 0 ? std::int16_t(0) : n;
}
}  // namespace

// Reads the section that belongs to the key. For an unknown key it returns false without having
// read anything, so the caller can still handle that key itself.
bool KR7ArchLists::readListKey(const QString& key, BinaryFile& f, GraphResultClass& rev, Prompt& prompt)
{
    if (key == QLatin1String("ConstructList")) {
        // The count is set before the records are read; an error in the middle of the list
        // therefore leaves the new count with some records not loaded.
        constructNr_ = listCount(f, 999);
        for (int i = 1; i <= constructNr_; ++i)
            Construct(i).FileWork(f, QStringLiteral("load"), prompt);
    } else if (key == QLatin1String("FasadeDataList")) {
        fasadeNr_ = listCount(f, 999);
        for (int i = 1; i <= fasadeNr_; ++i)
            FasadeDataAt(i).FileWork(f, QStringLiteral("load"), prompt);
    } else if (key == QLatin1String("LeakageList")) {
        leakageNr_ = listCount(f, 255);
        for (int i = 1; i <= leakageNr_; ++i)
            Leakage(i).FileWork(f, QStringLiteral("load"), prompt);
    } else if (key == QLatin1String("Verification")) {
        rev.FileWork(f, QStringLiteral("load"), prompt, texts_);
    } else {
        return false;
    }
    return true;
}

}  // namespace kr7::envelope
