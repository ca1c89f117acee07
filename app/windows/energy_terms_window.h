// The explanation of the building's energy use: its three system boundaries (the energy bought, the
// heat- and cooling-producing units, the building itself) drawn as nested frames with their parts, and
// an explanation panel opened by the question marks beside them.
#pragma once

#include <QDialog>

#include <array>
#include <functional>

class QFrame;
class QLabel;
class QPushButton;

namespace kr7 {

class Language;
class Texts;

class DefinitationEnergyElectrical : public QDialog {
    Q_OBJECT
public:
    // Registers the window's built-in Swedish texts for the numbers the language lacks.
    explicit DefinitationEnergyElectrical(Language& texts, QWidget* parent = nullptr);

    // The question marks 0 to 9 (there is no 5).
    std::array<QPushButton*, 10> AskMe{};
    QFrame* Explain;
    QLabel* ExplainHeader;
    std::array<QLabel*, 5> ExplainText{};   // 1 to 4
    std::array<QLabel*, 5> ExplainTextH{};  // 1 to 4
    QLabel* Header;

    void AskMe_Click(int k);

private:
    const Texts& texts_;
};

// The two shorter explanations, with fixed example values and no explanations but the first ones:
// the energy for heat, cooling and electricity (`DefinitationEnergy`) and the energy for heating
// (`DefinitationEnergyHeat`), which also leads on to the other two through its buttons "Energi" and "El".
class DefinitationEnergy : public QDialog {
    Q_OBJECT
public:
    enum class Terms { Energy, Heat };
    // showOther opens the window of the other terms (the heat window's buttons): 0 energy, 1 electricity.
    DefinitationEnergy(Terms terms, const Texts& texts, std::function<void(int other)> showOther,
                       QWidget* parent = nullptr);

    // The question marks: 0 to 9 in the energy window, 0 to 5 in the heat window.
    std::array<QPushButton*, 10> AskMe{};
    QFrame* Explain;
    QLabel* ExplainHeader;
    QLabel* ExplainText;
    QLabel* Header;

    void AskMe_Click(int k);

private:
    const Texts& texts_;
};

}  // namespace kr7
