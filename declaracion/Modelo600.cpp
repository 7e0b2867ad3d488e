#include "declaracion/Modelo600.h"

#include "base/General.h"
#include "base/clsValNIF.h"
#include "datos/servidor/clsConexionBD.h"
#include "datos/servidor/clsServApp.h"
#include "declaracion/interno/AccesoModelo.h"
#include "declaracion/interno/ReglaNIF.h"
#include "plataforma/Atrapar.h"
#include "plataforma/ErrorVB.h"
#include "plataforma/MsgBox.h"
#include "plataforma/Variant.h"

namespace QZDeclaracion::Modelo600 {

namespace pf = plataforma;

namespace {

// The one context reference of the library, shared by every controller and
// the objects they created; only colContextApp replaces it.
std::shared_ptr<pf::Collection>& Contexto() {
  static std::shared_ptr<pf::Collection> contexto;
  return contexto;
}

template <class T>
std::shared_ptr<T> Elemento(const std::string& clave) {
  const auto& contexto = Contexto();
  if (!contexto) pf::Raise(pf::vbErrObjeto);
  const pf::Variant& item = contexto->Item(pf::Variant(clave));
  auto objeto = item.IsObject() ? item.Objeto_<T>() : nullptr;
  if (!objeto) pf::Raise(pf::vbErrTipos);
  return objeto;
}

}  // namespace

void colContextApp(std::shared_ptr<pf::Collection> p_colContexto) {
  Contexto() = std::move(p_colContexto);
}

const std::shared_ptr<pf::Collection>& colContextApp() { return Contexto(); }

std::shared_ptr<QZDatos::clsServApp> objServApp() { return Elemento<QZDatos::clsServApp>("SAPP"); }

std::shared_ptr<QZDatos::clsConexionBD> objConexion(const std::string& p_strClave) {
  return Elemento<QZDatos::clsConexionBD>(p_strClave);
}

const QZBase::General& objGeneral() {
  static const QZBase::General general;
  return general;
}

namespace {

// Whether the failure being handled is one that the connection has shown in
// its own box: rethrown inside the handler, only a FalloMostrado is caught.
bool booYaMostrado() noexcept {
  bool mostrado = false;
  pf::Ignorar([&] {
    try {
      throw;
    } catch (const interno::FalloMostrado&) {
      mostrado = true;
    }
  });
  return mostrado;
}

}  // namespace

// A failure that the connection has shown already is not shown twice.
void MostrarError(const std::string& p_strTitulo) noexcept {
  if (!booYaMostrado()) pf::MostrarErrorEnCurso(p_strTitulo);
}

void MostrarDetalleError(const std::string& p_strRutina) noexcept {
  pf::MostrarFalloEnCurso(p_strRutina);
}

bool booNIFCorrecto(const QZBase::clsValNIF& p_objNIF, bool p_booAdmitirEntidades) {
  return interno::booNIFCorrecto(p_objNIF, p_booAdmitirEntidades);
}

}  // namespace QZDeclaracion::Modelo600
