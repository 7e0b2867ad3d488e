#include "plataforma/Sistema.h"
#include <gtest/gtest.h>
