// Schedule template files (*.bsm): one schedule exchanged between projects and installations. No
// header and no version: the name in the string-field form, the number of change points (Integer),
// then the time and the value of the points 0..Ntal + 1 (two Singles each), as the short schedule
// record. A file is read whole before anything is applied, so a damaged file changes nothing.
#pragma once

#include "model/schedules/shema.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace kr7 {

struct ScheduleTemplateData {
    QString name;
    std::int16_t Ntal = 0;
    std::vector<float> times;   // points 0..Ntal + 1
    std::vector<float> values;
};

enum class TemplateFileStatus {
    Ok,
    Missing,        // no such file
    Unreadable,     // cannot be opened
    TooManyPoints,  // more change points than a schedule holds (or a negative count)
    Truncated,      // the points run past the end of the file
    WriteFailed,
};

// Reads a template file without touching any schedule.
TemplateFileStatus readScheduleTemplate(const QString& path, ScheduleTemplateData& out);
// Puts the count and the points of a read file into a schedule; its other fields stay.
void applyScheduleTemplate(const ScheduleTemplateData& data, Shema& target);
// Writes the file through a temporary name, so an existing file is replaced only when complete.
TemplateFileStatus writeScheduleTemplate(const QString& path, const QString& name, const Shema& schedule,
                                         QString* error = nullptr);

}  // namespace kr7
