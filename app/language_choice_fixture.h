// The started program with a language chosen as a user chooses it while the program runs: in the
// options window's language page.
#pragma once

#include "app/wiring_fixture.h"

#include "app/windows/option_form.h"
#include "core/settings/program_settings.h"

#include <QRadioButton>

namespace kr7::testing {

class LanguageChoosingProgram : public WiredProgram {
protected:
    using WiredProgram::WiredProgram;

    // Chooses the language in the options window and closes it.
    void chooseLanguage(const QString& name)
    {
        choose("MNUFile_tools");
        OptionForm* w = app->optionForm();
        ASSERT_NE(w, nullptr);
        w->showPage(4);
        QRadioButton* choice = nullptr;
        for (QRadioButton* option : w->LanSelection)
            if (option->text().compare(name, Qt::CaseInsensitive) == 0)
                choice = option;
        ASSERT_NE(choice, nullptr) << name.toStdString();
        choice->click();
        w->Cancel->click();
        ASSERT_EQ(app->settings().DefinedLanguage().toLower(), name.toLower());
    }

    // Chooses the language and starts a new project of that entry (the office by default), giving up the
    // open one's changes.
    void newProjectIn(const QString& language, const char* entry = "MNUFile_new1")
    {
        chooseLanguage(language);
        if (app->activeProject().hasUnsavedChanges())
            prompt.answer(Answer::No);
        choose(entry);
    }
};

}  // namespace kr7::testing
