/*
 * Both typing checks end in one routine, which lets the number reader question the user through an
 * adapter around the box, then judges the text the box holds afterwards.
 */
#include "core/ui/line_edit_input.h"

#include "core/numbers/regional.h"


namespace kr7 {

DecimalSigns DecimalSignsOfLocale(const QLocale& locale)
{
    DecimalSigns signs;
    signs.SDECIMAL = locale.decimalPoint();
    // A locale with "," gets "." as the other sign and the reverse; with any third sign
    // SDECIMALINV keeps its initial value.
    if (signs.SDECIMAL == QStringLiteral(","))
        signs.SDECIMALINV = QStringLiteral(".");
    else if (signs.SDECIMAL == QStringLiteral("."))
        signs.SDECIMALINV = QStringLiteral(",");
    signs.STHOUSAND = locale.groupSeparator();
    signs.SMONDECIMALSEP = locale.decimalPoint();
    signs.SMONTHOUSANDSEP = locale.groupSeparator();
    return signs;
}

bool AskDecimalSignWhileTyping(QLineEdit& box, Prompt& prompt, const Texts& texts, const QLocale& locale)
{
    return AskDecimalSignWhileTyping(box, prompt, texts, DecimalSignsOfLocale(locale), locale);
}

bool AskDecimalSignWhileTyping(QLineEdit& box, Prompt& prompt, const Texts& texts, const DecimalSigns& signs,
                               const QLocale& locale)
{
    static const char* const Asking = "kr7AskingDecimalSign";
    // setText emits textChanged at once, so a handler connected to it can re-enter here for this
    // box before the outer call ends.
    if (box.property(Asking).toBool())
        return false;
    box.setProperty(Asking, true);
    LineEditInput input(box);
    NumValueOfTextBox(input, prompt, texts, signs, false, locale);
    box.setProperty(Asking, false);
    // Read after the question, because a Yes has rewritten the box.
    const QString text = box.text();
    return text.isEmpty() || IsNumericRegional(text, locale);
}

}  // namespace kr7
