#include "core/base/message_boxes.h"

namespace kr7 {

std::int16_t MessageBoxes::OkForm(const QString& question, bool offerNoCheck)
{
    QStringList buttons{texts_.Strings(TextYes), texts_.Strings(TextNo)};
    if (offerNoCheck)
        buttons << texts_.Strings(TextNoMoreChecks);
    switch (prompt_.question(question, buttons)) {
    case 0: BoxAnswer = BoxAnswers::Yes; break;
    case 2: BoxAnswer = BoxAnswers::NoMoreChecks; break;
    default: BoxAnswer = BoxAnswers::No; break;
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
    prompt.help({help, information, information, texts.Strings(TextCancel), {}});
}

void MessageBoxes::ShowModalHelp(Prompt& prompt, const Texts& texts, const QString& help)
{
    // Headed by the main window's active child window; no heading when there is none.
    const std::function<QString()>& child = ActiveChildCaption();
    prompt.modalHelp({help, child ? child() : QString(), texts.Strings(TextInformation), texts.Strings(TextCancel), {}});
}

std::function<QString()>& MessageBoxes::ActiveChildCaption()
{
    static std::function<QString()> caption;
    return caption;
}

}  // namespace kr7
