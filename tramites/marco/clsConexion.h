#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "plataforma/Collection.h"
#include "plataforma/Objeto.h"
#include "plataforma/Variant.h"
#include "tramites/Exporta.h"

namespace plataforma::dao {
class Database;
}

namespace QZTRAMITES_API QZTramites {

// The connection of the procedure framework to the procedure database. A
// statement is a text or a clsSentencia (text with "?" marks and values). A
// statement that fails answers False and leaves booHayError True; use before
// a successful open raises 91.
class clsConexion : public plataforma::Objeto {
 public:
  ~clsConexion() override;
  // Opens the database file; False (and no error) when it is missing or
  // cannot be opened. The two numbers are kept for the callers' sake.
  bool booAbrirBaseDatos(const std::string& p_strRuta, int32_t p_lngOpciones, int32_t p_lngModo);
  // Runs a query and appends to p_colFilas one collection per row, whose item
  // n is column n (a null column as an empty text). True when it ran.
  bool booConsultar(const plataforma::Variant& p_varSentencia, plataforma::Collection& p_colFilas,
                    int16_t p_intOpciones);
  // Runs an action statement; True when it ran. Afterwards booHayError tells
  // whether it failed and lngRegistrosAfectados how many rows it wrote (0
  // for a failed one).
  bool booEjecutar(const plataforma::Variant& p_varSentencia, bool p_booTransaccion,
                   int16_t p_intOpciones);
  // A transaction over the database: the statements run between its start
  // and its end are kept together or undone together.
  void IniciarTransaccion();
  void ConfirmarTransaccion();
  void DeshacerTransaccion();
  bool booHayError() const { return booHayError_; }
  int32_t lngRegistrosAfectados() const { return lngRegistrosAfectados_; }
  // The number and text of the last failure (0 and "" after a success).
  int32_t lngErrorUltimo() const { return lngErrorUltimo_; }
  const std::string& strErrorUltimo() const { return strErrorUltimo_; }
  // The open database, for the framework's own loaders; raises 91 when closed.
  plataforma::dao::Database& BaseDatos() const;

 private:
  void AnotarFallo();
  void AnotarExito();
  std::shared_ptr<plataforma::dao::Database> db_;
  bool booHayError_ = false;
  int32_t lngRegistrosAfectados_ = 0;
  int32_t lngErrorUltimo_ = 0;
  std::string strErrorUltimo_;
};

}  // namespace QZTramites
