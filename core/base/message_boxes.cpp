#include "core/base/message_boxes.h"

namespace kr7 {

std::int16_t MessageBoxes::OkForm(const QString& question, bool offerNoCheck)
{
    QStringList buttons{texts_.Strings(TextYes), texts_.Strings(TextNo)};
    if (offerNoCheck)
        buttons << texts_.Strings(TextNoMoreChecks);
    switch (prompt_.choose(question, buttons, Icon::Question)) {
    case 0: BoxAnswer = BoxAnswers::Yes; break;
    case 2: BoxAnswer = BoxAnswers::NoMoreChecks; break;
    default: BoxAnswer = BoxAnswers::No; break;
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
