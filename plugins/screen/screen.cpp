// Entry points of the screen plug-in.
#include "plugins/screen/_main.h"

SPIREX_PLUGIN_EXPORT const char16_t* PluginName()
{
    return u"screen";
}

SPIREX_PLUGIN_EXPORT const char16_t* PluginType()
{
    return PluginKindInter;
}

// Passes on the result of CopyHostRecord, not the host's raw pointer. True is returned even if no
// new window was created.
SPIREX_PLUGIN_EXPORT bool PluginInter(TPluginLog* log, const void* record, int32_t coilForm)
{
    ShowPluginForm(log, CopyHostRecord(record), coilForm);
    return true;
}
