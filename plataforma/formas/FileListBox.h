#pragma once

#include <string>

#include "plataforma/formas/Exporta.h"
#include "plataforma/formas/ListaRuta.h"

namespace plataforma {
namespace PLATAFORMA_FORMAS_API formas {

// A file list: the names (without folder) of the files of Path that match
// Pattern, in name order without regard to case; hidden files (names that
// begin with ".") are left out. Pattern holds one or more patterns
// separated by ";", with "*" and "?", compared without regard to case;
// "*.*" takes every name. It opens on the drive's current folder with
// pattern "*.*" and nothing selected.
class FileListBox : public ListaRuta {
 public:
  FileListBox(MatrizBase& matriz, int16_t indice);
  std::string TypeName() const override { return "FileListBox"; }

  const std::string& Pattern() const { return patron_; }
  void Pattern(const std::string& patron);
  // The selected name, "" when none is.
  std::string FileName() const { return List(ListIndex()); }

  Variant Invocar(std::string_view miembro, Invocacion tipo, Argumentos& args,
                  const Variant& valor) override;

 protected:
  std::vector<Entrada> Leer(const std::string& ruta, int32_t& desplazamiento) const override;

 private:
  std::string patron_ = "*.*";
};

// True when `nombre` matches the pattern as the file list compares them.
bool CoincidePatron(const std::string& nombre, const std::string& patron);

}  // namespace formas
}  // namespace plataforma
