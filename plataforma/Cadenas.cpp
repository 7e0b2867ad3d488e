#include "plataforma/Cadenas.h"
