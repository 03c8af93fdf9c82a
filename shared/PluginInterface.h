#pragma once
// What crosses between Spirex and a calculator plug-in library (Plugins/*.spm): the four
// entry points, the results log as the plug-in sees it, and the record an interactive
// plug-in receives.
//
// Host and plug-ins are built by the same compiler against the same Qt libraries, so Qt value
// types (QString, QStringList, QImage) may cross; nothing else of either side does.
#include "engine/_const.h"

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

// The arrangement of the calculation record that plug-ins read: 33 fields, 324 bytes. Only the
// first five fields (bytes 0 to 43) mean what the host's fields at the same place mean; the
// rest stands where the host keeps other fields and must not be read.
#pragma pack(push, 1)
struct TPluginIData {
    Extended Induct;      // µH
    Extended Capacity;    // pF
    Extended Frequency;   // kHz
    int32_t _n1;
    Extended D0;          // mm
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
    Extended D7_1;
    Extended D7_2;
    Extended d7_3;
    Extended d7_4;
    Extended h7_1;
    Extended h7_2;
    Extended m7;
    Extended D8_1;
    Extended D8_2;
    Extended D9_1;
    Extended D9_2;
    Extended b;
    Extended L10;
    Extended D_loop;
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
// The leading fields line up with the host's record.
static_assert(offsetof(TPluginIData, D0) == offsetof(TIData, D0));
static_assert(offsetof(TPluginIData, _n1) == offsetof(TIData, _n1));
static_assert(sizeof(TIData) >= sizeof(TPluginIData));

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
