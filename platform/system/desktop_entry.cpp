/*
 * Converts program arguments between lists, registry-style command lines and desktop entries.
 * ExecLineFor quotes each argument, joins them and escapes the result as a value; ExecArguments
 * undoes these layers in reverse order, so a change to one side needs its match in the other.
 * DesktopEntry wraps such a line in a whole entry, and DesktopEntryExec takes it out again, still
 * escaped, ready for ExecArguments.
 */
#include "platform/system/desktop_entry.h"

namespace {

bool IsBlank(QChar c) {
    return c == ' ' || c == '\t' || c == '\n';
}

// Characters that make an Exec argument need quotes.
bool NeedsQuotes(const QString& argument) {
    static const QString reserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
    // Without quotes an empty argument would vanish between the blanks of the joined line.
    if (argument.isEmpty())
        return true;
    for (const QChar c : argument)
        if (reserved.contains(c) || c.unicode() < 0x20 || c.unicode() == 0x7f)
            return true;
    return false;
}

QString QuoteArgument(const QString& argument) {
    QString quoted;
    if (!NeedsQuotes(argument)) {
        quoted = argument;
    } else {
        quoted = '"';
        for (const QChar c : argument) {
            // Only these four take a backslash inside quotes: a$b becomes "a\$b", and EscapeValue
            // later doubles that backslash.
            if (c == '"' || c == '`' || c == '$' || c == '\\')
                quoted += '\\';
            quoted += c;
        }
        quoted += '"';
    }
    // A percent sign needs no quotes but is doubled with or without them: 100% becomes 100%%.
    quoted.replace('%', QStringLiteral("%%"));
    return quoted;
}

// The string escapes of a desktop entry value.
QString EscapeValue(const QString& value) {
    QString escaped;
    for (const QChar c : value) {
        if (c == '\\')
            escaped += QStringLiteral("\\\\");
        else if (c == '\n')
            escaped += QStringLiteral("\\n");
        else if (c == '\t')
            escaped += QStringLiteral("\\t");
        else if (c == '\r')
            escaped += QStringLiteral("\\r");
        else
            escaped += c;
    }
    return escaped;
}

QString UnescapeValue(const QString& value) {
    QString plain;
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value[i];
        // A backslash at the very end has nothing to escape and is kept. Taking pairs in one pass
        // matters: two backslashes and an n give a backslash and an n, not a line break.
        if (c != '\\' || i + 1 == value.size()) {
            plain += c;
            continue;
        }
        const QChar next = value[++i];
        if (next == 's')
            plain += ' ';
        else if (next == 'n')
            plain += '\n';
        else if (next == 't')
            plain += '\t';
        else if (next == 'r')
            plain += '\r';
        else if (next == '\\')
            plain += '\\';
        else
            plain += QString{c} + next;
    }
    return plain;
}

} // namespace

QStringList SplitCommandLine(const QString& commandLine) {
    QStringList arguments;
    QString rest;
    if (commandLine.startsWith('"')) {
        qsizetype close = -1;
        // Searching from the end lets the program contain quotes: in "/opt/my "x" app" /autorun
        // the quote after app is found first. Stopping above 0 keeps the opening quote from
        // closing itself.
        for (qsizetype i = commandLine.size() - 1; i > 0 && close < 0; --i)
            if (commandLine[i] == '"' && (i + 1 == commandLine.size() || commandLine[i + 1] == ' '))
                close = i;
        // With no closing quote, everything after the first quote is the program and rest is
        // empty.
        if (close < 0)
            close = commandLine.size();
        arguments << commandLine.mid(1, close - 1);
        rest = commandLine.mid(close + 1);
    } else {
        const qsizetype blank = commandLine.indexOf(' ');
        // Without a blank the index is -1, for which left() returns the whole text. An empty
        // command line therefore gives one empty argument.
        arguments << commandLine.left(blank);
        rest = blank < 0 ? QString() : commandLine.mid(blank + 1);
    }
    arguments << rest.split(' ', Qt::SkipEmptyParts);
    return arguments;
}

QString JoinCommandLine(const QStringList& arguments) {
    if (arguments.isEmpty())
        return {};
    QString commandLine = '"' + arguments.front() + '"';
    // These are written bare, so they must contain no blanks if SplitCommandLine is to return them
    // whole.
    for (qsizetype i = 1; i < arguments.size(); ++i)
        commandLine += ' ' + arguments[i];
    return commandLine;
}

QString ExecLineFor(const QStringList& arguments) {
    QStringList quoted;
    for (const QString& argument : arguments)
        quoted << QuoteArgument(argument);
    return EscapeValue(quoted.join(' '));
}

QStringList ExecArguments(const QString& exec) {
    const QString line = UnescapeValue(exec);
    QStringList arguments;
    qsizetype i = 0;
    while (true) {
        while (i < line.size() && IsBlank(line[i]))
            ++i;
        if (i == line.size())
            break;
        QString argument;
        // Quoted and bare stretches join into one argument: a"b c"d reads as ab cd, and "" alone
        // gives an empty argument.
        while (i < line.size() && !IsBlank(line[i])) {
            if (line[i] != '"') {
                argument += line[i++];
                continue;
            }
            for (++i; i < line.size() && line[i] != '"'; ++i) {
                const bool escape = line[i] == '\\' && i + 1 < line.size();
                if (escape && QStringLiteral("\"`$\\").contains(line[i + 1]))
                    ++i;
                argument += line[i];
            }
            ++i;
        }
        // Percent signs are halved last, on the finished argument; a single one, as in a field
        // code, stays.
        arguments << argument.replace(QStringLiteral("%%"), QStringLiteral("%"));
    }
    return arguments;
}

QByteArray DesktopEntry(const QString& name, const QStringList& arguments) {
    const QString entry = QStringLiteral("[Desktop Entry]\nType=Application\nName=") +
                          EscapeValue(name) + QStringLiteral("\nExec=") + ExecLineFor(arguments) +
                          '\n';
    return entry.toUtf8();
}

std::optional<QString> DesktopEntryExec(const QByteArray& entry) {
    bool inGroup = false;
    for (const QByteArray& raw : entry.split('\n')) {
        const QByteArray line = raw.endsWith('\r') ? raw.chopped(1) : raw;
        if (line.startsWith('[')) {
            // Another group heading ends the search area, so an Exec line of an action group is
            // not taken.
            inGroup = line == "[Desktop Entry]";
            continue;
        }
        const qsizetype equals = line.indexOf('=');
        // The whole key is compared, so TryExec does not match. Splitting at the first equals sign
        // leaves later ones in the value.
        if (!inGroup || equals < 0 || line.left(equals).trimmed() != "Exec")
            continue;
        QByteArray value = line.mid(equals + 1);
        while (value.startsWith(' ') || value.startsWith('\t'))
            value.remove(0, 1);
        return QString::fromUtf8(value);
    }
    return std::nullopt;
}
