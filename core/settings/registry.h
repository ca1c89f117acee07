// The program's registry: named string and 32-bit values under keys of a root. On Windows these are the
// real registry keys; elsewhere they live in QSettings files of the user's configuration folder. The
// program's own key, "Software\Tallbacken Data AB\KR7_2016" of the current user, is the QSettings store
// of the organisation "Tallbacken Data AB" and the application "KR7_2016" on every system.
//
// Key paths are written as the program always wrote them, levels separated by "\"; a value name of
// "" is the key's default value.
#pragma once

#include "core/files/value_ref.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <cstdint>
#include <memory>
#include <optional>

class QSettings;

namespace kr7 {

class Prompt;

// The roots, by the handle values that the registry gives them.
enum class RegRoot : std::uint32_t {
    ClassesRoot = 0x80000000u,
    CurrentUser = 0x80000001u,
    LocalMachine = 0x80000002u,
    Users = 0x80000003u,
};

class Registry {
public:
    static constexpr const char* Organisation = "Tallbacken Data AB";
    static constexpr const char* Application = "KR7_2016";
    // "Software\Tallbacken Data AB\KR7_2016", the program's key under the current user.
    static QString programKey();

    // The user's real store.
    Registry();
    // A store of its own in a folder (tests, a run that must not touch the user's settings).
    explicit Registry(const QString& folder);
    ~Registry();
    Registry(const Registry&) = delete;
    Registry& operator=(const Registry&) = delete;

    // The text of a value; nothing when the key or value is missing (or is not a text, where the store
    // knows the kinds). A text is taken up to its first zero character.
    std::optional<QString> GetRegString(RegRoot root, const QString& path, const QString& name) const;
    // Creates the key where missing and writes the text.
    void SetRegString(RegRoot root, const QString& path, const QString& name, const QString& text);
    // The 32-bit value; 0 when missing or not a number.
    std::int32_t GetRegLong(RegRoot root, const QString& path, const QString& name) const;
    void SetRegLong(RegRoot root, const QString& path, const QString& name, std::int32_t value);
    // Deletes the key with its values and everything below it; the keys above stay.
    void DeleteRegKey(RegRoot root, const QString& path);

    // What the clean-up of installed versions needs besides the above.
    bool keyExists(RegRoot root, const QString& path) const;
    QStringList subKeys(RegRoot root, const QString& path) const;
    QStringList valueNames(RegRoot root, const QString& path) const;
    bool valueExists(RegRoot root, const QString& path, const QString& name) const;
    // The value as the store keeps it (a number where the store knows one was written); invalid when
    // missing.
    QVariant rawValue(RegRoot root, const QString& path, const QString& name) const;
    void deleteValue(RegRoot root, const QString& path, const QString& name);

    // The user's temporary folder, with a closing "/"; empty when the system gives none. On Windows it is
    // the system's temporary folder, which lies in the user's own profile. Where the system's temporary
    // folder is shared by every user (/tmp), a folder made there by one user cannot be written by the
    // next, and what is put there can be read by all: there the user's own cache folder stands for it.
    static QString GetTempFolder();

    // The program's work folder for logs and scratch files: "KR7" in the temporary folder, with a
    // closing "/" (made at start-up).
    static QString TempWorkFolder();


    // Every write of a store waits for the disk; writes made while a batch is open reach the disk
    // together, when the last open batch ends.
    class Batch {
    public:
        explicit Batch(Registry& registry);
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        Registry& registry_;
    };

private:
    struct Place;
    Place place(RegRoot root, const QString& path) const;
    // After a change of the store: to the disk now, or when the open batches end.
    void written(QSettings* store);

    QString folder_;
    std::unique_ptr<QSettings> program_;
    std::unique_ptr<QSettings> others_;
    int batches_ = 0;
    bool programPending_ = false;
    bool othersPending_ = false;
};

// Moves one named value between a variable and the program's key. direction "Save" or "Read", type
// "String" or "Long", compared exactly. An unknown direction or type shows its message and changes
// nothing. Reading a value that is not there gives an empty text or 0. A text that is no number saved as
// "Long" raises TypeMismatchError.
void Transfer_One_FromTo_Reg(const QString& direction, ValueRef value, const QString& typeText,
                             const QString& valueName, Registry& registry, Prompt& prompt);

}  // namespace kr7
