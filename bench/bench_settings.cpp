// Start-up and closing against a settings file that has grown large (hand edits, other programs'
// sections): the reads of the window's creation and showing, then the closing's writes. The file
// is read once and written once, whatever its length; the one-by-one twin writes it per value.
#include "platform/TIniFile.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>

namespace {

const char* const DataKeys[] = {"Frequency", "Induct", "Capacity", "D0", "D1", "Dw1", "L1", "k1", "h1", "Dm", "Dm_l",
                                "Dm_w", "Dm_c", "Rm", "k", "D2o", "D2i", "h2", "m2", "D7_1", "D7_2", "d7_3", "d7_4",
                                "h7_1", "h7_2", "m7", "D8_1", "D8_2", "D8_s", "D8_W", "D9_1", "D9_2", "L10", "b",
                                "D_loop", "w"};

// The program's own sections, then `lines` lines of other sections (about 48 bytes a line, as
// the 10 MB file of 210 000 lines that was reported).
QByteArray LargeSettings(int lines)
{
    QByteArray text = "[Language]\nDefault=ENGLISH\n[layout]\nx=10\ny=10\nwidth=800\nheight=600\nwState=0\n"
                      "[SaveData]\nFont=8\nFontName=Tahoma\nActivePage=0\nFormCoil=1\n[Data]\n";
    for (const char* key : DataKeys)
        text += QByteArray(key) + "=1.5\n";
    for (int i = 0; i < lines; ++i) {
        if (i % 100 == 0)
            text += "[history" + QByteArray::number(i / 100) + "]\n";
        text += "entry" + QByteArray::number(i) + "=a value kept by some other program....\n";
    }
    return text;
}

// A settings file last changed an hour ago, as it is when the program starts.
void Age(const QString& path)
{
    timespec times[2];
    clock_gettime(CLOCK_REALTIME, &times[0]);
    times[0].tv_sec -= 3600;
    times[1] = times[0];
    utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0);
}

void StartAndClose(benchmark::State& state, bool batched)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Spirex.ini"));
    {
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(LargeSettings(static_cast<int>(state.range(0))));
    }
    const QString data = QStringLiteral("Data"), save = QStringLiteral("SaveData"), layout = QStringLiteral("layout");
    long double value = 2;
    for (auto _ : state) {
        state.PauseTiming();
        Age(path);
        state.ResumeTiming();

        TIniFile ini(path);
        // Start-up: the language (written back at every start), placement, fonts, inputs.
        {
            TIniFile::Batch creation(ini);
            ini.WriteString(QStringLiteral("Language"), QStringLiteral("Default"),
                            ini.ReadString(QStringLiteral("Language"), QStringLiteral("Default"), QString()));
            creation.Commit();
        }
        benchmark::DoNotOptimize(ini.SectionExists(layout) && !ini.ReadSection(layout).isEmpty());
        for (const char* key : {"x", "y", "width", "height"})
            benchmark::DoNotOptimize(ini.ReadInteger(layout, QLatin1String(key), 0));
        for (const char* key : {"Font", "ActivePage", "FormCoil"})
            benchmark::DoNotOptimize(ini.ReadInteger(save, QLatin1String(key), 0));
        for (const char* key : DataKeys)
            benchmark::DoNotOptimize(ini.ReadFloat(data, QLatin1String(key), 0));

        // Closing: fonts, placement and every input.
        value += 1;
        auto close = [&] {
            ini.WriteInteger(save, QStringLiteral("Font"), 9);
            for (const char* key : {"x", "y", "width", "height"})
                ini.WriteInteger(layout, QLatin1String(key), 20);
            for (const char* key : DataKeys)
                ini.WriteFloat(data, QLatin1String(key), value);
        };
        if (batched) {
            TIniFile::Batch closing(ini);
            close();
            closing.Commit();
        } else {
            close();
        }
    }
    state.SetBytesProcessed(state.iterations() * QFile(path).size());
}

void BM_SettingsStartAndClose(benchmark::State& state) { StartAndClose(state, true); }
BENCHMARK(BM_SettingsStartAndClose)->Arg(1000)->Arg(20000)->Arg(210000)->Unit(benchmark::kMillisecond);

void BM_SettingsStartAndCloseWritingEachValue(benchmark::State& state) { StartAndClose(state, false); }
BENCHMARK(BM_SettingsStartAndCloseWritingEachValue)->Arg(1000)->Arg(20000)->Unit(benchmark::kMillisecond);

} // namespace
