/*
 * Holds three lists of thermal bridges and combines them with the building's areas and U-values
 * into heat loss figures by direction. A BridgeList bundles pointers to one list's arrays, so that
 * resizing, deleting and summing are written once for area, length and point bridges. Entries
 * count from 1, slot 0 is spare, and setters clear Aktuell when they change a value.
 * IntegratedCalc sums the three lists first, then takes the bridge areas off the building's areas,
 * and sets Aktuell only when it gets through. Filing leaves out Meas and Detalj, so after a load
 * they have to be put back through setBridgeKinds.
 */
#include "model/envelope/um_class.h"

#include "core/base/errors.h"
#include "core/base/file_damage_texts.h"
#include "core/base/prompt.h"
#include "core/base/texts.h"
#include "model/envelope/envelope_math.h"

#include <QDir>

#include <algorithm>
#include <cmath>
#include "core/files/binary_file.h"


namespace kr7::envelope {

namespace {
constexpr int kPointNameText = 4157;
// The section's own reading messages; the position tells where in the section the reading stopped.
const QString kLoadError = QStringLiteral("Error in loading umclass!");
// Positions 1 to 6 are the places where the version is checked; -1 stands for a refused count or a
// failed read. Position 2 gives "Error in loading umclass! pos 2".
QString loadStop(int position) { return kLoadError + QStringLiteral(" pos ") + QString::number(position); }
}

UmClass::UmClass(const Texts* texts) : texts_(texts) {}

std::int16_t UmClass::TotalNrBridge() const
{
    // Added as int because three 16-bit counts can pass the 16-bit limit: 20000 + 20000 + 0 =
    // 40000 raises OverflowError instead of wrapping to a negative number.
    const int sum = int(areaCount_) + int(lengthCount_) + int(pointCount_);
    if (sum > 32767 || sum < -32768)
        throw OverflowError(QStringLiteral("TotalNrBridge"));
    return static_cast<std::int16_t>(sum);
}

UmClass::BridgeList UmClass::areaList()
{
    // The pointers lead into this record, so a BridgeList is built afresh for a call and must not
    // outlive the record. The last one is the stored sum that deleteEntry clears.
    return {&areaCount_, &aName_, &aUvalue_, &aArea_, &aDetalj_, &aMeas_, &aNumber_, &OldAreaBridgeUA};
}
UmClass::BridgeList UmClass::lengthList()
{
    return {&lengthCount_, &lName_, &lUvalue_, &lLength_, &lDetalj_, &lMeas_, &lNumber_, &OldLengthBridgeUA};
}
UmClass::BridgeList UmClass::pointList()
{
    // Point bridges have no length or area, hence the null size; code that works on a BridgeList
    // has to test it before use.
    return {&pointCount_, &pName_, &pUvalue_, nullptr, &pDetalj_, &pMeas_, &pNumber_, &OldPointBridgeUA};
}

// Brings the arrays of one list to the bounds 0..upper, with or without their contents. It does
// not touch the count, so the caller keeps count and bounds in step.
void UmClass::resizeList(const BridgeList& l, int upper, bool keep, bool withDetalj)
{
    const Bounds b{0, upper};
    if (keep) {
        l.name->redimPreserve(b);
        l.uvalue->redimPreserve(b);
        if (l.size)
            l.size->redimPreserve(b);
        // deleteEntry passes false here, so Detalj and Meas can stay longer than the name array.
        // Code that reads them therefore goes by their own bounds.
        if (withDetalj) {
            l.detalj->redimPreserve(b);
            l.meas->redimPreserve(b);
        }
        // The first index is the direction and stays 0..5; only the second, the entry, grows or
        // shrinks.
        l.number->redimPreserve({0, 5}, b);
    } else {
        l.name->redim(b);
        l.uvalue->redim(b);
        if (l.size)
            l.size->redim(b);
        if (withDetalj) {
            l.detalj->redim(b);
            l.meas->redim(b);
        }
        l.number->redim({0, 5}, b);
    }
}

// ---------------------------------------------------------------- area list

void UmClass::Area_Bridge_Check(std::int16_t v)
{
    // Only makes room: the count stays as it was until setArea_Bridge_Nr stores it. A smaller v
    // leaves the arrays alone.
    if (areaCount_ < v) {
        Aktuell = false;
        resizeList(areaList(), v, true, true);
    }
}

void UmClass::setArea_Bridge_Nr(std::int16_t v)
{
    // Room has to be made before the count is raised, since loops up to areaCount_ index the
    // arrays directly. When the count is lowered the arrays keep their length: going from 5 to 3
    // leaves entries 4 and 5 stored but uncounted.
    Area_Bridge_Check(v);
    if (v != areaCount_)
        Aktuell = false;
    areaCount_ = v;
}

QString UmClass::Area_Bridge_Name(int i) const
{
    // The test is against the array bound, not the count. A new record has bound 1 and count 0, so
    // index 1 gives the stored slot and index 2 gives the placeholder.
    return i > aName_.ubound() ? QStringLiteral("EmpyValue") : aName_(i);
}

void UmClass::setArea_Bridge_Name(int i, const QString& v)
{
    // A name outside the list is dropped, yet the record is marked as changed; the numeric area
    // setters below drop such a value without touching the flag.
    if (i > aName_.ubound()) {
        Aktuell = false;
        return;
    }
    if (aName_(i) != v)
        Aktuell = false;
    aName_(i) = v;
}

// Stores a value and clears the flag only if it differs, so writing back the same value does not
// force a new calculation. It never sets the flag to true; only the calculations and CopyOf can do
// that.
template <typename T>
static void setChecked(T& slot, const T& v, bool& aktuell)
{
    if (slot != v)
        aktuell = false;
    slot = v;
}

float UmClass::Area_Bridge_Uvalue(int i) const { return i > aName_.ubound() ? 0.0f : aUvalue_(i); }
void UmClass::setArea_Bridge_Uvalue(int i, float v)
{
    if (i <= aName_.ubound())
        setChecked(aUvalue_(i), v, Aktuell);
}
float UmClass::Area_Bridge_Area(int i) const { return i > aName_.ubound() ? 0.0f : aArea_(i); }
void UmClass::setArea_Bridge_Area(int i, float v)
{
    if (i <= aName_.ubound())
        setChecked(aArea_(i), v, Aktuell);
}
// Checked against its own bound because a deletion shortens the names but not this array.
std::int16_t UmClass::Area_Bridge_Detalj(int i) const { return i > aDetalj_.ubound() ? 0 : aDetalj_(i); }
void UmClass::setArea_Bridge_Detalj(int i, std::int16_t v)
{
    if (i <= aDetalj_.ubound())
        setChecked(aDetalj_(i), v, Aktuell);
}
std::int16_t UmClass::Area_Bridge_Meas(int i) const { return i > aMeas_.ubound() ? 0 : aMeas_(i); }
void UmClass::setArea_Bridge_Meas(int i, std::int16_t v)
{
    if (i <= aMeas_.ubound())
        setChecked(aMeas_(i), v, Aktuell);
}
float UmClass::Area_Bridge_NumberPerDirection(int dir, int i) const
{
    return i > aName_.ubound() ? 0.0f : aNumber_(dir, i);
}
void UmClass::setArea_Bridge_NumberPerDirection(int dir, int i, float v)
{
    if (i <= aName_.ubound())
        setChecked(aNumber_(dir, i), v, Aktuell);
}

float UmClass::numberC(std::int16_t meas, float n, int dir, const UmSources& s)
{
    // Meas tells how the number is meant. With 0 it is used as it stands; with 1 it is a number
    // per unit of facade area, so 0.5 on a direction of 80 gives 40. Any other value gives -1 as a
    // marker.
    if (meas == 0)
        return n;
    if (meas == 1)
        return GetFasadDirection(dir, s) * n;
    return -1.0f;
}

float UmClass::Area_Bridge_NumberPerDirectionC(int dir, int i, const UmSources& s)
{
    if (i > aName_.ubound())
        return 0.0f;
    // Meas is read through the getter, which gives 0 beyond the bound of its array, so such an
    // entry's number is returned unscaled.
    return numberC(Area_Bridge_Meas(i), aNumber_(dir, i), dir, s);
}

std::int16_t UmClass::yk_Delete(int i) { return deleteEntry(areaList(), i); }

// ---------------------------------------------------------------- length list

void UmClass::Length_Bridge_Check(std::int16_t v)
{
    // Unlike the area list, this list resizes both ways and stores the count itself. Going from 5
    // to 3 really drops entries 4 and 5, and a negative count is refused before anything changes.
    if (v < 0)
        throw SubscriptError(QStringLiteral("Length_Bridge_Nr %1").arg(v));
    if (lengthCount_ != v) {
        Aktuell = false;
        resizeList(lengthList(), v, true, true);
        lengthCount_ = v;
    }
}

QString UmClass::Length_Bridge_Name(int i) const
{
    return i > lName_.ubound() ? QStringLiteral("EmpyValue") : lName_(i);
}
// No bound test here: an index outside the list raises SubscriptError, where the area setters
// ignore it. Among the length setters only the one for Detalj ignores an index above the bound.
void UmClass::setLength_Bridge_Name(int i, const QString& v) { setChecked(lName_(i), v, Aktuell); }
float UmClass::Length_Bridge_Uvalue(int i) const { return i > lName_.ubound() ? 0.0f : lUvalue_(i); }
void UmClass::setLength_Bridge_Uvalue(int i, float v) { setChecked(lUvalue_(i), v, Aktuell); }
float UmClass::Length_Bridge_Length(int i) const { return i > lName_.ubound() ? 0.0f : lLength_(i); }
void UmClass::setLength_Bridge_Length(int i, float v) { setChecked(lLength_(i), v, Aktuell); }
std::int16_t UmClass::Length_Bridge_Detalj(int i) const { return i > lName_.ubound() ? 0 : lDetalj_(i); }
void UmClass::setLength_Bridge_Detalj(int i, std::int16_t v)
{
    if (i <= lName_.ubound())
        setChecked(lDetalj_(i), v, Aktuell);
}
// Raises outside the list, while the other length getters return a default for an index above the
// bound.
std::int16_t UmClass::Length_Bridge_Meas(int i) const { return lMeas_(i); }
void UmClass::setLength_Bridge_Meas(int i, std::int16_t v) { setChecked(lMeas_(i), v, Aktuell); }
float UmClass::Length_Bridge_NumberPerDirection(int dir, int i) const
{
    return i > lName_.ubound() ? 0.0f : lNumber_(dir, i);
}
void UmClass::setLength_Bridge_NumberPerDirection(int dir, int i, float v)
{
    setChecked(lNumber_(dir, i), v, Aktuell);
}
float UmClass::Length_Bridge_NumberPerDirectionC(int dir, int i, const UmSources& s)
{
    if (i > lName_.ubound())
        return 0.0f;
    return numberC(lMeas_(i), lNumber_(dir, i), dir, s);
}
std::int16_t UmClass::Length_Bridge_Delete(int i) { return deleteEntry(lengthList(), i); }

// ---------------------------------------------------------------- point list

void UmClass::pointDefaults(int from, int to)
{
    // Fills entries from..to with a numbered name, U-value 1, Meas and Detalj 1, and one bridge in
    // each of the six directions. As Meas is 1, those numbers are scaled by the facade area.
    // Without texts the name is just the number.
    for (int i = from; i <= to; ++i) {
        const QString stem = texts_ ? texts_->Strings(kPointNameText) : QString();
        pName_(i) = stem + QString::number(i);
        pUvalue_(i) = 1.0f;
        pMeas_(i) = 1;
        pDetalj_(i) = 1;
        for (int d = 0; d <= 5; ++d)
            pNumber_(d, i) = 1.0f;
    }
}

void UmClass::Point_Bridge_Check(int v)
{
    // Nothing to do for a negative index, for a list whose count is negative, or when v is exactly
    // the count; the flag then keeps its state.
    if (v < 0 || pointCount_ < 0 || v == pointCount_)
        return;
    // Cleared even when v lies below the count and nothing else changes. Reading entry 1 of 3
    // through the point accessors therefore marks the record as changed, while reading entry 3
    // does not.
    Aktuell = false;
    if (pointCount_ > v)
        return;
    resizeList(pointList(), v, true, true);
    // Uses the old count, so it must run before the count is updated. Growing from 2 to 4 fills
    // entries 3 and 4 and leaves 1 and 2 as they were.
    pointDefaults(pointCount_ + 1, v);
    pointCount_ = static_cast<std::int16_t>(v);
}

void UmClass::setPoint_Bridge_Nr(std::int16_t v)
{
    Point_Bridge_Check(v);
    // Growing is already done by the check, count included, so this matters when the count is
    // lowered. The arrays then keep their length.
    if (v != pointCount_)
        Aktuell = false;
    pointCount_ = v;
}

// Every point element access first checks the list against the index (see the header).
void UmClass::pointTouch(int i)
{
    // An index beyond the bound is left to the element access, which raises. One within the bound
    // but above the count creates the entry: a new record has bound 1 and count 0, so merely
    // reading point bridge 1 adds it with the default values.
    if (i <= pName_.ubound())
        Point_Bridge_Check(i);
}

QString UmClass::Point_Bridge_Name(int i) { pointTouch(i); return pName_(i); }
void UmClass::setPoint_Bridge_Name(int i, const QString& v) { pointTouch(i); setChecked(pName_(i), v, Aktuell); }
float UmClass::Point_Bridge_Uvalue(int i) { pointTouch(i); return pUvalue_(i); }
void UmClass::setPoint_Bridge_Uvalue(int i, float v) { pointTouch(i); setChecked(pUvalue_(i), v, Aktuell); }
std::int16_t UmClass::Point_Bridge_Detalj(int i) { pointTouch(i); return pDetalj_(i); }
void UmClass::setPoint_Bridge_Detalj(int i, std::int16_t v) { pointTouch(i); setChecked(pDetalj_(i), v, Aktuell); }
std::int16_t UmClass::Point_Bridge_Meas(int i) { pointTouch(i); return pMeas_(i); }
void UmClass::setPoint_Bridge_Meas(int i, std::int16_t v) { pointTouch(i); setChecked(pMeas_(i), v, Aktuell); }
float UmClass::Point_Bridge_NumberPerDirection(int dir, int i)
{
    pointTouch(i);
    // A negative index gives 0 here; the other point accessors let it raise SubscriptError.
    if (i < 0)
        return 0.0f;
    return pNumber_(dir, i);
}
void UmClass::setPoint_Bridge_NumberPerDirection(int dir, int i, float v)
{
    pointTouch(i);
    setChecked(pNumber_(dir, i), v, Aktuell);
}
float UmClass::Point_Bridge_NumberPerDirectionC(int dir, int i, const UmSources& s)
{
    pointTouch(i);
    return numberC(pMeas_(i), pNumber_(dir, i), dir, s);
}
std::int16_t UmClass::Point_Bridge_Delete(int i) { return deleteEntry(pointList(), i); }

// Removes entry i: the later entries move down one place, each with all its values (kind and
// detail of the numbers included, so a moved bridge keeps how its numbers are meant).
std::int16_t UmClass::deleteEntry(const BridgeList& l, int i)
{
    const int oldCount = *l.count;
    // Returns 0 and changes nothing for an empty list or an index outside 1..count; 1 means that
    // an entry was removed.
    if (oldCount <= 0 || i > oldCount || i < 1)
        return 0;
    const int newCount = oldCount - 1;
    *l.count = static_cast<std::int16_t>(newCount);
    if (i < oldCount) {
        // Runs upwards so that each entry is read before it is overwritten. With 4 entries and i =
        // 2, entry 3 moves to 2 and entry 4 to 3. Removing the last entry needs no move.
        for (int j = i; j <= newCount; ++j) {
            (*l.name)(j) = (*l.name)(j + 1);
            (*l.uvalue)(j) = (*l.uvalue)(j + 1);
            if (l.size)
                (*l.size)(j) = (*l.size)(j + 1);
            for (int d = 0; d <= 5; ++d)
                (*l.number)(d, j) = (*l.number)(d, j + 1);
            // Detalj and Meas have bounds of their own, so the source slot is tested before it is
            // copied.
            if (l.detalj->contains(j + 1))
                (*l.detalj)(j) = (*l.detalj)(j + 1);
            if (l.meas->contains(j + 1))
                (*l.meas)(j) = (*l.meas)(j + 1);
        }
    }
    // Shortening comes after the move, or the last entry would be lost before it was copied. The
    // stored sum is then cleared, as it was worked out with the removed entry.
    resizeList(l, newCount, true, false);
    *l.legacy = 0.0f;
    return 1;
}

// ---------------------------------------------------------------- calculations

float UmClass::GetFasadDirection(int direction, const UmSources& s)
{
    // A Mode other than 0 or 1 is reported, put back to 0 and answered with 0. The next call
    // therefore works on the building values.
    if (Mode != 0 && Mode != 1) {
        s.prompt.message(QStringLiteral("Error in Class:UmClass.GetFasadeArea Mode=%1").arg(Mode));
        Mode = 0;
        return 0.0f;
    }
    // A wrong direction resets Mode as well, so a caller working on the window copies has to set
    // Mode to 1 again afterwards.
    if (direction < 0 || direction > 5) {
        s.prompt.message(QStringLiteral("Error in Class:UmClass.GetFasadeArea Mode=%1 Index=%2").arg(Mode).arg(direction));
        Mode = 0;
        return 0.0f;
    }
    if (Mode == 0) {
        const BuildingValues& m = s.model;
        // Index 0 is the whole roof area and index 3 the area of its windows.
        if (direction == 0)
            return m.Kr_Roof(0) - m.Kr_Roof(3);
        if (direction == 5)
            return m.Kr_Base(0);
        // Directions 1..4 map to walls 0..3. A wall of 60 with 12 of windows and 2 of doors gives
        // 46. Area bridges are not taken off, because their own areas may be derived from this
        // result.
        const int f = direction - 1;
        return m.Kr_Wall(f, 0) - m.Kr_Window(f, 0) - m.Kr_PortArea(f);
    }
    // Mode 1 repeats the same rules on the working copies; a change to one branch has to be made
    // in the other too.
    const BuildingEditValues& e = s.edit;
    if (direction == 0)
        return e.Kr_RoofEdit(0) - e.Kr_RoofEdit(3);
    if (direction == 5)
        return e.Kr_BaseEdit(0);
    const int f = direction - 1;
    return e.Kr_WallEdit(f, 0) - e.Kr_WindowEdit(f, 0) - e.Kr_PortAreaEdit(f);
}

// kind: 0 area list, 1 length list, 2 point list.
void UmClass::sumList(const BridgeList& l, Array<float, 1>& ua, Array<float, 1>* area, int kind, const UmSources& s)
{
    // Cleared first, so that a new calculation replaces the sums instead of adding to them.
    ua.fill(0.0f);
    if (area)
        area->fill(0.0f);
    for (int b = 1; b <= *l.count; ++b) {
        for (int d = 0; d <= 5; ++d) {
            const std::int16_t meas = (*l.meas)(b);
            const float n = (*l.number)(d, b);
            const float u = (*l.uvalue)(b);
            // The point list has no size array; the 1 avoids reading through the null pointer.
            const float size = l.size ? (*l.size)(b) : 1.0f;
            if (meas == 0) {
                if (kind == 0) {
                    // Kind 0 must come with an area array, as it is written without a test.
                    // U-value 0.5, number 2 and size 3 add 3 to the UA and 6 to the area.
                    ua(d) += u * n * size;
                    (*area)(d) += size * n;
                } else if (kind == 1) {
                    ua(d) += n * u * size;
                } else {
                    ua(d) += n * u;
                }
            } else if (meas == 1) {
                // The same sums scaled by the direction's facade area. U-value 0.5, number 0.1,
                // size 2 and facade 50 add 5 to the UA and, for area bridges, 10 to the area.
                const float a = GetFasadDirection(d, s);
                if (kind == 0) {
                    ua(d) += n * u * size * a;
                    (*area)(d) += n * size * a;
                } else if (kind == 1) {
                    ua(d) += u * n * size * a;
                } else {
                    ua(d) += u * n * a;
                }
            } else {
                // An unknown Meas puts -1 in place of what the direction had gathered so far, the
                // same marker that numberC returns.
                ua(d) = -1.0f;
                if (area)
                    (*area)(d) = -1.0f;
            }
        }
    }
}

void UmClass::Area_Bridge_IntegratedCalc(const UmSources& s) { sumList(areaList(), areaBridgeUA_, &areaBridgeArea_, 0, s); }
void UmClass::Length_Bridge_IntegratedCalc(const UmSources& s) { sumList(lengthList(), lengthBridgeUA_, nullptr, 1, s); }
void UmClass::Point_Bridge_IntegratedCalc(const UmSources& s) { sumList(pointList(), pointBridgeUA_, nullptr, 2, s); }

std::int16_t UmClass::IntegratedCalc(int source, const UmSources& s)
{
    // The lists must be summed before the loop below, which subtracts the area bridges' areas.
    // Bridges with Meas 1 take their facade from Mode, not from source, so the two describe the
    // same building only if the caller has set Mode to match.
    Area_Bridge_IntegratedCalc(s);
    Length_Bridge_IntegratedCalc(s);
    Point_Bridge_IntegratedCalc(s);
    toOutdoorUA_ = 0.0f;
    float fallback[6] = {0, 0, 0, 0, 0, 0};
    // For any other source the areas keep the values of the last run and just the bridge parts are
    // renewed; the totals of direction 0 are then left alone too.
    const bool known = source == 0 || source == 1;
    const BuildingValues& m = s.model;
    const BuildingEditValues& e = s.edit;
    for (int d = 0; d <= 5; ++d) {
        allBridgeUA_(d) = lengthBridgeUA_(d) + areaBridgeUA_(d) + pointBridgeUA_(d);
        // Directions 0..4 face outdoor air. Direction 5 is the slab and is reported separately as
        // loss to the ground.
        if (d <= 4)
            toOutdoorUA_ += allBridgeUA_(d);
        if (known) {
            const bool m0 = source == 0;
            if (d == 0) {
                const float roof = m0 ? m.Kr_Roof(0) : e.Kr_RoofEdit(0);
                const float roofU = m0 ? m.Kr_Roof(2) : e.Kr_RoofEdit(2);
                const float win = m0 ? m.Kr_Roof(3) : e.Kr_RoofEdit(3);
                const float winU = m0 ? m.Kr_Roof(6) : e.Kr_RoofEdit(6);
                totalArea_(0) = roof;
                // The area with the roof's own U-value: a roof of 100 with 10 of windows and 5 of
                // area bridges leaves 85. Without the subtraction the bridge areas would be
                // counted twice.
                netArea_(0) = roof - win - areaBridgeArea_(0);
                netAreaUA_(0) = roofU * netArea_(0);
                windowArea_(0) = win;
                windowUA_(0) = winU * windowArea_(0);
                fallback[0] = winU;
            } else if (d <= 4) {
                const int f = d - 1;
                const float wall = m0 ? m.Kr_Wall(f, 0) : e.Kr_WallEdit(f, 0);
                const float wallU = m0 ? m.Kr_Wall(f, 2) : e.Kr_WallEdit(f, 2);
                const float win = m0 ? m.Kr_Window(f, 0) : e.Kr_WindowEdit(f, 0);
                const float winU = m0 ? m.Kr_Window(f, 2) : e.Kr_WindowEdit(f, 2);
                const float door = m0 ? m.Kr_PortArea(f) : e.Kr_PortAreaEdit(f);
                const float doorU = m0 ? m.Kr_PortUVal(f) : e.Kr_PortUValEdit(f);
                totalArea_(d) = wall;
                // As for the roof, but with doors taken off as well; the door loss is kept apart
                // in portUA_ and added to the total below.
                netArea_(d) = wall - win - door - areaBridgeArea_(d);
                netAreaUA_(d) = wallU * netArea_(d);
                windowArea_(d) = win;
                windowUA_(d) = winU * windowArea_(d);
                portArea_(d) = door;
                portUA_(d) = portArea_(d) * doorU;
                fallback[d] = wallU;
            } else {
                const float base = m0 ? m.Kr_Base(0) : e.Kr_BaseEdit(0);
                const float baseU = m0 ? m.Kr_Base(2) : e.Kr_BaseEdit(2);
                totalArea_(5) = base;
                // The slab has neither windows nor doors, so only the area bridges come off.
                netArea_(5) = base - areaBridgeArea_(5);
                netAreaUA_(5) = netArea_(5) * baseU;
                fallback[5] = baseU;
            }
        }
        if (known || d > 0) {
            if (d == 0)
                noBridgeUA_(0) = netAreaUA_(0) + windowUA_(0);
            else if (d <= 4)
                noBridgeUA_(d) = windowUA_(d) + netAreaUA_(d) + portUA_(d);
            else
                noBridgeUA_(5) = netAreaUA_(5);
            // The total covers windows, doors and bridges. The net direction value holds just the
            // plain surface and the bridges.
            totalUA_(d) = noBridgeUA_(d) + allBridgeUA_(d);
            netDirectionUA_(d) = netAreaUA_(d) + allBridgeUA_(d);
        }
        // The average U-value is loss over gross area: 50 over 100 gives 0.5. No loss gives 0, and
        // a loss without any area takes the fallback U-value, so there is no division by zero.
        if (totalUA_(d) == 0.0f)
            totalUvalue_(d) = 0.0f;
        else if (totalArea_(d) == 0.0f)
            totalUvalue_(d) = fallback[d];
        else
            totalUvalue_(d) = static_cast<float>(SafeDiv(totalUA_(d), totalArea_(d)));
    }
    // An overflow on the way shows as a value that is no longer finite; it is the caller's error, and
    // the record is then neither marked current nor told that no bridge loss remains.
    for (const Array<float, 1>* t : {&allBridgeUA_, &noBridgeUA_, &totalUA_, &netDirectionUA_, &totalUvalue_,
                                     &netAreaUA_, &windowUA_, &portUA_, &areaBridgeArea_})
        for (float v : *t)
            if (!std::isfinite(v))
                throw OverflowError(QStringLiteral("UmClass.IntegratedCalc"));
    // Checked on its own, because a sum over five finite values can still overflow.
    if (!std::isfinite(toOutdoorUA_))
        throw OverflowError(QStringLiteral("UmClass.IntegratedCalc"));
    toGroundUA_ = allBridgeUA_(5);
    std::int16_t result = 1;
    // Decided by the outdoor part alone: a bridge that only affects the slab still gives 0 and
    // sets Exist to 1. Exist is never cleared here.
    if (toOutdoorUA_ == 0.0f) {
        Exist = 1;
        result = 0;
    }
    // Set last, so that a run ending in an exception does not reach it.
    Aktuell = true;
    return result;
}

void UmClass::Calc()
{
    OldSumArea = 0.0f;
    OldLengthBridgeUA = 0.0f;
    lengthBridgeUA_.fill(0.0f);
    for (int b = 1; b <= lengthCount_; ++b)
        for (int d = 0; d <= 5; ++d) {
            lengthBridgeUA_(d) += lLength_(b) * lNumber_(d, b) * lUvalue_(b);
            OldLengthBridgeUA += lengthBridgeUA_(d);
        }
    OldPointBridgeUA = 0.0f;
    UM_ = 0.0f;
    Aktuell = true;
}

QString UmClass::Value()
{
    // Calc runs only for a changed record. After IntegratedCalc or a copy of a current record the
    // flag is set, and the stored OldSumArea and UM_ are used as they are.
    if (!Aktuell)
        Calc();
    // A summed area of practically zero means there is nothing to average over, so a text is
    // returned instead of a number.
    if (std::abs(OldSumArea) < 1e-25f)
        return QStringLiteral("UNDEF");
    return Format(double(UM_), QStringLiteral("0.000"));
}

void UmClass::CheckData()
{
    // Only ever sets Exist; a list with entries leaves it as it was.
    if (areaCount_ == 0 && lengthCount_ == 0 && pointCount_ == 0)
        Exist = 1;
}

void UmClass::CopyOf(UmClass& o)
{
    Exist = o.Exist;
    areaCount_ = o.Area_Bridge_Nr();
    // Without keep the old contents are dropped, which is why the loops below fill the slots from
    // 0 up to the count. For the same reason o must be a different record.
    resizeList(areaList(), areaCount_, false, true);
    lengthCount_ = o.Length_Bridge_Nr();
    resizeList(lengthList(), lengthCount_, false, true);
    pointCount_ = o.Point_Bridge_Nr();
    resizeList(pointList(), pointCount_, false, true);
    for (int i = 0; i <= areaCount_; ++i) {
        aName_(i) = o.Area_Bridge_Name(i);
        aUvalue_(i) = o.Area_Bridge_Uvalue(i);
        aArea_(i) = o.Area_Bridge_Area(i);
        aDetalj_(i) = o.Area_Bridge_Detalj(i);
        aMeas_(i) = o.Area_Bridge_Meas(i);
        for (int d = 0; d <= 5; ++d)
            aNumber_(d, i) = o.Area_Bridge_NumberPerDirection(d, i);
    }
    for (int i = 0; i <= lengthCount_; ++i) {
        lName_(i) = o.Length_Bridge_Name(i);
        lUvalue_(i) = o.Length_Bridge_Uvalue(i);
        lLength_(i) = o.Length_Bridge_Length(i);
        lDetalj_(i) = o.Length_Bridge_Detalj(i);
        lMeas_(i) = o.Length_Bridge_Meas(i);
        for (int d = 0; d <= 5; ++d)
            lNumber_(d, i) = o.Length_Bridge_NumberPerDirection(d, i);
    }
    // These reads go through the checking accessors, which is why o is not const. If o has any
    // point bridges, reading the slots below its last one clears its Aktuell.
    for (int i = 0; i <= pointCount_; ++i) {
        pName_(i) = o.Point_Bridge_Name(i);
        pUvalue_(i) = o.Point_Bridge_Uvalue(i);
        pDetalj_(i) = o.Point_Bridge_Detalj(i);
        pMeas_(i) = o.Point_Bridge_Meas(i);
        for (int d = 0; d <= 5; ++d)
            pNumber_(d, i) = o.Point_Bridge_NumberPerDirection(d, i);
    }
    for (int d = 0; d <= 5; ++d) {
        lengthBridgeUA_(d) = o.lengthBridgeUA_(d);
        areaBridgeUA_(d) = o.areaBridgeUA_(d);
        areaBridgeArea_(d) = o.areaBridgeArea_(d);
        areaBridgeUvalue_(d) = o.areaBridgeUvalue_(d);
        pointBridgeUA_(d) = o.pointBridgeUA_(d);
        allBridgeUA_(d) = o.allBridgeUA_(d);
        noBridgeUA_(d) = o.noBridgeUA_(d);
        totalUA_(d) = o.totalUA_(d);
        totalUvalue_(d) = o.totalUvalue_(d);
        totalArea_(d) = o.totalArea_(d);
        netArea_(d) = o.netArea_(d);
        netAreaUA_(d) = o.netAreaUA_(d);
        windowArea_(d) = o.windowArea_(d);
        windowUA_(d) = o.windowUA_(d);
        portArea_(d) = o.portArea_(d);
        portUA_(d) = o.portUA_(d);
    }
    toOutdoorUA_ = o.toOutdoorUA_;
    toGroundUA_ = o.toGroundUA_;
    // Taken after the point bridges have been read, so the copy gets the flag as those reads left
    // it.
    Aktuell = o.Aktuell;
    Mode = o.Mode;
    Exist = o.Exist;
}

// ---------------------------------------------------------------- filing

namespace {
// Thrown inside filing to leave the nested reading at once, and caught there; it never reaches the
// caller.
struct StopLoad {
    int position;
};
}  // namespace

namespace {

std::vector<UmBridgeKind> kindsOf(int count, const Array<std::int16_t, 1>& meas, const Array<std::int16_t, 1>& detalj)
{
    std::vector<UmBridgeKind> list;
    // Entry i becomes element i - 1. Entries beyond the bound of an array count as 0, so the
    // result has exactly count elements.
    for (int i = 1; i <= count; ++i)
        list.push_back({i <= meas.ubound() ? meas(i) : std::int16_t{0}, i <= detalj.ubound() ? detalj(i) : std::int16_t{0}});
    return list;
}

void putKinds(const std::vector<UmBridgeKind>& list, Array<std::int16_t, 1>& meas, Array<std::int16_t, 1>& detalj,
              bool& aktuell)
{
    const int count = static_cast<int>(list.size());
    // Arrays are only lengthened, never shortened, so slots beyond the list keep their contents.
    if (meas.ubound() < count)
        meas.redimPreserve({0, count});
    if (detalj.ubound() < count)
        detalj.redimPreserve({0, count});
    for (int i = 1; i <= count; ++i) {
        const UmBridgeKind& k = list[static_cast<std::size_t>(i - 1)];
        // Compared before storing, so that putting back the same kinds leaves the flag alone.
        if (meas(i) != k.Meas || detalj(i) != k.Detalj)
            aktuell = false;
        meas(i) = k.Meas;
        detalj(i) = k.Detalj;
    }
}

}  // namespace

UmBridgeKinds UmClass::BridgeKinds() const
{
    // Counts can be negative, as the area and point setters accept that; such a list counts as
    // empty.
    return {kindsOf(std::max<int>(areaCount_, 0), aMeas_, aDetalj_),
            kindsOf(std::max<int>(lengthCount_, 0), lMeas_, lDetalj_),
            kindsOf(std::max<int>(pointCount_, 0), pMeas_, pDetalj_)};
}

bool UmClass::setBridgeKinds(const UmBridgeKinds& kinds)
{
    auto fits = [](const std::vector<UmBridgeKind>& list, std::int16_t count) {
        return static_cast<int>(list.size()) == std::max<int>(count, 0);
    };
    // All three lists are compared before the first write, so a mismatch in one cannot leave the
    // others half replaced.
    if (!fits(kinds.area, areaCount_) || !fits(kinds.length, lengthCount_) || !fits(kinds.point, pointCount_))
        return false;
    putKinds(kinds.area, aMeas_, aDetalj_, Aktuell);
    putKinds(kinds.length, lMeas_, lDetalj_, Aktuell);
    putKinds(kinds.point, pMeas_, pDetalj_, Aktuell);
    return true;
}

void UmClass::filing(const QString& direction, BinaryFile& file, float fileVersion, Prompt& prompt,
                     const Texts& /*texts*/)
{
    // Adds the file's path on a second line when there is one.
    auto damaged = [&](const QString& what) {
        const QString path = file.fileName();
        prompt.message(path.isEmpty() ? what : what + QLatin1Char('\n') + QDir::toNativeSeparators(path));
    };
    const float V = fileVersion;
    try {
        if (direction.compare(QStringLiteral("save"), Qt::CaseInsensitive) == 0) {
            // The version stands once at the start from 201010 and twice from 201200. Above 201200
            // it is also repeated between the blocks as a marker, so version 201200 itself has two
            // at the start and none later. The reading below must follow this order field by
            // field.
            if (V >= 201010.0f)
                file.writeSingle(V);
            if (V >= 201200.0f)
                file.writeSingle(V);
            // The reserved part lists have no entries in this version: their counts are always 0.
            file.writeSingle(0.0f);
            if (V > 201200.0f)
                file.writeSingle(V);
            file.writeSingle(OldSumArea);
            file.writeSingle(0.0f);
            if (V > 201200.0f)
                file.writeSingle(V);
            file.writeSingle(OldSumUA);
            file.writeInteger(areaCount_);
            for (int i = 1; i <= areaCount_; ++i) {
                file.writeCodedString(aName_(i));
                file.writeSingle(aUvalue_(i));
                file.writeSingle(aArea_(i));
                for (int d = 0; d <= 5; ++d)
                    file.writeSingle(aNumber_(d, i));
            }
            if (V > 201200.0f)
                file.writeSingle(V);
            file.writeSingle(OldAreaBridgeUA);
            file.writeInteger(lengthCount_);
            for (int i = 1; i <= lengthCount_; ++i) {
                file.writeCodedString(lName_(i));
                file.writeSingle(lUvalue_(i));
                file.writeSingle(lLength_(i));
                for (int d = 0; d <= 5; ++d)
                    file.writeSingle(lNumber_(d, i));
            }
            if (V > 201200.0f)
                file.writeSingle(V);
            file.writeSingle(OldLengthBridgeUA);
            // A negative count is written as 0 and so comes back as an empty list.
            const std::int16_t points = pointCount_ < 0 ? std::int16_t(0) : pointCount_;
            file.writeInteger(points);
            for (int i = 1; i <= points; ++i) {
                file.writeCodedString(pName_(i));
                file.writeSingle(pUvalue_(i));
                for (int d = 0; d <= 5; ++d)
                    file.writeSingle(pNumber_(d, i));
            }
            file.writeSingle(OldPointBridgeUA);
            file.writeSingle(UM_);
            file.writeCodedString(QStringLiteral("BreakUm"));
            if (V > 201200.0f)
                file.writeSingle(V);
            return;
        }

        auto mark = [&](int position) {
            // Markers exist only above version 201200; for older files nothing is read, or the
            // position would shift by one value. Comparing floats exactly works because whole
            // numbers of this size are stored without rounding.
            if (V > 201200.0f && file.readSingle() != V)
                throw StopLoad{position};
        };
        bool countRead = false;
        if (V >= 201010.0f) {
            const float h = file.readSingle();
            if (h == 201010.0f) {
                const float t = file.readSingle();
                // After 201010 comes either the count or a second version number. A value up to
                // 1000 is taken as the count, so it must not be read again below; a larger one is
                // passed over as the version.
                if (t <= 1000.0f) {
                    OldUvalCount = t;
                    countRead = true;
                }
            } else if (V < 201200.0f) {
                // Files before 201200 carry the version here once; the count follows.
                if (h != V)
                    throw StopLoad{1};
            } else if (file.readSingle() != V) {
                throw StopLoad{1};
            }
        }
        // Older files have no version at the start, so the count is their first value.
        if (!countRead)
            OldUvalCount = file.readSingle();
        // Entries of the reserved part lists have no layout; a file that announces some cannot be
        // read in step, so the reading stops here instead of reading later fields out of place.
        if (OldUvalCount != 0.0f)
            throw StopLoad{-1};
        mark(2);
        OldSumArea = file.readSingle();
        OldAreaCount = file.readSingle();
        if (OldAreaCount != 0.0f)
            throw StopLoad{-1};
        mark(3);
        OldSumUA = file.readSingle();
        std::int16_t n = file.readInteger();
        if (n < 0)
            throw StopLoad{-1};
        areaCount_ = n;
        // The old contents go, Meas and Detalj included, which is why kinds have to be put back
        // after the load and not before it.
        resizeList(areaList(), n, false, true);
        for (int i = 1; i <= n; ++i) {
            aName_(i) = file.readCodedString();
            aUvalue_(i) = file.readSingle();
            aArea_(i) = file.readSingle();
            for (int d = 0; d <= 5; ++d)
                aNumber_(d, i) = file.readSingle();
        }
        mark(4);
        OldAreaBridgeUA = file.readSingle();
        n = file.readInteger();
        if (n < 0)
            throw StopLoad{-1};
        lengthCount_ = n;
        resizeList(lengthList(), n, false, true);
        for (int i = 1; i <= n; ++i) {
            lName_(i) = file.readCodedString();
            lUvalue_(i) = file.readSingle();
            lLength_(i) = file.readSingle();
            for (int d = 0; d <= 5; ++d)
                lNumber_(d, i) = file.readSingle();
        }
        mark(5);
        OldLengthBridgeUA = file.readSingle();
        n = file.readInteger();
        // Handled differently from the other two lists: a negative point count does not stop the
        // reading but is taken as one entry.
        if (n < 0)
            n = 1;
        pointCount_ = n;
        resizeList(pointList(), n, false, true);
        for (int i = 1; i <= n; ++i) {
            pName_(i) = file.readCodedString();
            pUvalue_(i) = file.readSingle();
            for (int d = 0; d <= 5; ++d)
                pNumber_(d, i) = file.readSingle();
        }
        OldPointBridgeUA = file.readSingle();
        UM_ = file.readSingle();
        // A wrong end word is reported, but the values already read stay and the last marker is
        // still checked.
        if (file.readCodedString() != QLatin1String("BreakUm"))
            damaged(kLoadError);
        mark(6);
    } catch (const StopLoad& stop) {
        // Nothing is rolled back: the record keeps what was read before the stop, and the count of
        // the list being read is already the new one.
        damaged(loadStop(stop.position));
    } catch (const RuntimeError&) {
        damaged(loadStop(-1));
    }
}

}  // namespace kr7::envelope
