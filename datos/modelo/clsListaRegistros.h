#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "datos/Exporta.h"
#include "datos/modelo/regSaveModo.h"
#include "plataforma/Objeto.h"
#include "plataforma/Variant.h"

namespace QZDATOS_API QZDatos {

class clsDefRegistro;
class clsRegistro;
class clsTipoPrivado;
class iDefinicion;

// An ordered, 1-based list of records of one record definition. Made only
// by its definition and by objCopia; holds its definition (counting on it)
// and its records by reference. Field access through a position outside the
// list raises 91; a record of another definition raises 13; the record's
// own errors pass through. objCopia shows its failures in a box.
class clsListaRegistros : public plataforma::Objeto {
 public:
  using Registros = std::vector<std::shared_ptr<clsRegistro>>;

  clsListaRegistros() = default;
  ~clsListaRegistros() override;
  clsListaRegistros(const clsListaRegistros&) = delete;
  clsListaRegistros& operator=(const clsListaRegistros&) = delete;

  bool booChanged() const { return booChanged_; }
  void booChanged(bool valor) { booChanged_ = valor; }
  const std::shared_ptr<clsDefRegistro>& objDefinicion() const { return objDefinicion_; }
  // Returns the record at a position; null outside 1 to intCount.
  std::shared_ptr<clsRegistro> objRegistro(int16_t p_intIndex) const;
  int32_t intCount() const { return static_cast<int32_t>(registros_.size()); }
  // Removes every record; booChanged is not touched.
  void Clear();

  // Field access of the record at p_intRegistro, as the record's members.
  void strXValor(int16_t p_intRegistro, const plataforma::Variant& p_varClave,
                 const std::string& valor);
  std::string strXValor(int16_t p_intRegistro, const plataforma::Variant& p_varClave) const;
  std::shared_ptr<clsListaRegistros> objSubLista(int16_t p_intRegistro,
                                                 const plataforma::Variant& p_varClave) const;
  void objSubLista(int16_t p_intRegistro, const plataforma::Variant& p_varClave,
                   std::shared_ptr<clsListaRegistros> valor);
  std::shared_ptr<clsRegistro> objSubRegistro(int16_t p_intRegistro,
                                              const plataforma::Variant& p_varClave) const;
  void objSubRegistro(int16_t p_intRegistro, const plataforma::Variant& p_varClave,
                      std::shared_ptr<clsRegistro> valor);
  void strValor(int16_t p_intRegistro, const plataforma::Variant& p_varClave,
                const std::string& valor);
  std::string strValor(int16_t p_intRegistro, const plataforma::Variant& p_varClave) const;
  void lngValor(int16_t p_intRegistro, const plataforma::Variant& p_varClave, int32_t valor);
  int32_t lngValor(int16_t p_intRegistro, const plataforma::Variant& p_varClave) const;
  std::shared_ptr<plataforma::Objeto> objObjeto(int16_t p_intRegistro,
                                                const plataforma::Variant& p_varClave) const;
  void objObjeto(int16_t p_intRegistro, const plataforma::Variant& p_varClave,
                 std::shared_ptr<plataforma::Objeto> valor);
  void curValor(int16_t p_intRegistro, const plataforma::Variant& p_varClave,
                plataforma::Currency valor);
  plataforma::Currency curValor(int16_t p_intRegistro, const plataforma::Variant& p_varClave) const;
  void dblValor(int16_t p_intRegistro, const plataforma::Variant& p_varClave, double valor);
  double dblValor(int16_t p_intRegistro, const plataforma::Variant& p_varClave) const;
  void impValor(int16_t p_intRegistro, const plataforma::Variant& p_varClave,
                plataforma::Currency valor);
  plataforma::Currency impValor(int16_t p_intRegistro, const plataforma::Variant& p_varClave) const;
  void datValor(int16_t p_intRegistro, const plataforma::Variant& p_varClave,
                plataforma::Fecha valor);
  plataforma::Fecha datValor(int16_t p_intRegistro, const plataforma::Variant& p_varClave) const;
  void booValor(int16_t p_intRegistro, const plataforma::Variant& p_varClave, bool valor);
  bool booValor(int16_t p_intRegistro, const plataforma::Variant& p_varClave) const;
  bool booVacio(int16_t p_intRegistro, const plataforma::Variant& p_varClave) const;

  // Returns the storage type of a field; raises 91 when there is no such field.
  const std::shared_ptr<clsTipoPrivado>& objTipo(const plataforma::Variant& p_varClave) const;
  // Returns a new list (same definition, booChanged false) of copies of the
  // records; on failure shows the error box and returns null.
  std::shared_ptr<clsListaRegistros> objCopia(bool p_booRecursivo = false) const;
  // Inserts a record (a new one when null) so that it stands at p_intIndice,
  // or appends it when p_intIndice is 0 or past the end; returns its
  // position. Raises 13 for a record of another definition name and 9 for a
  // negative position.
  int16_t intAddRegistro(int16_t p_intIndice, const std::shared_ptr<clsRegistro>& p_objRegistro);
  // Inserts a new record as intAddRegistro does and returns it.
  std::shared_ptr<clsRegistro> objAddRegistro(int16_t p_intIndice);
  // Removes the record at a position and returns the position; 0 (nothing
  // removed) past the end; raises 9 for a position of 0 or below.
  int16_t intRemove(int16_t p_intIndice);
  // The records in position order (for-each over the list).
  Registros::const_iterator begin() const { return registros_.begin(); }
  Registros::const_iterator end() const { return registros_.end(); }
  // Returns the position of the first record whose field equals the value
  // (variant equality; texts exactly), or 0.
  int16_t intBuscar(const plataforma::Variant& p_varClave,
                    const plataforma::Variant& p_varValor) const;
  // Sorts the list on a field, stably; OBJ, LREG and REG fields are not
  // sorted. Raises 91 for a field the definition lacks.
  void Ordenar(const plataforma::Variant& p_strClave, bool p_booDescendente);
  // Writes the list to an INI file (regSaveINI only): NUMREGISTROS in the
  // section of the definition's name, then each record in section
  // "Registro " and its position, the file replaced once. Raises as the
  // record's SaveToFile does.
  void SaveToFile(const std::string& p_strFile, regSaveModo p_Modo) const;
  // Returns the field's position in the definition; raises 91 when none.
  int16_t intDefIndice(const plataforma::Variant& p_varClave) const;

  // Inside QZDatos only, hidden so that nothing outside the library can call
  // them: binds the list to a definition (null unbinds it).
  QZDATOS_INTERNO void objDefinicion(std::shared_ptr<clsDefRegistro> definicion);
  // Makes room for that many records in all, so that a load of a known
  // number of rows adds them without growing step by step.
  QZDATOS_INTERNO void Reservar(int32_t p_lngRegistros);
  // Appends a new record as objAddRegistro(0) does and returns it without
  // handing out another reference to it.
  QZDATOS_INTERNO clsRegistro& AnadirRegistro();

 private:
  clsRegistro& Registro(int16_t p_intRegistro) const;

  std::shared_ptr<clsDefRegistro> objDefinicion_;
  std::shared_ptr<iDefinicion> cuenta_;
  Registros registros_;
  bool booChanged_ = false;
};

}  // namespace QZDatos
