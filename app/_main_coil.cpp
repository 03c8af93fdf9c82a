// Tab "Coil": the input panel, its edits and wire choice, and its Calculate request.
#include "app/_main.h"

void T_Spirex::CreateCoilTab() {}

void T_Spirex::BuildCoilPanel() {}
