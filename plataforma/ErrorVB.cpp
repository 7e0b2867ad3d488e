#include "plataforma/ErrorVB.h"
