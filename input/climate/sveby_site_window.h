// sel_ort_sveby: the choice of a place of the Sveby climate package. The places are listed
// alphabetically or from south to north and shown on a map of Sweden coloured by building-regulation
// climate zone; the user picks the place and whether its typical-year file or its test-year 2015 file is
// used. OK stores the choice in the project, switches the temperature correction off, reads the climate,
// sets the climate zone of the place, marks the project as changed and recalculates it.
#pragma once

#include "core/ui/form_translation.h"
#include "input/climate/climate_window_context.h"

#include <QColor>
#include <QDialog>

#include <vector>

class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace kr7 {

class ClimateMap;
class SVEBY16_DataClass;

class SelOrtSveby : public QDialog, public LanguageFollower {
public:
    SelOrtSveby(ClimateWindowContext& context, QWidget* parent = nullptr);
    // The package note, in the language chosen while the window is open.
    void followLanguage() override;

    // The load sequence: the package check, the list and the preselection of the project's place.
    void Form_Load();

    // The colour of a building-regulation climate zone (white for a zone outside 1..4).
    static QColor BBRCOLOR(int zone);

    // Marks the place on the map and shows its data in the frame.
    void Drawdot(int place);
    void DrawSvebyMap();
    void List_Click(int index);
    // The pointer over the map at a point in degrees (east positive).
    void mapMoved(double longitude, double latitude);
    void mapPressed(double longitude, double latitude);
    void mapLeft();

    void ok();
    void cancel() { reject(); }

    // The place of each list row, and the row of each place (0-based; -1 none).
    const std::vector<int>& rowPlace() const { return rowPlace_; }
    int selectedPlace() const;
    bool testYearAvailable() const { return testYear_; }

    QListWidget* Ortlista = nullptr;
    ClimateMap* Karta = nullptr;
    QLabel* Show_site = nullptr;

protected:
    // Every activation makes the window the main window's current window again.
    bool event(QEvent* event) override;

private:
    void noTestYearNote();
    const SVEBY16_DataClass& table() const;
    int rowOf(int place) const;
    void showSelected();
    void ColourClimateTypeFrame(bool testYear);

    ClimateWindowContext& ctx_;
    std::vector<int> rowPlace_;
    bool testYear_ = true;
    bool filling_ = false;

    QRadioButton* List_0 = nullptr;
    QRadioButton* List_1 = nullptr;
    QGroupBox* Klimatfilstyp_frame = nullptr;
    QRadioButton* ClimateTypeOption_0 = nullptr;
    QRadioButton* ClimateTypeOption_1 = nullptr;
    QGroupBox* VOrtF = nullptr;
    QLabel* OrtNamnet = nullptr;
    QLabel* Lan = nullptr;
    QLabel* BBR = nullptr;
    QLabel* LatLong = nullptr;
    QLabel* FileN = nullptr;
    QLabel* Label4_2 = nullptr;
    QGroupBox* SVEBY2015_PictureDoc = nullptr;
    QLabel* SVEBY2015_WText = nullptr;
};

// True when the climate folder holds the test-year 2015 package (hour files in "sveby15").
bool HasSvebyTestYear(const QString& climateFolder);

}  // namespace kr7
