/*
 * Takes the number table as text, asks for a path, then converts and writes in one step, reporting
 * only a failed write.
 */
#include "results/window/results_export.h"

#include "results/window/res.h"

#include "core/base/prompt.h"
#include "core/files/ansi_codec.h"
#include "core/files/safe_write.h"
#include "core/numbers/units.h"
#include "core/settings/program_settings.h"

#include <QApplication>
#include <QClipboard>
#include <QLocale>

namespace kr7 {

namespace {

constexpr int TextFileTitle = 8265;
constexpr int TextFileFilter = 8266;
constexpr int WorkbookTitle = 8269;
constexpr int WorkbookFilter = 8270;

}  // namespace

void WriteResultsTextFile(Res& res)
{
    MainModule& m = *res.mainModule();
    const Texts& texts = m.texts;
    // Fetched before the dialog opens, so the file holds the table as it was at that moment.
    const QString text = res.OUT_Text();
    const std::optional<QString> path =
        m.prompt.saveFile({texts.Strings(TextFileTitle), QString(), QString(), texts.Strings(TextFileFilter)});
    // Without a chosen path the export ends silently, with nothing written.
    if (!path)
        return;
    QString error;
    // An empty table text still gives a file holding just the CR LF.
    if (!WriteFileSafely(*path, toAnsi(text + QStringLiteral("\r\n")), &error))
        ShowWriteFailed(m.prompt, texts, *path, error);
}

}  // namespace kr7
