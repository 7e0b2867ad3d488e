#include "plataforma/Ficheros.h"
#include <gtest/gtest.h>
