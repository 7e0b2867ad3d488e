#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "datos/Exporta.h"
#include "datos/modelo/clsAccesoBDOrderBy.h"
#include "datos/modelo/sqlWhereOperador.h"
#include "plataforma/Objeto.h"
#include "plataforma/Variant.h"

namespace QZDATOS_API QZDatos {

class clsDefAccesoBD;
class clsDefAccesoBDItem;
class clsRegistro;
class iDefinicion;

// A query object over one access definition: the active key, the key
// values (in a key record), a WHERE operator and an active flag per key
// field, and the ORDER BY fields; it produces the SELECT, INSERT, UPDATE and
// DELETE templates, every value written as marker + field name + marker.
// Made only by objCrearAccesoBD; holds its definition (counting on it).
// Errors reach the caller: 13 "[AccesoBD]" "El campo no pertenece a la clave
// activa." for a key value outside the active key, 13 "El campo clave no esta
// activo" for an operator, 91 for a field name the definition lacks.
class clsAccesoBD : public plataforma::Objeto {
 public:
  clsAccesoBD() = default;
  ~clsAccesoBD() override;
  clsAccesoBD(const clsAccesoBD&) = delete;
  clsAccesoBD& operator=(const clsAccesoBD&) = delete;

  int16_t intClaveActiva() const { return intClaveActiva_; }
  // Chooses the active key; another value than the current one clears
  // every setting.
  void intClaveActiva(int16_t valor);
  // Clears key values, order and operators, and switches every key field on.
  void Clear();
  const std::shared_ptr<clsDefAccesoBD>& objDefinicion() const { return objDefinicion_; }
  std::string strSQLTabla() const;
  // The WHERE clause (" WHERE ..."), or "" when it has no condition.
  std::string strSQLPreWhere(const std::string& p_strMarcaClave) const;
  std::string strSQLPreSelect(const std::string& p_strMarcaClave, bool p_booIncluirOrderBy) const;
  // Sets the WHERE operator of an active field of the active key.
  void SQLOperador(const std::string& p_strNombre, sqlWhereOperador valor);
  // The key value in stored form, or the field's fixed value when the key
  // value is blank.
  std::string strXValorClave(const plataforma::Variant& p_varKeyIndex) const;
  // Stores a key value in stored form, for any key field.
  void strXValorClave(const plataforma::Variant& p_varKeyIndex, const std::string& valor);
  bool booItemClaveVacio(const plataforma::Variant& p_varKeyIndex) const;
  // Typed key values; the lets require an active field of the active key.
  void strValorClave(const plataforma::Variant& p_varKeyIndex, const std::string& valor);
  std::string strValorClave(const plataforma::Variant& p_varKeyIndex) const;
  void lngValorClave(const plataforma::Variant& p_varKeyIndex, int32_t valor);
  int32_t lngValorClave(const plataforma::Variant& p_varKeyIndex) const;
  void curValorClave(const plataforma::Variant& p_varKeyIndex, plataforma::Currency valor);
  plataforma::Currency curValorClave(const plataforma::Variant& p_varKeyIndex) const;
  void booValorClave(const plataforma::Variant& p_varKeyIndex, bool valor);
  bool booValorClave(const plataforma::Variant& p_varKeyIndex) const;
  void datValorClave(const plataforma::Variant& p_varKeyIndex, plataforma::Fecha valor);
  plataforma::Fecha datValorClave(const plataforma::Variant& p_varKeyIndex) const;
  // Puts a field in or out of ORDER BY; failures are ignored.
  void booOrderBy(const std::string& p_strNombre, bool valor);
  // Sets a field's descending flag.
  void booOrderDesc(const std::string& p_strNombre, bool valor);
  // Switches a field of the active key on or off; nothing without an active key.
  void booItemClaveActivo(const std::string& p_strNombre, bool valor);
  void ClearValorClaves();
  void ClearOrderBy();
  void ClearOperadores();

  // Inside QZDatos only (objCrearAccesoBD and the connection); the setter
  // is hidden, so that nothing outside the library can call it:
  QZDATOS_INTERNO void AsignarDefinicion(std::shared_ptr<clsDefAccesoBD> definicion);
  bool booItemEnClaveActiva(const plataforma::Variant& p_varKeyIndex) const;
  bool booUltimoItemClave(const plataforma::Variant& p_varKeyIndex) const;
  std::string strSQLOrderBy() const;
  std::string strSQLPreDelete(const std::string& p_strMarcaClave) const;
  std::string strSQLPreInsert(const std::string& p_strMarcaValor) const;
  std::string strSQLPreUpdate(const std::string& p_strMarcaValor,
                              const std::string& p_strMarcaClave) const;

 private:
  const clsDefAccesoBDItem& Item(const plataforma::Variant& p_varKeyIndex) const;
  size_t LugarClave(const clsDefAccesoBDItem& item) const;
  bool EnClaveActiva(const clsDefAccesoBDItem& item) const;
  std::string Operador(const clsDefAccesoBDItem& item) const;
  std::string Columnas() const;
  clsRegistro& RegistroClave() const;
  void ComprobarClaveActiva(const plataforma::Variant& p_varKeyIndex) const;

  std::shared_ptr<clsDefAccesoBD> objDefinicion_;
  std::shared_ptr<iDefinicion> cuenta_;
  std::shared_ptr<clsRegistro> registroClave_;
  int16_t intClaveActiva_ = 0;
  int16_t numClave_ = 0;
  std::vector<std::string> operadores_;
  std::vector<bool> activos_;
  clsAccesoBDOrderBy orden_;
};

}  // namespace QZDatos
