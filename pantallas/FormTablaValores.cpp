/*
 * Builds the picker window, wires its controls to private handlers and copies the chosen row into
 * the result fields. Loading records the starting size and margins, which later resizes use as
 * minimum and as fixed distances. Activation looks up the preset text and selects its row; sorting
 * uses the same search and selection pair to keep the current value selected. Accepting stores the
 * row before unloading, so the results outlive the window, while cancelling leaves the result
 * fields untouched.
 */
#include "pantallas/FormTablaValores.h"

#include "base/FuncionesBasicas.h"
#include "pantallas/itfBas.h"
#include "plataforma/App.h"
#include "plataforma/Atrapar.h"
#include "plataforma/Cadenas.h"
#include "plataforma/formas/Diseno.h"
#include "plataforma/formas/Picture.h"

namespace QZPantallas {

namespace {

using namespace plataforma::formas;
using plataforma::Variant;

constexpr int16_t kTeclaEnter = 13;
constexpr int16_t kTeclaEsc = 27;
constexpr int32_t kAnchoCodigo = 750;
constexpr int32_t kAnchoDescripcion = 4300;
constexpr int32_t kSeparacionBotones = 80;
constexpr int32_t kSeparacionOpciones = 60;
// Both offsets count from the grid's bottom edge and reproduce the designed layout: the grid ends
// at 150 + 2505 = 2655, so the first option sits at 2655 + 120 = 2775 and the buttons at 2655 +
// 225 = 2880.
constexpr int32_t kBajoGridOpciones = 120;
constexpr int32_t kBajoGridBotones = 225;
constexpr int32_t kTamaImpresion = 10;
constexpr const char* kClase = "FormTablaValores";

}  // namespace

FormTablaValores::FormTablaValores() : Form("FormTablaValores") {
  // clang-format off
  Disenar(*this,
          {0, 0, 5535, 3525, "Tabla Valores",
           {{"BorderStyle", vbSizable}, {"MinButton", false}, {"KeyPreview", true},
            {"StartUpPosition", vbStartUpScreen},
            {"Icon", Variant(Picture::Dibujar(Dibujo::Aplicacion, 16))}}},
          {
              {"MSFlexGrid", "grdTablaValores", -1, 75, 150, 5355, 2505, nullptr, nullptr,
               {{"FixedRows", 1}}},
              {"OptionButton", "optOrden", 0, 75, 2775, 2355, 285, nullptr, nullptr,
               {{"FontName", "Liberation Sans"}, {"FontSize", 8}}},
              {"OptionButton", "optOrden", 1, 75, 3120, 2355, 390, nullptr, nullptr,
               {{"FontName", "Liberation Sans"}, {"FontSize", 8}}},
              {"CommandButton", "cmdImprimir", -1, 2460, 2880, 525, 400, nullptr, "",
               {{"Style", 1}, {"Picture", Variant(Picture::Dibujar(Dibujo::Impresora, 16))}}},
              {"CommandButton", "cmdAceptar", -1, 3060, 2880, 1140, 400},
              {"CommandButton", "cmdCancelar", -1, 4290, 2880, 1140, 400},
          });
  // clang-format on
  cmdAceptar.Click = [this] { Aceptar(); };
  cmdCancelar.Click = [this] { Unload(); };
  cmdImprimir.Click = [this] { Imprimir(); };
  // The index of the option in its control array is used directly as the grid column to sort: 0
  // for the code, 1 for the description.
  optOrden.Click = [this](int16_t indice) { Ordenar(indice); };
  grdTablaValores.DblClick = [this] { Aceptar(); };
}

void FormTablaValores::Form_Load() {
  cmdAceptar->Caption(itfBas::Cadena(1));
  cmdCancelar->Caption(itfBas::Cadena(2));
  optOrden(0).Caption(itfBas::Cadena(5));
  optOrden(1).Caption(itfBas::Cadena(6));
  optOrden(0).Value(true);
  // A nonzero minimum width also tells Form_Resize that loading has measured the window; until
  // then it must not lay anything out.
  lngAnchoMinimo_ = Width();
  lngAltoMinimo_ = Height();
  // The margins are what is left beyond the grid's edges. For a Width() of 5535 and a grid ending
  // at 75 + 5355 = 5430, the right margin is 105.
  lngMargenDerecho_ = Width() - PosicionDerecha(*grdTablaValores);
  lngMargenInferior_ = Height() - PosicionBottom(*grdTablaValores);
  booActivado_ = false;
}

void FormTablaValores::Form_Activate() {
  if (!QZBase::FuncionesBasicas::booStrVacio(strValor_)) {
    int16_t fila = intBuscarValor(strValor_, booAsignarADescripcion_);
    if (fila > 0) SeleccionarFila(fila);
    // The preset text is used once, so a later activation does not take the selection away from
    // the row the user has moved to.
    strValor_.clear();
  }
  // Column widths are set on the first activation after a load only; repeating it would undo the
  // widening that Form_Resize gives the description column.
  if (booActivado_) return;
  booActivado_ = true;
  grdTablaValores->ColWidth(0, kAnchoCodigo);
  grdTablaValores->ColWidth(1, kAnchoDescripcion);
}

void FormTablaValores::Form_KeyPress(int16_t& KeyAscii) {
  if (KeyAscii == kTeclaEnter) {
    // The key arrives by reference, and zeroing it consumes it, so the focused control does not
    // handle it as well.
    KeyAscii = 0;
    Aceptar();
  } else if (KeyAscii == kTeclaEsc) {
    KeyAscii = 0;
    Unload();
  }
}

// Accepting with no data row closes the window as Cancel does: the header
// row is not a value.
void FormTablaValores::Aceptar() {
  plataforma::formas::FlexGrid& grid = grdTablaValores;
  if (grid.Rows() > grid.FixedRows() && grid.Row() >= grid.FixedRows()) {
    strCodigo_ = grid.TextMatrix(grid.Row(), grid.FixedCols());
    strDescripcion_ = grid.TextMatrix(grid.Row(), grid.FixedCols() + 1);
    // The stored number is the grid's own row, header included, so the first data row under one
    // fixed row gives 1.
    intFila_ = static_cast<int16_t>(grid.Row());
  }
  Unload();
}

void FormTablaValores::Ordenar(int16_t p_intColumna) {
  plataforma::formas::FlexGrid& grid = grdTablaValores;
  if (grid.Cols() <= p_intColumna) return;
  // Sorting moves the rows under the selection, so the current text is taken first and looked up
  // again afterwards. Among equal texts the first row is the one selected.
  std::string actual = grid.TextMatrix(grid.Row(), p_intColumna);
  grid.Col(p_intColumna);
  grid.Sort(1);
  int16_t fila = intBuscarValor(actual, p_intColumna != 0);
  if (fila > 0) SeleccionarFila(fila);
}

void FormTablaValores::Imprimir() {
  // The application title is replaced by the window's trimmed caption for the length of the print
  // call and then put back. A blank caption leaves the title as it is.
  std::string titulo = plataforma::App::Title();
  if (!plataforma::Trim(Caption()).empty()) plataforma::App::Title(plataforma::Trim(Caption()));
  itfBas::ImprimirTabla(Caption(), "", plataforma::Variant(Referencia(&*grdTablaValores)), false,
                        colDefinicion_.get(), false, kTamaImpresion, nullptr);
  plataforma::App::Title(titulo);
}

// The row holding the text itself, else the first row at or after it in the
// grid's own order, the order its sort gives; byte order would stop at another
// row once the rows are sorted by description.
int16_t FormTablaValores::intBuscarValor(const std::string& p_strValor, bool p_booDescripcion) {
  return plataforma::Atrapar(
      kClase, "intBuscarValor", int16_t{0},
      [&] {
        const plataforma::formas::FlexGrid& grid = grdTablaValores;
        const int32_t columna = p_booDescripcion ? 1 : 0;
        for (int32_t i = grid.FixedRows(); i < grid.Rows(); ++i) {
          if (grid.TextMatrix(i, columna) == p_strValor) return static_cast<int16_t>(i);
        }
        // This second pass runs only when no row equals the text. With rows A, C, D under the
        // header, looking for B passes A and stops at C, row 2.
        for (int32_t i = grid.FixedRows(); i < grid.Rows(); ++i) {
          if (plataforma::formas::FlexGrid::CompararCeldas(p_strValor,
                                                           grid.TextMatrix(i, columna)) <= 0) {
            return static_cast<int16_t>(i);
          }
        }
        // Row 0 is the header, so 0 can stand for "no row"; a text that sorts after the last row
        // ends here, and the callers then leave the selection alone.
        return int16_t{0};
      },
      [] { itfBas::MostrarFalloEn("FormTablaValores.intBuscarValor"); });
}

// Scrolls to the row and selects it whole. The current cell is set before the end of the range on
// each axis, Row before RowSel and Col before ColSel, so the selection runs from the first unfixed
// column to the last.
void FormTablaValores::SeleccionarFila(int32_t p_lngFila) {
  if (p_lngFila <= 0) return;
  plataforma::formas::FlexGrid& grid = grdTablaValores;
  // Each statement shows its own failure and the next one runs.
  const auto fallo = [] { itfBas::MostrarFalloEn("FormTablaValores.SeleccionarFila"); };
  plataforma::Ejecutar(
      kClase, "SeleccionarFila", [&] { grid.TopRow(p_lngFila); }, fallo);
  plataforma::Ejecutar(
      kClase, "SeleccionarFila", [&] { grid.Row(p_lngFila); }, fallo);
  plataforma::Ejecutar(
      kClase, "SeleccionarFila", [&] { grid.RowSel(p_lngFila); }, fallo);
  plataforma::Ejecutar(
      kClase, "SeleccionarFila", [&] { grid.Col(grid.FixedCols()); }, fallo);
  plataforma::Ejecutar(
      kClase, "SeleccionarFila", [&] { grid.ColSel(grid.Cols() - 1); }, fallo);
}

// A failed read is shown and gives 0 instead of stopping the caller.
int32_t FormTablaValores::PosicionDerecha(const plataforma::formas::Control& p_objControl) {
  return plataforma::Atrapar(
      kClase, "PosicionDerecha", int32_t{0},
      [&] { return p_objControl.Left() + p_objControl.Width(); },
      [] { itfBas::MostrarFalloEn("FormTablaValores.PosicionDerecha"); });
}

int32_t FormTablaValores::PosicionBottom(const plataforma::formas::Control& p_objControl) {
  return plataforma::Atrapar(
      kClase, "PosicionBottom", int32_t{0},
      [&] { return p_objControl.Top() + p_objControl.Height(); },
      [] { itfBas::MostrarFalloEn("FormTablaValores.PosicionBottom"); });
}

void FormTablaValores::Form_Resize() {
  if (!Loaded() || lngAnchoMinimo_ == 0) return;
  plataforma::formas::FlexGrid& grid = grdTablaValores;
  if (Width() < lngAnchoMinimo_) Width(lngAnchoMinimo_);
  // The width is read again after being raised: if the new size did not take, this axis is not
  // laid out with too small a number. The height below follows the same rule.
  if (Width() >= lngAnchoMinimo_) {
    int32_t anterior = grid.Width();
    grid.Width(Width() - grid.Left() - lngMargenDerecho_);
    // The description column takes the whole change in width: a grid going from 5355 to 6355
    // widens it from 4300 to 5300, and the code column keeps its size.
    if (grid.Cols() > 1) grid.ColWidth(1, grid.ColWidth(1) + grid.Width() - anterior);
    // The buttons are placed from right to left, because each one is measured from the Left just
    // given to its neighbour.
    cmdCancelar->Left(Width() - cmdCancelar->Width() - lngMargenDerecho_);
    cmdAceptar->Left(cmdCancelar->Left() - cmdAceptar->Width() - kSeparacionBotones);
    cmdImprimir->Left(cmdAceptar->Left() - cmdImprimir->Width() - kSeparacionBotones);
  }
  if (Height() < lngAltoMinimo_) Height(lngAltoMinimo_);
  if (Height() >= lngAltoMinimo_) {
    grid.Height(Height() - grid.Top() - lngMargenInferior_);
    int32_t bajoGrid = grid.Top() + grid.Height();
    optOrden(0).Top(bajoGrid + kBajoGridOpciones);
    optOrden(1).Top(optOrden(0).Top() + optOrden(0).Height() + kSeparacionOpciones);
    cmdImprimir->Top(bajoGrid + kBajoGridBotones);
    cmdAceptar->Top(bajoGrid + kBajoGridBotones);
    cmdCancelar->Top(bajoGrid + kBajoGridBotones);
  }
}

}  // namespace QZPantallas
