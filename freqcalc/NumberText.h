#pragma once
// The text boxes' number conversions: read the leading number of a text, write a number back.

#include <QString>

// Decimal separator of the user's locale, looked up at each use (the default QLocale, which is
// the system's unless someone has set another).
QString DecimalSeparator();

// Longest leading decimal number of `text` (optional sign, digits, fraction, exponent), leading
// blanks skipped; 0 when there is none. The decimal point is "." or the locale's separator, so
// a number written by NumberToText reads back as the same number in any locale. A number too
// large for a double gives +/-infinity, which the caller must treat as a failed input.
double TextToNumber(const QString& text);

// Shortest text of up to 15 significant digits, with the locale's decimal separator.
QString NumberToText(double value);
