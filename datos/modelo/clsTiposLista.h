#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "datos/Exporta.h"
#include "datos/modelo/iDigitosImporte.h"
#include "plataforma/Collection.h"
#include "plataforma/Objeto.h"

namespace QZDATOS_API QZDatos {

class clsTipoBD;
class clsTipoPrivado;
class clsTipoPublico;

// The catalogue of column, storage and presentation types, built from the
// rows of the type tables, with the digits of the current currency. Used
// only inside QZDatos; create it with std::make_shared, since every type it
// builds keeps it alive. It holds its types until Cerrar, which breaks that
// cycle. Every operation writes its failures to the event log and answers
// false or null.
class clsTiposLista : public plataforma::Objeto,
                      public iDigitosImporte,
                      public std::enable_shared_from_this<clsTiposLista> {
 public:
  clsTiposLista();

  uint8_t bytEnterosImporte() const override { return bytEnterosImporte_; }
  void bytEnterosImporte(uint8_t p_bytEnteros) { bytEnterosImporte_ = p_bytEnteros; }
  uint8_t bytDecimalesImporte() const override { return bytDecimalesImporte_; }
  void bytDecimalesImporte(uint8_t p_bytDecimales) { bytDecimalesImporte_ = p_bytDecimales; }

  // The type of that key (without regard to case), or null.
  std::shared_ptr<clsTipoPublico> objTipo(const std::string& p_strClave) const;
  std::shared_ptr<clsTipoBD> objTipoBD(const std::string& p_strClave) const;
  std::shared_ptr<clsTipoPrivado> objTipoPrivado(const std::string& p_strClave) const;

  // Each loader builds one type per row (a keyed collection of column
  // values) and, when every row was processed, releases the rows and
  // answers true; on a failure it answers false and leaves the rows. A
  // repeated key is dropped and the first row of it kept.
  bool booCargarTiposBD(std::shared_ptr<plataforma::Collection>& p_colFilas);
  bool booCargarTiposPrivados(std::shared_ptr<plataforma::Collection>& p_colFilas);
  // Called once per presentation-type table; all four share one key space.
  bool booCargarTiposPublicos(std::shared_ptr<plataforma::Collection>& p_colFilas);
  // Empties and releases the three collections; later lookups answer null.
  void Cerrar();

 private:
  void AddTipoBD(const std::shared_ptr<clsTipoBD>& p_objTipo, const std::string& p_strClave);
  void AddTipoPrivado(const std::shared_ptr<clsTipoPrivado>& p_objTipo,
                      const std::string& p_strClave);
  void AddTipoPublico(const std::shared_ptr<clsTipoPublico>& p_objTipo,
                      const std::string& p_strClave);
  static void RegistrarError(const std::string& p_strOperacion);

  std::shared_ptr<plataforma::Collection> colTiposBD_;
  std::shared_ptr<plataforma::Collection> colTiposPrivados_;
  std::shared_ptr<plataforma::Collection> colTiposPublicos_;
  uint8_t bytEnterosImporte_ = 0;
  uint8_t bytDecimalesImporte_ = 0;
};

}  // namespace QZDatos
