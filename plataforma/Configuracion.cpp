/*
 * Holds the one regional settings object, built with its defaults on first use and overwritten in
 * place.
 */
#include "plataforma/Configuracion.h"

namespace plataforma {

namespace {
ConfiguracionRegional& Vigente() {
  static ConfiguracionRegional c;
  return c;
}
}  // namespace

const ConfiguracionRegional& Regional() { return Vigente(); }
void EstablecerRegional(const ConfiguracionRegional& c) { Vigente() = c; }

}  // namespace plataforma
