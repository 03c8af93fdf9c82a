#pragma once
// How the results log writes numbers and forms its lines. The tabs' input lines and the worker's
// result lines all come from here, so a block reads the same whichever part wrote it.
#include <QString>
#include <QStringView>
#include <optional>
#include <stdexcept>

// Raised when a line cannot be formed (a number out of range); handled like an arithmetic fault.
class EReportError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The log's general number format: at most 15 significant digits, fixed for 0.0001 <= |v| < 1e15,
// else scientific as 1.2E-6; the locale's decimal separator.
QString GeneralFormat(long double v);
// A value divided by its unit multiplier, rounded to the decimals of InitMeasure, general format.
QString DisplayNumber(long double v, long double multiplier);
// A value the user gave, for its input line: as DisplayNumber, with more decimals where those
// would leave fewer than three significant digits, so the line shows the value that was used.
QString InputNumber(long double v, long double multiplier);

// How a line opens: a value the user gave, a value found, or a value of the block of additional
// results for the parallel LC circuit.
enum class LineMark { Input, Result, CircuitResult };

// The mark, the label, the separator and the value; then a blank and the unit when one is given.
// An empty unit still gets its blank: a unit label's caption is written as it stands.
QString LogLine(LineMark mark, const QString& label, const QString& value,
                const std::optional<QString>& unit = std::nullopt, QStringView separator = u" ");
// A line of text alone after its mark.
QString LogLine(LineMark mark, const QString& text);
