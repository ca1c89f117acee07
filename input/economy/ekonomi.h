// The economy window: the current building's energy prices, real price changes, maintenance,
// investment, interest and period, its yearly energies, costs and present values, and, in compare mode,
// the stored reference object under its four locks with the difference (reference minus current object)
// and the payback time. "Använd som referensobjekt" captures the current object as the reference. The
// window works on copies of the project's economy records; OK stores them in one step, Cancel and the
// close box store nothing.
#pragma once

#include "core/ui/number_fields.h"
#include "economy/ekonomi_calc.h"
#include "model/project/project_model.h"

#include <QDialog>

#include <array>
#include <functional>
#include <optional>

class QCheckBox;
class QFrame;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QStackedWidget;

namespace kr7 {

class PrintEngine;
class ProgramSettings;
class Prompt;
class Texts;
struct EkonomiPrintPage;
struct SheetHeaderSource;

struct EkonomiContext {
    Prompt& prompt;
    const Texts& texts;
    ProgramSettings& settings;
    std::function<ProjectModel&()> project;
    // The year of the last calculation; none before the first.
    std::function<std::optional<EconomyYear>()> year;
    // The day type whose yearly cooling factor decides whether cooling is shown.
    std::function<std::int16_t()> dayType;
    // After OK has stored records other than the project held: mark the project changed, refresh the
    // program's economies.
    std::function<void()> stored;
    // The price window's OK: the results window takes a new result set when it next shows data.
    std::function<void()> resultPending;
    // The print of the comparison: the program's print engine and the sheet header's source.
    PrintEngine* printEngine = nullptr;
    std::function<SheetHeaderSource()> header;
};

class Ekonomi : public QDialog {
    Q_OBJECT
public:
    explicit Ekonomi(EkonomiContext context, QWidget* parent = nullptr);

    // Fills the window afresh from the stored records and works out its figures.
    void Form_Activate();
    // Works out and shows every figure from the fields, the reference copy and the year.
    void Calc();
    // "Använd som referensobjekt".
    void Lockit_Click();
    void Ok_Click();
    void cancel_Click();
    // Shows the help text of help button `index`.
    void help_Click(int index);
    // The compare mode of the box "Jämför med referensobjekt".
    void ShowAll_Apply();
    // "Skriv ut": prints the comparison as the window shows it.
    void Skrivut_Click();
    // The printed page: the texts the window shows, the reference copy and their differences.
    EkonomiPrintPage printPage() const;

    const RefKalkylRecord& refCopy() const { return RefCopy; }
    const EkonomiFigures& figures() const { return figures_; }

protected:
    // The window takes the size of its compare mode once it is shown with its final fonts.
    void showEvent(QShowEvent* event) override;

private:
    QLabel* label(const QString& name, int text = 0);
    QLabel* value(const QString& name);
    QLineEdit* input(const QString& name);
    QPushButton* helpButton(int index);
    QWidget* buildCurrentPanel();
    QWidget* buildReferencePanel();
    QWidget* buildResultPanel();
    void setUnitCaptions();
    void showCurrentCooling(bool show);
    void showReferenceCooling(bool show);
    EkonomiInputs inputs() const;
    bool coolFactorIsOne() const;
    QString text(float v) const;
    QString shown(const QString& name) const;
    QWidget* find(const QString& name) const;

    EkonomiContext c_;
    NumberFields fields_;
    RefKalkylRecord RefCopy;
    QString refComment_;
    std::array<float, 4> PriceValue{};
    std::array<float, 4> ChangeValue{};
    float investment_ = 0, interest_ = 0, period_ = 0, maintenance_ = 0;
    EkonomiFigures figures_;
    bool filling_ = false;
    // The price window's central prices hold in every window: the current object is priced at them and
    // its price fields are locked (the prices are changed in the price window only).
    bool pricesShared_ = false;

    QStackedWidget* panels_ = nullptr;
    QWidget* Primärpic = nullptr;
    QWidget* RefPic = nullptr;
    QWidget* Picture3 = nullptr;
    QFrame* Helpruta = nullptr;
    QLabel* Helptext = nullptr;
    QCheckBox* ShowAll = nullptr;
    QCheckBox* pcolor = nullptr;
    QCheckBox* kyla = nullptr;
    QCheckBox* prisfix = nullptr;
    QCheckBox* rentfix = nullptr;
    QCheckBox* periodfix = nullptr;
    QCheckBox* Ökningsfix = nullptr;
    QPushButton* showref = nullptr;
    QPushButton* Lockit = nullptr;
    QPlainTextEdit* Komentarstext[2] = {nullptr, nullptr};
    std::array<QLineEdit*, 3> EnergyCost{};
    std::array<QLineEdit*, 4> Energiprisökning{};
    QLineEdit* kostnadt = nullptr;
    QLineEdit* InvestCost = nullptr;
    QLineEdit* Kalkylränta = nullptr;
    QLineEdit* Kalkylperiod = nullptr;
};

}  // namespace kr7
