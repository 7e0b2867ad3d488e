#pragma once

#include <memory>
#include <string>

#include "declaracion/Exporta.h"
#include "plataforma/Objeto.h"

namespace QZDatos {
class clsRegistro;
class colRegIncidencias;
}  // namespace QZDatos

namespace QZDECLARACION_API QZDeclaracion {

// The rules of a presentation record ("PRESENTACION"): the destination's
// text follows its code, and a missing mandatory field is filed as an
// incident. Keeps no state; the controller owns one.
class cls600Presentacion : public plataforma::Objeto {
 public:
  // Sets no default.
  void Inicializar(const std::shared_ptr<QZDatos::clsRegistro>& p_regDatos);
  // After "CODDESTINO" changed, sets DESDESTINO to its text in the value
  // list "DESTINO" (empty when not listed) and returns true; false for any
  // other field. Failures show the error box and give false.
  bool booCalcular(const std::shared_ptr<QZDatos::clsRegistro>& p_regDatos,
                   const std::string& p_strCampo);
  // True when every mandatory field is filled; otherwise files the first
  // missing one as an incident. Failures (no collection to file into) show
  // the error box and give false.
  bool booValidar(const std::shared_ptr<QZDatos::clsRegistro>& p_regDatos,
                  const std::shared_ptr<QZDatos::colRegIncidencias>& p_colIncidencias);
};

}  // namespace QZDeclaracion
