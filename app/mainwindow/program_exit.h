// What the program's exit does beside the exit sequence of the application object.
#pragma once

#include <QString>

namespace kr7 {

// The text of the message when the exit sequence fails: the program goes on and nothing is lost.
inline constexpr int ExitFailedText = 8204;

// Removes the marker of a running program from the per-user data folder, so that the next start does not
// take this run for an interrupted one.
void RemoveRunMarker(const QString& userDataFolder);

}  // namespace kr7
