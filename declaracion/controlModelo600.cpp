/*
 * Fronts the persistence object and the rules objects: it creates records ready for editing,
 * passes reads, saves and deletions on, and draws new dossier numbers. A new record gets its empty
 * lists first and its defaults second, and stays unstored until a save is called. Saves run no
 * rules at this level. Drawing a number is the delicate path: it takes a lock on the counter, then
 * reads, searches and updates inside one write transaction, and releases the lock on success and
 * on failure alike.
 */
#include "declaracion/controlModelo600.h"

#include "base/FuncionesBasicas.h"
#include "base/General.h"
#include "datos/modelo/clsAccesoBD.h"
#include "datos/modelo/clsDefAccesoBD.h"
#include "datos/modelo/clsListaRegistros.h"
#include "datos/modelo/clsRegistro.h"
#include "datos/servidor/clsConexionBD.h"
#include "datos/servidor/clsRegistroSet.h"
#include "datos/servidor/clsServApp.h"
#include "declaracion/Modelo600.h"
#include "declaracion/cls600Declaracion.h"
#include "declaracion/cls600Expediente.h"
#include "declaracion/cls600FincaRustica.h"
#include "declaracion/cls600FincaUrbana.h"
#include "declaracion/cls600Notaria.h"
#include "declaracion/cls600Presenta.h"
#include "declaracion/cls600Presentacion.h"
#include "declaracion/cls600Presentador.h"
#include "declaracion/cls600SelExpedientes.h"
#include "declaracion/cls600Transmitente.h"
#include "declaracion/interno/AccesoModelo.h"
#include "declaracion/interno/BDModelo600.h"
#include "declaracion/interno/TransaccionBD.h"
#include "plataforma/Atrapar.h"
#include "plataforma/Conversiones.h"
#include "plataforma/ErrorVB.h"

namespace QZDeclaracion {

namespace pf = plataforma;
using pf::Variant;
using QZBase::FuncionesBasicas::booStrVacio;
using QZDatos::clsListaRegistros;
using QZDatos::clsRegistro;

namespace {

const char kTrabajo[] = "RWBD";
const char kEntidadContador[] = "CONTROL";
const char kClaveContador[] = "CODEXP";
const char kTituloNuevoCodigo[] = "[clsModelo600]:strNuevoCodigo";
// With the two values below this bounds the wait: five calls of up to two seconds and five pauses
// of one second make about 15 seconds before the draw gives up.
constexpr int kLlamadasBloqueo = 5;
constexpr int16_t kEsperaBloqueoSegundos = 2;
constexpr int32_t kPausaBloqueoMs = 1000;
// The largest number that fits the nine digits of a dossier code; the search wraps here.
constexpr int32_t kUltimoNumero = 999999999;

// A new record of the definition, not stored.
std::shared_ptr<clsRegistro> Nuevo(const std::string& p_strNombre) {
  return interno::objNuevoRegistro(*Modelo600::objServApp(), p_strNombre);
}

// Hangs an empty list of the record kind under the record's list field.
void ListaVacia(clsRegistro& p_regDatos, const char* p_strCampo, const char* p_strRegistro) {
  // The list is created with the definition of the child record, so it must name the kind that the
  // field is meant to hold.
  p_regDatos.objSubLista(Variant(p_strCampo),
                         interno::objNuevaLista(*Modelo600::objServApp(), p_strRegistro));
}

// Takes the counter lock: at most five calls, each of them trying for two
// seconds, with a pause of a second after each one that failed. A call that
// failed with a box, or an instance without a user code, will fail again:
// the draw stops there, the failure shown once.
bool booTomarContador(QZDatos::clsConexionBD& p_objConexion) {
  // Taken before the first call, so a box shown by any of the calls makes the counts differ and
  // ends the loop.
  const int32_t mostrados = p_objConexion.lngErroresMostrados();
  for (int llamada = 1; llamada <= kLlamadasBloqueo; ++llamada) {
    if (p_objConexion.booBloquear(kEntidadContador, kClaveContador, "", kEsperaBloqueoSegundos))
      return true;
    if (p_objConexion.lngErroresMostrados() != mostrados ||
        p_objConexion.strUsuarioBloqueo().empty())
      return false;
    // Reached only when the lock was refused without a box, which another holder can cause; the
    // fifth refusal is followed by a pause as well.
    Modelo600::objGeneral().Parar(kPausaBloqueoMs);
  }
  return false;
}

}  // namespace

// Created in the order of the interface; the persistence object sits
// between the dossier selection and the presenter record.
controlModelo600::controlModelo600()
    : ctrExpediente_(std::make_shared<cls600Expediente>()),
      ctrDeclaracion_(std::make_shared<cls600Declaracion>()),
      ctrTransmitente_(std::make_shared<cls600Transmitente>()),
      ctrUrbana_(std::make_shared<cls600FincaUrbana>()),
      ctrRustica_(std::make_shared<cls600FincaRustica>()),
      ctrNotaria_(std::make_shared<cls600Notaria>()),
      ctrPresentador_(std::make_shared<cls600Presentador>()),
      ctrPresentacion_(std::make_shared<cls600Presentacion>()),
      ctrSelExpedientes_(std::make_shared<cls600SelExpedientes>()),
      objBD_(std::make_unique<interno::BDModelo600>()),
      ctrPresenta_(std::make_shared<cls600Presenta>()) {}

// Explicit resets fix the order of release: persistence first, then the rules objects. Left to the
// language, the members would go in reverse order of declaration.
controlModelo600::~controlModelo600() {
  objBD_.reset();
  ctrExpediente_.reset();
  ctrDeclaracion_.reset();
  ctrTransmitente_.reset();
  ctrUrbana_.reset();
  ctrRustica_.reset();
  ctrNotaria_.reset();
  ctrPresentador_.reset();
  ctrPresentacion_.reset();
  ctrSelExpedientes_.reset();
  ctrPresenta_.reset();
}

// The context is stored in Modelo600 rather than in this object, so it is not tied to the life of
// one controller.
void controlModelo600::colContextApp(std::shared_ptr<pf::Collection> p_colContexto) {
  Modelo600::colContextApp(std::move(p_colContexto));
}

std::shared_ptr<clsRegistro> controlModelo600::regNotaria(const std::string& p_strCodigo,
                                                          bool p_booRecursivo) {
  // The result is dropped on purpose: the call runs for its effect, and if it raises, objBD_ is
  // not reached. The other reads that start this way follow the same order.
  Modelo600::objServApp();
  return objBD_->regLeerNotaria(p_strCodigo, p_booRecursivo);
}

std::shared_ptr<clsRegistro> controlModelo600::lregNotaria(const std::string& p_strCodigo,
                                                           bool p_booRecursivo) {
  Modelo600::objServApp();
  return objBD_->regLeerListaNotaria(p_strCodigo, p_booRecursivo);
}

std::shared_ptr<clsListaRegistros> controlModelo600::lrgListaEnvio(const std::string& p_strCodigo,
                                                                   bool p_booRecursivo) {
  Modelo600::objServApp();
  return objBD_->regLeerListaEnvio(p_strCodigo, p_booRecursivo);
}

std::shared_ptr<clsListaRegistros> controlModelo600::lrgExisteEnv(const std::string& p_strCodigo,
                                                                  bool p_booRecursivo) {
  Modelo600::objServApp();
  return objBD_->lregExisteEnv(p_strCodigo, p_booRecursivo);
}

std::shared_ptr<clsListaRegistros> controlModelo600::lrgExisteBlq(const std::string& p_strCodigo,
                                                                  bool p_booRecursivo) {
  Modelo600::objServApp();
  return objBD_->lregExisteBloqueo(p_strCodigo, p_booRecursivo);
}

std::shared_ptr<clsListaRegistros> controlModelo600::lrgListaEnvioFiltro(int16_t p_intCodigo) {
  Modelo600::objServApp();
  return objBD_->regLeerListaEnvioFiltro(p_intCodigo);
}

// Both arguments are ignored; the persistence read takes no filter.
std::shared_ptr<clsListaRegistros> controlModelo600::lrgListaEnviosDiarios(const std::string&,
                                                                           bool) {
  Modelo600::objServApp();
  return objBD_->regLeerEnviosDiarios();
}

std::shared_ptr<clsListaRegistros> controlModelo600::lrgListaEnviosGestoria() {
  Modelo600::objServApp();
  return objBD_->regLeerEnviosGestoria();
}

// Another name for regNotaria; the list read is lregNotaria.
std::shared_ptr<clsRegistro> controlModelo600::regListaNotaria(const std::string& p_strCodigo,
                                                               bool p_booRecursivo) {
  return regNotaria(p_strCodigo, p_booRecursivo);
}

std::shared_ptr<clsRegistro> controlModelo600::regPresenta(const std::string& p_strCodigo,
                                                           bool p_booRecursivo) {
  Modelo600::objServApp();
  return objBD_->regLeerPresenta(p_strCodigo, p_booRecursivo);
}

std::shared_ptr<clsRegistro> controlModelo600::regNewNotaria() {
  auto registro = Nuevo("NOTARIA");
  // Defaults are set before the caller sees the record: here the code becomes the empty text.
  ctrNotaria_->Inicializar(registro);
  return registro;
}

// Does not call the rules object, so a caller who wants a duplicate code refused must validate
// before saving.
bool controlModelo600::booGuardarNotaria(const std::shared_ptr<clsRegistro>& p_regDatos,
                                         bool p_booRecursivo) {
  return objBD_->booGuardarNotaria(p_regDatos, p_booRecursivo);
}

bool controlModelo600::booGuardarListaNotaria(const std::shared_ptr<clsRegistro>& p_regDatos,
                                              bool p_booRecursivo) {
  return objBD_->booGuardarListaNotaria(p_regDatos, p_booRecursivo);
}

std::shared_ptr<clsRegistro> controlModelo600::regExpediente(const std::string& p_strCodigo,
                                                             bool p_booRecursivo) {
  Modelo600::objServApp();
  return objBD_->regLeerExpediente(p_strCodigo, p_booRecursivo);
}

std::shared_ptr<clsRegistro> controlModelo600::regNewExpediente() {
  auto registro = Nuevo("EXPEDIENTE");
  // Attached before the defaults, so the record already has its list when the rules object
  // receives it and when the host adds a first declaration.
  ListaVacia(*registro, "DECLARACIONES", "DECLARACION");
  ctrExpediente_->Inicializar(registro);
  return registro;
}

bool controlModelo600::booGuardarExpediente(const std::shared_ptr<clsRegistro>& p_regDatos,
                                            bool p_booRecursivo) {
  return objBD_->booGuardarExpediente(p_regDatos, p_booRecursivo);
}

Variant controlModelo600::booBorrarPresenNotaria(const std::string& p_strExpCodigo) {
  return Variant(objBD_->booBorrarPresenNotaria(p_strExpCodigo));
}

Variant controlModelo600::booBorrarFicherosEnvio(const std::string& p_strCodigoEnvio) {
  return Variant(objBD_->booBorrarFicherosEnvio(p_strCodigoEnvio));
}

Variant controlModelo600::booBorrarExpediente(const std::string& p_strExpCodigo) {
  return Variant(objBD_->booBorrarExpediente(p_strExpCodigo));
}

Variant controlModelo600::booBorrarBloqueo(const std::string& p_strExpCodigo) {
  return Variant(objBD_->booBorrarBloqueo(p_strExpCodigo));
}

// Needs the dossier as well as the new record, because the declaration's rules object takes both;
// the new declaration is not added to the dossier's list here.
std::shared_ptr<clsRegistro> controlModelo600::regNewDeclaracion(
    const std::shared_ptr<clsRegistro>& p_regExp) {
  auto registro = Nuevo("DECLARACION");
  ListaVacia(*registro, "TRANSMITENTES", "TRANSMITENTE");
  ListaVacia(*registro, "URBANAS", "URBANA");
  ListaVacia(*registro, "RUSTICAS", "RUSTICA");
  ctrDeclaracion_->Inicializar(registro, p_regExp);
  return registro;
}

std::shared_ptr<clsRegistro> controlModelo600::regNewTransmitente() {
  auto registro = Nuevo("TRANSMITENTE");
  ctrTransmitente_->Inicializar(registro);
  return registro;
}

std::shared_ptr<clsRegistro> controlModelo600::regNewUrbana() {
  auto registro = Nuevo("URBANA");
  ctrUrbana_->Inicializar(registro);
  return registro;
}

std::shared_ptr<clsRegistro> controlModelo600::regNewRustica() {
  auto registro = Nuevo("RUSTICA");
  ctrRustica_->Inicializar(registro);
  return registro;
}

// Existence is a read that returned a record, so a null result counts as "not there".
bool controlModelo600::booExisteNotaria(const std::string& p_strCodigo) {
  return regNotaria(p_strCodigo, false) != nullptr;
}

// The argument is ignored: the question is always whether the record with the fixed code "00001"
// is there.
bool controlModelo600::booExistePresenta(const std::string&) {
  return regPresenta("00001", false) != nullptr;
}

std::string controlModelo600::strNuevoCodExp(const std::string& p_strCodExp) {
  // This and the flag live outside the trapped body because the failure handler needs them to
  // release the lock.
  std::shared_ptr<QZDatos::clsConexionBD> conexion;
  bool bloqueado = false;
  return pf::Atrapar(
      "controlModelo600", "strNuevoCodExp", std::string(),
      [&] {
        Modelo600::objServApp();
        conexion = Modelo600::objConexion(kTrabajo);
        // Gives the empty text without raising, so this handler shows no second box; callers must
        // treat an empty result as no number.
        if (!booTomarContador(*conexion)) return std::string();
        // From here on a failure must release the lock, or other users would be kept from drawing
        // numbers.
        bloqueado = true;
        const std::string codigo = strSacarNumero(p_strCodExp);
        // Lowered before the release, not after: if the release itself raises, the handler shows
        // the error and does not try to release a second time.
        bloqueado = false;
        conexion->intDesBloquear(kEntidadContador, kClaveContador);
        return codigo;
      },
      [&] {
        Modelo600::MostrarError(kTituloNuevoCodigo);
        // Released after the box has been shown, and a failure of the release is swallowed so that
        // it cannot hide or replace the first error.
        if (bloqueado)
          pf::Ignorar([&] { conexion->intDesBloquear(kEntidadContador, kClaveContador); });
      });
}

// The counter's read, the search and the counter's update run in one
// transaction under the lock, so that the number handed out is the one the
// counter keeps; a failed read or an update that wrote no row raises, and
// nothing is handed out.
std::string controlModelo600::strSacarNumero(const std::string& p_strCodExp) {
  auto servidor = Modelo600::objServApp();
  auto conexion = Modelo600::objConexion(kTrabajo);
  // Opened before the counter is read, so the read, the search and the update share one
  // transaction; the paths that return or raise early never reach Confirmar.
  interno::TransaccionBD transaccion(*conexion);
  // Held for writing from the read on: no other writer can store a dossier
  // or move the counter between the tests and the update.
  transaccion.ReservarEscritura();
  auto contador = interno::objNuevoRegistro(*servidor, kEntidadContador);
  // Key 1 has CLAVE fixed at the counter row's value, so that the update
  // rewrites that row alone.
  auto acceso = interno::objNuevoAcceso(*servidor, kEntidadContador, 1);
  // The cursor raises on a read that failed, which must not pass for an
  // empty counter.
  const bool sinFila = conexion->objCrearRegistroSet(contador, acceso)->Eof();
  // A missing row or an empty value counts as 0, which makes the search begin at 1.
  const int32_t ultimo = sinFila || contador->booVacio(Variant(kClaveContador))
                             ? 0
                             : contador->lngValor(Variant(kClaveContador));
  // Searched even when the caller supplies a code, since the candidate is also what the function
  // returns.
  const std::string candidato = strCandidato(ultimo);
  // Nothing has been written yet, so leaving without confirming loses nothing.
  if (booStrVacio(p_strCodExp) && booStrVacio(candidato)) return "";
  const std::string& nuevo = booStrVacio(p_strCodExp) ? candidato : p_strCodExp;
  // The counter keeps a plain number: "000000042" is stored as 42, and the zeros are added again
  // at the next draw.
  contador->lngValor(Variant(kClaveContador), pf::CLng(Variant(nuevo)));
  // Must come before the confirmation: a failed update raises here, so the transaction is not
  // confirmed and no number is returned.
  interno::Guardar(*conexion, contador, acceso, QZDatos::accbdUpdate);
  transaccion.Confirmar();
  return candidato;
}

// The first number after the counter whose dossier is not stored, nine
// digits zero-filled; the search wraps after the last number and ends
// without one when it comes back to the counter. Whether a dossier is
// stored is its row alone: loading its declarations would tell nothing more.
std::string controlModelo600::strCandidato(int32_t p_lngUltimo) {
  int32_t j = p_lngUltimo;
  // A counter outside 1 to the last number never comes back: the search
  // then ends once every number has been tried.
  for (int32_t probados = 0; probados < kUltimoNumero; ++probados) {
    // Steps 41 to 42, and sends 999999999, anything above it and any negative value to 1. Testing
    // before adding also keeps the sum from overflowing.
    j = j >= kUltimoNumero || j < 0 ? 1 : j + 1;
    // With a counter of 5 the search tries 6 up to 999999999, then 1 to 4, and stops on reaching 5
    // again, so the counter's own number is not tested. With 0 it never comes back, and the loop
    // limit ends it after all the numbers.
    if (j == p_lngUltimo) return "";
    const std::string candidato =
        QZBase::FuncionesBasicas::strAlinNumeroDer(std::to_string(j), 9, "0");
    // No record means the number is free; the zero-filled text, "000000042" for 42, is both the
    // key searched and the code returned.
    if (!objBD_->regCargarExpediente(candidato, false)) return candidato;
  }
  return "";
}

// Reads with the recursive flag on, unlike the search in strCandidato, which asks for the
// dossier's row alone.
bool controlModelo600::booExisteExpediente(std::string p_strCodigo) {
  return regExpediente(p_strCodigo, true) != nullptr;
}

// The selection goes on as received; its ranges are not validated here, so that has to happen
// before the call.
std::shared_ptr<clsListaRegistros> controlModelo600::lrgListaExpedientes(
    const std::shared_ptr<clsRegistro>& p_regSeleccion) {
  return objBD_->lrgListaExpedientes(p_regSeleccion);
}

std::shared_ptr<clsListaRegistros> controlModelo600::lrgListaGPExpedientes(
    const std::shared_ptr<clsRegistro>& p_regSeleccion) {
  return objBD_->lrgListaGPExpedientes(p_regSeleccion);
}

// Skips the rules object, which would change nothing: its Inicializar is empty.
std::shared_ptr<clsRegistro> controlModelo600::regNewPresenta() { return Nuevo("PRESENTA"); }

bool controlModelo600::booGuardarPresenta(const std::shared_ptr<clsRegistro>& p_regDatos,
                                          bool p_booRecursivo) {
  return objBD_->booGuardarPresenta(p_regDatos, p_booRecursivo);
}

bool controlModelo600::booGuardarEnvio(const std::shared_ptr<clsRegistro>& p_regDatos,
                                       bool p_booRecursivo) {
  return objBD_->booGuardarEnvio(p_regDatos, p_booRecursivo);
}

bool controlModelo600::booGuardarEnvioGes(const std::shared_ptr<clsRegistro>& p_regDatos,
                                          bool p_booRecursivo) {
  return objBD_->booGuardarEnvioGestoria(p_regDatos, p_booRecursivo);
}

bool controlModelo600::booGuardarBloqueo(const std::shared_ptr<clsRegistro>& p_regDatos,
                                         bool p_booRecursivo) {
  return objBD_->booGuardarBloqueo(p_regDatos, p_booRecursivo);
}

// Like the two creators below, gives the bare record of the definition, with no lists attached and
// no defaults from a rules object.
std::shared_ptr<clsRegistro> controlModelo600::regNewEnvio() { return Nuevo("ENVIO"); }

std::shared_ptr<clsRegistro> controlModelo600::regNewEnvioGestoria() { return Nuevo("ENVIOGES"); }

std::shared_ptr<clsRegistro> controlModelo600::regNewBloqueo() { return Nuevo("BLOQUEO"); }

void controlModelo600::FiltrarTipoOperacion(std::shared_ptr<QZDatos::clsAccesoBD>& p_objWhere,
                                            const std::string& p_strValorIni,
                                            const std::string& p_strValorFin) {
  // Cleared first, so a failure before the new filter exists leaves the caller with null instead
  // of an earlier filter. Errors are not trapped here and reach the caller.
  p_objWhere = nullptr;
  auto definicion = Modelo600::objServApp()->objGetDefAccesoBD("OPERACIONSEL", "DefAccesoBD");
  if (!definicion) pf::Raise(pf::vbErrObjeto);
  p_objWhere = definicion->objCrearAccesoBD();
  p_objWhere->intClaveActiva(1);
  p_objWhere->strValorClave(Variant("CODIGO"), p_strValorIni);
  p_objWhere->strValorClave(Variant("CODIGO2"), p_strValorFin);
  // The operators make the range half open: with "10" and "20", CODIGO must be at least "10" and
  // CODIGO2 below "20", so the end value itself is left out.
  p_objWhere->SQLOperador("CODIGO", QZDatos::SQLWhereMayorOIgual);
  p_objWhere->SQLOperador("CODIGO2", QZDatos::SQLWhereMenor);
}

}  // namespace QZDeclaracion
