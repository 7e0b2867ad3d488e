#include "plataforma/Fechas.h"
#include <gtest/gtest.h>
