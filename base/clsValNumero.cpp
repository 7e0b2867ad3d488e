/*
 * Splits a number typed as text into sign, integer part, separator and decimal part, and works out
 * its value. Assigning strValor stores the text in estado_ and, if it changed, resets the parts
 * and runs Analizar, which fills them character by character and raises the format and value flags
 * only at the end. The getters of the parts look at the format flag first, so parts left half
 * filled by a bad text are not seen. Changing the accepted separators sends the held text through
 * the same path again.
 */
#include "base/clsValNumero.h"

#include "base/interno/Aritmetica.h"
#include "base/interno/LectorCaracteres.h"
#include "base/interno/clsValidacion.h"
#include "plataforma/Atrapar.h"
#include "plataforma/Cadenas.h"
#include "plataforma/Conversiones.h"

namespace QZBase {
namespace {

constexpr const char* kClase = "clsValNumero";
// Both characters mark decimals, neither groups thousands: 1.234 is read as one and 234
// thousandths.
constexpr const char* kSeparadoresPorDefecto = ".,";

// A leading blank counts as a sign too: " 5" is a positive number whose booTiene_Signo is True and
// whose strSigno is a blank.
bool booEsSigno(const std::string& c) { return c == "+" || c == "-" || c == " "; }

// The number that a text of digits spells; 0 for the empty text.
double dblLeerDigitos(const std::string& p_strDigitos) {
  return p_strDigitos.empty() ? 0.0 : plataforma::Val(p_strDigitos);
}

}  // namespace

using interno::booEsDigito;

// On failure the caller gets p_vacio, and Tratar_Error shows the box under p_strTitulo and sets
// the code.
template <class R, class Cuerpo>
R clsValNumero::Atrapar(const char* p_strRutina, const char* p_strTitulo, R p_vacio,
                        Cuerpo&& p_cuerpo) const noexcept {
  return plataforma::Atrapar(kClase, p_strRutina, std::move(p_vacio), p_cuerpo,
                             [&] { Tratar_Error(p_strTitulo); });
}

// For the getters that only read estado_: a failure gives p_vacio with no box and no code, so
// asking for intError does not itself replace the code.
template <class R, class Cuerpo>
R clsValNumero::Callado(const char* p_strRutina, R p_vacio, Cuerpo&& p_cuerpo) const noexcept {
  return plataforma::Atrapar(kClase, p_strRutina, std::move(p_vacio), p_cuerpo, [] {});
}

// The title serves both as the routine's name and as the heading of the box.
template <class Cuerpo>
void clsValNumero::Ejecutar(const char* p_strTitulo, Cuerpo&& p_cuerpo) noexcept {
  plataforma::Ejecutar(kClase, p_strTitulo, p_cuerpo, [&] { Tratar_Error(p_strTitulo); });
}

// Can be const and still set the code, because constness does not reach the object behind the
// unique_ptr. That lets the const getters report failures.
void clsValNumero::Tratar_Error(const char* p_strTitulo) const noexcept {
  plataforma::MostrarErrorEnCurso(p_strTitulo);
  estado_->intError(100);
}

clsValNumero::clsValNumero()
    : estado_(std::make_unique<interno::clsValidacion>()),
      strSeparadores_Decimales_Validos_(kSeparadoresPorDefecto) {
  // estado_ must already exist here, since a failure inside the reset writes its code there.
  Iniciar_Propiedades();
}

clsValNumero::~clsValNumero() = default;

// Works on the integer digits only, so sign, leading zeros and decimals are left out: -01234,5
// gives 1.234.
std::string clsValNumero::strEntero_con_miles(
    const std::optional<plataforma::Variant>& p_strSeparador_de_miles) const {
  return Atrapar("strEntero_con_miles", "[ValNumero]strEntero_con_miles", std::string(), [&] {
    if (!booFmt_Correcto()) return std::string();
    std::string separador = ".";
    if (p_strSeparador_de_miles)
      separador = plataforma::Left(plataforma::CStr(*p_strSeparador_de_miles), 1);
    const int32_t digitos = plataforma::Len(strValor_Entero_);
    std::string agrupado;
    for (int32_t i = 1; i <= digitos; ++i) {
      // A separator goes in where the digits still to write, this one included, are a multiple of
      // three. With 1234567 that is before the 2 (six left) and the 5 (three left), giving
      // 1.234.567. The test i > 1 keeps 123 from starting with a separator.
      if (i > 1 && (digitos - i + 1) % 3 == 0) agrupado += separador;
      agrupado += plataforma::Mid(strValor_Entero_, i, 1);
    }
    return agrupado;
  });
}

int16_t clsValNumero::intError() const {
  return Callado("Get_intError", int16_t{0}, [&] { return estado_->intError(); });
}

bool clsValNumero::booVal_Correcto() const {
  return Callado("Get_booVal_Correcto", false, [&] { return estado_->booValor_Correcto(); });
}

bool clsValNumero::booFmt_Correcto() const {
  return Callado("Get_booFmt_Correcto", false, [&] { return estado_->booFormato_Correcto(); });
}

std::string clsValNumero::strValor() const {
  return Callado("Get_strValor", std::string(), [&] { return estado_->strValor(); });
}

bool clsValNumero::booEs_Cero() const {
  return Atrapar("Get_booEs_Cero", "Get_booEs_Cero", false,
                 [&] { return booFmt_Correcto() && booEs_Cero_; });
}

bool clsValNumero::booEs_Decimal() const {
  return Atrapar("Get_booEs_Decimal", "Get_booEs_Decimal", false,
                 [&] { return booFmt_Correcto() && booEs_Decimal_; });
}

// A right number without decimals gives a blank, the reset value, while a wrong shape gives the
// empty text.
std::string clsValNumero::strSeparador_Decimal() const {
  return Atrapar("Get_strSeparador_Decimal", "Get_strSeparador_Decimal", std::string(),
                 [&] { return booFmt_Correcto() ? strSeparador_Decimal_ : std::string(); });
}

double clsValNumero::dblValor_Entero() const {
  return Atrapar("Get_dblValor_Entero", "Get_dblValor_Entero", 0.0,
                 [&] { return booFmt_Correcto() ? dblValor_Entero_ : 0.0; });
}

double clsValNumero::dblValor_Numerico() const {
  return Atrapar("Get_dblValor_Numerico", "Get_dblValor_Numerico", 0.0,
                 [&] { return booFmt_Correcto() ? dblValor_Numerico_ : 0.0; });
}

// Gives the decimal digits read as a whole number: 5 for 1,05, not 0.05. Divide by ten to the
// power of intNum_Decimales to get the fraction.
double clsValNumero::dblValor_Decimal() const {
  return Atrapar("Get_dblValor_Decimal", "Get_dblValor_Decimal", 0.0,
                 [&] { return booFmt_Correcto() ? dblValor_Decimal_ : 0.0; });
}

std::string clsValNumero::strValor_Entero() const {
  return Atrapar("Get_strValor_Entero", "Get_strValor_Entero", std::string(),
                 [&] { return booFmt_Correcto() ? strValor_Entero_ : std::string(); });
}

std::string clsValNumero::strValor_Decimal() const {
  return Atrapar("Get_strValor_Decimal", "Get_strValor_Decimal", std::string(), [&] {
    return booFmt_Correcto() && booEs_Decimal_ ? strValor_Decimal_ : std::string();
  });
}

// Leading zeros are not counted: 007 has one integer digit and two zeros on the left.
int16_t clsValNumero::intNum_Enteros() const {
  return Atrapar("Get_intNum_Enteros", "Get_intNum_Enteros", int16_t{0},
                 [&] { return booFmt_Correcto() ? intNum_Enteros_ : int16_t{0}; });
}

int16_t clsValNumero::intNum_Decimales() const {
  return Atrapar("Get_intNum_Decimales", "Get_intNum_Decimales", int16_t{0},
                 [&] { return booFmt_Correcto() ? intNum_Decimales_ : int16_t{0}; });
}

std::string clsValNumero::strSigno() const {
  return Atrapar("Get_strSigno", "Get_strSigno", std::string(),
                 [&] { return booFmt_Correcto() && booTiene_Signo_ ? strSigno_ : std::string(); });
}

// Follows the typed sign, not the value: -0 is negative and also booEs_Cero.
bool clsValNumero::booNegativo() const {
  return Atrapar("Get_booNegativo", "Get_booNegativo", false,
                 [&] { return booFmt_Correcto() && booNegativo_; });
}

bool clsValNumero::booPositivo() const {
  return Atrapar("Get_booPositivo", "Get_booPositivo", false,
                 [&] { return booFmt_Correcto() && booPositivo_; });
}

int16_t clsValNumero::intNum_Ceros_Izquierda() const {
  return Atrapar("Get_intNum_Ceros_Izquierda", "Get_intNum_Ceros_Izquierda", int16_t{0},
                 [&] { return booFmt_Correcto() ? intNum_Ceros_Izquierda_ : int16_t{0}; });
}

bool clsValNumero::booTiene_Signo() const {
  return Atrapar("Get_booTiene_Signo", "Get_booTiene_Signo", false,
                 [&] { return booFmt_Correcto() && booTiene_Signo_; });
}

void clsValNumero::strValor(const std::string& p_strValor) {
  Ejecutar("Let_strValor", [&] {
    estado_->strValor(p_strValor);
    if (estado_->booValor_Cambiado() && estado_->booValor_Iniciado()) {
      // Analizar appends to the texts and adds to the counts, so without this reset the new number
      // would run on from the last one.
      Iniciar_Propiedades();
      Analizar();
      // Reached after a bad text too, because Analizar returns normally when it sets a code.
      estado_->booValor_Cambiado(false);
    }
  });
}

void clsValNumero::strSeparadores_Decimales_Validos(const std::string& p_strSeparadores) {
  Ejecutar("Let_strSeparadores_Decimales_Validos", [&] {
    if (p_strSeparadores == strSeparadores_Decimales_Validos_) return;
    strSeparadores_Decimales_Validos_ = p_strSeparadores;
    if (estado_->booValor_Iniciado()) {
      // The text itself has not changed, so the flag is raised by hand; strValor analyses only
      // while it is up.
      estado_->booValor_Cambiado(true);
      strValor(estado_->strValor());
    }
  });
}

std::string clsValNumero::strSeparadores_Decimales_Validos() const {
  return Atrapar("Get_strSeparadores_Decimales_Validos", "Get_strSeparadores_Decimales_Validos",
                 std::string(), [&] { return strSeparadores_Decimales_Validos_; });
}

// Reads sign, integer digits, one separator and decimal digits in a single
// pass. Positions and counts are 16-bit, so a text read past position 32,767
// fails with an overflow, as does a part too long for a double.
void clsValNumero::Analizar() {
  Ejecutar("Analizar", [&] {
    const std::string texto = estado_->strValor();
    interno::LectorCaracteres lector(texto);
    int16_t posicion = 0;
    bool booEnDecimales = false;
    booPositivo_ = true;
    booNegativo_ = false;

    // Closes the integer part, at the separator or at the end of the text. When only zeros were
    // read, one of them becomes the integer digit: 000 gives "0" with two zeros on the left, and
    // 0,5 gives "0" with none. With no digit at all, as in -,5, the text stays empty and the value
    // is 0.
    auto cerrar_entero = [&] {
      if (intNum_Ceros_Izquierda_ > 0 && intNum_Enteros_ == 0) {
        strValor_Entero_ = "0";
        intNum_Enteros_ = 1;
        intNum_Ceros_Izquierda_ = interno::intSumar16(intNum_Ceros_Izquierda_, -1);
      }
      dblValor_Entero_ = dblLeerDigitos(strValor_Entero_);
    };

    while (!lector.booFin()) {
      posicion = interno::intSumar16(posicion, 1);
      const std::string c = lector.strSiguiente();
      // Only the first character may be a sign. A separator there is turned down with code 1, so
      // ,5 is wrong.
      if (posicion == 1 && !booEsDigito(c)) {
        if (!booEsSigno(c)) {
          estado_->intError(1);
          return;
        }
        booTiene_Signo_ = true;
        strSigno_ = c;
        if (c == "-") {
          booPositivo_ = false;
          booNegativo_ = true;
        }
      } else if (booEnDecimales) {
        // A second separator ends the reading as well: in 1.234,5 the point opens the decimals and
        // the comma gives code 3.
        if (!booEsDigito(c)) {
          estado_->intError(3);
          return;
        }
        strValor_Decimal_ += c;
        intNum_Decimales_ = interno::intSumar16(intNum_Decimales_, 1);
      } else if (booEsDigito(c)) {
        // A zero is a leading one only until another digit appears: 0070 counts two zeros and
        // keeps "70".
        if (c == "0" && intNum_Enteros_ == 0) {
          intNum_Ceros_Izquierda_ = interno::intSumar16(intNum_Ceros_Izquierda_, 1);
        } else {
          strValor_Entero_ += c;
          intNum_Enteros_ = interno::intSumar16(intNum_Enteros_, 1);
        }
      } else if (strSeparadores_Decimales_Validos_.empty() ||
                 plataforma::InStr(strSeparadores_Decimales_Validos_, c) > 0) {
        // The first separator found is the one kept for strSeparador_Decimal.
        booEs_Decimal_ = true;
        strSeparador_Decimal_ = c;
        booEnDecimales = true;
        cerrar_entero();
      } else {
        // Neither a digit nor an accepted separator, as the letter in 12a with the default
        // separators.
        estado_->intError(2);
        return;
      }
    }
    // Without a separator the loop has not closed the integer part.
    if (!booEnDecimales) cerrar_entero();

    dblValor_Decimal_ = dblLeerDigitos(strValor_Decimal_);
    booEs_Cero_ = dblValor_Entero_ == 0 && dblValor_Decimal_ == 0;
    // The count of decimals restores the zeros that the conversion drops: 1,05 is 1 + 5 / 100.
    dblValor_Numerico_ =
        dblValor_Entero_ + dblValor_Decimal_ / interno::dblPotencia10(intNum_Decimales_);
    // Only the whole value takes the sign: -12,5 gives -12.5, with 12 and 5 as its parts.
    if (booNegativo_) dblValor_Numerico_ = -dblValor_Numerico_;
    estado_->booFormato_Correcto(true);
    estado_->booValor_Correcto(true);
  });
}

// Resets the parts but not estado_, so the text, flags and code are untouched, nor the accepted
// separators, which outlast each reading.
void clsValNumero::Iniciar_Propiedades() {
  Ejecutar("Iniciar_Propiedades", [&] {
    booTiene_Signo_ = false;
    strSigno_ = " ";
    booPositivo_ = false;
    booNegativo_ = false;
    intNum_Ceros_Izquierda_ = 0;
    intNum_Enteros_ = 0;
    strValor_Entero_.clear();
    dblValor_Entero_ = 0;
    booEs_Decimal_ = false;
    strSeparador_Decimal_ = " ";
    intNum_Decimales_ = 0;
    strValor_Decimal_.clear();
    dblValor_Decimal_ = 0;
    booEs_Cero_ = false;
    dblValor_Numerico_ = 0;
  });
}

}  // namespace QZBase
