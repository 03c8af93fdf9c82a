/*
 * Checks the engine's shared records, constant tables and basic formulas against literal values
 * and byte positions. Most tests walk a small table of cases and attach the input to each failure
 * message, so a new case is one more row. Two pieces of global state are touched: the program
 * folder, which stays at the last value tried, and the display accuracy, which a guard puts back.
 * Exact comparison is kept for stored or rounded values, and a tolerance is given where a result
 * is computed or has no finite binary form.
 */
#include "engine/EMathError.h"
#include "engine/TextTable.h"
#include "engine/Mathematics.h"
#include "engine/_calculate.h"
#include "engine/_calculate_Q.h"
#include "engine/_const.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <new>
#include <numbers>

namespace {

// The default initialiser of saved runs before the constructor body, so the old accuracy is read
// before it is overwritten. The destructor restores it on any exit from the scope, including an
// early return from a failed ASSERT.
struct AccuracyGuard {
    uint32_t saved = InitMeasure.dwAccuracy;
    explicit AccuracyGuard(uint32_t n) { InitMeasure.dwAccuracy = n; }
    ~AccuracyGuard() { InitMeasure.dwAccuracy = saved; }
};

TEST(Records, ProgramFolderKeepsTrailingSeparator)
{
    const struct { const char* file; const char* folder; } cases[] = {
        {"/Spirex", "/"},
        {"/opt/spirex/bin/Spirex", "/opt/spirex/bin/"},
    };
    for (const auto& c : cases) {
        InitProgramFolder(QString::fromUtf8(c.file));
        EXPECT_EQ(ProgramFolder, QString::fromUtf8(c.folder)) << c.file;
    }
}

// 1/3 has no finite binary expansion, so its exact comparison after the copy shows that D_loop
// keeps full long double precision; 12.5 alone would also survive storage as a double.
TEST(Records, TIDataRoundTripsThroughBytes)
{
    TIData d{};
    d.Induct = 12.5L;
    d._n1 = 6;
    d.pcb_ratio = 0.7L;
    d.w_type = 3;
    d.D_loop = 1.0L / 3.0L;
    unsigned char buf[386];
    // The copy reads 386 bytes, so TIData must be at least that long and stay trivially copyable.
    std::memcpy(buf, &d, sizeof buf);
    int32_t wtype = 0;
    std::memcpy(&wtype, buf + 364, 4);
    EXPECT_EQ(wtype, 3);
    TIData back{};
    std::memcpy(&back, buf, sizeof buf);
    EXPECT_EQ(static_cast<long double>(back.Induct), 12.5L);
    EXPECT_EQ(static_cast<long double>(back.D_loop), 1.0L / 3.0L);
    EXPECT_EQ(static_cast<long double>(back.pcb_ratio), 0.7L);
    EXPECT_EQ(back._n1, 6);
}

// The integer fields sit at unaligned places (the record is packed). Their type must be one a
// reference may bind to anywhere: a plain int32_t there could be named, but a pointer to member or
// a reference to it would claim an alignment the place lacks (undefined, and silent on x86).
static_assert(alignof(decltype(TIData::_n1)) == 1 && alignof(decltype(TIData::w_type)) == 1 &&
              alignof(decltype(TIData::w_material)) == 1 && alignof(decltype(TIData::ws_ratio)) == 1);

// On a record at an odd address, a reference to each integer field taken through its pointer to
// member is the record's own bytes: what is written through it is what the field's name and a
// plug-in reading the bytes find.
TEST(Records, TIDataIntegersAreReachedAnyWayAtAnyAddress)
{
    // The buffer starts on a multiple of 8, so buf + 1 is sure to be an odd address.
    alignas(8) unsigned char buf[1 + sizeof(TIData)] = {};
    TIData& d = *new (buf + 1) TIData{};
    const struct {
        PackedInt32 TIData::*field;
        int32_t (*byName)(const TIData&);
        size_t offset;
    } fields[] = {
        {&TIData::_n1, [](const TIData& r) -> int32_t { return r._n1; }, 30},
        {&TIData::w_type, [](const TIData& r) -> int32_t { return r.w_type; }, 364},
        {&TIData::w_material, [](const TIData& r) -> int32_t { return r.w_material; }, 368},
        {&TIData::ws_ratio, [](const TIData& r) -> int32_t { return r.ws_ratio; }, 372},
    };
    // Incremented before each write, so the fields receive -123455 to -123452. A value left from
    // another field or from the zeroed buffer cannot pass for the expected one.
    int32_t value = -123456;
    for (const auto& f : fields) {
        PackedInt32& ref = d.*f.field;
        EXPECT_EQ(static_cast<void*>(&ref), static_cast<void*>(buf + 1 + f.offset));
        ref = ++value;
        EXPECT_EQ(f.byName(d), value) << "at byte " << f.offset;
        int32_t stored = 0;
        std::memcpy(&stored, buf + 1 + f.offset, sizeof stored);
        EXPECT_EQ(stored, value) << "at byte " << f.offset;
    }
}

TEST(Records, Tables)
{
    EXPECT_EQ(MaterialTable[Cu].resistivity, 1.7241e-8L);
    EXPECT_EQ(MaterialTable[Cu].susceptibility, -9.56e-6L);
    // Column 0 is the bare diameter, the others are insulated diameters. They do not rise with the
    // column: 1.07, 1.1, 1.07, 1.11.
    const long double row46[5] = {1, 1.07L, 1.1L, 1.07L, 1.11L};
    for (int c = 0; c < 5; ++c)
        EXPECT_EQ(WireTable[46][c], row46[c]);
    // Strictly rising bare diameters make row order thickness order and rule out duplicate rows.
    for (int r = 1; r < WireTableRows; ++r)
        EXPECT_LT(WireTable[r - 1][0], WireTable[r][0]) << r;
    // The multilayer routines pass over every wire thicker than a spacing: none of its
    // insulations would fit it either.
    for (int r = 0; r < WireTableRows; ++r)
        for (int c = 1; c < 5; ++c)
            EXPECT_GE(WireTable[r][c], WireTable[r][0]) << r << " " << c;
}

TEST(Records, TextTableEscapes)
{
    // In raw, a doubled backslash is one character, so the first case is the four characters a,
    // backslash, n, b. An unknown escape such as \q loses its backslash and keeps the letter.
    const struct { const char* raw; QString text; } cases[] = {
        {"a\\nb", QStringLiteral("a\nb")}, {"a\\rb", QStringLiteral("a\rb")}, {"a\\tb", QStringLiteral("a\tb")},
        {"a\\\\b", QStringLiteral("a\\b")}, {"a\\qb", QStringLiteral("aqb")},
        // A backslash at the end has nothing to escape and stays.
        {"ab\\", QStringLiteral("ab\\")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(UnescapeTableText(QString::fromUtf8(c.raw)), c.text) << c.raw;
}

TEST(Mathematics, RoundingIsHalfToEven)
{
    // 2.5 and 3.5 are exact in binary and so true ties; rounding half up would give 3 for the
    // first.
    EXPECT_EQ(RoundTo(2.5L, 0), 2.0L);
    EXPECT_EQ(RoundTo(3.5L, 0), 4.0L);
    EXPECT_EQ(RoundTo(-2.5L, 0), -2.0L);
    EXPECT_NEAR(RoundTo(1.23456L, 3), 1.235L, 1e-15L);
}

TEST(Mathematics, SpecValues)
{
    const long double pi = std::numbers::pi_v<long double>;
    // Tolerances of 5e-7 are half a unit in the sixth decimal, the last one written. The elliptic
    // integrals take the modulus k, not k squared: K is 1.854075 at k = 1/sqrt(2).
    const struct { const char* name; long double got, want, tol; } cases[] = {
        {"RosaA(1)", RosaCorrectionA(1), 0.556853L, 5e-7L},
        {"RosaA(2)", RosaCorrectionA(2), -0.136294L, 5e-7L},
        {"RosaB(1)", RosaCorrectionB(1), 0.0L, 1e-10L},
        {"RosaB(10)", RosaCorrectionB(10), 0.266408L, 5e-7L},
        {"RosaB(100)", RosaCorrectionB(100), 0.326893L, 5e-7L},
        {"K(0)", EllipticIntegralsKE(0).first, pi / 2, 1e-15L},
        {"E(0)", EllipticIntegralsKE(0).second, pi / 2, 1e-15L},
        {"K(1/sqrt2)", EllipticIntegralsKE(1 / std::sqrt(2.0L)).first, 1.854075L, 5e-7L},
        {"E(1/sqrt2)", EllipticIntegralsKE(1 / std::sqrt(2.0L)).second, 1.350644L, 5e-7L},
        {"M(0,1,1,1)", LoopMutualInductance(0, 1, 1, 1), 0.0049408L, 5e-8L},
        {"InsulatedDiameter(0.5)", InsulatedDiameter(0.5L), 0.545L, 1e-15L},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(c.got, c.want, c.tol) << c.name;
}

TEST(Mathematics, Resonance)
{
    // Both results are rounded to the global accuracy, so it must be set before the calls.
    AccuracyGuard g(3);
    // With 1 µH and 100 pF, 1/(2 pi sqrt(LC)) is 15.915494 MHz, here in kHz. The expected value
    // goes through RoundTo as well, so that both sides carry the same binary rounding.
    EXPECT_EQ(ResonanceFrequency(1, 100), RoundTo(15915.494L, 3));
    EXPECT_EQ(ResonanceInductance(100, 15915.494L), 1.0L);
}

TEST(Mathematics, LengthToText)
{
    // Lengths are in metres and mult is the user's unit in millimetres. Lengths exactly on a limit
    // take the larger unit: 0.01 gives 1 cm, 1 gives 1 m and 0.3048 gives 1 fit. 0.1 m is 100 /
    // 25.4 = 3.937 inches, rounded to three decimals.
    const struct { long double len, mult, value; const char* unit; } cases[] = {
        {0.005L, 1, 5, "mm"},      {0.5L, 10, 50, "cm"},        {1.5L, 1, 1.5L, "m"},
        {0.1L, 25.4L, 3.937L, "inches"}, {1, 25.4L, 3.281L, "fit"}, {0.01L, 1, 1, "cm"},
        {1, 1, 1, "m"},            {0.3048L, 25.4L, 1, "fit"},
    };
    for (const auto& c : cases) {
        QString unit;
        EXPECT_NEAR(LengthToText(unit, c.len, c.mult), c.value, 1e-12L) << double(c.len);
        EXPECT_EQ(unit, QString::fromUtf8(c.unit)) << double(c.len);
    }
}

TEST(Mathematics, DomainFaultsThrow)
{
    // K grows without bound as the modulus nears 1, so the pair is refused there although E(1) is
    // finite.
    EXPECT_THROW(EllipticIntegralsKE(1), EMathError);
    EXPECT_THROW(EllipticIntegralsKE(1.5L), EMathError);
    EXPECT_THROW(RosaCorrectionA(0), EMathError);
    EXPECT_THROW(RosaCorrectionB(0), EMathError);
    // A zero inductance, capacity or frequency would put a zero in the denominator; the fault must
    // surface as an exception, not as an infinity passed on.
    EXPECT_THROW(ResonanceFrequency(0, 100), EMathError);
    EXPECT_THROW(ResonanceInductance(0, 100), EMathError);
    EXPECT_THROW(ResonanceCapacity(1, 0), EMathError);
    EXPECT_THROW(InsulatedDiameter(0), EMathError);
    EXPECT_THROW(LoopMutualInductance(0, 0, 1, 1), EMathError);
}

} // namespace
