// Data files that the user may change (libraries, the language tool's window files). The installed copy
// in the program's data folder is only read: it may lie in a read-only place and all users share it. A
// changed copy goes into the user's own folder and is the one read from then on.
#pragma once

#include <QString>

namespace kr7 {

// The path of a file in a folder, its name matched without regard to letter case (the files came from
// a system that ignores it); empty when the folder holds no such file.
QString FileInFolderAnyCase(const QString& folder, const QString& name);

struct DataFolders {
    QString installed;  // the program's data folder of the kind, only read
    QString user;       // the user's own folder of the kind, where changed copies go

    // The file to read: the user's copy when there is one, else the installed one; empty when neither
    // folder holds the file.
    QString readable(const QString& name) const;
    // Where a changed copy is written: in the user's folder, under the name of an existing user copy
    // when there is one. The folder is made when missing; empty when there is no user folder.
    QString writable(const QString& name) const;
};

}  // namespace kr7
