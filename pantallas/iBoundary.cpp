/*
 * Empty bodies let a derived class override only what it needs.
 */
#include "pantallas/iBoundary.h"

namespace QZPantallas {

void iBoundary::Ejecutar(std::string, plataforma::Variant) {}

void iBoundary::EjecutarChild(std::string, plataforma::Variant) {}

}  // namespace QZPantallas
