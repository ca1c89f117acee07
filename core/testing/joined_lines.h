// Texts as a page prints them, read whole where a text was broken into lines to keep a size that reads.
#pragma once

#include <QString>
#include <QStringList>

namespace kr7::testing {

// The texts, and beside them every run of up to four consecutive ones joined with blanks.
inline QStringList WithLinesJoined(const QStringList& texts)
{
    QStringList all = texts;
    for (qsizetype i = 0; i < texts.size(); ++i) {
        QString joined = texts[i];
        for (qsizetype j = i + 1; j < texts.size() && j < i + 4; ++j)
            all << (joined += QLatin1Char(' ') + texts[j]);
    }
    return all;
}

}  // namespace kr7::testing
