/*
 * Reads, writes and deletes the dossiers with their declarations and children, the offices, the
 * presenter, the submissions and the locks. Each operation takes the server and a named connection
 * from Modelo600, builds a query object through the AccesoModelo helpers, fills its key and runs
 * it. The public operations trap their failures and give an empty result, whereas
 * regCargarExpediente and the inner helpers raise, so that one failing step ends the whole
 * operation. Writes that span several rows run between a TransaccionBD and its Confirmar, which
 * must stay the last step before success is reported.
 */
#include "declaracion/interno/BDModelo600.h"

#include <type_traits>
#include <vector>

#include "base/FuncionesBasicas.h"
#include "datos/modelo/clsAccesoBD.h"
#include "datos/modelo/clsDefAccesoBD.h"
#include "datos/modelo/clsDefAccesoBDItem.h"
#include "datos/modelo/clsListaRegistros.h"
#include "datos/modelo/clsRegistro.h"
#include "datos/servidor/clsConexionBD.h"
#include "datos/servidor/clsRegistroSet.h"
#include "datos/servidor/clsServApp.h"
#include "declaracion/Modelo600.h"
#include "declaracion/interno/AccesoModelo.h"
#include "declaracion/interno/TransaccionBD.h"
#include "plataforma/Atrapar.h"
#include "plataforma/Cadenas.h"
#include "plataforma/Conversiones.h"
#include "plataforma/ErrorVB.h"
#include "plataforma/Reloj.h"
#include "plataforma/Variant.h"

namespace QZDeclaracion::interno {

namespace pf = plataforma;
using pf::Variant;
using QZBase::FuncionesBasicas::booStrVacio;
using QZDatos::clsAccesoBD;
using QZDatos::clsListaRegistros;
using QZDatos::clsRegistro;

namespace {

const char kClase[] = "BDModelo600";
const char kTitulo[] = "[BDModelo600]:";
// Names of the two connections in use. Submissions (ENVIO) and locks (BLOQUEO) go through kEnvios;
// dossiers, offices, the presenter and ENVIOGES go through kTrabajo. A read and a write of the
// same record kind must use the same one.
const char kTrabajo[] = "RWBD";
const char kEnvios[] = "REBD";
// Key of the one presenter row that GuardarPresenta writes.
const char kClavePresenta[] = "00001";
// The ENTIDAD under which lregExisteBloqueo looks for locks.
const char kEntidadBloqueos[] = "BLOQUEOS";

// Runs a trapped operation of the class: a failure shows the domain's error
// box titled "[BDModelo600]:" and the label, and gives the empty result.
template <class Cuerpo>
auto Atrapado(const char* rutina, const char* etiqueta, Cuerpo&& cuerpo) noexcept {
  using Resultado = std::invoke_result_t<Cuerpo&>;
  // Resultado() is False for a bool body and null for a pointer body, so callers cannot tell a
  // trapped failure from a refusal or from "not found". The result type comes from the body, which
  // is why a body that returns both nullptr and a record has to state its return type. As the
  // function is noexcept, an exception that got past the trap would end the program.
  return pf::Atrapar(kClase, rutina, Resultado(), cuerpo,
                     [etiqueta] { Modelo600::MostrarError(kTitulo + std::string(etiqueta)); });
}

// A dossier code is the office code (characters 1 to 3) followed by the
// dossier number.
std::string Notaria(const std::string& codigo) { return pf::Left(codigo, 3); }
// With a nine-digit number, "001000000123" splits into office "001" and number "000000123". The
// number stays text, which keeps its leading zeros.
std::string Numero(const std::string& codigo) { return pf::Mid(codigo, 4); }

// The key of a child list: the dossier's office and number, and the number
// of the declaration.
std::shared_ptr<clsAccesoBD> AccesoHijos(QZDatos::clsServApp& servidor, const std::string& registro,
                                         int16_t clave, const std::string& notaria,
                                         const std::string& numero, int32_t numDec) {
  // Key 2 of a child definition is used with these three values alone. Key 1 also has the child's
  // own NUMERO, which the caller must set or switch off before running the query.
  auto acceso = objNuevoAcceso(servidor, registro, clave);
  acceso->strValorClave(Variant("CODNOTARIA"), notaria);
  acceso->strValorClave(Variant("CODEXP"), numero);
  acceso->lngValorClave(Variant("NUMDEC"), numDec);
  return acceso;
}

// The key of one dossier: its office code and its number.
std::shared_ptr<clsAccesoBD> AccesoExpediente(QZDatos::clsServApp& servidor,
                                              const std::string& codigo) {
  auto acceso = objNuevoAcceso(servidor, "EXPEDIENTE", 1);
  acceso->strValorClave(Variant("CODIGONOTARIA"), Notaria(codigo));
  acceso->strValorClave(Variant("CODIGO"), Numero(codigo));
  return acceso;
}

// A copy of the loaded list, or nothing when no row came back.
std::shared_ptr<clsListaRegistros> CopiaONada(const std::shared_ptr<clsListaRegistros>& lista) {
  // Callers of the list operations get null, not an empty list, when nothing matches.
  return lista->intCount() > 0 ? lista->objCopia() : nullptr;
}

// The rows whose field holds a value, by that field. A "differs from the
// empty text" condition would compare with NULL and select nothing.
std::shared_ptr<clsListaRegistros> LeerConValor(QZDatos::clsConexionBD& conexion,
                                                const std::shared_ptr<clsListaRegistros>& lista,
                                                const std::shared_ptr<clsAccesoBD>& acceso,
                                                const std::string& campo,
                                                const std::string& orden) {
  // Key 0 replaces the key that the caller chose, whose value was never filled in. The blank rows
  // are therefore read as well and dropped in memory afterwards. The order is a separate argument
  // because it may be another field than the one tested.
  acceso->intClaveActiva(0);
  if (!orden.empty()) acceso->booOrderBy(orden, true);
  conexion.intLoadListaRegistros(lista, acceso, nullptr);
  QuitarVacios(*lista, campo);
  return lista;
}

// Today's date as text, because strValorClave takes its key value as a string.
std::string Hoy() { return pf::CStr(Variant(pf::Date())); }

// The row of a record kind whose text key item holds the value; null when
// none. Raises.
std::shared_ptr<clsRegistro> LeerPorClave(const char* conexion, const char* registro,
                                          const char* campo, const std::string& valor) {
  // Takes key 1 of the definition, so `campo` must be the item of that key. Has no trap: its
  // callers run it inside Atrapado.
  auto servidor = Modelo600::objServApp();
  auto bd = Modelo600::objConexion(conexion);
  auto leido = objNuevoRegistro(*servidor, registro);
  auto acceso = objNuevoAcceso(*servidor, registro, 1);
  acceso->strValorClave(Variant(campo), valor);
  return bd->intLoadRegistro(leido, acceso) == 0 ? nullptr : leido;
}

// The routine that deletes the rows of a record kind whose text item of the
// key holds the value; False when the delete failed. Shows no box of its own.
bool booBorrarPorClave(const char* rutina, const char* conexion, const char* registro,
                       int16_t clave, const char* campo, const std::string& valor) {
  // Calls the trap directly, without the handler that shows the domain's box. Borrar raises when
  // rows of the key remain, not when there were none, so deleting a value that is not stored gives
  // True.
  return pf::Atrapar(kClase, rutina, false, [&] {
    auto servidor = Modelo600::objServApp();
    auto bd = Modelo600::objConexion(conexion);
    auto acceso = objNuevoAcceso(*servidor, registro, clave);
    acceso->strValorClave(Variant(campo), valor);
    Borrar(*bd, *servidor, registro, acceso);
    return true;
  });
}

}  // namespace

std::shared_ptr<clsRegistro> BDModelo600::regLeerExpediente(const std::string& p_strCodigo,
                                                            bool p_booRecursivo) {
  // Null stands both for a dossier that is not stored and for a failed read; a caller that must
  // tell them apart needs regCargarExpediente. The return type is spelled out because the body
  // returns nullptr as well as a record.
  return Atrapado("regLeerExpediente", ":regLeerExpediente", [&]() -> std::shared_ptr<clsRegistro> {
    auto servidor = Modelo600::objServApp();
    auto conexion = Modelo600::objConexion(kTrabajo);
    auto expediente = objNuevoRegistro(*servidor, "EXPEDIENTE");
    if (conexion->intLoadRegistro(expediente, AccesoExpediente(*servidor, p_strCodigo)) == 0)
      return nullptr;
    // The nested loads have no trap of their own. A failure raised there ends in the trap of this
    // method, which gives null and not a dossier with part of its lists.
    if (p_booRecursivo)
      expediente->objSubLista(Variant("DECLARACIONES"), lregLeerDeclaraciones(p_strCodigo));
    return expediente;
  });
}

// The cursor keeps a read that failed apart from a dossier that is not
// stored: its Eof raises when the rows could not be read.
std::shared_ptr<clsRegistro> BDModelo600::regCargarExpediente(const std::string& p_strCodigo,
                                                              bool p_booRecursivo) {
  auto servidor = Modelo600::objServApp();
  auto conexion = Modelo600::objConexion(kTrabajo);
  auto expediente = objNuevoRegistro(*servidor, "EXPEDIENTE");
  // The cursor is created over `expediente`, the record that is returned once Eof has shown that
  // there is a row. Nothing is trapped here, so the caller must be ready for the exception.
  auto cursor = conexion->objCrearRegistroSet(expediente, AccesoExpediente(*servidor, p_strCodigo));
  if (cursor->Eof()) return nullptr;
  if (p_booRecursivo)
    expediente->objSubLista(Variant("DECLARACIONES"), lregLeerDeclaraciones(p_strCodigo));
  return expediente;
}

std::shared_ptr<clsListaRegistros> BDModelo600::lregLeerDeclaraciones(
    const std::string& p_strCodigo) {
  auto servidor = Modelo600::objServApp();
  auto conexion = Modelo600::objConexion(kTrabajo);
  auto lista = objNuevaLista(*servidor, "DECLARACION");
  // Key 2 selects by office and dossier alone, which gives all the declarations at once. Key 1,
  // used for saving, also includes NUMERO and stands for a single row.
  auto acceso = objNuevoAcceso(*servidor, "DECLARACION", 2);
  acceso->strValorClave(Variant("CODNOTARIA"), Notaria(p_strCodigo));
  acceso->strValorClave(Variant("CODEXP"), Numero(p_strCodigo));
  acceso->booOrderBy("NUMERO", true);
  // With no declarations the empty list itself is returned, not null, so DECLARACIONES still
  // receives a list.
  if (conexion->intLoadListaRegistros(lista, acceso, nullptr) == 0) return lista;
  // Children belong to the declaration whose stored NUMERO they carry, even
  // when another program left gaps in the numbering.
  for (const auto& declaracion : *lista) {
    const int32_t numDec = declaracion->lngValor(Variant("NUMERO"));
    declaracion->objSubLista(Variant("TRANSMITENTES"), lregLeerTransmitentes(p_strCodigo, numDec));
    declaracion->objSubLista(Variant("URBANAS"), lregLeerUrbanas(p_strCodigo, numDec));
    declaracion->objSubLista(Variant("RUSTICAS"), lregLeerRusticas(p_strCodigo, numDec));
  }
  return lista;
}

// Common load of the three child kinds, which differ just in the definition name. GuardarHijos
// numbers children by their position, so ordering by NUMERO brings them back in the order in which
// they were saved. No rows gives an empty list.
std::shared_ptr<clsListaRegistros> BDModelo600::lregLeerHijos(const std::string& p_strRegistro,
                                                              const std::string& p_strCodigo,
                                                              int32_t p_lngNumDec) {
  auto servidor = Modelo600::objServApp();
  auto conexion = Modelo600::objConexion(kTrabajo);
  auto lista = objNuevaLista(*servidor, p_strRegistro);
  auto acceso = AccesoHijos(*servidor, p_strRegistro, 2, Notaria(p_strCodigo), Numero(p_strCodigo),
                            p_lngNumDec);
  acceso->booOrderBy("NUMERO", true);
  conexion->intLoadListaRegistros(lista, acceso, nullptr);
  return lista;
}

std::shared_ptr<clsListaRegistros> BDModelo600::lregLeerTransmitentes(
    const std::string& p_strCodigo, int32_t p_lngNumDec) {
  return lregLeerHijos("TRANSMITENTE", p_strCodigo, p_lngNumDec);
}

std::shared_ptr<clsListaRegistros> BDModelo600::lregLeerUrbanas(const std::string& p_strCodigo,
                                                                int32_t p_lngNumDec) {
  return lregLeerHijos("URBANA", p_strCodigo, p_lngNumDec);
}

std::shared_ptr<clsListaRegistros> BDModelo600::lregLeerRusticas(const std::string& p_strCodigo,
                                                                 int32_t p_lngNumDec) {
  return lregLeerHijos("RUSTICA", p_strCodigo, p_lngNumDec);
}

// The key values set on the query take the place of the records' own key
// fields when a row is written, so the renumbering never touches the records
// in memory.
void BDModelo600::GuardarHijos(const std::shared_ptr<clsRegistro>& p_regDeclaracion,
                               const std::string& p_strRegistro, const std::string& p_strLista,
                               const std::string& p_strNotaria, const std::string& p_strNumero,
                               int32_t p_lngNumDec) {
  auto servidor = Modelo600::objServApp();
  auto conexion = Modelo600::objConexion(kTrabajo);
  // One query object serves all the rows of the list: the office, dossier and declaration values
  // stay fixed and NUMERO changes before each save.
  auto acceso = AccesoHijos(*servidor, p_strRegistro, 1, p_strNotaria, p_strNumero, p_lngNumDec);
  // Counts the children written and then marks where the leftovers begin. With 2 children in
  // memory and 5 stored, rows 1 and 2 are written and those with NUMERO above 2 are deleted. An
  // empty or unset list leaves it at 0, so all the stored children of the declaration go.
  int32_t escritos = 0;
  if (!p_regDeclaracion->booVacio(Variant(p_strLista))) {
    for (const auto& hijo : *p_regDeclaracion->objSubLista(Variant(p_strLista))) {
      acceso->lngValorClave(Variant("NUMERO"), ++escritos);
      Guardar(*conexion, hijo, acceso, QZDatos::accbdInsertSinoUpdate);
    }
  }
  // Needed when the loop wrote nothing, since NUMERO would otherwise have no value for the delete.
  acceso->lngValorClave(Variant("NUMERO"), escritos);
  // The operator may change only after the last save: until then the same query has to point at
  // exactly one row.
  acceso->SQLOperador("NUMERO", QZDatos::SQLWhereMayor);
  Borrar(*conexion, *servidor, p_strRegistro, acceso);
}

bool BDModelo600::booGuardarExpediente(const std::shared_ptr<clsRegistro>& p_regDatos,
                                       bool p_booRecursivo) {
  return Atrapado("booGuardarExpediente", ":booGuardarExpediente", [&] {
    auto servidor = Modelo600::objServApp();
    auto conexion = Modelo600::objConexion(kTrabajo);
    if (!p_regDatos) pf::Raise(pf::vbErrObjeto);
    // The key is checked before the transaction opens and before anything is written, because
    // every row below takes its office and number from these two fields.
    ComprobarClave(*p_regDatos, {"CODIGONOTARIA", "CODIGO"});
    const std::string notaria = p_regDatos->strValor(Variant("CODIGONOTARIA"));
    const std::string numero = p_regDatos->strValor(Variant("CODIGO"));
    // A failure in any later step leaves by exception and never reaches Confirmar. GuardarHijos
    // and intBorrarSobrantes ask Modelo600 for kTrabajo again by themselves; the transaction
    // covers their rows only as long as that is this same connection.
    TransaccionBD transaccion(*conexion);
    auto acceso = objNuevoAcceso(*servidor, "EXPEDIENTE", 1);
    acceso->strValorClave(Variant("CODIGONOTARIA"), notaria);
    acceso->strValorClave(Variant("CODIGO"), numero);
    Guardar(*conexion, p_regDatos, acceso, QZDatos::accbdInsertSinoUpdate);
    // Without the flag just the EXPEDIENTE row is written and the stored declarations stay as they
    // are. With it, the lists in memory replace what is stored, and an unset or empty
    // DECLARACIONES removes every declaration. A dossier loaded without its lists must therefore
    // be saved without the flag.
    if (p_booRecursivo) {
      auto declaraciones = objNuevoAcceso(*servidor, "DECLARACION", 1);
      declaraciones->strValorClave(Variant("CODNOTARIA"), notaria);
      declaraciones->strValorClave(Variant("CODEXP"), numero);
      int32_t escritas = 0;
      if (!p_regDatos->booVacio(Variant("DECLARACIONES"))) {
        for (const auto& declaracion : *p_regDatos->objSubLista(Variant("DECLARACIONES"))) {
          // Declarations are numbered by position. Two loaded with NUMERO 1 and 3 are written as 1
          // and 2, and their children are saved under that same new number, which keeps the two
          // levels together.
          declaraciones->lngValorClave(Variant("NUMERO"), ++escritas);
          Guardar(*conexion, declaracion, declaraciones, QZDatos::accbdInsertSinoUpdate);
          GuardarHijos(declaracion, "TRANSMITENTE", "TRANSMITENTES", notaria, numero, escritas);
          GuardarHijos(declaracion, "URBANA", "URBANAS", notaria, numero, escritas);
          GuardarHijos(declaracion, "RUSTICA", "RUSTICAS", notaria, numero, escritas);
        }
      }
      // Same trimming as in GuardarHijos: if 2 declarations were written and 4 are stored, those
      // numbered 3 and 4 go. The operator is changed here, after the last save that uses this
      // query.
      declaraciones->lngValorClave(Variant("NUMERO"), escritas);
      declaraciones->SQLOperador("NUMERO", QZDatos::SQLWhereMayor);
      Borrar(*conexion, *servidor, "DECLARACION", declaraciones);
      // GuardarHijos trims children within the declarations just written. Those that hang from the
      // declarations removed above are still stored and have to be deleted separately.
      for (const char* hijos : {"TRANSMITENTE", "RUSTICA", "URBANA"})
        intBorrarSobrantes(hijos, notaria, numero, escritas);
    }
    transaccion.Confirmar();
    return true;
  });
}

// Deletes the children whose declaration number is above p_lngDeclaraciones: with 2, those with
// NUMDEC 3 and up. With 0, the children of every declaration numbered from 1 go. Gives the number
// of rows deleted and raises if the delete failed.
int16_t BDModelo600::intBorrarSobrantes(const std::string& p_strRegistro,
                                        const std::string& p_strNotaria,
                                        const std::string& p_strNumero,
                                        int32_t p_lngDeclaraciones) {
  auto servidor = Modelo600::objServApp();
  auto conexion = Modelo600::objConexion(kTrabajo);
  auto acceso =
      AccesoHijos(*servidor, p_strRegistro, 1, p_strNotaria, p_strNumero, p_lngDeclaraciones);
  acceso->SQLOperador("NUMDEC", QZDatos::SQLWhereMayor);
  // Key 1 includes NUMERO, which needs a value too. Since children are numbered from 1, "greater
  // than 0" lets all of them through.
  acceso->lngValorClave(Variant("NUMERO"), 0);
  acceso->SQLOperador("NUMERO", QZDatos::SQLWhereMayor);
  return Borrar(*conexion, *servidor, p_strRegistro, acceso);
}

// The dossier goes with its declarations and their children, so that a later
// dossier of the same office and number starts empty.
bool BDModelo600::booBorrarExpediente(const std::string& p_strCodigo) {
  // Has no box handler, so a failure gives just False. A dossier that is not stored gives True,
  // since Borrar accepts a delete that finds no rows.
  return pf::Atrapar(kClase, "booBorrarExpediente", false, [&] {
    auto servidor = Modelo600::objServApp();
    auto conexion = Modelo600::objConexion(kTrabajo);
    const std::string notaria = Notaria(p_strCodigo);
    const std::string numero = Numero(p_strCodigo);
    TransaccionBD transaccion(*conexion);
    for (const char* hijos : {"TRANSMITENTE", "URBANA", "RUSTICA"}) {
      // The 0 is never compared: NUMDEC and NUMERO are both switched off next, which leaves office
      // and dossier as the condition and so takes the children of all the declarations. If either
      // item stayed active, some children could be left behind.
      auto acceso = AccesoHijos(*servidor, hijos, 1, notaria, numero, 0);
      acceso->booItemClaveActivo("NUMDEC", false);
      acceso->booItemClaveActivo("NUMERO", false);
      Borrar(*conexion, *servidor, hijos, acceso);
    }
    auto declaraciones = objNuevoAcceso(*servidor, "DECLARACION", 2);
    declaraciones->strValorClave(Variant("CODNOTARIA"), notaria);
    declaraciones->strValorClave(Variant("CODEXP"), numero);
    Borrar(*conexion, *servidor, "DECLARACION", declaraciones);
    auto acceso = objNuevoAcceso(*servidor, "EXPEDIENTE", 1);
    acceso->strValorClave(Variant("CODIGONOTARIA"), notaria);
    acceso->strValorClave(Variant("CODIGO"), numero);
    // The dossier row goes last, after everything that carries its office and number.
    Borrar(*conexion, *servidor, "EXPEDIENTE", acceso);
    transaccion.Confirmar();
    return true;
  });
}

// The recursive flag has no name because it is not used: an office is read as a single row.
std::shared_ptr<clsRegistro> BDModelo600::regLeerNotaria(const std::string& p_strCodigo, bool) {
  return Atrapado("regLeerNotaria", ":regLeerNotaria",
                  [&] { return LeerPorClave(kTrabajo, "NOTARIA", "CODIGO", p_strCodigo); });
}

std::shared_ptr<clsRegistro> BDModelo600::regLeerListaNotaria(const std::string& p_strClave,
                                                              bool p_booRecursivo) {
  return Atrapado("regLeerListaNotaria", ":regLeerListaNotaria", [&] {
    auto presenta = LeerPorClave(kTrabajo, "PRESENTA", "CLAVE", p_strClave);
    // The offices are not tied to the presenter by any key: the sublist holds every stored office
    // with a code. An absent presenter gives null without reading them.
    if (presenta && p_booRecursivo) presenta->objSubLista(Variant("NOTARIAS"), lregLeerNotarias());
    return presenta;
  });
}

// The rows come through the access definition of NOTARIA but are held as LISTANOTARIA records.
// Offices whose CODIGO is blank are left out. The result is a copy of the list and may be empty,
// but not null.
std::shared_ptr<clsListaRegistros> BDModelo600::lregLeerNotarias() {
  auto servidor = Modelo600::objServApp();
  auto conexion = Modelo600::objConexion(kTrabajo);
  auto lista = objNuevaLista(*servidor, "LISTANOTARIA");
  auto acceso = objNuevoAcceso(*servidor, "NOTARIA", 1);
  LeerConValor(*conexion, lista, acceso, "CODIGO", "CODIGO");
  return lista->objCopia();
}

// Reads the same row as regLeerListaNotaria, but never attaches the offices.
std::shared_ptr<clsRegistro> BDModelo600::regLeerPresenta(const std::string& p_strClave, bool) {
  return Atrapado("regLeerPresenta", ":regLeerPresenta",
                  [&] { return LeerPorClave(kTrabajo, "PRESENTA", "CLAVE", p_strClave); });
}

void BDModelo600::GuardarNotaria(const std::shared_ptr<clsRegistro>& p_regNotaria,
                                 QZDatos::accbdModoSave p_Modo) {
  auto servidor = Modelo600::objServApp();
  auto conexion = Modelo600::objConexion(kTrabajo);
  if (!p_regNotaria) pf::Raise(pf::vbErrObjeto);
  // The code is taken from the first field by position and not by name, so CODIGO must stay first
  // in the definition of any record passed in. The check comes before the write so that no office
  // is stored under a blank code.
  const Variant primero(int32_t{1});
  if (booStrVacio(p_regNotaria->strValor(primero))) RaiseClaveVacia();
  auto acceso = objNuevoAcceso(*servidor, "NOTARIA", 1);
  acceso->strValorClave(Variant("CODIGO"), p_regNotaria->strValor(primero));
  acceso->SQLOperador("CODIGO", QZDatos::SQLWhereIgual);
  Guardar(*conexion, p_regNotaria, acceso, p_Modo);
}

bool BDModelo600::booGuardarNotaria(const std::shared_ptr<clsRegistro>& p_regDatos, bool) {
  return Atrapado("booGuardarNotaria", "booGuardarNotaria", [&] {
    // A single office is inserted, or updated if it exists, whereas booGuardarListaNotaria passes
    // accbdDeleteInsert for each of its offices.
    GuardarNotaria(p_regDatos, QZDatos::accbdInsertSinoUpdate);
    return true;
  });
}

void BDModelo600::GuardarPresenta(const std::shared_ptr<clsRegistro>& p_regPresenta) {
  auto servidor = Modelo600::objServApp();
  auto conexion = Modelo600::objConexion(kTrabajo);
  auto acceso = objNuevoAcceso(*servidor, "PRESENTA", 1);
  // The key is fixed, so saving always targets the same row, whatever CLAVE the record carries.
  acceso->strValorClave(Variant("CLAVE"), kClavePresenta);
  Guardar(*conexion, p_regPresenta, acceso, QZDatos::accbdInsertSinoUpdate);
}

bool BDModelo600::booGuardarListaNotaria(const std::shared_ptr<clsRegistro>& p_regDatos,
                                         bool p_booRecursivo) {
  return Atrapado("booGuardarListaNotaria", "booGuardarListaNotaria", [&] {
    auto conexion = Modelo600::objConexion(kTrabajo);
    // Groups the presenter row and all the offices: an office with a blank code raises in
    // GuardarNotaria, and Confirmar is then not reached for any of them.
    TransaccionBD transaccion(*conexion);
    GuardarPresenta(p_regDatos);
    // Offices that are stored but missing from the list are kept, unlike the declarations of a
    // dossier. Removing one takes booBorrarPresenNotaria.
    if (p_booRecursivo && !p_regDatos->booNulo(Variant("NOTARIAS"))) {
      for (const auto& notaria : *p_regDatos->objSubLista(Variant("NOTARIAS")))
        GuardarNotaria(notaria, QZDatos::accbdDeleteInsert);
    }
    transaccion.Confirmar();
    return true;
  });
}

bool BDModelo600::booGuardarPresenta(const std::shared_ptr<clsRegistro>& p_regDatos, bool) {
  return Atrapado("booGuardarPresenta", "booGuardarPresenta", [&] {
    GuardarPresenta(p_regDatos);
    return true;
  });
}

// Deletes the office row alone; the presenter row is not touched. A failure gives False without a
// box from this class.
bool BDModelo600::booBorrarPresenNotaria(const std::string& p_strCodigo) {
  return booBorrarPorClave("booBorrarPresenNotaria", kTrabajo, "NOTARIA", 1, "CODIGO", p_strCodigo);
}

std::shared_ptr<clsListaRegistros> BDModelo600::regLeerListaEnvio(const std::string& p_strCodigo,
                                                                  bool) {
  return Atrapado("regLeerListaEnvio", ":regLeerEnvio", [&] {
    auto servidor = Modelo600::objServApp();
    auto conexion = Modelo600::objConexion(kEnvios);
    auto lista = objNuevaLista(*servidor, "ENVIO");
    auto acceso = objNuevoAcceso(*servidor, "ENVIO", 1);
    // A blank code asks for all the submissions that have one and goes through LeerConValor, as
    // the comparison below would be made against an empty text.
    if (booStrVacio(p_strCodigo))
      return CopiaONada(LeerConValor(*conexion, lista, acceso, "CODIGOENVIO", "CODIGOENVIO"));
    acceso->strValorClave(Variant("CODIGOENVIO"), p_strCodigo);
    // The code given is the one left out: the list holds the other submissions, not the one asked
    // for. lregExisteEnv does the opposite.
    acceso->SQLOperador("CODIGOENVIO", QZDatos::SQLWhereDistinto);
    acceso->booOrderBy("CODIGOENVIO", true);
    conexion->intLoadListaRegistros(lista, acceso, nullptr);
    return CopiaONada(lista);
  });
}

// Existence is told by the result: a list when the code is stored, null when it is not. Null also
// follows a failure that was trapped, so it does not prove that the code is free.
std::shared_ptr<clsListaRegistros> BDModelo600::lregExisteEnv(const std::string& p_strCodigo,
                                                              bool) {
  return Atrapado("lregExisteEnv", ":lregExisteEnv", [&] {
    auto servidor = Modelo600::objServApp();
    auto conexion = Modelo600::objConexion(kEnvios);
    auto lista = objNuevaLista(*servidor, "ENVIO");
    auto acceso = objNuevoAcceso(*servidor, "ENVIO", 1);
    acceso->strValorClave(Variant("CODIGOENVIO"), p_strCodigo);
    acceso->SQLOperador("CODIGOENVIO", QZDatos::SQLWhereIgual);
    acceso->booOrderBy("CODIGOENVIO", true);
    conexion->intLoadListaRegistros(lista, acceso, nullptr);
    return CopiaONada(lista);
  });
}

std::shared_ptr<clsListaRegistros> BDModelo600::regLeerListaEnvioFiltro(int16_t p_intCodigo) {
  return Atrapado("regLeerListaEnvioFiltro", ":regLeerEnvio", [&] {
    auto servidor = Modelo600::objServApp();
    auto conexion = Modelo600::objConexion(kEnvios);
    auto lista = objNuevaLista(*servidor, "ENVIO");
    auto acceso = objNuevoAcceso(*servidor, "ENVIO", 5);
    // 0 means no particular state: every submission with an ESTADO is listed. The field tested and
    // the field ordered by differ here, so both are passed.
    if (p_intCodigo == 0)
      return CopiaONada(LeerConValor(*conexion, lista, acceso, "ESTADO", "CODIGOENVIO"));
    // Translates the caller's number into the text stored in ESTADO; 2, for example, selects the
    // rows with "PENDIENTE". The texts must match the stored ones, since they are compared for
    // equality.
    const char* estado = p_intCodigo == 1   ? "TRANSMITIDA"
                         : p_intCodigo == 2 ? "PENDIENTE"
                         : p_intCodigo == 3 ? "ERRONEA"
                                            : "";
    acceso->strValorClave(Variant("ESTADO"), estado);
    acceso->SQLOperador("ESTADO", QZDatos::SQLWhereIgual);
    acceso->booOrderBy("CODIGOENVIO", true);
    conexion->intLoadListaRegistros(lista, acceso, nullptr);
    return CopiaONada(lista);
  });
}

// Serves ENVIO and ENVIOGES, so key 2 of both definitions must hold FECHAENVIO. Raises its
// failures; the two public methods that call it do the trapping and choose the connection.
std::shared_ptr<clsListaRegistros> BDModelo600::lregDeHoy(const std::string& p_strRegistro,
                                                          const std::string& p_strConexion) {
  auto servidor = Modelo600::objServApp();
  auto conexion = Modelo600::objConexion(p_strConexion);
  auto lista = objNuevaLista(*servidor, p_strRegistro);
  auto acceso = objNuevoAcceso(*servidor, p_strRegistro, 2);
  acceso->strValorClave(Variant("FECHAENVIO"), Hoy());
  acceso->SQLOperador("FECHAENVIO", QZDatos::SQLWhereIgual);
  conexion->intLoadListaRegistros(lista, acceso, nullptr);
  return CopiaONada(lista);
}

std::shared_ptr<clsListaRegistros> BDModelo600::regLeerEnviosDiarios() {
  return Atrapado("regLeerEnviosDiarios", ":regLeerEnvio",
                  [&] { return lregDeHoy("ENVIO", kEnvios); });
}

// These rows are read through kTrabajo, the connection on which booGuardarEnvioGestoria stores
// them, and not through kEnvios like the other submissions.
std::shared_ptr<clsListaRegistros> BDModelo600::regLeerEnviosGestoria() {
  return Atrapado("regLeerEnviosGestoria", ":regLeerEnviosGestoria",
                  [&] { return lregDeHoy("ENVIOGES", kTrabajo); });
}

bool BDModelo600::booGuardarEnvio(const std::shared_ptr<clsRegistro>& p_regDatos, bool) {
  return Atrapado("booGuardarEnvio", "booGuardarEnvio", [&] {
    auto servidor = Modelo600::objServApp();
    auto conexion = Modelo600::objConexion(kEnvios);
    if (!p_regDatos) pf::Raise(pf::vbErrObjeto);
    // A blank code is refused before the query is built, so that no submission is stored without
    // the value by which it is later found and deleted.
    ComprobarClave(*p_regDatos, {"CODIGOENVIO"});
    auto acceso = objNuevoAcceso(*servidor, "ENVIO", 1);
    acceso->strValorClave(Variant("CODIGOENVIO"), p_regDatos->strValor(Variant("CODIGOENVIO")));
    Guardar(*conexion, p_regDatos, acceso, QZDatos::accbdInsertSinoUpdate);
    return true;
  });
}

// Deletes the rows of ENVIO with that code and, despite the name, handles no files itself.
bool BDModelo600::booBorrarFicherosEnvio(const std::string& p_strCodigo) {
  return booBorrarPorClave("booBorrarFicherosEnvio", kEnvios, "ENVIO", 1, "CODIGOENVIO",
                           p_strCodigo);
}

bool BDModelo600::booGuardarEnvioGestoria(const std::shared_ptr<clsRegistro>& p_regDatos, bool) {
  return Atrapado("booGuardarEnvioGestoria", "booGuardarEnvioGestoria", [&] {
    auto servidor = Modelo600::objServApp();
    auto conexion = Modelo600::objConexion(kTrabajo);
    if (!p_regDatos) pf::Raise(pf::vbErrObjeto);
    // Date and number form the key together. Both are checked because either one alone does not
    // identify a submission.
    ComprobarClave(*p_regDatos, {"FECHAENVIO", "NUMEROENVIO"});
    auto acceso = objNuevoAcceso(*servidor, "ENVIOGES", 1);
    acceso->strValorClave(Variant("FECHAENVIO"), p_regDatos->strValor(Variant("FECHAENVIO")));
    acceso->lngValorClave(Variant("NUMEROENVIO"), p_regDatos->lngValor(Variant("NUMEROENVIO")));
    // A date and number stored already are skipped by the connection and
    // count as saved; an insert that failed, or a row that is not there
    // after the insert, is a failure.
    const int32_t mostrados = conexion->lngErroresMostrados();
    // The row is looked up only when the insert wrote nothing and showed no box. With plain
    // accbdInsert a submission already stored keeps its values: the new ones are not written over
    // it, although the result is True.
    if (conexion->intSaveRegistro(p_regDatos, acceso, QZDatos::accbdInsert) == 0 &&
        (conexion->lngErroresMostrados() != mostrados ||
         !booHayFilas(*conexion, *servidor, "ENVIOGES", acceso)))
      RaiseNoGuardado(*conexion, mostrados);
    return true;
  });
}

// The lock stays with the user code that holds it: a record of another user
// is refused, this user's own is refreshed.
bool BDModelo600::booGuardarBloqueo(const std::shared_ptr<clsRegistro>& p_regDatos, bool) {
  return Atrapado("booGuardarBloqueo", "booGuardarBloqueo", [&] {
    auto servidor = Modelo600::objServApp();
    auto conexion = Modelo600::objConexion(kEnvios);
    if (!p_regDatos) pf::Raise(pf::vbErrObjeto);
    ComprobarClave(*p_regDatos, {"ENTIDAD", "CLAVE"});
    // Covers the insert, the reading of the holder and the update, so that the decision and the
    // write belong together.
    TransaccionBD transaccion(*conexion);
    auto acceso = objNuevoAcceso(*servidor, "BLOQUEO", 1);
    acceso->strValorClave(Variant("ENTIDAD"), p_regDatos->strValor(Variant("ENTIDAD")));
    acceso->strValorClave(Variant("CLAVE"), p_regDatos->strValor(Variant("CLAVE")));
    const int32_t mostrados = conexion->lngErroresMostrados();
    // The insert comes first and acts as the test: if it writes a row, the lock was free and is
    // now taken. Reading first and inserting later would leave a gap in which another user could
    // take it.
    if (conexion->intSaveRegistro(p_regDatos, acceso, QZDatos::accbdInsert) == 0) {
      // Only an insert skipped as a duplicate leaves a holder to compare.
      if (conexion->lngErroresMostrados() != mostrados) RaiseNoGuardado(*conexion, mostrados);
      auto guardado = objNuevoRegistro(*servidor, "BLOQUEO");
      // The insert was skipped and yet there is no row, for instance because the holder released
      // the lock in between. With nobody to compare, the operation fails and does not assume that
      // the lock was obtained.
      if (conexion->intLoadRegistro(guardado, acceso) == 0) pf::Raise(pf::vbErrLlamadaNoValida);
      const std::string usuario = p_regDatos->strValor(Variant("IDUSUARIO"));
      // Outer blanks and case do not count: "USR1 " and "usr1" are the same holder. Another holder
      // gives False without a box and without Confirmar, so the caller must take False as "not
      // locked", whether by refusal or by failure.
      if (!pf::IgualesSinCaso(pf::Trim(guardado->strValor(Variant("IDUSUARIO"))),
                              pf::Trim(usuario)))
        return false;
      // Reached just by the holder itself. accbdUpdate rewrites the existing row with the new
      // record's values.
      Guardar(*conexion, p_regDatos, acceso, QZDatos::accbdUpdate);
    }
    transaccion.Confirmar();
    return true;
  });
}

std::shared_ptr<clsListaRegistros> BDModelo600::lregExisteBloqueo(const std::string& p_strClave,
                                                                  bool) {
  return Atrapado("lregExisteBloqueo", ":lregExisteBloqueo", [&] {
    auto servidor = Modelo600::objServApp();
    auto conexion = Modelo600::objConexion(kEnvios);
    auto lista = objNuevaLista(*servidor, "BLOQUEO");
    auto acceso = objNuevoAcceso(*servidor, "BLOQUEO", 1);
    // The search is limited to this ENTIDAD, while booGuardarBloqueo stores whatever ENTIDAD its
    // record carries. A lock saved under another one is not found here.
    acceso->strValorClave(Variant("ENTIDAD"), kEntidadBloqueos);
    acceso->strValorClave(Variant("CLAVE"), p_strClave);
    acceso->SQLOperador("CLAVE", QZDatos::SQLWhereIgual);
    conexion->intLoadListaRegistros(lista, acceso, nullptr);
    return CopiaONada(lista);
  });
}

// The value is matched against IDUSUARIO through key 3, so all the locks of that user go at once,
// whatever their ENTIDAD and CLAVE.
bool BDModelo600::booBorrarBloqueo(const std::string& p_strIDUsuario) {
  return booBorrarPorClave("booBorrarBloqueo", kEnvios, "BLOQUEO", 3, "IDUSUARIO", p_strIDUsuario);
}

std::shared_ptr<clsListaRegistros> BDModelo600::lrgListaExpedientes(
    const std::shared_ptr<clsRegistro>& p_regSeleccion) {
  return Atrapado("lrgListaExpedientes", "rgsListaExpedientes",
                  [&] { return lrgSeleccion("EXPSELECCION", p_regSeleccion); });
}

// Differs from lrgListaExpedientes in the definition that supplies the conditions; the loading and
// the filtering are the same.
std::shared_ptr<clsListaRegistros> BDModelo600::lrgListaGPExpedientes(
    const std::shared_ptr<clsRegistro>& p_regSeleccion) {
  return Atrapado("lrgListaGPExpedientes", "rgsListaExpedientes",
                  [&] { return lrgSeleccion("GPSELEXP", p_regSeleccion); });
}

// An unticked CERRADO or ENVIADO selects the dossiers whose flag is not set,
// those never set included; a comparison in SQL would leave out the NULLs, so
// the item is switched off and the flagged dossiers are dropped afterwards.
std::shared_ptr<clsListaRegistros> BDModelo600::lrgSeleccion(
    const std::string& p_strDefinicion, const std::shared_ptr<clsRegistro>& p_regSeleccion) {
  auto servidor = Modelo600::objServApp();
  auto conexion = Modelo600::objConexion(kTrabajo);
  if (!p_regSeleccion) pf::Raise(pf::vbErrObjeto);
  // `donde` supplies the conditions and nothing else; the rows are read through `acceso` further
  // down. Its items start from the definition, and each one is then filled from the selection
  // field of the same name or switched off.
  auto donde = objNuevoAcceso(*servidor, p_strDefinicion, 1);
  std::vector<std::string> sinMarcar;
  for (const auto& item : *donde->objDefinicion()) {
    const std::string& n = item->strNombre();
    const Variant campo(n);
    // A flag has three states here. Null sets no condition, an empty or unticked value keeps the
    // dossiers without the flag, and a ticked one is compared in the query like any other value.
    if (p_regSeleccion->booNulo(campo)) {
      donde->booItemClaveActivo(n, false);
    } else if (p_regSeleccion->booVacio(campo)) {
      if (n == "CERRADO" || n == "ENVIADO") sinMarcar.push_back(n);
      // An item left active without a value would still take part in the condition, so a blank
      // field has to be switched off and not just skipped.
      donde->booItemClaveActivo(n, false);
    } else if (n == "DESCRIPCION") {
      // What the user typed is matched as typed, as the start of the text.
      donde->strValorClave(campo, strLiteralLike(p_regSeleccion->strValor(campo)) + "*");
    } else {
      // The value passes from record to query in the same X form on both sides, which spares a
      // case for each field type.
      donde->strXValorClave(campo, p_regSeleccion->strXValor(campo));
    }
  }
  auto lista = objNuevaLista(*servidor, "EXPEDIENTE");
  // Key 0 with no values of its own: the conditions come from `donde`, passed as the third
  // argument of the load, while this object carries the order.
  auto acceso = objNuevoAcceso(*servidor, "EXPEDIENTE", 0);
  acceso->booOrderBy("CODIGO", true);
  conexion->intLoadListaRegistros(lista, acceso, donde);
  // Has to run before the copy: if the filter drops every row, CopiaONada sees an empty list and
  // gives null, as when the query finds nothing.
  for (const auto& n : sinMarcar) QuitarMarcados(*lista, n);
  return CopiaONada(lista);
}

}  // namespace QZDeclaracion::interno
