// The import window: takes the building description of a workbook the user chooses (the sheet
// "BYGGNAD", or the sheet chosen in its list when the workbook has several), puts it into the open
// project and recalculates. All or nothing: a sheet with a bad cell, or a climate place that cannot be
// read, leaves the project as it was and the window open.
#pragma once

#include "output/office/workbook.h"

#include <QWidget>

#include <array>
#include <functional>
#include <memory>
#include <optional>

class QLabel;
class QListWidget;
class QRadioButton;

namespace kr7 {

class ProjectModel;
class Prompt;
class Texts;
class WindowOpeners;

struct BuildingImportContext {
    Prompt& prompt;
    const Texts& texts;
    std::function<ProjectModel&()> project;
    // The names of the standard-climate places, place 1 first.
    std::function<QStringList()> placeNames;
    // Reads the climate of the project's chosen standard-climate place; false when it could not, the
    // climate staying as it was.
    std::function<bool()> readClimate;
    // Stamps the change and recalculates the project twice in succession, under the run label given.
    std::function<void(const QString& label)> calculate;
    // Where the file choice starts.
    std::function<QString()> folder;
    QWidget* mainWindow = nullptr;
};

class ImportExcelData : public QWidget {
public:
    ImportExcelData(BuildingImportContext context, QWidget* parent = nullptr);

    // Asks for the workbook and shows what it offers; false when the user cancelled or the file could
    // not be read (said so), and the window is not to be shown.
    bool Form_Load();
    void Import_Command_Click();
    void Cancel_Click();

    const QString& fileName() const { return file_; }

private:
    BuildingImportContext c_;
    std::optional<office::Workbook> book_;
    QString file_;
    QLabel* fileLabel_ = nullptr;
    QLabel* sheetLabel_ = nullptr;
    QListWidget* sheets_ = nullptr;
    std::array<QRadioButton*, 4> options_{};

    const office::Sheet* chosenSheet();
};

class BuildingImportWindows {
public:
    explicit BuildingImportWindows(BuildingImportContext context);
    ~BuildingImportWindows();
    void open();
    ImportExcelData* window() { return window_.get(); }

private:
    BuildingImportContext c_;
    std::unique_ptr<ImportExcelData> window_;
};

// The entry "MNU_ImportExcel" opens the import.
void registerBuildingImportWindows(WindowOpeners& openers, BuildingImportWindows& windows);

}  // namespace kr7
