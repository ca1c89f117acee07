// The language windows of the program, each made on first use and kept for the run: the window-text
// tool and the user's own names; and the entries that open them.
#pragma once

#include <functional>
#include <memory>

namespace kr7 {

class BenamningarWindow;
class BenämningarClass;
class Formhandler;
class Prompt;
class StdLang_Class;
class Texts;
class WindowOpeners;

struct LanguageWindowsContext {
    Prompt& prompt;
    const Texts& texts;
    StdLang_Class& stdLang;
    BenämningarClass& names;
    // After the names changed: the results take them, and the project is calculated again.
    std::function<void()> renameResults;
    std::function<void()> recalculate;
};

class LanguageWindows {
public:
    explicit LanguageWindows(LanguageWindowsContext context);
    ~LanguageWindows();
    LanguageWindows(const LanguageWindows&) = delete;
    LanguageWindows& operator=(const LanguageWindows&) = delete;

    Formhandler& languageTool();
    BenamningarWindow& benamningar();
    void openBenamningar();

private:
    LanguageWindowsContext c_;
    std::unique_ptr<Formhandler> languageTool_;
    std::unique_ptr<BenamningarWindow> benamningar_;
};

// The user's names: the entry MNUbename and the launcher's "Benämningar".
void registerLanguageWindows(WindowOpeners& openers, LanguageWindows& windows);

}  // namespace kr7
