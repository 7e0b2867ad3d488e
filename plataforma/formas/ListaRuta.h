#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "plataforma/formas/Control.h"
#include "plataforma/formas/Exporta.h"

namespace plataforma {
namespace PLATAFORMA_FORMAS_API formas {

// What the folder and file lists share: a folder Path (system form, "C:\"
// for the root) and the list of entries read from it. Entries are numbered
// from -Desplazamiento() (the folder list's ancestors) to ListCount() - 1.
// Setting ListIndex (by code or a click on an entry) raises Click when it
// changes; a bad index raises 380; a Path that does not exist raises 76 and
// leaves the list where it was.
class ListaRuta : public Control {
 public:
  const std::string& Path() const { return ruta_; }
  void Path(const std::string& ruta);
  int32_t ListCount() const;
  int32_t ListIndex() const { return indiceLista_; }
  void ListIndex(int32_t indice);
  // The entry's text, "" outside the list.
  std::string List(int32_t indice) const;
  // Reads the folder again.
  void Releer();

  // What a person does to an entry: a click selects it, a double click
  // selects and opens it.
  void ClicEntrada(int32_t indice);
  void DobleClicEntrada(int32_t indice);

  Variant Invocar(std::string_view miembro, Invocacion tipo, Argumentos& args,
                  const Variant& valor) override;

 protected:
  struct Entrada {
    std::string texto;   // what List answers
    std::string rotulo;  // what the list shows
    int32_t sangria = 0;
    bool carpeta = false;
    bool abierta = false;
  };
  ListaRuta(MatrizBase& matriz, int16_t indice);
  // Shows the drive's current folder; called by the kinds once made.
  void AbrirEnCarpetaActual();
  // The entries of the folder `ruta` and how many come before index 0.
  virtual std::vector<Entrada> Leer(const std::string& ruta, int32_t& desplazamiento) const = 0;
  // The index selected after the folder was read.
  virtual int32_t IndiceInicial() const { return -1; }
  virtual void Abrir(int32_t /*indice*/) {}
  virtual void RutaCambiada() {}
  bool AccionTecla(int16_t codigo, int16_t shift) override;
  int32_t Desplazamiento() const { return desplazamiento_; }

 private:
  void Cargar(const std::string& ruta);
  void Mostrar();
  // The entry's position in display order (the widget's item, kept opaque).
  int32_t FilaDe(const void* item) const;
  std::vector<Entrada> entradas_;
  std::vector<void*> filas_;
  std::string ruta_;
  int32_t desplazamiento_ = 0;
  int32_t indiceLista_ = -1;
  bool mostrando_ = false;
};

}  // namespace formas
}  // namespace plataforma
