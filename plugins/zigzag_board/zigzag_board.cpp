// Entry points of the meander PCB coil plug-in.
#include "plugins/zigzag_board/_main.h"

#ifdef SPIREX_PLUGIN_OLDER

SPIREX_PLUGIN_EXPORT const char16_t* PluginName()
{
    return u"Meandr form coil on PCB";
}

SPIREX_PLUGIN_EXPORT const char16_t* PluginType()
{
    return PluginKindRich;
}

SPIREX_PLUGIN_EXPORT bool PluginExec(TPluginLog* log)
{
    ShowPluginForm(log);
    return true;
}

#else

SPIREX_PLUGIN_EXPORT const char16_t* PluginName()
{
    return u"Meander coil on PCB";
}

SPIREX_PLUGIN_EXPORT const char16_t* PluginType()
{
    return PluginKindInter;
}

// Only the log is used; the record is not read.
SPIREX_PLUGIN_EXPORT bool PluginInter(TPluginLog* log, const void* record, int32_t coilForm)
{
    Q_UNUSED(record);
    Q_UNUSED(coilForm);
    ShowPluginForm(log);
    return true;
}

#endif
