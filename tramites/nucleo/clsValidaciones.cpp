/*
 * Checks the fields of a procedure record against its rules and gathers the breaches as coded
 * entries in an error collection. A rule reads its fields through the memory object of the
 * procedure context, which must be set; on a breach it adds an entry with AnadirError and leaves
 * in p_strProp the field concerned. The reading runs inside Atrapar, so an error raised there
 * shows a box and the rule counts as not met. The representative's rule relies on two helpers, one
 * that looks for any data and one that demands a given field.
 */
#include "tramites/nucleo/clsValidaciones.h"

#include <memory>
#include <optional>

#include "base/clsValBanco.h"
#include "base/clsValNIF.h"
#include "plataforma/Atrapar.h"
#include "plataforma/Cadenas.h"
#include "plataforma/Conversiones.h"
#include "plataforma/ErrorVB.h"
#include "tramites/nucleo/VARGLOBAL.h"

namespace QZTramites {

namespace {

using plataforma::Collection;
using plataforma::Variant;

constexpr const char* kClase = "clsValidaciones";

// The field names of each entity that the rules read.
struct CamposEntidad {
  // Compared exactly, capitals included, with the entity name the caller passes.
  const char* entidad;
  const char* nifContribuyente;
  // Only the start of a name: the rules append a suffix, as in "CONT_REP_" + "NIF".
  const char* prefijoRepresentante;
  const char* alegaciones;
  const char* documentacion;
};

constexpr CamposEntidad kEntidades[] = {
    {"CONTESTACION", "CONT_CON_NIF", "CONT_REP_", "CONT_CON_ALEG", "CONT_CON_DOC"},
    {"RECTIFICACION", "RECT_CON_NIF", "RECT_REP_", "RECT_CON_ALEG", "RECT_CON_DOC"},
    {"RECURSO", "RECU_REC_NIF", "RECU_REP_", "RECU_ALEGACION", "RECU_DOC"},
};

// An unknown entity raises an error instead of answering a default; the rules call this inside
// Atrapar, so they end as not met.
const CamposEntidad& Entidad(const std::string& entidad) {
  for (const auto& e : kEntidades) {
    if (entidad == e.entidad) return e;
  }
  plataforma::Raise(plataforma::vbErrLlamadaNoValida, "clsValidaciones",
                    "Entidad desconocida: " + entidad);
}

// Raises a catchable error when no procedure is in progress, where using the empty pointer would
// be undefined behaviour.
clsMemoria& Memoria() {
  if (!VARGLOBAL::objMemoria) plataforma::Raise(plataforma::vbErrObjeto, "clsValidaciones");
  return *VARGLOBAL::objMemoria;
}

// Lets read errors through, so that the rule's own Atrapar decides what a failed read means.
std::string LeerTexto(const std::string& entidad, const std::string& campo,
                      const Collection& datos) {
  std::string valor;
  Memoria().LeerCampo(entidad, campo, valor, datos);
  return valor;
}

bool EsBlanco(const std::string& texto) { return plataforma::Trim(texto).empty(); }

// The leading numeric value of a text, 0 when it does not begin with one.
double ValorInicial(const std::string& texto) { return plataforma::Val(texto); }

// How many times the letter occurs in the text (exact case).
int Apariciones(const std::string& texto, char letra) {
  int n = 0;
  for (char c : texto) n += c == letra ? 1 : 0;
  return n;
}

// Marks read together by booActoRecurrido. The first name is also the field that rule answers on a
// breach.
const char* const kActos[] = {"RECU_LIQ_ING_DEV", "RECU_PROV_APRE", "RECU_EMBARGOS",
                              "RECU_VALORACION",  "RECU_COMPENSA",  "RECU_SANCION",
                              "RECU_OTROS"};
const char* const kGarantias[] = {"RECU_DEPOSITO", "RECU_AVAL", "RECU_FIANZA", "RECU_SEGURO"};

// Joins the marks of a list into one string so that they can be counted by letter: fields holding
// "S", "" and "X" give "SX". N comes from the array, so a field added to a list is read without
// further changes.
template <size_t N>
std::string Unir(const char* const (&campos)[N], const Collection& datos) {
  std::string unidos;
  for (const char* c : campos) unidos += LeerTexto("RECURSO", c, datos);
  return unidos;
}

}  // namespace

// Each entry is a small Collection with the keys COD, OBJ, CMP1, CMP2 and TIP. It is added without
// a key of its own, so equal entries can stand side by side. The codes used here are 1 for missing
// data, 2 for the NIF, 3 for the bank account, 4 for the contested act, 5 for the guarantee amount
// and 6 for a representative who is the taxpayer.
void clsValidaciones::AnadirError(int32_t p_lngCodigo, const std::string& p_strObjeto,
                                  const std::string& p_strTipo, Collection& p_colErrores,
                                  const std::string& p_strCampo1, const std::string& p_strCampo2) {
  plataforma::Ejecutar(
      kClase, "AnadirError",
      [&] {
        auto item = std::make_shared<Collection>();
        item->Add(Variant(p_lngCodigo), Variant("COD"));
        item->Add(Variant(p_strObjeto), Variant("OBJ"));
        item->Add(Variant(p_strCampo1), Variant("CMP1"));
        item->Add(Variant(p_strCampo2), Variant("CMP2"));
        item->Add(Variant(p_strTipo), Variant("TIP"));
        p_colErrores.Add(Variant(item));
      },
      [] { plataforma::MostrarDescripcionEnCurso("Añadir Error"); });
}

bool clsValidaciones::booCamposObligatorios(const std::string& p_strObjeto, std::string& p_strProp,
                                            const std::string& p_strForm, Collection& p_colDatos,
                                            Collection& p_colErrores) {
  // Kept outside the lambda so that the entry below can name the field where the loop stopped. It
  // is still empty if the list itself could not be loaded.
  std::string campo;
  const bool rellenos = plataforma::Atrapar(
      kClase, "booCamposObligatorios", false,
      [&] {
        Collection obligatorios;
        Memoria().ListaCamposObligatorios(p_strObjeto, obligatorios);
        const std::string pantalla = plataforma::UCase(plataforma::Trim(p_strForm));
        for (const auto& e : obligatorios) {
          campo = plataforma::CStr(e.valor);
          // A blank form name examines the fields of all screens; otherwise only those of that
          // screen, ignoring case and outer spaces.
          bool examinar =
              pantalla.empty() || pantalla == plataforma::UCase(plataforma::Trim(
                                                  Memoria().strPantallaCampo(p_strObjeto, campo)));
          // Stops at the first empty field, so a call reports one missing field at most, the first
          // in list order.
          if (examinar && Memoria().booCampoVacio(p_strObjeto, campo, p_colDatos)) return false;
        }
        return true;
      },
      [] { plataforma::MostrarDescripcionEnCurso("Campos obligatorios"); });
  if (rellenos) return true;
  AnadirError(1, p_strObjeto, "GRV", p_colErrores, campo);
  p_strProp = campo;
  return false;
}

// Here p_strProp is an input, the field to check, and it is left as it came.
bool clsValidaciones::booCampoObligatorio(const std::string& p_strObjeto, std::string& p_strProp,
                                          Collection& p_colDatos, Collection& p_colErrores) {
  // A field that cannot be read counts as empty.
  if (plataforma::Atrapar(
          kClase, "booCampoObligatorio", false,
          [&] { return !Memoria().booCampoVacio(p_strObjeto, p_strProp, p_colDatos); },
          [] { plataforma::MostrarDescripcionEnCurso("Campo obligatorio"); })) {
    return true;
  }
  AnadirError(1, p_strObjeto, "GRV", p_colErrores, p_strProp);
  return false;
}

// p_booContribuyente chooses whose NIF is checked: for RECURSO, "RECU_REC_NIF" when true and
// "RECU_REP_NIF" when false.
bool clsValidaciones::booNIF_Correcto(const std::string& p_strObjeto, std::string& p_strProp,
                                      Collection& p_colDatos, Collection& p_colErrores,
                                      bool p_booContribuyente) {
  std::string campo;
  const bool correcto = plataforma::Atrapar(
      kClase, "booNIF_Correcto", false,
      [&] {
        const CamposEntidad& e = Entidad(p_strObjeto);
        campo = p_booContribuyente ? std::string(e.nifContribuyente)
                                   : std::string(e.prefijoRepresentante) + "NIF";
        std::string nif = LeerTexto(p_strObjeto, campo, p_colDatos);
        // A representative is optional, so a blank NIF passes; the taxpayer's goes to the
        // validator even when blank.
        if (!p_booContribuyente && EsBlanco(nif)) return true;
        QZBase::clsValNIF validador;
        // Set before the value is handed over, so that the value is taken with automatic
        // formatting already off.
        validador.booAutoFormato(false);
        validador.strValor(nif);
        return validador.booVal_Correcto();
      },
      [] { plataforma::MostrarDescripcionEnCurso("NIF correcto"); });
  if (correcto) return true;
  AnadirError(2, p_strObjeto, "GRV", p_colErrores, campo);
  p_strProp = campo;
  return false;
}

// The field names are those of the appeal, whatever entity is passed. A breach is reported on the
// account number, even if another part is the wrong one.
bool clsValidaciones::booDatosBancarios_Correctos(const std::string& p_strObjeto,
                                                  std::string& p_strProp, Collection& p_colDatos,
                                                  Collection& p_colErrores) {
  const std::string kCuenta = "RECU_REC_NUMCTA";
  const bool correctos = plataforma::Atrapar(
      kClase, "booDatosBancarios_Correctos", false,
      [&] {
        std::string entidad = LeerTexto(p_strObjeto, "RECU_REC_CODENT", p_colDatos);
        std::string sucursal = LeerTexto(p_strObjeto, "RECU_REC_CODSUC", p_colDatos);
        std::string dc = LeerTexto(p_strObjeto, "RECU_REC_DIGCON", p_colDatos);
        std::string cuenta = LeerTexto(p_strObjeto, kCuenta, p_colDatos);
        // The account is optional: four parts that are blank or zero add up to 0 and pass. A
        // single part such as "12" with the rest blank adds up to 12, so the whole account is
        // validated.
        if (ValorInicial(entidad) + ValorInicial(sucursal) + ValorInicial(dc) +
                ValorInicial(cuenta) <=
            0)
          return true;
        QZBase::clsValBanco validador;
        validador.strEntidad(entidad);
        validador.strSucursal(sucursal);
        validador.strDC(dc);
        validador.strCuenta(cuenta);
        return validador.booValidar();
      },
      [] { plataforma::MostrarDescripcionEnCurso("Datos bancarios correctos"); });
  if (correctos) return true;
  AnadirError(3, p_strObjeto, "GRV", p_colErrores, kCuenta);
  p_strProp = kCuenta;
  return false;
}

// One of the two texts is enough. The entry carries the type "AVI", unlike the "GRV" of the other
// rules, and names no field; p_strProp still gets the allegations field.
bool clsValidaciones::booAlegDocRellenas(const std::string& p_strObjeto, std::string& p_strProp,
                                         Collection& p_colDatos, Collection& p_colErrores) {
  std::string campo;
  const bool rellenas = plataforma::Atrapar(
      kClase, "booAlegDocRellenas", false,
      [&] {
        const CamposEntidad& e = Entidad(p_strObjeto);
        campo = e.alegaciones;
        return !EsBlanco(LeerTexto(p_strObjeto, e.alegaciones, p_colDatos)) ||
               !EsBlanco(LeerTexto(p_strObjeto, e.documentacion, p_colDatos));
      },
      [] { plataforma::MostrarDescripcionEnCurso("Alegaciones/documentación rellenas"); });
  if (rellenas) return true;
  AnadirError(1, p_strObjeto, "AVI", p_colErrores);
  p_strProp = campo;
  return false;
}

bool clsValidaciones::booDatosRepresentanteCorrectos(const std::string& p_strObjeto,
                                                     std::string& p_strProp, Collection& p_colDatos,
                                                     Collection& p_colErrores) {
  std::string nifRepresentante;
  // Three outcomes: true, false with its entry already added, and no value when the reading raised
  // an error. With a plain bool, a breach reported inside would be reported again below.
  const std::optional<bool> correctos = plataforma::Atrapar(
      kClase, "booDatosRepresentanteCorrectos", std::optional<bool>(),
      [&] {
        const CamposEntidad& e = Entidad(p_strObjeto);
        const std::string prefijo = e.prefijoRepresentante;
        nifRepresentante = prefijo + "NIF";
        std::string nif = LeerTexto(p_strObjeto, nifRepresentante, p_colDatos);
        // Without a NIF there are two cases: no other data means no representative, which is
        // correct; any other data makes the NIF mandatory.
        if (EsBlanco(nif)) {
          if (!booExisteDatoRepresentante(p_strObjeto, prefijo, p_colDatos)) return true;
          AnadirError(1, p_strObjeto, "GRV", p_colErrores, nifRepresentante);
          p_strProp = nifRepresentante;
          return false;
        }
        std::string nifContribuyente = LeerTexto(p_strObjeto, e.nifContribuyente, p_colDatos);
        // Ignores case and outer spaces, so "1a " equals "1A". The representative's NIF is not
        // blank here, so a blank taxpayer NIF cannot match it.
        if (plataforma::UCase(plataforma::Trim(nif)) ==
            plataforma::UCase(plataforma::Trim(nifContribuyente))) {
          AnadirError(6, p_strObjeto, "GRV", p_colErrores, nifRepresentante);
          p_strProp = nifRepresentante;
          return false;
        }
        // The fields demanded once there is a NIF, checked in this order up to the first empty
        // one. Number, floor, telephone and e-mail are not demanded, though
        // booExisteDatoRepresentante does count them as data.
        for (const char* sufijo : {"NOM", "VIA", "CPO", "MUN", "PRO"}) {
          const std::string campo = prefijo + sufijo;
          // The helper has already added the entry, so only the field name is left to set.
          if (booCampoRepresentanteVacio(campo, p_strObjeto, p_colDatos, p_colErrores)) {
            p_strProp = campo;
            return false;
          }
        }
        return true;
      },
      [] { plataforma::MostrarDescripcionEnCurso("Datos del representante correctos"); });
  // Asks whether there is a value, not whether it is true; the answer itself is the dereferenced
  // one.
  if (correctos) return *correctos;
  AnadirError(1, p_strObjeto, "GRV", p_colErrores, nifRepresentante);
  p_strProp = nifRepresentante;
  return false;
}

// Answers true for the failing case, the reverse of the rules above, and adds the entry itself.
bool clsValidaciones::booCampoRepresentanteVacio(const std::string& p_strCampo,
                                                 const std::string& p_strObjeto,
                                                 Collection& p_colDatos, Collection& p_colErrores) {
  // A field that cannot be read is taken as empty.
  const bool vacio = plataforma::Atrapar(
      kClase, "booCampoRepresentanteVacio", true,
      [&] {
        std::string tipo = Memoria().strTipoCampo(p_strObjeto, p_strCampo);
        if (tipo == "TEXTO") return EsBlanco(LeerTexto(p_strObjeto, p_strCampo, p_colDatos));
        // A type other than TEXTO or ENTERO is never taken as empty; for a whole number, 0 stands
        // for empty.
        if (tipo != "ENTERO") return false;
        int32_t numero = 0;
        Memoria().LeerCampo(p_strObjeto, p_strCampo, numero, p_colDatos);
        return numero == 0;
      },
      [] { plataforma::MostrarDescripcionEnCurso("Campo representante"); });
  if (vacio) AnadirError(1, p_strObjeto, "GRV", p_colErrores, p_strCampo);
  return vacio;
}

// Adds no entry. On an error it answers true, so a blank NIF is then reported rather than passed
// over as no representative.
bool clsValidaciones::booExisteDatoRepresentante(const std::string& p_strObjeto,
                                                 const std::string& p_strPrefijo,
                                                 Collection& p_colDatos) {
  return plataforma::Atrapar(
      kClase, "booExisteDatoRepresentante", true,
      [&] {
        for (const char* sufijo :
             {"NOM", "VIA", "NUM", "PISO", "CPO", "MUN", "PRO", "TEL", "EMAIL"}) {
          const std::string campo = p_strPrefijo + sufijo;
          // The one suffix read as a number, with 0 as its empty value; the others are read as
          // text.
          if (std::string(sufijo) == "CPO") {
            int32_t cpo = 0;
            Memoria().LeerCampo(p_strObjeto, campo, cpo, p_colDatos);
            if (cpo != 0) return true;
          } else if (!EsBlanco(LeerTexto(p_strObjeto, campo, p_colDatos))) {
            return true;
          }
        }
        return false;
      },
      [] { plataforma::MostrarDescripcionEnCurso("Existe dato representante"); });
}

bool clsValidaciones::booActoRecurrido(std::string& p_strProp, Collection& p_colDatos,
                                       Collection& p_colErrores) {
  const bool uno = plataforma::Atrapar(
      kClase, "booActoRecurrido", false,
      [&] {
        std::string marcas = Unir(kActos, p_colDatos);
        int eses = Apariciones(marcas, 'S');
        // Exactly one "S" decides, whatever the number of "X"; only without any "S" must there be
        // exactly one "X". So "S", "SXX" and "X" pass, while "SS", "XX" and no marks at all do
        // not.
        return eses == 1 || (eses == 0 && Apariciones(marcas, 'X') == 1);
      },
      [] { plataforma::MostrarDescripcionEnCurso("Acto recurrido"); });
  if (uno) return true;
  AnadirError(4, "RECURSO", "GRV", p_colErrores);
  p_strProp = "RECU_LIQ_ING_DEV";
  return false;
}

bool clsValidaciones::booGarantia(std::string& p_strProp, Collection& p_colDatos,
                                  Collection& p_colErrores) {
  const bool cubierta = plataforma::Atrapar(
      kClase, "booGarantia", false,
      [&] {
        std::string marcas = Unir(kGarantias, p_colDatos);
        plataforma::Currency importe{};
        // Read before the marks are looked at, so an amount that cannot be read breaks the rule
        // even with no guarantee marked.
        Memoria().LeerCampo("RECURSO", "RECU_IMP_GARAN", importe, p_colDatos);
        bool marcada = Apariciones(marcas, 'S') > 0 || Apariciones(marcas, 'X') > 0;
        // One or more marks demand an amount other than zero; an amount without any mark is
        // accepted.
        return !marcada || importe.valor != 0;
      },
      [] { plataforma::MostrarDescripcionEnCurso("Garantía"); });
  if (cubierta) return true;
  AnadirError(5, "RECURSO", "GRV", p_colErrores, "RECU_IMP_GARAN");
  p_strProp = "RECU_IMP_GARAN";
  return false;
}

}  // namespace QZTramites
