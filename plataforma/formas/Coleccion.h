#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "plataforma/Cadenas.h"
#include "plataforma/Conversiones.h"
#include "plataforma/Despacho.h"
#include "plataforma/ErrorVB.h"
#include "plataforma/formas/Exporta.h"

namespace plataforma {
namespace PLATAFORMA_FORMAS_API formas {

// An element of a control's collection (a column header, a list item, a
// tab, a toolbar button, a list image): its 1-based position, its key and
// tag. Changes call back the control that draws it.
class ElementoColeccion : public Despachable {
 public:
  int32_t Index() const { return indice_; }
  const std::string& Key() const { return clave_; }
  const std::string& Tag() const { return tag_; }
  void Tag(const std::string& tag) { tag_ = tag; }

 protected:
  void Cambiado() const {
    if (cambio_) cambio_();
  }
  // Members every element has: Index, Key, Tag.
  bool InvocarComunes(std::string_view miembro, Invocacion tipo, const Variant& valor, Variant& r) {
    if (IgualesSinCaso(miembro, "Index") && tipo != Invocacion::Let) {
      r = Variant(indice_);
      return true;
    }
    if (IgualesSinCaso(miembro, "Key") && tipo != Invocacion::Let) {
      r = Variant(clave_);
      return true;
    }
    if (IgualesSinCaso(miembro, "Tag")) {
      if (tipo == Invocacion::Let) {
        tag_ = CStr(valor);
      } else {
        r = Variant(tag_);
      }
      return true;
    }
    return false;
  }

 private:
  template <class T>
  friend class Coleccion;
  int32_t indice_ = 0;
  std::string clave_;
  std::string tag_;
  std::function<void()> cambio_;
};

// A collection of a control's elements, 1-based, with optional unique keys
// (compared without regard to case). Errors as the common controls raise
// them: 35600 index out of bounds, 35601 no such key, 35602 repeated key.
// Reached by name: Count, Item(index or key), Add (as the owner says),
// Remove, Clear.
template <class T>
class Coleccion : public Despachable {
 public:
  using Anadir = std::function<std::shared_ptr<T>(Argumentos&)>;
  Coleccion(std::function<void()> cambio, Anadir anadir)
      : cambio_(std::move(cambio)), anadir_(std::move(anadir)) {}

  int32_t Count() const { return static_cast<int32_t>(elementos_.size()); }
  T& Item(int32_t indice) const {
    if (indice < 1 || indice > Count()) Raise(35600, "Coleccion");
    return *elementos_[static_cast<size_t>(indice - 1)];
  }
  T& Item(const std::string& clave) const {
    for (const auto& e : elementos_) {
      if (!clave.empty() && IgualesSinCaso(e->Key(), clave)) return *e;
    }
    Raise(35601, "Coleccion");
  }
  T& Item(const Variant& indiceOClave) const {
    if (indiceOClave.EsTexto()) return Item(indiceOClave.Texto());
    return Item(CLng(indiceOClave));
  }
  // Puts a new element at position `indice` (0: at the end).
  // Adding at the end costs the same however many elements there are: a
  // fill of many rows stays linear.
  T& Add(int32_t indice, const std::string& clave) {
    if (indice < 0 || indice > Count() + 1) Raise(35600, "Coleccion");
    if (!clave.empty()) {
      for (const auto& e : elementos_) {
        if (IgualesSinCaso(e->Key(), clave)) Raise(35602, "Coleccion");
      }
    }
    auto nuevo = std::make_shared<T>();
    nuevo->clave_ = clave;
    nuevo->cambio_ = cambio_;
    const size_t lugar = indice == 0 ? elementos_.size() : static_cast<size_t>(indice - 1);
    elementos_.insert(elementos_.begin() + static_cast<std::ptrdiff_t>(lugar), nuevo);
    Renumerar(lugar);
    return *nuevo;
  }
  void Remove(const Variant& indiceOClave) {
    T& e = Item(indiceOClave);
    const size_t lugar = static_cast<size_t>(e.indice_ - 1);
    elementos_.erase(elementos_.begin() + static_cast<std::ptrdiff_t>(lugar));
    Renumerar(lugar);
  }
  void Clear() {
    elementos_.clear();
    if (cambio_) cambio_();
  }
  const std::vector<std::shared_ptr<T>>& Elementos() const { return elementos_; }
  std::shared_ptr<T> Compartido(const T& e) const {
    const auto lugar = static_cast<size_t>(e.indice_ - 1);
    if (e.indice_ >= 1 && lugar < elementos_.size() && elementos_[lugar].get() == &e)
      return elementos_[lugar];
    return nullptr;
  }

  Variant Invocar(std::string_view miembro, Invocacion tipo, Argumentos& args,
                  const Variant&) override {
    if (tipo == Invocacion::Get || tipo == Invocacion::Metodo) {
      if (IgualesSinCaso(miembro, "Count")) return Variant(Count());
      if (IgualesSinCaso(miembro, "Item") || miembro.empty()) {
        return Variant(Compartido(Item(Argumento(args, 0))));
      }
      if (IgualesSinCaso(miembro, "Add") && anadir_) return Variant(anadir_(args));
      if (IgualesSinCaso(miembro, "Remove")) {
        Remove(Argumento(args, 0));
        return Variant();
      }
      if (IgualesSinCaso(miembro, "Clear")) {
        Clear();
        return Variant();
      }
    }
    RaiseMiembroNoAdmitido(miembro);
  }

 private:
  // Numbers the elements from position `desde` on; those before keep theirs.
  void Renumerar(size_t desde) {
    for (size_t i = desde; i < elementos_.size(); ++i)
      elementos_[i]->indice_ = static_cast<int32_t>(i + 1);
    if (cambio_) cambio_();
  }
  std::vector<std::shared_ptr<T>> elementos_;
  std::function<void()> cambio_;
  Anadir anadir_;
};

// The optional argument at position i: empty or missing gives `defecto`.
inline Variant Opcional(const Argumentos& args, size_t i, Variant defecto = Variant()) {
  if (i >= args.size() || args[i].IsEmpty()) return defecto;
  return args[i];
}

}  // namespace formas
}  // namespace plataforma
