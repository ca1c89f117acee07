// The language files shipped beside the test programs, loaded into a language table, so that a test can
// check the text a user of either language sees.
#pragma once

#include "core/settings/language.h"

#include <QCoreApplication>
#include <QDir>
#include <QString>

#include <memory>

namespace kr7::testing {

class ShippedLanguageFolder : public LanguageParent {
public:
    std::int16_t NumericalPresentation() const override { return 0; }
    QString SCURRENCY() const override { return QStringLiteral("kr"); }
    QString LanguageFolder() const override
    {
        return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("data/Language"));
    }
};

// A language table filled from the shipped file (such as "Svenska.cod" or "English.cod"); a file that
// cannot be read leaves the placeholders, which no expected text matches.
class ShippedLanguageTable {
public:
    explicit ShippedLanguageTable(const QString& file)
    {
        language_.setParent(&folder_);
        QString name = file;
        loaded_ = language_.SetLanguage(name) == 2 && name == file;
    }
    bool loaded() const { return loaded_; }
    Language& texts() { return language_; }

private:
    ShippedLanguageFolder folder_;
    Language language_;
    bool loaded_ = false;
};

}  // namespace kr7::testing
