// The question and warning boxes the routines ask the user through. They keep the answer of the last
// question in BoxAnswer, in the values callers store and compare: -1 yes, 0 no or cancel, 12 no more checks.
#pragma once

#include "core/base/prompt.h"
#include "core/base/texts.h"

#include <cstdint>
#include <functional>

namespace kr7 {

namespace BoxAnswers {
inline constexpr std::int16_t Yes = -1;
inline constexpr std::int16_t No = 0;
inline constexpr std::int16_t NoMoreChecks = 12;
}  // namespace BoxAnswers

class MessageBoxes {
public:
    // Language texts of the buttons.
    static constexpr int TextYes = 2069, TextNo = 2068, TextNoMoreChecks = 2067, TextCancel = 287;

    MessageBoxes(Prompt& prompt, const Texts& texts) : prompt_(prompt), texts_(texts) {}

    // The yes/no question. With offerNoCheck a third button ends a series of checks (12); a question that
    // shows its third button under a caption of its own (disabledThird) offers it disabled. A box closed
    // without one of its buttons leaves the answer of the last box standing. Every showing waits for an
    // answer of its own.
    std::int16_t OkForm(const QString& question, bool offerNoCheck = false, const QString& disabledThird = {});
    // The warning with a single cancel button under its heading; the answer is no.
    void MesForm(const QString& heading, const QString& warning);
    // The help box of the input windows: the help text under the heading "Information", in a box that
    // leaves the windows usable while it shows; the answer stays as it was.
    void Infobox(const QString& help) { ShowInfobox(prompt_, texts_, help); }
    static void ShowInfobox(Prompt& prompt, const Texts& texts, const QString& help);
    static constexpr int TextInformation = 1816;
    // The help box of the modal windows (site, hot water, results), shown over the modal window: headed
    // by the caption of the main window's active child window, with no heading when none is open.
    static void ShowModalHelp(Prompt& prompt, const Texts& texts, const QString& help);
    // The caption of the main window's active child window, empty when there is none: the program sets
    // it while its main window lives.
    static std::function<QString()>& ActiveChildCaption();

    // The answer of the last box.
    std::int16_t BoxAnswer = BoxAnswers::No;

private:
    Prompt& prompt_;
    const Texts& texts_;
};

}  // namespace kr7
