/*
 * Moves the fields of one entity between a window's controls and its record in the memory
 * collection, and puts the window's texts in the chosen language. AnadirControl builds the list of
 * control definitions that the other methods search or walk. boomem_pan fills the controls from
 * the record and booPAN_MEM takes them back, both leaving field types and conversions to
 * clsMemoria. The memory must already hold the entity's record, under the entity's name, before
 * either transfer.
 */
#include "tramites/marco/clsPantalla.h"

#include <optional>

#include "plataforma/Cadenas.h"
#include "plataforma/Conversiones.h"
#include "plataforma/Despacho.h"
#include "plataforma/ErrorVB.h"
#include "plataforma/Numeros.h"
#include "plataforma/formas/Control.h"
#include "plataforma/formas/Form.h"
#include "tramites/marco/clsMemoria.h"

namespace QZTramites {

namespace {

constexpr const char* kOrigen = "clsPantalla";

using plataforma::Collection;
using plataforma::Variant;

// Properties are reached by name through Invocar, so one pair of helpers serves every kind of
// control; a misspelt member shows only at run time.
Variant Leer(plataforma::formas::Control& c, const char* miembro) {
  plataforma::Argumentos sinArgumentos;
  return c.Invocar(miembro, plataforma::Invocacion::Get, sinArgumentos, Variant());
}

void Escribir(plataforma::formas::Control& c, const char* miembro, const Variant& valor) {
  plataforma::Argumentos sinArgumentos;
  c.Invocar(miembro, plataforma::Invocacion::Let, sinArgumentos, valor);
}

// An amount as the boxes show it: two decimals after the decimal separator,
// no thousands marks, "" for 0.
std::string TextoImporte(plataforma::Currency importe) {
  if (importe.valor == 0) return "";
  return plataforma::EscribirImporte(importe, 2, false);
}

// The number a box holds, read as the user typed it; none when the text is
// not exactly a number (a blank box is 0).
std::optional<Variant> NumeroTecleado(const std::string& texto, const std::string& tipo) {
  // A blank box gives a zero of the field's own type, the counterpart of boomem_pan showing 0 as
  // "".
  if (plataforma::Trim(texto).empty())
    return tipo == "ENTERO" ? Variant(int32_t{0}) : Variant(plataforma::Currency{});
  const auto numero = plataforma::LeerNumeroTecleado(texto);
  if (!numero) return std::nullopt;
  // An error raised by this conversion is not turned into "none": it reaches the catch in
  // booPAN_MEM and is reported under the field's name.
  if (tipo == "ENTERO") return Variant(plataforma::CLng(Variant(numero->curValor())));
  return Variant(numero->curValor());
}

// An item that is not a collection raises here, before any control is read or written. The shared
// pointer keeps the record alive while the caller walks the controls.
std::shared_ptr<Collection> RegistroDe(Collection& memoria, const std::string& entidad) {
  auto registro = memoria.Item(Variant(entidad)).Objeto_<Collection>();
  if (!registro) plataforma::Raise(plataforma::vbErrObjeto, kOrigen);
  return registro;
}

}  // namespace

clsPantalla::clsPantalla(std::string p_strPantalla, std::string p_strEntidad,
                         std::string p_strTituloCAS, std::string p_strTituloEUS)
    : strPantalla_(std::move(p_strPantalla)),
      strEntidad_(std::move(p_strEntidad)),
      strTituloCAS_(std::move(p_strTituloCAS)),
      strTituloEUS_(std::move(p_strTituloEUS)) {}

std::string clsPantalla::strTitulo(const std::string& p_strIdioma) const {
  return p_strIdioma == "E" ? strTituloEUS_ : strTituloCAS_;
}

// Name and index identify a control together, since the members of a control array share one name.
// The name ignores case, and the first match wins.
const clsPantalla::Control& clsPantalla::DefControl(const std::string& p_strControl,
                                                    int32_t p_intIndice) const {
  for (const Control& c : controles_) {
    if (c.intIndice == p_intIndice && plataforma::IgualesSinCaso(c.strControl, p_strControl))
      return c;
  }
  plataforma::Raise(plataforma::vbErrLlamadaNoValida, kOrigen,
                    "La pantalla " + strPantalla_ + " no tiene el control " + p_strControl + "(" +
                        std::to_string(p_intIndice) + ")");
}

std::string clsPantalla::strCaption(const std::string& p_strControl, int32_t p_intIndice,
                                    const std::string& p_strIdioma) const {
  const Control& c = DefControl(p_strControl, p_intIndice);
  return p_strIdioma == "E" ? c.strCaptionEUS : c.strCaptionCAS;
}

const clsPantalla::Control& clsPantalla::ControlDeCampo(const std::string& p_strCampo) const {
  for (const Control& c : controles_) {
    // Controls without a field are passed over, or a blank name would match the first of them. If
    // several controls show the field, the one added first is returned.
    if (!c.strCampo.empty() && plataforma::IgualesSinCaso(c.strCampo, plataforma::Trim(p_strCampo)))
      return c;
  }
  plataforma::Raise(plataforma::vbErrLlamadaNoValida, kOrigen,
                    "La pantalla " + strPantalla_ + " no muestra el campo " + p_strCampo);
}

// The order of adding is the order of both transfers: when two boxes hold the same field, the one
// added last decides what booPAN_MEM stores. Growing the vector can move its elements, so
// references from DefControl or ControlDeCampo should not be kept across this call.
void clsPantalla::AnadirControl(Control p_objControl) {
  controles_.push_back(std::move(p_objControl));
}

bool clsPantalla::booInicializarPantalla(plataforma::formas::Form& p_frmPantalla,
                                         const std::string& p_strIdioma, bool p_booCaptions) const {
  p_frmPantalla.Caption(strTitulo(p_strIdioma));
  for (const Control& c : controles_) {
    const std::string caption = p_strIdioma == "E" ? c.strCaptionEUS : c.strCaptionCAS;
    // Tested before the control is looked up, so a control defined without a text in this language
    // keeps the one it has.
    if (caption.empty()) continue;
    auto& control = p_frmPantalla.Control_(c.strControl, static_cast<int16_t>(c.intIndice));
    // In this mode every text the definition gives is written, whatever the control shows now.
    if (p_booCaptions) {
      Escribir(control, "Caption", Variant(caption));
      continue;
    }
    // Otherwise only the design texts: those that end in "_", and those
    // the design gives in Spanish as the definition does, so that a
    // Basque screen shows none of them.
    if (c.strTipo == "TBX") continue;
    const std::string actual = plataforma::CStr(Leer(control, "Caption"));
    // With the Spanish text "Nombre", a control showing "Nombre" or "Nombre_" is rewritten, while
    // one showing "Nombre: 3" is kept as a text set at run time. The test for empty must come
    // first, because back() on an empty string is undefined.
    const bool diseno = (!actual.empty() && actual.back() == '_') || actual == c.strCaptionCAS;
    if (diseno) Escribir(control, "Caption", Variant(caption));
  }
  return true;
}

bool clsPantalla::booPAN_MEM(plataforma::formas::Form& p_frmPantalla, Collection& p_colMemoria,
                             const clsMemoria& p_objMemoria, const std::string& p_strIdioma) const {
  auto registro = RegistroDe(p_colMemoria, strEntidad_);
  // A value the field cannot take fails the transfer under the field's
  // name; the other fields are still transferred. A box whose text is not
  // exactly a number leaves its field as it was and the answer is False.
  bool todos = true;
  // 0 means no failure so far. Only the first failure is kept and raised, after the loop.
  int32_t numeroFallo = 0;
  std::string textoFallo;
  for (const Control& c : controles_) {
    // Boxes and check boxes tied to a field are the only controls that carry data.
    if (c.strCampo.empty() || (c.strTipo != "TBX" && c.strTipo != "CHK")) continue;
    try {
      if (!TraspasarCampo(p_frmPantalla, c, p_objMemoria, *registro)) todos = false;
    } catch (const plataforma::ErrorVB& e) {
      if (numeroFallo != 0) continue;
      const clsMemoria::Campo& campo = p_objMemoria.DefCampo(strEntidad_, c.strCampo);
      numeroFallo = e.Number();
      // The label follows the language of the window, so the user can tell which box to correct.
      textoFallo = e.Description() + ": " +
                   (p_strIdioma == "E" ? campo.strEtiquetaEUS : campo.strEtiquetaCAS);
    }
  }
  // A failure takes precedence over the False answer. The fields that did transfer stay written,
  // so the record may be partly updated when this raises.
  if (numeroFallo != 0) plataforma::Raise(numeroFallo, kOrigen, textoFallo);
  return todos;
}

bool clsPantalla::TraspasarCampo(plataforma::formas::Form& p_frmPantalla, const Control& c,
                                 const clsMemoria& p_objMemoria, Collection& p_colRegistro) const {
  auto& control = p_frmPantalla.Control_(c.strControl, static_cast<int16_t>(c.intIndice));
  Variant valor;
  if (c.strTipo == "CHK") {
    // Only the value 1 counts as checked; the greyed state, 2, is stored as "" like an unchecked
    // box.
    valor = Variant(plataforma::CInt(Leer(control, "Value")) == 1 ? "S" : "");
  } else {
    const std::string texto = plataforma::CStr(Leer(control, "Text"));
    const std::string tipo = p_objMemoria.strTipoCampo(strEntidad_, c.strCampo);
    if (tipo == "ENTERO" || tipo == "IMPORTE") {
      const auto numero = NumeroTecleado(texto, tipo);
      // Left before EscribirCampo, so "12a" in a numeric box keeps the field's former value, and
      // booPAN_MEM goes on with the next control.
      if (!numero) return false;
      valor = *numero;
    } else {
      valor = Variant(texto);
    }
  }
  p_objMemoria.EscribirCampo(strEntidad_, c.strCampo, valor, p_colRegistro);
  return true;
}

// The reverse of booPAN_MEM, writing texts which that method can read back. Here an error is not
// held until the end: it stops the loop, with the earlier controls already filled.
bool clsPantalla::boomem_pan(plataforma::formas::Form& p_frmPantalla, Collection& p_colMemoria,
                             const clsMemoria& p_objMemoria, const std::string&) const {
  auto registro = RegistroDe(p_colMemoria, strEntidad_);
  for (const Control& c : controles_) {
    if (c.strCampo.empty() || (c.strTipo != "TBX" && c.strTipo != "CHK")) continue;
    auto& control = p_frmPantalla.Control_(c.strControl, static_cast<int16_t>(c.intIndice));
    const std::string tipo = p_objMemoria.strTipoCampo(strEntidad_, c.strCampo);
    std::string texto;
    if (tipo == "ENTERO") {
      int32_t numero = 0;
      p_objMemoria.LeerCampo(strEntidad_, c.strCampo, numero, *registro);
      // A 0 shows as an empty box, so a zero and a field never filled in look alike to the user.
      texto = numero == 0 ? "" : std::to_string(numero);
    } else if (tipo == "IMPORTE") {
      plataforma::Currency importe{};
      p_objMemoria.LeerCampo(strEntidad_, c.strCampo, importe, *registro);
      // Without thousands marks, 1234.5 shows as "1234,50" where the decimal separator is a comma.
      texto = TextoImporte(importe);
    } else {
      p_objMemoria.LeerCampo(strEntidad_, c.strCampo, texto, *registro);
    }
    if (c.strTipo == "CHK") {
      // Both "S" and "X", in either case, check the box. booPAN_MEM stores "S" for a checked one,
      // so an "X" becomes "S" once the window is saved back.
      const std::string marca = plataforma::UCase(plataforma::Trim(texto));
      Escribir(control, "Value",
               Variant(int16_t{marca == "S" || marca == "X" ? int16_t{1} : int16_t{0}}));
    } else {
      Escribir(control, "Text", Variant(texto));
    }
  }
  return true;
}

}  // namespace QZTramites
