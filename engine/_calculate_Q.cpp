#include "engine/_calculate_Q.h"
#include "engine/EMathError.h"
#include "engine/_const.h"

const TMaterialRow MaterialTable[3] = {
    {2.824e-8L, 2.21e-5L},
    {1.7241e-8L, -9.56e-6L},
    {1.59e-8L, -2.63e-5L},
};
