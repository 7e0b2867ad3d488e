#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "plataforma/formas/Control.h"

namespace plataforma::formas {

// One of the runtime's file lists (DriveListBox, DirListBox, FileListBox).
// The drives: the one drive "c:" that the system's drive letter maps to.
// Change runs when Drive changes; another drive raises 68.
class DriveListBox : public Control {
 public:
  DriveListBox(MatrizBase& matriz, int16_t indice);
  std::string TypeName() const override { return "DriveListBox"; }
  const std::string& Drive() const { return unidad_; }
  void Drive(const std::string& unidad);
  int32_t ListCount() const { return 1; }
  std::string List(int32_t i) const;
  Variant Invocar(std::string_view miembro, Invocacion tipo, Argumentos& args,
                  const Variant& valor) override;

 private:
  std::string unidad_ = "c:";
};

}  // namespace plataforma::formas
