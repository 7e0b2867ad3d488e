/*
 * Carries late-bound member access to the target object: each entry point resolves the variant
 * with Destino and passes the member name, the kind of access and the arguments to its Invocar.
 */
#include "plataforma/Despacho.h"

#include "plataforma/Conversiones.h"
#include "plataforma/ErrorVB.h"

namespace plataforma {
namespace {

// Empty and an object variant holding nothing raise 91, any other non-object 424, and an object
// without access by name 438. The variant keeps ownership of the object behind the returned
// reference.
Despachable& Destino(const Variant& objeto) {
  if (!objeto.IsObject()) {
    if (objeto.IsEmpty()) Raise(vbErrObjeto, "Despacho");
    Raise(vbErrSeRequiereObjeto, "Despacho");
  }
  if (!objeto.Object()) Raise(vbErrObjeto, "Despacho");
  auto* d = dynamic_cast<Despachable*>(objeto.Object().get());
  if (d == nullptr) Raise(vbErrMiembro, "Despacho");
  return *d;
}

}  // namespace

void RaiseMiembroNoAdmitido(std::string_view miembro) { Raise(vbErrMiembro, std::string(miembro)); }

// The arguments are a copy, so what the callee writes into them is lost; LlamarMiembro takes a
// reference to bring it back.
Variant LeerMiembro(const Variant& objeto, std::string_view miembro, Argumentos args) {
  return Destino(objeto).Invocar(miembro, Invocacion::Get, args, Variant());
}

void AsignarMiembro(const Variant& objeto, std::string_view miembro, const Variant& valor,
                    Argumentos args) {
  Destino(objeto).Invocar(miembro, Invocacion::Let, args, valor);
}

void EstablecerMiembro(const Variant& objeto, std::string_view miembro, const Variant& valor,
                       Argumentos args) {
  // Checked before the target is resolved, so a wrong value is reported first.
  if (!valor.IsObject()) Raise(vbErrSeRequiereObjeto, std::string(miembro));
  Destino(objeto).Invocar(miembro, Invocacion::Set, args, valor);
}

Variant LlamarMiembro(const Variant& objeto, std::string_view miembro, Argumentos& args) {
  return Destino(objeto).Invocar(miembro, Invocacion::Metodo, args, Variant());
}

Variant LlamarMiembro(const Variant& objeto, std::string_view miembro) {
  Argumentos ninguno;
  return LlamarMiembro(objeto, miembro, ninguno);
}

const Variant& Argumento(const Argumentos& args, size_t i) {
  if (i >= args.size()) Raise(449, "Despacho");
  return args[i];
}

int32_t ArgumentoLong(const Argumentos& args, size_t i) { return CLng(Argumento(args, i)); }

std::string ArgumentoTexto(const Argumentos& args, size_t i) { return CStr(Argumento(args, i)); }

}  // namespace plataforma
