// Entry points of the ferrite rod plug-in.
#include "plugins/ferrite/_main.h"

SPIREX_PLUGIN_EXPORT const char16_t* PluginName()
{
    return u"Ferrite";
}

SPIREX_PLUGIN_EXPORT const char16_t* PluginType()
{
    return PluginKindInter;
}

SPIREX_PLUGIN_EXPORT bool PluginInter(TPluginLog* log, const void* record, int32_t coilForm)
{
    // The result is true whatever happened in the window, because ShowPluginForm returns nothing
    // that could be passed on to the host.
    ShowPluginForm(log, CopyHostRecord(record), coilForm);
    return true;
}
