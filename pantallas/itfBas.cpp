/*
 * Keeps the library's language and string lookups and sets up and fills the host's grids, list
 * views and edit grids from definition collections. A grid fill runs in a fixed order: the
 * presenter is opened on the record set, the definition shapes the columns, the rows are appended
 * and the first data row is selected. The language is one value shared by the whole library, and
 * the routines that read or set it run the start-up first, so callers need no prior call. The
 * noexcept routines keep failures inside, while the others let them reach the caller.
 */
#include "pantallas/itfBas.h"

#include <mutex>

#include "base/FuncionesBasicas.h"
#include "datos/modelo/clsTipoPublico.h"
#include "datos/servidor/clsDefGridItem.h"
#include "datos/servidor/clsDefPantaItem.h"
#include "datos/servidor/clsDefPantalla.h"
#include "datos/servidor/clsRegistroSet.h"
#include "pantallas/clsPresentadorRegistros.h"
#include "plataforma/Atrapar.h"
#include "plataforma/Conversiones.h"
#include "plataforma/Despacho.h"
#include "plataforma/ErrorVB.h"
#include "plataforma/formas/Recursos.h"

namespace QZPantallas::itfBas {

namespace {

using plataforma::Argumentos;
using plataforma::AsignarMiembro;
using plataforma::Collection;
using plataforma::LeerMiembro;
using plataforma::LlamarMiembro;
using plataforma::Variant;
using plataforma::formas::Dibujo;
using plataforma::formas::Recursos;

constexpr const char* kModulo = "itfBas";

// A static inside the function is built on first use, so the language can be reached even while
// other static objects are still being initialised.
std::string& Idioma() {
  static std::string idioma;
  return idioma;
}

// A Basque string has the number of its Spanish one plus 100, as with 5 and 105. A new string
// needs both entries, or Cadena will not find it in one of the languages.
void RegistrarRecursos() {
  Recursos::RegistrarCadenas(kBiblioteca, {
                                              {1, "&Aceptar"},
                                              {2, "&Cancelar"},
                                              {3, "Sí"},
                                              {4, "No"},
                                              {5, "Ordenar por código"},
                                              {6, "Ordenar por descripción"},
                                              {101, "&Onartu"},
                                              {102, "&Utzi"},
                                              {103, "Bai"},
                                              {104, "Ez"},
                                              {105, "Ordenatu kodearen arabera"},
                                              {106, "Ordenatu deskripzioaren arabera"},
                                          });
  Recursos::RegistrarImagen(kBiblioteca, kBitmapFlecha, Dibujo::BotonLista, 15);
  Recursos::RegistrarImagen(kBiblioteca, kBitmapInterrogacion, Dibujo::Interrogacion, 12);
}

// An element that is not a clsDefGridItem raises a type error here, so callers use the result
// without testing it for null.
std::shared_ptr<QZDatos::clsDefGridItem> ItemGrid(const Collection::Elemento& e) {
  auto item = e.valor.Objeto_<QZDatos::clsDefGridItem>();
  if (!item) plataforma::Raise(plataforma::vbErrTipos, "itfBas");
  return item;
}

const Collection& Definicion(const Collection* definicion) {
  if (definicion == nullptr) plataforma::Raise(plataforma::vbErrObjeto, "itfBas");
  return *definicion;
}

void Asignar(const Variant& objeto, std::string_view miembro, const Variant& valor) {
  AsignarMiembro(objeto, miembro, valor);
}

int32_t Entero(const Variant& objeto, const char* miembro) {
  return plataforma::CLng(LeerMiembro(objeto, miembro));
}

}  // namespace

void Main() {
  static std::once_flag una;
  std::call_once(una, [] {
    RegistrarRecursos();
    // Written directly, because strIdioma would call Main again and wait on the same once flag
    // while it is still running.
    Idioma() = "CAS";
  });
}

std::string strIdioma() {
  Main();
  return Idioma();
}

void strIdioma(const std::string& p_strIdioma) {
  // The start-up has to come before the assignment; run later, it would put "CAS" over the
  // language just chosen.
  Main();
  Idioma() = p_strIdioma;
}

int16_t intDesplazamientoIdioma() { return strIdioma() == "EUS" ? int16_t{100} : int16_t{0}; }

std::string Cadena(int32_t p_intId) {
  Main();
  // Entry 3 is read as 103, "Bai", when the language is "EUS", and as 3, "Sí", otherwise.
  return Recursos::LoadResString(kBiblioteca, p_intId + intDesplazamientoIdioma());
}

void MostrarError(const std::string& p_strTitulo) noexcept {
  plataforma::MostrarErrorEnCurso(p_strTitulo);
}

Variant objControl(const Variant& p_objForm, const std::string& p_strControl, int16_t p_intIndex) {
  return LeerMiembro(p_objForm, p_strControl, {Variant(p_intIndex)});
}

// A control named "grdDatos" with Index 3 gives "grdDatos3".
std::string strClaveControl(const Variant& p_objControl) {
  const std::string nombre = plataforma::CStr(LeerMiembro(p_objControl, "Name"));
  return nombre + std::to_string(plataforma::CInt(LeerMiembro(p_objControl, "Index")));
}

void ConfigurarGrid(const Variant& p_objGrid, const Collection* p_objDefGrid) {
  Asignar(p_objGrid, kGridAjustar, Variant(false));
  const Collection& definicion = Definicion(p_objDefGrid);
  // Starts with one column per item and gives one back for each header item met, so five items
  // with one header end with four columns. The current column stays below Cols throughout.
  Asignar(p_objGrid, "Cols", Variant(definicion.Count()));
  Asignar(p_objGrid, "Rows", Variant(int32_t{1}));
  // Row 0 is made current so that each Text written in the loop lands in the heading row.
  Asignar(p_objGrid, "Row", Variant(int32_t{0}));
  int32_t columna = 0;
  int32_t fijas = 0;
  for (const auto& e : definicion) {
    const auto item = ItemGrid(e);
    if (item->booCabecera()) {
      Asignar(p_objGrid, "Cols", Variant(Entero(p_objGrid, "Cols") - 1));
      continue;
    }
    Asignar(p_objGrid, "Col", Variant(columna));
    AsignarMiembro(p_objGrid, "ColWidth", Variant(item->lngAncho()), {Variant(columna)});
    Asignar(p_objGrid, "Text", Variant(item->strEtiqueta()));
    // The grid fixes its leftmost columns, so this count matches the fixed items only when they
    // come first in the definition.
    if (item->booFijo()) ++fijas;
    ++columna;
  }
  // Set once the columns have their final number, since the fixed columns must fit within Cols.
  Asignar(p_objGrid, "FixedCols", Variant(fijas));
}

// Skips header items just as ConfigurarGrid does, so cells and columns stay in step. For row 7
// with an index item and a code "01" the result is "7", a tab, "01" and a tab.
std::string strFila(const Collection& p_objDefGrid, int32_t p_lngFila,
                    const std::function<std::string(const std::string&)>& p_fnValorX) {
  std::string fila;
  for (const auto& e : p_objDefGrid) {
    const auto item = ItemGrid(e);
    if (item->booCabecera()) continue;
    if (item->booIndice()) {
      fila += std::to_string(p_lngFila);
    } else if (!QZBase::FuncionesBasicas::booStrVacio(item->strOrigenDato())) {
      const std::string valor = p_fnValorX(item->strOrigenDato());
      if (!item->objTipoDato()) plataforma::Raise(plataforma::vbErrObjeto, "itfBas");
      fila += item->objTipoDato()->strXtoPValor(valor, false);
    }
    // The tab is added even when an item has neither index nor source field; without it the later
    // cells would move one column to the left.
    fila += '\t';
  }
  return fila;
}

void CargarGridDesdeRegistroSet(
    const Variant& p_objGrid, const std::shared_ptr<Collection>& p_objDefGrid,
    const std::shared_ptr<QZDatos::clsRegistroSet>& p_objRegistroSet) noexcept {
  // Without a record set the grid is left untouched, not emptied.
  if (!p_objRegistroSet) return;
  // The presenter closes the record set when it goes, whatever happened.
  clsPresentadorRegistros presentador;
  plataforma::Ejecutar(kModulo, "CargarGridDesdeRegistroSet", [&] {
    // Opened before the grid is configured, so a record set that cannot be opened leaves the old
    // contents in place.
    presentador.Abrir(p_objRegistroSet, p_objDefGrid);
    ConfigurarGrid(p_objGrid, p_objDefGrid.get());
    CargarGridDesdePresentador(p_objGrid, presentador);
    SeleccionarPrimeraFila(p_objGrid);
    // Rows counts the fixed rows too, so the grid holds data only when Rows is above FixedRows.
    const bool conDatos = Entero(p_objGrid, "Rows") > Entero(p_objGrid, "FixedRows");
    Asignar(p_objGrid, kGridConDatos, Variant(int32_t{conDatos ? 1 : 0}));
  });
  presentador.Cerrar();
}

void CargarGridDesdePresentador(const Variant& p_objGrid,
                                clsPresentadorRegistros& p_objPresentador) {
  // The end is tested before each read, so an empty record set adds no row. Nothing else in the
  // loop advances the presenter: strNextItem has to give the row and move on.
  while (!plataforma::CBool(p_objPresentador.EOF_())) {
    Argumentos fila{Variant(p_objPresentador.strNextItem())};
    LlamarMiembro(p_objGrid, "AddItem", fila);
  }
}

void SeleccionarPrimeraFila(const Variant& p_objGrid) {
  const int32_t filasFijas = Entero(p_objGrid, "FixedRows");
  const int32_t filas = Entero(p_objGrid, "Rows");
  if (filasFijas >= filas) return;
  const int32_t columnasFijas = Entero(p_objGrid, "FixedCols");
  const int32_t columnas = Entero(p_objGrid, "Cols");
  if (columnasFijas < columnas) Asignar(p_objGrid, "Col", Variant(columnasFijas));
  Asignar(p_objGrid, "Row", Variant(filasFijas));
  // Setting Col or Row resets the selection to the current cell, so ColSel is written last. With
  // six columns it becomes 5, the last one.
  Asignar(p_objGrid, "ColSel", Variant(columnas - 1));
}

void ConfigurarListView(const Variant& p_objListView, const Collection* p_objDefListView) noexcept {
  plataforma::Ejecutar(
      kModulo, "ConfigurarListView",
      [&] {
        const Collection& definicion = Definicion(p_objDefListView);
        Asignar(p_objListView, "View", Variant(int16_t{3}));
        Asignar(p_objListView, "MultiSelect", Variant(false));
        Asignar(p_objListView, "FullRowSelect", Variant(true));
        Asignar(p_objListView, "Checkboxes", Variant(false));
        Asignar(p_objListView, "HideSelection", Variant(false));
        Asignar(p_objListView, "LabelEdit", Variant(int16_t{1}));
        const Variant columnas = LeerMiembro(p_objListView, "ColumnHeaders");
        // Columns already there stay: a list view configured again keeps one
        // set of columns, rewritten below.
        for (int32_t c = plataforma::CLng(LeerMiembro(columnas, "Count")); c < definicion.Count();
             ++c) {
          Argumentos ninguno;
          LlamarMiembro(columnas, "Add", ninguno);
        }
        const double ancho = plataforma::CDbl(LeerMiembro(p_objListView, "Width"));
        // ColumnHeaders counts from 1, unlike the grid's columns, which count from 0.
        int32_t i = 1;
        for (const auto& e : definicion) {
          const auto item = ItemGrid(e);
          const Variant columna = LeerMiembro(columnas, "Item", {Variant(i)});
          // The definition's width is a percentage of the list's width less 100 units: 25 in a
          // list 5100 wide gives 25 / 100 * 5000 = 1250. Decimals are then cut.
          const double parte = static_cast<double>(item->lngAncho()) / 100.0 * (ancho - 100.0);
          Asignar(columna, "Width", Variant(QZBase::FuncionesBasicas::dblTruncar(parte, 0)));
          Asignar(columna, "Text", Variant(item->strEtiqueta()));
          if (item->objTipoDato() && item->objTipoDato()->booNumerico()) {
            // Aligns numeric columns to the right; an item without a data type keeps the column's
            // alignment.
            Asignar(columna, "Alignment", Variant(int16_t{1}));
          }
          ++i;
        }
      },
      [] { MostrarError("[itfBas] : ConfigurarListView"); });
}

void ConfigurarEdGrid(const Variant& p_objEdGrid,
                      const std::shared_ptr<Collection>& p_objDefGrid) noexcept {
  plataforma::Ejecutar(
      kModulo, "ConfigurarEdGrid",
      [&] {
        const Collection& definicion = Definicion(p_objDefGrid.get());
        int32_t columna = 0;
        for (const auto& e : definicion) {
          // A TipoGrid other than 0 skips every item, so no width is written, but the definition
          // and the labels below are still set.
          if (plataforma::CLng(LeerMiembro(p_objEdGrid, "TipoGrid")) != 0) continue;
          const auto item = ItemGrid(e);
          if (item->lngAncho() > 0) {
            AsignarMiembro(p_objEdGrid, "ColWidth", Variant(item->lngAncho()), {Variant(columna)});
          }
          // An item without a positive width still takes up its column: widths 800, 0 and 600 are
          // written to columns 0 and 2 only. Header items count here too, unlike in
          // ConfigurarGrid.
          ++columna;
        }
        // Handed over before RellenarEtiquetas is called, so that the call finds the new
        // definition in place. The pointer is shared with the caller, not a copy of the
        // collection.
        plataforma::EstablecerMiembro(p_objEdGrid, "Definicion", Variant(p_objDefGrid));
        Argumentos ninguno;
        LlamarMiembro(p_objEdGrid, "RellenarEtiquetas", ninguno);
      },
      [] { MostrarError("[itfBas] : ConfigurarEdGrid"); });
}

void AsignarValorADefPanItem(const Variant& p_objForm, const QZDatos::clsDefPantaItem& p_objItem,
                             const Variant& p_varValor) noexcept {
  plataforma::Ejecutar(
      kModulo, "AsignarValorADefPanItem",
      [&] {
        // Chosen by the item's kind, the first match winning. An item of another kind keeps it
        // null, and the routine ends without writing and without a box.
        const char* miembro = nullptr;
        if (p_objItem.booEsEtiqueta() || p_objItem.booEsFrame()) {
          miembro = "Caption";
        } else if (p_objItem.booEsTextBox()) {
          miembro = "Text";
        } else if (p_objItem.booEsCheckBox() || p_objItem.booEsOptionButton()) {
          miembro = "Value";
        }
        if (miembro == nullptr) return;
        Asignar(objControl(p_objForm, p_objItem.strControl(), p_objItem.intIndex()), miembro,
                p_varValor);
      },
      [] { MostrarError("[itfBas]:AsignarValorADefPanItem"); });
}

void AsignarValorSeleccionado(const Variant& p_objForm,
                              const QZDatos::clsDefPantalla& p_objDefPantalla,
                              const std::string& p_strControl, int16_t p_intIndex,
                              const std::string& p_strCodigo, const std::string& p_strDescripcion,
                              bool p_booAsignarADescripcion) noexcept {
  // The lookup may raise, and an exception leaving this noexcept function would end the program,
  // so it is caught here and gives an empty item. A failed lookup and an unknown control thus both
  // end silently, while a failed write shows the box of AsignarValorADefPanItem.
  const auto item = plataforma::Atrapar(
      kModulo, "AsignarValorSeleccionado", std::shared_ptr<QZDatos::clsDefPantaItem>(),
      [&] { return p_objDefPantalla.objDefItem(p_strControl, p_intIndex); });
  if (!item) return;
  AsignarValorADefPanItem(p_objForm, *item,
                          Variant(p_booAsignarADescripcion ? p_strDescripcion : p_strCodigo));
}

}  // namespace QZPantallas::itfBas
