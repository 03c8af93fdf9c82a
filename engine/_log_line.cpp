#include "engine/_log_line.h"
#include "engine/EMathError.h"
#include "engine/FloatToStr.h"
#include "engine/_const.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

QString GeneralFormat(long double v)
{
    // Results are stored as doubles; one beyond their range is no result.
    if (!(std::fabs(v) <= DBL_MAX))
        throw EReportError("number out of range");
    return FloatToStr(v);
}

QString DisplayNumber(long double v, long double multiplier)
{
    if (InitMeasure.dwAccuracy > 20)
        throw EReportError("number of decimals out of range");
    return GeneralFormat(RoundResult(mathchk::div(v, multiplier)));
}

QString InputNumber(long double v, long double multiplier)
{
    if (InitMeasure.dwAccuracy > 20)
        throw EReportError("number of decimals out of range");
    const long double x = mathchk::div(v, multiplier);
    int decimals = static_cast<int>(InitMeasure.dwAccuracy);
    if (x != 0 && std::isfinite(x)) {
        const int whole = static_cast<int>(std::floor(std::log10(std::fabs(x)))) + 1; // digits before the point
        // The general format shows at most 15 significant digits anyway.
        decimals = std::clamp(3 - whole, decimals, std::max(decimals, 15 - whole));
    }
    return GeneralFormat(RoundTo(x, decimals));
}

namespace {
QStringView MarkText(LineMark mark)
{
    switch (mark) {
    case LineMark::Input: return u"\t";
    case LineMark::Result: return u"=>";
    case LineMark::CircuitResult: return u"=> ";
    }
    return {};
}
}

QString LogLine(LineMark mark, const QString& text)
{
    return MarkText(mark).toString() + text;
}

QString LogLine(LineMark mark, const QString& label, const QString& value, const std::optional<QString>& unit,
                QStringView separator)
{
    QString line = LogLine(mark, label);
    line += separator;
    line += value;
    if (unit) {
        line += QLatin1Char(' ');
        line += *unit;
    }
    return line;
}
