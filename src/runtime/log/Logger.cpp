/*
 * Turns a message and its arguments into a LogEntry and dispatches it to the shared targets. The
 * arguments are already text when they reach write, which fills the placeholders only if a target
 * is there to receive the entry.
 */
#include "runtime/log/Logger.h"

#include "runtime/base/Json.h"

#include <cstdio>

namespace oru::inline runtime {
namespace {

// One pass, so that a placeholder inside an argument stays as it is.
QString filled(const QString& message, std::initializer_list<QString> args)
{
    QString text;
    for (qsizetype i = 0; i < message.size(); ++i) {
        const bool isPlaceholder = message[i] == '{' && i + 2 < message.size() && message[i + 2] == '}';
        const int index = isPlaceholder ? message[i + 1].digitValue() : -1;
        // With the arguments "3" and "5", "{0} of {1}" gives "3 of 5", while "{2}" has no argument
        // and is copied as it stands. An index is a single digit, so ten arguments can be reached.
        if (index >= 0 && index < std::ssize(args)) {
            text += std::data(args)[index];
            i += 2;
        } else {
            text += message[i];
        }
    }
    return text;
}

}

QString jsonToText(const QJsonValue& value)
{
    return value.isString() ? value.toString() : writeJson(value);
}

QString LogEntry::toString() const
{
    // Indexed by LogLevel, so the names must keep the order of the enum.
    constexpr const char* names[] = {"DEBUG", "INFO", "WARN", "ERROR"};
    return QString("[%1] %2: %3").arg(names[int(level)], toText(source), message);
}

Signal<const LogEntry&>& Logger::targets()
{
    static auto& signal = *new Signal<const LogEntry&>;
    return signal;
}

void Logger::traceToDebugOutput()
{
    static const Callback<const LogEntry&> trace{
        unowned, [](const LogEntry& entry) { std::fprintf(stderr, "%s\n", qUtf8Printable(entry.toString())); }};
    targets().add(trace);
}

void Logger::write(LogLevel level, const QString& message, std::initializer_list<QString> args) const
{
    if (!targets().isEmpty())
        targets().dispatch({level, _source, filled(message, args)});
}

}
