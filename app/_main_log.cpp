// The commands around the results log: copy, print, clear, and the two toolbar toggles.
#include "app/_main.h"

void T_Spirex::CreateLogCommands() {}
