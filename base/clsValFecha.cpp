/*
 * Reads a typed date character by character, checks it against the calendar and gives its parts
 * back in several layouts. strValor stores the text in estado_, clears the fields and runs
 * Analizar, which reads day, month and year in the order of Formato_, works out the century and
 * calls Validar. estado_ also carries the error code and two separate verdicts: the format one
 * gates the getters of the date's parts, the value one says that the date exists and lies within
 * the year limits. Setters that change a rule read the stored text again through CambiarAjuste.
 */
#include "base/clsValFecha.h"

#include "base/interno/LectorCaracteres.h"
#include "base/interno/clsValidacion.h"
#include "plataforma/Atrapar.h"
#include "plataforma/Cadenas.h"
#include "plataforma/Conversiones.h"
#include "plataforma/Fechas.h"

namespace QZBase {
namespace {

constexpr const char* kClase = "clsValFecha";
// Inclusive bounds for the years that the two limit setters accept.
constexpr int16_t kAnoMinimo = 1500;
constexpr int16_t kAnoMaximo = 2500;
// One letter per month, January first; "S" marks a month of 31 days.
constexpr const char* kMeses31 = "SNSNSNSSNSNS";
// Two-digit years up to this many years after the current one read as 20yy.

// The value of at most four digits.
int16_t intLeerDigitos(const std::string& p_strDigitos) {
  // "205" goes 2, 20, 205. Four digits reach 9999 at most, which fits 16 bits; LeerCampo never
  // gathers more than four.
  int16_t valor = 0;
  for (char c : p_strDigitos) valor = static_cast<int16_t>(valor * 10 + (c - '0'));
  return valor;
}

// Pads by the count of digits typed: "7" becomes "07", while "07" and "12" pass unchanged.
std::string strDosDigitos(const std::string& p_strDigitos, int16_t p_intDigitos) {
  return p_intDigitos == 1 ? "0" + p_strDigitos : p_strDigitos;
}

}  // namespace

using interno::booEsDigito;

// Runs the body and, when it fails, returns p_vacio after Tratar_Error has shown the message and
// stored code 100. Being noexcept, it would end the program if an exception got out of it.
template <class R, class Cuerpo>
R clsValFecha::Atrapar(const char* p_strRutina, const char* p_strTitulo, R p_vacio,
                       Cuerpo&& p_cuerpo) const noexcept {
  return plataforma::Atrapar(kClase, p_strRutina, std::move(p_vacio), p_cuerpo,
                             [&] { Tratar_Error(p_strTitulo); });
}

// The quiet form: its handler is empty, so a failure gives p_vacio with no message and leaves the
// error code as it was. That matters for intError, whose reading must not replace the code it
// reports.
template <class R, class Cuerpo>
R clsValFecha::Callado(const char* p_strRutina, R p_vacio, Cuerpo&& p_cuerpo) const noexcept {
  return plataforma::Atrapar(kClase, p_strRutina, std::move(p_vacio), p_cuerpo, [] {});
}

// A routine without title ends quietly on a failure.
template <class Cuerpo>
void clsValFecha::Ejecutar(const char* p_strRutina, const char* p_strTitulo,
                           Cuerpo&& p_cuerpo) noexcept {
  plataforma::Ejecutar(kClase, p_strRutina, p_cuerpo, [&] {
    if (p_strTitulo) Tratar_Error(p_strTitulo);
  });
}

// Code 100 marks an unexpected failure, apart from 1 to 4 for a text that cannot be read and 10 to
// 16 for a date that does not pass Validar.
void clsValFecha::Tratar_Error(const char* p_strTitulo) const noexcept {
  plataforma::MostrarErrorEnCurso(p_strTitulo);
  estado_->intError(100);
}

// estado_ is built before the body runs because a failure in Iniciar_Propiedades would reach
// Tratar_Error, which writes to it.
clsValFecha::clsValFecha()
    : estado_(std::make_unique<interno::clsValidacion>()), strSeparadores_Validos_("/-.") {
  Iniciar_Propiedades();
}

// Defined here because unique_ptr can delete only a complete type, and clsValidacion is complete
// in this file through its include.
clsValFecha::~clsValFecha() = default;

// Depends on the format alone, not on the calendar: "45/13/2020" reads well, so this gives 45
// although booVal_Correcto is False. The other getters of parts follow the same rule.
int16_t clsValFecha::intDia() const {
  return Atrapar("Get_intDia", "Get_intDia", int16_t{0},
                 [&] { return booFmt_Correcto() ? dia_.intValor : int16_t{0}; });
}

// Takes the first character of the argument. Without one, or with a blank, it falls back to the
// separator that was typed, and to "/" when the text had none: "25-12-99" gives "-" and "251299"
// gives "/".
std::string clsValFecha::strSeparadorFormato(const OptSeparador& p_strSeparador) const {
  std::string separador;
  if (p_strSeparador) separador = plataforma::Left(plataforma::CStr(*p_strSeparador), 1);
  if (separador.empty() || separador == " ") separador = booHay_Separador_ ? strSeparador_ : "/";
  return separador;
}

std::string clsValFecha::strFechaS_ddmmaa(const OptSeparador& p_strSeparador) const {
  return Atrapar("Get_strFechaS_ddmmaa", "Get_strFechaS_ddmmaa", std::string(), [&] {
    if (!booFmt_Correcto()) return std::string();
    const std::string s = strSeparadorFormato(p_strSeparador);
    return strDia_dd() + s + strMes_mm() + s + strAno_aa();
  });
}

std::string clsValFecha::strFechaS_ddmmaaaa(const OptSeparador& p_strSeparador) const {
  return Atrapar("Get_strFechaS_ddmmaaaa", "Get_strFechaS_ddmmaaaa", std::string(), [&] {
    if (!booFmt_Correcto()) return std::string();
    const std::string s = strSeparadorFormato(p_strSeparador);
    return strDia_dd() + s + strMes_mm() + s + strAno_aaaa();
  });
}

std::string clsValFecha::strFechaS_aammdd(const OptSeparador& p_strSeparador) const {
  return Atrapar("Get_strFechaS_aammdd", "Get_strFechaS_aammdd", std::string(), [&] {
    if (!booFmt_Correcto()) return std::string();
    const std::string s = strSeparadorFormato(p_strSeparador);
    return strAno_aa() + s + strMes_mm() + s + strDia_dd();
  });
}

std::string clsValFecha::strFechaS_aaaammdd(const OptSeparador& p_strSeparador) const {
  return Atrapar("Get_strFechaS_aaaammdd", "Get_strFechaS_aaaammdd", std::string(), [&] {
    if (!booFmt_Correcto()) return std::string();
    const std::string s = strSeparadorFormato(p_strSeparador);
    return strAno_aaaa() + s + strMes_mm() + s + strDia_dd();
  });
}

std::string clsValFecha::strFecha_ddmmaa() const {
  return Atrapar("Get_strFecha_ddmmaa", "Get_strFecha_ddmmaa", std::string(), [&] {
    return booFmt_Correcto() ? strDia_dd() + strMes_mm() + strAno_aa() : std::string();
  });
}

std::string clsValFecha::strFecha_ddmmaaaa() const {
  return Atrapar("Get_strFecha_ddmmaaaa", "Get_strFecha_ddmmaaaa", std::string(), [&] {
    return booFmt_Correcto() ? strDia_dd() + strMes_mm() + strAno_aaaa() : std::string();
  });
}

// The layout follows the order the text was read in: "5/3/2021" gives "05032021" under
// tipffDDMMAAAA, and "2021/3/5" gives "20210305" under tipffaaaammdd.
std::string clsValFecha::strFecha() const {
  return Atrapar("Get_strFecha", "Get_strFecha", std::string(), [&] {
    if (!booFmt_Correcto()) return std::string();
    if (Formato_ == tipffDDMMAAAA) return strFecha_ddmmaaaa();
    if (Formato_ == tipffaaaammdd) return strFecha_aaaammdd();
    return std::string();
  });
}

// As strFecha, but with separators. No argument is passed on, so the typed one is reused:
// "5-3-2021" gives "05-03-2021".
std::string clsValFecha::strFechaS() const {
  return Atrapar("Get_strFechaS", "Get_strFechaS", std::string(), [&] {
    if (!booFmt_Correcto()) return std::string();
    if (Formato_ == tipffDDMMAAAA) return strFechaS_ddmmaaaa();
    if (Formato_ == tipffaaaammdd) return strFechaS_aaaammdd();
    return std::string();
  });
}

// Unlike its siblings it returns a Variant, left empty instead of "" when the format is wrong, and
// it shows nothing on a failure.
plataforma::Variant clsValFecha::strFecha_aammdd() const {
  return Callado("Get_strFecha_aammdd", plataforma::Variant(), [&] {
    if (!booFmt_Correcto()) return plataforma::Variant();
    return plataforma::Variant(strAno_aa() + strMes_mm() + strDia_dd());
  });
}

std::string clsValFecha::strFecha_aaaammdd() const {
  return Atrapar("Get_strFecha_aaaammdd", "Get_strFecha_aaaammdd", std::string(), [&] {
    return booFmt_Correcto() ? strAno_aaaa() + strMes_mm() + strDia_dd() : std::string();
  });
}

// Counts the digits as typed: 1 for "5/3/2021", although strDia_dd gives "05".
int16_t clsValFecha::intNum_Digitos_Dia() const {
  return Atrapar("Get_intNum_Digitos_Dia", "Get_intNum_Digitos_Dia", int16_t{0},
                 [&] { return booFmt_Correcto() ? dia_.intDigitos : int16_t{0}; });
}

int16_t clsValFecha::intNum_Digitos_Mes() const {
  return Atrapar("Get_intNum_Digitos_Mes", "Get_intNum_Digitos_Mes", int16_t{0},
                 [&] { return booFmt_Correcto() ? mes_.intDigitos : int16_t{0}; });
}

int16_t clsValFecha::intNum_Digitos_Ano() const {
  return Atrapar("Get_intNum_Digitos_Ano", "Get_intNum_Digitos_Ano", int16_t{0},
                 [&] { return booFmt_Correcto() ? ano_.intDigitos : int16_t{0}; });
}

int16_t clsValFecha::intMes() const {
  return Atrapar("Get_intMes", "Get_intMes", int16_t{0},
                 [&] { return booFmt_Correcto() ? mes_.intValor : int16_t{0}; });
}

// The year as typed, without its century: "99" gives 99. intAno_con_siglo gives the completed
// year.
int16_t clsValFecha::intAno() const {
  return Atrapar("Get_intAno", "Get_intAno", int16_t{0},
                 [&] { return booFmt_Correcto() ? ano_.intValor : int16_t{0}; });
}

int16_t clsValFecha::intAno_con_siglo() const {
  return Atrapar("Get_intAno_con_siglo", "Get_intAno_con_Siglo", int16_t{0},
                 [&] { return booFmt_Correcto() ? intAno_con_siglo_ : int16_t{0}; });
}

void clsValFecha::strSeparadores_Validos(const std::string& p_strSeparadores) {
  Ejecutar("Let_strSeparadores_Validos", "Let_strSeparadores_Validos", [&] {
    // An equal list changes nothing, so the stored text is not read again.
    if (p_strSeparadores == strSeparadores_Validos_) return;
    strSeparadores_Validos_ = p_strSeparadores;
    CambiarAjuste();
  });
}

void clsValFecha::Formato(tipFormatoFecha p_Formato) {
  Ejecutar("Let_Formato", "Let_Formato", [&] {
    if (p_Formato == Formato_) return;
    Formato_ = p_Formato;
    // The same text can change its verdict here. "25/12/1999" read year first takes 25, 12 and 19,
    // and the "99" left over gives error 4.
    CambiarAjuste();
  });
}

std::string clsValFecha::strSeparadores_Validos() const {
  return Atrapar("Get_strSeparadores_Validos", "Get_strSeparadores_Validos", std::string(),
                 [&] { return strSeparadores_Validos_; });
}

tipFormatoFecha clsValFecha::Formato() const {
  return Atrapar("Get_Formato", "Get_Formato", tipffDDMMAAAA, [&] { return Formato_; });
}

int16_t clsValFecha::intAno_Menor_Valido() const {
  return Atrapar("Get_intAno_Menor_Valido", "Get_intAno_Menor_Valido", int16_t{0},
                 [&] { return intAno_Menor_Valido_; });
}

int16_t clsValFecha::intAno_Mayor_Valido() const {
  return Atrapar("Get_intAno_Mayor_Valido", "Get_intAno_Mayor_Valido", int16_t{0},
                 [&] { return intAno_Mayor_Valido_; });
}

void clsValFecha::intAno_Mayor_Valido(int16_t p_intAno) {
  Ejecutar("Let_intAno_Mayor_Valido", "Let_intAno_Mayor_Valido", [&] {
    // A year out of range, or not above the lower limit, is ignored without an error. To move both
    // limits past the present upper one, set the upper limit first.
    if (p_intAno < kAnoMinimo || p_intAno > kAnoMaximo || p_intAno <= intAno_Menor_Valido_) return;
    if (p_intAno == intAno_Mayor_Valido_) return;
    intAno_Mayor_Valido_ = p_intAno;
    CambiarAjuste();
  });
}

void clsValFecha::intAno_Menor_Valido(int16_t p_intAno) {
  Ejecutar("Let_intAno_Menor_Valido", "Let_intAno_Menor_Valido", [&] {
    // The mirror rule: the lower limit must stay below the upper one. To move both under the
    // present lower limit, set the lower one first.
    if (p_intAno < kAnoMinimo || p_intAno > kAnoMaximo || p_intAno >= intAno_Mayor_Valido_) return;
    if (p_intAno == intAno_Menor_Valido_) return;
    intAno_Menor_Valido_ = p_intAno;
    CambiarAjuste();
  });
}

std::string clsValFecha::strDia() const {
  return Atrapar("Get_strDia", "Get_strDia", std::string(),
                 [&] { return booFmt_Correcto() ? dia_.strDigitos : std::string(); });
}

bool clsValFecha::booFmt_Correcto() const {
  return Atrapar("Get_booFmt_Correcto", "Get_booFmt_Correcto", false,
                 [&] { return estado_->booFormato_Correcto(); });
}

// Can be False while booFmt_Correcto is True: "31/02/2020" is well written but is no date.
bool clsValFecha::booVal_Correcto() const {
  return Atrapar("Get_booVal_Correcto", "Get_booVal_Correcto", false,
                 [&] { return estado_->booValor_Correcto(); });
}

bool clsValFecha::booHay_Separador() const {
  return Atrapar("Get_booHay_Separador", "Get_booHay_Separador", false,
                 [&] { return booFmt_Correcto() && booHay_Separador_; });
}

std::string clsValFecha::strMes() const {
  return Atrapar("Get_strMes", "Get_strMes", std::string(),
                 [&] { return booFmt_Correcto() ? mes_.strDigitos : std::string(); });
}

// Gives "0", the starting value, when the text was read well but had no separator.
std::string clsValFecha::strSeparador() const {
  return Atrapar("Get_strSeparador", "Get_strSeparador", std::string(),
                 [&] { return booFmt_Correcto() ? strSeparador_ : std::string(); });
}

std::string clsValFecha::strAno() const {
  return Atrapar("Get_strAno", "Get_strAno", std::string(),
                 [&] { return booFmt_Correcto() ? ano_.strDigitos : std::string(); });
}

std::string clsValFecha::strMes_mm() const {
  return Atrapar("Get_strMes_mm", "Get_strMes_mm", std::string(), [&] {
    return booFmt_Correcto() ? strDosDigitos(mes_.strDigitos, mes_.intDigitos) : std::string();
  });
}

std::string clsValFecha::strDia_dd() const {
  return Atrapar("Get_strDia_dd", "Get_strDia_dd", std::string(), [&] {
    return booFmt_Correcto() ? strDosDigitos(dia_.strDigitos, dia_.intDigitos) : std::string();
  });
}

// The same text as strAno_con_Siglo, but quiet on a failure.
std::string clsValFecha::strAno_aaaa() const {
  return Callado("Get_strAno_aaaa", std::string(),
                 [&] { return booFmt_Correcto() ? strAno_con_Siglo_ : std::string(); });
}

// Cut from the completed year, so it has two digits whatever was typed: "5" becomes "2005" and
// gives "05".
std::string clsValFecha::strAno_aa() const {
  return Callado("Get_strAno_aa", std::string(), [&] {
    return booFmt_Correcto() ? plataforma::Right(strAno_con_Siglo_, 2) : std::string();
  });
}

std::string clsValFecha::strAno_con_Siglo() const {
  return Atrapar("Get_strAno_con_Siglo", "Get_strAno_con_Siglo", std::string(),
                 [&] { return booFmt_Correcto() ? strAno_con_Siglo_ : std::string(); });
}

void clsValFecha::strValor(const std::string& p_strValor) {
  Ejecutar("Let_strValor", "Let_strValor", [&] {
    estado_->strValor(p_strValor);
    if (estado_->booValor_Cambiado() && estado_->booValor_Iniciado()) {
      // Must come before Analizar, because LeerCampo appends to the fields and would otherwise add
      // the new digits to those of the former text.
      Iniciar_Propiedades();
      Analizar();
      estado_->booValor_Cambiado(false);
    }
  });
}

std::string clsValFecha::strValor() const {
  return Callado("Get_strValor", std::string(), [&] { return estado_->strValor(); });
}

int16_t clsValFecha::intError() const {
  return Callado("Get_intError", int16_t{0}, [&] { return estado_->intError(); });
}

// A changed setting reads an assigned text again under the new setting.
void clsValFecha::CambiarAjuste() {
  if (!estado_->booValor_Iniciado()) return;
  // Raised by hand because the text is the same one; strValor analyses only when this flag is up.
  estado_->booValor_Cambiado(true);
  strValor(estado_->strValor());
}

void clsValFecha::Analizar() {
  Ejecutar("Analizar", "[ValFecha]Analizar", [&] {
    // Positions count from 1 and each field moves this one on: in "25/12/1999" the day leaves it
    // at 4, the month at 7 and the year at 11.
    int16_t posicion = 1;
    bool leidos = false;
    if (Formato_ == tipffDDMMAAAA) {
      // The chain stops at the first field that fails, so the error code names that field and the
      // later ones stay empty.
      leidos = Analizar_Dia(posicion, Lugar::Primero) && Analizar_Mes(posicion) &&
               Analizar_Ano(posicion, Lugar::Ultimo);
    } else if (Formato_ == tipffaaaammdd) {
      leidos = Analizar_Ano(posicion, Lugar::Primero) && Analizar_Mes(posicion) &&
               Analizar_Dia(posicion, Lugar::Ultimo);
    }
    if (!leidos) return;
    // Only surplus digits get this far, as in "25/12/19995". Any other character after the last
    // field already made LeerCampo fail with that field's own code.
    if (!plataforma::Mid(estado_->strValor(), posicion, 1).empty()) {
      estado_->intError(4);
      return;
    }
    estado_->booFormato_Correcto(true);
    // Must precede Validar, which compares the completed year with the limits and uses it for leap
    // years.
    Asignar_Siglo_Ano();
    Validar();
  });
}

// The three field readers share one shape: a text that does not fit gives the field's own code (1
// day, 2 month, 3 year), while an exception goes to Tratar_Error and gives 100. p_lugar tells
// LeerCampo which separator rule applies.
bool clsValFecha::Analizar_Dia(int16_t& p_intPosicion, Lugar p_lugar) {
  return plataforma::Atrapar(
      kClase, "Analizar_Dia", false,
      [&] {
        if (LeerCampo(p_intPosicion, 2, p_lugar, dia_)) return true;
        booError_Campo_ = true;
        estado_->intError(1);
        return false;
      },
      [&] { Tratar_Error("[ValFecha]Analizar_Dia"); });
}

bool clsValFecha::Analizar_Mes(int16_t& p_intPosicion) {
  return plataforma::Atrapar(
      kClase, "Analizar_Mes", false,
      [&] {
        if (LeerCampo(p_intPosicion, 2, Lugar::Mes, mes_)) return true;
        booError_Campo_ = true;
        estado_->intError(2);
        return false;
      },
      [&] { Tratar_Error("[ValFecha]Analizar_Mes"); });
}

bool clsValFecha::Analizar_Ano(int16_t& p_intPosicion, Lugar p_lugar) {
  return plataforma::Atrapar(
      kClase, "Analizar_Ano", false,
      [&] {
        if (LeerCampo(p_intPosicion, 4, p_lugar, ano_)) return true;
        booError_Campo_ = true;
        estado_->intError(3);
        return false;
      },
      [&] { Tratar_Error("[ValFecha]Analizar_Ano"); });
}

// Reads one field from the position given and leaves the position after it
// (and after its separator, when one was accepted). A field full of digits
// ends where the next digit begins the next field.
bool clsValFecha::LeerCampo(int16_t& p_intPosicion, int16_t p_intMaxDigitos, Lugar p_lugar,
                            Campo& p_campo) {
  const std::string texto = estado_->strValor();
  for (;;) {
    const std::string c = plataforma::Mid(texto, p_intPosicion, 1);
    // The end of the text closes the field. In "25/12" the year starts here with no digits and
    // fails below, giving error 3.
    if (c.empty()) break;
    if (booEsDigito(c)) {
      // The digit is left unread for the next field. This is how a text without separators is
      // split: "25121999" gives 25, 12 and 1999.
      if (p_campo.intDigitos == p_intMaxDigitos) break;
      p_campo.strDigitos += c;
      ++p_campo.intDigitos;
      ++p_intPosicion;
      continue;
    }
    // Only the first field chooses the separator. With an empty list any character that is not a
    // digit will do.
    if (p_lugar == Lugar::Primero &&
        (strSeparadores_Validos_.empty() || plataforma::InStr(strSeparadores_Validos_, c) > 0)) {
      booHay_Separador_ = true;
      strSeparador_ = c;
      ++p_intPosicion;
      break;
    }
    // The second separator must repeat the first: "25/12-1999" fails in the month with error 2.
    // After a two-digit month it may be left out, so "25/121999" is read as 25, 12 and 1999.
    if (p_lugar == Lugar::Mes && booHay_Separador_ && c == strSeparador_) {
      ++p_intPosicion;
      break;
    }
    return false;
  }
  // Catches a separator with nothing before it: "/12/1999" has no day and gives error 1.
  if (p_campo.intDigitos == 0) return false;
  p_campo.intValor = intLeerDigitos(p_campo.strDigitos);
  return true;
}

// Two-digit years follow the platform's one century window, the rule that
// the runtime's date conversions follow as well.
void clsValFecha::Asignar_Siglo_Ano() {
  Ejecutar("Asignar_Siglo_Ano", "Asignar_Siglo_Ano", [&] {
    const int16_t ano = ano_.intValor;
    const std::string& digitos = ano_.strDigitos;
    // LeerCampo let through one to four digits, so the default case is a full year, kept as typed.
    switch (ano_.intDigitos) {
      case 1:
        intAno_con_siglo_ = static_cast<int16_t>(2000 + ano);
        strAno_con_Siglo_ = "200" + digitos;
        break;
      case 2: {
        const int32_t completo = plataforma::AnoDeDosCifras(ano);
        intAno_con_siglo_ = static_cast<int16_t>(completo);
        // Only the century comes from the window, and the typed digits follow it: 1999 / 100 gives
        // "19", then "99".
        strAno_con_Siglo_ = std::to_string(completo / 100) + digitos;
        break;
      }
      case 3:
        // Three digits lack only the thousands: "021" is 21, under 500, and becomes 2021; "987"
        // becomes 1987.
        intAno_con_siglo_ = static_cast<int16_t>((ano < 500 ? 2000 : 1000) + ano);
        strAno_con_Siglo_ = (ano < 500 ? "2" : "1") + digitos;
        break;
      default:
        intAno_con_siglo_ = ano;
        strAno_con_Siglo_ = digitos;
        break;
    }
  });
}

// Keeps the first fault found, so the order counts. The month is checked before it indexes
// kMeses31, which has entries 0 to 11 only. For "31/04/2021" entry 3 is "N" and the code is 14.
// With no title given, a failure in here shows nothing and stores no code.
void clsValFecha::Validar() {
  Ejecutar("Validar", nullptr, [&] {
    const int16_t dia = dia_.intValor;
    const int16_t mes = mes_.intValor;
    int16_t codigo = 0;
    if (dia == 0 || dia > 31) {
      codigo = 10;
    } else if (mes == 0 || mes > 12) {
      codigo = 11;
    } else if (intAno_con_siglo_ > intAno_Mayor_Valido_) {
      codigo = 12;
    } else if (intAno_con_siglo_ < intAno_Menor_Valido_) {
      codigo = 13;
    } else if (dia == 31 && kMeses31[mes - 1] != 'S') {
      codigo = 14;
    } else if (mes == 2 && dia > 29) {
      // Day 31 of February already got 14, so this is reached by day 30 alone.
      codigo = 15;
    } else if (mes == 2 && dia == 29 && !booEsBisiesto(intAno_con_siglo_)) {
      codigo = 16;
    }
    if (codigo != 0) {
      estado_->intError(codigo);
    } else {
      // The one place that accepts the date, reached when no check has set a code.
      estado_->booValor_Correcto(true);
    }
  });
}

// A century year is a leap year when its century divides by 4: 2000 gives 20 and is one, 1900
// gives 19 and is not. Other years need only divide by 4, and year 0 counts as common.
bool clsValFecha::booEsBisiesto(int32_t p_intAno) {
  if (p_intAno == 0) return false;
  if (p_intAno % 100 != 0) return p_intAno % 4 == 0;
  return (p_intAno / 100) % 4 == 0;
}

// Clears what the last reading produced. The text, the error code and the verdicts live in estado_
// and are not touched here.
void clsValFecha::Iniciar_Propiedades() {
  Ejecutar("Iniciar_Propiedades", "Iniciar_Propiedades", [&] {
    dia_ = Campo();
    mes_ = Campo();
    ano_ = Campo();
    booHay_Separador_ = false;
    // LeerCampo takes digits into the field before it looks for separators, so "0" can never be a
    // typed separator. booHay_Separador_ is what tells whether there was one.
    strSeparador_ = "0";
    intAno_con_siglo_ = 0;
    strAno_con_Siglo_.clear();
    booError_Campo_ = false;
  });
}

}  // namespace QZBase
