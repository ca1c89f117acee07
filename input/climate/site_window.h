// The two site windows: sel_ort, with its maps of Sweden and Estonia, and sel_ort_int, without maps and
// with a temperature correction of the whole climate. Both list the six older sites or the climate files
// of the climate folder (SitePlaceTable), show the chosen place in a panel and, on OK, read the chosen
// climate into the project, set the regulation climate zone, mark the project as changed and
// recalculate it. Each opening rebuilds the list and preselects the project's current place; nothing
// reaches the project before OK.
#pragma once

#include "input/climate/climate_window_context.h"
#include "model/climate/site_places.h"

#include <QDialog>

#include <functional>

#include <vector>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLayout;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace kr7 {

class ClimateMap;
class NumberFields;

class SiteWindowBase : public QDialog {
public:
    // Rebuilds the list and shows the window modally. Returns false when the climate folder is missing
    // (the window then tells so and does not open).
    bool openModal();

    // The OK and Cancel handlers.
    void ok();
    void cancel() { reject(); }

    int ChosenPlace = 0;     // place index shown; -1 after a map click that found no place
    QString ChosenName;
    int CurrentPlace = -1;   // the project's current place in the table
    const SitePlaceTable& table() const { return table_; }
    const std::vector<int>& rowPlace() const { return rowPlace_; }
    // The row of a place index, -1 when it is not listed.
    int rowOf(int place) const;

    // Fills the table and the list and selects the project's current place: what each opening does.
    // False when the climate folder is missing or empty (after the message).
    bool FillPlaceList();
    void RefillPlaceList();

    // Opens the other site window instead (the buttons "nompa" and "Wievmap").
    std::function<void()> switchToOther;

protected:
    SiteWindowBase(ClimateWindowContext& context, const char* name, QWidget* parent);

    // Builds the list, the two check boxes and the place panel into the column given.
    QWidget* makeListColumn();
    QWidget* makePanel();
    QPushButton* button(const QString& name, int textNumber);
    // A "?" button that shows the help text given.
    QPushButton* helpButton(const QString& name, int helpText);
    // The help, switch, OK and Cancel row under the window's own part `top`, with their handlers.
    void placeButtons(QLayout* top, const QString& switchName, int switchTag);

    // The shown place changed (list click or preselection).
    virtual void placeShown() {}
    // The check box of the older sites changed the list.
    virtual void listRefilled() {}
    // After the user switched between the older and the newer climate files.
    virtual void olderFilesClicked() { listRefilled(); }
    // The window's own inputs on OK: checked before anything is stored (false: refused, the window
    // stays open), stored once the site has been read (true: the project changed).
    virtual bool checkInputs() { return true; }
    virtual bool storeInputs() { return false; }
    virtual QString changeText() const = 0;
    // Whether OK hands the result to the results window for its column; the corrected window leaves
    // the result waiting for the next input window that does.
    virtual bool reselectsResult() const { return true; }
    // Whether OK reads the shown place's climate again and recalculates even when it is the site the
    // project has, unchanged.
    virtual bool readsShownPlaceAgain() const { return false; }

    void ShowPlace();
    void showEvent(QShowEvent* event) override;

    ClimateWindowContext& ctx_;
    SitePlaceTable table_;
    std::vector<int> rowPlace_;
    bool filling_ = false;

    QListWidget* Ortlista = nullptr;
    QCheckBox* Läge = nullptr;
    QCheckBox* BBRZon = nullptr;
    QGroupBox* VOrtF = nullptr;
    QLabel* OrtNamnet = nullptr;
    QLineEdit* IdNr = nullptr;
    QLineEdit* latb = nullptr;
    QLineEdit* longb = nullptr;
    QLineEdit* tempb = nullptr;
    QLabel* beslrivb = nullptr;
};

// sel_ort: the site window with the maps.
class SelOrt : public SiteWindowBase {
public:
    explicit SelOrt(ClimateWindowContext& context, QWidget* parent = nullptr);

    // A press on a map at a point in degrees (east positive): the nearest listed place within 10 degrees.
    void mapPressed(double longitude, double latitude);
    void mapMoved(double longitude, double latitude, bool sweden);

    ClimateMap* Karta = nullptr;
    ClimateMap* Estonia = nullptr;

protected:
    void placeShown() override;
    void listRefilled() override;
    void olderFilesClicked() override;
    QString changeText() const override { return QStringLiteral("Val av ort"); }

private:
    void DrawPlaceDots(ClimateMap& map, int highlighted);
    QLabel* MyLo = nullptr;
    QLabel* myLa = nullptr;
};

// sel_ort_int: the site window with the temperature correction.
class SelOrtInt : public SiteWindowBase {
public:
    explicit SelOrtInt(ClimateWindowContext& context, QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;
    bool checkInputs() override;
    bool storeInputs() override;
    QString changeText() const override { return QStringLiteral("Ortval"); }
    bool reselectsResult() const override { return false; }
    // This window shows the project's place as soon as it is active, and OK takes a shown place as a
    // choice: the climate is read again and the project recalculated.
    bool readsShownPlaceAgain() const override { return true; }

private:
    QCheckBox* Specialeclimate = nullptr;
    QLineEdit* SpecialeclimateVal = nullptr;
    NumberFields* fields_ = nullptr;
    double correction_ = 0;  // the field's value until OK
};

}  // namespace kr7
