#include "datos/servidor/clsDefMenuItem.h"
