/*
 * Decides whether a VAT number has a form its country allows, using a table of lengths rather than
 * any check-digit sum. The setters store the texts as given; the check trims both, finds the
 * country's row and accepts the number at the first length that fits, so a country without a row
 * answers false. Each public call runs inside a trap that reports a failure under its own title
 * and returns a fallback.
 */
#include "base/ClsValNifIntra.h"

#include <initializer_list>

#include "base/interno/LectorCaracteres.h"
#include "plataforma/Atrapar.h"
#include "plataforma/Cadenas.h"

namespace QZBase {
namespace {

constexpr const char* kClase = "ClsValNifIntra";

// The length of the number for each country, and whether it holds only
// digits. Codes compare exactly.
struct Pais {
  const char* strCodigos[4];
  // Slots a row does not fill are zero here and null in the codes, and the loops over both arrays
  // depend on that to skip them.
  int16_t intLongitudes[3];
  bool booSoloDigitos;
};

constexpr Pais kPaises[] = {
    {{"DK", "FI", "LU"}, {8}, true},
    {{"IE"}, {8}, false},
    {{"AT"}, {9}, false},
    {{"DE", "BE", "EL", "PT"}, {9}, true},
    {{"FR"}, {11}, false},
    {{"IT"}, {11}, true},
    {{"NL"}, {12}, false},
    {{"SE"}, {12}, true},
    {{"GB"}, {12, 9, 5}, false},
};

// The result points into the static table, so it stays valid and must not be freed.
const Pais* BuscarPais(const std::string& p_strCodigo) {
  for (const Pais& pais : kPaises) {
    for (const char* codigo : pais.strCodigos) {
      if (codigo && p_strCodigo == codigo) return &pais;
    }
  }
  return nullptr;
}

// Shows the description alone under the routine's title.
auto Informar(const char* p_strTitulo) {
  // Only the pointer is captured, so the title must outlive the handler; the string literals
  // passed here do.
  return [p_strTitulo]() noexcept { plataforma::MostrarDescripcionEnCurso(p_strTitulo); };
}

}  // namespace

bool ClsValNifIntra::booValidarNifIntracomunitario() const {
  return plataforma::Atrapar(
      kClase, "booValidarNifIntracomunitario", false,
      [&] {
        const std::string numero = plataforma::Trim(strNifIntraComunitario_);
        const Pais* pais = BuscarPais(plataforma::Trim(strCodPais_));
        if (!pais) return false;
        for (int16_t longitud : pais->intLongitudes) {
          // Without this skip an empty number would match an unused slot, since its length is also
          // 0.
          if (longitud == 0) continue;
          // For GB, a 9-character number fails at 12 and passes at 9, letters included; for DE the
          // same length must also be all digits.
          if (pais->booSoloDigitos ? ComprobarNumeroNif(numero, longitud)
                                   : plataforma::Len(numero) == longitud)
            return true;
        }
        return false;
      },
      Informar("Validar nif intracomunitario"));
}

void ClsValNifIntra::strCodPais(const std::string& p_strCodPais) {
  plataforma::Ejecutar(
      kClase, "Let_strCodPais", [&] { strCodPais_ = p_strCodPais; }, Informar("strCodPais"));
}

std::string ClsValNifIntra::strCodPais() const {
  return plataforma::Atrapar(
      kClase, "Get_strCodPais", std::string(), [&] { return strCodPais_; }, Informar("strCodPais"));
}

void ClsValNifIntra::strNifIntraComunitario(const std::string& p_strNif) {
  plataforma::Ejecutar(
      kClase, "Let_strNifIntraComunitario", [&] { strNifIntraComunitario_ = p_strNif; },
      Informar("strNifIntracomunitario "));
}

std::string ClsValNifIntra::strNifIntraComunitario() const {
  return plataforma::Atrapar(
      kClase, "Get_strNifIntraComunitario", std::string(), [&] { return strNifIntraComunitario_; },
      Informar("strNifIntraComunitario "));
}

bool ClsValNifIntra::ComprobarNumeroNif(const std::string& p_strNumero,
                                        int16_t p_intLongitud) const {
  // Has its own trap, so a failure here reaches the validator as a plain false.
  return plataforma::Atrapar(
      kClase, "ComprobarNumeroNif", false,
      [&] {
        const int32_t longitud = plataforma::Len(p_strNumero);
        if (longitud != p_intLongitud) return false;
        for (int32_t i = 1; i <= longitud; ++i) {
          if (!interno::booEsDigito(plataforma::Mid(p_strNumero, i, 1))) return false;
        }
        return true;
      },
      Informar("ComprobarNumeroNif"));
}

}  // namespace QZBase
