#include "core/files/copy_asking_name.h"

#include "core/base/prompt.h"
#include "core/base/texts.h"
#include "core/files/file_description.h"
#include "core/files/path_helpers.h"
#include "core/files/safe_write.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <optional>

namespace kr7 {

namespace {

constexpr int TextCannotStoreQuestion = 8900;
constexpr int TextCannotStoreTitle = 8901;
constexpr int TextChooseTitle = 8902;
constexpr int TextRtfFilter = 8903;
constexpr int TextCopyNotWritten = 8904;
// "The file exists already. Do you want to replace it?": a name typed without its extension names a file
// that the dialog did not ask about.
constexpr int TextReplaceExisting = 2359;

}  // namespace

bool CopyFileAskingName(const QString& source, QString& target, const QString& what, const QString& extension,
                        Prompt& prompt, const Texts& texts, const CopyAskingChoices& choices)
{
    FileChoice choice;
    if (extension == QLatin1String("rtf")) {
        choice.fileName = QStringLiteral("*.rtf");
        choice.filter = QtFileFilter(texts.Strings(TextRtfFilter));
    }
    if (!QFileInfo::exists(source)) {
        if (!QFileInfo::exists(target)) {
            QFile empty(target);
            if (empty.open(QIODevice::WriteOnly))
                empty.close();
        }
        return false;
    }
    // The rename question; then another name, or false when the user declines or gives none.
    const auto anotherName = [&]() -> bool {
        if (choices.quiet)
            return false;
        if (prompt.message(texts.Strings(TextCannotStoreQuestion).arg(QDir::toNativeSeparators(target)),
                           Buttons::YesNo, Icon::None, texts.Strings(TextCannotStoreTitle).arg(what))
            != Answer::Yes)
            return false;
        choice.folder = choices.folder;
        choice.title = texts.Strings(TextChooseTitle).arg(what);
        for (;;) {
            // A rich-text copy takes the extension "rtf" when the name is typed without one.
            std::optional<QString> chosen =
                extension == QLatin1String("rtf")
                    ? SaveFileWithExtension(prompt, choice, extension, texts.Strings(TextReplaceExisting))
                    : prompt.saveFile(choice);
            if (!chosen || chosen->isEmpty())
                return false;
            if (!choices.takesName || choices.takesName(*chosen)) {
                target = *chosen;
                return true;
            }
        }
    };
    for (;;) {
        // A folder or a read-only file of the target's name is not written over: the user names another.
        FileInfoRecord record;
        if (QFileInfo::exists(target) && FileInfoText(target, record, false, prompt)
            && (record.IsDirectory || record.IsReadOnly)) {
            if (!anotherName())
                return false;
            continue;
        }
        // The copy takes the target's place in one step, and only once all of it reached the disk: a
        // copy that fails at any point leaves the old target as it was.
        if (CopyFileSafely(source, target))
            return true;
        if (choices.askAfterFailedCopy) {
            if (!anotherName())
                return false;
            continue;
        }
        if (!choices.quiet)
            prompt.message(texts.Strings(TextCopyNotWritten).arg(QDir::toNativeSeparators(target)), Buttons::Ok,
                           Icon::Exclamation);
        return false;
    }
}

}  // namespace kr7
