#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

namespace kr7 {

// The printed pages, the diagrams and the exports that measure text are laid out for the fonts the
// settings name (Arial above all). Where such a font is not installed, the system would pick its own
// default, wider by a tenth, and every text would be shrunk to fit its cell. So each name the layouts use
// is first looked up as itself and then as the installed font made with the same widths (the Liberation
// fonts; the set-up installs them). Called once, before the first window or page is made.
inline void useLayoutFonts()
{
    const QStringList sans{QStringLiteral("Liberation Sans"), QStringLiteral("Arimo")};
    const QStringList serif{QStringLiteral("Liberation Serif"), QStringLiteral("Tinos")};
    const QStringList mono{QStringLiteral("Liberation Mono"), QStringLiteral("Cousine")};
    for (const char* name : {"Arial", "Helvetica", "MS Sans Serif", "Microsoft Sans Serif"})
        QFont::insertSubstitutions(QString::fromLatin1(name), sans);
    for (const char* name : {"Times New Roman", "Times"})
        QFont::insertSubstitutions(QString::fromLatin1(name), serif);
    for (const char* name : {"Courier New", "Courier"})
        QFont::insertSubstitutions(QString::fromLatin1(name), mono);
}

}  // namespace kr7
