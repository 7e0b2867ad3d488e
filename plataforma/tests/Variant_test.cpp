#include "plataforma/Variant.h"
#include <gtest/gtest.h>
