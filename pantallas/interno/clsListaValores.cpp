/*
 * Offers the active entries of an edit control's value list as a pop-up menu on the caller's form
 * and turns the choice into a code and a description. The menu's elements are filled before the
 * form is asked to show them, and the position left in the menu form's Tag then leads back to the
 * list entry. A menu closed without a choice leaves the previous code and description as they
 * were.
 */
#include "pantallas/interno/clsListaValores.h"

#include <memory>

#include "base/FuncionesBasicas.h"
#include "datos/modelo/clsListaValores.h"
#include "datos/modelo/clsTipoPublico.h"
#include "pantallas/FormListaValores.h"
#include "plataforma/Atrapar.h"
#include "plataforma/Conversiones.h"
#include "plataforma/Despacho.h"
#include "plataforma/ErrorVB.h"

namespace QZPantallas::interno {

namespace {

using plataforma::Variant;

// The pop-up opens at the mouse pointer with its right edge there.
constexpr int16_t kMenuAlineadoDerecha = 8;

// The result is a reference into the control's type object, so it holds only while the control
// keeps that type.
const QZDatos::clsListaValores& ListaDe(const Variant& edText) {
  auto tipo = plataforma::LeerMiembro(edText, "objTipo").Objeto_<QZDatos::clsTipoPublico>();
  if (!tipo || !tipo->objListaValores())
    plataforma::Raise(plataforma::vbErrObjeto, "clsListaValores");
  return *tipo->objListaValores();
}

// A value "01" with the text "Alta" gives "01 = Alta"; with a blank text it gives "01".
std::string strRotulo(const QZDatos::clsListaValores& lista, int16_t e) {
  const std::string valor = lista.strValorExt(Variant(e));
  const std::string texto = lista.strTexto(Variant(e));
  return QZBase::FuncionesBasicas::booStrVacio(texto) ? valor : valor + " = " + texto;
}

void CargarMenu(FormListaValores& menu, const QZDatos::clsListaValores& lista) {
  int16_t i = 0;
  for (int16_t e = 1; e <= lista.intCount(); ++e) {
    if (!lista.booActivo(Variant(e))) continue;
    // Element 0 is used without loading it; later ones must be loaded first. With only entries 1
    // and 3 active, elements 0 and 1 carry the Tags "1" and "3".
    if (i > 0) menu.mnuOpcion.Load(i);
    menu.mnuOpcion(i).Caption(strRotulo(lista, e));
    menu.mnuOpcion(i).Tag(std::to_string(e));
    ++i;
  }
}

}  // namespace

bool clsListaValores::booShow(const Variant& p_objForm, const Variant& p_objEdText) noexcept {
  // Created outside the guarded block so that the Unload below reaches it after a failure too.
  auto menu = std::make_shared<FormListaValores>();
  const bool resultado = plataforma::Atrapar("clsListaValores", "booShow", false, [&] {
    menu->Load();
    const QZDatos::clsListaValores& lista = ListaDe(p_objEdText);
    CargarMenu(*menu, lista);
    plataforma::Argumentos args{Variant(menu->Referencia(&*menu->menuAgente)),
                                Variant(kMenuAlineadoDerecha)};
    plataforma::LlamarMiembro(p_objForm, "PopupMenu", args);
    // The chosen entry is read by its position, kept in the element's Tag:
    // an external value or a text holding " = " splits its caption wrongly.
    if (QZBase::FuncionesBasicas::booStrVacio(menu->strTag())) return false;
    const Variant entrada(static_cast<int16_t>(plataforma::CInt(Variant(menu->strTag()))));
    strCodigo_ = lista.strValorExt(entrada);
    strDescripcion_ = lista.strTexto(entrada);
    return true;
  });
  plataforma::Ignorar([&] { menu->Unload(); });
  return resultado;
}

}  // namespace QZPantallas::interno
