/*
 * Moves one schedule between a template file and memory. Reading fills a ScheduleTemplateData
 * first, and applyScheduleTemplate copies it into a schedule as a separate step. The writer puts
 * out name, count and points in exactly the order the reader expects, so the two must change
 * together.
 */
#include "model/schedules/schedule_template_file.h"

#include "core/base/errors.h"
#include "core/files/binary_file.h"

#include <QFileInfo>

namespace kr7 {

TemplateFileStatus readScheduleTemplate(const QString& path, ScheduleTemplateData& out)
{
    if (!QFileInfo::exists(path) || !QFileInfo(path).isFile())
        return TemplateFileStatus::Missing;
    BinaryFile file;
    if (!file.open(path, BinaryFile::Mode::Read))
        return TemplateFileStatus::Unreadable;
    ScheduleTemplateData data;
    try {
        data.name = file.readString();
        data.Ntal = file.readInteger();
        // The count is checked before it drives the loop. At the limit of 99 the last point is
        // number 100, the highest row of Mat.
        if (data.Ntal < 0 || data.Ntal > Shema::MaxChangePoints)
            return TemplateFileStatus::TooManyPoints;
        for (int i = 0; i <= data.Ntal + 1; ++i) {
            data.times.push_back(file.readSingle());
            data.values.push_back(file.readSingle());
        }
    } catch (const FileError&) {
        return TemplateFileStatus::Truncated;
    }
    // out is assigned only here, so with any other status it keeps its old content.
    out = std::move(data);
    return TemplateFileStatus::Ok;
}

// Expects data from a read that returned Ok, since both vectors must hold Ntal + 2 entries. The
// name is not applied.
void applyScheduleTemplate(const ScheduleTemplateData& data, Shema& target)
{
    target.Ntal = data.Ntal;
    for (int i = 0; i <= data.Ntal + 1; ++i) {
        target.Mat(i, 0) = data.times[static_cast<std::size_t>(i)];
        target.Mat(i, 1) = data.values[static_cast<std::size_t>(i)];
    }
}

TemplateFileStatus writeScheduleTemplate(const QString& path, const QString& name, const Shema& schedule,
                                         QString* error)
{
    BinaryFile file;
    if (!file.open(path, BinaryFile::Mode::Write)) {
        if (error)
            *error = file.errorString();
        return TemplateFileStatus::WriteFailed;
    }
    try {
        file.writeString(name);
        file.writeInteger(schedule.Ntal);
        for (int i = 0; i <= schedule.Ntal + 1; ++i) {
            file.writeSingle(schedule.Mat(i, 0));
            file.writeSingle(schedule.Mat(i, 1));
        }
    } catch (const RuntimeError& e) {
        if (error)
            *error = e.message();
        return TemplateFileStatus::WriteFailed;
    }
    // The new content takes the place of the old file only here; the error returns above leave
    // without a commit.
    if (!file.commit()) {
        if (error)
            *error = file.errorString();
        return TemplateFileStatus::WriteFailed;
    }
    return TemplateFileStatus::Ok;
}

}  // namespace kr7
