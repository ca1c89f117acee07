// Copying a side file (a project's notes, a tariff favourite) to a name of the user's, asking for another
// name when that one cannot be written.
#pragma once

#include <QString>

#include <functional>

namespace kr7 {

class Prompt;
class Texts;

struct CopyAskingChoices {
    // The folder the file dialog starts in.
    QString folder;
    // A chosen name the caller does not take: it tells the user why and the dialog is shown again.
    // Unset: every name is taken.
    std::function<bool(const QString&)> takesName;
    // A copy that fails asks for another name as a target that cannot be written does; otherwise the
    // failure is reported and nothing more is asked.
    bool askAfterFailedCopy = false;
    // Nothing is asked (a backup, an unattended run): a target that cannot be written is left as it is.
    bool quiet = false;
};

// Copies `source` to `target`. A target that is a folder or read-only asks the user for another name
// ("what" names the file for the user); `extension` "rtf" gives the dialog the rich-text filter. The
// copy replaces the old target only once all of it reached the disk. Without a source an empty target is
// made when there is none. `target` ends holding the name finally used; true when the file was copied.
bool CopyFileAskingName(const QString& source, QString& target, const QString& what, const QString& extension,
                        Prompt& prompt, const Texts& texts, const CopyAskingChoices& choices = {});

}  // namespace kr7
