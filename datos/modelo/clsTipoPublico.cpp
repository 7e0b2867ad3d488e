/*
 * Answers display questions about a type from two attached sources: kind tests are passed on to
 * the storage type, while lengths, digits, separators and flags are read by column name from the
 * property row at each call. Both arrive through setters after construction, together with the
 * source of the currency digits. A getter that needs a source not yet attached raises 91, or gives
 * its fallback value where the body runs inside Atrapar. The four conversions between value forms
 * pass this object to the TiposFormatos functions and turn a failure into an empty string.
 */
#include "datos/modelo/clsTipoPublico.h"

#include "base/FuncionesBasicas.h"
#include "base/clsColPropiedades.h"
#include "datos/modelo/clsListaValores.h"
#include "datos/modelo/clsTipoPrivado.h"
#include "datos/modelo/iDigitosImporte.h"
#include "datos/modelo/interno/TiposFormatos.h"
#include "plataforma/Atrapar.h"
#include "plataforma/Conversiones.h"
#include "plataforma/ErrorVB.h"

namespace QZDatos {

namespace fb = QZBase::FuncionesBasicas;

using plataforma::Variant;
namespace formatos = interno::TiposFormatos;

void clsTipoPublico::objListaValores(std::shared_ptr<clsListaValores> p_objListaValores) {
  objListaValores_ = std::move(p_objListaValores);
}

// The reader is created on the first call and reused afterwards, so code that already holds it
// through the getter keeps working with the same object when another row is given. Propiedades()
// tests the reader and not the row, so it stops raising 91 after the first call here, whatever was
// passed.
void clsTipoPublico::objPropiedades(std::shared_ptr<plataforma::Collection> p_colFila) {
  if (!objPropiedades_) objPropiedades_ = std::make_shared<QZBase::clsColPropiedades>();
  objPropiedades_->colPropiedades(std::move(p_colFila));
}

const QZBase::clsColPropiedades& clsTipoPublico::Propiedades() const {
  if (!objPropiedades_) plataforma::Raise(plataforma::vbErrObjeto);
  return *objPropiedades_;
}

// The missing storage type is tested before any kind is asked, so that every
// kind test of such a type raises 91 instead of answering by accident.
const clsTipoPrivado& clsTipoPublico::TipoPrivado() const {
  if (!objTipoPrivado_) plataforma::Raise(plataforma::vbErrObjeto);
  return *objTipoPrivado_;
}

// Reached only for an amount whose row leaves the digits unvalued, so a type without its catalogue
// raises 91 in that case and in no other.
const iDigitosImporte& clsTipoPublico::TiposLista() const {
  if (!objTiposLista_) plataforma::Raise(plataforma::vbErrObjeto);
  return *objTiposLista_;
}

// Only the exact text "S" counts as set: a result of "s", "SI" or "" is false. A type without a
// row raises 91 here, and callers that must not fail have to catch it themselves, as booMayusculas
// does.
bool clsTipoPublico::booBandera(const char* p_strNombre) const {
  return Propiedades().strPropiedad(Variant(p_strNombre)) == "S";
}

// Propiedades() is called inside the lambda on purpose: a type without a row then also answers "",
// instead of raising 91 before the protection starts.
std::string clsTipoPublico::strTextoSinFallos(const char* p_strNombre) const {
  return plataforma::Atrapar("clsTipoPublico", "strTextoSinFallos", std::string(),
                             [&] { return Propiedades().strPropiedad(Variant(p_strNombre)); });
}

int16_t clsTipoPublico::intMaxLong() const {
  return Propiedades().intPropiedad(Variant("LONGITUD"));
}

// Not protected like the separator and mask getters: without a row this raises 91, and so does
// booTieneListaValores, which is built on it.
std::string clsTipoPublico::strListaValores() const {
  return Propiedades().strPropiedad(Variant("LISTAVALORES"));
}

// Tests the name written in the row, not the attached list, so it can be true while
// objListaValores() is still null.
bool clsTipoPublico::booTieneListaValores() const { return !fb::booStrVacio(strListaValores()); }

bool clsTipoPublico::booTieneTablaValores() const { return !fb::booStrVacio(strTablaValores()); }

std::string clsTipoPublico::strTablaValores() const {
  return Propiedades().strPropiedad(Variant("TABLAVALORES"));
}

bool clsTipoPublico::booListaFija() const { return booBandera("LISTAFIJA"); }

bool clsTipoPublico::booTexto() const { return TipoPrivado().booTexto(); }
bool clsTipoPublico::booNumerico() const { return TipoPrivado().booNumerico(); }
bool clsTipoPublico::booNumericoEntero() const { return TipoPrivado().booNumericoEntero(); }
bool clsTipoPublico::booNumericoDecimal() const { return TipoPrivado().booNumericoDecimal(); }
bool clsTipoPublico::booNumericoDoble() const { return TipoPrivado().booNumericoDoble(); }
bool clsTipoPublico::booImporte() const { return TipoPrivado().booImporte(); }
bool clsTipoPublico::booFecha() const { return TipoPrivado().booFecha(); }
bool clsTipoPublico::booBooleano() const { return TipoPrivado().booBooleano(); }
bool clsTipoPublico::booObjeto() const { return TipoPrivado().booObjeto(); }
bool clsTipoPublico::booListaRegistros() const { return TipoPrivado().booListaRegistros(); }
bool clsTipoPublico::booRegistro() const { return TipoPrivado().booRegistro(); }

// The storage type is asked first, so a type that is not decimal answers false without needing a
// row. After that, DECIMALES unvalued gives true, 0 gives false and 2 gives true. The currency
// digits play no part in this answer.
bool clsTipoPublico::booEsDecimal() const {
  if (!TipoPrivado().booEsDecimalPrivado()) return false;
  const QZBase::clsColPropiedades& propiedades = Propiedades();
  if (!propiedades.booTieneValor(Variant("DECIMALES"))) return true;
  return propiedades.lngPropiedad(Variant("DECIMALES")) != 0;
}

// Read once: every number shown asks for its digits.
int16_t clsTipoPublico::intDecimales() const {
  if (!TipoPrivado().booEsDecimalPrivado()) return 0;
  Variant decimales;
  if (Propiedades().booTieneValor(Variant("DECIMALES"), &decimales)) {
    // The 16-bit step goes through CInt because a plain cast would silently turn 40000 into
    // -25536. Nothing is caught in this method, so a DECIMALES that does not convert reaches the
    // caller as an error, unlike ENTEROS in intEnteros.
    const int32_t digitos = plataforma::CLng(decimales);
    return digitos == 0 ? int16_t{0} : plataforma::CInt(Variant(digitos));
  }
  // Only amounts fall back to the currency, and they ask for it at each call, so a change of
  // currency shows at once. Another decimal type with DECIMALES unvalued gets 0 here although
  // booEsDecimal answers true for it.
  if (TipoPrivado().booImporte()) return TiposLista().bytDecimalesImporte();
  return 0;
}

// A valued ENTEROS wins for every storage type: with ENTEROS 7 and a currency of 9 integer digits
// the result is 7, and the storage type is not even asked. The row is fetched first, so an amount
// without a row gives 0 and not the currency's digits.
int16_t clsTipoPublico::intEnteros() const {
  return plataforma::Atrapar("clsTipoPublico", "intEnteros", int16_t{0}, [&]() -> int16_t {
    const QZBase::clsColPropiedades& propiedades = Propiedades();
    if (propiedades.booTieneValor(Variant("ENTEROS")))
      return plataforma::CInt(Variant(propiedades.lngPropiedad(Variant("ENTEROS"))));
    if (TipoPrivado().booImporte()) return TiposLista().bytEnterosImporte();
    return 0;
  });
}

std::string clsTipoPublico::strSeparadorDecimal() const {
  return strTextoSinFallos("SEPARADORDECIMAL");
}
std::string clsTipoPublico::strSeparadorFecha() const { return strTextoSinFallos("SEPARADOR"); }
std::string clsTipoPublico::strMascara() const { return strTextoSinFallos("MASCARA"); }
std::string clsTipoPublico::strCaracteres() const { return strTextoSinFallos("CARACTERES"); }

bool clsTipoPublico::booMayusculas() const {
  return plataforma::Atrapar("clsTipoPublico", "booMayusculas", false,
                             [&] { return booBandera("MAYUSCULAS"); });
}

// The kind is checked before the row, so a SIGNO set on a text type raises 13 instead of being
// answered. A missing storage type raises 91 in TipoPrivado() before that check can be made.
bool clsTipoPublico::booConSigno() const {
  if (!TipoPrivado().booNumerico()) plataforma::Raise(plataforma::vbErrTipos);
  return booBandera("SIGNO");
}

std::string clsTipoPublico::strXtoPValor(const std::string& p_strXValor,
                                         bool p_booMostrarCero) const {
  return plataforma::Atrapar("clsTipoPublico", "strXtoPValor", std::string(), [&] {
    return formatos::strXtoP(*this, p_strXValor, p_booMostrarCero);
  });
}

std::string clsTipoPublico::strPtoXValor(const std::string& p_strPValor) const {
  return plataforma::Atrapar("clsTipoPublico", "strPtoXValor", std::string(),
                             [&] { return formatos::strPtoX(*this, p_strPValor); });
}

std::string clsTipoPublico::strPtoEValor(const std::string& p_strPValor,
                                         int16_t /*p_intMaxLong*/) const {
  return plataforma::Atrapar("clsTipoPublico", "strPtoEValor", std::string(),
                             [&] { return formatos::strPtoE(*this, p_strPValor); });
}

std::string clsTipoPublico::strEtoPValor(const std::string& p_strEValor, int16_t p_intMaxLong,
                                         bool p_booMostrarCero) const {
  return plataforma::Atrapar("clsTipoPublico", "strEtoPValor", std::string(), [&] {
    return formatos::strEtoP(*this, p_strEValor, p_intMaxLong, p_booMostrarCero);
  });
}

void clsTipoPublico::strClave(const std::string& p_strClave) { strClave_ = p_strClave; }

// Null is accepted: the catalogue passes it when the storage key is not found, and the error
// appears later, at the first kind test.
void clsTipoPublico::objTipoPrivado(std::shared_ptr<clsTipoPrivado> p_objTipo) {
  objTipoPrivado_ = std::move(p_objTipo);
}

void clsTipoPublico::objTiposLista(std::shared_ptr<iDigitosImporte> p_objTiposLista) {
  objTiposLista_ = std::move(p_objTiposLista);
}

}  // namespace QZDatos
