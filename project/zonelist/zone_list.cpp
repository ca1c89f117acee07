/*
 * Files a zone list to and from its text form and wraps that in the open and save dialogs.
 * FilingBatchList serves both directions, so the order of its calls is the file layout for writer
 * and reader alike. Opening runs from the dialog through ReadBatchList, which fills a copy and
 * hands it to the caller's list only after full success. Saving files a copy as well and puts the
 * file in place with a final commit.
 */
#include "project/zonelist/zone_list.h"

#include "core/base/conversions.h"
#include "core/base/errors.h"
#include "core/base/prompt.h"
#include "core/base/texts.h"
#include "core/files/path_helpers.h"
#include "core/files/typed_value_file.h"

#include <QDir>
#include <QFileInfo>

namespace kr7::zonelist {

std::int16_t FilingBatchList(TypedValueFile& file, std::int16_t direction, ZoneList& list)
{
    std::int16_t result = 1;
    // Once a line gives a result other than 1, the later calls do nothing, so that first result
    // reaches the return without a check after each line.
    auto file1 = [&](ValueRef value, const char* type, const QString& key) {
        if (result == 1)
            result = FilingValue(file, value, direction, QLatin1String(type), key);
    };
    // The fixed head; its values are written as constants and dropped on reading.
    const char* headKeys[6] = {"FileType", "FileDate", "ProgramVersion", "ProgramVersionSub", "LSumArea.value",
                               "SumArea.Text"};
    const char* headValues[6] = {"KRS0701", "00:00:00", "KR70701", "0", "0", "0"};
    for (int i = 0; i < 6; ++i) {
        // FilingValue needs a variable it may overwrite; on reading, the file's value lands here
        // and goes away with the loop pass.
        QString scratch = QLatin1String(headValues[i]);
        file1(scratch, "String", QLatin1String(headKeys[i]));
    }
    file1(list.Kr_ZonAntalArea, "Integer", QStringLiteral("Kr_ZonAntalArea"));
    file1(list.Kr_ZonAntalTime, "Integer", QStringLiteral("Kr_ZonAntalTime"));
    // The counts bound the loops below, so they are used only when both lines were filed.
    if (result != 1)
        return result;

    // The area count is kept as a number with a fraction: one that is no Integer is damage.
    const int areas = WholeFromFileOrOverflow<std::int16_t>(list.Kr_ZonAntalArea, QStringLiteral("Kr_ZonAntalArea"));
    const int times = list.Kr_ZonAntalTime;
    // Both bounds are inclusive: counts of 2 and 3 file 3 * 4 = 12 elements, and two zeros still
    // file element (0,0).
    for (int a = 0; a <= areas; ++a) {
        for (int t = 0; t <= times; ++t) {
            // The array takes time first and area second, the reverse of the loop nesting. The
            // reference lets a read write straight into the list.
            BatchFileEntry& e = list.Kr_BatchFiler(t, a);
            const QString prefix = QStringLiteral("Kr_BatchFiler(%1,%2)").arg(t).arg(a);
            // Reading goes by position, so reordering these eight calls would put the values of
            // existing files into the wrong fields.
            file1(e.Filname, "String", prefix + QStringLiteral(".Filname"));
            file1(e.AreaSort, "Integer", prefix + QStringLiteral(".AreaSort"));
            file1(e.Area, "Single", prefix + QStringLiteral(".Area"));
            file1(e.TimeSort, "Integer", prefix + QStringLiteral(".TimeSort"));
            file1(e.Time, "Single", prefix + QStringLiteral(".Time"));
            file1(e.Satt, "Integer", prefix + QStringLiteral(".Satt"));
            file1(e.FileId, "String", prefix + QStringLiteral(".FileId"));
            file1(e.TotArea, "Single", prefix + QStringLiteral(".TotArea"));
        }
    }
    return result;
}

void CopyArray2D(BatchFileArray& destination, const BatchFileArray& source)
{
    // The bounds are the full array, 11 by 8 elements, whatever the counts say; both arrays must
    // cover them.
    for (int a = 0; a <= 10; ++a)
        for (int t = 0; t <= 7; ++t)
            destination(t, a) = source(t, a);
}

void CopyZoneList(ZoneList& destination, const ZoneList& source)
{
    destination.Kr_ZonAntalArea = source.Kr_ZonAntalArea;
    destination.Kr_ZonAntalTime = source.Kr_ZonAntalTime;
    CopyArray2D(destination.Kr_BatchFiler, source.Kr_BatchFiler);
}

namespace {

constexpr int TextFileNotFound = 9200;
constexpr int TextNoFile = 5108;
constexpr int TextReplaceFile = 2359;
const QString Extension = QStringLiteral("krs");

FileChoice dialog(const Texts& texts, int title, const QString& projectsFolder)
{
    FileChoice c;
    c.title = texts.Strings(title);
    c.folder = projectsFolder;
    c.fileName = QStringLiteral("*.krs");
    // The filter is built as label and pattern pairs parted by bars, which QtFileFilter turns into
    // Qt's form with double semicolons.
    c.filter = QtFileFilter(QStringLiteral("KR⁷ ") + texts.Strings(7489) + QStringLiteral(" (*.krs)|*.krs|") +
                            texts.Strings(7490) + QStringLiteral(" (*.*)|*.*"));
    return c;
}

// A name typed without an extension means the zone-list file of that name.
QString withExtension(const QString& path)
{
    // "zoner" becomes "zoner.krs", while "zoner.v2" already has a suffix and stays. An existing
    // file without a suffix also keeps its name, so it can still be opened.
    if (path.isEmpty() || !QFileInfo(path).suffix().isEmpty() || QFileInfo::exists(path))
        return path;
    return path + QLatin1Char('.') + Extension;
}

}  // namespace

bool ReadBatchList(ZoneList& list, const QString& path, Prompt& prompt, const Texts& texts, const Texts& startupTexts)
{
    if (!QFileInfo::exists(path)) {
        prompt.message(texts.Strings(TextFileNotFound).arg(QDir::toNativeSeparators(path)), Buttons::Ok,
                       Icon::Exclamation);
        return false;
    }
    TypedValueFile file(prompt, startupTexts);
    if (!file.openRead(path)) {
        prompt.message(texts.Strings(9601) + path + QStringLiteral("\n") + file.errorString(), Buttons::Ok,
                       Icon::Exclamation);
        return false;
    }
    // Read into a copy: a file that ends early or whose counts do not fit leaves the list as it was.
    ZoneList read = list;
    bool ok = false;
    try {
        ok = FilingBatchList(file, 2, read) == 1;
        // A negative count runs no loop pass and so can come back with result 1; it has to be
        // refused here.
        if (ok && (read.Kr_ZonAntalArea < 0 || read.Kr_ZonAntalTime < 0))
            ok = false;
        if (!ok)
            prompt.message(texts.Strings(9601) + path, Buttons::Ok, Icon::Exclamation);
    } catch (const RuntimeError&) {
        // A count too large for the array or for an Integer ends up here. The throw came before ok
        // was assigned, so it is still false.
        prompt.message(texts.Strings(9601) + path, Buttons::Ok, Icon::Exclamation);
    }
    if (ok)
        list = read;
    return ok;
}

QString OpenBatchList(ZoneList& list, Prompt& prompt, const Texts& texts, const Texts& startupTexts,
                      const QString& projectsFolder, bool* read)
{
    // Set first, so that the early returns for a cancelled dialog and a missing file already
    // report false.
    if (read)
        *read = false;
    const std::optional<QString> chosen = prompt.openFile(dialog(texts, 7491, projectsFolder));
    if (!chosen || chosen->isEmpty())
        return QString();
    const QString path = withExtension(*chosen);
    if (!QFileInfo::exists(path)) {
        prompt.message(texts.Strings(TextNoFile) + QDir::toNativeSeparators(path), Buttons::Ok, Icon::Exclamation);
        return path;
    }
    const bool ok = ReadBatchList(list, path, prompt, texts, startupTexts);
    if (read)
        *read = ok;
    return path;
}

QString SaveBatchList(const ZoneList& list, Prompt& prompt, const Texts& texts, const Texts& startupTexts,
                      const QString& projectsFolder)
{
    const std::optional<QString> chosen =
        SaveFileWithExtension(prompt, dialog(texts, 7487, projectsFolder), Extension, texts.Strings(TextReplaceFile));
    if (!chosen || chosen->isEmpty())
        return QString();
    TypedValueFile file(prompt, startupTexts);
    file.openWrite(*chosen);
    // FilingBatchList takes a list it may change, because the same calls also read; the copy keeps
    // the const list out of its reach.
    ZoneList copy = list;
    try {
        FilingBatchList(file, 1, copy);
    } catch (const RuntimeError& e) {
        // Counts beyond the list: nothing is written.
        prompt.message(texts.Strings(9602) + *chosen + QStringLiteral("\n") + e.message(), Buttons::Ok, Icon::Exclamation);
        // Leaving before commit keeps an existing file as it was. The path returned tells what was
        // chosen, not that it was saved.
        return *chosen;
    }
    if (!file.commit())
        prompt.message(texts.Strings(9602) + *chosen + QStringLiteral("\n") + file.errorString(), Buttons::Ok,
                       Icon::Exclamation);
    return *chosen;
}

}  // namespace kr7::zonelist
