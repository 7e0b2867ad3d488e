#include "plataforma/Collection.h"
#include <gtest/gtest.h>
