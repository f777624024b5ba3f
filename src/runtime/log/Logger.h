#pragma once

#include "runtime/events/Signal.h"

#include <QJsonValue>
#include <QStringList>

#include <exception>
#include <string_view>

namespace oru::inline runtime {

enum class LogLevel { Debug, Info, Warning, Error };

struct LogEntry {
    LogLevel level;
    std::string_view source;
    QString message;

    QString toString() const;
};

QString jsonToText(const QJsonValue& value);

/// The text that stands for a value in a log line.
template <class T>
QString toText(const T& value)
{
    if constexpr (std::is_same_v<T, bool>)
        return value ? "true" : "false";
    else if constexpr (std::is_arithmetic_v<T>)
        return QString::number(value);
    else if constexpr (std::is_convertible_v<T, QString>)
        return value;
    else if constexpr (std::is_convertible_v<T, std::string_view>)
        return QString::fromUtf8(std::string_view(value));
    else if constexpr (std::is_base_of_v<std::exception, T>)
        return QString::fromUtf8(value.what());
    else if constexpr (std::is_convertible_v<T, QJsonValue>)
        return jsonToText(value);
    else
        return value.toString();
}

/// One class's way into the log. Messages hold placeholders "{0}", "{1}" for the arguments.
class Logger {
public:
    explicit constexpr Logger(std::string_view source) : _source(source) {}

    /// Every line goes to each of these; with none, nothing is logged.
    static Signal<const LogEntry&>& targets();
    /// Adds the debug trace (the standard error stream) to the targets.
    static void traceToDebugOutput();

    template <class... Args>
    void debug(const QString& message, const Args&... args) const
    {
        write(LogLevel::Debug, message, {toText(args)...});
    }

    template <class... Args>
    void info(const QString& message, const Args&... args) const
    {
        write(LogLevel::Info, message, {toText(args)...});
    }

    template <class... Args>
    void warn(const QString& message, const Args&... args) const
    {
        write(LogLevel::Warning, message, {toText(args)...});
    }

    template <class... Args>
    void error(const QString& message, const Args&... args) const
    {
        write(LogLevel::Error, message, {toText(args)...});
    }

private:
    void write(LogLevel level, const QString& message, std::initializer_list<QString> args) const;

    std::string_view _source;
};

}
