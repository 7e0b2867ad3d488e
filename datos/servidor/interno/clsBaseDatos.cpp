#include "datos/servidor/interno/clsBaseDatos.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "base/FuncionesBasicas.h"
#include "datos/modelo/interno/LiteralSQL.h"
#include "datos/servidor/interno/Reconstruccion.h"
#include "plataforma/Atrapar.h"
#include "plataforma/Cadenas.h"
#include "plataforma/Conversiones.h"
#include "plataforma/ErrorVB.h"
#include "plataforma/Ficheros.h"
#include "plataforma/MsgBox.h"
#include "plataforma/dao/DBEngine.h"
#include "plataforma/dao/Database.h"
#include "plataforma/dao/ErroresDAO.h"
#include "plataforma/dao/Recordset.h"
#include "plataforma/dao/Workspace.h"

namespace QZDatos::interno {

using QZBase::FuncionesBasicas::booStrVacio;

namespace pf = plataforma;
namespace dao = plataforma::dao;

namespace {

const char kTituloExecute[] = "[DAOBaseDatos]: intSQLExecute";
const char kTituloVista[] = "[DAOBaseDatos]: rcsSQLCrearVista";
const char kTituloReconstruir[] = "[DAOBaseDatos]: booReconstruirBD";
constexpr int16_t kReintentar = 0;
constexpr int16_t kSaltar = 1;
constexpr int16_t kAbandonar = -1;
constexpr int16_t kMaximoReintentos = 5;

bool EsArchivoDanado(int32_t numero) {
  return numero == 3011 || numero == 3015 || numero == 3197 || numero == dao::daoErrBaseDatosDanada;
}

}  // namespace

clsBaseDatos::~clsBaseDatos() { SoltarBase(); }

void clsBaseDatos::SoltarBase() {
  plataforma::Ignorar([&] {
    if (objDatabase_) objDatabase_->Close();
    if (objWorkspace_ && booWorkspacePropio_ && objWorkspace_->Databases().empty())
      objWorkspace_->Close();
  });
  objDatabase_.reset();
  booAbierta_ = false;
}

void clsBaseDatos::strSystemDB(const std::string& valor) {
  dao::DBEngine::Instancia()->SystemDB(valor);
}

void clsBaseDatos::Refrescar() const { dao::DBEngine::Instancia()->Idle(dao::dbRefreshCache); }

// Each step that fails goes to the open-error policy; True from it lets the
// open go on with the next step, as the system always did.
bool clsBaseDatos::booAbrirBD(const std::string& p_strWorkspace, const std::string& p_strPath,
                              bool p_booExclusivo, bool p_booSoloLectura,
                              const std::string& p_strUsuario, const std::string& p_strPassword,
                              const std::string& p_strSystemDB, bool p_booMensajes) {
  const auto paso = [&](auto&& cuerpo) {
    bool seguir = true;
    plataforma::Ejecutar("clsBaseDatos", "booAbrirBD", cuerpo, [&] {
      const pf::ErrorVB error = pf::ErrorEnCurso();
      seguir =
          booTratarErrorApertura(error.Number(), error.Description(), p_strPath, p_booMensajes);
    });
    return seguir;
  };
  // The file of an earlier open is closed first: an exclusive one would
  // keep this open out, and a failed open must leave nothing open that
  // booAbierta no longer reports.
  SoltarBase();
  const bool sistema = paso([&] {
    if (!booStrVacio(pf::Trim(p_strSystemDB))) strSystemDB(p_strSystemDB);
  });
  if (!sistema) return false;
  const bool espacio = paso([&] {
    if (booStrVacio(p_strUsuario)) {
      objWorkspace_ = dao::DBEngine::Instancia()->Workspaces(0);
    } else {
      objWorkspace_ = dao::DBEngine::Instancia()->CreateWorkspace(p_strWorkspace, p_strUsuario,
                                                                  p_strPassword, dao::dbUseJet);
      booWorkspacePropio_ = true;
    }
  });
  if (!espacio) return false;
  return AbrirEnEspacio(p_strPath, p_booExclusivo, p_booSoloLectura, p_booMensajes);
}

// A file that did not open is never reported as open: going on after the
// policy's True is right only when the policy repaired the file, and then
// the file is opened once more (never repaired twice).
bool clsBaseDatos::AbrirEnEspacio(const std::string& p_strPath, bool p_booExclusivo,
                                  bool p_booSoloLectura, bool p_booMensajes) {
  std::shared_ptr<dao::Database> base;
  bool fallida = false;
  bool reparada = false;
  plataforma::Ejecutar(
      "clsBaseDatos", "AbrirEnEspacio",
      [&] {
        if (!objWorkspace_) pf::Raise(pf::vbErrObjeto);
        base = objWorkspace_->OpenDatabase(p_strPath, p_booExclusivo, p_booSoloLectura);
      },
      [&] {
        const pf::ErrorVB error = pf::ErrorEnCurso();
        fallida = true;
        reparada =
            booTratarErrorApertura(error.Number(), error.Description(), p_strPath, p_booMensajes) &&
            EsArchivoDanado(error.Number());
      });
  if (fallida) {
    if (!reparada) return false;
    const bool abierta = plataforma::Atrapar("clsBaseDatos", "AbrirEnEspacio", false, [&] {
      base = objWorkspace_->OpenDatabase(p_strPath, p_booExclusivo, p_booSoloLectura);
      return true;
    });
    if (!abierta) return false;
  }
  objDatabase_ = std::move(base);
  booAbierta_ = true;
  return true;
}

bool clsBaseDatos::booTratarErrorApertura(int32_t p_lngNumero, const std::string& p_strDescripcion,
                                          const std::string& p_strPath, bool p_booMensajes) {
  if (booTratandoError_) return false;
  booTratandoError_ = true;
  const bool seguir = plataforma::Atrapar("clsBaseDatos", "booTratarErrorApertura", false, [&] {
    if (EsArchivoDanado(p_lngNumero)) {
      if (!booRepararBD(p_strPath).IsEmpty()) return true;
      std::string texto = "Base de Datos dañada.";
      if (!booStrVacio(strRutaBackup_)) texto += "\r\nCopias de Seguridad en: " + strRutaBackup_;
      ++lngErroresMostrados_;
      pf::MsgBox(texto, pf::vbCritical, "Error");
      return false;
    }
    if (!p_booMensajes) return true;
    ++lngErroresMostrados_;
    pf::MsgBox(p_strDescripcion, pf::vbCritical, "Error");
    return false;
  });
  booTratandoError_ = false;
  return seguir;
}

pf::Variant clsBaseDatos::booCerrarBD() {
  return plataforma::Atrapar("clsBaseDatos", "booCerrarBD", pf::Variant(), [&] {
    if (!objDatabase_) pf::Raise(pf::vbErrObjeto);
    objDatabase_->Close();
    if (objWorkspace_ && booWorkspacePropio_ && objWorkspace_->Databases().empty())
      objWorkspace_->Close();
    booAbierta_ = false;
    return pf::Variant(true);
  });
}

void clsBaseDatos::EscribirLogSQL(const std::string& p_strTexto) const {
  if (booStrVacio(strLogSQLFile_)) return;
  plataforma::Ejecutar("clsBaseDatos", "EscribirLogSQL", [&] {
    auto archivo = pf::Archivo::Abrir(strLogSQLFile_, pf::ModoArchivo::Append, false, true);
    archivo->Escribir(pf::AWindows1252(p_strTexto) + "\r\n");
    archivo->Cerrar();
  });
}

int16_t clsBaseDatos::intTratarErrorSQL(const std::string& p_strTitulo) {
  const int32_t numero = pf::ErrorEnCurso().Number();
  EscribirLogSQL("[Error = " + std::to_string(numero) + "]");
  if (numero == dao::daoErrClaveDuplicada) return kSaltar;
  if (numero == dao::daoErrRegistroEliminado) {
    plataforma::Ignorar([&] { Refrescar(); });
    ++intReintentos_;
    return intReintentos_ > kMaximoReintentos ? kSaltar : kReintentar;
  }
  // A file that another instance is writing is waited for again, as Jet
  // retried its page locks: one wait of the engine may end while the other
  // instances of an office take the file in turn. Past the retries the
  // file is shown in use.
  if (numero == dao::daoErrArchivoEnUso && intReintentos_ < kMaximoReintentos) {
    ++intReintentos_;
    return kReintentar;
  }
  pf::MostrarErrorEnCurso(p_strTitulo);
  ++lngErroresMostrados_;
  return kAbandonar;
}

// The three steps (execute, refresh, count) run in order; a retry runs the
// failed step again and a skip goes on with the next one, so a skipped
// statement still refreshes and counts 0 rows.
int32_t clsBaseDatos::lngEjecutar(const std::string& p_strSQL, bool p_booFilas16) {
  intReintentos_ = 0;
  EscribirLogSQL(p_strSQL);
  int32_t filas = 0;
  int paso = 0;
  while (paso < 3) {
    std::optional<int16_t> decision;
    plataforma::Ejecutar(
        "clsBaseDatos", "lngEjecutar",
        [&] {
          if (paso == 0) {
            if (!objDatabase_) pf::Raise(pf::vbErrObjeto);
            objDatabase_->Execute(p_strSQL, dao::dbFailOnError);
          } else if (paso == 1) {
            Refrescar();
          } else {
            filas = objDatabase_->RecordsAffected();
            if (p_booFilas16) filas = pf::CInt(pf::Variant(filas));
          }
          ++paso;
        },
        [&] { decision = intTratarErrorSQL(kTituloExecute); });
    if (decision == kAbandonar) return -1;
    if (decision == kSaltar) ++paso;
  }
  return filas;
}

int16_t clsBaseDatos::intSQLExecute(const std::string& p_strSQL) {
  return static_cast<int16_t>(std::max<int32_t>(lngEjecutar(p_strSQL, true), 0));
}

std::shared_ptr<dao::Recordset> clsBaseDatos::rcsSQLCrearVista(const std::string& p_strSQL,
                                                               bdRstTipoLectura p_Tipo) {
  intReintentos_ = 0;
  EscribirLogSQL(p_strSQL);
  const int32_t tipo = p_Tipo == bdRstBiDireccional ? dao::dbOpenSnapshot : dao::dbOpenForwardOnly;
  int paso = 0;
  while (true) {
    int16_t decision = kReintentar;
    bool fallida = false;
    auto vista = plataforma::Atrapar(
        "clsBaseDatos", "rcsSQLCrearVista", std::shared_ptr<dao::Recordset>(),
        [&] {
          if (paso == 0) {
            Refrescar();
            paso = 1;
          }
          if (!objDatabase_) pf::Raise(pf::vbErrObjeto);
          return objDatabase_->OpenRecordset(p_strSQL, tipo, dao::dbReadOnly);
        },
        [&] {
          fallida = true;
          decision = intTratarErrorSQL(kTituloVista);
        });
    if (!fallida) return vista;
    if (decision != kReintentar) return nullptr;
  }
}

template <class Accion>
bool clsBaseDatos::booTransaccion(Accion accion) {
  return plataforma::Atrapar(
      "clsBaseDatos", "booTransaccion", false,
      [&] {
        if (!objWorkspace_) pf::Raise(pf::vbErrObjeto);
        accion(*objWorkspace_);
        Refrescar();
        errTransaccion_.reset();
        return true;
      },
      [&] { errTransaccion_ = pf::ErrorEnCurso(); });
}

bool clsBaseDatos::booBeginTrans() {
  return booTransaccion([](dao::Workspace& w) { w.BeginTrans(); });
}

bool clsBaseDatos::booCommitTrans() {
  return booTransaccion([](dao::Workspace& w) { w.CommitTrans(); });
}

bool clsBaseDatos::booRollBack() {
  return booTransaccion([](dao::Workspace& w) { w.Rollback(); });
}

bool clsBaseDatos::booVaciarTablasBD() {
  std::vector<std::shared_ptr<dao::TableDef>> tablas;
  const bool leidas = plataforma::Atrapar("clsBaseDatos", "booVaciarTablasBD", false, [&] {
    if (!objDatabase_) pf::Raise(pf::vbErrObjeto);
    tablas = objDatabase_->TableDefs();
    return true;
  });
  if (!leidas) return false;
  bool todas = true;
  for (const auto& tabla : tablas) {
    const bool vaciada = plataforma::Atrapar("clsBaseDatos", "booVaciarTablasBD", false, [&] {
      const std::string& nombre = tabla->Name();
      // The engine's own tables keep their rows; the test is case-sensitive.
      if (nombre.compare(0, 4, "MSys") != 0) {
        objDatabase_->Execute("Delete from " + NombreSQL(nombre));
      }
      return true;
    });
    todas = todas && vaciada;
  }
  return todas;
}

pf::Variant clsBaseDatos::booRepararBD(const std::string& p_strPath) {
  return plataforma::Atrapar("clsBaseDatos", "booRepararBD", pf::Variant(), [&] {
    dao::DBEngine::Instancia()->RepairDatabase(p_strPath);
    return pf::Variant(true);
  });
}

pf::Variant clsBaseDatos::booCompactarRepararBD(const std::string& p_strDatos,
                                                const std::string& p_strMaestra) {
  booRepararBD(p_strDatos);
  if (booReconstruirBD(p_strDatos, p_strMaestra)) return pf::Variant(true);
  return pf::Variant();
}

// The data file D is only read: its rows go into NEW, a copy of the master
// with D's columns added, which takes D's name in one rename once every
// table is in it and checked. D is held exclusively all along, so no other
// rebuild of it runs meanwhile and nobody writes to it between the last
// read and the replacement. Any failure before that leaves D as it was and
// removes the working files.
bool clsBaseDatos::booReconstruirBD(const std::string& p_strDatos,
                                    const std::string& p_strMaestra) {
  const std::string nueva = p_strDatos + "NEW";
  const std::string maestra = p_strDatos + "BAK";
  bool resultado = false;
  bool trabajando = false;
  plataforma::Ejecutar(
      "clsBaseDatos", "booReconstruirBD",
      [&] {
        if (booAbrirBD("", p_strDatos, true, false, "", "", "", false)) {
          // What lies beside D under these names was left by a rebuild that
          // never ended; it is never D's data, which is replaced only by rename.
          Reconstruccion::QuitarRestos(nueva, maestra);
          trabajando = true;
          pf::FileCopy(p_strMaestra, nueva);
          pf::FileCopy(p_strMaestra, maestra);
          Reconstruccion reconstruccion(nueva, maestra);
          reconstruccion.PrepararNueva(*objDatabase_);
          if (CopiarTablasDatos(nueva) && reconstruccion.CompletarConMaestra()) {
            reconstruccion.ComprobarCopia(*objDatabase_);
            reconstruccion.Cerrar();
            Reconstruccion::GuardarAnterior(p_strDatos);
            pf::Reemplazar(nueva, p_strDatos);
            resultado = true;
          }
        }
      },
      [&] {
        pf::MostrarErrorEnCurso(kTituloReconstruir);
        ++lngErroresMostrados_;
        resultado = false;
      });
  if (booAbierta_) booCerrarBD();
  if (trabajando) Reconstruccion::Limpiar(nueva, maestra);
  return resultado;
}

// Each table is copied by column names with one statement through the
// statement policy, with counts of any width; the copy counts only when it
// wrote every row of D's table. A policy that gave up has shown its box;
// rows left out without one (duplicate keys that the master's indexes
// make) are shown here.
bool clsBaseDatos::CopiarTablasDatos(const std::string& p_strNueva) {
  for (const auto& tabla : objDatabase_->TableDefs()) {
    const std::string& nombre = tabla->Name();
    if (nombre.compare(0, 4, "MSys") == 0) continue;
    auto cuenta = objDatabase_->OpenRecordset("SELECT Count(*) FROM " + NombreSQL(nombre),
                                              dao::dbOpenForwardOnly);
    const auto filas = static_cast<int64_t>(pf::CDbl(cuenta->Fields(0)->Value()));
    cuenta->Close();
    const int32_t copiadas = lngEjecutar(Reconstruccion::strCopia(nombre, p_strNueva), false);
    if (copiadas < 0) return false;
    if (copiadas != filas) Reconstruccion::RaiseIncompleta(nombre);
  }
  return true;
}

}  // namespace QZDatos::interno
