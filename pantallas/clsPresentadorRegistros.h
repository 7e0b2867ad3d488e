#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "pantallas/Exporta.h"
#include "plataforma/Collection.h"
#include "plataforma/Objeto.h"
#include "plataforma/Variant.h"

namespace QZDatos {
class clsRegistroSet;
}

namespace QZPANTALLAS_API QZPantallas {

// Presents the rows of a record set as grid row texts, one per call, with
// the columns of a grid definition. Holds both until it goes; going closes
// the record set. Private to the library.
class clsPresentadorRegistros : public plataforma::Objeto {
 public:
  clsPresentadorRegistros() = default;
  ~clsPresentadorRegistros() override;
  clsPresentadorRegistros(const clsPresentadorRegistros&) = delete;
  clsPresentadorRegistros& operator=(const clsPresentadorRegistros&) = delete;

  void Abrir(std::shared_ptr<QZDatos::clsRegistroSet> p_objRegistroSet,
             std::shared_ptr<plataforma::Collection> p_objDefGrid);
  // The 1-based number of the record set's current row; raises 91 before Abrir.
  int32_t lngCurrentReg() const;
  // The row text of the current row, after which the record set moves on.
  std::string strNextItem();
  // The record set's Eof, as a variant holding a Boolean (EOF is a macro of
  // the C library, hence the underscore).
  plataforma::Variant EOF_() const;
  // Closes the record set; failures are ignored, so closing twice is harmless.
  void Cerrar() noexcept;

 private:
  QZDatos::clsRegistroSet& RegistroSet() const;

  std::shared_ptr<QZDatos::clsRegistroSet> objRegistroSet_;
  std::shared_ptr<plataforma::Collection> objDefGrid_;
};

}  // namespace QZPantallas
