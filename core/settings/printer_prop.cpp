/*
 * Carries one set of print settings between memory and three stored forms: a text dump, an
 * untagged binary block and a section of typed lines. StoreBin and load are a pair whose field
 * order is the format itself, so a change to one needs the same change in the other. filing serves
 * both directions with one list of fields and stops at the first line that fails. The three forms
 * differ in field order and in the fields they carry, so a new field has to be considered for each
 * of them.
 */
#include "core/settings/printer_prop.h"

#include "core/files/binary_file.h"
#include "core/files/typed_value_file.h"
#include "core/numbers/number_format.h"

#include <QTextStream>

namespace kr7 {

// Runs from the constructor and again from ProgramSettings::NewSets on an object already in use,
// so a field not assigned here carries its old value across a reset.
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

namespace {

// A number as the general print statement writes it: a blank for the sign when not negative, and one
// blank behind.
QString printForm(const DynamicValue& value)
{
    // 8 becomes " 8 " and -1 becomes "-1 ": the minus sign takes the place of the leading blank.
    const QString text = PlainText(value);
    return (text.startsWith(u'-') ? text : QLatin1Char(' ') + text) + QLatin1Char(' ');
}

}  // namespace

std::int16_t PrinterProp::Save(QTextStream& out) const
{
    // No separator goes between key and value. The gap seen after a numeric key is the sign blank
    // of printForm, so a negative number touches its key, as in "Xo-1.5 ", and so does a text, as
    // in "FontNAMEArial".
    auto line = [&](const char* key, const QString& value) { out << key << value << '\n'; };
    line("FontNAME", FontName);
    line("FontNr", printForm(FontNr));
    line("FontSize", printForm(Fontsize));
    line("FontBold", printForm(FontBold));
    line("FontItalic", printForm(FontItalic));
    line("Xo", printForm(Xo));
    line("Yo", printForm(Yo));
    line("Xs", printForm(Xs));
    line("Ys", printForm(Ys));
    line("ActivePrint", printForm(ActivePrint));
    line("preview", preview ? QStringLiteral("True") : QStringLiteral("False"));
    line("Scale_X0", printForm(Scale_X0));
    line("Scale_Y0", printForm(Scale_Y0));
    line("Scale_X1", printForm(Scale_X1));
    line("Scale_Y1", printForm(Scale_Y1));
    line("Max_X", printForm(Max_X));
    line("Max_Y", printForm(Max_Y));
    line("Min_X", printForm(Min_X));
    line("Min_Y", printForm(Min_Y));
    return 0;
}

// The numbers add up to 4 x 2 + 4 x 4 + 2 + 2 + 8 x 4 = 60 bytes, preview taking two of them.
std::int16_t PrinterProp::StoreBin(BinaryFile& file) const
{
    file.writeString(FontName);
    for (std::int16_t v : {FontNr, Fontsize, FontBold, FontItalic})
        file.writeInteger(v);
    // Yo comes before Xs here, unlike in filing. Both are singles, so exchanging them would keep
    // the size of the block and still put the values in the wrong fields.
    for (float v : {Xo, Yo, Xs, Ys})
        file.writeSingle(v);
    file.writeInteger(ActivePrint);
    file.writeBoolean(preview);
    for (float v : {Scale_X0, Scale_Y0, Scale_X1, Scale_Y1, Max_X, Max_Y, Min_X, Min_Y})
        file.writeSingle(v);
    return 0;
}

// Walks through the same groups as StoreBin, with pointers in the lists so that the loops can
// assign to the members.
std::int16_t PrinterProp::load(BinaryFile& file)
{
    FontName = file.readString();
    for (std::int16_t* v : {&FontNr, &Fontsize, &FontBold, &FontItalic})
        *v = file.readInteger();
    for (float* v : {&Xo, &Yo, &Xs, &Ys})
        *v = file.readSingle();
    ActivePrint = file.readInteger();
    preview = file.readBoolean();
    for (float* v : {&Scale_X0, &Scale_Y0, &Scale_X1, &Scale_Y1, &Max_X, &Max_Y, &Min_X, &Min_Y})
        *v = file.readSingle();
    return 0;
}

std::int16_t PrinterProp::filing(TypedValueFile& file, std::int16_t direction, QString& description)
{
    // The opening line carries the caller's description instead of a field; on reading,
    // description receives it. Its status decides whether the fields are handled at all.
    std::int16_t status = FilingValue(file, description, direction, QStringLiteral("String"),
                                      QStringLiteral("PrinterPropClass:"));
    // Status 1 means that the last line went well. Any other value makes the remaining calls do
    // nothing, so it survives to the return. The value is passed as a reference to the member,
    // which lets the same call write or fill it.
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
    // The last two fields are stored in this form only; neither the dump nor the binary block has
    // them.
    field(mm_scale, "Integer", "mm_scale");
    field(Status, "Integer", "Status");
    return status;
}

}  // namespace kr7
