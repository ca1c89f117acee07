#include "input/languagetool/language_windows.h"

#include "core/ui/window_openers.h"
#include "input/languagetool/benamningar_window.h"
#include "input/languagetool/formhandler.h"

namespace kr7 {

LanguageWindows::LanguageWindows(LanguageWindowsContext context) : c_(std::move(context)) {}

LanguageWindows::~LanguageWindows() = default;

Formhandler& LanguageWindows::languageTool()
{
    if (!languageTool_)
        languageTool_ = std::make_unique<Formhandler>(c_.stdLang, c_.prompt);
    return *languageTool_;
}

BenamningarWindow& LanguageWindows::benamningar()
{
    if (!benamningar_)
        benamningar_ = std::make_unique<BenamningarWindow>(c_.names, c_.prompt, c_.texts, c_.renameResults, c_.recalculate);
    return *benamningar_;
}

void LanguageWindows::openBenamningar()
{
    BenamningarWindow& w = benamningar();
    w.show();
    w.raise();
}

void registerLanguageWindows(WindowOpeners& openers, LanguageWindows& windows)
{
    openers.add(QStringLiteral("MNUbename"), [&windows] { windows.openBenamningar(); });
    openers.add(QStringLiteral("Benämningar"), [&windows] { windows.openBenamningar(); });
}

}  // namespace kr7
