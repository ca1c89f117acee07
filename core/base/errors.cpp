/*
 * Builds the family of run-time errors on RuntimeError, which keeps number, description and detail
 * apart and also hands the joined text to std::runtime_error. The subclasses add only their fixed
 * number and text, and FileError takes both from its Kind.
 */
#include "core/base/errors.h"

namespace kr7 {

// The base is initialised before the members, so the joined text is made from the parameters and
// not from description_ and detail_.
RuntimeError::RuntimeError(int number, const QString& description, const QString& detail)
    : std::runtime_error((detail.isEmpty() ? description : description + QStringLiteral(": ") + detail).toStdString()),
      number_(number), description_(description), detail_(detail)
{
}

QString RuntimeError::message() const
{
    // Joined in the same way as in the constructor; a change to only one of them would make
    // message() and what() differ.
    return detail_.isEmpty() ? description_ : description_ + QStringLiteral(": ") + detail_;
}

SubscriptError::SubscriptError(const QString& detail)
    : RuntimeError(Number, QStringLiteral("Subscript out of range"), detail) {}

OverflowError::OverflowError(const QString& detail)
    : RuntimeError(Number, QStringLiteral("Overflow"), detail) {}

DivisionByZeroError::DivisionByZeroError(const QString& detail)
    : RuntimeError(Number, QStringLiteral("Division by zero"), detail) {}

TypeMismatchError::TypeMismatchError(const QString& detail)
    : RuntimeError(Number, QStringLiteral("Type mismatch"), detail) {}

ObjectNotSetError::ObjectNotSetError(const QString& detail)
    : RuntimeError(Number, QStringLiteral("Object variable or With block variable not set"), detail) {}

QString FileError::describe(Kind kind)
{
    switch (kind) {
    case BadFileNameOrNumber: return QStringLiteral("Bad file name or number");
    case FileNotFound: return QStringLiteral("File not found");
    case BadFileMode: return QStringLiteral("Bad file mode");
    case FileAlreadyOpen: return QStringLiteral("File already open");
    case DeviceIoError: return QStringLiteral("Device I/O error");
    case FileAlreadyExists: return QStringLiteral("File already exists");
    case DiskFull: return QStringLiteral("Disk full");
    case InputPastEndOfFile: return QStringLiteral("Input past end of file");
    case PermissionDenied: return QStringLiteral("Permission denied");
    case PathFileAccessError: return QStringLiteral("Path/File access error");
    case PathNotFound: return QStringLiteral("Path not found");
    }
    // Reached only by a value outside the listed kinds, such as an integer cast to Kind.
    return QStringLiteral("File error");
}

// The kind is itself the error number: FileNotFound passes 53 and "File not found", and kind()
// casts the number back.
FileError::FileError(Kind kind, const QString& detail) : RuntimeError(kind, describe(kind), detail) {}

// A handler for RuntimeError catches a cancel too, so code that treats it differently must catch
// UserCancel first.
UserCancel::UserCancel(const QString& detail)
    : RuntimeError(Number, QStringLiteral("Cancel was selected."), detail) {}

}  // namespace kr7
