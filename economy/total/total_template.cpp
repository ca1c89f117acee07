/*
 * Stores an analysis's section in a file and reads it back through the same FileHandler member,
 * told the direction by its first argument: 0 writes, 1 reads. Both ways it works on a local copy,
 * and a std::exception thrown inside becomes the error text and a false return.
 */
#include "economy/total/total_template.h"

#include "model/totalanalysis/total_analys.h"

#include "core/files/binary_file.h"

#include <exception>

namespace kr7 {

bool SaveTotalTemplate(const TotalAnalysClass& a, const QString& path, std::int32_t fileVersion, QString& error)
{
    BinaryFile file;
    if (!file.open(path, BinaryFile::Mode::Write)) {
        error = file.errorString();
        return false;
    }
    try {
        TotalAnalysClass copy = a;
        copy.FileHandler(0, file, fileVersion);
    } catch (const std::exception& e) {
        error = QString::fromUtf8(e.what());
        return false;
    }
    // Reached only when the whole section was written without an exception; committing can still
    // fail, so success is reported after it.
    if (!file.commit()) {
        error = file.errorString();
        return false;
    }
    return true;
}

bool LoadTotalTemplate(TotalAnalysClass& a, const QString& path, std::int32_t fileVersion, QString& error)
{
    BinaryFile file;
    if (!file.open(path, BinaryFile::Mode::Read)) {
        error = file.errorString();
        return false;
    }
    // The copy starts from the current analysis, so whatever the section does not set keeps its
    // present value.
    TotalAnalysClass read = a;
    try {
        read.FileHandler(1, file, fileVersion);
    } catch (const std::exception& e) {
        error = QString::fromUtf8(e.what());
        return false;
    }
    a = read;
    return true;
}

}  // namespace kr7
