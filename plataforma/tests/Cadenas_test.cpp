#include "plataforma/Cadenas.h"
#include <gtest/gtest.h>
