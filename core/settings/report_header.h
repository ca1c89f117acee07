// The page header of printed reports: 30 rows in three columns of ten (label, printed or not, three
// field kinds, several lines or not) and 22 project data fields (name, flag). The settings object keeps
// the tables; these routines give their standard contents and the project header file.
//
// They work on any object with the settings' accessors (BlanketHeader, setBlanketHeader,
// BlanketHeaderVisible, BlanketHeaderIndex, BlanketHeaderMLine, BlanketOriginal, BlanketOriginalLog and
// their setters), so that the settings object and tests use the same code.
#pragma once

#include "core/base/errors.h"
#include "core/base/texts.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>

namespace kr7 {

namespace report_header {
constexpr int Rows = 30;
constexpr int StandardFields = 11;
constexpr int Fields = 22;

// The language texts of the standard project data fields 0..10.
constexpr int FieldTexts[StandardFields] = {832, 833, 2476, 835, 836, 983, 2475, 7085, 7086, 7087, 7088};

// A number line of the header file: " 1 " for 1, "-1 " for -1.
QString numberLine(std::int16_t value);
// The number of a number line; blanks ignored, a text that is no number reads as 0.
std::int16_t numberOfLine(const QString& line);
// Reads all lines of a text file (Windows-1252, CR LF); FileError when it cannot be opened.
QStringList readLines(const QString& path);
// Writes the lines through a temporary file renamed over the old one; FileError when that fails.
void writeLines(const QString& path, const QStringList& lines);
// The label text of a fixed field kind 0..3.
QString fixedLabel(int kind, const Texts& texts);

// The standard labels of one language: the names of the standard project data fields and the labels of
// the fixed items 0..3.
struct StandardLabels {
    std::array<QString, StandardFields> fields;
    std::array<QString, 4> fixed;
};
StandardLabels StandardLabelsOf(const Texts& texts);
}  // namespace report_header

// The default label of a field kind: 0..3 the fixed items, 4..14 the names of project data fields 0..10,
// any other "Std hd " and the kind.
template <class S>
QString Standard_Header(const S& settings, int kind, const Texts& texts)
{
    if (kind >= 0 && kind <= 3)
        return report_header::fixedLabel(kind, texts);
    if (kind >= 4 && kind <= 14)
        return settings.BlanketOriginal(kind - 4);
    return QStringLiteral("Std hd ") + QString::number(kind);
}

// The standard header: the standard field names, every row "Head i", hidden, kind 0, one line; then the
// eleven standard rows shown with their field kind and label. Kinds 1 and 2 of each row are kept.
template <class S>
void ResetBlanket(S& settings, const Texts& texts)
{
    for (int j = 0; j < report_header::StandardFields; ++j)
        settings.setBlanketOriginal(j, texts.Strings(report_header::FieldTexts[j]));
    for (int i = 0; i < report_header::Rows; ++i) {
        settings.setBlanketHeader(i, QStringLiteral("Head ") + QString::number(i));
        settings.setBlanketHeaderVisible(i, 0);
        settings.setBlanketHeaderIndex(i, 0, 0);
        settings.setBlanketHeaderMLine(i, 0);
    }
    struct Row { int row; int kind; };
    constexpr Row standard[] = {{0, 0}, {1, 1}, {2, 2}, {3, 4}, {4, 6}, {5, 9}, {13, 5}, {14, 7}, {22, 3}, {23, 10}, {24, 8}};
    for (const Row& r : standard) {
        settings.setBlanketHeaderVisible(r.row, 1);
        settings.setBlanketHeaderIndex(r.row, 0, static_cast<std::int16_t>(r.kind));
        settings.setBlanketHeader(r.row, Standard_Header(settings, r.kind, texts));
    }
    settings.setBlanketHeaderMLine(5, 1);
}

// After a change of language: the field names and row labels that still read as the standard ones of
// the language before (`before`) take those of the language now, so a printed sheet shows one language;
// a name or label the user wrote stays as written.
template <class S>
void FollowLanguage(S& settings, const report_header::StandardLabels& before, const Texts& texts)
{
    using namespace report_header;
    const StandardLabels now = StandardLabelsOf(texts);
    for (int i = 0; i < Rows; ++i) {
        const int kind = settings.BlanketHeaderIndex(i, 0);
        const QString label = settings.BlanketHeader(i);
        if (kind >= 0 && kind <= 3) {
            if (label == before.fixed[std::size_t(kind)])
                settings.setBlanketHeader(i, now.fixed[std::size_t(kind)]);
        } else if (kind >= 4 && kind < 4 + StandardFields) {
            const std::size_t j = std::size_t(kind - 4);
            if (label == before.fields[j] && settings.BlanketOriginal(kind - 4) == before.fields[j])
                settings.setBlanketHeader(i, now.fields[j]);
        }
    }
    for (int j = 0; j < StandardFields; ++j)
        if (settings.BlanketOriginal(j) == before.fields[std::size_t(j)])
            settings.setBlanketOriginal(j, now.fields[std::size_t(j)]);
}

// The project header file: the 11 standard field names, then six lines per row (label, visible, three
// kinds, several lines); with complete = 1 also name and flag of fields 11..21. FileError when it cannot
// be written; the old file then stays.
template <class S>
void StoreHeader(const S& settings, const QString& path, std::int16_t complete)
{
    using report_header::numberLine;
    QStringList lines;
    for (int j = 0; j < report_header::StandardFields; ++j)
        lines << settings.BlanketOriginal(j);
    for (int i = 0; i < report_header::Rows; ++i) {
        lines << settings.BlanketHeader(i) << numberLine(settings.BlanketHeaderVisible(i))
              << numberLine(settings.BlanketHeaderIndex(i, 0)) << numberLine(settings.BlanketHeaderIndex(i, 1))
              << numberLine(settings.BlanketHeaderIndex(i, 2)) << numberLine(settings.BlanketHeaderMLine(i));
    }
    if (complete == 1) {
        for (int j = report_header::StandardFields; j < report_header::Fields; ++j)
            lines << settings.BlanketOriginal(j) << numberLine(settings.BlanketOriginalLog(j));
    }
    report_header::writeLines(path, lines);
}

// Reads a project header file of that layout. A file that cannot be opened or that ends before the rows
// are complete raises FileError; what was read until then stays. Fields 11..21 (complete = 1) are read
// only as far as the file goes.
template <class S>
void LoadHeader(S& settings, const QString& path, std::int16_t complete)
{
    using report_header::numberOfLine;
    const QStringList lines = report_header::readLines(path);
    int next = 0;
    auto line = [&]() -> const QString& {
        if (next >= lines.size())
            throw FileError(FileError::InputPastEndOfFile, path);
        return lines[next++];
    };
    for (int j = 0; j < report_header::StandardFields; ++j)
        settings.setBlanketOriginal(j, line());
    for (int i = 0; i < report_header::Rows; ++i) {
        settings.setBlanketHeader(i, line());
        settings.setBlanketHeaderVisible(i, numberOfLine(line()));
        settings.setBlanketHeaderIndex(i, 0, numberOfLine(line()));
        settings.setBlanketHeaderIndex(i, 1, numberOfLine(line()));
        settings.setBlanketHeaderIndex(i, 2, numberOfLine(line()));
        settings.setBlanketHeaderMLine(i, numberOfLine(line()));
    }
    if (complete != 1)
        return;
    for (int j = report_header::StandardFields; j < report_header::Fields; ++j) {
        if (next >= lines.size())
            return;
        settings.setBlanketOriginal(j, line());
        if (next >= lines.size())
            return;
        settings.setBlanketOriginalLog(j, numberOfLine(line()));
    }
}

}  // namespace kr7
