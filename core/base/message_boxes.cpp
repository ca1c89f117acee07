/*
 * Turns the button index that Prompt returns into the BoxAnswer values, with captions from the
 * language texts. OkForm and MesForm write BoxAnswer, while the help boxes leave it alone.
 */
#include "core/base/message_boxes.h"

namespace kr7 {

std::int16_t MessageBoxes::OkForm(const QString& question, bool offerNoCheck, const QString& disabledThird)
{
    QStringList buttons{texts_.Strings(TextYes), texts_.Strings(TextNo)};
    int disabled = -1;
    // A caption of its own takes precedence over offerNoCheck, so there are never more than three
    // buttons and index 2 is the third in both cases.
    if (!disabledThird.isEmpty()) {
        buttons << disabledThird;
        disabled = 2;
    } else if (offerNoCheck) {
        buttons << texts_.Strings(TextNoMoreChecks);
    }
    switch (prompt_.question(question, buttons, disabled)) {
    case 0: BoxAnswer = BoxAnswers::Yes; break;
    case 1: BoxAnswer = BoxAnswers::No; break;
    case 2: BoxAnswer = BoxAnswers::NoMoreChecks; break;
    default: break;  // closed without a button: the last answer stands
    }
    return BoxAnswer;
}

void MessageBoxes::MesForm(const QString& heading, const QString& warning)
{
    prompt_.warning(heading, warning, texts_.Strings(TextCancel));
    BoxAnswer = BoxAnswers::No;
}

void MessageBoxes::ShowInfobox(Prompt& prompt, const Texts& texts, const QString& help)
{
    const QString information = texts.Strings(TextInformation);
    // The heading and the frame title are the same text; the caption stays empty.
    prompt.help({help, information, information, texts.Strings(TextCancel), {}});
}

void MessageBoxes::ShowModalHelp(Prompt& prompt, const Texts& texts, const QString& help)
{
    // Headed by the main window's active child window; no heading when there is none.
    const std::function<QString()>& child = ActiveChildCaption();
    // Calling an empty std::function throws, so it is tested first.
    prompt.modalHelp({help, child ? child() : QString(), texts.Strings(TextInformation), texts.Strings(TextCancel), {}});
}

std::function<QString()>& MessageBoxes::ActiveChildCaption()
{
    // One function for the whole program, returned by reference so that it can be set by
    // assignment.
    static std::function<QString()> caption;
    return caption;
}

}  // namespace kr7
