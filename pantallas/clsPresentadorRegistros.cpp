/*
 * Turns a record set into grid row texts, read forward one row at a time. Abrir must come first; a
 * caller then tests EOF_ and calls strNextItem, which formats the current row and advances. The
 * record set's own position is the only cursor, so moving it elsewhere moves the presenter too.
 */
#include "pantallas/clsPresentadorRegistros.h"

#include "datos/modelo/clsRegistro.h"
#include "datos/servidor/clsRegistroSet.h"
#include "pantallas/itfBas.h"
#include "plataforma/Atrapar.h"
#include "plataforma/ErrorVB.h"

namespace QZPantallas {

// Closes before letting go of the record set; Cerrar traps its failures, so nothing is thrown from
// here.
clsPresentadorRegistros::~clsPresentadorRegistros() {
  Cerrar();
  objRegistroSet_.reset();
  objDefGrid_.reset();
}

void clsPresentadorRegistros::Abrir(std::shared_ptr<QZDatos::clsRegistroSet> p_objRegistroSet,
                                    std::shared_ptr<plataforma::Collection> p_objDefGrid) {
  objRegistroSet_ = std::move(p_objRegistroSet);
  objDefGrid_ = std::move(p_objDefGrid);
}

QZDatos::clsRegistroSet& clsPresentadorRegistros::RegistroSet() const {
  if (!objRegistroSet_) plataforma::Raise(plataforma::vbErrObjeto, "PresentadorRegistros");
  return *objRegistroSet_;
}

int32_t clsPresentadorRegistros::lngCurrentReg() const { return RegistroSet().lngCurrentReg(); }

std::string clsPresentadorRegistros::strNextItem() {
  QZDatos::clsRegistroSet& registros = RegistroSet();
  if (!objDefGrid_) plataforma::Raise(plataforma::vbErrObjeto, "PresentadorRegistros");
  const auto& registro = registros.objRegistro();
  if (!registro) plataforma::Raise(plataforma::vbErrObjeto, "PresentadorRegistros");
  // Number and values both belong to the current row, so the text must be complete before
  // MoveNext.
  std::string fila = itfBas::strFila(
      *objDefGrid_, registros.lngCurrentReg(),
      [&](const std::string& campo) { return registro->strXValor(plataforma::Variant(campo)); });
  registros.MoveNext();
  return fila;
}

plataforma::Variant clsPresentadorRegistros::EOF_() const {
  return plataforma::Variant(RegistroSet().Eof());
}

void clsPresentadorRegistros::Cerrar() noexcept {
  plataforma::Ejecutar("clsPresentadorRegistros", "Cerrar", [&] {
    if (objRegistroSet_) objRegistroSet_->Cerrar();
  });
}

}  // namespace QZPantallas
