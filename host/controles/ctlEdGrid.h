#pragma once

#include <cstdint>
#include <memory>

#include "plataforma/Collection.h"
#include "plataforma/formas/FlexGrid.h"
#include "plataforma/formas/Matriz.h"
#include "plataforma/formas/UserControl.h"

namespace QZHost {

// The host's editable grid, driven by name by the screen agent: a grid of
// text cells whose columns follow an edit-grid definition (a collection of
// clsDefGridItem): header texts from RellenarEtiquetas, and typing edits
// the current cell unless its column is output-only. TipoGrid 0 takes its
// column widths from the agent; any other value keeps its own.
class ctlEdGrid : public plataforma::formas::UserControl {
 public:
  ctlEdGrid(plataforma::formas::MatrizBase& matriz, int16_t indice);

  int16_t TipoGrid = 0;
  const std::shared_ptr<plataforma::Collection>& Definicion() const { return definicion_; }
  void Definicion(std::shared_ptr<plataforma::Collection> definicion) {
    definicion_ = std::move(definicion);
  }
  // Gives the grid a column per item of the definition (its header item
  // excepted) with the item's header text; raises 91 without a definition.
  void RellenarEtiquetas();

  plataforma::Variant Invocar(std::string_view miembro, plataforma::Invocacion tipo,
                              plataforma::Argumentos& args,
                              const plataforma::Variant& valor) override;

  plataforma::formas::Unico<plataforma::formas::FlexGrid> grd{Superficie(), "grd"};

 protected:
  void Redimensionado() override;

 private:
  bool ColumnaEditable(int32_t col) const;
  void Editar(int16_t& tecla);

  std::shared_ptr<plataforma::Collection> definicion_;
};

}  // namespace QZHost
