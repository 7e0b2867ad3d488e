#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "plataforma/Atrapar.h"
#include "plataforma/ErrorVB.h"
#include "plataforma/dao/ErroresDAO.h"

namespace plataforma::pruebas {

// Makes the next `veces` statements of the database engine (Database::Execute
// and Database::OpenRecordset) raise engine error `numero` before they touch
// the file, through the routine fault source. InyectarFalloMotor(0) removes a
// pending fault (and any other routine fault source).
inline void InyectarFalloMotor(int32_t numero, int32_t veces = 1) {
  if (numero == 0 || veces <= 0) {
    EstablecerFallosRutinas(nullptr);
    return;
  }
  auto restantes = std::make_shared<int32_t>(veces);
  EstablecerFallosRutinas([numero, restantes](std::string_view clase, std::string_view rutina) {
    if (clase != "DBEngine" || (rutina != "Execute" && rutina != "OpenRecordset")) return;
    if (*restantes <= 0) return;
    --*restantes;
    throw ErrorVB(numero, dao::DescripcionErrorDAO(numero), "DAO.Database");
  });
}

}  // namespace plataforma::pruebas
