// The window that explains the change between graphic input (the building drawn in the geometry
// editor) and numeric input, with the two choices as buttons: the question before the change, modal.
// Convert hands the change to the program's input mode (the building command then opens the matching
// window) and closes the window.
#pragma once

#include <QDialog>

#include <functional>

namespace kr7 {

class Language;

class SelectNumOrGraph : public QDialog {
public:
    // graphicMode tells whether the building data come from the drawing.
    SelectNumOrGraph(Language& language, std::function<bool()> graphicMode, QWidget* parent = nullptr);

    // Sets the texts for the current input mode and shows the window, modal: the change asks first.
    void Show();
    void Load();
    // The change of input mode; toGraphic is true for the change to the drawing. Without it Convert
    // says that the change comes later.
    void setConvert(std::function<void(bool toGraphic)> convert);

private:
    Language& language_;
    std::function<bool()> graphicMode_;
    std::function<void(bool)> convert_;
};

}  // namespace kr7
