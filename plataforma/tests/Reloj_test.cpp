#include "plataforma/Reloj.h"
#include <gtest/gtest.h>
