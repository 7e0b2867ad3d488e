#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "plataforma/formas/Control.h"
#include "plataforma/formas/Exporta.h"

namespace plataforma {
namespace PLATAFORMA_FORMAS_API formas {

// A combo box: Style 0 drop-down combo (editable text), 2 drop-down list.
// Click runs whenever ListIndex changes (chosen or set by code); Change
// when the text of an editable one changes. ListIndex -1 is no selection;
// an index outside the list raises 380.
class ComboBox : public Control {
 public:
  ComboBox(MatrizBase& matriz, int16_t indice);
  std::string TypeName() const override { return "ComboBox"; }

  int16_t Style() const { return estilo_; }
  void Style(int16_t estilo);
  // Adds an entry at the end or before position `posicion` (0-based).
  void AddItem(const std::string& texto, int32_t posicion = -1);
  void RemoveItem(int32_t posicion);
  void Clear();
  int32_t ListCount() const { return static_cast<int32_t>(lista_.size()); }
  int32_t ListIndex() const { return indiceLista_; }
  void ListIndex(int32_t indice);
  std::string List(int32_t posicion) const;
  void List(int32_t posicion, const std::string& texto);
  int32_t ItemData(int32_t posicion) const;
  void ItemData(int32_t posicion, int32_t dato);
  std::string Text() const;
  void Text(const std::string& texto);

  Variant Invocar(std::string_view miembro, Invocacion tipo, Argumentos& args,
                  const Variant& valor) override;
  bool AsignarDiseno(std::string_view propiedad, const Variant& valor) override;
  bool EntraTexto() const override { return estilo_ == 0; }

 protected:
  bool AccionTecla(int16_t codigo, int16_t shift) override;
  void AccionCaracter(int16_t ascii) override;

 private:
  void Mostrar();
  void VigilarEditor();
  void Posicion(int32_t posicion, bool paraAnadir) const;
  struct Entrada {
    std::string texto;
    int32_t dato = 0;
  };
  std::vector<Entrada> lista_;
  int32_t indiceLista_ = -1;
  int16_t estilo_ = 0;
  std::string texto_;
  bool mostrando_ = false;
};

}  // namespace formas
}  // namespace plataforma
