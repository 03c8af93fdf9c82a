#pragma once
// The general float format of numbers in log lines: the shortest text of up to 15 significant
// digits, the default locale's decimal separator, no thousands separator, and an exponent
// ("1.5E-6", "1E20") only below 1E-4 and from 1E15 on.
#include <QString>

// Throws std::domain_error for an infinity or a NaN: such a value is never written.
QString FloatToStr(long double v);
