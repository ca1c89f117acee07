// StandardClimateFiles: looks up a Swedish locality in the table of localities and postal numbers in one
// of four ways (places that refer to a climate file, all places, county and then place, postal number),
// shows its data and marks it on a map of Sweden coloured by building-regulation climate zone. A click on
// the map finds the nearest locality. The window changes nothing in the project.
#pragma once

#include "core/ui/form_translation.h"
#include "model/climate/postnr.h"

#include <QWidget>

#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;

namespace kr7 {

class ClimateMap;
class SVEBY16_DataClass;
class Texts;

class StandardClimateFiles : public QWidget, public LanguageFollower {
public:
    // infoFolder: the folder of the locality table file; places: the Sveby place table whose zones
    // colour the map (may be empty); outlinesPath: the country outlines.
    StandardClimateFiles(const QString& infoFolder, const SVEBY16_DataClass& places, const QString& outlinesPath,
                         const Texts& texts, QWidget* parent = nullptr);
    ~StandardClimateFiles() override;

    void Combo1_Click();
    void List1_Click(int index);
    void Text3_Change(int index);
    // A press on the map at a point in degrees (east positive).
    void Picture1_MouseDown(double longitude, double latitude);

    // The look-up methods and the shown locality's data in the language chosen now.
    void followLanguage() override;

    PostNr_Class& LocalityTable() { return *table_; }
    QComboBox* Combo1 = nullptr;
    QListWidget* List1[2] = {};
    QLineEdit* Text3[2] = {};
    QLabel* Label1 = nullptr;
    ClimateMap* Picture1 = nullptr;

private:
    void mark(double longitude, double latitude);
    // Label1 shows the data of locality `id` (0: the lines without a locality).
    void showInfo(std::int32_t id);

    const Texts& texts_;
    std::unique_ptr<PostNr_Class> table_;
    class ListAdapter;
    std::unique_ptr<ListAdapter> lists_[2];
    // The locality whose data Label1 shows; -1 while it shows none.
    std::int32_t shownInfo_ = -1;
};

}  // namespace kr7
