// A horizon file: one horizon section and nothing else (the detailed editor's ".txt" files and the
// ".krh" horizon descriptions of the total analysis). A file is read into the horizon only when the whole
// section is there, and written to a temporary name that replaces the old file only when complete.
#pragma once

#include <QString>

namespace kr7 {

class ShadingFactor;

// False, with the reason in error and the horizon unchanged, when the file cannot be read as a section.
// Bytes after the section are not looked at.
bool LoadHorizonFile(const QString& path, ShadingFactor& horizon, QString* error = nullptr);
// False, with the reason in error and any old file unchanged, when the file cannot be written.
bool SaveHorizonFile(const QString& path, const ShadingFactor& horizon, QString* error = nullptr);

}  // namespace kr7
