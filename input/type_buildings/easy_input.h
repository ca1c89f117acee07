// The type-building quick start: the user picks a building type of the type-building library (a
// folder of the library), one of its constructions (a stored project, with its description beside
// it), a climate site and the building's length, width and storeys; OK has the program start a new
// project from that construction on that site and scaled to those dimensions. The construction file
// stays the library's: the new project has no file until it is saved.
#pragma once

#include "core/ui/form_translation.h"
#include "core/ui/number_fields.h"
#include "model/library/type_building_summary.h"

#include <QDialog>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class QCheckBox;
class QLabel;
class QPushButton;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QWidget;

namespace kr7 {

class Prompt;
class Texts;

struct ClimateSiteEntry {
    std::int32_t number = 0;
    QString text;
};

// What OK asks the program to do.
struct TypeBuildingStart {
    QString projectFile;                 // the construction's project file
    std::optional<std::int32_t> site;    // the chosen climate site; nothing when none can be chosen
    double length = 0, width = 0, storeys = 0;
};

struct EasyInputHooks {
    // The library folder.
    std::function<QString()> libraryFolder;
    // The climate sites to offer, in order.
    std::function<std::vector<ClimateSiteEntry>()> sites;
    // Starts the project; the window closes afterwards.
    std::function<void(const TypeBuildingStart&)> start;
    // Saves the open project into the given file, leaving the project's own file name and change
    // state as they were; false when it could not be written.
    std::function<bool(const QString& path)> saveProjectAs;
    // The figures of the open project and its latest calculation; nothing when there are none.
    std::function<std::optional<TypeBuildingFigures>()> figures;
};

// True when a typed name can name a type folder or a construction of the library: not empty, not "."
// or "..", no path separator and none of the characters file systems refuse, no blank at either end.
bool IsLibraryEntryName(const QString& name);

class EasyInput : public QDialog, public LanguageFollower {
public:
    EasyInput(Prompt& prompt, const Texts& texts, EasyInputHooks hooks, QWidget* parent = nullptr);
    ~EasyInput() override;
    // The lines the window composes of language texts, in the language chosen while it is open.
    void followLanguage() override;

    // The opening steps: the dimensions back to 40 x 20 x 3, the lists afresh; then shows the window.
    void Show();
    // Rebuilds the type list and selects entry `prefered` (the first when it is out of range); the
    // number of types listed.
    int PrintAllTypes(int prefered);
    // Rebuilds the construction list of the selected type and selects entry `prefered`.
    void PrintAllConstruction(int prefered);

    void ok();

    // The change mode: the library's types and constructions are created, renamed and deleted here.
    enum ChangeModeKind { NewTypeMode = 1, RenameTypeMode, DeleteTypeMode, NewConstructionMode,
                          RenameConstructionMode, DeleteConstructionMode };
    void openChange(int mode);
    void ChangeOk_Click();
    // Writes the description in place of the file, which stays as it was unless the whole text reached
    // the disk; false after a message naming the file and the system's reason when it could not.
    bool SaveInfo(const QString& fileName);
    // Appends the figures of the open project to the description.
    void AddInfo_Click();

private:
    void build();
    void enableEditButton(const char* name, bool enabled);
    void typeChosen();
    void constructionChosen();
    void advancedChanged();
    QString library() const;
    QString selectedType() const;
    QString selectedConstruction() const;
    bool storeProject(const QString& path);

    Prompt& prompt_;
    const Texts& texts_;
    EasyInputHooks hooks_;
    NumberFields fields_;
    QStringList typeFolderPaths_;
    QStringList constrPaths_;
    std::vector<ClimateSiteEntry> sites_;
    QString currentTypePath_;
    QString currentConstrPath_;

    QListWidget* I_Type_ = nullptr;
    QListWidget* I_Constr_ = nullptr;
    QListWidget* I_Site_ = nullptr;
    QWidget* I_TypeZero_ = nullptr;
    QLabel* I_TypeZeroLabel_ = nullptr;
    QWidget* I_ConstrZer_ = nullptr;
    QLabel* I_ConstrZerLabel_ = nullptr;
    QLabel* InfoLabel_ = nullptr;
    QPlainTextEdit* I_Info_ = nullptr;
    QLineEdit* I_BuildingLength_ = nullptr;
    QLineEdit* I_BuildingWidth_ = nullptr;
    QLineEdit* I_BuildingHeight_ = nullptr;
    QWidget* NoInfoSh_ = nullptr;
    QWidget* ChangeMenu_ = nullptr;
    QLineEdit* ChangeName_ = nullptr;
    QLabel* ChangeNameLabel1_ = nullptr;
    QLabel* ChangeNameLabel2_ = nullptr;
    QPushButton* ChangeOk_ = nullptr;
    QPushButton* ChangeCancel_ = nullptr;
    QCheckBox* I_Advanced_ = nullptr;
    std::vector<QPushButton*> editButtons_;
    QPushButton* StoreInfo_ = nullptr;
    int ChangeMode_ = 0;
};

}  // namespace kr7
