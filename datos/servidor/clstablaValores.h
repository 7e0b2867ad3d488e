#pragma once

#include <memory>
#include <string>

#include "datos/Exporta.h"
#include "plataforma/Objeto.h"
#include "plataforma/Variant.h"

namespace QZDATOS_API QZDatos {

class clsConexionBD;
class clsRegistro;
class clsServApp;

// A code table: whether a code exists, and its description, in the table
// whose record and access definitions bear the table's name (key 1 is the
// text field CODIGO; DESCRIPCION is a text field). Made only by
// clsServApp::objTablaValores; holds its server. Nothing is cached here.
// Traps nothing: a missing definition or a field of another type raises to
// the caller.
class clstablaValores : public plataforma::Objeto {
 public:
  // True when a row has the code; empty for a blank code or no row. The row
  // is read through p_objBD when given, else through the server's objAppBD.
  plataforma::Variant booExisteCodigo(const std::string& p_strCodigo,
                                      const std::shared_ptr<clsConexionBD>& p_objBD = nullptr);
  // The row's DESCRIPCION; empty for a blank code or no row.
  plataforma::Variant strDescripcion(const std::string& p_strCodigo,
                                     const std::shared_ptr<clsConexionBD>& p_objBD = nullptr);

  // Inside QZDatos only (objTablaValores); hidden, so that nothing outside
  // the library can call them:
  QZDATOS_INTERNO void strNombre(const std::string& valor);
  QZDATOS_INTERNO void objServApp(std::shared_ptr<clsServApp> servidor);

 private:
  // The record of the code's row, or null when there is none.
  std::shared_ptr<clsRegistro> Leer(const std::string& p_strCodigo,
                                    const std::shared_ptr<clsConexionBD>& p_objBD);

  std::string strNombre_;
  std::shared_ptr<clsServApp> objServApp_;
};

}  // namespace QZDatos
