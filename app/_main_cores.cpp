// The standard pot-core sets of the tab "Coil".
#include "app/_main.h"

void T_Spirex::CreateCorePanel() {}
void T_Spirex::sRadioGroup2Click() {}
void T_Spirex::sRadioGroup3Click() {}
void T_Spirex::sSpeedButton1Click() {}
