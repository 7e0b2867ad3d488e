/*
 * Checks a fixed property number by working out its control letter and comparing it with the one
 * typed. Assigning strValor leads to Asignar_Valor, which clears the earlier result, lets Analizar
 * test the shape and work out the letter, and goes on to Validar only when the shape is right. The
 * text, the flags and the error code live in estado_; the type and the worked-out letter are held
 * by the class itself.
 */
#include "base/clsValNumFijo.h"

#include "base/FuncionesBasicas.h"
#include "base/interno/LectorCaracteres.h"
#include "base/interno/clsValidacion.h"
#include "plataforma/Atrapar.h"
#include "plataforma/Cadenas.h"
#include "plataforma/Conversiones.h"

namespace QZBase {
namespace {

constexpr const char* kClase = "clsValNumFijo";
// 23 letters addressed from 0, with Y for I and X for O.
constexpr const char* kLetrasControl = "ABCDEFGHYJKLMNXPQRSTUVW";
constexpr int32_t kDigitos = 7;

using interno::booEsDigito;

void Nada() noexcept {}

}  // namespace

// R is deduced from p_vacio, the value given on failure, which is why a getter passes int16_t{0}
// and not a plain 0.
template <class R, class Cuerpo>
R clsValNumFijo::Callado(const char* p_strRutina, R p_vacio, Cuerpo&& p_cuerpo) const noexcept {
  return plataforma::Atrapar(kClase, p_strRutina, std::move(p_vacio), p_cuerpo, Nada);
}

clsValNumFijo::clsValNumFijo() : estado_(std::make_unique<interno::clsValidacion>()) {
  Limpiar_Resultado();
}

// Defined here because the header only forward-declares clsValidacion, and unique_ptr needs the
// complete type to delete it.
clsValNumFijo::~clsValNumFijo() = default;

int16_t clsValNumFijo::intError() const {
  return Callado("Get_intError", int16_t{0}, [&] { return estado_->intError(); });
}

std::string clsValNumFijo::strValor() const {
  return Callado("Get_strValor", std::string(), [&] { return estado_->strValor(); });
}

bool clsValNumFijo::booValCorrecto() const {
  return Callado("Get_booValCorrecto", false, [&] { return estado_->booValor_Correcto(); });
}

bool clsValNumFijo::booAutoFormato() const {
  return Callado("Get_booAutoFormato", false, [&] { return booAutoFormato_; });
}

void clsValNumFijo::booAutoFormato(bool p_booAutoFormato) {
  plataforma::Ejecutar(
      kClase, "Let_booAutoFormato", [&] { booAutoFormato_ = p_booAutoFormato; }, Nada);
}

bool clsValNumFijo::booFmtCorrecto() const {
  return Callado("Get_booFmtCorrecto", false, [&] { return estado_->booFormato_Correcto(); });
}

// Gives the letter worked out from the digits, not the one typed: 1234567A has the right shape and
// gives E.
std::string clsValNumFijo::strLetraControl() const {
  return Callado("Get_strLetraControl", std::string(),
                 [&] { return booFmtCorrecto() ? strLetraControl_ : std::string(); });
}

void clsValNumFijo::strValor(const std::string& p_strValor) {
  plataforma::Ejecutar(
      kClase, "Let_strValor", [&] { Asignar_Valor(p_strValor); }, Nada);
}

// Unlike strLetraControl, this does not look at the format flag; it gives whatever strTipo_ holds.
plataforma::Variant clsValNumFijo::strTipo() const {
  return Callado("Get_strTipo", plataforma::Variant(std::string()),
                 [&] { return plataforma::Variant(strTipo_); });
}

void clsValNumFijo::Asignar_Valor(const std::string& p_strValor) {
  plataforma::Ejecutar(
      kClase, "Asignar_Valor",
      [&] {
        std::string valor = plataforma::UCase(plataforma::Trim(p_strValor));
        if (booAutoFormato_) valor = strAutoFormato(valor);
        estado_->strValor(valor);
        if (estado_->booValor_Cambiado() && estado_->booValor_Iniciado()) {
          // Has to come first: Analizar sets the type and the letter only when it succeeds, so a
          // wrong shape would otherwise keep the earlier ones.
          Limpiar_Resultado();
          if (Analizar()) Validar();
          estado_->booValor_Cambiado(false);
        }
      },
      Nada);
}

// Fills a text of 1 to 7 characters with zeros: a text of digits up to the
// seven digits without the letter, digits with their letter up to eight, and
// after a type letter up to nine.
std::string clsValNumFijo::strAutoFormato(const std::string& p_strValor) const {
  const int32_t longitud = plataforma::Len(p_strValor);
  if (longitud < 1 || longitud > kDigitos) return p_strValor;
  const bool primeroDigito = booEsDigito(plataforma::Left(p_strValor, 1));
  const bool ultimoDigito = booEsDigito(plataforma::Right(p_strValor, 1));
  // Digits alone still lack their letter after filling: 123 becomes 0000123, which Analizar turns
  // down with code 2.
  if (primeroDigito && ultimoDigito)
    return plataforma::String(kDigitos - longitud, "0") + p_strValor;
  // 123E becomes 0000123E; below, U123E becomes U0000123E, with the zeros behind the type.
  if (primeroDigito) return plataforma::String(kDigitos + 1 - longitud, "0") + p_strValor;
  return plataforma::Left(p_strValor, 1) + plataforma::String(kDigitos + 2 - longitud, "0") +
         plataforma::Mid(p_strValor, 2);
}

// The control letter comes from the seven digits behind the prefix 1048:
// the sums of the digits at odd and at even places, written with two digits
// each and joined, read as a number modulo 23.
bool clsValNumFijo::Analizar() {
  return plataforma::Atrapar(
      kClase, "Analizar", false,
      [&] {
        const std::string valor = estado_->strValor();
        const std::string primero = plataforma::Left(valor, 1);
        // Positions count from 1. A first character that is not a digit is taken as the type and
        // moves the digits to position 2.
        const int32_t desde = booEsDigito(primero) ? 1 : 2;
        const int32_t resto = plataforma::Len(valor) - desde + 1;
        if (resto != kDigitos + 1) {
          // Code 1 is a text too long, code 2 one too short, not counting the type.
          estado_->intError(resto > kDigitos + 1 ? 1 : 2);
          return false;
        }
        const std::string digitos = "1048" + plataforma::Mid(valor, desde, kDigitos);
        int32_t sumaImpares = 0;
        int32_t sumaPares = 0;
        // For 1234567 the text is 10481234567: the odd places add 1+4+1+3+5+7 = 21 and the even
        // ones 0+8+2+4+6 = 20.
        for (int32_t i = 1; i <= plataforma::Len(digitos); ++i) {
          const std::string c = plataforma::Mid(digitos, i, 1);
          if (!booEsDigito(c)) {
            estado_->intError(5);
            return false;
          }
          (i % 2 == 1 ? sumaImpares : sumaPares) += c[0] - '0';
        }
        // The sums 21 and 20 join as 2120. They reach at most 41 and 35, so two digits are enough,
        // and a sum of 8 needs its leading zero.
        const std::string unidos =
            FuncionesBasicas::strAlinNumeroDer(std::to_string(sumaImpares), 2, "0") +
            FuncionesBasicas::strAlinNumeroDer(std::to_string(sumaPares), 2, "0");
        const int32_t numero = static_cast<int32_t>(plataforma::Val(unidos));
        // 2120 modulo 23 is 4; Mid counts from 1, so position 5 gives E.
        strLetraControl_ = plataforma::Mid(kLetrasControl, numero % 23 + 1, 1);
        strTipo_ = desde == 2 ? primero : std::string();
        estado_->booFormato_Correcto(true);
        return true;
      },
      Nada);
}

bool clsValNumFijo::Validar() {
  return plataforma::Atrapar(
      kClase, "Validar", false,
      [&] {
        if (!estado_->booValor_Iniciado() || !booFmtCorrecto()) return false;
        // A wrong letter sets no error code: the format stays right and only the value flag tells.
        if (strLetraControl_ == plataforma::Right(estado_->strValor(), 1))
          estado_->booValor_Correcto(true);
        return estado_->booValor_Correcto();
      },
      Nada);
}

void clsValNumFijo::Limpiar_Resultado() {
  strTipo_.clear();
  strLetraControl_.clear();
}

}  // namespace QZBase
