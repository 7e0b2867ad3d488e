/*
 * Carries data between a form's controls and records in memory, guided by a screen definition
 * whose items name a control, its index, a source field and a data type. Controls are late-bound
 * Variants whose members are read and set by name, and the kind of each item decides how it is
 * handled. Values leave a record in X form and are shown in P form; the way back converts P to X.
 * Busy flags make a nested transfer of the same sort return at once, and failures are mostly
 * trapped at the public methods, some with a message and some silently.
 */
#include "pantallas/clsAgenteInterface.h"

#include <memory>
#include <vector>

#include "base/FuncionesBasicas.h"
#include "datos/modelo/clsListaRegistros.h"
#include "datos/modelo/clsListaValores.h"
#include "datos/modelo/clsRegistro.h"
#include "datos/modelo/clsTipoPublico.h"
#include "datos/servidor/clsDefGridItem.h"
#include "datos/servidor/clsDefPantaItem.h"
#include "datos/servidor/clsDefPantalla.h"
#include "datos/servidor/clsRegistroSet.h"
#include "pantallas/interno/Configuracion.h"
#include "pantallas/interno/clsListaValores.h"
#include "pantallas/interno/clsTablaValores.h"
#include "pantallas/itfBas.h"
#include "plataforma/Atrapar.h"
#include "plataforma/Conversiones.h"
#include "plataforma/Despacho.h"
#include "plataforma/ErrorVB.h"

namespace QZPantallas {

namespace {

using plataforma::Argumentos;
using plataforma::AsignarMiembro;
using plataforma::Collection;
using plataforma::LeerMiembro;
using plataforma::LlamarMiembro;
using plataforma::Variant;
using QZBase::FuncionesBasicas::booStrVacio;
using QZDatos::clsDefPantaItem;
using QZDatos::clsListaValores;
using QZDatos::clsRegistro;

constexpr const char* kClase = "clsAgenteInterface";

// Holds a busy flag for the length of one call, failures included.
class Ocupado {
 public:
  // The flag is set without being tested, so callers must check it first: a second holder of the
  // same flag would clear it on leaving while the first was still at work.
  explicit Ocupado(bool& bandera) : bandera_(bandera) { bandera_ = true; }
  ~Ocupado() { bandera_ = false; }
  // A copy would clear the flag when destroyed, before the original call had ended.
  Ocupado(const Ocupado&) = delete;
  Ocupado& operator=(const Ocupado&) = delete;

 private:
  bool& bandera_;
};

// The item's value list, or null when its type names none.
const clsListaValores* ListaDe(const clsDefPantaItem& item) {
  // An item without a type and a type without a list look the same to callers. A type that claims
  // a list but holds none fails on the next line instead of giving null.
  const auto& tipo = item.objTipoDato();
  if (!tipo || !tipo->booTieneListaValores()) return nullptr;
  return &plataforma::Establecido(tipo->objListaValores(), "AgenteInterface");
}

// Builds the key under which the definition keeps its grids and list views: control grdDatos with
// index 0 gives "grdDatos0".
std::string ClaveItem(const clsDefPantaItem& item) {
  return item.strControl() + std::to_string(item.intIndex());
}

Variant ControlDe(const Variant& form, const clsDefPantaItem& item) {
  return itfBas::objControl(form, item.strControl(), item.intIndex());
}

// Every element of the item's control array except the item's own.
void DesmarcarOtros(const Variant& form, const clsDefPantaItem& item) {
  const Variant matriz = LeerMiembro(form, item.strControl());
  const int16_t desde = plataforma::CInt(LeerMiembro(matriz, "LBound"));
  const int16_t hasta = plataforma::CInt(LeerMiembro(matriz, "UBound"));
  for (int16_t i = desde; i <= hasta; ++i) {
    if (i == item.intIndex()) continue;
    AsignarMiembro(itfBas::objControl(form, item.strControl(), i), "Value", Variant(int16_t{0}));
  }
}

}  // namespace

clsAgenteInterface::clsAgenteInterface()
    : objListaValores_(std::make_unique<interno::clsListaValores>()),
      objTablaValores_(std::make_unique<interno::clsTablaValores>()) {
  itfBas::Main();
}

// Defined here because a unique_ptr needs the complete picker classes to delete them, and this is
// where their headers are included.
clsAgenteInterface::~clsAgenteInterface() = default;

std::shared_ptr<clsAgenteInterface> clsAgenteInterface::Global() {
  // The instance is built on the first call and shared by every caller of Global, so its pickers
  // and busy state are common to them all.
  static const std::shared_ptr<clsAgenteInterface> agente = std::make_shared<clsAgenteInterface>();
  return agente;
}

void clsAgenteInterface::ItfSetIdioma(const std::string& p_strIdioma) {
  itfBas::strIdioma(p_strIdioma);
}

void clsAgenteInterface::ItfDatosDeMemoriaAPantalla(
    const Variant& p_objForm, const std::shared_ptr<QZDatos::clsDefPantalla>& p_objDefPantalla,
    const std::shared_ptr<clsRegistro>& p_objRegistroDatos, bool p_booIncluirGrids,
    const std::shared_ptr<QZDatos::clsListaRegistros>& p_objListaRegistroDatos) {
  if (booOcupadoPantalla_) return;
  // The guard stands outside the trapped block, so the flag is still set while a failure message
  // is on screen and a nested call during it does nothing.
  Ocupado ocupado(booOcupadoPantalla_);
  plataforma::Ejecutar(
      kClase, "ItfDatosDeMemoriaAPantalla",
      [&] {
        const QZDatos::clsDefPantalla& pantalla =
            plataforma::Establecido(p_objDefPantalla, "AgenteInterface");
        // A failure raised by one item ends the loop, and the items after it are not shown.
        for (const auto& item : pantalla) {
          if (booStrVacio(item->strOrigenDato())) continue;
          DatoAPantalla(p_objForm, pantalla, *item, p_objRegistroDatos, p_booIncluirGrids,
                        p_objListaRegistroDatos);
        }
      },
      [] { itfBas::MostrarError("[AgenteInterface] : DatosDeMemoriaAPantalla"); });
}

// Shows one item's field in its control, choosing by kind; kinds with no branch here are left
// alone. Errors go up to ItfDatosDeMemoriaAPantalla, except those that the nested grid and list
// view fills trap themselves.
void clsAgenteInterface::DatoAPantalla(
    const Variant& p_objForm, const QZDatos::clsDefPantalla& p_objDefPantalla,
    const clsDefPantaItem& p_objItem, const std::shared_ptr<clsRegistro>& p_objRegistro,
    bool p_booIncluirGrids, const std::shared_ptr<QZDatos::clsListaRegistros>& p_objLista) {
  const std::string& campo = p_objItem.strOrigenDato();
  const auto& tipo = p_objItem.objTipoDato();
  // The record is read only for the kinds that show a field, so a null
  // record fails there and nowhere else.
  auto valorX = [&] {
    return plataforma::Establecido(p_objRegistro, "AgenteInterface").strXValor(Variant(campo));
  };
  if (p_objItem.booEsEtiqueta() || p_objItem.booEsFrame()) {
    const std::string valor = valorX();
    AsignarMiembro(
        ControlDe(p_objForm, p_objItem), "Caption",
        Variant(plataforma::Establecido(tipo, "AgenteInterface").strXtoPValor(valor, false)));
  } else if (p_objItem.booEsTextBox()) {
    const Variant control = ControlDe(p_objForm, p_objItem);
    if (tipo) AsignarMiembro(control, "Text", Variant(tipo->strXtoPValor(valorX(), false)));
    // Cleared after the text is set, so that loading a value does not count as an edit:
    // DatoAMemoria skips text boxes whose booChanged is false.
    AsignarMiembro(control, "booChanged", Variant(false));
  } else if (p_objItem.booEsCheckBox()) {
    if (!tipo) return;
    bool marcado;
    if (const clsListaValores* lista = ListaDe(p_objItem)) {
      // Control indexes start at 0 and list positions at 1, so the box with index 2 is marked when
      // the field holds the third entry.
      marcado = lista->intIndValorInt(valorX()) == p_objItem.intIndex() + 1;
    } else {
      marcado = plataforma::Establecido(p_objRegistro, "AgenteInterface").booValor(Variant(campo));
    }
    // The check box takes the numbers 1 and 0 and not a Boolean, since True converts to -1 in VB;
    // DatoAMemoria compares against the same two numbers.
    AsignarMiembro(ControlDe(p_objForm, p_objItem), "Value",
                   Variant(int16_t{marcado ? int16_t{1} : int16_t{0}}));
  } else if (p_objItem.booEsOptionButton()) {
    const Variant control = ControlDe(p_objForm, p_objItem);
    // The option is turned off first, so it stays off when its type has no list or the field holds
    // another entry.
    AsignarMiembro(control, "Value", Variant(false));
    const clsListaValores* lista = ListaDe(p_objItem);
    if (lista != nullptr && lista->intIndValorInt(valorX()) == p_objItem.intIndex() + 1) {
      AsignarMiembro(control, "Value", Variant(true));
    }
  } else if (p_objItem.booEsGrid()) {
    if (!p_booIncluirGrids) return;
    // The grid fill has a busy flag of its own, so the screen flag held at this point does not
    // block it.
    ItfListaDeMemoriaAGrid1(
        ControlDe(p_objForm, p_objItem), p_objDefPantalla.objDefGrid(ClaveItem(p_objItem)),
        plataforma::Establecido(p_objRegistro, "AgenteInterface").objSubLista(Variant(campo)));
  } else if (p_objItem.booEsListView()) {
    const Variant control = ControlDe(p_objForm, p_objItem);
    // Only the list view can do without a record: its rows then come from the list handed in by
    // the caller, while with a record they come from the field's sublist.
    auto lista = p_objRegistro ? p_objRegistro->objSubLista(Variant(campo)) : p_objLista;
    ItfListaDeMemoriaAListView(control, p_objDefPantalla.objDefListView(ClaveItem(p_objItem)),
                               lista);
  }
}

void clsAgenteInterface::ItfConfigurarPantalla(
    const Variant& p_objForm, const std::shared_ptr<QZDatos::clsDefPantalla>& p_objDefPantalla,
    bool p_booIncluirGrids) {
  plataforma::Ejecutar(
      kClase, "ItfConfigurarPantalla",
      [&] {
        const QZDatos::clsDefPantalla& pantalla =
            plataforma::Establecido(p_objDefPantalla, "AgenteInterface");
        // The header is set up first, then each item together with its label. The first failure to
        // get out of a step ends the whole setup with one message.
        interno::ConfigurarCabecera(p_objForm, pantalla);
        for (const auto& item : pantalla) {
          ConfigurarItem(p_objForm, pantalla, *item, p_booIncluirGrids);
          interno::ConfigurarEtiqueta(p_objForm, *item);
        }
      },
      [] { itfBas::MostrarError("[AgenteInterface] : ConfigurarPantalla"); });
}

// Prepares one control before any data is shown. Tag receives the item's name for check boxes,
// options and buttons, but the data type's name for grids and list views.
void clsAgenteInterface::ConfigurarItem(const Variant& p_objForm,
                                        const QZDatos::clsDefPantalla& p_objDefPantalla,
                                        clsDefPantaItem& p_objItem, bool p_booIncluirGrids) {
  if (p_objItem.booEsTextBox()) {
    interno::ConfigurarTextBox(ControlDe(p_objForm, p_objItem), p_objItem);
  } else if (p_objItem.booEsCheckBox() || p_objItem.booEsOptionButton() || p_objItem.booEsBoton()) {
    const Variant control = ControlDe(p_objForm, p_objItem);
    AsignarMiembro(control, "TabIndex", Variant(p_objItem.intTabIndex()));
    AsignarMiembro(control, "Tag", Variant(p_objItem.strNombre()));
    // Only a type with a value list replaces the caption, index 0 taking text 1; without a list
    // the control keeps the caption it was designed with.
    if (const clsListaValores* lista = ListaDe(p_objItem)) {
      AsignarMiembro(control, "Caption",
                     Variant(lista->strTexto(Variant(int32_t{p_objItem.intIndex() + 1}))));
    }
  } else if (p_objItem.booEsGrid()) {
    if (!p_booIncluirGrids) return;
    const Variant control = ControlDe(p_objForm, p_objItem);
    AsignarMiembro(control, "TabIndex", Variant(p_objItem.intTabIndex()));
    AsignarMiembro(control, "Tag", Variant(p_objItem.strTipoDato()));
    ItfConfigurarGrid(control, p_objDefPantalla.objDefGrid(ClaveItem(p_objItem)));
  } else if (p_objItem.booEsListView()) {
    const Variant control = ControlDe(p_objForm, p_objItem);
    AsignarMiembro(control, "Tag", Variant(p_objItem.strTipoDato()));
    itfBas::ConfigurarListView(control,
                               p_objDefPantalla.objDefListView(ClaveItem(p_objItem)).get());
  } else if (p_objItem.booEsEditGrid()) {
    const Variant control = ControlDe(p_objForm, p_objItem);
    AsignarMiembro(control, "TabIndex", Variant(p_objItem.intTabIndex()));
    AsignarMiembro(control, "Tag", Variant(p_objItem.strTipoDato()));
    itfBas::ConfigurarEdGrid(control, p_objDefPantalla.objDefGrid(ClaveItem(p_objItem)));
  } else if (p_objItem.booEsTabStrip()) {
    // Here the index picks a tab inside one strip and not an element of a control array, so the
    // strip is read from the form by name and ControlDe is not used.
    const Variant pestana = LeerMiembro(LeerMiembro(p_objForm, p_objItem.strControl()), "Tabs",
                                        {Variant(int32_t{p_objItem.intIndex()})});
    AsignarMiembro(pestana, "Caption", Variant(p_objItem.strEtiqueta()));
  } else if (p_objItem.booEsTabDialog()) {
    const clsListaValores* lista = ListaDe(p_objItem);
    if (lista == nullptr) return;
    const Variant control = ControlDe(p_objForm, p_objItem);
    // Tabs count from 0 and list texts from 1, so tab 0 takes text 1. The loop follows the length
    // of the list, not the number of tabs in the control.
    for (int16_t i = 0; i < lista->intCount(); ++i) {
      AsignarMiembro(control, "TabCaption", Variant(lista->strTexto(Variant(int32_t{i + 1}))),
                     {Variant(i)});
    }
  }
}

void clsAgenteInterface::ItfConfigurarGrid(const Variant& p_objGrid,
                                           const std::shared_ptr<Collection>& p_objDefGrid) {
  // A grid that cannot be set up is left as it got; the caller goes on.
  plataforma::Ejecutar(kClase, "ItfConfigurarGrid",
                       [&] { itfBas::ConfigurarGrid(p_objGrid, p_objDefGrid.get()); });
}

void clsAgenteInterface::ItfListaDeMemoriaAGrid1(
    const Variant& p_objGrid, const std::shared_ptr<Collection>& p_objDefGrid,
    const std::shared_ptr<QZDatos::clsListaRegistros>& p_objLista) {
  if (booOcupadoGrid_) return;
  plataforma::Ejecutar(
      kClase, "ItfListaDeMemoriaAGrid1",
      [&] {
        // The mark is reset before anything else, so a null list leaves the old rows in place but
        // the grid marked as holding no data.
        AsignarMiembro(p_objGrid, itfBas::kGridConDatos, Variant(int32_t{0}));
        if (!p_objLista) return;
        Ocupado ocupado(booOcupadoGrid_);
        LlenarGrid(p_objGrid, p_objDefGrid.get(), *p_objLista);
      },
      [] { itfBas::MostrarError("[AgenteInterface] : ListaDeMemoriaAGrid"); });
}

// Rebuilds the grid's rows from the list. The caller must hold the grid's busy flag and trap
// failures, as nothing is caught here.
void clsAgenteInterface::LlenarGrid(const Variant& p_objGrid, const Collection* p_objDefGrid,
                                    const QZDatos::clsListaRegistros& p_objLista) {
  // Drawing is off while rows are removed and added, and comes back before the refresh, so the
  // grid is painted once and not for each row.
  AsignarMiembro(p_objGrid, itfBas::kGridDibujar, Variant(false));
  // Cutting the grid to one row drops the old data and keeps row 0 for the headings; AddItem then
  // appends below it.
  AsignarMiembro(p_objGrid, "Rows", Variant(int32_t{1}));
  const int32_t registros = p_objLista.intCount();
  if (registros != 0) {
    // The list's record index is 16-bit: a longer list fails before its
    // first row.
    const int16_t total = plataforma::CInt(Variant(registros));
    for (int16_t r = 1; r <= total; ++r) {
      // The definition is needed only once there is a row to build, so an empty list still clears
      // a grid that has no definition.
      if (p_objDefGrid == nullptr) plataforma::Raise(plataforma::vbErrObjeto, "AgenteInterface");
      Argumentos fila{Variant(itfBas::strFila(*p_objDefGrid, r, [&](const std::string& campo) {
        return p_objLista.strXValor(r, Variant(campo));
      }))};
      LlamarMiembro(p_objGrid, "AddItem", fila);
      // Leaving before the increment matters at the upper limit: with 32767 records, r would go
      // past the 16-bit range and r <= total could never become false.
      if (r == total) break;
    }
    // Set only after the last row is in, so a fill that fails halfway leaves the grid marked as
    // without data.
    AsignarMiembro(p_objGrid, itfBas::kGridConDatos, Variant(int32_t{1}));
  }
  AsignarMiembro(p_objGrid, itfBas::kGridDibujar, Variant(true));
  Argumentos ninguno;
  LlamarMiembro(p_objGrid, "Refresh", ninguno);
  itfBas::SeleccionarPrimeraFila(p_objGrid);
}

void clsAgenteInterface::ItfListaDeMemoriaAGrid(
    const Variant& p_objGrid, const std::shared_ptr<QZDatos::clsDefPantalla>& p_objDefPantalla,
    const std::shared_ptr<QZDatos::clsListaRegistros>& p_objLista) {
  std::shared_ptr<Collection> definicion;
  // The lookup is trapped apart from the fill: a failure here shows its message and gives false,
  // and the fill is skipped. The fill reports its own failures, so neither is shown twice.
  const bool hallada = plataforma::Atrapar(
      kClase, "ItfListaDeMemoriaAGrid", false,
      [&] {
        definicion = plataforma::Establecido(p_objDefPantalla, "AgenteInterface")
                         .objDefGrid(itfBas::strClaveControl(p_objGrid));
        return true;
      },
      [] { itfBas::MostrarError("[AgenteInterface] : ListaDeMemoriaAGrid"); });
  if (!hallada) return;
  ItfListaDeMemoriaAGrid1(p_objGrid, definicion, p_objLista);
}

void clsAgenteInterface::ItfRegistroSetAGrid(
    const Variant& p_objGrid, const std::shared_ptr<QZDatos::clsDefPantalla>& p_objDefPantalla,
    const std::shared_ptr<QZDatos::clsRegistroSet>& p_objRegistroSet) {
  // This uses the same flag as the list fill, so neither can start while the other is working on a
  // grid.
  if (booOcupadoGrid_ || !p_objRegistroSet) return;
  Ocupado ocupado(booOcupadoGrid_);
  std::shared_ptr<Collection> definicion;
  const bool hallada = plataforma::Atrapar(
      kClase, "ItfRegistroSetAGrid", false,
      [&] {
        definicion = plataforma::Establecido(p_objDefPantalla, "AgenteInterface")
                         .objDefGrid(itfBas::strClaveControl(p_objGrid));
        return true;
      },
      [] { itfBas::MostrarError("[AgenteInterface] : RegistroSetAGrid"); });
  if (!hallada) return;
  // This call is outside the trap above, so a failure it lets out goes on to the caller; the guard
  // still clears the flag on the way.
  itfBas::CargarGridDesdeRegistroSet(p_objGrid, definicion, p_objRegistroSet);
}

Variant clsAgenteInterface::ItfbooDatoDePantallaAMemoria(
    const Variant& p_objForm, const std::shared_ptr<QZDatos::clsDefPantalla>& p_objDefPantalla,
    const std::shared_ptr<clsRegistro>& p_objRegistroDatos, std::string& p_strControlName,
    int16_t& p_intControlIndex) {
  // A nested call gets an empty Variant, which the host can tell from the False of a call that ran
  // and wrote nothing.
  if (booOcupadoDato_) return Variant();
  Ocupado ocupado(booOcupadoDato_);
  // Kept outside the trapped block and set through a reference, so a write made before a failure
  // is still reported.
  bool escrito = false;
  // Nothing is shown on a failure: the host gets what was written up to it.
  plataforma::Ejecutar(kClase, "ItfbooDatoDePantallaAMemoria", [&] {
    if (booStrVacio(p_strControlName)) return;
    const auto item = plataforma::Establecido(p_objDefPantalla, "AgenteInterface")
                          .objDefItem(p_strControlName, p_intControlIndex);
    DatoAMemoria(p_objForm, plataforma::Establecido(item, "AgenteInterface"),
                 p_objRegistroDatos.get(), escrito);
  });
  return Variant(escrito);
}

// Writes one control's value into its field and raises p_booEscrito only when a write took place.
// Kinds with no branch here, grids among them, write nothing.
void clsAgenteInterface::DatoAMemoria(const Variant& p_objForm, const clsDefPantaItem& p_objItem,
                                      clsRegistro* p_objRegistro, bool& p_booEscrito) {
  const Variant campo(p_objItem.strOrigenDato());
  const auto& tipo = p_objItem.objTipoDato();
  // The record is checked at the moment a field is touched, so a control with nothing to write
  // does not fail on a null record.
  auto registro = [&]() -> clsRegistro& {
    if (p_objRegistro == nullptr) plataforma::Raise(plataforma::vbErrObjeto, "AgenteInterface");
    return *p_objRegistro;
  };
  if (p_objItem.booEsEtiqueta()) {
    const Variant control = ControlDe(p_objForm, p_objItem);
    const std::string valor = plataforma::Establecido(tipo, "AgenteInterface")
                                  .strPtoXValor(plataforma::CStr(LeerMiembro(control, "Caption")));
    registro().strXValor(campo, valor);
    p_booEscrito = true;
  } else if (p_objItem.booEsTextBox()) {
    const Variant control = ControlDe(p_objForm, p_objItem);
    // An unedited text box is skipped, so its field is not rewritten with the text that was loaded
    // from it.
    if (!plataforma::CBool(LeerMiembro(control, "booChanged"))) return;
    // The conversion to X expects text in P form, so the control is made to convert its text
    // before Text is read.
    if (!plataforma::CBool(LeerMiembro(control, "booEtoPValor")))
      LlamarMiembro(control, "EtoPValor");
    const std::string texto = plataforma::CStr(LeerMiembro(control, "Text"));
    const std::string valor = plataforma::Establecido(tipo, "AgenteInterface").strPtoXValor(texto);
    // A typing error converts to nothing: the field keeps its value and the
    // control stays changed, instead of the field being blanked.
    if (valor.empty() && !booStrVacio(texto)) return;
    registro().strXValor(campo, valor);
    // Cleared only after the record has taken the value; if that write fails, the control still
    // counts as changed and can be tried again.
    AsignarMiembro(control, "booChanged", Variant(false));
    p_booEscrito = true;
  } else if (p_objItem.booEsCheckBox()) {
    if (!tipo) return;
    // A VB check box can also hold 2, the grayed state. With a value list it counts as unmarked;
    // without one it matches neither branch and the field is kept.
    const int16_t marca = plataforma::CInt(LeerMiembro(ControlDe(p_objForm, p_objItem), "Value"));
    if (const clsListaValores* lista = ListaDe(p_objItem)) {
      const std::string entrada = lista->strValorInt(Variant(int32_t{p_objItem.intIndex() + 1}));
      const std::string actual = registro().strValor(campo);
      // Boxes sharing a list act as one exclusive choice, because the field holds a single entry.
      // If it holds B and the box for A is marked, the field becomes A and the other boxes are
      // cleared.
      if (marca == 1 && actual != entrada) {
        registro().strValor(campo, entrada);
        // Clearing the other boxes may bring their events back here; the busy flag held by
        // ItfbooDatoDePantallaAMemoria makes such a call return without writing.
        DesmarcarOtros(p_objForm, p_objItem);
        p_booEscrito = true;
      } else if (marca != 1 && actual == entrada) {
        // Only the box whose entry is stored may blank the field; unmarking another one leaves the
        // stored choice alone.
        registro().strValor(campo, "");
        p_booEscrito = true;
      }
    } else if (marca == 1) {
      registro().booValor(campo, true);
      p_booEscrito = true;
    } else if (marca == 0 && registro().booValor(campo)) {
      // Reached only when the field was true, so an unmarked box over a false field is not
      // reported as a write.
      registro().booValor(campo, false);
      p_booEscrito = true;
    }
  } else if (p_objItem.booEsOptionButton()) {
    // An option that is off writes nothing; the field is set by the one that is on, so turning off
    // its neighbours cannot blank it.
    if (!plataforma::CBool(LeerMiembro(ControlDe(p_objForm, p_objItem), "Value"))) return;
    const clsListaValores* lista = ListaDe(p_objItem);
    if (lista == nullptr) return;
    registro().strXValor(campo, lista->strValorInt(Variant(int32_t{p_objItem.intIndex() + 1})));
    p_booEscrito = true;
  }
}

void clsAgenteInterface::ItfSetFocusOrigenDato(
    const Variant& p_objForm, const std::shared_ptr<QZDatos::clsDefPantalla>& p_objDefPantalla,
    const std::string& p_strOrigenDato) {
  // A control that refuses the focus is no failure of the host's call.
  plataforma::Ejecutar(kClase, "ItfSetFocusOrigenDato", [&] {
    const auto item = plataforma::Establecido(p_objDefPantalla, "AgenteInterface")
                          .objDefItemByOrigenDato(Variant(p_strOrigenDato));
    // A field that no item shows is not an error; the focus stays where it is.
    if (!item) return;
    LlamarMiembro(ControlDe(p_objForm, *item), "SetFocus");
  });
}

void clsAgenteInterface::ItfListaDeMemoriaAListView(
    const Variant& p_objListView, const std::shared_ptr<Collection>& p_objDefListView,
    const std::shared_ptr<QZDatos::clsListaRegistros>& p_objLista) {
  // A null list leaves the view as it is, unlike an empty one, which clears it.
  if (booOcupadoListView_ || !p_objLista) return;
  Ocupado ocupado(booOcupadoListView_);
  plataforma::Ejecutar(
      kClase, "ItfListaDeMemoriaAListView",
      [&] {
        const Variant filas = LeerMiembro(p_objListView, "ListItems");
        // Clearing comes before the count, so an empty list ends with an empty view and needs no
        // column definition.
        LlamarMiembro(filas, "Clear");
        const int32_t registros = p_objLista->intCount();
        if (registros == 0) return;
        const Collection& definicion = plataforma::Establecido(p_objDefListView, "AgenteInterface");
        // The columns' items and field names are read once, not once a row; a
        // missing item still fails where its first cell is filled.
        std::vector<std::shared_ptr<QZDatos::clsDefGridItem>> items;
        std::vector<Variant> campos;
        for (const auto& e : definicion) {
          items.push_back(e.valor.Objeto_<QZDatos::clsDefGridItem>());
          // A missing item still adds an empty field name, which keeps both vectors aligned so
          // that k means the same column in each.
          campos.push_back(items.back() ? Variant(items.back()->strOrigenDato()) : Variant());
        }
        const int16_t total = plataforma::CInt(Variant(registros));
        for (int16_t r = 1; r <= total; ++r) {
          Variant fila;
          int32_t c = 0;
          for (size_t k = 0; k < items.size(); ++k) {
            const auto& item = plataforma::Establecido(items[k], "AgenteInterface");
            const std::string valorX = p_objLista->strXValor(r, campos[k]);
            const std::string valor = plataforma::Establecido(item.objTipoDato(), "AgenteInterface")
                                          .strXtoPValor(valorX, false);
            // The first column creates the row: Add takes index, key and text, and the first two
            // are left empty so the row goes at the end. The returned row is kept for the
            // remaining cells.
            if (c == 0) {
              Argumentos nueva{Variant(), Variant(), Variant(valor)};
              fila = LlamarMiembro(filas, "Add", nueva);
            } else {
              // SubItems counts from 1 for the second column, which is what c holds here, as
              // column 0 is the row's own text.
              AsignarMiembro(fila, "SubItems", Variant(valor), {Variant(c)});
            }
            ++c;
          }
          // Left before the increment for the same 16-bit limit as in LlenarGrid.
          if (r == total) break;
        }
      },
      [] { itfBas::MostrarError("[AgenteInterface] : ListaDeMemoriaAListView"); });
}

// Shares ImprimirTabla with ItfImprimirListView; the fourth argument tells them apart, false for a
// grid and true for a list view. A null definition or null totals are passed on as null pointers.
Variant clsAgenteInterface::ItfImprimirGrid(const std::string& p_strTitulo,
                                            const std::string& p_strTitulo2,
                                            const Variant& p_objGrid,
                                            const std::shared_ptr<Collection>& p_colDefinicion,
                                            bool p_booHorizontal, const int32_t& p_lngTama,
                                            const std::shared_ptr<Collection>& p_colTotales) {
  return itfBas::ImprimirTabla(p_strTitulo, p_strTitulo2, p_objGrid, false, p_colDefinicion.get(),
                               p_booHorizontal, p_lngTama, p_colTotales.get());
}

Variant clsAgenteInterface::ItfImprimirListView(const std::string& p_strTitulo,
                                                const std::string& p_strTitulo2,
                                                const Variant& p_objListView,
                                                const std::shared_ptr<Collection>& p_colDefinicion,
                                                bool p_booHorizontal, const int32_t& p_lngTama,
                                                const std::shared_ptr<Collection>& p_colTotales) {
  return itfBas::ImprimirTabla(p_strTitulo, p_strTitulo2, p_objListView, true,
                               p_colDefinicion.get(), p_booHorizontal, p_lngTama,
                               p_colTotales.get());
}

// Lets the user pick a value for a control and puts the choice on the form. Having no control
// name, definition, item or type ends the call quietly, and no message is shown here for a
// failure.
void clsAgenteInterface::ItfListarValores(
    const Variant& p_objForm, const std::shared_ptr<QZDatos::clsDefPantalla>& p_objDefPantalla,
    const std::shared_ptr<clsRegistro>& p_objRegistroDatos, const std::string& p_strControlName,
    int16_t p_intControlIndex, const std::shared_ptr<QZDatos::clsServApp>& p_objSApp,
    bool& p_booAsignarADescripcion, const std::shared_ptr<QZDatos::clsAccesoBD>& p_objAccesoWhere,
    int16_t& p_intRow) {
  plataforma::Ejecutar(kClase, "ItfListarValores", [&] {
    if (booStrVacio(p_strControlName) || !p_objDefPantalla) return;
    auto item = p_objDefPantalla->objDefItem(p_strControlName, p_intControlIndex);
    if (!item) return;
    Variant control = itfBas::objControl(p_objForm, item->strControl(), item->intIndex());
    // The type is taken from the control's own objTipo and not from the definition's item, so the
    // picker follows what the control currently holds.
    auto tipo = LeerMiembro(control, "objTipo").Objeto_<QZDatos::clsTipoPublico>();
    if (!tipo) return;
    if (tipo->booTieneListaValores()) {
      if (objListaValores_->booShow(p_objForm, control)) {
        itfBas::AsignarValorSeleccionado(p_objForm, *p_objDefPantalla, p_strControlName,
                                         p_intControlIndex, objListaValores_->strCodigo(),
                                         objListaValores_->strDescripcion(), false);
      }
      // A value list takes precedence: the table picker is not offered after it, even when the
      // user chose nothing.
      return;
    }
    if (!tipo->booTieneTablaValores()) return;
    if (objTablaValores_->booShow(tipo->strTablaValores(), item->strEtiqueta(), p_objSApp,
                                  p_objRegistroDatos,
                                  plataforma::CStr(LeerMiembro(control, "Text")),
                                  p_booAsignarADescripcion, p_objAccesoWhere, p_intRow)) {
      // The picker object keeps the accepted code and description, so they are read from it only
      // after booShow has returned true.
      itfBas::AsignarValorSeleccionado(p_objForm, *p_objDefPantalla, p_strControlName,
                                       p_intControlIndex, objTablaValores_->strCodigo(),
                                       objTablaValores_->strDescripcion(),
                                       p_booAsignarADescripcion);
    }
  });
}

}  // namespace QZPantallas
