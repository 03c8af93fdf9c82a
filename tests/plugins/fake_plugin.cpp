// A stand-in plug-in library for the host tests, built several times with different switches:
//   FAKE_NAME      the name returned by PluginName (not defined: no PluginName export)
//   FAKE_NULL_NAME PluginName returns a null address
//   FAKE_TYPE      the kind returned by PluginType (not defined: no PluginType export)
//   FAKE_NO_RUN    no run entry
//   FAKE_TAG       the line the run appends to the log
// Every load and unload appends a line to the file named by SPIREX_FAKE_PLUGIN_LOG.
#include "shared/PluginInterface.h"

#include <cstdio>
#include <cstdlib>

namespace {

void Note(const char* what)
{
    if (const char* file = std::getenv("SPIREX_FAKE_PLUGIN_LOG")) {
        if (FILE* f = std::fopen(file, "a")) {
            std::fprintf(f, "%s %s\n", what, FAKE_TAG);
            std::fclose(f);
        }
    }
}

struct LoadNote {
    LoadNote() { Note("load"); }
    ~LoadNote() { Note("unload"); }
} loadNote;

} // namespace

#if defined(FAKE_NULL_NAME)
SPIREX_PLUGIN_EXPORT const char16_t* PluginName() { return nullptr; }
#elif defined(FAKE_NAME)
SPIREX_PLUGIN_EXPORT const char16_t* PluginName() { return FAKE_NAME; }
#endif

#ifdef FAKE_TYPE
SPIREX_PLUGIN_EXPORT const char16_t* PluginType() { return FAKE_TYPE; }
#endif

#ifndef FAKE_NO_RUN
SPIREX_PLUGIN_EXPORT bool PluginExec(TPluginLog* log)
{
    log->AppendLine(QStringLiteral("exec " FAKE_TAG));
    return true;
}

SPIREX_PLUGIN_EXPORT bool PluginInter(TPluginLog* log, const void* record, int32_t coilForm)
{
    const TPluginIData da = CopyHostRecord(record);
    log->AppendLine(QStringLiteral("inter " FAKE_TAG " %1 %2 %3")
                        .arg(static_cast<double>(da.Induct)).arg(static_cast<double>(da.D0)).arg(coilForm));
    return true;
}
#endif
