/*
 * Sums facade values weighted by area, turns the sums into averages and files them as a keyed
 * record. A total starts from Clear, takes one AddResult per facade and ends with a single
 * CalcAverageMe; in between, its fields hold products of value and area, not values. FileWork
 * writes the record itself and reads it through readBody, which handles a file that breaks off,
 * and readKeys, which matches the keys.
 */
#include "model/envelope/wall_simple.h"

#include "core/base/errors.h"
#include "core/base/prompt.h"
#include "core/base/file_damage_texts.h"
#include "core/base/texts.h"
#include "core/files/binary_file.h"
#include "model/envelope/envelope_math.h"

namespace kr7::envelope {

namespace {
float rs4(double v) { return static_cast<float>(RoundSignificant(v, 4)); }
}  // namespace

// Resets the same fields that CopyFrom copies and FileWork files; PortArea, the SameAs numbers and
// the Rev fields keep their values.
void WallSimple_Class::Clear()
{
    SolarArea = SolarShade = WallArea = WallHeavy = WallUval = 0;
    WindowArea = WindowProp = WindowSolarfactor = WindowUval = WindowShade = WindowIndCur = 0;
    shadeProp_.fill(0);
}

void WallSimple_Class::CopyFrom(const WallSimple_Class& w)
{
    SolarArea = w.SolarArea;
    SolarShade = w.SolarShade;
    WallArea = w.WallArea;
    WallHeavy = w.WallHeavy;
    WallUval = w.WallUval;
    WindowArea = w.WindowArea;
    WindowProp = w.WindowProp;
    WindowSolarfactor = w.WindowSolarfactor;
    WindowUval = w.WindowUval;
    WindowShade = w.WindowShade;
    WindowIndCur = w.WindowIndCur;
    shadeProp_ = w.shadeProp_;
}

// Wall values are weighted by WallArea and window values by WindowArea, so w must hold plain
// values, not sums. Walls of 10 and 30 m2 with U-values 0.2 and 0.4 give 2 + 12 = 14, which
// CalcAverageMe divides by 40 to get 0.35.
void WallSimple_Class::AddResult(const WallSimple_Class& w)
{
    WallArea += w.WallArea;
    WallHeavy += w.WallHeavy * w.WallArea;
    WallUval += w.WallUval * w.WallArea;
    WindowArea += w.WindowArea;
    WindowProp += w.WindowProp * w.WindowArea;
    WindowSolarfactor += w.WindowSolarfactor * w.WindowArea;
    WindowUval += w.WindowUval * w.WindowArea;
    WindowShade += w.WindowShade * w.WindowArea;
    WindowIndCur += w.WindowIndCur * w.WindowArea;
    for (int k = 0; k <= 5; ++k)
        shadeProp_(k) += w.shadeProp_(k) * w.WindowArea;
}

void WallSimple_Class::CalcAverageMe()
{
    // Without wall area there is nothing to divide by, and fixed values take the place of the
    // averages.
    if (WallArea > 0) {
        WallHeavy = rs4(WallHeavy / WallArea);
        WallUval = rs4(WallUval / WallArea);
    } else {
        WallHeavy = 0.02f;
        WallUval = 1;
    }
    if (WindowArea > 0) {
        // The factor 100 turns a share into per cent: a sum of 16 over 20 m2 gives 80. Averaging
        // twice would apply it twice.
        WindowProp = rs4(WindowProp / WindowArea * 100);
        WindowSolarfactor = rs4(WindowSolarfactor / WindowArea);
        WindowUval = rs4(WindowUval / WindowArea);
        WindowShade = rs4(WindowShade / WindowArea);
        WindowIndCur = rs4(WindowIndCur / WindowArea);
        for (int k = 0; k <= 5; ++k)
            shadeProp_(k) = rs4(shadeProp_(k) / WindowArea);
    } else {
        WindowProp = 100;
        WindowSolarfactor = 1;
        WindowUval = 1;
        WindowShade = 0;
        WindowIndCur = 0;
        shadeProp_.fill(0);
    }
}

// Divides by the caller's area, not by the summed WallArea, and does not round. Below 0.05 both
// values stay as they are, which keeps a near-zero area out of the division.
void WallSimple_Class::CalcAverage_Ver(const WallSimple_Class&, float wallAreaIn, float, float)
{
    if (wallAreaIn >= 0.05f) {
        WallHeavy /= wallAreaIn;
        WallUval /= wallAreaIn;
    }
}

std::int16_t WallSimple_Class::FileWork(BinaryFile& f, const QString& direction, QString& name, Prompt& prompt,
                                        const Texts* texts)
{
    // Upper and lower case count alike; any other word means loading.
    if (direction.toLower() == QLatin1String("save")) {
        f.writeCodedString(QStringLiteral("Name"));
        f.writeCodedString(name);
        // These names must stay spelled as in readKeys, which gives up at a name it cannot find.
        const std::pair<const char*, float> values[] = {
            {"SolarArea", SolarArea},   {"SolarShade", SolarShade},     {"WallArea", WallArea},
            {"WallHeavy", WallHeavy},   {"WallUval", WallUval},         {"WindowArea", WindowArea},
            {"WindowProp", WindowProp}, {"WindowSolarfactor", WindowSolarfactor}, {"WindowUval", WindowUval},
            {"WindowShade", WindowShade}, {"WindowIndCur", WindowIndCur}};
        for (const auto& [key, v] : values) {
            f.writeCodedString(QLatin1String(key));
            f.writeSingle(v);
        }
        for (int k = 0; k <= 5; ++k) {
            f.writeCodedString(QStringLiteral("WindowShadeProp(%1)").arg(k));
            f.writeSingle(shadeProp_(k));
        }
        // The marker ends the loop in readKeys; without it reading would run on into whatever
        // follows the record.
        f.writeCodedString(QStringLiteral("GPCversEnd"));
        return 0;
    }
    readBody(f, name, prompt, texts);
    return 0;
}

void WallSimple_Class::readBody(BinaryFile& f, QString& name, Prompt& prompt, const Texts* texts)
{
    try {
        readKeys(f, name, prompt, texts);
    } catch (const FileError& e) {
        // Running out of data inside a key or value becomes a message, and fields read before that
        // keep their new values. Other file errors go on to the caller.
        if (e.kind() != FileError::InputPastEndOfFile)
            throw;
        prompt.message(TextOf(texts, TextFileEndsEarly));
    }
}

// Keys may come in any order. A missing key leaves its field as it was, and of a repeated key the
// last value counts.
void WallSimple_Class::readKeys(BinaryFile& f, QString& name, Prompt& prompt, const Texts* texts)
{
    // The two arrays are paired by position: a new entry goes to the same place in both, and the
    // count 11 in the search below rises with it.
    float* const singles[] = {&SolarArea, &SolarShade, &WallArea, &WallHeavy, &WallUval, &WindowArea,
                              &WindowProp, &WindowSolarfactor, &WindowUval, &WindowShade, &WindowIndCur};
    const char* const keys[] = {"SolarArea", "SolarShade", "WallArea", "WallHeavy", "WallUval", "WindowArea",
                                "WindowProp", "WindowSolarfactor", "WindowUval", "WindowShade", "WindowIndCur"};
    for (;;) {
        if (f.atEnd()) {
            prompt.message(TextOf(texts, TextFileEndsEarly));
            return;
        }
        const QString key = f.readCodedString();
        if (key == QLatin1String("GPCversEnd"))
            return;
        float* target = nullptr;
        for (int i = 0; i < 11; ++i)
            if (key == QLatin1String(keys[i]))
                target = singles[i];
        for (int k = 0; k <= 5 && !target; ++k)
            if (key == QStringLiteral("WindowShadeProp(%1)").arg(k))
                target = &shadeProp_(k);
        if (key == QLatin1String("Name")) {
            name = f.readCodedString();
        } else if (target) {
            *target = f.readSingle();
        } else {
            // The size of an unknown value cannot be told, so it cannot be stepped over; reading
            // ends right behind its key.
            prompt.message(TextOf(texts, TextUnknownRecordSkipped));
            return;
        }
    }
}

}  // namespace kr7::envelope
