#pragma once

#include "plataforma/formas/Exporta.h"
#include "plataforma/formas/ListaRuta.h"

namespace plataforma {
namespace PLATAFORMA_FORMAS_API formas {

// A folder list: the folder Path with its ancestors above it (List(-1) is
// the folder itself, List(-2) its parent, up to the drive's root) and its
// sub-folders from index 0, each as a full path. It opens on the drive's
// current folder. Opening an entry (double click, Enter) makes it the Path;
// Change runs whenever the Path changes.
class DirListBox : public ListaRuta {
 public:
  DirListBox(MatrizBase& matriz, int16_t indice);
  std::string TypeName() const override { return "DirListBox"; }

 protected:
  std::vector<Entrada> Leer(const std::string& ruta, int32_t& desplazamiento) const override;
  int32_t IndiceInicial() const override { return -1; }
  void Abrir(int32_t indice) override;
  void RutaCambiada() override;
};

}  // namespace formas
}  // namespace plataforma
