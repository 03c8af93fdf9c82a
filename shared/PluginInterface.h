#pragma once
// What crosses between Spirex and a calculator plug-in library (Plugins/*.spm): the four
// entry points, the results log as the plug-in sees it, and the record an interactive
// plug-in receives.
//
// Host and plug-ins are built by the same compiler against the same Qt libraries, so Qt value
// types (QString, QStringList, QImage) may cross; nothing else of either side does.
#include <QImage>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <cstring>

// The host's results log, offered to a plug-in for the duration of one run: exactly the
// operations a plug-in performs on it. Lines are counted without a trailing empty line, so
// LineIndex(LineCount()) is the end of the text.
class TPluginLog {
public:
    virtual void AppendLine(const QString& line) = 0;          // one line at the end
    virtual void AppendLines(const QStringList& lines) = 0;    // all lines, in order
    virtual int LineCount() const = 0;
    virtual int LineIndex(int n) const = 0;                   // start of line n; -1 past the end
    virtual void SetSelStart(int pos) = 0;                    // caret at pos, empty selection
    virtual void ScrollCaret() = 0;                           // caret into view
    virtual void PasteBitmap(const QImage& picture) = 0;      // picture at the end of the log

protected:
    ~TPluginLog() = default;   // the host owns the log; a plug-in never deletes it
};

// The 10-byte x87 extended float as the record stores it.
struct TRecordExtended {
    uint8_t bytes[10];

    operator long double() const
    {
        static_assert(sizeof(long double) >= 10, "long double must be the x87 extended format");
        long double v = 0.0L;
        std::memcpy(&v, bytes, 10);
        return v;
    }
    TRecordExtended& operator=(long double v)
    {
        std::memcpy(bytes, &v, 10);
        return *this;
    }
};
static_assert(sizeof(TRecordExtended) == 10);

// The arrangement of the calculation record that plug-ins read: 33 fields, 324 bytes. Only the
// first five fields (bytes 0 to 43) mean what the host's fields at the same place mean; the
// rest stands where the host keeps other fields and must not be read.
#pragma pack(push, 1)
struct TPluginIData {
    TRecordExtended Induct;      // µH
    TRecordExtended Capacity;    // pF
    TRecordExtended Frequency;   // kHz
    int32_t _n1;
    TRecordExtended D0;          // mm
    TRecordExtended D1;
    TRecordExtended Dw1;
    TRecordExtended L1;
    TRecordExtended h1;
    TRecordExtended w;
    TRecordExtended D2_outer;
    TRecordExtended D2_inner;
    TRecordExtended h2;
    TRecordExtended m2;
    TRecordExtended Dm;
    TRecordExtended Dm_w;
    TRecordExtended Dm_l;
    TRecordExtended Dm_c;
    TRecordExtended Rm;
    TRecordExtended D7_1;
    TRecordExtended D7_2;
    TRecordExtended d7_3;
    TRecordExtended d7_4;
    TRecordExtended h7_1;
    TRecordExtended h7_2;
    TRecordExtended m7;
    TRecordExtended D8_1;
    TRecordExtended D8_2;
    TRecordExtended D9_1;
    TRecordExtended D9_2;
    TRecordExtended b;
    TRecordExtended L10;
    TRecordExtended D_loop;
};
#pragma pack(pop)
static_assert(sizeof(TPluginIData) == 324, "the plug-ins' record is 324 bytes");
static_assert(offsetof(TPluginIData, Capacity) == 10);
static_assert(offsetof(TPluginIData, Frequency) == 20);
static_assert(offsetof(TPluginIData, _n1) == 30);
static_assert(offsetof(TPluginIData, D0) == 34);
static_assert(offsetof(TPluginIData, D1) == 44);
static_assert(offsetof(TPluginIData, Rm) == 174);
static_assert(offsetof(TPluginIData, D7_1) == 184);
static_assert(offsetof(TPluginIData, D_loop) == 314);

// The plug-in's own copy of the host's record: the first 324 bytes, never written back. A null
// address gives a zeroed record.
inline TPluginIData CopyHostRecord(const void* record)
{
    TPluginIData copy{};
    if (record != nullptr)
        std::memcpy(&copy, record, sizeof copy);
    return copy;
}

// The two kinds of plug-in, compared exactly (letter case counts).
inline constexpr char16_t PluginKindRich[] = u"RICH";
inline constexpr char16_t PluginKindInter[] = u"INTER";

// The entry points, looked up by these names. The texts are constants of the library, valid
// while it is loaded. The run entries return when the plug-in's window has closed, always true.
#define SPIREX_PLUGIN_EXPORT extern "C" __attribute__((visibility("default")))

using TPluginNameFunc = const char16_t* (*)();
using TPluginTypeFunc = const char16_t* (*)();
using TPluginExecFunc = bool (*)(TPluginLog* log);
using TPluginInterFunc = bool (*)(TPluginLog* log, const void* record, int32_t coilForm);

inline constexpr char PluginNameEntry[] = "PluginName";
inline constexpr char PluginTypeEntry[] = "PluginType";
inline constexpr char PluginExecEntry[] = "PluginExec";
inline constexpr char PluginInterEntry[] = "PluginInter";
