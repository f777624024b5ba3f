#pragma once

#include <QString>

#include <stdexcept>

namespace oru::inline runtime {

/// The base of every error that this program throws.
class Error : public std::runtime_error {
public:
    explicit Error(const QString& message) : std::runtime_error(message.toStdString()) {}
    QString message() const { return QString::fromUtf8(what()); }
};

/// A failure of the device rather than of the program: the database or the disk let the work down.
class DeviceError : public Error {
public:
    using Error::Error;
};

/// A value in a file that is not of the kind its key takes.
class JsonKindError : public Error {
public:
    JsonKindError(const QString& key, const QString& message) : Error(message), _key(key) {}
    /// Where the value lies in its file: the names of the keys, and the rows counted from 0, joined by '/'.
    const QString& key() const { return _key; }

private:
    QString _key;
};

/// A programming fault: something was asked for that the present state does not allow.
class IllegalStateError : public Error {
public:
    using Error::Error;
};

}
