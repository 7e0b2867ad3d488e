#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "datos/Exporta.h"
#include "datos/modelo/regSaveModo.h"
#include "plataforma/Collection.h"
#include "plataforma/Ini.h"
#include "plataforma/Objeto.h"
#include "plataforma/Variant.h"

namespace QZDATOS_API QZDatos {

class clsDefRegistro;
class clsDefRegistroItem;
class clsListaRegistros;
class iDefinicion;

// A record: one value per field of its record definition, with typed access
// by field name (any case) or 1-based position. Made only by its definition,
// by objCopia and by lists; holds its definition and counts on it while it
// lives. Objects, lists and records in its fields are held by reference.
// A typed access to a field of another storage type raises 13, a name the
// definition lacks raises 91; stored-form conversions raise 6, 13 and 94.
class clsRegistro : public plataforma::Objeto {
 public:
  clsRegistro() = default;
  ~clsRegistro() override;
  clsRegistro(const clsRegistro&) = delete;
  clsRegistro& operator=(const clsRegistro&) = delete;

  bool booChanged() const { return booChanged_; }
  void booChanged(bool valor) { booChanged_ = valor; }
  const std::shared_ptr<clsDefRegistro>& objDefinicion() const { return objDefinicion_; }
  // Returns the field's position in the definition.
  int16_t intDefIndice(const plataforma::Variant& p_varClave) const;

  // Typed values. Text: TX. Numbers (lng, cur, dbl): NE, ND, NB, IM. imp: IM,
  // rounded half up to the decimals of the current currency on the exact
  // amount. dat: FE. boo: BO. Each raises 13 for another storage type.
  void strValor(const plataforma::Variant& p_varClave, const std::string& valor);
  std::string strValor(const plataforma::Variant& p_varClave) const;
  void lngValor(const plataforma::Variant& p_varClave, int32_t valor);
  int32_t lngValor(const plataforma::Variant& p_varClave) const;
  void curValor(const plataforma::Variant& p_varClave, plataforma::Currency valor);
  plataforma::Currency curValor(const plataforma::Variant& p_varClave) const;
  void dblValor(const plataforma::Variant& p_varClave, double valor);
  double dblValor(const plataforma::Variant& p_varClave) const;
  void impValor(const plataforma::Variant& p_varClave, plataforma::Currency valor);
  plataforma::Currency impValor(const plataforma::Variant& p_varClave) const;
  void datValor(const plataforma::Variant& p_varClave, plataforma::Fecha valor);
  plataforma::Fecha datValor(const plataforma::Variant& p_varClave) const;
  void booValor(const plataforma::Variant& p_varClave, bool valor);
  bool booValor(const plataforma::Variant& p_varClave) const;
  // Object (OBJ), record list (LREG) and record (REG) fields; null is none.
  std::shared_ptr<plataforma::Objeto> objValor(const plataforma::Variant& p_varClave) const;
  void objValor(const plataforma::Variant& p_varClave, std::shared_ptr<plataforma::Objeto> valor);
  std::shared_ptr<clsListaRegistros> objSubLista(const plataforma::Variant& p_varClave) const;
  void objSubLista(const plataforma::Variant& p_varClave, std::shared_ptr<clsListaRegistros> valor);
  std::shared_ptr<clsRegistro> objSubRegistro(const plataforma::Variant& p_varClave) const;
  void objSubRegistro(const plataforma::Variant& p_varClave, std::shared_ptr<clsRegistro> valor);
  // The value in stored form (the absent text reads as ""), and its let;
  // neither checks the storage type.
  std::string strXValor(const plataforma::Variant& p_varClave) const;
  void strXValor(const plataforma::Variant& p_varClave, const std::string& valor);

  // Copies every value of a record of the same definition name (exact
  // case); raises 13 for another one and ignores a null record.
  void objRegistro(const std::shared_ptr<clsRegistro>& p_objRegistro);
  // Empties every value.
  void Clear();
  // Returns a new record of the same definition with a copy of the values;
  // objects, lists and records are shared. The flag is not used.
  std::shared_ptr<clsRegistro> objCopia(bool p_booRecursivo = false) const;
  // True when the value is null or empty (OBJ, LREG, REG: when none is held).
  bool booNulo(const plataforma::Variant& p_varClave) const;
  // True when the value is null or empty for its storage type; raises 13
  // for an OBJ field that holds an object.
  bool booVacio(const plataforma::Variant& p_varClave) const;
  // False when a mandatory field is empty; adds the names found to the
  // collection when one is given, stopping at the first unless
  // p_booValTodos. Any failure gives false.
  bool booValObligatorios(const std::shared_ptr<plataforma::Collection>& p_colCampos,
                          bool p_booValTodos);
  // Writes every field's stored form under its name in section
  // p_strRegNombre of an INI file (regSaveINI only), the file replaced once;
  // absent stored forms remove the key. Raises 5 naming the keys the file
  // could not hold (a value with a NUL: its key is removed), after writing
  // the rest; raises the file's error when it cannot be written at all.
  void SaveToFile(const std::string& p_strFile, const std::string& p_strRegNombre,
                  regSaveModo p_Modo) const;

  // Inside QZDatos only:
  // Adds the INI entries of every field, in section p_strSeccion.
  void EntradasIni(const std::string& p_strSeccion,
                   std::vector<plataforma::EntradaIni>& p_entradas) const;
  // Binds the record to a definition (null unbinds it), sizing its values.
  // Hidden, like the loads below, so that nothing outside the library can
  // call them.
  QZDATOS_INTERNO void objDefinicion(std::shared_ptr<clsDefRegistro> definicion);
  // Stores a value read from a database column; empty and null leave the
  // field unchanged.
  QZDATOS_INTERNO void CargarValorBD(const plataforma::Variant& p_varClave,
                                     const plataforma::Variant& valor);
  // The same for the field of an item of this record's definition, found
  // beforehand.
  QZDATOS_INTERNO void CargarValorBD(const clsDefRegistroItem& p_objItem,
                                     const plataforma::Variant& valor);
  // The same, taking the value over when it is stored as it is.
  QZDATOS_INTERNO void CargarValorBD(const clsDefRegistroItem& p_objItem,
                                     plataforma::Variant&& valor);
  // The value as held, without type check; empty when the key names no field.
  const plataforma::Variant& varValor(const plataforma::Variant& p_varClave) const;

 private:
  const clsDefRegistroItem& Item(const plataforma::Variant& p_varClave) const;
  plataforma::Variant& Valor(const clsDefRegistroItem& item);
  const plataforma::Variant& Valor(const clsDefRegistroItem& item) const;
  // The field, after checking that its storage type is one of `clases` (a
  // mask of storage-type kinds); raises 13 otherwise.
  const clsDefRegistroItem& ItemDeClase(const plataforma::Variant& p_varClave, int clases) const;
  void Guardar(const clsDefRegistroItem& item, plataforma::Variant valor);
  // Stores a copy of a value as it is (no conversion).
  void Copiar(const clsDefRegistroItem& item, const plataforma::Variant& valor);

  std::shared_ptr<clsDefRegistro> objDefinicion_;
  std::shared_ptr<iDefinicion> cuenta_;
  std::vector<plataforma::Variant> valores_;
  bool booChanged_ = false;
};

}  // namespace QZDatos
