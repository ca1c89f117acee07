#include "core/settings/copy_size.h"

#include "core/files/typed_value_file.h"

namespace kr7 {

std::int16_t CopySizeClass::Fileing(TypedValueFile& file, std::int16_t direction, const QString& prefix)
{
    // Every field but the name goes under the type text "Long": it is written in its own text form (a size
    // with its decimals and a point, a flag as True or False) and read back by its own kind.
    const QString longType = QStringLiteral("Long");
    std::int16_t status = FilingValue(file, Name, direction, QStringLiteral("String"), prefix + QStringLiteral("Name"));
    auto field = [&](ValueRef value, const char* name) {
        if (status == 1)
            status = FilingValue(file, value, direction, longType, prefix + QString::fromLatin1(name));
    };
    field(Fontsize, "Fontsize");
    field(FontName, "FontName");
    field(FontBold, "FontBold");
    field(FontItalic, "FontItalic");
    field(Height, "Height");
    field(Width, "Width");
    field(Legend, "Legend");
    field(BW, "BW");
    return status;
}

}  // namespace kr7
