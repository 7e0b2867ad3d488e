/*
 * Applies a table of design values to a form and its controls. Each Pieza passes through Colocar,
 * which finds the control, checks its kind, and then sets its container, place, caption and other
 * properties. Values reach a control through Asignar, and errors found here raise with a text that
 * names the piece or the container.
 */
#include "plataforma/formas/Diseno.h"

#include <charconv>
#include <string>
#include <string_view>

#include "plataforma/Conversiones.h"
#include "plataforma/ErrorVB.h"
#include "plataforma/formas/Control.h"
#include "plataforma/formas/Form.h"
#include "plataforma/formas/Menu.h"

namespace plataforma::formas {

namespace {

constexpr const char* kOrigen = "Disenar";

std::string NombrePieza(const Pieza& p) {
  std::string nombre = p.nombre;
  // A piece outside an array has index -1 and shows its bare name; index 0 already gives "Fra(0)".
  if (p.indice >= 0) nombre += "(" + std::to_string(p.indice) + ")";
  return nombre;
}

// The control a container text names: "Frame1" or "Fra(0)"; raises 13 naming
// a text of another shape.
Control& Contenedor(const Form& form, std::string_view texto) {
  const size_t abre = texto.find('(');
  if (abre == std::string_view::npos) return form.Control_(texto);
  // For "Fra(12)" abre is 3 and the length 7, so 7 - 3 - 2 leaves the two digits "12". In "Fra("
  // the subtraction wraps round, but substr stops at the end of the text, and the missing ")"
  // raises below.
  const std::string_view cifras = texto.substr(abre + 1, texto.size() - abre - 2);
  int16_t indice = 0;
  // The number must fill the whole span between the brackets: "Fra(1x)" stops early, and a value
  // beyond int16_t sets error, so both raise.
  const auto [fin, error] = std::from_chars(cifras.data(), cifras.data() + cifras.size(), indice);
  if (texto.back() != ')' || cifras.empty() || error != std::errc() ||
      fin != cifras.data() + cifras.size()) {
    Raise(vbErrTipos, kOrigen, "El contenedor " + std::string(texto) + " no es válido");
  }
  return form.Control_(texto.substr(0, abre), indice);
}

void ComprobarTipo(const Control& control, const Pieza& p) {
  if (control.TypeName() == p.tipo) return;
  Raise(vbErrTipos, kOrigen,
        "El control " + NombrePieza(p) + " es " + control.TypeName() + ", no " + p.tipo);
}

// The design setter goes first because it takes properties that a program cannot set; only when it
// answers false is the property set by name, as a program would.
void Asignar(Control& control, std::string_view propiedad, const Variant& valor) {
  if (control.AsignarDiseno(propiedad, valor)) return;
  Argumentos sinArgumentos;
  control.Invocar(propiedad, Invocacion::Let, sinArgumentos, valor);
}

// A menu element's container is the menu it stands under; any other
// control's, the frame or box it stands in.
void PonerEn(Control& control, Control& contenedor, const Pieza& p) {
  auto* menu = dynamic_cast<Menu*>(&control);
  if (menu == nullptr) {
    control.Container(contenedor);
    return;
  }
  auto* padre = dynamic_cast<Menu*>(&contenedor);
  if (padre == nullptr) {
    Raise(vbErrTipos, kOrigen, "El menú " + NombrePieza(p) + " no puede estar en " + p.contenedor);
  }
  menu->MenuPadre(*padre);
}

// The kind is checked before anything changes. The container comes before Move because the
// position is relative to it.
void Colocar(Form& form, const Pieza& p) {
  Control& control = form.Control_(p.nombre, p.indice);
  ComprobarTipo(control, p);
  if (p.contenedor != nullptr) PonerEn(control, Contenedor(form, p.contenedor), p);
  // Only x is tested: when it is kSinMover, y and both sizes are ignored too.
  if (p.x != kSinMover) control.Move(p.x, p.y, p.ancho, p.alto);
  if (p.rotulo != nullptr) Asignar(control, "Caption", Variant(p.rotulo));
  for (const ValorDiseno& v : p.propiedades) Asignar(control, v.nombre, v.valor);
}

}  // namespace

void Disenar(Form& form, const DisenoVentana& ventana, std::initializer_list<Pieza> piezas) {
  // The border first: it decides the frame around the client area placed next.
  for (const ValorDiseno& v : ventana.propiedades) form.AsignarDiseno(v.nombre, v.valor);
  if (ventana.rotulo != nullptr) form.Caption(ventana.rotulo);
  form.Move(ventana.x, ventana.y, ventana.ancho, ventana.alto);
  Disenar(form, piezas);
}

// An error stops at its piece; the pieces before it keep what was already set.
void Disenar(Form& form, std::initializer_list<Pieza> piezas) {
  for (const Pieza& p : piezas) Colocar(form, p);
}

}  // namespace plataforma::formas
