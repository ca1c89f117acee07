// A small language table for the window tests: text n is what the test put in, else "<n>".
#pragma once

#include "core/base/texts.h"

#include <QMap>

namespace kr7::testing {

class MapTexts : public Texts {
public:
    MapTexts() = default;
    MapTexts(std::initializer_list<std::pair<const int, QString>> texts) : texts_(texts) {}
    QString Strings(int n) const override
    {
        return texts_.contains(n) ? texts_.value(n) : QStringLiteral("<%1>").arg(n);
    }
    void set(int n, const QString& text) { texts_[n] = text; }

private:
    QMap<int, QString> texts_;
};

}  // namespace kr7::testing
