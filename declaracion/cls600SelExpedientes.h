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

// The rules of a dossier selection ("EXPSELECCION"): the dates sent are
// cleared with the sent flag, and the validation files every failure (a
// missing field, a range out of order) as an incident. Keeps no state; the
// controller owns one.
class cls600SelExpedientes : public plataforma::Objeto {
 public:
  // Sets no default.
  void Inicializar(const std::shared_ptr<QZDatos::clsRegistro>& p_regDatos);
  // After "ENVIADO" was cleared, empties the dates sent; true when it
  // emptied one. Failures show the error box and give false.
  bool booCalcular(const std::shared_ptr<QZDatos::clsRegistro>& p_regDatos,
                   const std::string& p_strCampo);
  // True when the mandatory fields are filled and every range is in order;
  // each failure is filed as an incident. Any failure gives false, without
  // a box.
  bool booValidar(const std::shared_ptr<QZDatos::clsRegistro>& p_regDatos,
                  const std::shared_ptr<QZDatos::colRegIncidencias>& p_colIncidencias);

 private:
  // True when either bound is empty or the lower one's stored form sorts
  // before or equal to the upper one's.
  static bool booRangoCorrecto(const QZDatos::clsRegistro& p_regDatos, const char* p_strDesde,
                               const char* p_strHasta);
};

}  // namespace QZDeclaracion
