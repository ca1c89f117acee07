#include "core/settings/printer_prop.h"

#include "core/files/typed_value_file.h"

namespace kr7 {

void PrinterProp::Initialize()
{
    FontName = QStringLiteral("Arial");
    FontNr = 0;
    Fontsize = 8;
    FontBold = 0;
    FontItalic = 0;
    Xo = Xs = Yo = Ys = 0.0f;
    ActivePrint = 0;
    preview = false;
    Scale_X0 = Scale_Y0 = Scale_X1 = Scale_Y1 = 0.0f;
    Max_X = Max_Y = Min_X = Min_Y = 0.0f;
}

std::int16_t PrinterProp::filing(TypedValueFile& file, std::int16_t direction, QString& description)
{
    std::int16_t status = FilingValue(file, description, direction, QStringLiteral("String"),
                                      QStringLiteral("PrinterPropClass:"));
    auto field = [&](ValueRef value, const char* type, const char* key) {
        if (status == 1)
            status = FilingValue(file, value, direction, QString::fromLatin1(type), QString::fromLatin1(key));
    };
    field(FontName, "String", "FontName");
    field(FontNr, "Integer", "FontNr");
    field(Fontsize, "Integer", "FontSize");
    field(FontBold, "Integer", "FontBold");
    field(FontItalic, "Integer", "FontItalic");
    field(Xo, "Single", "Xo");
    field(Xs, "Single", "Xs");
    field(Yo, "Single", "Yo");
    field(Ys, "Single", "Ys");
    field(ActivePrint, "Integer", "ActivePrint");
    field(preview, "Boolean", "preview");
    field(Scale_X0, "Single", "Scale_X0");
    field(Scale_Y0, "Single", "Scale_Y0");
    field(Scale_X1, "Single", "Scale_X1");
    field(Scale_Y1, "Single", "Scale_Y1");
    field(Max_X, "Single", "Max_X");
    field(Max_Y, "Single", "Max_Y");
    field(Min_X, "Single", "Min_X");
    field(Min_Y, "Single", "Min_Y");
    field(mm_scale, "Integer", "mm_scale");
    field(Status, "Integer", "Status");
    return status;
}

}  // namespace kr7
