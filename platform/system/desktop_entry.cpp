#include "platform/system/desktop_entry.h"

#include <algorithm>
#include <vector>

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

// One line of an entry as it stands, with the key and value it sets when it lies in the
// "Desktop Entry" group.
struct EntryLine {
    QByteArray text;
    QByteArray ending;
    bool isGroupStart = false;
    bool inGroup = false;
    QByteArray key;
    QByteArray value;
};

std::vector<EntryLine> EntryLines(const QByteArray& entry) {
    std::vector<EntryLine> lines;
    bool inGroup = false;
    qsizetype begin = 0;
    while (begin < entry.size()) {
        const qsizetype newline = entry.indexOf('\n', begin);
        const qsizetype next = newline < 0 ? entry.size() : newline + 1;
        EntryLine line;
        line.text = entry.mid(begin, (newline < 0 ? entry.size() : newline) - begin);
        line.ending = newline < 0 ? QByteArray() : QByteArray("\n");
        if (line.text.endsWith('\r')) {
            line.text.chop(1);
            line.ending.prepend('\r');
        }
        begin = next;
        if (line.text.startsWith('[')) {
            inGroup = line.text == "[Desktop Entry]";
            line.isGroupStart = inGroup;
            lines.push_back(line);
            continue;
        }
        const qsizetype equals = line.text.indexOf('=');
        if (inGroup && equals > 0 && !line.text.startsWith('#')) {
            line.inGroup = true;
            line.key = line.text.left(equals).trimmed();
            line.value = line.text.mid(equals + 1);
            while (line.value.startsWith(' ') || line.value.startsWith('\t'))
                line.value.remove(0, 1);
        }
        lines.push_back(line);
    }
    return lines;
}

// A line that tells the desktop not to start the entry.
bool IsDisablingMark(const EntryLine& line) {
    if (!line.inGroup)
        return false;
    const QByteArray value = line.value.trimmed();
    if (line.key == "Hidden")
        return value == "true" || value == "1";
    if (line.key == "X-GNOME-Autostart-enabled")
        return value == "false" || value == "0";
    return false;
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
    for (const EntryLine& line : EntryLines(entry))
        if (line.inGroup && line.key == "Exec")
            return QString::fromUtf8(line.value);
    return std::nullopt;
}

bool DesktopEntryDisabled(const QByteArray& entry) {
    const std::vector<EntryLine> lines = EntryLines(entry);
    return std::any_of(lines.begin(), lines.end(), IsDisablingMark);
}

QByteArray DesktopEntryRunning(const QByteArray& entry, const QString& name,
                               const QStringList& arguments) {
    const std::vector<EntryLine> lines = EntryLines(entry);
    const auto isExec = [](const EntryLine& line) { return line.inGroup && line.key == "Exec"; };
    if (std::none_of(lines.begin(), lines.end(), [](const EntryLine& l) { return l.isGroupStart; }))
        return DesktopEntry(name, arguments);
    const QByteArray exec = "Exec=" + ExecLineFor(arguments).toUtf8();
    const bool hasExec = std::any_of(lines.begin(), lines.end(), isExec);
    bool execSeen = false;
    QByteArray result;
    for (const EntryLine& line : lines) {
        if (IsDisablingMark(line))
            continue;
        if (isExec(line) && !execSeen) {
            execSeen = true;
            const bool same = ExecArguments(QString::fromUtf8(line.value)) == arguments;
            result += (same ? line.text : exec) + line.ending;
            continue;
        }
        result += line.text + line.ending;
        if (line.isGroupStart && !hasExec && !execSeen) {
            execSeen = true;
            if (line.ending.isEmpty())
                result += '\n';
            result += exec + (line.ending.isEmpty() ? QByteArray("\n") : line.ending);
        }
    }
    return result;
}
