// Every visible text of the leakage factor, wall U-value and construction specification windows comes
// from the language files, in Swedish and in English, and each fits a small screen.
#include "input/construction/calc_leak_form.h"
#include "input/construction/calculate_wall.h"
#include "input/construction/construct_spec.h"

#include "core/testing/scripted_prompt.h"
#include "core/ui/form_translation.h"
#include "core/ui/test_texts.h"
#include "core/ui/test_window_texts.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace kr7 {
namespace {

TEST(ConstructionDialogTexts, EveryVisibleTextIsALanguageText)
{
    for (const char* file : {"Svenska.cod", "English.cod"}) {
        SCOPED_TRACE(file);
        testing::ShippedLanguage language{QString::fromLatin1(file)};
        ASSERT_TRUE(language.loaded());
        const Texts& texts = language.texts();
        testing::ScriptedPrompt prompt;
        envelope::KR7ArchLists lists(&texts);
        lists.setConstructNrInternt(1);
        lists.setLeakageNr(1);
        lists.Leakage(1).Name = QStringLiteral("-");
        lists.Construct(1).Name = QStringLiteral("-");
        std::vector<std::unique_ptr<QWidget>> windows;
        auto leakage = std::make_unique<CalcLeakForm>(prompt, texts, nullptr);
        leakage->start();
        windows.push_back(std::move(leakage));
        windows.push_back(std::make_unique<CalculateWall>(prompt, texts));
        auto spec = std::make_unique<ConstructSpec>(lists, prompt, texts, nullptr);
        spec->IndexToEdit = 1;
        spec->load();
        windows.push_back(std::move(spec));
        for (auto& w : windows) {
            w->show();
            QStringList unbound = testing::UnboundTexts(*w, texts);
            // Numbers and the names of the project's own descriptions are data, not texts.
            unbound.removeIf([](const QString& t) {
                const QString value = t.section(QStringLiteral(": "), -1);
                return IsNumberLikeText(value) || value == QStringLiteral("-");
            });
            EXPECT_TRUE(unbound.isEmpty()) << w->objectName().toStdString() << ": " << unbound.join(u'|').toStdString();
            EXPECT_LE(w->minimumSizeHint().width(), 1366) << w->objectName().toStdString();
            EXPECT_LE(w->minimumSizeHint().height(), 700) << w->objectName().toStdString();
            testing::SaveScreenshot(*w, w->objectName() + QLatin1Char('_') + QString::fromLatin1(file).left(2));
            w->hide();
        }
    }
}

}  // namespace
}  // namespace kr7
