#include "model/geometry/cube_class.h"

#include "core/base/errors.h"
#include "core/base/prompt.h"
#include "core/base/file_damage_texts.h"
#include "core/base/texts.h"
#include "core/files/binary_file.h"
#include "model/envelope/keyed_record.h"

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <variant>

namespace kr7::geometry {

int GraphMenuModel::addPoint(float x, float y, std::int16_t owner)
{
    points_.push_back(PointClass{x, y, owner});
    return static_cast<int>(points_.size());
}

PointClass& GraphMenuModel::Punkt(int index)
{
    if (index < 1 || index > static_cast<int>(points_.size()))
        throw SubscriptError(QStringLiteral("Punkt(%1)").arg(index));
    return points_[static_cast<std::size_t>(index - 1)];
}

envelope::GraphResultClass& GraphMenuModel::Rev()
{
    if (!rev_)
        rev_ = std::make_unique<envelope::GraphResultClass>();
    return *rev_;
}

CubeClass::CubeClass()
{
    // Roof and side 3 as side 1 (facade description 3), side 4 and the base as side 2 (description 4).
    const std::int16_t refs[6] = {1, 7, 8, 1, 2, 2};
    for (int i = 0; i <= 5; ++i)
        fasadDataRef_(i) = refs[i];
}

void CubeClass::SetPunktsAndLines(GraphMenuModel& editor)
{
    const double a = -static_cast<double>(Angle) * std::numbers::pi / 180.0;  // positive turns clockwise
    const double c = std::cos(a), s = std::sin(a);
    auto place = [&](double dx, double dy) {
        return std::pair<float, float>(static_cast<float>(Xo + dx * c - dy * s), static_cast<float>(Yo + dx * s + dy * c));
    };
    const double hx = XL / 2.0, hy = YL / 2.0;
    // Corners in ring order from top left, then the mid points of sides 1, 4, 3 and 2.
    const double offsets[9][2] = {{0, 0},   {-hx, hy}, {hx, hy}, {hx, -hy}, {-hx, -hy},
                                  {0, hy},  {-hx, 0},  {0, -hy}, {hx, 0}};
    MaxX = MaxY = -1e30f;
    MinX = MinY = 1e30f;
    for (int i = 0; i < 9; ++i) {
        const auto [x, y] = place(offsets[i][0], offsets[i][1]);
        editor.addPoint(x, y, MyNr);
        if (i >= 1 && i <= 4) {
            MaxX = std::max(MaxX, x);
            MaxY = std::max(MaxY, y);
            MinX = std::min(MinX, x);
            MinY = std::min(MinY, y);
        }
    }
    LineRefNr = 4;
}

void CubeClass::Checkcube(float resolution)
{
    auto snap = [resolution](float& v) {
        v = static_cast<float>(std::floor(static_cast<double>(v) / resolution) * resolution);
    };
    auto round = [](float& v, double step) { v = static_cast<float>(std::round(v / step) * step); };
    if (resolution != 0.0f) {
        for (float* v : {&Xo, &Yo, &XL, &YL, &Height})
            snap(*v);
    } else {
        for (float* v : {&Xo, &Yo, &XL, &YL})
            round(*v, 0.001);
        round(Height, 0.1);
        round(Angle, 0.1);
    }
}

using envelope::KeyField;

std::int16_t CubeClass::FileWork(BinaryFile& f, const QString& direction, Prompt& prompt, const Texts* texts)
{
    const std::vector<KeyField> fields = {
        {"Name", &Name},
        {"Height", &Height},
        {"Xo", &Xo},
        {"Yo", &Yo},
        {"XL", &XL},
        {"YL", &YL},
        {"LineRefNr", &LineRefNr},
        {"Angle", &Angle},
        {"RotateFromAct", &RotateFromAct},
        {"BaseLevel", &Baselevel},
        {"NrFloor", &NrFloor},
        {"UndergroundLevel", &UndergroundLevel},
        {"Heavyness", &heavyness},
        {"HeavynessValue", &HeavynessValue}};
    const QString multi = QStringLiteral("Multi-Steps,FasadDataRef");
    if (direction.toLower() == QLatin1String("save")) {
        const QString id = QString::number(MyNr);
        f.writeCodedString(id);
        f.writeCodedString(QStringLiteral("Cube filer ") + id);
        f.writeInteger(500);
        envelope::writeKeyFields(f, fields);
        f.writeCodedString(multi);
        f.writeInteger(0);
        f.writeInteger(5);
        for (int i = 0; i <= 5; ++i)
            f.writeInteger(fasadDataRef_(i));
        f.writeCodedString(QStringLiteral("BPEnd") + id);
        return 0;
    }

    const QString id = f.readCodedString();
    bool ok = false;
    const int nr = id.trimmed().toInt(&ok);
    if (!ok || nr < -32768 || nr > 32767)
        throw TypeMismatchError(QStringLiteral("body record id \"%1\"").arg(id));
    MyNr = static_cast<std::int16_t>(nr);
    f.readCodedString();
    const std::int16_t count = f.readInteger();
    const QString endTag = QStringLiteral("BPEnd") + id;
    const QStringList known = envelope::keysOf(fields, {endTag, multi});
    auto badEnd = [&] {
        prompt.message(TextOf(texts, TextFileEndsEarly));
    };
    if (count < 0) {
        badEnd();
        return 0;
    }
    try {
        for (;;) {
            if (f.atEnd()) {
                badEnd();
                return 0;
            }
            const QString key = f.readCodedString();
            if (key == endTag)
                return 0;
            bool done = envelope::readKeyFieldValue(f, key, fields);
            if (!done && key == multi) {
                const int first = f.readInteger();
                const int last = f.readInteger();
                for (int i = first; i <= last; ++i)
                    fasadDataRef_(i) = f.readInteger();
                done = true;
            }
            if (!done) {
                prompt.message(TextOf(texts, TextUnknownRecordSkipped));
                envelope::skipToKnownKey(f, known);
            }
        }
    } catch (const FileError& e) {
        if (e.kind() != FileError::InputPastEndOfFile)
            throw;
        badEnd();
    }
    return 0;
}

void LevelClass::SetAll(const std::vector<const CubeClass*>& cubes)
{
    levels_.clear();
    for (const CubeClass* c : cubes) {
        levels_.push_back(c->GroundLevel + c->Baselevel);
        levels_.push_back(c->GroundLevel + c->Baselevel + c->Height);
    }
    std::sort(levels_.begin(), levels_.end());
    levels_.erase(std::unique(levels_.begin(), levels_.end()), levels_.end());
}

}  // namespace kr7::geometry
