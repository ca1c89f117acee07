// Numbers as a user of the test's locale sees and types them. A test runs under the locale of its process
// (the test command runs the window tests under C, Swedish and English) and states a number in its plain
// form, with a point; these give the text of that locale, so that the test types what that user types and
// expects what that user sees.
#pragma once

#include <QLocale>
#include <QString>

namespace kr7::testing {

// The plain text with the locale's decimal sign in place of each point that stands before a digit:
// "12.5" is "12,5" under Swedish; the point of "m².år" stays.
inline QString InLocale(const QString& plain, const QLocale& locale = QLocale())
{
    QString text = plain;
    const QString sign = locale.decimalPoint();
    for (qsizetype i = text.size() - 2; i >= 0; --i)
        if (text[i] == u'.' && text[i + 1].isDigit())
            text.replace(i, 1, sign);
    return text;
}

inline QString InLocale(const char* plain, const QLocale& locale = QLocale())
{
    return InLocale(QString::fromUtf8(plain), locale);
}

// The same for a text grouped in thousands with commas ("1,234.5"): each comma between two digits becomes
// the locale's thousands separator ("1 234,5" under Swedish, with a no-break space).
inline QString InLocaleGrouped(const char* plain, const QLocale& locale = QLocale())
{
    QString text = InLocale(plain, locale);
    const QString group = locale.groupSeparator();
    for (qsizetype i = text.size() - 2; i >= 1; --i)
        if (text[i] == u',' && text[i - 1].isDigit() && text[i + 1].isDigit())
            text.replace(i, 1, group);
    return text;
}

// A number a window shows, read as the user of the locale reads it: the locale's decimal sign (and its
// thousands separator); 0 for a text that is no number.
inline double ShownNumber(const QString& shown, const QLocale& locale = QLocale())
{
    return locale.toDouble(shown.trimmed());
}

}  // namespace kr7::testing
