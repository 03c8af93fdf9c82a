#pragma once
// The text tables of the resource module and of the plug-ins: one "id=text" per line, with the
// escapes \n, \r, \t and \\ (any other escaped character stands for itself).
#include <QString>
#include <QStringView>

inline QString UnescapeTableText(QStringView s)
{
    QString out;
    out.reserve(s.size());
    for (qsizetype i = 0; i < s.size(); ++i) {
        if (s[i] == QLatin1Char('\\') && i + 1 < s.size()) {
            const QChar next = s[++i];
            if (next == QLatin1Char('n'))
                out += QLatin1Char('\n');
            else if (next == QLatin1Char('r'))
                out += QLatin1Char('\r');
            else if (next == QLatin1Char('t'))
                out += QLatin1Char('\t');
            else
                out += next;
        } else {
            out += s[i];
        }
    }
    return out;
}
