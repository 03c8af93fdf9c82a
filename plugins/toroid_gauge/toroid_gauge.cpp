// Entry points of the ring permeability plug-in.
#include "plugins/toroid_gauge/_main.h"

SPIREX_PLUGIN_EXPORT const char16_t* PluginName()
{
    return u"Ring permeability";
}

#ifdef SPIREX_PLUGIN_OLDER

SPIREX_PLUGIN_EXPORT const char16_t* PluginType()
{
    return PluginKindRich;
}

SPIREX_PLUGIN_EXPORT bool PluginExec(TPluginLog* log)
{
    ShowPluginForm(log, TPluginIData{}, 0);
    return true;
}

#else

SPIREX_PLUGIN_EXPORT const char16_t* PluginType()
{
    return PluginKindInter;
}

SPIREX_PLUGIN_EXPORT bool PluginInter(TPluginLog* log, const void* record, int32_t coilForm)
{
    const TPluginIData da = CopyHostRecord(record);
    ShowPluginForm(log, da, coilForm);
    return true;
}

#endif
