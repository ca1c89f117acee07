#include "core/base/message_boxes.h"

namespace kr7 {

std::int16_t MessageBoxes::OkForm(const QString& question, bool offerNoCheck, const QString& disabledThird)
{
    QStringList buttons{texts_.Strings(TextYes), texts_.Strings(TextNo)};
    int disabled = -1;
    if (!disabledThird.isEmpty()) {
        buttons << disabledThird;
        disabled = 2;
    } else if (offerNoCheck) {
        buttons << texts_.Strings(TextNoMoreChecks);
    }
    switch (prompt_.choose(question, buttons, Icon::Question, {}, disabled)) {
    case 0: BoxAnswer = BoxAnswers::Yes; break;
    case 1: BoxAnswer = BoxAnswers::No; break;
    case 2: BoxAnswer = BoxAnswers::NoMoreChecks; break;
    default: break;  // closed without a button: the last answer stands
    }
    return BoxAnswer;
}

void MessageBoxes::MesForm(const QString& heading, const QString& warning)
{
    prompt_.inform(warning, Icon::Exclamation, heading);
    BoxAnswer = BoxAnswers::No;
}

void MessageBoxes::ShowInfobox(Prompt& prompt, const Texts& texts, const QString& help)
{
    prompt.inform(help, Icon::Information, texts.Strings(TextInformation));
}

void MessageBoxes::ShowModalHelp(Prompt& prompt, const Texts& texts, const QString& help)
{
    const std::function<QString()>& child = ActiveChildCaption();
    const QString heading = child ? child() : QString();
    prompt.inform(help, Icon::Information, heading.isEmpty() ? texts.Strings(TextInformation) : heading);
}

std::function<QString()>& MessageBoxes::ActiveChildCaption()
{
    static std::function<QString()> caption;
    return caption;
}

}  // namespace kr7
