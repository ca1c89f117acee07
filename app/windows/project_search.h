// The project search window SökProjekt: a file browser for finding a project among many project files.
// For the file picked it shows what identifies the project without opening it (version, file date, who
// saved it, the ten identification texts, climate file and site). It opens nothing and changes nothing
// in the open project.
#pragma once

#include <QString>
#include <QWidget>

#include <array>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QRadioButton;

namespace kr7 {

class ProjectFilePreview;
class Prompt;
class Texts;

class SökProjekt : public QWidget {
    Q_OBJECT
public:
    // projectFolder: the folder table's project folder, where the browsing starts when it exists.
    SökProjekt(const Texts& texts, Prompt& prompt, ProjectFilePreview& preview, QString projectFolder,
               QWidget* parent = nullptr);

    // Translates the window, sets the mask "*.kr7" and goes to the project folder.
    void Form_Load();
    // The folder whose files are listed.
    void setFolder(const QString& folder);
    QString folder() const { return folder_; }
    // The preview of a file of the listed folder.
    void File1_Click(const QString& fileName);

    // The built-in site of a file older than 200201, by its number; empty for an unknown number.
    static QString oldSiteName(int number);

private:
    void applyPattern();
    void fillFolders();
    void fillFiles();

    const Texts& texts_;
    Prompt& prompt_;
    ProjectFilePreview& preview_;
    QString projectFolder_;
    QString folder_;
    QComboBox* Drive1;
    QLineEdit* DirPath;
    QListWidget* Dir1;
    QListWidget* File1;
    QLineEdit* Pattern;
    QRadioButton* PatternIsKr7;
    QRadioButton* PatternIsAll;
    QLabel* MainVersion;
    QLabel* PartVersion;
    QLabel* Datum;
    QLabel* CreatorName;
    std::array<QLabel*, 10> beskriv{};
    QLabel* ClimateFilename;
    QLabel* Actklimatort;
    QPushButton* Cancel;
};

}  // namespace kr7
