// The window that explains the change between graphic input (the building drawn in the geometry
// editor) and numeric input, with the two choices as buttons. The change itself is not made here.
#pragma once

#include <QDialog>

#include <functional>

namespace kr7 {

class Language;

class SelectNumOrGraph : public QDialog {
public:
    // graphicMode tells whether the building data come from the drawing.
    SelectNumOrGraph(Language& language, std::function<bool()> graphicMode, QWidget* parent = nullptr);

    // Sets the texts for the current input mode and shows the window (not modal).
    void Show();
    void Load();

private:
    Language& language_;
    std::function<bool()> graphicMode_;
};

}  // namespace kr7
