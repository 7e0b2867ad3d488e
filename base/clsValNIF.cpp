/*
 * Checks Spanish tax numbers of persons (NIF) and of entities (CIF) and tells which kind a text
 * is. A value setter passes its text to Asignar_Valor, which normalises it and stores it in
 * estado_. Analizar then recognises the kind and works out the expected control characters, and
 * Validar compares them with the last character typed. The getters calculate nothing new: they
 * combine the flags in estado_ with the person and entity flags, the control characters and the
 * type marks of the last analysis, so a value has to be assigned first. A failure during analysis
 * leaves a code in estado_, while a getter answers with an empty result.
 */
#include "base/clsValNIF.h"

#include <limits>

#include "base/interno/LectorCaracteres.h"
#include "base/interno/clsValidacion.h"
#include "plataforma/Atrapar.h"
#include "plataforma/Cadenas.h"

namespace QZBase {
namespace {

constexpr const char* kClase = "clsValNIF";
// No kind imposed: the text is tried as a person first and, if that fails, as an entity.
constexpr int16_t kSinTipo = 0;
constexpr int16_t kPersona = 1;
constexpr int16_t kEntidad = 2;
constexpr int32_t kLongitud = 9;
// Must be at least as long as the longest list in strLetrasTipo, which has 13 letters, because
// each letter's position there is also its place in the marks.
constexpr int32_t kLongitudMarcas = 15;
// Control letters of persons by remainder; remainder 0 takes the last one.
constexpr const char* kLetrasNif = "RWAGMYFPDXBNJZSQVHLCKET";
// Control letters of entities by control value 0 to 9.
constexpr const char* kLetrasCif = "JABCDEFGHI";
constexpr int16_t kCodigoInternoSinNumero = 100;

using interno::booEsDigito;

// Needs a text already accepted by booEsDigito: an empty text or a letter would give a meaningless
// number.
int32_t intDigito(const std::string& c) { return c[0] - '0'; }

}  // namespace

// Common wrapper of the getters: p_vacio is the result to fall back on, and the handler does
// nothing, so a failed read neither shows a message nor changes the error code.
template <class R, class Cuerpo>
R clsValNIF::Callado(const char* p_strRutina, R p_vacio, Cuerpo&& p_cuerpo) const noexcept {
  return plataforma::Atrapar(kClase, p_strRutina, std::move(p_vacio), p_cuerpo, [] {});
}

// Unlike the other validators, the code left is the failure's own number.
void clsValNIF::Tratar_Error(const char* p_strTitulo) noexcept {
  const int32_t numero = plataforma::MostrarErrorEnCurso(p_strTitulo).Number();
  // The error code is 16 bits wide, so the number is checked before it is narrowed: 13 is kept,
  // whereas 70000 would be cut to another value and is replaced by 100.
  const bool cabe = numero >= std::numeric_limits<int16_t>::min() &&
                    numero <= std::numeric_limits<int16_t>::max();
  estado_->intError(cabe ? static_cast<int16_t>(numero) : kCodigoInternoSinNumero);
}

clsValNIF::clsValNIF() : estado_(std::make_unique<interno::clsValidacion>()) {
  Limpiar_Resultado();
}

// Defaulted here, where clsValidacion is a complete type, which a std::unique_ptr needs in order
// to delete its object.
clsValNIF::~clsValNIF() = default;

// The "0" is not a letter of the text: AnalizarComoNif uses it as the type of every number that
// begins with a digit.
bool clsValNIF::booPFNormal() const {
  return Callado("Get_booPFNormal", false, [&] { return booEsTipo("PF", "0"); });
}
bool clsValNIF::booPFMenorDeEdad() const {
  return Callado("Get_booPFMenorDeEdad", false, [&] { return booEsTipo("PF", "K"); });
}
bool clsValNIF::booPFResidenteEnExtranjero() const {
  return Callado("Get_booPFResidenteEnExtranjero", false, [&] { return booEsTipo("PF", "L"); });
}
// Also true for texts beginning with Y or Z, because strTipoEquivalente turns both into X before
// the mark is set.
bool clsValNIF::booPFExtranjeroConNie() const {
  return Callado("Get_booPFExtranjeroConNie", false, [&] { return booEsTipo("PF", "X"); });
}
bool clsValNIF::booPFExtranjeroConNieNoResidente() const {
  return Callado("Get_booPFExtranjeroConNieNoResidente", false,
                 [&] { return booEsTipo("PF", "M"); });
}
bool clsValNIF::booPFExtranjeroSinNie() const {
  return Callado("Get_booPFExtranjeroSinNie", false, [&] { return booEsTipo("PF", "T"); });
}
bool clsValNIF::booPFProvisionalQrt() const {
  return Callado("Get_booPFProvisionalQrt", false, [&] { return booEsTipo("PF", "W"); });
}
bool clsValNIF::booPJSociedadAnonima() const {
  return Callado("Get_booPJSociedadAnonima", false, [&] { return booEsTipo("PJ", "A"); });
}
bool clsValNIF::booPJSociedadLimitada() const {
  return Callado("Get_booPJSociedadLimitada", false, [&] { return booEsTipo("PJ", "B"); });
}
// Also true for J, marked as C. In the same way, U answers as E and both R and V answer as G in
// the getters of those letters.
bool clsValNIF::booPJSociedadColectiva() const {
  return Callado("Get_booPJSociedadColectiva", false, [&] { return booEsTipo("PJ", "C"); });
}
bool clsValNIF::booPJSociedadComanditaria() const {
  return Callado("Get_booPJSociedadComanditaria", false, [&] { return booEsTipo("PJ", "D"); });
}
bool clsValNIF::booPJComunidadDeBienes() const {
  return Callado("Get_booPJComunidadDeBienes", false, [&] { return booEsTipo("PJ", "E"); });
}
bool clsValNIF::booPJSociedadCooperativa() const {
  return Callado("Get_booPJSociedadCooperativa", false, [&] { return booEsTipo("PJ", "F"); });
}
bool clsValNIF::booPJAsociacion() const {
  return Callado("Get_booPJAsociacion", false, [&] { return booEsTipo("PJ", "G"); });
}
bool clsValNIF::booPJComunidadDePropietarios() const {
  return Callado("Get_booPJComunidadDePropietarios", false, [&] { return booEsTipo("PJ", "H"); });
}
bool clsValNIF::booPJEntidadNoResidente() const {
  return Callado("Get_booPJEntidadNoResidente", false, [&] { return booEsTipo("PJ", "N"); });
}
bool clsValNIF::booPJCorporacionLocal() const {
  return Callado("Get_booPJCorporacionLocal", false, [&] { return booEsTipo("PJ", "P"); });
}
bool clsValNIF::booPJOrganismoAutonomo() const {
  return Callado("Get_booPJOrganismoAutonomo", false, [&] { return booEsTipo("PJ", "Q"); });
}
bool clsValNIF::booPJOrganoDeLaAdministracion() const {
  return Callado("Get_booPJOrganoDeLaAdministracion", false, [&] { return booEsTipo("PJ", "S"); });
}
// Groups the letters P, Q and S. Validar relies on it to refuse a control digit, so adding a
// letter here also changes which numbers are valid.
bool clsValNIF::booPJOrganismoEstatalLocal() const {
  return Callado("Get_booPJOrganismoEstatalLocal", false, [&] {
    return booPJCorporacionLocal() || booPJOrganismoAutonomo() || booPJOrganoDeLaAdministracion();
  });
}
// For a text assigned through strValor this is true only when the person check failed and the
// entity check passed; strValorCIF reads a W as an entity directly.
bool clsValNIF::booPJProvisionalQrt() const {
  return Callado("Get_booPJProvisionalQrt", false, [&] { return booEsTipo("PJ", "W"); });
}

bool clsValNIF::booDesconocido() const {
  return Callado("Get_booDesconocido", false, [&] { return booDesconocido_; });
}

void clsValNIF::booDesconocido(bool p_booDesconocido) {
  plataforma::Ejecutar(
      kClase, "Let_booDesconocido",
      [&] {
        if (p_booDesconocido == booDesconocido_) return;
        booDesconocido_ = p_booDesconocido;
        if (!estado_->booValor_Iniciado()) return;
        // The text held is the same, so the changed flag is raised by hand; without it
        // Asignar_Valor would skip the analysis and keep results obtained under the old setting.
        estado_->booValor_Cambiado(true);
        // The text goes through the whole assignment again, so one stored as typed while unknown
        // numbers were accepted can now be filled with zeros.
        Asignar_Valor(estado_->strValor());
      },
      [] {});
}

int16_t clsValNIF::intError() const {
  return Callado("Get_intError", int16_t{0}, [&] { return estado_->intError(); });
}

std::string clsValNIF::strValor() const {
  return Callado("Get_strValor", std::string(), [&] { return estado_->strValor(); });
}

bool clsValNIF::booVal_Correcto() const {
  return Callado("Get_booVal_Correcto", false, [&] { return estado_->booValor_Correcto(); });
}

bool clsValNIF::booAutoFormato() const {
  return Callado("Get_booAutoFormato", false, [&] { return booAutoFormato_; });
}

// Takes effect from the next assignment on; unlike booDesconocido, it does not analyse the held
// text again.
void clsValNIF::booAutoFormato(bool p_booAutoFormato) {
  plataforma::Ejecutar(
      kClase, "Let_booAutoFormato", [&] { booAutoFormato_ = p_booAutoFormato; }, [] {});
}

bool clsValNIF::booFmt_Correcto() const {
  return Callado("Get_booFmt_Correcto", false, [&] { return estado_->booFormato_Correcto(); });
}

// With booDesconocido_ set, a text can have a right format and still be neither person nor entity,
// so the format flag alone does not tell the kind.
bool clsValNIF::booPJ() const {
  return Callado("Get_booPJ", false, [&] { return booFmt_Correcto() && booPJ_; });
}

// The expected letter, not the one typed, so it can be used to complete or correct a number whose
// last character is wrong.
std::string clsValNIF::strLetra_Control() const {
  return Callado("Get_strLetra_Control", std::string(),
                 [&] { return booFmt_Correcto() ? strLetra_Control_ : std::string(); });
}

// Empty for persons and for entities of type N, which have no control digit.
std::string clsValNIF::strDigito_Control() const {
  return Callado("Get_strDigito_Control", std::string(),
                 [&] { return booFmt_Correcto() ? strDigito_Control_ : std::string(); });
}

bool clsValNIF::booPF() const {
  return Callado("Get_booPF", false, [&] { return booFmt_Correcto() && booPF_; });
}

void clsValNIF::strValor(const std::string& p_strValor) {
  plataforma::Ejecutar(
      kClase, "Let_strValor", [&] { Asignar_Valor(p_strValor, kSinTipo); }, [] {});
}

void clsValNIF::strValorNIF(const std::string& p_strValor) {
  plataforma::Ejecutar(
      kClase, "Let_strValorNIF", [&] { Asignar_Valor(p_strValor, kPersona); }, [] {});
}

void clsValNIF::strValorCIF(const std::string& p_strValor) {
  plataforma::Ejecutar(
      kClase, "Let_strValorCIF", [&] { Asignar_Valor(p_strValor, kEntidad); }, [] {});
}

void clsValNIF::Asignar_Valor(const std::string& p_strValor, int16_t p_intTipo) {
  plataforma::Ejecutar(
      kClase, "Asignar_Valor",
      [&] {
        std::string valor = plataforma::UCase(plataforma::Trim(p_strValor));
        // When unknown numbers are accepted the text is not filled, so it is kept as typed apart
        // from blanks at the ends and capitals.
        if (!booDesconocido_ && booAutoFormato_) valor = strAutoFormato(valor);
        estado_->strValor(valor);
        // Without a change flagged by the state, the results of the previous analysis stand.
        if (estado_->booValor_Cambiado() && estado_->booValor_Iniciado()) {
          Limpiar_Resultado();
          if (Analizar(p_intTipo)) Validar(p_intTipo);
          // Has to follow Validar, since it acts only on a failed person check. The typed setters
          // skip it because the caller has already fixed the kind.
          if (p_intTipo == kSinTipo) LeerWComoEntidad();
          estado_->booValor_Cambiado(false);
        }
      },
      [&] { Tratar_Error("[ValNif] Asignar_Valor"); });
}

// Fills a text of 1 to 8 characters with zeros: a text of digits up to the
// eight digits of a number without its letter, a number with its letter up
// to nine, and after a type letter up to nine.
std::string clsValNIF::strAutoFormato(const std::string& p_strValor) const {
  const int32_t longitud = plataforma::Len(p_strValor);
  if (longitud < 1 || longitud > 8) return p_strValor;
  const bool primeroDigito = booEsDigito(plataforma::Left(p_strValor, 1));
  const bool ultimoDigito = booEsDigito(plataforma::Right(p_strValor, 1));
  // "1234" becomes "00001234", still one character short of a full number because the letter is
  // not worked out here.
  if (primeroDigito && ultimoDigito) return plataforma::String(8 - longitud, "0") + p_strValor;
  // "123Z" becomes "00000123Z".
  if (primeroDigito) return plataforma::String(kLongitud - longitud, "0") + p_strValor;
  // The zeros go behind the type letter: "X123L" becomes "X0000123L".
  return plataforma::Left(p_strValor, 1) + plataforma::String(kLongitud - longitud, "0") +
         plataforma::Mid(p_strValor, 2);
}

// Returns whether the shape is right. The format flag is only ever raised here, never lowered, so
// a caller that repeats the analysis has to lower it first.
bool clsValNIF::Analizar(int16_t p_intTipo) {
  return plataforma::Atrapar(
      kClase, "Analizar", false,
      [&] {
        if (!estado_->booValor_Iniciado()) return false;
        if (p_intTipo == kSinTipo || p_intTipo == kPersona) {
          if (AnalizarComoNif()) {
            estado_->booFormato_Correcto(true);
            booPF_ = true;
          }
        }
        // Skipped once the text has been read as a person. W is the only type letter both readings
        // accept, which is why LeerWComoEntidad exists. When both readings fail, the error code
        // set last is the entity one.
        if (!booPF_ && (p_intTipo == kSinTipo || p_intTipo == kEntidad)) {
          if (AnalizarComoCif()) {
            estado_->booFormato_Correcto(true);
            booPJ_ = true;
          }
        }
        // Accepts the shape of any text, but leaves booPF_ and booPJ_ as the readings set them.
        if (booDesconocido_) estado_->booFormato_Correcto(true);
        return estado_->booFormato_Correcto();
      },
      [&] { Tratar_Error("[ValNif] Analizar"); });
}

bool clsValNIF::Validar(int16_t p_intTipo) {
  return plataforma::Atrapar(
      kClase, "Validar", false,
      [&] {
        // Needs Analizar to have run on the same text, as it compares with the control characters
        // left there.
        if (!estado_->booValor_Iniciado() || !booFmt_Correcto()) return false;
        const std::string ultimo = plataforma::Right(estado_->strValor(), 1);
        if ((p_intTipo == kSinTipo || p_intTipo == kPersona) && booPF_ &&
            strLetra_Control_ == ultimo)
          estado_->booValor_Correcto(true);
        // An empty strDigito_Control_, as for type N, can never equal the last character, so only
        // the letter passes: N1234567D is right and N12345674 is not.
        if ((p_intTipo == kSinTipo || p_intTipo == kEntidad) && booPJ_) {
          // Local corporations, autonomous bodies and organs of the
          // administration take only the letter.
          if (strDigito_Control_ == ultimo && !booPJOrganismoEstatalLocal()) {
            estado_->booValor_Correcto(true);
          } else if (strLetra_Control_ == ultimo) {
            estado_->booValor_Correcto(true);
          }
        }
        if (booDesconocido_) estado_->booValor_Correcto(true);
        return estado_->booValor_Correcto();
      },
      [&] { Tratar_Error("[ValNif] Validar"); });
}

// Eight digits, or a type letter and seven digits, then the letter of the
// number modulo 23. The foreigners' letters Y and Z stand for the digits 1
// and 2 in front of the seven digits, as X stands for 0.
bool clsValNIF::AnalizarComoNif() {
  return plataforma::Atrapar(
      kClase, "AnalizarComoNif", false,
      [&] {
        const std::string valor = estado_->strValor();
        const int32_t longitud = plataforma::Len(valor);
        if (longitud != kLongitud) {
          // Code 1 is a text that is too long and code 2 one that is too short.
          estado_->intError(longitud > kLongitud ? 1 : 2);
          return false;
        }
        std::string tipo = plataforma::Left(valor, 1);
        // All leading digits share the type "0", the first entry of the person list.
        if (booEsDigito(tipo)) tipo = "0";
        if (intMarcarTipo("PF", tipo) == 0) {
          estado_->intError(4);
          return false;
        }
        // With a leading digit the number starts at position 1 and has eight digits; with a type
        // letter it starts at 2 and has seven.
        const int32_t desde = tipo == "0" ? 1 : 2;
        // Y1234567 is calculated as 11234567, whose remainder 10 gives the letter X. The letters
        // other than Y and Z add nothing to the number.
        int32_t numero = tipo == "Y" ? 1 : (tipo == "Z" ? 2 : 0);
        for (int32_t i = desde; i <= 8; ++i) {
          const std::string c = plataforma::Mid(valor, i, 1);
          if (!booEsDigito(c)) {
            estado_->intError(5);
            return false;
          }
          numero = numero * 10 + intDigito(c);
        }
        const int32_t resto = numero % 23;
        // Mid counts from 1, so the remainder is the position itself: 12345678 leaves 14, which is
        // Z. Remainder 0 has no position and takes the 23rd letter, T.
        strLetra_Control_ = plataforma::Mid(kLetrasNif, resto == 0 ? 23 : resto, 1);
        return true;
      },
      [&] { Tratar_Error("[ValNif] AnalizarComoNif"); });
}

// A type letter, seven digits and a control character: the digits at odd
// places count the digit sum of their double, those at even places their
// value; the control value completes the sum to a multiple of ten.
bool clsValNIF::AnalizarComoCif() {
  return plataforma::Atrapar(
      kClase, "AnalizarComoCif", false,
      [&] {
        const std::string valor = estado_->strValor();
        const int32_t longitud = plataforma::Len(valor);
        if (longitud != kLongitud) {
          estado_->intError(longitud > kLongitud ? 1 : 2);
          return false;
        }
        const std::string tipo = plataforma::Left(valor, 1);
        // A leading digit gets its own code, 3, apart from the 4 of a letter that is not an entity
        // type.
        if (booEsDigito(tipo)) {
          estado_->intError(3);
          return false;
        }
        if (intMarcarTipo("PJ", tipo) == 0) {
          estado_->intError(4);
          return false;
        }
        // For 1234567 the odd places give 2, 6, 1 and 5 and the even ones 2, 4 and 6: the sum is
        // 26 and the control value 4.
        int32_t suma = 0;
        for (int32_t i = 2; i <= 8; ++i) {
          const std::string c = plataforma::Mid(valor, i, 1);
          if (!booEsDigito(c)) {
            estado_->intError(5);
            return false;
          }
          const int32_t d = intDigito(c);
          // Position 2 holds the first digit, an odd place.
          suma += i % 2 == 0 ? (2 * d) / 10 + (2 * d) % 10 : d;
        }
        // The outer remainder turns the 10 obtained from a sum ending in 0 into a control value of
        // 0.
        const int32_t control = (10 - suma % 10) % 10;
        if (tipo != "N") strDigito_Control_ = std::to_string(control);
        // The list begins at value 0, hence the added 1: control value 4 takes the fifth letter,
        // D.
        strLetra_Control_ = plataforma::Mid(kLetrasCif, control + 1, 1);
        return true;
      },
      [&] { Tratar_Error("[ValNif] AnalizarComoCif"); });
}

// The order matters: intMarcarTipo and booEsTipo both use the position in these lists, so they
// must share them. An unknown kind gives an empty list, in which no letter is found.
std::string clsValNIF::strLetrasTipo(const std::string& p_strTipo) {
  if (p_strTipo == "PF") return "0KLXTMW";
  if (p_strTipo == "PJ") return "ABCDEFGHNPQSW";
  return "";
}

// Type letters in force that share the kind of an older letter: Y and Z are
// foreigners like X; J (civil partnerships) is read as C, U (temporary
// unions of companies) as E, R (religious bodies) and V (other entities) as G.
std::string clsValNIF::strTipoEquivalente(const std::string& p_strTipo,
                                          const std::string& p_strCaracter) {
  if (p_strTipo == "PF" && (p_strCaracter == "Y" || p_strCaracter == "Z")) return "X";
  if (p_strTipo == "PJ") {
    if (p_strCaracter == "J") return "C";
    if (p_strCaracter == "U") return "E";
    if (p_strCaracter == "R" || p_strCaracter == "V") return "G";
  }
  return p_strCaracter;
}

int16_t clsValNIF::intPosicionTipo(const std::string& p_strTipo, const std::string& p_strCaracter) {
  // An empty character is refused before the search, so it can never count as a type.
  if (p_strCaracter.empty()) return 0;
  return static_cast<int16_t>(plataforma::InStr(strLetrasTipo(p_strTipo), p_strCaracter));
}

// Returns 0 when the letter does not belong to the kind; the marks are blanked in that case too,
// so none from an earlier text remains.
int16_t clsValNIF::intMarcarTipo(const std::string& p_strTipo, const std::string& p_strCaracter) {
  const int16_t posicion = intPosicionTipo(p_strTipo, strTipoEquivalente(p_strTipo, p_strCaracter));
  strMarcasTipo_ = plataforma::Space(kLongitudMarcas);
  if (posicion > 0) {
    // Replaces one blank and keeps the length: a D among the entities leaves three blanks, the
    // mark and eleven blanks.
    strMarcasTipo_ = plataforma::Left(strMarcasTipo_, posicion - 1) + "X" +
                     plataforma::Mid(strMarcasTipo_, posicion + 1);
  }
  return posicion;
}

bool clsValNIF::booEsTipo(const std::string& p_strTipo, const std::string& p_strCaracter) const {
  const int16_t posicion = intPosicionTipo(p_strTipo, p_strCaracter);
  if (posicion <= 0 || plataforma::Mid(strMarcasTipo_, posicion, 1) != "X") return false;
  // Both kinds share the same marks, so a mark alone is ambiguous: position 4 is X for persons and
  // D for entities. The kind flag settles which list it belongs to.
  return (p_strTipo == "PF" && booPF()) || (p_strTipo == "PJ" && booPJ());
}

// W is the type letter both of this system's provisional person numbers and
// of permanent establishments of non-resident entities. A W text whose person
// check failed is read and checked as an entity; when that check fails too,
// the person reading stands as it was, so that callers that accept
// provisional numbers by their kind keep doing so.
void clsValNIF::LeerWComoEntidad() {
  // Leaves at once if unknown numbers are accepted, if the text is not a person or if its person
  // check passed: W1234567L stays a person, while W12345674 goes on to the entity reading.
  if (booDesconocido_ || !booPF_ || estado_->booValor_Correcto()) return;
  if (plataforma::Left(estado_->strValor(), 1) != "W") return;
  // A full copy, because the second reading can change the flags and the error code, and all of
  // them must come back if it fails.
  const interno::clsValidacion estado = *estado_;
  const std::string letra = strLetra_Control_;
  const std::string digito = strDigito_Control_;
  const std::string marcas = strMarcasTipo_;
  Limpiar_Resultado();
  // Limpiar_Resultado does not touch this flag, and a value of true left by the person reading
  // would make Analizar report a failed entity reading as right.
  estado_->booFormato_Correcto(false);
  if (Analizar(kEntidad) && Validar(kEntidad)) return;
  *estado_ = estado;
  // Fixed values suffice here, as the guard at the top ensures that the text had been read as a
  // person.
  booPF_ = true;
  booPJ_ = false;
  strLetra_Control_ = letra;
  strDigito_Control_ = digito;
  strMarcasTipo_ = marcas;
}

// Clears only the members of this class; the text, the flags and the error code in estado_ stay,
// and so do the type marks, which intMarcarTipo rewrites.
void clsValNIF::Limpiar_Resultado() {
  booPF_ = false;
  booPJ_ = false;
  strLetra_Control_.clear();
  strDigito_Control_.clear();
}

}  // namespace QZBase
