#pragma once

// Moved to the test-support target; kept for tests written before the move.
#include "pruebas/CarpetaPrueba.h"
