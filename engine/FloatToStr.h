#pragma once
// The general float format of numbers in log lines, for the engine's report and the plug-ins
// (header only, so that plug-ins use it without engine code): the shortest text of up to 15
// significant digits, the default locale's decimal separator, no thousands separator, and an
// exponent ("1.5E-6", "1E20") only below 1E-4 and from 1E15 on.
#include <QLocale>
#include <QString>

#include <cmath>
#include <cstdio>
#include <stdexcept>

// Throws std::domain_error for an infinity or a NaN: such a value is never written.
inline QString FloatToStr(long double v)
{
    if (!std::isfinite(v))
        throw std::domain_error("number out of range");
    if (v == 0.0L)
        return QStringLiteral("0");
    // 15 significant digits; the exponent is taken after that rounding so 9.99...E14 carries over.
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.14Le", v);
    const QString s = QString::fromLatin1(buf);
    const bool negative = s.startsWith(QLatin1Char('-'));
    const qsizetype e = s.indexOf(QLatin1Char('e'));
    const int exponent = s.mid(e + 1).toInt();
    QString digits = s.left(e).remove(QLatin1Char('-')).remove(QLatin1Char('.'));
    while (digits.size() > 1 && digits.endsWith(QLatin1Char('0')))
        digits.chop(1);
    const QString sep = QLocale().decimalPoint();
    QString out;
    if (exponent >= -4 && exponent < 15) {
        if (exponent < 0)
            out = QStringLiteral("0") + sep + QString(-exponent - 1, QLatin1Char('0')) + digits;
        else if (digits.size() <= exponent + 1)
            out = digits + QString(exponent + 1 - digits.size(), QLatin1Char('0'));
        else
            out = digits.left(exponent + 1) + sep + digits.mid(exponent + 1);
    } else {
        out = digits.left(1);
        if (digits.size() > 1)
            out += sep + digits.mid(1);
        out += QLatin1Char('E') + QString::number(exponent);
    }
    return negative ? QLatin1Char('-') + out : out;
}
