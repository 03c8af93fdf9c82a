// Entry points of the meander PCB coil plug-in.
#include "plugins/zigzag_board/_main.h"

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
