#include "plataforma/ErrorVB.h"
#include <gtest/gtest.h>
