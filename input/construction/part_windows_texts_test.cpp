// Every visible text of the construction part windows comes from the language files, in Swedish and
// in English.
#include "input/construction/calc_leak_form.h"
#include "input/construction/calculate_wall.h"
#include "input/construction/construct_spec.h"
#include "input/construction/kon_floor.h"
#include "input/construction/kon_port.h"
#include "input/construction/kon_roof.h"
#include "input/construction/val_ori.h"
#include "input/construction/part_window_fixture.h"

#include "core/ui/form_translation.h"

namespace kr7 {
namespace {

// The windows are built afresh for each language file, shown one at a time, and searched for texts
// that UnboundTexts can't tie to that language; a remaining text fails the test with the window's
// object name in front.
TEST(ConstructionPartWindowTexts, EveryVisibleTextIsALanguageText)
{
    for (const char* file : {"Svenska.cod", "English.cod"}) {
        SCOPED_TRACE(file);
        testing::ShippedLanguage language{QString::fromLatin1(file)};
        ASSERT_TRUE(language.loaded());
        const Texts& texts = language.texts();
        testing::ScriptedPrompt prompt;
        ProjectModel project;
        project.building.Kr_Floor(0) = 100;
        Bygg_kon construction(project, prompt, texts, {});
        construction.Show();
        envelope::KR7ArchLists lists(&texts);
        // One leakage and one construction entry exist, both named "-", which is the name the
        // filter further down lets through as data.
        lists.setConstructNrInternt(1);
        lists.setLeakageNr(1);
        lists.Leakage(1).Name = QStringLiteral("-");
        lists.Construct(1).Name = QStringLiteral("-");
        // Declared after the language, prompt, construction and lists, so the windows are
        // destroyed first, while the objects they were given by reference still exist.
        std::vector<std::unique_ptr<QWidget>> windows;
        windows.push_back(std::make_unique<Kon_roof>(construction, prompt, texts));
        windows.push_back(std::make_unique<Kon_floor>(construction, prompt, texts));
        windows.push_back(std::make_unique<Kon_Port>(construction, prompt, texts));
        windows.push_back(std::make_unique<Val_ori>(construction, prompt, texts));
        windows.push_back(std::make_unique<CalcLeakForm>(prompt, texts, nullptr));
        windows.push_back(std::make_unique<CalculateWall>(prompt, texts));
        auto spec = std::make_unique<ConstructSpec>(lists, prompt, texts, nullptr);
        // Picks the entry filled in above, and has to be set before load() runs.
        spec->IndexToEdit = 1;
        spec->load();
        windows.push_back(std::move(spec));
        for (auto& w : windows) {
            w->show();
            QStringList unbound = testing::UnboundTexts(*w, texts);
            // Numbers and the names of the project's own descriptions are data, not texts.
            unbound.removeIf([](const QString& t) {
                // Judges only what follows the last ": ", so "Area: 12" is tested as "12"; a text
                // without that separator is tested whole.
                const QString value = t.section(QStringLiteral(": "), -1);
                return IsNumberLikeText(value) || value == QStringLiteral("-") || value == QStringLiteral("\u2211");
            });
            // EXPECT rather than ASSERT, so one failing window doesn't keep the remaining ones
            // from being checked.
            EXPECT_TRUE(unbound.isEmpty()) << w->objectName().toStdString() << ": "
                                           << unbound.join(u'|').toStdString();
            w->hide();
        }
    }
}

}  // namespace
}  // namespace kr7
