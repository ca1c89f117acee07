#include "core/settings/copy_size.h"

#include "core/files/typed_value_file.h"

namespace kr7 {

std::int16_t CopySizeClass::Fileing(TypedValueFile& file, std::int16_t direction, const QString& prefix)
{
    const QString longType = QStringLiteral("Long");
    std::int16_t status = FilingValue(file, Name, direction, QStringLiteral("String"), prefix + QStringLiteral("Name"));
    auto field = [&](ValueRef value, const QString& text, const char* name) {
        if (status != 1)
            return;
        const QString key = prefix + QString::fromLatin1(name);
        if (direction == 1)
            file.writeLine(key + QLatin1Char('\t') + text);
        else
            status = FilingValue(file, value, direction, longType, key);
    };
    auto boolText = [](bool b) { return b ? QStringLiteral("True") : QStringLiteral("False"); };
    field(Fontsize, SingleText(Fontsize), "Fontsize");
    field(FontName, FontName, "FontName");
    field(FontBold, boolText(FontBold), "FontBold");
    field(FontItalic, boolText(FontItalic), "FontItalic");
    field(Height, SingleText(Height), "Height");
    field(Width, SingleText(Width), "Width");
    field(Legend, boolText(Legend), "Legend");
    field(BW, boolText(BW), "BW");
    return status;
}

}  // namespace kr7
