/*
 * Carries one procedure of any kind between its memory record, its database rows and the hub form,
 * reading what differs between kinds from tipo_. Mostrar starts the context, draws a number,
 * passes the parties to the hub, shows it and ends the context; saving, loading and validating use
 * the context's shared objects and so need it started. lngSecuencia ties them together: it goes
 * into the record before a part is saved or loaded, and changes if the first insert finds it
 * taken.
 */
#include "tramites/tramite/clsTramite.h"

#include <functional>
#include <limits>
#include <optional>
#include <vector>

#include "plataforma/Atrapar.h"
#include "plataforma/Cadenas.h"
#include "plataforma/Conversiones.h"
#include "plataforma/ErrorVB.h"
#include "plataforma/MsgBox.h"
#include "tramites/marco/clsSentencia.h"
#include "tramites/nucleo/PRINCIPAL.h"
#include "tramites/nucleo/VARGLOBAL.h"
#include "tramites/nucleo/clsValidaciones.h"
#include "tramites/tramite/iCentroTramite.h"

namespace QZTramites {

namespace {

using plataforma::Collection;
using plataforma::Variant;

constexpr const char* kOrigen = "clsTramite";
// How many times the first insert of a procedure takes a new number when
// other procedures keep taking the one it drew.
constexpr int kIntentosNumero = 5;

bool EsBlanco(const std::string& texto) { return plataforma::Trim(texto).empty(); }

}  // namespace

clsTramite::clsTramite(TipoTramite p_enmTipo) : tipo_(&Descripcion(p_enmTipo)) {}

// The values wait here until Mostrar hands the party to the hub; a party whose flag was never
// raised is not passed at all.
void clsTramite::AsignarCampo(bool p_booRepre, const std::string& p_strClave,
                              const std::string& p_strValor) {
  plataforma::PasoConAviso("AsignarCampo", [&] {
    Collection& datos = p_booRepre ? *colDatosRepresentante : *colDatosContribuyente;
    datos.Add(Variant(p_strValor), Variant(p_strClave));
  });
  (p_booRepre ? booHayRepresentante : booHayContribuyente) = true;
}

void clsTramite::AsignarParte(const std::string& p_strTitulo, bool p_booRepre,
                              const std::string& p_strClave, const std::string& p_strValor) {
  plataforma::PasoConAviso(p_strTitulo, [&] { AsignarCampo(p_booRepre, p_strClave, p_strValor); });
}

void clsTramite::Mostrar(const std::string& p_strIdioma, const std::string& p_strModelo,
                         bool p_booPruebas, iCentroTramite& p_frmCentro,
                         const std::shared_ptr<clsTramitePublico>& p_objClase) {
  if (!PRINCIPAL::booInicializar(p_booPruebas, p_strModelo)) return;
  const std::string& titulo = tipo_->strTituloMostrar;
  CalcularSecuencia();
  // CalcularSecuencia leaves 0 when it fails and numbers start at 1, so a positive value shows
  // that a number was drawn.
  bool numerado = lngSecuencia > 0;
  if (!numerado) {
    plataforma::PasoConAviso(titulo, [&] {
      plataforma::MsgBox(plataforma::Establecido(VARGLOBAL::objTextos, kOrigen)
                             .strLiteral("CLS", 2, p_strIdioma.substr(0, 1)),
                         plataforma::vbInformation, titulo);
    });
  }
  if (numerado) {
    // Each setting has a step of its own, so one that fails shows its box and the rest still go
    // ahead, all before the hub opens.
    plataforma::PasoConAviso(titulo, [&] { p_frmCentro.strIdioma(p_strIdioma.substr(0, 1)); });
    plataforma::PasoConAviso(titulo, [&] { p_frmCentro.strModelo(p_strModelo); });
    plataforma::PasoConAviso(titulo, [&] { p_frmCentro.PasarClase(p_objClase); });
    if (booHayContribuyente) {
      plataforma::PasoConAviso(titulo, [&] {
        PRINCIPAL::CompletarPersona(*colDatosContribuyente);
        p_frmCentro.PasarContribuyente(colDatosContribuyente);
      });
    }
    if (booHayRepresentante) {
      plataforma::PasoConAviso(titulo, [&] {
        PRINCIPAL::CompletarPersona(*colDatosRepresentante);
        p_frmCentro.PasarRepresentante(colDatosRepresentante);
      });
    }
    plataforma::PasoConAviso(titulo, [&] { p_frmCentro.MostrarModal(); });
  }
  PRINCIPAL::Finalizar();
}

// The result is never null: an entry that holds no collection raises an object error here, so
// callers can dereference it at once.
std::shared_ptr<Collection> clsTramite::Registro(Collection& p_colMemoria) const {
  auto registro = p_colMemoria.Item(Variant(tipo_->strEntidad)).Objeto_<Collection>();
  if (!registro) plataforma::Raise(plataforma::vbErrObjeto, kOrigen);
  return registro;
}

std::string clsTramite::LeerTexto(const std::string& p_strCampo,
                                  const Collection& p_colRegistro) const {
  std::string valor;
  plataforma::Establecido(VARGLOBAL::objMemoria, kOrigen)
      .LeerCampo(tipo_->strEntidad, p_strCampo, valor, p_colRegistro);
  return valor;
}

// Empties the caller's own collection by removing item 1 until none is left, so that no field of
// an earlier procedure mixes with the new record's.
bool clsTramite::booNuevo(Collection& p_colRegistro) {
  return plataforma::Atrapar(
      tipo_->strClase, "booNuevo", false,
      [&] {
        while (p_colRegistro.Count() > 0) p_colRegistro.Remove(Variant(int32_t{1}));
        plataforma::Establecido(VARGLOBAL::objMemoria, kOrigen)
            .NuevoRegistro(tipo_->strEntidad, p_colRegistro);
        return true;
      },
      [&] { plataforma::MostrarDescripcionEnCurso(tipo_->strTituloNuevo); });
}

bool clsTramite::booMemABas(Collection& p_colMemoria, const std::string& p_strIdioma,
                            const std::string& p_strDefinicion, bool p_booAlta,
                            bool p_booSilencioso) {
  return plataforma::Atrapar(
      tipo_->strClase, "booMemABas", false,
      [&] {
        const bool guardado =
            booGuardarParte(p_colMemoria, p_strIdioma, p_strDefinicion, p_booAlta, p_booSilencioso);
        // Only a silent save that succeeds clears the flag; a save with boxes, or a failed one,
        // leaves it as it was.
        if (guardado && p_booSilencioso) booPrimeraVez = false;
        return guardado;
      },
      [&] { plataforma::MostrarDescripcionEnCurso(tipo_->strTituloMemABas); });
}

// Saves one part by building an insert or an update from the record and running it. The loop has
// no end condition, as each pass either returns or goes round again with a new number.
bool clsTramite::booGuardarParte(Collection& p_colMemoria, const std::string& p_strIdioma,
                                 const std::string& p_strDefinicion, bool p_booAlta,
                                 bool p_booSilencioso) {
  clsAccesos& accesos = plataforma::Establecido(VARGLOBAL::objAccesos, kOrigen);
  clsConexion& conexion = plataforma::Establecido(VARGLOBAL::objConexion, kOrigen);
  const clsMemoria& memoria = plataforma::Establecido(VARGLOBAL::objMemoria, kOrigen);
  // Only the insert of the procedure's own row can find its number taken;
  // the person rows are keyed by NIF.
  const bool numera =
      p_booAlta &&
      plataforma::IgualesSinCaso(accesos.DefAcceso(p_strDefinicion).strTabla, tipo_->strTabla);
  auto registro = Registro(p_colMemoria);
  for (int intento = 0;; ++intento) {
    // Written again on every pass, because the statement is built from the record and must carry
    // the number just drawn.
    memoria.EscribirCampo(tipo_->strEntidad, tipo_->strCampoSecuencia(), Variant(lngSecuencia),
                          *registro);
    Collection sentencias;
    const bool construida =
        p_booAlta ? accesos.booSQLInsert(p_strDefinicion, p_colMemoria, memoria, sentencias)
                  : accesos.booSQLUpdate(p_strDefinicion, p_colMemoria, memoria, sentencias);
    if (!construida) return false;
    if (conexion.booEjecutar(sentencias.Item(Variant(int32_t{1})), true, 0)) return true;
    // A false answer from booEjecutar is not a failure by itself; the part counts as saved unless
    // the connection also reports an error.
    if (!conexion.booHayError()) return true;
    // The table is queried only after a failed insert. With a limit of 5, passes 0 to 4 may draw
    // again, so there are at most six inserts. If the number is still free, the insert failed for
    // another reason and a new number would not help.
    if (numera && intento < kIntentosNumero && booNumeroOcupado(lngSecuencia)) {
      const int32_t siguiente = lngSiguienteNumero();
      if (siguiente > 0) {
        // Kept in the member, so the parts saved afterwards go under the same number as the main
        // row.
        lngSecuencia = siguiente;
        continue;
      }
    }
    if (!p_booSilencioso) {
      plataforma::MsgBox(
          plataforma::Establecido(VARGLOBAL::objTextos, kOrigen).strLiteral("CLS", 1, p_strIdioma),
          plataforma::vbInformation, "QRT");
    }
    return false;
  }
}

// A query that fails also answers false, so the caller then gives up on the insert instead of
// drawing again.
bool clsTramite::booNumeroOcupado(int32_t p_lngSecuencia) const {
  Collection filas;
  auto consulta = std::make_shared<clsSentencia>(
      "SELECT SECUENCIA FROM " + tipo_->strTabla + " WHERE SECUENCIA = ?",
      std::vector<Variant>{Variant(p_lngSecuencia)});
  return plataforma::Establecido(VARGLOBAL::objConexion, kOrigen)
             .booConsultar(Variant(consulta), filas, 0) &&
         filas.Count() > 0;
}

// Nothing is reserved: the number is the highest stored plus one and is taken only when the insert
// succeeds, which is why booGuardarParte may have to draw again. A highest of 41 gives 42, and a
// negative one counts as 0 and gives 1. The answer 0 means that the query failed or returned no
// row.
int32_t clsTramite::lngSiguienteNumero() const {
  Collection filas;
  if (!plataforma::Establecido(VARGLOBAL::objConexion, kOrigen)
           .booConsultar(Variant("SELECT MAX(SECUENCIA) FROM " + tipo_->strTabla), filas, 0))
    return 0;
  if (filas.Count() == 0) return 0;
  auto fila = filas.Item(Variant(int32_t{1})).Objeto_<Collection>();
  if (!fila) plataforma::Raise(plataforma::vbErrObjeto, kOrigen);
  const double maximo = plataforma::Val(plataforma::CStr(fila->Item(Variant(int32_t{1}))));
  // The leading whole number; the last number of the range has no next.
  if (maximo >= static_cast<double>(std::numeric_limits<int32_t>::max()))
    plataforma::Raise(plataforma::vbErrDesbordamiento, kOrigen);
  return static_cast<int32_t>(maximo < 0 ? 0 : maximo) + 1;
}

// Cleared first, so a failed query can't leave the number of an earlier procedure in place.
void clsTramite::CalcularSecuencia() {
  lngSecuencia = 0;
  plataforma::Ejecutar(
      tipo_->strClase, "CalcularSecuencia", [&] { lngSecuencia = lngSiguienteNumero(); },
      [] { plataforma::MostrarDescripcionEnCurso("Calcular secuencia"); });
}

// Rebuilds the record of the procedure numbered lngSecuencia, filling it access by access. On
// false the memory may already hold a partly filled record.
bool clsTramite::booBasAMem(Collection& p_colMemoria) {
  return plataforma::Atrapar(
      tipo_->strClase, "booBasAMem", false,
      [&] {
        const std::vector<std::string>& accesos = tipo_->colAccesos;
        auto registro = std::make_shared<Collection>();
        if (!booNuevo(*registro)) return false;
        p_colMemoria.Add(Variant(registro), Variant(tipo_->strEntidad));
        // The number goes in before the loads, since they are given the memory and not the number
        // itself.
        plataforma::Establecido(VARGLOBAL::objMemoria, kOrigen)
            .EscribirCampo(tipo_->strEntidad, tipo_->strCampoSecuencia(), Variant(lngSecuencia),
                           *registro);
        // With six accesses the person parts are at 4 and 5, with the appeal's seven at 5 and 6.
        // Their NIF tests read what earlier parts have loaded, so the list's order must hold. A
        // blank contributor NIF ends the load as a success, and the representative is then not
        // looked for.
        const size_t n = accesos.size();
        for (size_t i = 0; i < n; ++i) {
          // The two person parts come last; a party without NIF was never stored.
          if (i == n - 2 && EsBlanco(LeerTexto(tipo_->strCampoNIFContribuyente(), *registro)))
            return true;
          if (i == n - 1 && EsBlanco(LeerTexto(tipo_->strCampoNIFRepresentante(), *registro)))
            return true;
          if (!PRINCIPAL::booRecuperarDatos(accesos[i], p_colMemoria, VARGLOBAL::objAccesos,
                                            VARGLOBAL::objMemoria))
            return false;
        }
        return true;
      },
      [&] { plataforma::MostrarDescripcionEnCurso(tipo_->strTituloBasAMem); });
}

void clsTramite::RecuperarDatosIdentificativos(Collection& p_colMemoria, std::string& p_strNIF,
                                               std::string& p_strNombre) {
  plataforma::Ejecutar(
      tipo_->strClase, "RecuperarDatosIdentificativos",
      [&] {
        auto registro = Registro(p_colMemoria);
        p_strNIF = LeerTexto(tipo_->strCampoNIFContribuyente(), *registro);
        p_strNombre = LeerTexto(tipo_->strCampoNombreContribuyente(), *registro);
      },
      [] { plataforma::MostrarDescripcionEnCurso("Recuperar datos identificativos"); });
}

// Checks one screen, or the whole record when p_strPantalla is empty. The first rule to fail shows
// its box, and later ones are skipped but for the required-field rule. The party rules run only
// for the parties screen, not for a whole record.
bool clsTramite::booValidar(Collection& p_colRegistro, const std::string& p_strIdioma,
                            plataforma::formas::Form* p_frmPantalla,
                            const std::string& p_strPantalla) {
  const DescripcionTramite& t = *tipo_;
  const std::string& entidad = t.strEntidad;
  const bool personas = p_strPantalla == t.strPantallaPersonas;
  const bool todo = p_strPantalla.empty();
  const bool recurso = t.booRecurso();
  clsValidaciones validador;
  Collection errores;
  // Shared by reference with the rules below: the field it names after a rule fails is the one
  // passed to the error box and given the focus.
  std::string campo;
  const std::string titulo = t.strTitulo(p_strIdioma);

  // The rules in checking order: when each runs, the rule, and whether a
  // failure moves the focus to its field.
  struct Regla {
    bool corre;
    std::function<bool()> regla;
    bool enfoca;
    bool obligatoria;  // runs even after an earlier failure
  };
  const std::vector<Regla> reglas = {
      {personas,
       [&] {
         campo = t.strCampoNIFContribuyente();
         return validador.booCampoObligatorio(entidad, campo, p_colRegistro, errores);
       },
       true, false},
      {personas,
       [&] {
         campo = t.strCampoNIFContribuyente();
         return validador.booNIF_Correcto(entidad, campo, p_colRegistro, errores, true);
       },
       true, false},
      {true,
       [&] {
         return validador.booCamposObligatorios(entidad, campo, p_strPantalla, p_colRegistro,
                                                errores);
       },
       true, true},
      {personas,
       [&] {
         campo = t.strCampoNIFRepresentante();
         return validador.booNIF_Correcto(entidad, campo, p_colRegistro, errores, false);
       },
       true, false},
      {personas,
       [&] {
         return validador.booDatosRepresentanteCorrectos(entidad, campo, p_colRegistro, errores);
       },
       true, false},
      {personas && recurso,
       [&] {
         return validador.booDatosBancarios_Correctos(entidad, campo, p_colRegistro, errores);
       },
       true, false},
      {recurso && (todo || p_strPantalla == "F_IDENTIFICACION"),
       [&] { return validador.booActoRecurrido(campo, p_colRegistro, errores); }, false, false},
      {recurso && (todo || p_strPantalla == "F_SOL_SUSPENSION"),
       [&] { return validador.booGarantia(campo, p_colRegistro, errores); }, true, false},
  };

  bool valido = true;
  for (const Regla& r : reglas) {
    if (!r.corre || (!valido && !r.obligatoria)) continue;
    // A rule that fails to run shows its box and fails the record.
    std::optional<bool> pasa;
    plataforma::PasoConAviso(t.strTituloValidar, [&] { pasa = r.regla(); });
    if (!pasa) {
      valido = false;
      continue;
    }
    // The required-field rule can get here after an earlier failure; its result then brings no
    // second box.
    if (*pasa || !valido) continue;
    valido = false;
    bool respuesta = false;
    PRINCIPAL::MostrarErrorValidacion(errores, entidad, p_strIdioma, titulo, campo, false, false,
                                      respuesta);
    if (r.enfoca && p_frmPantalla != nullptr) {
      plataforma::PasoConAviso(t.strTituloValidar, [&] {
        plataforma::Establecido(VARGLOBAL::objPantallas, kOrigen)
            .EnfocarCampo(entidad, campo, *p_frmPantalla, p_strPantalla);
      });
    }
  }
  // The warning of a whole record: neither allegations nor documentation.
  if (valido && todo) {
    // Stays empty if the step fails, and value_or then makes the record invalid. Otherwise the
    // answer to the warning decides, and a record that needs no warning is accepted without
    // asking.
    std::optional<bool> aceptado;
    plataforma::PasoConAviso(t.strTituloValidar, [&] {
      bool resultado = true;
      if (!validador.booAlegDocRellenas(entidad, campo, p_colRegistro, errores)) {
        bool respuesta = false;
        PRINCIPAL::MostrarErrorValidacion(errores, entidad, p_strIdioma, titulo, campo, false, true,
                                          respuesta);
        resultado = respuesta;
      }
      aceptado = resultado;
    });
    valido = aceptado.value_or(false);
  }
  return valido;
}

// Overwrites the marks in the record itself, so it must run once for each load: a second run would
// find X where it looks for S and blank the mark.
void clsTramite::Tratar(Collection& p_colMemoria, const std::string& p_strIdioma) {
  std::shared_ptr<Collection> registro;
  plataforma::PasoConAviso("Tratar", [&] { registro = Registro(p_colMemoria); });
  if (!registro) return;
  if (tipo_->booRecurso()) {
    for (const auto* marcas : {&MarcasActoRecurrido(), &MarcasGarantia()}) {
      for (const std::string& marca : *marcas) BooleanToCheck(marca, *registro);
    }
  }
  // For a requirement, CONT_PERIODO is read and its description in the chosen language goes to
  // CONT_PER_DES, while the period itself stays.
  plataforma::PasoConAviso("Tratar", [&] {
    const std::string periodo = LeerTexto(tipo_->strCampo("PERIODO"), *registro);
    plataforma::Establecido(VARGLOBAL::objMemoria, kOrigen)
        .EscribirCampo(tipo_->strEntidad, tipo_->strCampo("PER_DES"),
                       Variant(PRINCIPAL::strDescripcionPeriodo(periodo, p_strIdioma)), *registro);
  });
}

// Case and outer spaces don't count: " s " becomes X, while N or an empty value becomes empty.
void clsTramite::BooleanToCheck(const std::string& p_strCampo, Collection& p_colRegistro) {
  plataforma::PasoConAviso("BooleanToCheck", [&] {
    const bool marcada =
        plataforma::UCase(plataforma::Trim(LeerTexto(p_strCampo, p_colRegistro))) == "S";
    plataforma::Establecido(VARGLOBAL::objMemoria, kOrigen)
        .EscribirCampo(tipo_->strEntidad, p_strCampo, Variant(marcada ? "X" : ""), p_colRegistro);
  });
}

}  // namespace QZTramites
