/*
 * Applies the rules of one declaration record: it recalculates the fields that hang on an edited
 * one and decides whether the whole record is acceptable. Nothing is kept between calls, so the
 * record itself carries all intermediate results, and the liquidation steps must run in their
 * written order. Public methods wrap private step functions that simply raise; the wrapper turns a
 * failure into a box, a false result or both. Value lists, operation descriptions and question
 * texts come from the shared application server, which therefore has to be in the context before
 * those paths run.
 */
#include "declaracion/cls600Declaracion.h"

#include <algorithm>

#include "datos/modelo/clsListaRegistros.h"
#include "datos/modelo/clsListaValores.h"
#include "datos/modelo/clsRegistro.h"
#include "datos/servidor/clsServApp.h"
#include "datos/servidor/clstablaValores.h"
#include "declaracion/Modelo600.h"
#include "declaracion/clsValidacionInforme.h"
#include "declaracion/interno/Liquidacion.h"
#include "declaracion/interno/Preguntas.h"
#include "declaracion/interno/Reglas.h"
#include "plataforma/Atrapar.h"
#include "plataforma/Cadenas.h"
#include "plataforma/Conversiones.h"
#include "plataforma/ErrorVB.h"
#include "plataforma/Variant.h"

namespace QZDeclaracion {

namespace pf = plataforma;
using pf::Currency;
using pf::Variant;

namespace {

constexpr const char* kClase = "cls600Declaracion";

// Inputs and results of the liquidation are listed alike, so a change to either reruns the whole
// chain. A value typed into a computed field such as CUOTA is thus overwritten from BASELIQ and
// TIPO.
bool booEsCampoDeLiquidacion(const std::string& p_strCampo) {
  static const char* const kCampos[] = {"BASEIMPONIBLE", "PORREDUC",  "IMPREDUC", "BASELIQ",
                                        "TIPO",          "CUOTA",     "IMPBONIF", "PORBONIF",
                                        "IMPINGRESAR",   "INTDEMORA", "RESTO",    "TOTINGRESAR"};
  return std::any_of(std::begin(kCampos), std::end(kCampos),
                     [&](const char* c) { return p_strCampo == c; });
}

Currency curImporte(const QZDatos::clsRegistro& r, const char* campo) {
  return r.impValor(Variant(campo));
}
// Percentages are read with curValor, apart from the money fields, which go through impValor and
// its rounding to the currency.
Currency curPorcentaje(const QZDatos::clsRegistro& r, const char* campo) {
  return r.curValor(Variant(campo));
}

}  // namespace

bool cls600Declaracion::booValidar(const std::shared_ptr<QZDatos::clsRegistro>& p_regDatos,
                                   const std::shared_ptr<clsValidacionInforme>& p_objValInforme) {
  return pf::Atrapar(kClase, "booValidar", false, [&] {
    return booValidarPasos(interno::regDatos(p_regDatos), p_objValInforme);
  });
}

void cls600Declaracion::Inicializar(const std::shared_ptr<QZDatos::clsRegistro>& p_regDatos,
                                    const std::shared_ptr<QZDatos::clsRegistro>& p_regExp) {
  // The record is looked up inside the guarded block, so that a failure there also ends in the
  // error box instead of reaching the caller.
  pf::Ejecutar(
      kClase, "Inicializar",
      [&] {
        auto& r = interno::regDatos(p_regDatos);
        r.strValor(Variant("MONEDA"), "");
        // Mode "3" later restricts the operation codes to those starting with "S", see
        // booOperacionDeLaModalidad.
        if (p_regExp) r.strValor(Variant("MODALIDAD"), "3");
      },
      [] { Modelo600::MostrarError("[cls600Declaracion]:Inicializar"); });
}

bool cls600Declaracion::booCalcular(const std::shared_ptr<QZDatos::clsRegistro>& p_regDatos,
                                    const std::string& p_strCampo) {
  return pf::Atrapar(
      kClase, "booCalcular", false,
      [&] {
        auto& r = interno::regDatos(p_regDatos);
        // Each branch handles one trigger field, and the result tells the caller whether to
        // refresh what it shows. A field not named here has no dependents and gives false.
        if (p_strCampo == "CODOPER") return booCalcularOperacion(r);
        if (p_strCampo == "CODEXENCION") {
          CalcularExencion(r);
          return true;
        }
        if (p_strCampo == "SIGLAS") return interno::booBorrarSiglasDesconocidas(r);
        if (p_strCampo == "CLASE") return booCalcularClase(r);
        if (booEsCampoDeLiquidacion(p_strCampo)) {
          // Liquidar shows its own failures; the record may have changed anyway.
          Liquidar(p_regDatos);
          return true;
        }
        return false;
      },
      [] { Modelo600::MostrarError("[cls600Declaracion]:booCalcular"); });
}

void cls600Declaracion::Liquidar(const std::shared_ptr<QZDatos::clsRegistro>& p_regDatos) {
  pf::Ejecutar(
      kClase, "Liquidar", [&] { LiquidarPasos(interno::regDatos(p_regDatos)); },
      [] { Modelo600::MostrarError("[cls600Declaracion]:Liquidar"); });
}

// Every step reads its operands again from the record, so that it works on
// the amounts as an earlier step stored them, rounded to the currency.
void cls600Declaracion::LiquidarPasos(QZDatos::clsRegistro& r) {
  using interno::curAplicarPorcentaje;
  using interno::curNoNegativo;
  // Worked example: BASEIMPONIBLE 100000 with PORREDUC 10 gives IMPREDUC 10000 and BASELIQ 90000;
  // TIPO 6 gives CUOTA 5400; PORBONIF 50 gives IMPBONIF 2700 and IMPINGRESAR 2700. Moving a step
  // up would make it work with the amounts of the previous calculation.
  r.impValor(Variant("IMPREDUC"),
             curAplicarPorcentaje(curImporte(r, "BASEIMPONIBLE"), curPorcentaje(r, "PORREDUC")));
  // The base after reduction takes the unrounded reduction, not IMPREDUC.
  const Currency base = curImporte(r, "BASEIMPONIBLE");
  const Currency reduccion = curAplicarPorcentaje(base, curPorcentaje(r, "PORREDUC"));
  // A reduction above 100 percent would turn the base negative: 1000 less 120 percent is -200,
  // stored as 0, which also brings the tax to 0.
  r.impValor(Variant("BASELIQ"), curNoNegativo(interno::curRestar(base, reduccion)));
  r.impValor(Variant("CUOTA"),
             curAplicarPorcentaje(curImporte(r, "BASELIQ"), curPorcentaje(r, "TIPO")));
  r.impValor(Variant("IMPBONIF"),
             curAplicarPorcentaje(curImporte(r, "CUOTA"), curPorcentaje(r, "PORBONIF")));
  r.impValor(Variant("IMPINGRESAR"),
             curNoNegativo(interno::curRestar(curImporte(r, "CUOTA"), curImporte(r, "IMPBONIF"))));
  // INTDEMORA and RESTO are inputs that no step writes. A negative RESTO can outweigh the rest:
  // 2700 + 50 - 3000 is -250, and the total is stored as 0.
  const Currency total =
      interno::curSumar(interno::curSumar(curImporte(r, "IMPINGRESAR"), curImporte(r, "INTDEMORA")),
                        curImporte(r, "RESTO"));
  r.impValor(Variant("TOTINGRESAR"), curNoNegativo(total));
}

bool cls600Declaracion::booCalcularOperacion(QZDatos::clsRegistro& r) {
  // Code and description are kept in step: without a code the description goes too, and the record
  // counts as changed only if there was one to remove.
  if (r.booVacio(Variant("CODOPER"))) {
    if (r.booVacio(Variant("DESOPER"))) return false;
    r.strValor(Variant("DESOPER"), "");
    return true;
  }
  const std::string descripcion = pf::CStr(Modelo600::objServApp()
                                               ->objTablaValores("OPERACION")
                                               ->strDescripcion(r.strValor(Variant("CODOPER"))));
  // A description of blanks only counts as an unknown code, and the code is then erased, so the
  // record never keeps one that the table cannot describe. A known description is stored as it
  // came, untrimmed.
  if (pf::Trim(descripcion).empty()) {
    r.strValor(Variant("CODOPER"), "");
    r.strValor(Variant("DESOPER"), "");
  } else {
    r.strValor(Variant("DESOPER"), descripcion);
  }
  return true;
}

void cls600Declaracion::CalcularExencion(QZDatos::clsRegistro& r) {
  const auto lista = Modelo600::objServApp()->objGetListaValores("EXENCION", "ListasValores", true);
  // Without the list the failure goes up to booCalcular, which shows the box and returns false;
  // DESEXENCION keeps its old text.
  if (!lista) pf::Raise(pf::vbErrObjeto);
  r.strValor(Variant("DESEXENCION"),
             lista->strValorIntToTexto(r.strValor(Variant("CODEXENCION")), ""));
}

bool cls600Declaracion::booCalcularClase(QZDatos::clsRegistro& r) {
  // Only class "E" keeps an exemption. Any other class, the empty one included, drops both code
  // and text, and reports a change even when they were already blank.
  if (r.strValor(Variant("CLASE")) == "E") return false;
  r.strValor(Variant("CODEXENCION"), "");
  r.strValor(Variant("DESEXENCION"), "");
  return true;
}

bool cls600Declaracion::booValidarPasos(
    QZDatos::clsRegistro& r, const std::shared_ptr<clsValidacionInforme>& p_objValInforme) {
  // The currency is not the user's to fill: the save supplies it.
  const std::string vacio = interno::strObligatorioVacio(r, "MONEDA");
  // The helper returns the name of an empty mandatory field, or an empty string when there is
  // none; that name becomes the field of the note. Every check here returns at its first finding,
  // so one validation yields a single note even if several fields are wrong.
  if (!vacio.empty())
    return interno::booAnotar(p_objValInforme, "DECLARACION", vacio, "0GENERAL", "00020");
  if (!booOperacionDeLaModalidad(r)) {
    return interno::booAnotar(p_objValInforme, "DECLARACION", "CODOPER", "DECLARACION", "00007");
  }
  if (!interno::booNIFAceptado(r))
    return interno::booAnotar(p_objValInforme, "DECLARACION", "NIF", "0GENERAL", "00050");
  // An empty class is let through here and taken up again by the last question; a class other than
  // "N" needs its exemption code.
  if (!r.booVacio(Variant("CLASE")) && r.strValor(Variant("CLASE")) != "N" &&
      r.booVacio(Variant("CODEXENCION"))) {
    return interno::booAnotar(p_objValInforme, "DECLARACION", "CODEXENCION", "DECLARACION",
                              "00001");
  }
  if (!booParticipacionesCompletas(r)) {
    return interno::booAnotar(p_objValInforme, "DECLARACION", "TRANSMITENTES", "DECLARACION",
                              "00002");
  }
  const std::string operacion = r.strValor(Variant("CODOPER"));
  // Only these two codes need a price and transmitters. The check stays behind the others because
  // it may ask a question, which should not appear for a record that is refused anyway.
  if ((operacion == "N01" || operacion == "T01") &&
      !booValidarOperacionConPrecio(r, p_objValInforme))
    return false;
  // With neither class nor total the user is asked, and Yes refuses the declaration, hence the
  // negation. An N01 or T01 without URBANAS can bring up both questions in one validation, if the
  // first is answered No.
  if (r.booVacio(Variant("CLASE")) && r.booVacio(Variant("TOTINGRESAR")))
    return !booPreguntaSi("00003");
  return true;
}

// The first letter of the operation code must suit the mode: "T01" passes in mode "1" and "N01" in
// mode "2", but not the other way round. A mode other than these three, or none, accepts any code.
bool cls600Declaracion::booOperacionDeLaModalidad(const QZDatos::clsRegistro& r) {
  const std::string modalidad = r.strValor(Variant("MODALIDAD"));
  const std::string letra = pf::Left(r.strValor(Variant("CODOPER")), 1);
  if (modalidad == "1") return letra == "T";
  if (modalidad == "2") return letra == "J" || letra == "N";
  if (modalidad == "3") return letra == "S";
  return true;
}

bool cls600Declaracion::booParticipacionesCompletas(const QZDatos::clsRegistro& r) {
  // An empty list passes, since not every operation has transmitters; booValidarOperacionConPrecio
  // demands them where they are needed.
  if (r.booVacio(Variant("TRANSMITENTES"))) return true;
  const auto transmitentes = r.objSubLista(Variant("TRANSMITENTES"));
  Currency suma;
  // List positions start at 1, so the loop includes the count itself.
  for (int32_t i = 1; i <= transmitentes->intCount(); ++i) {
    suma = interno::curSumar(
        suma, transmitentes->curValor(static_cast<int16_t>(i), Variant("PARTICIPACION")));
  }
  // The sum must be exactly 100 in fixed-point units, with no tolerance: 33.33 three times gives
  // 99.99 and is refused, while 33.33, 33.33 and 33.34 pass.
  return suma == Currency{100 * Currency::kEscala};
}

bool cls600Declaracion::booValidarOperacionConPrecio(
    QZDatos::clsRegistro& r, const std::shared_ptr<clsValidacionInforme>& p_objValInforme) {
  // These notes are filed under the dossier and its DECLARACIONES field, unlike the other notes of
  // this class, which point at the declaration's own field.
  if (curImporte(r, "PRECIO") == Currency{}) {
    return interno::booAnotar(p_objValInforme, "EXPEDIENTE", "DECLARACIONES", "DECLARACION",
                              "00004");
  }
  if (r.booVacio(Variant("TRANSMITENTES"))) {
    return interno::booAnotar(p_objValInforme, "EXPEDIENTE", "DECLARACIONES", "DECLARACION",
                              "00005");
  }
  // Missing urban properties are not an error in themselves: answering No accepts the record, and
  // Yes refuses it.
  if (r.booVacio(Variant("URBANAS"))) return !booPreguntaSi("00006");
  return true;
}

// Asks a question of the declaration under the title of the domain, with
// the focus on No; true when the user answered Yes.
bool cls600Declaracion::booPreguntaSi(const std::string& p_strCodigo) {
  // Both texts are fetched before the box opens. If the server cannot be reached the failure ends
  // in booValidar, which refuses the declaration without showing the question.
  const auto servidor = Modelo600::objServApp();
  return interno::booRespuestaSi(servidor->strMensaje("DECLARACION", p_strCodigo, "", "Mensajes"),
                                 servidor->strMensaje("MODELO600", "00002", "", "Mensajes"),
                                 interno::EstiloPregunta::SiNo, interno::BotonPregunta::No);
}

}  // namespace QZDeclaracion
