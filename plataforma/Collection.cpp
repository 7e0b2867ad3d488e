#include "plataforma/Collection.h"
