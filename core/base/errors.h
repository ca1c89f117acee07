// The run-time errors of the program. Each carries the error number and text that the program's
// messages quote, so an error trap can show "Error 9: Subscript out of range" as users know it.
#pragma once

#include <QString>
#include <stdexcept>

namespace kr7 {

class RuntimeError : public std::runtime_error {
public:
    RuntimeError(int number, const QString& description, const QString& detail = {});
    int number() const { return number_; }
    // The standard text of the error, without the detail.
    const QString& description() const { return description_; }
    // What the caller added: a file name, a routine, an index.
    const QString& detail() const { return detail_; }
    // "description" or "description: detail", as shown to the user.
    QString message() const;

private:
    int number_;
    QString description_;
    QString detail_;
};

// An index outside the bounds of an array (error 9).
class SubscriptError : public RuntimeError {
public:
    explicit SubscriptError(const QString& detail = {});
    static constexpr int Number = 9;
};

// A value too large for its type, or an invalid floating-point operation (error 6).
class OverflowError : public RuntimeError {
public:
    explicit OverflowError(const QString& detail = {});
    static constexpr int Number = 6;
};

// Division by zero (error 11).
class DivisionByZeroError : public RuntimeError {
public:
    explicit DivisionByZeroError(const QString& detail = {});
    static constexpr int Number = 11;
};

// A value of the wrong kind, such as text where a number is expected (error 13).
class TypeMismatchError : public RuntimeError {
public:
    explicit TypeMismatchError(const QString& detail = {});
    static constexpr int Number = 13;
};

// An object that is used before it was set (error 91).
class ObjectNotSetError : public RuntimeError {
public:
    explicit ObjectNotSetError(const QString& detail = {});
    static constexpr int Number = 91;
};

// File errors: the number says which (see FileError::Kind).
class FileError : public RuntimeError {
public:
    enum Kind {
        BadFileNameOrNumber = 52,
        FileNotFound = 53,
        BadFileMode = 54,
        FileAlreadyOpen = 55,
        DeviceIoError = 57,
        FileAlreadyExists = 58,
        DiskFull = 61,
        InputPastEndOfFile = 62,
        PermissionDenied = 70,
        PathFileAccessError = 75,
        PathNotFound = 76,
    };
    FileError(Kind kind, const QString& detail = {});
    Kind kind() const { return static_cast<Kind>(number()); }
    static QString describe(Kind kind);
};

// The user chose Cancel in a file dialog or a question that ends the operation (error 32755).
class UserCancel : public RuntimeError {
public:
    explicit UserCancel(const QString& detail = {});
    static constexpr int Number = 32755;
};

}  // namespace kr7
