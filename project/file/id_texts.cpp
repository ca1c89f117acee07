#include "project/file/id_texts.h"

#include "core/base/texts.h"
#include "model/project/project_model.h"

namespace kr7 {

namespace {

constexpr int FieldNameTexts[7] = {832, 833, 2476, 835, 836, 983, 2475};
// The names of the fields that earlier versions gave a new project, in Swedish (also the identification
// window's built-in names) and in English: a file keeps the names of the language it was made in.
const char* const EarlierNames[2][7] = {
    {"Uppdrag nr", "Projekt", "Kunder", "Kunds ref.", "Vår ref", "Beskrivning", "Datum"},
    {"Commission no.", "Project", "Customer", "Customer ref.", "Our ref.", "Description", "Date"}};

}  // namespace

QString IdFieldName(int k, const Texts& texts)
{
    return k >= 0 && k <= 6 ? texts.Strings(FieldNameTexts[k]) : QStringLiteral("ID%1").arg(k - 6);
}

void ClearFieldNamesFromIdTexts(ProjectModel& model, const Texts& texts)
{
    for (int k = 0; k <= 10; ++k) {
        QString& text = model.bs.Bs_beskriv(k);
        const QString shown = text.trimmed();
        if (shown.isEmpty())
            continue;
        bool fieldName = shown == IdFieldName(k, texts).trimmed();
        for (const auto& names : EarlierNames)
            fieldName = fieldName || (k <= 6 && shown == QString::fromUtf8(names[k]));
        if (fieldName)
            text.clear();
    }
}

}  // namespace kr7
