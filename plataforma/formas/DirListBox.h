#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "plataforma/formas/Control.h"

namespace plataforma::formas {

// One of the runtime's file lists; a List index outside it raises 380.
// The folders: the current folder's sub-folders at 0..ListCount-1, the
// folder itself at -1 and its ancestors at -2, -3, ... Change runs when
// Path changes; a folder that does not exist raises 76. A double click on
// an entry opens it.
class DirListBox : public Control {
 public:
  DirListBox(MatrizBase& matriz, int16_t indice);
  std::string TypeName() const override { return "DirListBox"; }
  const std::string& Path() const { return ruta_; }
  void Path(const std::string& ruta);
  int32_t ListCount() const { return static_cast<int32_t>(subcarpetas_.size()); }
  std::string List(int32_t i) const;
  int32_t ListIndex() const { return indiceLista_; }
  void ListIndex(int32_t i);
  // What a person does: double-clicks entry i, which opens that folder.
  void AbrirCarpeta(int32_t i);
  void Refresh();
  Variant Invocar(std::string_view miembro, Invocacion tipo, Argumentos& args,
                  const Variant& valor) override;

 private:
  void Mostrar();
  std::string ruta_;
  std::vector<std::string> subcarpetas_;
  int32_t indiceLista_ = -1;
};

}  // namespace plataforma::formas
