/*
 * Maps each numbered row of the coil tab to a member of TIData and moves values between the two.
 * CoilField picks the member and its conversion from form, row and variant, and FieldShown and
 * FieldStore then divide or multiply by the factor Multiplier reads from InitMeasure. The row
 * lookups turn the same row number into its edit, caption, unit label or bevel. The remaining
 * helpers handle drop-down text and read numbers in the locale's format.
 */
#include "app/_main_coil_fields.h"

#include "shared/NumEditX.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLocale>
#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

namespace coiltab {

namespace {

Field F(Conv c, Extended TIData::*e) { return Field{true, c, e}; }
// The null member pointer stands for _n1, which is an integer and so cannot be reached through an
// Extended pointer.
Field Sides() { return Field{true, Conv::Whole, nullptr}; }

constexpr Conv Len = Conv::Length;
constexpr Conv Fq = Conv::Frequency;
constexpr Conv As = Conv::AsEntered;

} // namespace

// The variant matters in two places: form 1 row 2 and form 4 row 3.
Field CoilField(int form, int row, int variant)
{
    switch (form) {
    case 0:
        switch (row) {
        case 1: return F(Len, &TIData::D0);
        case 2: return F(Fq, &TIData::Frequency);
        }
        break;
    case 1:
        switch (row) {
        case 1: return F(Len, &TIData::D1);
        case 2: return variant == 0 ? F(Len, &TIData::Dw1) : F(Len, &TIData::L1);
        case 3: return F(Len, &TIData::k1);
        case 5: return F(Fq, &TIData::Frequency);
        }
        break;
    // Form 3 puts the sides in row 6, which moves the frequency down to row 7.
    case 2:
    case 3:
        switch (row) {
        case 1: return F(Len, &TIData::D1);
        case 2: return F(Len, &TIData::Dw1);
        case 3: return F(Len, &TIData::k1);
        case 5: return F(Len, &TIData::h1);
        case 6: return form == 2 ? F(Fq, &TIData::Frequency) : Sides();
        case 7:
            if (form == 3)
                return F(Fq, &TIData::Frequency);
            break;
        }
        break;
    case 4:
        switch (row) {
        case 1: return F(Len, &TIData::Dm);
        case 2: return F(Len, &TIData::Dm_l);
        case 3: return variant == 0 ? F(Len, &TIData::Dm_w) : F(As, &TIData::Rm);
        case 4: return F(Len, &TIData::k);
        }
        break;
    // Form 6 puts m2 in row 4, which moves Dw1 down to row 5.
    case 5:
    case 6:
        switch (row) {
        case 1: return F(Len, &TIData::D2_outer);
        case 2: return F(Len, &TIData::D2_inner);
        case 3: return F(Len, &TIData::h2);
        case 4: return form == 5 ? F(Len, &TIData::Dw1) : F(As, &TIData::m2);
        case 5:
            if (form == 6)
                return F(Len, &TIData::Dw1);
            break;
        }
        break;
    case 7:
        switch (row) {
        case 1: return F(Len, &TIData::D7_1);
        case 2: return F(Len, &TIData::D7_2);
        case 3: return F(Len, &TIData::d7_3);
        case 4: return F(Len, &TIData::d7_4);
        case 5: return F(Len, &TIData::h7_1);
        case 6: return F(Len, &TIData::h7_2);
        case 7: return F(As, &TIData::m7);
        }
        break;
    case 8:
    case 9:
        switch (row) {
        case 1: return F(Len, form == 8 ? &TIData::D8_1 : &TIData::D9_1);
        case 2: return F(Len, form == 8 ? &TIData::D8_2 : &TIData::D9_2);
        }
        break;
    case 10:
        if (row == 1)
            return F(Len, &TIData::b);
        break;
    }
    // Unmatched rows and forms end here with present false, so FieldShown gives 0 and FieldStore
    // leaves d alone.
    return Field{};
}

// Read afresh on each call, so a stored 25 shows as 25 with a multiplier of 1 and as 2.5 with 10.
long double Multiplier(Conv conv)
{
    switch (conv) {
    case Conv::Length: return InitMeasure.dwLengthMultiplier;
    case Conv::Frequency: return InitMeasure.dwFrequencyMultiplier;
    default: return 1.0L;
    }
}

long double FieldShown(const TIData& d, const Field& f)
{
    if (!f.present)
        return 0;
    const long double v = f.ext ? static_cast<long double>(d.*f.ext) : static_cast<long double>(d._n1);
    return v / Multiplier(f.conv);
}

long double FieldStore(TIData& d, const Field& f, long double shown)
{
    if (!f.present)
        return 0;
    if (f.conv == Conv::Whole) {
        // In the default rounding mode 2.5 becomes 2 and 3.5 becomes 4.
        const long double r = std::nearbyintl(shown);
        // The negated test also catches NaN, for which both comparisons are false. The throw comes
        // before any write, so d keeps its old value.
        if (!(r >= std::numeric_limits<int32_t>::min() && r <= std::numeric_limits<int32_t>::max()))
            throw std::range_error("Invalid floating point operation");
        if (f.ext)
            d.*f.ext = r;
        else
            d._n1 = static_cast<int32_t>(r);
        return r;
    }
    const long double v = shown * Multiplier(f.conv);
    // Needs a non-null ext: CoilField leaves it null only together with Conv::Whole, handled
    // above.
    d.*f.ext = v;
    return v;
}

TNumEditX* Edit(const T_Spirex& w, int row)
{
    TNumEditX* const edits[] = {w.NumEditX1, w.NumEditX2, w.NumEditX3, w.NumEditX4, w.NumEditX5, w.NumEditX6, w.NumEditX7};
    return row >= 1 && row <= 7 ? edits[row - 1] : nullptr;
}

QLabel* Caption(const T_Spirex& w, int row)
{
    QLabel* const labels[] = {w.sLabel2, w.sLabel4, w.sLabel6, w.sLabel8, w.sLabel10, w.sLabel12, w.sLabel14};
    return row >= 1 && row <= 7 ? labels[row - 1] : nullptr;
}

QLabel* UnitLabel(const T_Spirex& w, int row)
{
    // Row 7 breaks the odd-number sequence with sLabel33.
    QLabel* const labels[] = {w.sLabel3, w.sLabel5, w.sLabel7, w.sLabel9, w.sLabel11, w.sLabel13, w.sLabel33};
    return row >= 1 && row <= 7 ? labels[row - 1] : nullptr;
}

QFrame* Bevel(const T_Spirex& w, int row)
{
    QFrame* const bevels[] = {w.sBevel1, w.sBevel2, w.sBevel3, w.sBevel4, w.sBevel5, w.sBevel6, w.sBevel7};
    return row >= 1 && row <= 7 ? bevels[row - 1] : nullptr;
}

QString ComboText(const QComboBox* c)
{
    return c->currentIndex() >= 0 ? c->currentText() : c->placeholderText();
}

void SetComboText(QComboBox* c, const QString& text)
{
    // The match is on the exact text, so "0.5" does not select an item "0.50". A miss gives -1,
    // which deselects and lets the placeholder show.
    const int i = c->findText(text, Qt::MatchExactly);
    c->setPlaceholderText(i >= 0 ? QString() : text);
    c->setCurrentIndex(i);
}

bool SameText(const QString& a, const QString& b) { return QString::compare(a, b, Qt::CaseInsensitive) == 0; }

bool IsRussian(const T_Spirex& w) { return SameText(w.Lang, QStringLiteral("RUSSIAN")); }

// On failure value is left untouched.
bool ReadLocaleNumber(const QString& text, long double& value)
{
    const QString dec = QLocale().decimalPoint();
    QString t = text.trimmed();
    // A point is still accepted where the locale uses a comma: "0,5" and "0.5" both read as 0.5.
    t.replace(dec, QStringLiteral("."));
    const std::string s = t.toStdString();
    if (s.empty())
        return false;
    const char* first = s.data();
    // std::from_chars does not accept a leading plus sign.
    if (*first == '+')
        ++first;
    long double v = 0;
    const auto r = std::from_chars(first, s.data() + s.size(), v, std::chars_format::general);
    // The whole text must be consumed, so "0.5 mm" is refused; from_chars also parses "inf" and
    // "nan", which the finite test rejects.
    if (r.ec != std::errc() || r.ptr != s.data() + s.size() || !std::isfinite(v))
        return false;
    value = v;
    return true;
}

} // namespace coiltab
