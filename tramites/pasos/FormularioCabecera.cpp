/*
 * Runs the three dependent lists of the header step: the model decides the years, and model and
 * year decide the periods. A choice, by the user or by code, goes through the combo's Click to
 * AlElegir, which remembers the value and reloads the lists below it. The remembered texts, not
 * the combos, are what PanAMemPropio writes to the record and MemAPanPropio reads back. On load
 * the stored record comes first, so that the lists, filled afterwards, can select its values.
 */
#include "tramites/pasos/FormularioCabecera.h"

#include <vector>

#include "plataforma/Atrapar.h"
#include "plataforma/Cadenas.h"
#include "plataforma/Conversiones.h"
#include "plataforma/ErrorVB.h"
#include "plataforma/Fechas.h"
#include "plataforma/Reloj.h"
#include "plataforma/formas/Constantes.h"
#include "tramites/marco/clsSentencia.h"
#include "tramites/nucleo/PRINCIPAL.h"
#include "tramites/nucleo/VARGLOBAL.h"
#include "tramites/tramite/clsTramite.h"

namespace QZTramites {

namespace {

using namespace plataforma::formas;
using plataforma::Collection;
using plataforma::Variant;

constexpr int16_t kConcepto = 0, kEjercicio = 1, kPeriodo = 2;

// The rows of a query with its values bound; an empty list when it fails.
Collection Filas(const std::string& sql, std::vector<Variant> valores) {
  Collection filas;
  VARGLOBAL::objConexion->booConsultar(
      Variant(std::make_shared<clsSentencia>(sql, std::move(valores))), filas, 0);
  return filas;
}

std::string Columna(const plataforma::Collection::Elemento& fila, int32_t n) {
  return plataforma::CStr(fila.valor.Objeto_<Collection>()->Item(Variant(n)));
}

}  // namespace

FormularioCabecera::FormularioCabecera(std::string p_strNombre, TipoTramite p_enmTipo,
                                       const std::string& p_strTituloMemPan,
                                       const std::string& p_strEtiquetas,
                                       std::initializer_list<int16_t> p_colEtiquetas,
                                       std::initializer_list<int16_t> p_colCajas,
                                       std::string p_strTituloCombos)
    : FormularioPaso(std::move(p_strNombre),
                     {"Form load", "cmd_click", "PAN->MEM", p_strTituloMemPan}),
      lblCab(*this, p_strEtiquetas, p_colEtiquetas),
      txt(*this, "txt", p_colCajas),
      enmTipo_(p_enmTipo),
      strTituloCombos_(std::move(p_strTituloCombos)) {
  cmd.Click = [this](int16_t i) { PulsarBoton(i); };
  cbo.Click = [this](int16_t i) {
    plataforma::PasoConAviso(strTituloCombos_, [&] { AlElegir(i); });
  };
  txt.LostFocus = [this](int16_t) { Refrescar(); };
}

void FormularioCabecera::HacerPasarClaseCabecera(std::shared_ptr<clsTramitePublico> p_objClase) {
  plataforma::PasoConAviso("Pasar Clase",
                           [&] { HacerPasarClase(std::move(p_objClase), enmTipo_); });
}

void FormularioCabecera::Form_Load() {
  plataforma::PasoConAviso(TitulosPaso().strCarga, [&] {
    strPantalla = Name();
    PrepararPaso();
    // The combos are still empty here, so a stored record fills only the bound boxes and the three
    // remembered values; the lists loaded below select from those.
    booCargarYMostrar(booSoloCargaCompleta());
    MostrarValor(Tipo().strCampo("ORGANO"), Tramite().strOrgano);
    if (booFijarOrgano())
      VARGLOBAL::objPantallas->FijarCampo(Tipo().strEntidad, Tipo().strCampo("ORGANO"), *this,
                                          strPantalla);
    // If the concept to select is already the remembered one, its Click returns early and loads
    // nothing, so the years and periods are loaded explicitly afterwards.
    CargarListaConceptos();
    CargarListaEjercicios();
    CargarListaPeriodos();
  });
}

// Offers a value only to a blank box, where spaces alone count as blank: an organ stored with the
// procedure stays. Text is invoked by name, so the control's type need not be known here.
void FormularioCabecera::MostrarValor(const std::string& p_strCampo,
                                      const std::string& p_strValor) {
  plataforma::PasoConAviso("Mostrar Valor", [&] {
    auto& control =
        VARGLOBAL::objPantallas->ObtenerControl(*this, strPantalla, Tipo().strEntidad, p_strCampo);
    plataforma::Argumentos sin;
    if (plataforma::Trim(
            plataforma::CStr(control.Invocar("Text", plataforma::Invocacion::Get, sin, Variant())))
            .empty()) {
      control.Invocar("Text", plataforma::Invocacion::Let, sin, Variant(p_strValor));
    }
  });
}

void FormularioCabecera::Elegir(int16_t p_intCombo, int32_t p_lngIndice) {
  // Setting the index runs the combo's Click, as a user's choice does.
  cbo(p_intCombo).ListIndex(p_lngIndice);
}

void FormularioCabecera::AlElegir(int16_t p_intIndice) {
  ComboBox& c = cbo(p_intIndice);
  if (c.ListIndex() < 0) return;
  if (p_intIndice == kConcepto) {
    // An unchanged concept stops here, so reselecting it after a text box is left does not rebuild
    // the lists below.
    if (strConceptoActual == c.List(c.ListIndex())) return;
    strConceptoActual = c.List(c.ListIndex());
    CargarListaEjercicios();
    // Needed even after loading the years: if the same year is selected again, its Click returns
    // without loading the periods of the new concept.
    CargarListaPeriodos();
  } else if (p_intIndice == kEjercicio) {
    if (strEjercicioActual == c.List(c.ListIndex())) return;
    strEjercicioActual = c.List(c.ListIndex());
    CargarListaPeriodos();
  } else {
    // The period is remembered as its ORDEN number, kept in ItemData, not as its caption, which
    // changes with the language.
    strPeriodoActual = std::to_string(c.ItemData(c.ListIndex()));
  }
}

// With a single model, strModelo must be set before the form loads; while it is empty the year and
// period lists stay empty. With several, the model follows the remembered concept.
std::string FormularioCabecera::strModeloListas() {
  if (!Tramite().booVariosModelos) return strModelo;
  return PRINCIPAL::strObtenerModelo(strConceptoActual);
}

// With several models, two texts count as the same concept when they lead to the same model, so a
// stored wording that differs from the list's still finds an entry.
bool FormularioCabecera::booMismoConcepto(const std::string& p_strTexto) {
  if (!Tramite().booVariosModelos) return p_strTexto == strConceptoActual;
  std::string copia = p_strTexto;
  return PRINCIPAL::strObtenerModelo(copia) == PRINCIPAL::strObtenerModelo(strConceptoActual);
}

void FormularioCabecera::CargarListaConceptos() {
  plataforma::PasoConAviso("Cargar lista conceptos", [&] {
    const Collection& conceptos = *Tramite().colConceptos;
    if (conceptos.Count() == 0) return;
    int32_t elegido = 0;
    for (const auto& e : conceptos) {
      const std::string texto = plataforma::CStr(e.valor);
      cbo(kConcepto).AddItem(texto);
      if (booMismoConcepto(texto)) elegido = cbo(kConcepto).ListCount() - 1;
    }
    Elegir(kConcepto, elegido);
  });
}

void FormularioCabecera::CargarListaEjercicios() {
  plataforma::PasoConAviso("Cargar lista ejercicios", [&] {
    ComboBox& c = cbo(kEjercicio);
    c.Clear();
    int32_t guardado = -1, actual = -1;
    const std::string modelo = strModeloListas();
    if (modelo.empty()) return;
    const std::string hoy = std::to_string(plataforma::Year(plataforma::Now()));
    Collection filas =
        Filas("SELECT DISTINCT EJERCICIO FROM MOD_EJ_PER WHERE MODELO = ? ORDER BY EJERCICIO",
              {Variant(modelo)});
    for (const auto& f : filas) {
      const std::string ejercicio = Columna(f, 1);
      c.AddItem(ejercicio);
      if (ejercicio == strEjercicioActual) guardado = c.ListCount() - 1;
      if (ejercicio == hoy) actual = c.ListCount() - 1;
    }
    if (c.ListCount() == 0) return;
    // The remembered year goes first, then the current one, then the last row, the latest by the
    // query's order. With 2021, 2022 and 2023 listed, a remembered 2022 gives index 1; with none
    // remembered, in 2025, the result is index 2.
    int32_t elegido = c.ListCount() - 1;
    if (c.ListCount() > 1 && guardado >= 0) {
      elegido = guardado;
    } else if (c.ListCount() > 1 && actual >= 0) {
      elegido = actual;
    }
    Elegir(kEjercicio, c.ListCount() == 1 ? 0 : elegido);
  });
}

void FormularioCabecera::CargarListaPeriodos() {
  plataforma::PasoConAviso("Cargar lista períodos", [&] {
    ComboBox& c = cbo(kPeriodo);
    c.Clear();
    const std::string modelo = strModeloListas();
    // The year is converted for the query below, and CLng raises on an empty text, so that case
    // must leave first.
    if (modelo.empty() || strEjercicioActual.empty()) return;
    const std::string columna = strIdioma == "E" ? "TXTEUS" : "TXTCAS";
    Collection tipos =
        Filas("SELECT DISTINCT TIPO_PER FROM MOD_EJ_PER WHERE MODELO = ? AND EJERCICIO = ?",
              {Variant(modelo), Variant(plataforma::CLng(Variant(strEjercicioActual)))});
    int32_t elegido = 0;
    // A year may have several period types; their periods are appended one type after another, so
    // the list follows ORDEN only within a type.
    for (const auto& t : tipos) {
      const std::string tipo = Columna(t, 1);
      std::string resto;
      if (tipo == "A") {
        resto = ",ORDEN FROM LISTA_PERIODOS WHERE VALOR = '0'";
      } else if (tipo == "T") {
        resto = ",ORDEN FROM LISTA_PERIODOS WHERE VAL(VALOR) > 0 ORDER BY ORDEN";
      } else if (tipo == "M") {
        resto = ",ORDEN FROM LISTA_PERIODOS WHERE NOT ISNUMERIC(VALOR) ORDER BY ORDEN";
      } else {
        continue;  // no other period type has periods
      }
      for (const auto& f : Filas("SELECT " + columna + resto, {})) {
        c.AddItem(Columna(f, 1));
        const std::string orden = Columna(f, 2);
        c.ItemData(c.ListCount() - 1, plataforma::CLng(Variant(orden)));
        if (orden == strPeriodoActual) elegido = c.ListCount() - 1;
      }
    }
    if (c.ListCount() == 0) return;
    Elegir(kPeriodo, c.ListCount() == 1 ? 0 : elegido);
  });
}

// Goes from concept to period because a changed concept reloads the years and a changed year the
// periods. A value missing from its list leaves that combo as it is.
void FormularioCabecera::MostrarValoresCombo() {
  plataforma::PasoConAviso("Mostrar valores combo", [&] {
    for (int32_t i = 0; i < cbo(kConcepto).ListCount(); ++i) {
      if (booMismoConcepto(cbo(kConcepto).List(i))) {
        Elegir(kConcepto, i);
        break;
      }
    }
    for (int32_t i = 0; i < cbo(kEjercicio).ListCount(); ++i) {
      if (cbo(kEjercicio).List(i) == strEjercicioActual) {
        Elegir(kEjercicio, i);
        break;
      }
    }
    // Compared as numbers, so a remembered "05" finds the period whose ItemData is 5.
    const double periodo = plataforma::Val(strPeriodoActual);
    for (int32_t i = 0; i < cbo(kPeriodo).ListCount(); ++i) {
      if (cbo(kPeriodo).ItemData(i) == periodo) {
        Elegir(kPeriodo, i);
        break;
      }
    }
  });
}

void FormularioCabecera::PanAMemPropio(Collection& p_colMemoria) {
  const DescripcionTramite& t = Tipo();
  auto registro = p_colMemoria.Item(Variant(t.strEntidad)).Objeto_<Collection>();
  const clsMemoria& memoria = *VARGLOBAL::objMemoria;
  memoria.EscribirCampo(t.strEntidad, t.strCampo("CONC_IMP"), Variant(strConceptoActual),
                        *registro);
  // An empty year is no year: 0, as in a blank record.
  const std::string ejercicio = plataforma::Trim(strEjercicioActual);
  // A year that will not convert is shown from this inner step, and the period fields below are
  // still written.
  plataforma::PasoConAviso(TitulosPaso().strPanMem, [&] {
    memoria.EscribirCampo(
        t.strEntidad, t.strCampo("EJERCICIO"),
        Variant(ejercicio.empty() ? int32_t{0} : plataforma::CLng(Variant(ejercicio))), *registro);
  });
  memoria.EscribirCampo(t.strEntidad, t.strCampo("PERIODO"), Variant(strPeriodoActual), *registro);
  // The description is derived from the period and the form's language at each transfer;
  // MemAPanPropio does not read it back.
  memoria.EscribirCampo(t.strEntidad, t.strCampo("PER_DES"),
                        Variant(PRINCIPAL::strDescripcionPeriodo(strPeriodoActual, strIdioma)),
                        *registro);
}

void FormularioCabecera::MemAPanPropio(Collection& p_colMemoria) {
  const DescripcionTramite& t = Tipo();
  auto registro = p_colMemoria.Item(Variant(t.strEntidad)).Objeto_<Collection>();
  const clsMemoria& memoria = *VARGLOBAL::objMemoria;
  memoria.LeerCampo(t.strEntidad, t.strCampo("CONC_IMP"), strConceptoActual, *registro);
  int32_t ejercicio = 0;
  memoria.LeerCampo(t.strEntidad, t.strCampo("EJERCICIO"), ejercicio, *registro);
  // A blank record's 0 becomes "0", not an empty text; unless that year is listed,
  // CargarListaEjercicios falls back to the current year or the last one.
  strEjercicioActual = std::to_string(ejercicio);
  memoria.LeerCampo(t.strEntidad, t.strCampo("PERIODO"), strPeriodoActual, *registro);
  MostrarValoresCombo();
}

}  // namespace QZTramites
