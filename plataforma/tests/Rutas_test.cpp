#include "plataforma/Rutas.h"
#include <gtest/gtest.h>
