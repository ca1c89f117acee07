// The service-life class window (TotalAnalysAddBrukstid, "Addera en brukstid"): adds one service life in
// years with its colour to the classes of a total analysis. OK adds the class unless a class of the same
// years exists; Cancel and the close box change nothing.
//
// Controls (objectName): BrukstidLabel, BrukstiderÅrText, BrukstiderFärgText, Ok, Cancel.
#pragma once

#include <QColor>
#include <QDialog>

#include <functional>
#include <memory>
#include <optional>

class QLineEdit;
class QPushButton;

namespace kr7 {

class NumberFields;
class Prompt;
class Texts;
class TotalAnalysClass;

class TotalAnalysAddBrukstid : public QDialog {
    Q_OBJECT
public:
    // `analysis` gets the new class on OK.
    TotalAnalysAddBrukstid(TotalAnalysClass& analysis, Prompt& prompt, const Texts& texts, QWidget* parent = nullptr);
    ~TotalAnalysAddBrukstid() override;

    // The colour chooser, started on the current colour; nothing when the user cancels.
    std::function<std::optional<QColor>(const QColor&)> chooseColour;
    // Told the new class's number after OK has added it (the measure editor's list follows it).
    std::function<void(int)> added;

    QColor colour() const { return colour_; }
    void Ok_Click();

private:
    void pickColour();

    TotalAnalysClass& analysis_;
    Prompt& prompt_;
    const Texts& texts_;
    QLineEdit* years_ = nullptr;
    QPushButton* colourBox_ = nullptr;
    QColor colour_{Qt::red};
    std::unique_ptr<NumberFields> fields_;
};

// The Long colour of the classes: red in the low byte.
std::int32_t ColourValue(const QColor& c);

}  // namespace kr7
