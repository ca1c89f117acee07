#pragma once

#include "core/base/texts.h"

#include <QComboBox>

#include <initializer_list>

namespace kr7 {

// Puts the texts of the language loaded now into a list's entries, in place: the choice stays. A list
// with fewer entries than numbers takes the first ones.
inline void RenameEntries(QComboBox* list, const Texts& texts, std::initializer_list<int> numbers)
{
    int i = 0;
    for (int n : numbers) {
        if (i < list->count())
            list->setItemText(i, texts.Strings(n));
        ++i;
    }
}

}  // namespace kr7
