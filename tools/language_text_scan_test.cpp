/*
 * Checks the scan from outside: small made-up sources go in through addFile, and what used()
 * reports is compared with the expected numbers. One test runs a table of cases, one checks which
 * file a number is reported under, and one reads the bytes of a language file. The paths matter as
 * much as the texts, since a ".h" ending decides whether a constant can be seen from other files.
 */
#include "tools/language_text_scan.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

using kr7::tools::LanguageTextScan;

namespace {

struct Case {
    const char* what;
    std::vector<std::pair<const char*, const char*>> files;  // path, text
    std::set<int> expected;
};

// Drops the file names, so that a case compares plain numbers whatever the order of their uses.
std::set<int> numbersOf(const LanguageTextScan& scan)
{
    std::set<int> numbers;
    for (const auto& [n, where] : scan.used())
        numbers.insert(n);
    return numbers;
}

}  // namespace

TEST(LanguageTextScan, FindsTheNumbersALookupUses)
{
    // Zero means no text number, so the arrays {0, 7} and {8, 0, 9} are expected to give 7, 8 and
    // 9. Where a name is defined twice the values differ, as 1 and 1260 for TextTitle, so that a
    // wrong choice shows in the result.
    const Case cases[] = {
        {"plain numbers", {{"a.cpp", "t.Strings(12); w->setProperty(\"Tag\", 13); textNumber(14);"}}, {12, 13, 14}},
        {"a constant of the file",
         {{"a.cpp", "constexpr int kTitle = 220;\nvoid f() { p.message(texts.Strings(kTitle)); }"}},
         {220}},
        {"a list of declarators in a namespace of a header, used qualified elsewhere",
         {{"p.h", "namespace ProjectFileText {\ninline constexpr int Missing = 1445, MissingTitle = 1446;\n}"},
          {"p.cpp", "namespace T = ProjectFileText;\nx = texts.Strings(T::MissingTitle);"}},
         {1446}},
        {"a static member constant of a class",
         {{"s.h", "class S { static constexpr int TextSetFull = 2953; };"},
          {"s.cpp", "m(texts.Strings(S::TextSetFull));"}},
         {2953}},
        {"a 16-bit constant", {{"a.cpp", "constexpr std::int16_t Caption{5259};\nt.Strings(Caption);"}}, {5259}},
        {"the elements of a constant array",
         {{"r.h", "constexpr int FieldTexts[3] = {832, 833, 2476};"},
          {"r.cpp", "t.Strings(report_header::FieldTexts[j]);"}},
         {832, 833, 2476}},
        {"a choice of numbers", {{"a.cpp", "t.Strings(e == 0 ? 2200 : e == 0.5 ? 2198 : 2199);"}}, {2198, 2199, 2200}},
        {"a local constant holding a choice",
         {{"a.cpp", "const int instruction = mode == 3 ? 2339 : 2356;\nt.Strings(instruction);"}},
         {2339, 2356}},
        {"enumerators count on from the given value",
         {{"e.h", "enum class Text : int { Head = 40, Body, Tail = 50 };"}, {"e.cpp", "t.Strings(int(Text::Body)); t.Strings(static_cast<std::int16_t>(Text::Tail));"}},
         {41, 50}},
        {"an enumerator named alone", {{"e.cpp", "enum { Head = 40, Body };\nt.Strings(Body);"}}, {41}},
        {"the text number of a named control",
         {{"w.cpp", "constexpr int kNext = 9733;\nnext_ = Named(new QPushButton(tr(\"x\"), this), QStringLiteral(\"Next\"), kNext);\n"
                    "setColumnTag(view, 2, 9740);"}},
         {9733, 9740}},
        {"a constant of another source file is not seen",
         {{"a.cpp", "constexpr int kX = 77;"}, {"b.cpp", "t.Strings(kX);"}},
         {}},
        {"the file's own constant wins over a header's",
         {{"h.h", "constexpr int TextTitle = 1;"}, {"b.cpp", "constexpr int TextTitle = 1260;\nt.Strings(TextTitle);"}},
         {1260}},
        {"parameters, computed numbers, start-up texts and no text number are left out",
         {{"a.cpp", "QString Strings(int n) const override;\nt.Strings(n);\nt.Strings(n + 1);\nt.LStrings(29);\n"
                    "setStrings(5, x);\nw->setProperty(\"Other\", 6);\nfile.startupTexts().Strings(50);\n"
                    "const int tags[2] = {0, 7};\nNamed(w, name, tags[i]);\n"
                    "constexpr int helpText[3] = {8, 0, 9};\nif (helpText[i] != 0) t.Strings(helpText[i]);"}},
         {7, 8, 9}},
        {"a constant of a test's own header is not seen by the program's files",
         {{"engine/rig_fixture_test.h", "class Rig { static constexpr std::int16_t t = 0; };"},
          {"input/w.cpp", "for (int t = 3181; t <= 3185; ++t) box->addItem(texts.Strings(t));"}},
         {}},
        {"a number named in a comment or a text",
         {{"a.cpp", "// t.Strings(901)\n/* Strings(902) */ s = \"Strings(903)\"; t.Strings(904);"}},
         {904}},
    };
    for (const Case& c : cases) {
        // A new scan for each case, because sources and header constants pile up in one and would
        // carry over into the next.
        LanguageTextScan scan;
        for (const auto& [path, text] : c.files)
            scan.addFile(QString::fromLatin1(path), QString::fromUtf8(text));
        // EXPECT rather than ASSERT, so that the remaining cases still run after a failure.
        EXPECT_EQ(numbersOf(scan), c.expected) << c.what;
    }
}

TEST(LanguageTextScan, NamesTheFirstFileThatUsesANumber)
{
    LanguageTextScan scan;
    // The file added first sorts after the other by name, so the answer for 7 shows that the order
    // of adding decides.
    scan.addFile(QStringLiteral("core/a.cpp"), QStringLiteral("t.Strings(7);"));
    scan.addFile(QStringLiteral("app/b.cpp"), QStringLiteral("t.Strings(7); t.Strings(8);"));
    const std::map<int, QString> used = scan.used();
    EXPECT_EQ(used.at(7), QStringLiteral("core/a.cpp"));
    EXPECT_EQ(used.at(8), QStringLiteral("app/b.cpp"));
}

TEST(LanguageTextScan, ReadsTheNumbersOfALanguageFile)
{
    // The byte e4 is a Latin-1 letter and no valid UTF-8 here. An empty text (11) and blanks
    // around the number (12) still count; a line without a tab, an empty line and a first field
    // that is no number do not.
    const QByteArray file("10\tV\xe4lkommen\r\n11\t\r\n  12 \tTolv\r\nnot a line\r\n\r\nx\ty\r\n");
    EXPECT_EQ(kr7::tools::languageFileNumbers(file), (std::set<int>{10, 11, 12}));
}
