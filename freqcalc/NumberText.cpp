/*
 * Converts between the text of the boxes and doubles. Reading copies the characters it accepts
 * into a C-syntax string for std::from_chars, which ignores the locale, and tracks the number's
 * magnitude beside it, so that a result out of range can become infinity or zero. Writing formats
 * with a point, then swaps in the locale's separator.
 */
#include "freqcalc/NumberText.h"

#include <QLocale>

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

QString DecimalSeparator()
{
    return QLocale().decimalPoint();
}

namespace {

bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

} // namespace

double TextToNumber(const QString& text)
{
    const QString sep = DecimalSeparator();
    const qsizetype len = text.size();
    qsizetype i = 0;
    while (i < len && text[i].isSpace())
        ++i;

    std::string num;   // the number found, in C syntax
    bool negative = false;
    if (i < len && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }
    // Decimal exponent of the leading significant digit, to tell overflow from underflow.
    long lead = 0;
    bool significant = false;
    bool anyDigit = false;
    for (; i < len && isDigit(text[i]); ++i) {
        anyDigit = true;
        significant = significant || text[i] != u'0';
        if (significant)
            ++lead;
        num += char(text[i].unicode());
    }
    auto pointAt = [&](qsizetype at) -> qsizetype {
        if (at < len && text[at] == u'.')
            return 1;
        if (!sep.isEmpty() && sep != u"." && QStringView(text).mid(at).startsWith(sep))
            return sep.size();
        return 0;
    };
    if (const qsizetype p = pointAt(i); p > 0) {
        qsizetype j = i + p;
        std::string frac;
        for (; j < len && isDigit(text[j]); ++j) {
            // Zeros before the first significant digit lower the exponent: 0.005 ends with lead at
            // -2.
            if (!significant && text[j] == u'0')
                --lead;
            significant = significant || text[j] != u'0';
            frac += char(text[j].unicode());
        }
        // A point with no digit on either side is not taken, while "5." and ".5" are.
        if (anyDigit || !frac.empty()) {
            anyDigit = true;
            num += '.';
            num += frac;
            i = j;
        }
    }
    if (!anyDigit)
        return 0.0;

    // An exponent counts only when a digit follows, so "5e" reads as 5.
    if (i < len && (text[i] == u'e' || text[i] == u'E')) {
        qsizetype j = i + 1;
        bool expNegative = false;
        if (j < len && (text[j] == u'+' || text[j] == u'-')) {
            expNegative = text[j] == u'-';
            ++j;
        }
        if (j < len && isDigit(text[j])) {
            long exp = 0;
            // The cap keeps a long run of digits from overflowing exp.
            for (; j < len && isDigit(text[j]); ++j)
                exp = std::min(exp * 10 + (text[j].unicode() - u'0'), 100000L);
            if (expNegative)
                exp = -exp;
            num += 'e';
            num += std::to_string(exp);
            lead += exp;
        }
    }

    double value = 0.0;
    const auto res = std::from_chars(num.data(), num.data() + num.size(), value);
    // from_chars leaves value untouched here: 1e400 has lead 401 and becomes infinity, 1e-400 has
    // lead -399 and becomes 0.
    if (res.ec == std::errc::result_out_of_range)
        value = (significant && lead > 0) ? std::numeric_limits<double>::infinity() : 0.0;
    // from_chars accepts no leading "+", so the sign stays out of num and is applied here.
    return negative ? -value : value;
}

QString NumberToText(double value)
{
    QString s = QString::number(value, 'G', 15);
    if (s == u"-0")
        s = QStringLiteral("0");
    return s.replace(u'.', DecimalSeparator());
}
