/*
 * Converts field values between Variant and stored text according to a storage class, and hands
 * stored text to a column type to be written as SQL. strClave derives the class from the key once,
 * and the other methods branch on it. varXValorTo reads stored text and strToXValor writes it,
 * where no result means an absent value and "" a blank one. The digits of an amount come from the
 * catalogue given to objTiposLista and are 0 until it is attached.
 */
#include "datos/modelo/clsTipoPrivado.h"

#include "base/FuncionesBasicas.h"
#include "datos/modelo/clsTipoBD.h"
#include "datos/modelo/iDigitosImporte.h"
#include "datos/modelo/interno/FormaX.h"
#include "plataforma/Cadenas.h"
#include "plataforma/Conversiones.h"
#include "plataforma/ErrorVB.h"

namespace QZDatos {

using plataforma::Variant;

namespace {

// The match is exact, including case: "IM" gives IM, while "im" gives Otra, which has no
// conversions.
clsTipoPrivado::Clase ClaseDeClave(const std::string& clave) {
  using C = clsTipoPrivado::Clase;
  static const struct {
    const char* clave;
    C clase;
  } kClases[] = {{"TX", C::TX}, {"NE", C::NE}, {"ND", C::ND},   {"NB", C::NB},     {"IM", C::IM},
                 {"FE", C::FE}, {"BO", C::BO}, {"OBJ", C::OBJ}, {"LREG", C::LREG}, {"REG", C::REG}};
  for (const auto& k : kClases)
    if (clave == k.clave) return k.clase;
  return C::Otra;
}

}  // namespace

// Starts with a column type of its own, so strXtoSQLValor has an object to call before objTipoBD
// is used.
clsTipoPrivado::clsTipoPrivado() : objTipoBD_(std::make_shared<clsTipoBD>()) {}

void clsTipoPrivado::strClave(const std::string& clave) {
  strClave_ = clave;
  // Key and class are set together; changing one alone would make the conversions disagree with
  // the key.
  clase_ = ClaseDeClave(clave);
}

uint8_t clsTipoPrivado::bytEnterosImporte() const {
  return (clase_ == Clase::IM && catalogo_) ? catalogo_->bytEnterosImporte() : 0;
}

uint8_t clsTipoPrivado::bytDecimalesImporte() const {
  // Asked of the catalogue on each call instead of being stored. With 0 decimals,
  // clsRegistro::impValor rounds to whole units, so 12.5 becomes 13.
  return (clase_ == Clase::IM && catalogo_) ? catalogo_->bytDecimalesImporte() : 0;
}

bool clsTipoPrivado::booNumerico() const {
  return clase_ == Clase::NE || clase_ == Clase::ND || clase_ == Clase::NB || clase_ == Clase::IM;
}

bool clsTipoPrivado::booEsDecimalPrivado() const {
  if (clase_ == Clase::ND || clase_ == Clase::NB) return true;
  // An amount counts as decimal only while the catalogue gives it decimals; ND and NB always do.
  return clase_ == Clase::IM && bytDecimalesImporte() != 0;
}

Variant clsTipoPrivado::varXValorTo(const std::string& p_strXValor) const {
  switch (clase_) {
    case Clase::TX:
      return Variant(p_strXValor);
    case Clase::NE:
      return Variant(plataforma::CLng(Variant(plataforma::Val(p_strXValor))));
    case Clase::ND:
    case Clase::IM:
      return MonedaDeXValor(p_strXValor);
    case Clase::NB:
      return Variant(plataforma::Val(p_strXValor));
    case Clase::FE:
      return FechaDeXValor(p_strXValor);
    case Clase::BO:
      // A blank text stays empty instead of becoming false, matching strToXValor, which gives no
      // text for an unset BO.
      if (QZBase::FuncionesBasicas::booStrVacio(p_strXValor)) return Variant();
      return Variant(p_strXValor == "1");
    default:
      return Variant();
  }
}

// A plain decimal is read exactly, so that every amount written below reads
// back unchanged; through a double, 15-digit amounts would lose their last
// digits. Any other text follows the general reading rule.
Variant clsTipoPrivado::MonedaDeXValor(const std::string& texto) const {
  plataforma::Currency moneda;
  if (interno::LeerMonedaExacta(texto, moneda)) return Variant(moneda);
  // Reached only when the exact read refuses the text, so moneda is not used here.
  return Variant(plataforma::CurrencyDesdeDouble(plataforma::Val(texto)));
}

// The four digits of the year are read as they stand, so that every stored
// form written below reads back to the same date; only month and day carry.
// An unreadable text is the zero date.
Variant clsTipoPrivado::FechaDeXValor(const std::string& texto) const {
  // A blank gives the zero date, not an empty Variant: clsRegistro::booNulo is then false but
  // booVacio true, and the value is written back as "".
  if (QZBase::FuncionesBasicas::booStrVacio(texto)) return Variant(plataforma::Fecha{0});
  try {
    return Variant(interno::FechaDePartes(texto));
  } catch (const plataforma::ErrorVB&) {
    return Variant(plataforma::Fecha{0});
  }
}

std::optional<std::string> clsTipoPrivado::strToXValor(const Variant& p_valor) const {
  switch (clase_) {
    case Clase::TX:
      return plataforma::CStr(p_valor);
    case Clase::NE:
      return std::to_string(plataforma::CLng(p_valor));
    case Clase::ND:
    case Clase::IM:
      return interno::TextoMoneda(plataforma::CCur(p_valor));
    case Clase::NB:
      return interno::TextoDoble(plataforma::CDbl(p_valor));
    case Clase::FE:
      return XValorDeFecha(p_valor);
    case Clase::BO:
      // Only BO and FE report an unset value as absent; TX and the numeric classes pass it to
      // their conversion.
      if (p_valor.IsEmpty() || p_valor.IsNull()) return std::nullopt;
      return std::string(plataforma::CBool(p_valor) ? "1" : "0");
    default:
      return std::nullopt;
  }
}

std::optional<std::string> clsTipoPrivado::XValorDeFecha(const Variant& valor) const {
  if (valor.IsEmpty() || valor.IsNull()) return std::nullopt;
  const plataforma::Fecha fecha = plataforma::CDate(valor);
  // Keeps three states apart: unset gives no text, the zero date gives "", and any other date
  // gives its text.
  if (fecha.serial == 0) return std::string();
  return interno::TextoFecha(fecha.serial);
}

std::string clsTipoPrivado::strXtoSQLValor(const std::string& p_strXValor) const {
  // Can be null only after objTipoBD was given null, since the constructor sets one.
  if (!objTipoBD_) plataforma::Raise(plataforma::vbErrObjeto);
  return objTipoBD_->strXtoSQLValor(p_strXValor);
}

void clsTipoPrivado::objTipoBD(std::shared_ptr<clsTipoBD> tipo) { objTipoBD_ = std::move(tipo); }

void clsTipoPrivado::objTiposLista(std::shared_ptr<iDigitosImporte> catalogo) {
  // A null catalogue makes both digit counts read 0 again.
  catalogo_ = std::move(catalogo);
}

}  // namespace QZDatos
