#include "datos/modelo/interno/TiposFormatos.h"

#include "base/FuncionesBasicas.h"
#include "base/clsColPropiedades.h"
#include "base/clsValFecha.h"
#include "base/clsValNumero.h"
#include "datos/modelo/clsListaValores.h"
#include "datos/modelo/clsTipoPublico.h"
#include "plataforma/Cadenas.h"
#include "plataforma/Conversiones.h"
#include "plataforma/ErrorVB.h"
#include "plataforma/Numeros.h"
#include "plataforma/Variant.h"

#include <optional>

namespace QZDatos::interno::TiposFormatos {

namespace {

using plataforma::Variant;
namespace fb = QZBase::FuncionesBasicas;

enum class Familia { Texto, Numero, Fecha, Booleano, Otra };

// A type without storage type converts as text; it is tested first because
// every kind test of such a type raises.
Familia FamiliaDe(const clsTipoPublico& tipo) {
  if (!tipo.objTipoPrivado() || tipo.booTexto()) return Familia::Texto;
  if (tipo.booNumerico()) return Familia::Numero;
  if (tipo.booFecha()) return Familia::Fecha;
  if (tipo.booBooleano()) return Familia::Booleano;
  return Familia::Otra;
}

// The attached list; a type that names a list none was attached to fails
// in every step that consults it.
const clsListaValores& Lista(const clsTipoPublico& tipo) {
  if (!tipo.objListaValores()) plataforma::Raise(plataforma::vbErrObjeto);
  return *tipo.objListaValores();
}

// The property names, built once and already in upper case, so that a
// lookup neither builds its key nor folds it again for every value.
const Variant kMaximo("MAXIMO");
const Variant kSeparadorMiles("SEPARADORMILES");
const Variant kSeparadorDecimal("SEPARADORDECIMAL");
const Variant kSeparador("SEPARADOR");
const Variant kMostrarCero("MOSTRARCERO");
const Variant kFormato("FORMATO");
const Variant kConSiglo("CONSIGLO");
const Variant kMayusculas("MAYUSCULAS");
const Variant kRellenoIzq("RELLENOIZQ");

std::string Texto(const clsTipoPublico& tipo, const Variant& nombre) {
  return tipo.Propiedades().strPropiedad(nombre);
}

bool Bandera(const clsTipoPublico& tipo, const Variant& nombre) {
  return Texto(tipo, nombre) == "S";
}

// The text of a property that holds a value, or nothing: one lookup where a
// test for a value and a read would make two.
std::optional<std::string> TextoValorado(const clsTipoPublico& tipo, const Variant& nombre) {
  Variant valor;
  if (!tipo.Propiedades().booTieneValor(nombre, &valor)) return std::nullopt;
  return plataforma::CStr(valor);
}

bool ConListaFija(const clsTipoPublico& tipo) {
  return tipo.booTieneListaValores() && tipo.booListaFija();
}

bool FormatoAMD(const clsTipoPublico& tipo) { return Texto(tipo, kFormato) == "AMD"; }

bool ConSiglo(const clsTipoPublico& tipo) { return Texto(tipo, kConSiglo) != "N"; }

// A date read by a year-first type. Six digits alone are the type's own form
// without century and without separator (040506): read year first with four
// digits they would give no date, so they are read as two-digit year, month
// and day.
std::string FechaParaLeer(const clsTipoPublico& tipo, const std::string& texto) {
  const std::string limpio = plataforma::Trim(texto);
  if (!FormatoAMD(tipo) || limpio.size() != 6 ||
      limpio.find_first_not_of("0123456789") != std::string::npos) {
    return limpio;
  }
  return limpio.substr(0, 2) + "/" + limpio.substr(2, 2) + "/" + limpio.substr(4, 2);
}

// Read from the row as it stands: a row without the column raises, so the
// conversion gives the empty text; a null separator appends nothing.
std::string SeparadorDecimal(const clsTipoPublico& tipo) {
  return plataforma::TextoSinNulo(tipo.Propiedades().Propiedad(kSeparadorDecimal));
}

// Surplus digits are dropped, not carried into the digits before them.
std::string DigitosDecimales(const std::string& digitos, int32_t decimales) {
  const int32_t longitud = plataforma::Len(digitos);
  if (longitud >= decimales) return plataforma::Left(digitos, decimales);
  return digitos + plataforma::String(decimales - longitud, "0");
}

std::string NumeroValidado(const clsTipoPublico& tipo, QZBase::clsValNumero& numero,
                           bool mostrarCero) {
  const int32_t maximo = tipo.Propiedades().lngPropiedad(kMaximo);
  if (maximo > 0 && numero.dblValor_Numerico() > maximo) numero.strValor("0");
  const std::optional<std::string> miles = TextoValorado(tipo, kSeparadorMiles);
  std::string entero =
      miles ? numero.strEntero_con_miles(Variant(*miles)) : numero.strValor_Entero();
  if (fb::booStrVacio(entero)) entero = "0";
  std::string resultado = numero.strSigno() + entero;
  const int16_t decimales = tipo.intDecimales();
  if (decimales > 0)
    resultado += SeparadorDecimal(tipo) + DigitosDecimales(numero.strValor_Decimal(), decimales);
  if (numero.booEs_Cero() && !Bandera(tipo, kMostrarCero) && !mostrarCero) return std::string();
  return resultado;
}

// The number as the type shows it, before any value list is consulted.
std::string NumeroMostrado(const clsTipoPublico& tipo, const std::string& texto, bool mostrarCero) {
  QZBase::clsValNumero numero;
  numero.strValor(texto);
  // A number the user typed with thousands marks ("1.234,56", "1.234.567")
  // reads by the rule of typed numbers, which the validator does not know.
  if (!numero.booVal_Correcto()) {
    if (const auto tecleado = plataforma::LeerNumeroTecleado(texto)) {
      numero.strValor(tecleado->strSigno +
                      plataforma::Mid(tecleado->strX(), tecleado->booNegativo() ? 2 : 1));
    }
  }
  std::string resultado;
  if (numero.booVal_Correcto()) {
    resultado = NumeroValidado(tipo, numero, mostrarCero);
  } else if (Bandera(tipo, kMostrarCero)) {
    resultado = "0";
  }
  return resultado;
}

// "D" fills with zeros: a code that starts with a capital letter keeps its
// letters in front, anything else is a number aligned to the right.
std::string Rellenar(const std::string& texto, const std::string& relleno, int16_t longitud) {
  if (relleno != "D") return fb::strAlinCadenaDer(texto, longitud, relleno);
  const int32_t primero = plataforma::AscW(texto);
  if (primero >= 'A' && primero <= 'Z') return fb::strAlinCadenaIzq(texto, longitud, "0");
  return fb::strAlinCadenaDer(texto, longitud, "0");
}

}  // namespace

std::string strXtoP(const clsTipoPublico& p_objTipo, const std::string& p_strXValor,
                    bool p_booMostrarCero) {
  switch (FamiliaDe(p_objTipo)) {
    case Familia::Texto:
      return strXtoPTexto(p_objTipo, p_strXValor);
    case Familia::Numero:
      return strXtoPNumero(p_objTipo, p_strXValor, p_booMostrarCero);
    case Familia::Fecha:
      return strXtoPFecha(p_objTipo, p_strXValor);
    case Familia::Booleano:
      return strXtoPBooleano(p_objTipo, p_strXValor);
    case Familia::Otra:
      break;
  }
  return p_strXValor;
}

std::string strPtoX(const clsTipoPublico& p_objTipo, const std::string& p_strPValor) {
  switch (FamiliaDe(p_objTipo)) {
    case Familia::Texto:
      return strPtoXTexto(p_objTipo, p_strPValor);
    case Familia::Numero:
      return strPtoXNumero(p_objTipo, p_strPValor);
    case Familia::Fecha:
      return strPtoXFecha(p_objTipo, p_strPValor);
    case Familia::Booleano:
      return strPtoXBooleano(p_objTipo, p_strPValor);
    case Familia::Otra:
      break;
  }
  return p_strPValor;
}

std::string strPtoE(const clsTipoPublico& p_objTipo, const std::string& p_strPValor) {
  switch (FamiliaDe(p_objTipo)) {
    case Familia::Numero:
      return strPtoENumero(p_objTipo, p_strPValor);
    case Familia::Fecha:
      return strPtoEFecha(p_objTipo, p_strPValor);
    case Familia::Texto:
    case Familia::Booleano:
    case Familia::Otra:
      break;
  }
  return p_strPValor;
}

std::string strEtoP(const clsTipoPublico& p_objTipo, const std::string& p_strEValor,
                    int16_t p_intMaxLong, bool p_booMostrarCero) {
  switch (FamiliaDe(p_objTipo)) {
    case Familia::Texto:
      return strEtoPTexto(p_objTipo, p_strEValor, p_intMaxLong);
    case Familia::Numero:
      return strEtoPNumero(p_objTipo, p_strEValor, p_booMostrarCero);
    case Familia::Fecha:
      return strEtoPFecha(p_objTipo, p_strEValor);
    case Familia::Booleano:
      return strEtoPBooleano(p_objTipo, p_strEValor);
    case Familia::Otra:
      break;
  }
  return p_strEValor;
}

std::string strXtoPTexto(const clsTipoPublico& p_objTipo, const std::string& p_strXValor) {
  if (!p_objTipo.booTieneListaValores()) return p_strXValor;
  const std::string externo = Lista(p_objTipo).strValorIntToExt(p_strXValor);
  if (p_objTipo.booListaFija() || !externo.empty()) return externo;
  return p_strXValor;
}

std::string strXtoPNumero(const clsTipoPublico& p_objTipo, const std::string& p_strXValor,
                          bool p_booMostrarCero) {
  std::string resultado = NumeroMostrado(p_objTipo, p_strXValor, p_booMostrarCero);
  if (!p_objTipo.booTieneListaValores()) return resultado;
  if (p_objTipo.booListaFija() && !Lista(p_objTipo).booExisteValorExt(resultado)) resultado.clear();
  return Lista(p_objTipo).strValorIntToExt(resultado);
}

std::string strXtoPFecha(const clsTipoPublico& p_objTipo, const std::string& p_strXValor) {
  QZBase::clsValFecha fecha;
  fecha.Formato(QZBase::tipffaaaammdd);
  fecha.strValor(p_strXValor);
  if (!fecha.booVal_Correcto()) return std::string();
  const bool amd = FormatoAMD(p_objTipo);
  if (const std::optional<std::string> texto = TextoValorado(p_objTipo, kSeparador)) {
    // The validator writes "/" for a separator that is empty or starts blank.
    const Variant separador(*texto);
    return amd ? fecha.strFechaS_aaaammdd(separador) : fecha.strFechaS_ddmmaaaa(separador);
  }
  return amd ? fecha.strFecha_aaaammdd() : fecha.strFecha_ddmmaaaa();
}

std::string strXtoPBooleano(const clsTipoPublico& p_objTipo, const std::string& p_strXValor) {
  if (!p_objTipo.booTieneListaValores()) return p_strXValor;
  return Lista(p_objTipo).strValorIntToExt(p_strXValor);
}

std::string strPtoXTexto(const clsTipoPublico& p_objTipo, const std::string& p_strPValor) {
  if (!p_objTipo.booTieneListaValores()) return p_strPValor;
  const std::string valorInterno = Lista(p_objTipo).strValorExtToInt(p_strPValor);
  if (p_objTipo.booListaFija() || !valorInterno.empty()) return valorInterno;
  return p_strPValor;
}

// A text that does not come out as a number in stored form gives the empty
// text, as an impossible date does: the storage type would read the part it
// could ("1,2,3" as 1.2, "abc" as 0) and store another number.
std::string strPtoXNumero(const clsTipoPublico& p_objTipo, const std::string& p_strPValor) {
  std::string resultado = strPtoENumero(p_objTipo, p_strPValor);
  if (p_objTipo.booTieneListaValores()) resultado = Lista(p_objTipo).strValorExtToInt(resultado);
  if (const std::optional<std::string> separador = TextoValorado(p_objTipo, kSeparadorDecimal)) {
    if (!separador->empty()) resultado = plataforma::Replace(resultado, *separador, ".", 1, 1);
  }
  if (!plataforma::EsNumeroAlmacenado(plataforma::Trim(resultado))) return std::string();
  return resultado;
}

std::string strPtoXFecha(const clsTipoPublico& p_objTipo, const std::string& p_strPValor) {
  QZBase::clsValFecha fecha;
  if (FormatoAMD(p_objTipo)) fecha.Formato(QZBase::tipffaaaammdd);
  fecha.strValor(FechaParaLeer(p_objTipo, strPtoEFecha(p_objTipo, p_strPValor)));
  return fecha.booVal_Correcto() ? fecha.strFecha_aaaammdd() : std::string();
}

// Without a list only the stored forms themselves read as a boolean; any
// other text gives the empty text instead of being stored as False.
std::string strPtoXBooleano(const clsTipoPublico& p_objTipo, const std::string& p_strPValor) {
  if (p_objTipo.booTieneListaValores()) return Lista(p_objTipo).strValorExtToInt(p_strPValor);
  const std::string valor = plataforma::Trim(p_strPValor);
  if (valor.empty() || valor == "1" || valor == "0") return p_strPValor;
  return std::string();
}

std::string strPtoENumero(const clsTipoPublico& p_objTipo, const std::string& p_strPValor) {
  if (fb::booStrVacio(p_strPValor)) {
    std::string cero = "0";
    const int16_t decimales = p_objTipo.intDecimales();
    if (decimales > 0) cero += SeparadorDecimal(p_objTipo) + plataforma::String(decimales, "0");
    return cero;
  }
  if (const std::optional<std::string> miles = TextoValorado(p_objTipo, kSeparadorMiles)) {
    if (!miles->empty()) return plataforma::Replace(p_strPValor, *miles, "");
  }
  return p_strPValor;
}

// The empty mask is laid out as the type shows its dates: a year-first type
// puts the year in front, with two places when it shows no century, so that
// what the user types into it reads as the date typed.
std::string strPtoEFecha(const clsTipoPublico& p_objTipo, const std::string& p_strPValor) {
  if (!fb::booStrVacio(p_strPValor)) return p_strPValor;
  const std::string separador = Texto(p_objTipo, kSeparador);
  if (!FormatoAMD(p_objTipo)) return "  " + separador + "  " + separador + "    ";
  const std::string ano = ConSiglo(p_objTipo) ? "    " : "  ";
  return ano + separador + "  " + separador + "  ";
}

std::string strEtoPTexto(const clsTipoPublico& p_objTipo, const std::string& p_strEValor,
                         int16_t p_intMaxLong) {
  std::string texto = p_strEValor;
  if (ConListaFija(p_objTipo) && !Lista(p_objTipo).booExisteValorExt(texto)) texto.clear();
  if (Bandera(p_objTipo, kMayusculas)) texto = plataforma::UCase(texto);
  const std::string relleno = Texto(p_objTipo, kRellenoIzq);
  if (!relleno.empty() && p_intMaxLong > 0 && !fb::booStrVacio(texto))
    texto = Rellenar(texto, relleno, p_intMaxLong);
  return texto;
}

std::string strEtoPNumero(const clsTipoPublico& p_objTipo, const std::string& p_strEValor,
                          bool p_booMostrarCero) {
  std::string resultado = NumeroMostrado(p_objTipo, p_strEValor, p_booMostrarCero);
  if (ConListaFija(p_objTipo) && !Lista(p_objTipo).booExisteValorExt(resultado)) resultado.clear();
  return resultado;
}

// A year-first type ("AMD") reads its edit text year first: its display
// form passes to the edit form unchanged, so reading it day first would
// empty the user's date.
std::string strEtoPFecha(const clsTipoPublico& p_objTipo, const std::string& p_strEValor) {
  QZBase::clsValFecha fecha;
  if (FormatoAMD(p_objTipo)) fecha.Formato(QZBase::tipffaaaammdd);
  fecha.strValor(FechaParaLeer(p_objTipo, p_strEValor));
  if (!fecha.booVal_Correcto()) return std::string();
  const bool conSiglo = ConSiglo(p_objTipo);
  const bool amd = FormatoAMD(p_objTipo);
  if (fb::booStrVacio(Texto(p_objTipo, kSeparador))) {
    if (amd)
      return conSiglo ? fecha.strFecha_aaaammdd() : plataforma::CStr(fecha.strFecha_aammdd());
    return conSiglo ? fecha.strFecha_ddmmaaaa() : fecha.strFecha_ddmmaa();
  }
  if (amd) return conSiglo ? fecha.strFechaS_aaaammdd() : fecha.strFechaS_aammdd();
  return conSiglo ? fecha.strFechaS_ddmmaaaa() : fecha.strFechaS_ddmmaa();
}

std::string strEtoPBooleano(const clsTipoPublico& p_objTipo, const std::string& p_strEValor) {
  std::string texto = p_strEValor;
  if (p_objTipo.booTieneListaValores() && !Lista(p_objTipo).booExisteValorExt(texto)) texto.clear();
  if (Bandera(p_objTipo, kMayusculas)) texto = plataforma::UCase(texto);
  return texto;
}

}  // namespace QZDatos::interno::TiposFormatos
