// The project variable dump: the model variables of the first body sections as readable lines
// "name=value" in "prfil.txt" in the per-user data folder, for a look at what a project holds.
#pragma once

#include "project/file/project_file_context.h"

#include <QLocale>
#include <QString>
#include <QStringList>

namespace kr7 {

class DynamicValue;

// One line: the name, "=", and the value (a number in the locale's form between one leading blank, or
// its minus sign, and one trailing blank; a text as it stands; an empty value nothing).
QString PrintVariableLine(const DynamicValue& value, const QString& name, const QLocale& locale = QLocale::system());

// The lines of the dump, in order.
QStringList ProjectVariableLines(ProjectFileContext& ctx, const QLocale& locale = QLocale::system());

// Writes the dump (replacing an earlier one). False after a message when the file cannot be written.
bool DumpProjectVariables(ProjectFileContext& ctx, const QLocale& locale = QLocale::system());

}  // namespace kr7
