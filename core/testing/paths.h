// Where tests find their fixtures: testdata/ folders beside the code, read from the source tree.
#pragma once

#include <QString>

namespace kr7::testing {

// The path of a file below the source tree, such as "core/files/testdata/a.txt".
QString sourcePath(const QString& relative);

}  // namespace kr7::testing
