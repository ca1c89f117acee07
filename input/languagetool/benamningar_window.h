// The window where the user puts words of their own in place of the words of the result categories
// (construction parts, heating, electrical and cooling units, passive solar and person heat, district
// cooling) and of eight free word pairs. Its texts are the language texts of the chosen language.
#pragma once

#include "core/ui/form_translation.h"

#include <QWidget>

#include <functional>

namespace kr7 {

class BenämningarClass;
class Prompt;
class Texts;

class BenamningarWindow : public QWidget, public LanguageFollower {
    Q_OBJECT
public:
    // renameResults: the result quantities take their names anew (after Ok); recalculate: the project
    // is calculated again (after Ok and Reset).
    BenamningarWindow(BenämningarClass& names, Prompt& prompt, const Texts& texts, std::function<void()> renameResults,
                      std::function<void()> recalculate, QWidget* parent = nullptr);

    // Shows the user's words of the list.
    void Form_Load();
    void Ok_Click();
    void Reset_Click();
    void Cancel_Click();
    // Translates the window's own texts (also after a change of language).
    void followLanguage() override;

protected:
    // Each time the window opens it shows the words as they stand.
    void showEvent(QShowEvent* event) override;

private:
    bool save();

    BenämningarClass& names_;
    Prompt& prompt_;
    const Texts& texts_;
    std::function<void()> renameResults_;
    std::function<void()> recalculate_;
};

}  // namespace kr7
