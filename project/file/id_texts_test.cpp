#include "project/file/id_texts.h"

#include "core/testing/shipped_language.h"
#include "model/project/project_model.h"

#include <gtest/gtest.h>

namespace kr7 {
namespace {

// A text that is its field's own name, in the language in force or in either shipped language (a file
// made in the other language), is no text of the project; every other text stays as it is, also the name
// of another field.
TEST(IdTexts, TheNamesOfTheFieldsAreNoTextsOfTheProject)
{
    for (const char* file : {"Svenska.cod", "English.cod"}) {
        SCOPED_TRACE(file);
        testing::ShippedLanguageTable language(QString::fromLatin1(file));
        ASSERT_TRUE(language.loaded());
        ProjectModel m;
        for (int k = 0; k <= 10; ++k)
            m.bs.Bs_beskriv(k) = IdFieldName(k, language.texts());
        m.bs.Bs_beskriv(1) = QStringLiteral("Kv. Tallen");
        m.bs.Bs_beskriv(2) = QStringLiteral("Kunder ");       // the Swedish name, with a blank
        m.bs.Bs_beskriv(3) = QStringLiteral("Customer ref."); // the English name
        m.bs.Bs_beskriv(4) = IdFieldName(3, language.texts());  // another field's name
        ClearFieldNamesFromIdTexts(m, language.texts());
        EXPECT_EQ(m.bs.Bs_beskriv(1), QStringLiteral("Kv. Tallen"));
        EXPECT_EQ(m.bs.Bs_beskriv(4), IdFieldName(3, language.texts()));
        for (int k : {0, 2, 3, 5, 6, 7, 8, 9, 10})
            EXPECT_TRUE(m.bs.Bs_beskriv(k).isEmpty()) << k << " " << m.bs.Bs_beskriv(k).toStdString();
    }
}

}  // namespace
}  // namespace kr7
