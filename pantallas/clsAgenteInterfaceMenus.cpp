// Menus, toolbar and waiting of the screen agent.
#include "base/FuncionesBasicas.h"
#include "datos/servidor/clsDefMenuItem.h"
#include "pantallas/clsAgenteInterface.h"
#include "pantallas/iFormEsperaActiva.h"
#include "pantallas/itfBas.h"
#include "plataforma/Atrapar.h"
#include "plataforma/Conversiones.h"
#include "plataforma/Despacho.h"
#include "plataforma/ErrorVB.h"
#include "plataforma/Reloj.h"
#include "plataforma/formas/Form.h"

namespace QZPantallas {

namespace {

using plataforma::Argumentos;
using plataforma::AsignarMiembro;
using plataforma::Collection;
using plataforma::LeerMiembro;
using plataforma::LlamarMiembro;
using plataforma::Variant;
using QZBase::FuncionesBasicas::booStrVacio;
using QZDatos::clsDefMenuItem;

// Common Controls button styles, passed as the fourth argument of the toolbar's Add: 0 is a plain
// push button, 3 a separator.
constexpr const char* kClase = "clsAgenteInterface";

// The runtime refuses to hide or unload the last visible element of a menu.
constexpr int32_t kErrMenuUltimoVisible = 387;
constexpr int32_t kPausaEsperaMs = 100;
constexpr int16_t kBotonNormal = 0;
constexpr int16_t kBotonSeparador = 3;

// Turns a null definition into error 91 inside the running operation, so that it ends through that
// operation's own trap instead of dereferencing null. The reference is only good while the caller
// holds the definition.
const Collection& Definicion(const std::shared_ptr<Collection>& definicion) {
  if (!definicion) plataforma::Raise(plataforma::vbErrObjeto, "AgenteInterface");
  return *definicion;
}

// A definition is a collection of groups, each itself a collection of menu items. An element of
// another kind raises a type mismatch, which ends the operation at that point; the items handled
// before it keep their effect.
std::shared_ptr<Collection> Grupo(const Collection::Elemento& e) {
  auto grupo = e.valor.Objeto_<Collection>();
  if (!grupo) plataforma::Raise(plataforma::vbErrTipos, "AgenteInterface");
  return grupo;
}

std::shared_ptr<clsDefMenuItem> ItemMenu(const Variant& v) {
  auto item = v.Objeto_<clsDefMenuItem>();
  if (!item) plataforma::Raise(plataforma::vbErrTipos, "AgenteInterface");
  return item;
}

// Calls `accion` with every item of the definition, group by group.
template <class F>
void ParaCadaItem(const Collection& definicion, F&& accion) {
  // The pointer that Grupo returns need not outlive the start of the inner loop; the group stays
  // alive through the definition, so accion must not take groups or items out of it. The walk that
  // does remove items is RecorrerMenuGenerico.
  for (const auto& g : definicion) {
    for (const auto& e : *Grupo(g)) accion(*ItemMenu(e.valor));
  }
}

// View "*" is active everywhere; any other must equal the active view exactly, case included.
bool booActivo(const clsDefMenuItem& item, const std::string& vista) {
  return item.strVista() == "*" || item.strVista() == vista;
}

Variant Elemento(const Variant& form, const clsDefMenuItem& item) {
  return itfBas::objControl(form, item.strControl(), item.intIndex());
}

// Caption, Tag, enabled and visible: what an element of a menu shows.
void MostrarElemento(const Variant& elemento, const clsDefMenuItem& item) {
  AsignarMiembro(elemento, "Caption", Variant(item.strEtiqueta()));
  AsignarMiembro(elemento, "Tag", Variant(item.strAccion()));
  AsignarMiembro(elemento, "Enabled", Variant(true));
  AsignarMiembro(elemento, "Visible", Variant(true));
}

// View "-" marks an element to be hidden. The hiding can be refused with 387, which is left to
// RecorrerMenuGenerico to handle.
void ConfigurarElementoGenerico(const Variant& form, const clsDefMenuItem& item) {
  Variant elemento = Elemento(form, item);
  if (item.strVista() == "-") {
    AsignarMiembro(elemento, "Visible", Variant(false));
  } else {
    MostrarElemento(elemento, item);
  }
}

// Goes through the control array and hands it the index, because an element about to be loaded
// does not exist yet and Elemento could not find it.
void CargarODescargar(const Variant& form, const clsDefMenuItem& item, const char* metodo) {
  Argumentos indice{Variant(item.intIndex())};
  LlamarMiembro(LeerMiembro(form, item.strControl()), metodo, indice);
}

void AnadirBoton(const Variant& botones, const Variant& imagenes, const clsDefMenuItem& item,
                 const std::string& vista) {
  std::string clave = item.strBoton();
  // A leading "-" asks for a separator before the button: "-ABC" adds a separator and then button
  // "ABC", while "-" alone adds just the separator. front() needs a non-empty text, which
  // ItfConfigurarToolBar checks before calling.
  if (clave.front() == '-') {
    Argumentos separador{Variant(), Variant(""), Variant(""), Variant(kBotonSeparador)};
    LlamarMiembro(botones, "Add", separador);
    clave.erase(0, 1);
  }
  if (booStrVacio(clave)) return;
  // The button's key is also the key of its picture in the image list. The lookup comes before
  // Add, so a missing picture raises before its button exists.
  Variant imagen = LeerMiembro(
      LeerMiembro(LeerMiembro(imagenes, "ListImages"), "Item", {Variant(clave)}), "Index");
  Argumentos datos{Variant(), Variant(clave), Variant(""), Variant(kBotonNormal), imagen};
  Variant boton = LlamarMiembro(botones, "Add", datos);
  AsignarMiembro(boton, "Tag", Variant(item.strAccion()));
  // In a menu caption "&" marks the access key; a tooltip would show it, so "&Abrir" becomes
  // "Abrir".
  AsignarMiembro(
      boton, "ToolTipText",
      Variant(QZBase::FuncionesBasicas::strSustituirString(item.strEtiqueta(), "&", "")));
  AsignarMiembro(boton, "Enabled", Variant(true));
  if (booActivo(item, vista)) return;
  // With active view "X", a "MAIN" item stays in sight but disabled, and an item of view "Y"
  // disappears.
  AsignarMiembro(boton, item.strVista() == "MAIN" ? "Enabled" : "Visible", Variant(false));
}

}  // namespace

void clsAgenteInterface::ItfConfigurarMenu(const Variant& p_objForm,
                                           const std::shared_ptr<Collection>& p_objDefMenu,
                                           const std::string& p_strVistaActiva) {
  plataforma::Ejecutar(
      kClase, "ItfConfigurarMenu",
      [&] {
        ParaCadaItem(Definicion(p_objDefMenu), [&](const clsDefMenuItem& item) {
          Variant elemento = Elemento(p_objForm, item);
          // Shown and enabled first, whatever the last view left behind; the lines below then only
          // take away.
          MostrarElemento(elemento, item);
          if (booActivo(item, p_strVistaActiva)) return;
          // Inactive items of other views are hidden, those of "MAIN" only disabled, except
          // separators, whose caption is "-". A 387 from hiding is not absorbed here as it is in
          // the generic menus: it ends the whole operation.
          if (item.strVista() != "MAIN") {
            AsignarMiembro(elemento, "Visible", Variant(false));
          } else if (plataforma::CStr(LeerMiembro(elemento, "Caption")) != "-") {
            AsignarMiembro(elemento, "Enabled", Variant(false));
          }
        });
      },
      [] { itfBas::MostrarError("[AgenteInterface]ConfigurarMenu"); });
}

void clsAgenteInterface::ItfConfigurarToolBar(const Variant& p_tbBotonera,
                                              const std::shared_ptr<Collection>& p_objDefMenu,
                                              const Variant& p_imlImageList,
                                              const std::string& p_strVistaActiva) {
  plataforma::Ejecutar(
      kClase, "ItfConfigurarToolBar",
      [&] {
        // Only the toolbar reads a blank view as "MAIN"; in ItfConfigurarMenu a blank view
        // activates just the "*" items and those whose own view is blank.
        std::string vista = booStrVacio(p_strVistaActiva) ? "MAIN" : p_strVistaActiva;
        Variant botones = LeerMiembro(p_tbBotonera, "Buttons");
        // Without this a second configuration would add its buttons after the old ones. The image
        // list must be set before the first button, since each button refers to a picture in it by
        // index.
        LlamarMiembro(botones, "Clear");
        plataforma::EstablecerMiembro(p_tbBotonera, "ImageList", p_imlImageList);
        ParaCadaItem(Definicion(p_objDefMenu), [&](const clsDefMenuItem& item) {
          if (!booStrVacio(item.strBoton())) AnadirBoton(botones, p_imlImageList, item, vista);
        });
      },
      [] { itfBas::MostrarError("[AgenteInterface]:ConfigurarToolBar"); });
}

void clsAgenteInterface::ItfConfigurarMenuGenerico(
    const Variant& p_objForm, const std::shared_ptr<Collection>& p_objDefMenu) {
  // After a refusal the items that follow in its group move down one index
  // per refused item, and the first of them takes over the refused item's
  // element, which is loaded already: loading it at its own index left an
  // element shown with no caption or action, and never unloaded. A refusal
  // acts only within its own group, the elements of one control array.
  int32_t grupo = 0;
  int16_t rechazados = 0;
  // Example: group 2 holds A, B, C, D with indexes 0 to 3, and hiding B is refused. B leaves the
  // definition; C drops from 2 to 1 and takes B's loaded element without a Load; D drops from 3 to
  // 2 and is loaded there. Had C been refused too, D would drop by 2 and take element 1.
  RecorrerMenuGenerico(p_objDefMenu,
                       [&](clsDefMenuItem& item, int32_t i, int32_t j, bool& pendiente) {
                         // When the last item of a group is refused, the correction is still
                         // pending as the next group starts; it must not shift that group's
                         // indexes.
                         if (i != grupo) {
                           grupo = i;
                           rechazados = 0;
                           pendiente = false;
                         }
                         // Read before the flag is cleared: it tells whether this item inherits an
                         // element that is already loaded.
                         const bool reutiliza = pendiente;
                         if (pendiente) ++rechazados;
                         pendiente = false;
                         // The lowered index is stored in the item itself, so
                         // ItfDescargarMenuGenerico later unloads the element that was really
                         // loaded.
                         if (rechazados > 0)
                           item.intIndex(static_cast<int16_t>(item.intIndex() - rechazados));
                         // The first group, and the first item of each later one, are taken as
                         // already present in the form and are only configured. The unloading uses
                         // the same test, and the two must stay alike.
                         if (i > 1 && j > 1 && !reutiliza)
                           CargarODescargar(p_objForm, item, "Load");
                         ConfigurarElementoGenerico(p_objForm, item);
                       });
}

void clsAgenteInterface::ItfDescargarMenuGenerico(const Variant& p_objForm,
                                                  const std::shared_ptr<Collection>& p_objDefMenu) {
  RecorrerMenuGenerico(p_objDefMenu,
                       [&](clsDefMenuItem& item, int32_t i, int32_t j, bool& pendiente) {
                         // Unloading moves no element, so a refusal corrects no index: the items
                         // that follow keep theirs.
                         pendiente = false;
                         if (i > 1 && j > 1) CargarODescargar(p_objForm, item, "Unload");
                       });
}

void clsAgenteInterface::RecorrerMenuGenerico(
    const std::shared_ptr<Collection>& p_objDefMenu,
    const std::function<void(clsDefMenuItem&, int32_t, int32_t, bool&)>& p_fnPaso) noexcept {
  plataforma::Ejecutar(kClase, "RecorrerMenuGenerico", [&] {
    bool pendiente = false;
    int32_t i = 0;
    for (const auto& g : Definicion(p_objDefMenu)) {
      ++i;
      auto grupo = Grupo(g);
      // Count is read anew on each pass because a refusal shrinks the group. With three items and
      // the second refused, Count falls to 2 and j stays 2, which is now the former third item.
      for (int32_t j = 1; j <= grupo->Count();) {
        auto item = ItemMenu(grupo->Item(Variant(j)));
        try {
          p_fnPaso(*item, i, j, pendiente);
          // Reached only when the step did not throw, so a removed item does not make the walk
          // skip its successor.
          ++j;
        } catch (const plataforma::ErrorVB& e) {
          // Only the refusal of a last visible element is expected here;
          // any other failure ends the walk.
          if (e.Number() != kErrMenuUltimoVisible) throw;
          // The refused element leaves the definition; the next one takes
          // its place in the array.
          grupo->Remove(Variant(j));
          // Tells the next step, possibly in the next group, that an item was just removed.
          pendiente = true;
        }
      }
    }
  });
}

void clsAgenteInterface::ItfEsperaActiva(const std::shared_ptr<iFormEsperaActiva>& p_iForm,
                                         EstadoPantalla& p_espEstado) {
  if (!p_iForm) plataforma::Raise(plataforma::vbErrObjeto, "AgenteInterface");
  // Runs outside any trap, so errors reach the caller. The form's state changes through the events
  // handled in DoEvents. p_espEstado is a reference read on each pass, so a handler that changes
  // the caller's variable also ends the wait.
  while (p_iForm->Estado() == p_espEstado) {
    plataforma::Sleep(kPausaEsperaMs);
    plataforma::formas::DoEvents();
  }
}

}  // namespace QZPantallas
