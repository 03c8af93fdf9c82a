// Entry points of the rectangular loop plug-in.
#include "plugins/quad_frame/_main.h"

#ifdef SPIREX_PLUGIN_OLDER
// The returned literal has static storage, so the caller has nothing to free.
SPIREX_PLUGIN_EXPORT const char16_t* PluginName()
{
    return u"Single square loop";
}
#else
SPIREX_PLUGIN_EXPORT const char16_t* PluginName()
{
    return u"Rectangular loop";
}
#endif

SPIREX_PLUGIN_EXPORT const char16_t* PluginType()
{
    return PluginKindRich;
}

// Returns true even when ShowPluginForm finds a window already open and creates none.
SPIREX_PLUGIN_EXPORT bool PluginExec(TPluginLog* log)
{
    ShowPluginForm(log);
    return true;
}
