// Finds the language-text numbers a body of source code looks up: the argument of Strings(...), the text
// number a window or control gets through its "Tag" (setProperty("Tag", n), Named(control, name, n),
// setColumnTag(view, column, n)) and textNumber(n).
//
// An argument counts when it is a number, a named integer constant (constexpr or const, alone or in a
// list of declarators, or an enumerator with its value), an element of a constant array of numbers (every
// element counts), or a choice between such values (a ? b : c). A constant defined in the same file wins;
// otherwise a constant of that name from any header counts. Anything else (a parameter, a computed
// number) is a number known only when the program runs and is left out.
#pragma once

#include <QString>

#include <map>
#include <set>
#include <vector>

namespace kr7::tools {

class LanguageTextScan {
public:
    // Adds one source file; path is how the report names it, and a path ending in ".h" makes its
    // constants known to every file.
    void addFile(const QString& path, const QString& text);

    // Every number used, with the first file that uses it.
    std::map<int, QString> used() const;

private:
    struct Constant {
        QString initializer;  // the text after '=' or inside braces (a number, a choice, a list, a name)
        bool array = false;
    };
    struct File {
        QString path;
        QString text;  // without comments
        QString code;  // without comments and the insides of literals, at the same positions
        std::multimap<QString, Constant> constants;
    };

    std::set<int> resolve(const QString& expression, const File& file, int depth) const;
    std::set<int> resolveName(const QString& name, bool element, const File& file, int depth) const;

    std::vector<File> files_;
    std::multimap<QString, Constant> headerConstants_;
};

// The numbers of a language file (*.cod: lines "number<TAB>text").
std::set<int> languageFileNumbers(const QByteArray& contents);

}  // namespace kr7::tools
