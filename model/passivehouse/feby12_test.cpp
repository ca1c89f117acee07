// The FEBY12 records: their defaults, the station table they read the design temperature from, and
// the 258-byte project-file section.
#include "model/passivehouse/feby12.h"

#include "core/base/errors.h"
#include "core/files/binary_file.h"

#include <QBuffer>
#include <QtEndian>

#include <gtest/gtest.h>

namespace kr7 {
namespace {

// The section starts at position 0 of an empty buffer, so an offset into the returned bytes is an
// offset within the section.
QByteArray save(const FEBY12_class& r)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    BinaryFile file(&buffer);
    r.Save(file);
    return bytes;
}

// Takes its own copy of the bytes because QBuffer needs a pointer to an array it could modify;
// this also lets a test pass a temporary.
void load(FEBY12_class& r, QByteArray bytes)
{
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    BinaryFile file(&buffer);
    r.load(file);
}

// The read goes through an untyped pointer, so the offset need not be aligned. It is not
// bounds-checked, so a test has to establish the section's length first.
std::int16_t integerAt(const QByteArray& b, int offset) { return qFromLittleEndian<qint16>(b.constData() + offset); }
float singleAt(const QByteArray& b, int offset) { return qFromLittleEndian<float>(b.constData() + offset); }

TEST(FEBY12Stations, TableHoldsTheStationsInOrder)
{
    const FEBY12_class f;
    EXPECT_EQ(f.DUT_Antal, 26);
    EXPECT_EQ(f.DUT_ORT(1), QStringLiteral("Kiruna Flygplats"));
    EXPECT_EQ(f.DUT_ORT(6), QStringLiteral("Östersund/Frösön"));
    EXPECT_EQ(f.DUT_ORT(26), QStringLiteral("Lund"));
    EXPECT_FLOAT_EQ(f.DUT_DUT(1, 12), -24.3f);
    EXPECT_FLOAT_EQ(f.DUT_DUT(2, 1), -34.8f);
    EXPECT_FLOAT_EQ(f.DUT_DUT(12, 12), -12.7f);
    EXPECT_FLOAT_EQ(f.DUT_DUT(26, 12), -7.9f);
    EXPECT_FLOAT_EQ(f.DUT_max(1), 17.8f);
    EXPECT_FLOAT_EQ(f.DUT_Tmark(2), -999.0f);
    EXPECT_FLOAT_EQ(f.Latitude(3), 65.55f);
    EXPECT_FLOAT_EQ(f.Longitude(3), -22.13f);
    // One step past each edge of the table: stations 0 and 27, then columns 0 and 13, each with a
    // valid partner so that a single bad index is enough.
    const std::pair<int, int> outside[] = {{0, 12}, {27, 12}, {1, 0}, {1, 13}};
    for (const auto& [station, column] : outside)
        EXPECT_EQ(f.DUT_DUT(station, column), -9999.0f) << station << "," << column;
    // Unlike DUT_DUT, these accessors index their arrays directly, so a bad station throws instead
    // of returning a number.
    EXPECT_THROW(f.DUT_ORT(0), SubscriptError);
    EXPECT_THROW(f.DUT_max(27), SubscriptError);
}

TEST(FEBY12Records, NewRecordsHoldTheirDefaults)
{
    const FEBY12_class f;
    EXPECT_FALSE(f.Nollenergihus.DataChecked);
    // Must stay in the same order as weights, since the loop pairs the two by index.
    const FEBY12_Nollenergihus_E_Class* carriers[] = {&f.Nollenergihus.E_el_, &f.Nollenergihus.E_ö_,
                                                      &f.Nollenergihus.E_fjv_, &f.Nollenergihus.E_kyla_};
    const float weights[] = {2.5f, 1.0f, 0.8f, 0.4f};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(carriers[i]->Till, 0.0f);
        EXPECT_EQ(carriers[i]->Från, 0.0f);
        EXPECT_EQ(carriers[i]->Till_Auto, 1);
        EXPECT_EQ(carriers[i]->Från_Auto, 1);
        EXPECT_EQ(carriers[i]->Qvote, weights[i]);
    }
    EXPECT_EQ(f.Passivhus.Style, QStringLiteral("Passivhus"));
    EXPECT_EQ(f.Minienergihus.Style, QStringLiteral("MiniEnergihus"));
    for (const FEBY12_PAM_Class* r : {&f.Passivhus, &f.Minienergihus}) {
        EXPECT_FALSE(r->DataChecked);
        EXPECT_EQ(r->Verksamhetstid, 40.0f);
        EXPECT_EQ(r->Koefficient_E, 0.07f);
        EXPECT_EQ(r->Koefficient_F, 20.0f);
        // Without a climate link the site-linked values are 0.
        EXPECT_EQ(r->Ort_, 0);
        EXPECT_EQ(r->Klimatzon_, 0);
        EXPECT_EQ(r->DVUT_12_, 0.0f);
        for (std::int16_t flag : {r->Ort_Auto, r->Klimatzon_Auto, r->DVUT_12_Auto, r->UM_Auto, r->AOMSLUT_Auto,
                                  r->VentilationsFlöde_Auto, r->VentilationsEfficiency_Auto, r->LäckageFlöde_Auto,
                                  r->E_el_Auto, r->E_ö_Auto, r->E_fjv_Auto, r->E_kyla_Auto})
            EXPECT_EQ(flag, 1);
    }
}

TEST(FEBY12Records, ClearTakesTheSitesStationAndKeepsStyleAndSum)
{
    FEBY12_class f;
    // Of the values changed here only E_sum_ may survive Clear; the others must return to their
    // defaults.
    f.Passivhus.E_sum_ = 33.0f;
    f.Passivhus.Verksamhetstid = 70.0f;
    f.Passivhus.UM_Auto = 0;
    f.Nollenergihus.DataChecked = true;
    f.Nollenergihus.E_fjv_.Till = 12.0f;
    // The link carries station 12 and zone 3, so the design temperature must come from row 12,
    // column 12 of the table: -12.7.
    f.Clear(FEBY12SiteLink{true, 12, 3});
    EXPECT_EQ(f.Passivhus.Ort_, 12);
    EXPECT_EQ(f.Passivhus.Klimatzon_, 3);
    EXPECT_FLOAT_EQ(f.Passivhus.DVUT_12_, -12.7f);
    EXPECT_EQ(f.Passivhus.E_sum_, 33.0f);
    EXPECT_EQ(f.Passivhus.Verksamhetstid, 40.0f);
    EXPECT_EQ(f.Passivhus.UM_Auto, 1);
    EXPECT_EQ(f.Passivhus.Style, QStringLiteral("Passivhus"));
    EXPECT_EQ(f.Minienergihus.Ort_, 12);
    EXPECT_FALSE(f.Nollenergihus.DataChecked);
    EXPECT_EQ(f.Nollenergihus.E_fjv_.Till, 0.0f);
    // Station 40 lies beyond the table's 26. Clear stores the number DUT_DUT returns for it and
    // does not throw.
    f.Clear(FEBY12SiteLink{true, 40, 1});
    EXPECT_EQ(f.Passivhus.DVUT_12_, -9999.0f);  // a link to no station
}

TEST(FEBY12Section, RecordsStandAtTheirOffsetsAndReadBack)
{
    FEBY12_class f;
    EXPECT_EQ(save(f).size(), FEBY12_class::SectionBytes);
    f.Nollenergihus.DataChecked = true;
    f.Nollenergihus.E_kyla_.Från = 4.5f;
    f.Passivhus.DataChecked = true;
    f.Passivhus.DVUT_12_ = -15.5f;
    f.Passivhus.E_kyla_Auto = 0;
    f.Minienergihus.Blandade = 1;
    f.Minienergihus.E_sum_ = 77.0f;
    const QByteArray b = save(f);
    ASSERT_EQ(b.size(), 258);
    // A true flag is filed as a 16-bit -1.
    EXPECT_EQ(integerAt(b, 0), -1);
    // E_kyla_ starts at 50, after 2 bytes of DataChecked and three carriers of 16. Within it Från
    // follows Till (4) and Till_Auto (2), hence 6, and Qvote stands at 4 + 2 + 4 + 2 = 12.
    EXPECT_EQ(singleAt(b, 50 + 6), 4.5f);
    EXPECT_EQ(singleAt(b, 50 + 12), 0.4f);
    EXPECT_EQ(integerAt(b, 66), -1);
    // Six 16-bit fields precede DVUT_12_ in its record, hence 12.
    EXPECT_EQ(singleAt(b, 66 + 12), -15.5f);
    EXPECT_EQ(singleAt(b, 66 + 60), 0.07f);
    EXPECT_EQ(integerAt(b, 66 + 94), 0);
    // The second calculation record starts at 66 + 96 = 162.
    EXPECT_EQ(integerAt(b, 162 + 24), 1);
    EXPECT_EQ(singleAt(b, 162 + 68), 77.0f);

    FEBY12_class back;
    load(back, b);
    // Style takes part in the comparison although it is not filed; it matches because both objects
    // got it from the constructor.
    EXPECT_EQ(back, f);
    EXPECT_EQ(back.Passivhus.Style, QStringLiteral("Passivhus"));
    EXPECT_EQ(save(back), b);
}

TEST(FEBY12Section, ASectionCutShortRaisesAFileError)
{
    FEBY12_class f;
    // The first two records fill 66 + 96 = 162 bytes, so the cut at 200 falls 38 bytes into the
    // third.
    EXPECT_THROW(load(f, save(FEBY12_class()).left(200)), FileError);
}

}  // namespace
}  // namespace kr7
