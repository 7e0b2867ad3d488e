#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "plataforma/formas/Coleccion.h"
#include "plataforma/formas/Control.h"
#include "plataforma/formas/Exporta.h"

namespace plataforma {
namespace PLATAFORMA_FORMAS_API formas {

// A column of a list view: header text, width in twips, alignment.
class ColumnHeader : public ElementoColeccion {
 public:
  const std::string& Text() const { return texto_; }
  void Text(const std::string& t);
  int32_t Width() const { return ancho_; }
  void Width(int32_t twips);
  int16_t Alignment() const { return alineacion_; }
  void Alignment(int16_t a);
  Variant Invocar(std::string_view miembro, Invocacion tipo, Argumentos& args,
                  const Variant& valor) override;

 private:
  std::string texto_;
  int32_t ancho_ = 1440;
  int16_t alineacion_ = 0;
};

// A row of a list view: its text, sub-items 1.. (one per further column),
// check mark and selection.
class ListItem : public ElementoColeccion {
 public:
  const std::string& Text() const { return texto_; }
  void Text(const std::string& t);
  // Raises 380 for a sub-item index below 1 or beyond the columns.
  std::string SubItems(int32_t i) const;
  void SubItems(int32_t i, const std::string& t);
  bool Checked() const { return marcado_; }
  void Checked(bool b);
  bool Selected() const { return seleccionado_; }
  void Selected(bool b);
  Variant Invocar(std::string_view miembro, Invocacion tipo, Argumentos& args,
                  const Variant& valor) override;

 private:
  friend class ListView;
  void Subindice(int32_t i) const;
  std::string texto_;
  std::vector<std::string> subElementos_;
  std::function<int32_t()> columnas_;
  bool marcado_ = false;
  bool seleccionado_ = false;
  std::function<void(ListItem&)> alSeleccionar_;
};

// A list view, shown in report mode (View 3) with column headers, rows with
// sub-items, full-row selection and check boxes. ItemClick and ItemCheck
// give the 1-based row.
class ListView : public Control {
 public:
  ListView(MatrizBase& matriz, int16_t indice);
  std::string TypeName() const override { return "ListView"; }

  Coleccion<ColumnHeader>& ColumnHeaders() const { return *columnas_; }
  Coleccion<ListItem>& ListItems() const { return *filas_; }
  int16_t View() const { return vista_; }
  void View(int16_t v);
  bool FullRowSelect() const { return filaEntera_; }
  void FullRowSelect(bool b);
  bool Checkboxes() const { return casillas_; }
  void Checkboxes(bool b);
  bool MultiSelect() const { return multiple_; }
  void MultiSelect(bool b);
  bool HideSelection() const { return ocultarSeleccion_; }
  void HideSelection(bool b) { ocultarSeleccion_ = b; }
  int16_t LabelEdit() const { return edicion_; }
  void LabelEdit(int16_t e) { edicion_ = e; }
  bool GridLines() const { return lineas_; }
  void GridLines(bool b);
  // The selected row, or null.
  ListItem* SelectedItem() const;

  // What a person does on row i (1-based).
  void ClicElemento(int32_t i);
  void DobleClicElemento(int32_t i);
  void MarcarElemento(int32_t i, bool marcado);

  Variant Invocar(std::string_view miembro, Invocacion tipo, Argumentos& args,
                  const Variant& valor) override;

 private:
  void Dibujar();
  void DibujarYa();
  bool pendiente_ = false;
  void Seleccionar(ListItem& fila);
  std::shared_ptr<Coleccion<ColumnHeader>> columnas_;
  std::shared_ptr<Coleccion<ListItem>> filas_;
  int16_t vista_ = 0;
  bool filaEntera_ = false;
  bool casillas_ = false;
  bool multiple_ = false;
  bool ocultarSeleccion_ = true;
  int16_t edicion_ = 0;
  bool lineas_ = false;
  bool dibujando_ = false;
};

}  // namespace formas
}  // namespace plataforma
