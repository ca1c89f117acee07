// The facade list of the simple building input: the number of facades and one line per facade,
// "Fasad nr n: name"; "Ändra" opens the chosen facade's own window. Adding and removing facades is not
// offered (the building has its four); OK and Cancel close the list.
#pragma once

#include <QDialog>

#include <functional>

class QListWidget;
class QPushButton;

namespace kr7 {

class Texts;
namespace envelope {
class Walls_Class;
}

class Walls : public QDialog {
public:
    // edit opens the facade numbered 1..NrOfWall.
    Walls(envelope::Walls_Class& facades, const Texts& texts, std::function<void(int wallNr)> edit,
          QWidget* parent = nullptr);

    // The facade opened last (list position + 1).
    int SelectedIndex = 0;
    void Facade_Edit_Click();

private:
    std::function<void(int)> edit_;
    QListWidget* list_ = nullptr;
    QPushButton* edit_button_ = nullptr;
    QPushButton* remove_ = nullptr;
};

}  // namespace kr7
