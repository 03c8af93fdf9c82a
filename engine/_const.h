#pragma once
// Records of one calculation, the display units, the wire table, and the shared formulas
// (rounding, Rosa's corrections, elliptic integrals, mutual inductance of two loops).
#include <QString>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <utility>

// The 10-byte x87 extended format as stored in packed records that cross into plug-ins.
struct Extended {
    uint8_t bytes[10];

    Extended() : bytes{} {}
    Extended(long double v) { *this = v; }
    Extended& operator=(long double v)
    {
        static_assert(sizeof(long double) >= 10, "long double must be the x87 extended format");
        std::memcpy(bytes, &v, 10);
        return *this;
    }
    operator long double() const
    {
        long double v = 0.0L;
        std::memcpy(&v, bytes, 10);
        return v;
    }
    Extended& operator+=(long double v) { return *this = static_cast<long double>(*this) + v; }
    Extended& operator-=(long double v) { return *this = static_cast<long double>(*this) - v; }
    Extended& operator*=(long double v) { return *this = static_cast<long double>(*this) * v; }
    Extended& operator/=(long double v) { return *this = static_cast<long double>(*this) / v; }
};
static_assert(sizeof(Extended) == 10);

#pragma pack(push, 1)
struct TIData {
    Extended Induct;      // µH
    Extended Capacity;    // pF
    Extended Frequency;   // kHz
    int32_t _n1;          // sides of the polygonal former
    Extended D0;
    Extended k1;
    Extended D1;
    Extended Dw1;
    Extended L1;
    Extended h1;
    Extended w;
    Extended D2_outer;
    Extended D2_inner;
    Extended h2;
    Extended m2;
    Extended Dm;
    Extended Dm_w;
    Extended Dm_l;
    Extended Dm_c;
    Extended Rm;
    Extended k;
    Extended D7_1;
    Extended D7_2;
    Extended d7_3;
    Extended d7_4;
    Extended h7_1;
    Extended h7_2;
    Extended m7;
    Extended D8_1;
    Extended D8_2;
    Extended D8_W;
    Extended D8_s;
    Extended D9_1;
    Extended D9_2;
    Extended b;
    Extended L10;
    Extended D_loop;
    int32_t w_type;
    int32_t w_material;
    int32_t ws_ratio;
    Extended pcb_ratio;
};
#pragma pack(pop)
static_assert(sizeof(TIData) == 386, "TIData crosses into plug-ins: its layout is fixed");
static_assert(offsetof(TIData, _n1) == 30);
static_assert(offsetof(TIData, D0) == 34);
static_assert(offsetof(TIData, D_loop) == 354);
static_assert(offsetof(TIData, w_type) == 364);
static_assert(offsetof(TIData, w_material) == 368);
static_assert(offsetof(TIData, ws_ratio) == 372);
static_assert(offsetof(TIData, pcb_ratio) == 376);

// Display units and precision. Never leaves the process, so plain fields.
struct TMeasure {
    uint32_t dwAccuracy = 0;
    long double dwCapacityMultiplier = 0;
    long double dwInductanceMultiplier = 0;
    long double dwFrequencyMultiplier = 0;
    long double dwLengthMultiplier = 0;
    QString ssCapacityMeasureUnit;   // at most 8 characters
    QString ssInductanceMeasureUnit;
    QString ssFrequencyMeasureUnit;
    QString ssLengthMeasureUnit;
};

// Cuts a unit name to the 8 characters a TMeasure keeps.
inline QString ShortUnitName(const QString& s) { return s.left(8); }

extern TMeasure InitMeasure;
extern QString ProgramFolder;

constexpr int WireTableRows = 67;
// Bare diameter, then the outer diameters of insulation types 1 to 4, mm.
extern const long double WireTable[WireTableRows][5];

// Sets ProgramFolder from the program file's path: the folder, with its trailing separator.
void InitProgramFolder(const QString& programFile);
// Same, from the running program's own file.
void InitProgramFolder();
void DoneProgramFolder();

// Numbered text of the resource module; empty when the module or the number is missing.
// At most 1024 characters.
QString LoadLanguageString(int id);

// Texts equal but for the case of the letters A to Z; other letters must match exactly.
bool SameTextAscii(const QString& a, const QString& b);

// Rounds x to n decimals, halves to even.
long double RoundTo(long double x, int n);
// Rounds x to InitMeasure.dwAccuracy decimals.
long double RoundResult(long double x);

long double RosaCorrectionA(long double x);
long double RosaCorrectionB(long double n);
std::pair<long double, long double> EllipticIntegralsKE(long double k);
long double LoopMutualInductance(long double shorten, long double z, long double r1, long double r2);
