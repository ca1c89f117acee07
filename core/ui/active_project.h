// The open project's name, file and change stamps, and the user identities of the change stamp.
// Plain data with Qt Core only, so that the project reader and writer can set the stamps.
#pragma once

#include <QString>

#include <cstdint>

namespace kr7 {

// The user identity of an installation, and the project's copy of the one who changed it last.
struct UserIdentity {
    QString Ps_ChangeUser;
    std::int16_t Pl_ChangeUserNr = -1;
    double Pv_ChangeUserDate = -1.0;
    std::int16_t Pl_ChangeUserCode = -1;
    std::int16_t Pl_ChangeUserVer = -1;
};

// The open project's name, file and change stamps. The project reader and writer set the stamps as
// they read and write; a new project from the type-building defaults has both stamps at NeverChanged.
struct ActiveProject {
    static constexpr double NeverChanged = 999999999999.0;
    QString ProjectName;
    QString ProjectFileTitle;
    QString Ps_AktuelProjectFile;
    QString LastSaveAsFile;
    QString BackupTag;                    // who started the next calculation; goes into the backup's name
    double ChangeStamp = NeverChanged;    // yymmddhhnnss of the last accepted change
    double SavedStamp = NeverChanged;     // ChangeStamp when the project was last saved or read
    bool PendingChange = false;
    UserIdentity lastChangedBy;

    bool hasUnsavedChanges() const { return ChangeStamp != SavedStamp; }
};

}  // namespace kr7
