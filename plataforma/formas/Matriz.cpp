/*
 * Owns the controls that share one name on a form, in a map ordered by index. Design elements
 * enter through CrearDeDiseno, called by the derived constructors, and later ones through Load,
 * which copies the lowest element. Unload takes an element out of the map but keeps the object,
 * and refuses those of the design. Invocar offers the same operations by member name.
 */
#include "plataforma/formas/Matriz.h"

#include <algorithm>

#include "plataforma/Conversiones.h"
#include "plataforma/ErrorVB.h"
#include "plataforma/formas/Form.h"

namespace plataforma::formas {

// Only registers the name with the form. Elements cannot be made here because Crear is virtual and
// belongs to the derived class, whose constructor calls CrearDeDiseno.
MatrizBase::MatrizBase(Form& form, std::string nombre, bool esMatriz)
    : form_(form), nombre_(std::move(nombre)), esMatriz_(esMatriz) {
  form.RegistrarMatriz(*this);
}

MatrizBase::~MatrizBase() = default;

void MatrizBase::CrearDeDiseno(int16_t indice) {
  if (elementos_.count(indice) != 0) Raise(vbErrYaCargado, nombre_);
  elementos_[indice] = Crear(indice);
  // Remembered so that Unload can tell design elements from those added by Load.
  deDiseno_.push_back(indice);
}

int16_t MatrizBase::Count() const { return static_cast<int16_t>(elementos_.size()); }

int16_t MatrizBase::LBound() const {
  if (elementos_.empty()) Raise(vbErrElementoMatriz, nombre_);
  // The map is sorted by key, so its first and last keys are the bounds. A single control is
  // stored under -1 and gives -1 for both.
  return elementos_.begin()->first;
}

int16_t MatrizBase::UBound() const {
  if (elementos_.empty()) Raise(vbErrElementoMatriz, nombre_);
  return elementos_.rbegin()->first;
}

Control* MatrizBase::Elemento(int16_t indice) const {
  auto it = elementos_.find(indice);
  return it == elementos_.end() ? nullptr : it->second.get();
}

Control& MatrizBase::Item(int16_t indice) const {
  // A single control answers only to -1, so any other index is reported as not being an array
  // rather than as a missing element.
  if (!esMatriz_ && indice != -1) Raise(vbErrNoEsMatriz, nombre_);
  Control* c = Elemento(indice);
  if (c == nullptr) Raise(vbErrElementoMatriz, nombre_);
  return *c;
}

std::vector<Control*> MatrizBase::Elementos() const {
  std::vector<Control*> r;
  for (const auto& [indice, control] : elementos_) r.push_back(control.get());
  return r;
}

void MatrizBase::Load(int16_t indice) {
  if (!esMatriz_) Raise(vbErrNoEsMatriz, nombre_);
  if (indice < 0) Raise(vbErrElementoMatriz, nombre_);
  if (elementos_.count(indice) != 0) Raise(vbErrYaCargado, nombre_);
  // Without a loaded element there is no model to copy from.
  if (elementos_.empty()) Raise(vbErrElementoMatriz, nombre_);
  const Control& modelo = *elementos_.begin()->second;
  std::unique_ptr<Control> nuevo = Crear(indice);
  nuevo->CopiarDe(modelo);
  // Set after CopiarDe, so that the model's visibility does not decide whether the new element is
  // shown.
  nuevo->Visible(nuevo->TypeName() == "Menu");
  // Stored last: if creating or copying raises, the index stays free.
  elementos_[indice] = std::move(nuevo);
}

void MatrizBase::Unload(int16_t indice) {
  if (!esMatriz_) Raise(vbErrNoEsMatriz, nombre_);
  auto it = elementos_.find(indice);
  if (it == elementos_.end()) Raise(vbErrElementoMatriz, nombre_);
  if (std::find(deDiseno_.begin(), deDiseno_.end(), indice) != deDiseno_.end()) {
    Raise(vbErrElementoDiseno, nombre_);
  }
  // May raise to refuse the unload, as Menu does for the last visible element of a menu, so it
  // runs before anything is changed.
  it->second->AntesDeDescargar();
  it->second->Descargar();
  // The pointer is moved out before the erase, which would otherwise destroy the control. The
  // index is then free, and a later Load makes a new object for it.
  descargados_.push_back(std::move(it->second));
  elementos_.erase(it);
}

namespace {

// The table is built once, on the first call, and shared by every array. Indexes pass through
// CInt, and Item wraps the control in a reference obtained from the form.
const TablaMiembros<MatrizBase>& Miembros() {
  static const TablaMiembros<MatrizBase> tabla = [] {
    TablaMiembros<MatrizBase> t;
    t.Propiedad("Count", [](MatrizBase& m, Argumentos&) { return Variant(m.Count()); })
        .Propiedad("LBound", [](MatrizBase& m, Argumentos&) { return Variant(m.LBound()); })
        .Propiedad("UBound", [](MatrizBase& m, Argumentos&) { return Variant(m.UBound()); })
        .Propiedad("Name", [](MatrizBase& m, Argumentos&) { return Variant(m.Name()); })
        .Propiedad("Item",
                   [](MatrizBase& m, Argumentos& a) {
                     return Variant(m.Parent().Referencia(&m.Item(CInt(Argumento(a, 0)))));
                   })
        .Metodo("Load",
                [](MatrizBase& m, Argumentos& a) {
                  m.Load(CInt(Argumento(a, 0)));
                  return Variant();
                })
        .Metodo("Unload", [](MatrizBase& m, Argumentos& a) {
          m.Unload(CInt(Argumento(a, 0)));
          return Variant();
        });
    return t;
  }();
  return tabla;
}

}  // namespace

Variant MatrizBase::Invocar(std::string_view miembro, Invocacion tipo, Argumentos& args,
                            const Variant& valor) {
  Variant resultado;
  if (Miembros().Invocar(*this, miembro, tipo, args, valor, resultado)) return resultado;
  // There is no base class table to fall back on, so a name not in this one is an error.
  RaiseMiembroNoAdmitido(miembro);
}

}  // namespace plataforma::formas
