// The two ground windows of the construction window: the slab-on-ground window Kon_base ("Platta mot
// mark") and the ground construction window Kon_base_2 ("Grundkonstruktion"), which the marker file
// "Exploreing_kr7.txt" in the program folder chooses instead. Both describe the slab on ground, the
// basement walls above and below ground, the basement as a zone of its own and floor heating in the
// slab. They edit a private copy (Sheild) of the construction window's envelope: the two settings
// frames store every edit into it at once, the main area's fields are stored by OK, which then hands
// the copy and the ground's derived values back to the construction window in one step. Cancel and the
// title bar's close drop the copy.
#pragma once

#include "core/ui/form_translation.h"

#include "core/ui/number_fields.h"
#include "model/envelope/building_sheild.h"
#include "model/envelope/ground_input.h"
#include "model/envelope/um_class.h"

#include <QDialog>

#include <functional>
#include <utility>

class QCheckBox;
class QComboBox;
class QFrame;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QWidget;

namespace kr7 {

class PictureBox;
class Prompt;
class Texts;
struct ConstructionWorkingCopy;

// The name of the marker file, and whether it stands in the program folder (any letter case).
inline constexpr const char* ExploringMarkerFile = "Exploreing_kr7.txt";
bool ExploringMarkerExists(const QString& programFolder);

struct GroundHooks {
    // The lowest and highest outdoor-temperature class of the climate for day part 0..2.
    std::function<std::pair<int, int>(int dayPart)> classRange;
    // True while the marker file stands in the program folder (asked each time it matters).
    std::function<bool()> exploring;
    // OK handed the ground back; `changed` when the ground differs from what the window received.
    std::function<void(bool changed)> confirmed;
    // The window closed, by OK or otherwise.
    std::function<void()> closed;
    // The slab-on-ground U-value calculator; its result goes to the receiver.
    std::function<void(std::function<void(const QString& uValue)> receiver)> slabCalculator;
    // Opens the thermal-bridge window for this window on its own copy of the thermal bridges; accepted
    // runs when that window's OK handed the copy back.
    std::function<void(QWidget& caller, envelope::UmClass& bridges, std::function<void()> accepted)> thermalBridges;
    // OK names what it changes among the last actions of the program backup (the action's key text).
    std::function<void(const QString& action)> recordAction;
    // The window opens over the middle of the main window.
    std::function<void(QWidget& window)> centerInMain;
    // The floor-heating switch puts the window over the middle of the main window across only.
    std::function<void(QWidget& window)> centerAcrossMain;
};

class GroundWindow : public QDialog, public LanguageFollower {
public:
    ~GroundWindow() override;

    // Loads the window from the construction window's working copy and shows it.
    void Show();

    // The settings frames: 0 floor heating, 1 basement.
    void StoreData(int index);
    void StoreHits(int index, int week, int day);
    void SetLists(int index);
    void TimeSelector_Click(int index);
    void SetFrame(int index, int week, int day);
    void SetFloorHeatFrame(int week, int day);
    void SetBasementFrame(int week, int day);
    void Draw_BasementTemp();
    void Draw_FloorHeat();
    // Shows the main area (0) or a settings frame (1 floor heating, 2 basement) as the "Ok" of that
    // frame or its settings button do.
    void showPanel(int panel);

    // A U-value worked out by the slab U-value calculator for the field of the button that opened it:
    // 0 the slab, 1 the basement walls below ground.
    void SetCalculatedUValue(int senderIndex, const QString& text);

    // OK of the main area: checks, stores and hands back; stays open when a field is refused.
    void ok();
    void reject() override;

    envelope::BuildingSheild_Class Sheild;
    bool Ready = false;
    int Week_Old = 0, Day_Old = 0;

protected:
    GroundWindow(bool withBasementSlab, ConstructionWorkingCopy& copy, Prompt& prompt, const Texts& texts,
                 GroundHooks hooks, QWidget* parent);
    // Builds the frames around the main area that the window builds into `main`.
    void build(QWidget* main);
    // The basement switch of the load, where the window has one: after the floor heating's period list,
    // before the basement's own zone.
    virtual void loadBasementSwitch() {}
    // The window's own part of the load, after the frames and switches were set.
    virtual void loadMainArea() = 0;
    // The entries of the main area; called after every field was accepted.
    virtual envelope::GroundEntries entries() const = 0;
    // Before the basement frame closes.
    virtual void basementFrameClosing() {}
    virtual void applyMarker(bool exploring) = 0;

    QLineEdit* numberBox(QWidget* parent, int index);
    QPushButton* helpButton(QWidget* parent, int index, int text);
    QPushButton* uvalueButton(QWidget* parent, int index);
    QPushButton* bridgesButton(QWidget* parent);
    // The floor-heating switch moved.
    virtual void floorHeatShown(bool) {}
    void help(int text);
    void help(const QString& text);
    float mainValue(int index) const;
    bool exploring() const { return hooks_.exploring && hooks_.exploring(); }
    // The floor-heating and basement-zone switches of the main area.
    void floorHeatSwitch();
    void basementZoneSwitch();
    void floorHeatFrameOpening();
    void basementFrameOpening();
    // The construction window's working values of the ground.
    envelope::GroundWorkingValues workingValues();

    ConstructionWorkingCopy& copy_;
    Prompt& prompt_;
    const Texts& texts_;
    GroundHooks hooks_;
    NumberFields mainFields_;
    NumberFields frameFields_;
    // The ground as the window received it, for the change test of OK.
    envelope::BaseOfBuilding_Class loaded_;
    const bool withBasementSlab_;

    QLineEdit* bvarde_[9] = {};
    QCheckBox* FloorHeatEnabled_ = nullptr;
    QPushButton* FloorheatSettings_ = nullptr;
    QCheckBox* BasementZon_ = nullptr;
    QPushButton* BasementSettings_ = nullptr;
    QPushButton* ask_[14] = {};
    QPushButton* CooldbrigeChange_ = nullptr;
    // The thermal bridges as this window's thermal-bridge window left them; they go into the working
    // copy with this window's OK.
    envelope::UmClass LocalCooldbrige_;
    bool bridgesChanged_ = false;

private:
    QWidget* buildFloorHeatFrame();
    QWidget* buildBasementFrame();
    QLineEdit* frameBox(QWidget* parent, const QString& name, int nameText, double min, double max,
                        std::function<float&()> value);
    // The period boxes, the list and the OK of frame `index` in its last row; gives the OK.
    QPushButton* periodRow(QGridLayout& grid, int row, QWidget* frame, int index, QWidget* help);
    // The period the frames show (1, 1 before the first filling).
    envelope::Period shownPeriod() const;
    void differentClicked(int index, bool day);
    void fillFrameBox(QLineEdit* box, double value);
    std::optional<float> frameValue(const QLineEdit* box) const;
    void close(bool confirmed);
    void translate();
    void followLanguage() override { translate(); }
    bool event(QEvent* e) override;

    QStackedWidget* stack_ = nullptr;
    bool closing_ = false;
    bool differentReentry_ = false;

    // The floor-heating frame.
    QLabel* Info_ = nullptr;
    QLineEdit* FloorTemp_High_ = nullptr;
    QLineEdit* FloorTemp_Low_ = nullptr;
    QCheckBox* FloorTemp_HighAuto_ = nullptr;
    QCheckBox* Cooling_ = nullptr;
    QCheckBox* AutoTemp_ = nullptr;
    QLineEdit* FloorVal_[4] = {};
    QLabel* AreaLabel9_ = nullptr;
    PictureBox* AutoTempPicture_ = nullptr;
    QLabel* LineInfo_[3] = {};
    QFrame* Line5_ = nullptr;
    QFrame* Line6_ = nullptr;
    QLabel* La_[8] = {};
    // The basement frame.
    QLineEdit* BasmentTemp_High_ = nullptr;
    QLineEdit* BasmentTemp_Low_ = nullptr;
    QLineEdit* BaseVal_[8] = {};
    QCheckBox* GroundSlabAuto_ = nullptr;
    PictureBox* BasementTemp_Picture_ = nullptr;
    // Both frames (index 0 floor heating, 1 basement).
    QLineEdit* OutDoorTemp_High_[2] = {};
    QLineEdit* OutDoorTemp_Low_[2] = {};
    QCheckBox* Different_Day_[2] = {};
    QCheckBox* Different_Week_[2] = {};
    QComboBox* TimeSelector_[2] = {};
    QLabel* WHEN_[2] = {};
};

// The slab-on-ground window "Platta mot mark".
class Kon_base : public GroundWindow {
public:
    Kon_base(ConstructionWorkingCopy& copy, Prompt& prompt, const Texts& texts, GroundHooks hooks,
             QWidget* parent = nullptr);

private:
    void loadBasementSwitch() override;
    void loadMainArea() override;
    envelope::GroundEntries entries() const override;
    void applyMarker(bool exploring) override;
    void basementSwitch();
    void floorHeatShown(bool on) override;
    // A section of the building on its slab, with the floor heating as a red line in the slab.
    QWidget* buildSection(QWidget* parent);

    QCheckBox* BasementEnabled_ = nullptr;
    QGroupBox* CellarWallFrame_ = nullptr;
    QWidget* section_ = nullptr;
    QFrame* FloorHeatLine_ = nullptr;
};

// The ground construction window "Grundkonstruktion": the basement walls above and below ground are two
// rows of the main area, each with its own switch.
class Kon_base_2 : public GroundWindow {
public:
    Kon_base_2(ConstructionWorkingCopy& copy, Prompt& prompt, const Texts& texts, GroundHooks hooks,
               QWidget* parent = nullptr);

private:
    void loadMainArea() override;
    envelope::GroundEntries entries() const override;
    void applyMarker(bool exploring) override;
    void basementFrameClosing() override;
    void wallSwitch(int row);

    // Switches of the walls above (0) and below (1) ground, and the rows they show.
    QCheckBox* wallSwitch_[2] = {};
    std::vector<QWidget*> wallRow_[2];
    QString SavedText[9];
};

}  // namespace kr7
