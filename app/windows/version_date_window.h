// The window ReadFileWhithDate: opens a project file as if it carried another version date, chosen from
// the list of the known dates, so that a file whose stored date does not match its layout can still be
// read. The restore window shows it.
#pragma once

#include <QDialog>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>

class QLineEdit;
class QListWidget;
class QPushButton;

namespace kr7 {

class Prompt;
class Texts;

// The version dates the project reader knows, oldest first.
inline constexpr std::array<std::int32_t, 31> KnownVersionDates = {
    200001, 200101, 200201, 200301, 200401, 200501, 200601, 200701, 200801, 200901, 200902,
    200903, 200904, 200905, 200906, 200907, 200908, 200909, 200910, 201001, 201101, 201201,
    201202, 201203, 201204, 201205, 201301, 201401, 201501, 201601, 201701};

// The version date a project file begins with (a Single, little-endian); nothing when the file cannot be
// read or is shorter than four bytes.
std::optional<float> StoredVersionDate(const QString& path);

class ReadFileWhithDate : public QDialog {
    Q_OBJECT
public:
    struct Hooks {
        // Asks for a project file; nothing when the user cancels.
        std::function<std::optional<QString>()> chooseFile;
        // Opens the file as the current project, read as a file of that version date.
        std::function<void(const QString& path, std::int32_t version)> open;
    };
    ReadFileWhithDate(const Texts& texts, Prompt& prompt, Hooks hooks, QWidget* parent = nullptr);

    // Reads the stored date of the named file and selects its entry; a date outside the list is told
    // when no entry is selected yet.
    void readStoredDate(const QString& path);
    void LoadFile_Click();

private:
    const Texts& texts_;
    Prompt& prompt_;
    Hooks hooks_;
    QLineEdit* FileName;
    QListWidget* VersionPoss;
    QPushButton* LoadFile;
};

}  // namespace kr7
