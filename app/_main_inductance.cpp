// Tabs "Inductance" and "Contur", and the unit drop-downs beside the values.
#include "app/_main.h"

void T_Spirex::CreateInductanceTab() {}

void T_Spirex::BuildInductancePanel() {}

void T_Spirex::BuildCircuitPanel() {}
