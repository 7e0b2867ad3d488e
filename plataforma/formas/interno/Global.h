#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "plataforma/formas/Form.h"

namespace plataforma::formas::interno {

// What the runtime keeps for the whole process, as the platform's window
// manager does: the form that is active, the stack of modal forms, the
// forms by handle and the test drivers.
struct EstadoGlobal {
  Form* activa = nullptr;
  std::vector<Form*> pilaModal;
  std::map<int32_t, Form*> formas;
  int32_t ultimoHandle = 0x10000;
  ConductorPrueba::Conductor conductor;
  ConductorPrueba::ConductorMenus conductorMenus;
};

EstadoGlobal& Global();

}  // namespace plataforma::formas::interno
