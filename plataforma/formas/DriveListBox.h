#pragma once

#include <string>

#include "plataforma/formas/Control.h"
#include "plataforma/formas/Exporta.h"

namespace plataforma {
namespace PLATAFORMA_FORMAS_API formas {

// A drive list: the drives of this machine, of which there is one, "c:",
// whose root is the drive-letter root of the paths. Drive answers the
// selected drive; setting it to a path takes that path's drive (raises 68
// for a drive this machine does not have). Change runs when the drive
// changes, by code or by the user's choice.
class DriveListBox : public Control {
 public:
  DriveListBox(MatrizBase& matriz, int16_t indice);
  std::string TypeName() const override { return "DriveListBox"; }

  const std::string& Drive() const { return unidad_; }
  void Drive(const std::string& ruta);
  int32_t ListCount() const { return 1; }
  int32_t ListIndex() const { return 0; }
  void ListIndex(int32_t indice);
  std::string List(int32_t indice) const;

  Variant Invocar(std::string_view miembro, Invocacion tipo, Argumentos& args,
                  const Variant& valor) override;

 private:
  std::string unidad_;
};

}  // namespace formas
}  // namespace plataforma
