#include "engine/_const.h"
#include "engine/EMathError.h"
#include "engine/TextTable.h"

#include <QFile>
#include <QStringList>
#include <cmath>
#include <numbers>
#include <unistd.h>

TMeasure InitMeasure;
QString ProgramFolder;

const long double WireTable[WireTableRows][5] = {
    {0.06L, 0.075L, 0.09L, 0.085L, 0.09L},     {0.063L, 0.078L, 0.09L, 0.085L, 0.09L},
    {0.07L, 0.084L, 0.092L, 0.092L, 0.1L},     {0.071L, 0.088L, 0.095L, 0.095L, 0.1L},
    {0.08L, 0.095L, 0.105L, 0.105L, 0.11L},    {0.09L, 0.105L, 0.12L, 0.115L, 0.12L},
    {0.1L, 0.122L, 0.13L, 0.125L, 0.13L},      {0.112L, 0.134L, 0.14L, 0.125L, 0.14L},
    {0.12L, 0.144L, 0.15L, 0.145L, 0.15L},     {0.125L, 0.149L, 0.155L, 0.15L, 0.155L},
    {0.13L, 0.155L, 0.16L, 0.155L, 0.16L},     {0.14L, 0.165L, 0.17L, 0.165L, 0.17L},
    {0.15L, 0.176L, 0.19L, 0.18L, 0.19L},      {0.16L, 0.187L, 0.2L, 0.19L, 0.2L},
    {0.17L, 0.197L, 0.21L, 0.2L, 0.21L},       {0.18L, 0.21L, 0.22L, 0.21L, 0.22L},
    {0.19L, 0.22L, 0.23L, 0.22L, 0.23L},       {0.2L, 0.23L, 0.24L, 0.23L, 0.24L},
    {0.21L, 0.24L, 0.25L, 0.25L, 0.25L},       {0.224L, 0.256L, 0.27L, 0.26L, 0.27L},
    {0.236L, 0.26L, 0.285L, 0.27L, 0.28L},     {0.25L, 0.284L, 0.3L, 0.275L, 0.3L},
    {0.265L, 0.305L, 0.315L, 0.305L, 0.31L},   {0.28L, 0.315L, 0.33L, 0.315L, 0.33L},
    {0.3L, 0.34L, 0.35L, 0.34L, 0.34L},        {0.315L, 0.35L, 0.365L, 0.352L, 0.36L},
    {0.335L, 0.375L, 0.385L, 0.375L, 0.38L},   {0.355L, 0.395L, 0.414L, 0.395L, 0.41L},
    {0.38L, 0.42L, 0.44L, 0.42L, 0.44L},       {0.4L, 0.44L, 0.46L, 0.442L, 0.46L},
    {0.425L, 0.465L, 0.485L, 0.47L, 0.47L},    {0.45L, 0.49L, 0.51L, 0.495L, 0.5L},
    {0.475L, 0.525L, 0.545L, 0.495L, 0.53L},   {0.5L, 0.55L, 0.57L, 0.55L, 0.55L},
    {0.53L, 0.58L, 0.6L, 0.578L, 0.6L},        {0.56L, 0.61L, 0.63L, 0.61L, 0.62L},
    {0.6L, 0.65L, 0.67L, 0.65L, 0.66L},        {0.63L, 0.68L, 0.7L, 0.68L, 0.69L},
    {0.67L, 0.72L, 0.75L, 0.72L, 0.75L},       {0.71L, 0.76L, 0.79L, 0.77L, 0.78L},
    {0.75L, 0.81L, 0.84L, 0.81L, 0.83L},       {0.8L, 0.86L, 0.89L, 0.86L, 0.89L},
    {0.85L, 0.91L, 0.94L, 0.91L, 0.94L},       {0.9L, 0.96L, 0.99L, 0.96L, 0.99L},
    {0.93L, 0.99L, 1.02L, 0.99L, 1.02L},       {0.95L, 1.01L, 1.04L, 1.02L, 1.04L},
    {1.0L, 1.07L, 1.1L, 1.07L, 1.11L},         {1.06L, 1.13L, 1.16L, 1.14L, 1.16L},
    {1.08L, 1.16L, 1.19L, 1.16L, 1.19L},       {1.12L, 1.19L, 1.22L, 1.2L, 1.23L},
    {1.18L, 1.26L, 1.28L, 1.26L, 1.26L},       {1.25L, 1.33L, 1.35L, 1.33L, 1.36L},
    {1.32L, 1.4L, 1.42L, 1.4L, 1.42L},         {1.4L, 1.48L, 1.51L, 1.48L, 1.51L},
    {1.45L, 1.53L, 1.56L, 1.53L, 1.56L},       {1.5L, 1.58L, 1.61L, 1.58L, 1.61L},
    {1.56L, 1.63L, 1.67L, 1.64L, 1.67L},       {1.6L, 1.68L, 1.71L, 1.68L, 1.71L},
    {1.7L, 1.78L, 1.81L, 1.78L, 1.81L},        {1.74L, 1.82L, 1.85L, 1.82L, 1.85L},
    {1.8L, 1.89L, 1.92L, 1.89L, 1.92L},        {1.9L, 1.99L, 2.02L, 1.99L, 2.02L},
    {2.0L, 2.1L, 2.12L, 2.1L, 2.12L},          {2.12L, 2.21L, 2.24L, 2.22L, 2.24L},
    {2.24L, 2.34L, 2.46L, 2.34L, 2.46L},       {2.36L, 2.46L, 2.48L, 2.36L, 2.48L},
    {2.5L, 2.6L, 2.63L, 2.6L, 2.62L},
};

void InitProgramFolder(const QString& programFile)
{
    const qsizetype cut = programFile.lastIndexOf(QLatin1Char('/'));
    ProgramFolder = cut < 0 ? QString() : programFile.left(cut + 1);
}

void InitProgramFolder()
{
    char buf[4096];
    const ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
    InitProgramFolder(n > 0 ? QString::fromLocal8Bit(buf, n) : QString());
}

void DoneProgramFolder() { ProgramFolder.clear(); }

QString LoadLanguageString(int id)
{
    QFile f(QStringLiteral(":/strings.txt"));
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    const QString key = QString::number(id) + QLatin1Char('=');
    const QString all = QString::fromUtf8(f.readAll());
    for (QStringView line : QStringView(all).split(QLatin1Char('\n'))) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        if (line.startsWith(key))
            return UnescapeTableText(line.mid(key.size())).left(1024);
    }
    return QString();
}

bool SameTextAscii(const QString& a, const QString& b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        char16_t x = a[i].unicode();
        char16_t y = b[i].unicode();
        if (x >= u'a' && x <= u'z')
            x -= 32;
        if (y >= u'a' && y <= u'z')
            y -= 32;
        if (x != y)
            return false;
    }
    return true;
}

long double RoundTo(long double x, int n)
{
    // Dividing by the exact power of ten (rather than multiplying by its inexact inverse) gives
    // the representable number nearest to the decimal result.
    const long double scale = mathchk::ipow(10.0L, n);
    return mathchk::finite(std::nearbyint(mathchk::finite(x * scale)) / scale);
}

long double RoundResult(long double x) { return RoundTo(x, static_cast<int>(InitMeasure.dwAccuracy)); }

long double RosaCorrectionA(long double x) { return 1.25L - mathchk::ln(2.0L * x); }

long double RosaCorrectionB(long double n)
{
    using mathchk::div;
    using mathchk::ipow;
    return std::log(2.0L * std::numbers::pi_v<long double>) - 1.5L - div(mathchk::ln(n), 6.0L * n)
        - div(0.33084236L, n) - div(1.0L, 120.0L * ipow(n, 3)) + div(1.0L, 504.0L * ipow(n, 5))
        - div(0.0011923L, ipow(n, 7)) + div(0.0005068L, ipow(n, 9));
}

std::pair<long double, long double> EllipticIntegralsKE(long double k)
{
    // The mean would drift to zero for k = 1 and the root fails beyond; both are outside the domain.
    if (!(std::fabs(k) < 1.0L))
        mathchk::fault("elliptic integral of modulus k >= 1");
    long double a = 1.0L;
    long double b = mathchk::sqrt(1.0L - k * k);
    long double s = 1.0L - k * k / 2.0L;
    long double m = 1.0L;
    while (std::fabs(a - b) > 1e-15L) {
        const long double c = (a - b) / 2.0L;
        s -= m * c * c;
        m *= 2.0L;
        const long double a1 = (a + b) / 2.0L;
        b = mathchk::sqrt(a * b);
        a = a1;
    }
    const long double K = mathchk::div(std::numbers::pi_v<long double>, 2.0L * a);
    return {K, s * K};
}

long double LoopMutualInductance(long double shorten, long double z, long double r1, long double r2)
{
    using mathchk::div;
    using mathchk::sqrt;
    const long double rho = sqrt(z * z + (r1 - r2) * (r1 - r2)) - shorten;
    const long double k = div(2.0L * sqrt(r1 * r2), sqrt(rho * rho + (r1 + r2) * (r1 + r2)));
    const auto [K, E] = EllipticIntegralsKE(k);
    return mathchk::finite(4.0L * std::numbers::pi_v<long double> * 1e-3L * sqrt(r1 * r2)
        * ((div(2.0L, k) - k) * K - div(2.0L, k) * E));
}
