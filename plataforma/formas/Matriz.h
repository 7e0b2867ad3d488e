#pragma once

#include <cstdint>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "plataforma/Despacho.h"
#include "plataforma/formas/Control.h"
#include "plataforma/formas/Evento.h"
#include "plataforma/formas/Exporta.h"

namespace plataforma {
namespace PLATAFORMA_FORMAS_API formas {

class Form;

// The controls of a form under one name: a control array (elements by
// 16-bit index, loaded and unloaded at run time) or one control on its own.
// It holds the name's event handlers, shared by every element. Declared as a
// member of its form, in the order the form's controls are enumerated.
// Errors: 340 no such element, 343 not an array, 360 already loaded, 362
// an element of the design.
class MatrizBase : public Eventos, public Despachable {
 public:
  ~MatrizBase() override;
  MatrizBase(const MatrizBase&) = delete;
  MatrizBase& operator=(const MatrizBase&) = delete;

  const std::string& Name() const { return nombre_; }
  bool EsMatriz() const { return esMatriz_; }
  Form& Parent() const { return form_; }
  int16_t Count() const;
  int16_t LBound() const;
  int16_t UBound() const;
  // The loaded element of that index, or null.
  Control* Elemento(int16_t indice) const;
  // The loaded element of that index; raises 340 (343 for a single control
  // given an index other than -1).
  Control& Item(int16_t indice) const;
  // Loaded elements by ascending index.
  std::vector<Control*> Elementos() const;
  // Loads a new element as a copy of the lowest one, hidden, last in the tab
  // order (a menu element is shown); raises 360 when it exists, 343 on a
  // single control.
  void Load(int16_t indice);
  // Unloads an element loaded at run time; raises 362 for one of the
  // design, 340 for a missing one.
  void Unload(int16_t indice);

  Variant Invocar(std::string_view miembro, Invocacion tipo, Argumentos& args,
                  const Variant& valor) override;

 protected:
  MatrizBase(Form& form, std::string nombre, bool esMatriz);
  // Makes one element of this array's kind.
  virtual std::unique_ptr<Control> Crear(int16_t indice) = 0;
  void CrearDeDiseno(int16_t indice);

 private:
  Form& form_;
  std::string nombre_;
  bool esMatriz_;
  std::map<int16_t, std::unique_ptr<Control>> elementos_;
  std::vector<int16_t> deDiseno_;
  // Unloaded elements stay alive with the form, so that references handed
  // out by name never dangle; their widgets are gone.
  std::vector<std::unique_ptr<Control>> descargados_;
};

// A control array of kind T with the design's elements (index 0 unless told).
template <class T>
class Matriz : public MatrizBase {
 public:
  Matriz(Form& form, std::string nombre, std::initializer_list<int16_t> indices = {0})
      : MatrizBase(form, std::move(nombre), true) {
    for (int16_t i : indices) CrearDeDiseno(i);
  }
  T& operator()(int16_t indice) const { return static_cast<T&>(Item(indice)); }

 protected:
  std::unique_ptr<Control> Crear(int16_t indice) override {
    return std::unique_ptr<Control>(new T(*this, indice));
  }
};

// One control of kind T that is not an array element.
template <class T>
class Unico : public MatrizBase {
 public:
  Unico(Form& form, std::string nombre) : MatrizBase(form, std::move(nombre), false) {
    CrearDeDiseno(-1);
  }
  T* operator->() const { return &static_cast<T&>(Item(-1)); }
  T& operator*() const { return static_cast<T&>(Item(-1)); }
  operator T&() const { return static_cast<T&>(Item(-1)); }

 protected:
  std::unique_ptr<Control> Crear(int16_t indice) override {
    return std::unique_ptr<Control>(new T(*this, indice));
  }
};

}  // namespace formas
}  // namespace plataforma
