#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "plataforma/formas/Control.h"

namespace plataforma::formas {

// One of the runtime's file lists; a List index outside it raises 380.
// The files of Path that match Pattern (patterns separated by ";", any
// case), in name order. Click runs when a file is chosen; FileName is the
// chosen name without its folder.
class FileListBox : public Control {
 public:
  FileListBox(MatrizBase& matriz, int16_t indice);
  std::string TypeName() const override { return "FileListBox"; }
  const std::string& Path() const { return ruta_; }
  void Path(const std::string& ruta);
  const std::string& Pattern() const { return patron_; }
  void Pattern(const std::string& patron);
  int32_t ListCount() const { return static_cast<int32_t>(ficheros_.size()); }
  std::string List(int32_t i) const;
  int32_t ListIndex() const { return indiceLista_; }
  void ListIndex(int32_t i);
  std::string FileName() const;
  // What a person does: clicks file i.
  void ElegirFichero(int32_t i);
  void Refresh();
  Variant Invocar(std::string_view miembro, Invocacion tipo, Argumentos& args,
                  const Variant& valor) override;

 private:
  void Mostrar();
  std::string ruta_;
  std::string patron_ = "*.*";
  std::vector<std::string> ficheros_;
  int32_t indiceLista_ = -1;
};

}  // namespace plataforma::formas
