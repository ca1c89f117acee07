// Sel_ort_Added: points at a source of climate data the user has added: the files of a folder, or the
// Excel workbooks (.xlsx) of the chosen folder, which stand for the workbooks open in Excel. It lists the
// folder's files or workbooks, shows the whole name of the entry under the pointer, lets the user give the
// added climate a position by taking that of a place of the standard-climate table, and on OK keeps the
// source and the folder in the settings for the rest of the run. It changes neither the project's climate
// nor any file and starts no calculation.
#pragma once

#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QTimer;

namespace kr7 {

class ProgramSettings;
class Prompt;
class SVEBY16_DataClass;
class Texts;

class SelOrtAdded : public QWidget {
public:
    SelOrtAdded(ProgramSettings& settings, const SVEBY16_DataClass& places, const Texts& texts, Prompt& prompt,
                QWidget* parent = nullptr);

    // The folder chooser (title, starting folder); nothing when the user cancels.
    std::function<std::optional<QString>(const QString&, const QString&)> chooseFolder;

    // Each opening: the source and the folder the settings hold.
    void Form_Load();
    // The folder's files, for the folder source only.
    void Dir_TextBox_Change();
    // Shows the controls and the list of the chosen source.
    void Source_Option_Click();
    // Shows the whole name of the entry at height y (list coordinates) over the list.
    void Filer_ListBox_MouseMove(int y);
    void ok();

    bool eventFilter(QObject* watched, QEvent* event) override;

    QRadioButton* Source_Option[2] = {};
    QLineEdit* Dir_TextBox = nullptr;
    QLabel* Dir_Label = nullptr;
    QPushButton* SelectDirectory = nullptr;
    QLabel* Filer_Label = nullptr;
    QListWidget* Filer_ListBox = nullptr;
    QLineEdit* Filename_Full = nullptr;
    QTimer* Timer = nullptr;
    QLineEdit* Lat_TextBox = nullptr;
    QLineEdit* Long_TextBox = nullptr;
    QLineEdit* RefSite_TextBox = nullptr;
    QPushButton* FetchRef = nullptr;
    QStackedWidget* pages = nullptr;
    QListWidget* FetchStandardRef_List = nullptr;
    QPushButton* FetchStandardRef_Ok = nullptr;

private:
    ProgramSettings& settings_;
    const SVEBY16_DataClass& places_;
    const Texts& texts_;
    Prompt& prompt_;
};

}  // namespace kr7
