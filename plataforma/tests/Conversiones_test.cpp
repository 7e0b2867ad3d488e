#include "plataforma/Conversiones.h"
#include <gtest/gtest.h>
