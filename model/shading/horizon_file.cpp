/*
 * Wraps the reading and writing of a horizon section in a file, turning a failed open, a
 * RuntimeError on the way or a failed commit into false plus a reason. The reason is dropped when
 * error is null.
 */
#include "model/shading/horizon_file.h"

#include "model/shading/shading_factor.h"

#include "core/base/errors.h"
#include "core/files/binary_file.h"

namespace kr7 {

bool LoadHorizonFile(const QString& path, ShadingFactor& horizon, QString* error)
{
    BinaryFile file;
    if (!file.open(path, BinaryFile::Mode::Read)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    try {
        horizon.load(file);
    } catch (const RuntimeError& e) {
        if (error)
            *error = e.message();
        return false;
    }
    return true;
}

bool SaveHorizonFile(const QString& path, const ShadingFactor& horizon, QString* error)
{
    BinaryFile file;
    if (!file.open(path, BinaryFile::Mode::Write)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    try {
        horizon.Save(file);
    } catch (const RuntimeError& e) {
        if (error)
            *error = e.message();
        return false;
    }
    // Leaving earlier skips this call, and it can fail itself, so success is reported only after
    // it.
    if (!file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

}  // namespace kr7
