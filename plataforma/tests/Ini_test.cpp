#include "plataforma/Ini.h"
#include <gtest/gtest.h>
