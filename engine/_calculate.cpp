/*
 * Turns a length in metres into a number and a unit text sized for display, in metric or imperial
 * units.
 */
#include "engine/_calculate.h"
#include "engine/EMathError.h"
#include "engine/_const.h"

long double LengthToText(QString& unitText, long double length, long double multiplier)
{
    long double value = 0;
    // The comparison is exact, so only 25.4 itself selects imperial units.
    if (multiplier == 25.4L) {
        const long double v = 1000.0L * length / 25.4L;
        if (v < 12.0L) {
            value = v;
            unitText = QStringLiteral("inches");
        } else {
            value = v / 12.0L;
            unitText = QStringLiteral("fit");
        }
    } else {
        // Millimetres and centimetres, and any multiplier the unit lists never offer, go metric.
        const long double v = 1000.0L * length;
        if (v < 10.0L) {
            value = v;
            unitText = QStringLiteral("mm");
        } else if (v < 1000.0L) {
            value = v / 10.0L;
            unitText = QStringLiteral("cm");
        } else {
            value = v / 1000.0L;
            unitText = QStringLiteral("m");
        }
    }
    // The unit is already chosen when the value is rounded, so 9.9996 mm shows as 10 mm, not 1 cm.
    return RoundTo(mathchk::finite(value), 3);
}
