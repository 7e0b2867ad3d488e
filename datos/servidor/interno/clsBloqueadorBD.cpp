/*
 * Takes and releases record locks as rows of one table, each row marked with the code of the
 * instance that holds it. Abrir must come first, because the code comes from a user file that the
 * instance keeps held, and without a code or a connection the lock methods do nothing. Taking a
 * lock is an insert: the row that gets in wins, and a refused insert leads to reading the holder,
 * checking whether its user file is still held, and one more insert. Releasing is a delete limited
 * to one user code.
 */
#include "datos/servidor/interno/clsBloqueadorBD.h"

#include "base/FuncionesBasicas.h"
#include "base/clsFicheroUnico.h"
#include "datos/modelo/interno/LiteralSQL.h"
#include "datos/servidor/clsConexionBD.h"
#include "plataforma/Atrapar.h"
#include "plataforma/Cadenas.h"
#include "plataforma/Conversiones.h"
#include "plataforma/ErrorVB.h"
#include "plataforma/Ficheros.h"
#include "plataforma/Sistema.h"
#include "plataforma/dao/Field.h"
#include "plataforma/dao/Recordset.h"

namespace QZDatos::interno {

using QZBase::FuncionesBasicas::booStrVacio;

namespace pf = plataforma;
using pf::Variant;

namespace {

// The digits after the prefix in a user file name; codes count up from 1, so the first is 0001.
constexpr int16_t kCifrasCodigo = 4;
constexpr int32_t kPrimerCodigo = 1;

// Checks a code read from the table before it becomes part of a file path: "0007" passes, an empty
// text or "7a" does not.
bool SoloCifras(const std::string& texto) {
  return !texto.empty() && texto.find_first_not_of("0123456789") == std::string::npos;
}

const char kBloqueos[] = "Bloqueos";

// "column=value", the value as a text literal.
std::string Igual(const char* columna, const std::string& valor) {
  return NombreSQL(columna) + "=" + LiteralTexto(valor);
}

std::string CondicionClave(const std::string& entidad, const std::string& clave) {
  return Igual("bqEntidad", entidad) + " AND " + Igual("bqClave", clave);
}

std::string BorradoDe(const std::string& usuario) {
  return "DELETE FROM " + NombreSQL(kBloqueos) + " WHERE " + Igual("bqIDUsuario", usuario);
}

}  // namespace

clsBloqueadorBD::clsBloqueadorBD() = default;

clsBloqueadorBD::~clsBloqueadorBD() = default;

// The length given to the file object covers prefix and digits together: a prefix of 3 characters
// gives 3 + 4 = 7.
void clsBloqueadorBD::Abrir() {
  fichero_ = std::make_shared<QZBase::clsFicheroUnico>();
  const auto longitud = static_cast<int16_t>(pf::Len(strPrefijo_) + kCifrasCodigo);
  fichero_->strCrear(Variant(strPath_), Variant(strPrefijo_), Variant(longitud), Variant("usr"),
                     Variant(kPrimerCodigo));
}

Variant clsBloqueadorBD::strCodigo() const {
  if (!fichero_) return Variant();
  return Variant(fichero_->strCodigo());
}

// Stricter than strCodigo: the code counts only while the user file is open, since a code whose
// file is not held could belong to another instance.
std::string clsBloqueadorBD::CodigoPropio() const {
  return fichero_ && fichero_->booAbierto() ? fichero_->strCodigo() : "";
}

// Any deletion of lock rows has to come before this call: once objBD_ is empty, the release
// methods return 0 without running a statement.
void clsBloqueadorBD::Cerrar() {
  if (fichero_) fichero_->booBorrar();
  objBD_.reset();
}

// Needs the file object that Abrir makes; booAbrirBloqueo gets here only after CodigoPropio has
// given a code, which proves that it exists.
std::string clsBloqueadorBD::RutaUsuario(const std::string& p_strCodigo) const {
  return fichero_->strPath() + strPrefijo_ + p_strCodigo + ".usr";
}

// True only when a row went in. A row already present for the same entity and key makes the count
// 0, which is how a lock held by somebody is noticed. The computer name is stored so that a
// refused user can be told where the holder is.
bool clsBloqueadorBD::booInsertar(const std::string& p_strEntidad, const std::string& p_strClave,
                                  const std::string& p_strProceso) {
  const std::string sql =
      "INSERT INTO " + NombreSQL(kBloqueos) + " (" +
      ListaNombresSQL({"bqEntidad", "bqClave", "bqProceso", "bqIDUsuario", "bqDesUsuario"}) +
      ") VALUES (" + LiteralTexto(p_strEntidad) + "," + LiteralTexto(p_strClave) + "," +
      LiteralTexto(p_strProceso) + "," + LiteralTexto(CodigoPropio()) + "," +
      LiteralTexto(pf::NombreEquipo()) + ")";
  return objBD_->intSQLEjecutar(sql) >= 1;
}

// Both outputs stay empty when no row exists or the read fails; booAbrirBloqueo tells the two
// apart by the count of errors shown.
void clsBloqueadorBD::strOtroUsuario(const std::string& p_strEntidad, const std::string& p_strClave,
                                     std::string& p_strCodigo, std::string& p_strDescripcion) {
  p_strCodigo.clear();
  p_strDescripcion.clear();
  plataforma::Ejecutar(
      "clsBloqueadorBD", "strOtroUsuario",
      [&] {
        auto filas = objBD_->rstSQLRecordSet(
            "SELECT " + ListaNombresSQL({"bqEntidad", "bqClave", "bqIDUsuario", "bqDesUsuario"}) +
            " FROM " + NombreSQL(kBloqueos) + " WHERE " + CondicionClave(p_strEntidad, p_strClave));
        if (!filas) return;
        if (!filas->Eof()) {
          p_strCodigo = pf::TextoSinNulo(filas->Fields("bqIDUsuario")->Value());
          p_strDescripcion = pf::TextoSinNulo(filas->Fields("bqDesUsuario")->Value());
        }
        filas->Close();
      },
      [&] {
        plataforma::MostrarErrorEnCurso("[BloqueadorBD]strOtroUsuario");
        // Without this note the caller could take the failed read for a free lock and go on to the
        // second insert.
        objBD_->AnotarErrorMostrado();
        p_strCodigo.clear();
        p_strDescripcion.clear();
      });
}

// A running holder keeps its user file held. A file that nobody holds
// belongs to an instance that ended; it is held here while its rows are
// cleared, so that no new instance can take that code in between. A file
// that cannot be examined or held counts as running: a fault never frees
// somebody else's locks.
bool clsBloqueadorBD::booRecogerUsuarioTerminado(const std::string& p_strCodigo) {
  if (!SoloCifras(p_strCodigo)) return false;
  const std::string ruta = RutaUsuario(p_strCodigo);
  if (pf::RetenidoPorOtro(ruta)) return false;
  std::unique_ptr<pf::Archivo> archivo;
  plataforma::Ignorar([&] { archivo = pf::Archivo::Abrir(ruta, pf::ModoArchivo::Binary, true); });
  if (!archivo) return false;
  // The number of rows deleted is not looked at: if they stay, the second insert in
  // booAbrirBloqueo is refused and the lock is not taken.
  intBorrarBloqueos(p_strCodigo);
  plataforma::Ignorar([&] { archivo->EliminarYCerrar(); });
  return true;
}

bool clsBloqueadorBD::booAbrirBloqueo(const std::string& p_strEntidad,
                                      const std::string& p_strClave,
                                      const std::string& p_strProceso) {
  // A failure after the lock row went in still answers True.
  bool tomado = false;
  const bool abierto = plataforma::Atrapar(
      "clsBloqueadorBD", "booAbrirBloqueo", false,
      [&] {
        strError_.clear();
        const std::string propio = CodigoPropio();
        if (propio.empty() || !objBD_) return false;
        // An insert refused as a duplicate shows nothing; any other failure has
        // been shown, and the next statements would only show it again.
        const int32_t mostrados = objBD_->lngErroresMostrados();
        const auto fallado = [&] { return objBD_->lngErroresMostrados() != mostrados; };
        // Setting tomado here as well as returning keeps the answer True if something fails on the
        // way out.
        if (booInsertar(p_strEntidad, p_strClave, p_strProceso)) return tomado = true;
        if (fallado()) return false;
        std::string codigo, descripcion;
        strOtroUsuario(p_strEntidad, p_strClave, codigo, descripcion);
        if (fallado()) return false;
        // The lock is already this instance's own, so asking again succeeds without a second row,
        // and a single release frees it.
        if (codigo == propio) return tomado = true;
        // An empty code means the row went away between the insert and the read, so the insert is
        // worth repeating. Otherwise the holder decides: if 0001 on PC1 still holds its file,
        // strError_ becomes "0001 PC1"; if it has ended, its rows are cleared first.
        if (!booStrVacio(codigo) && !booRecogerUsuarioTerminado(codigo)) {
          strError_ = codigo + " " + descripcion;
          return false;
        }
        // Tried once only. Another instance may get its row in first; the answer is then False
        // with strError_ empty.
        tomado = booInsertar(p_strEntidad, p_strClave, p_strProceso);
        return tomado;
      },
      [&] {
        plataforma::MostrarErrorEnCurso("[BloqueadorBD]booAbrirBloqueo");
        if (objBD_) objBD_->AnotarErrorMostrado();
      });
  return abierto || tomado;
}

// The own code in the condition keeps this from deleting a row that another instance holds for the
// same entity and key.
int16_t clsBloqueadorBD::intCerrarBloqueo(const std::string& p_strEntidad,
                                          const std::string& p_strClave) {
  return plataforma::Atrapar("clsBloqueadorBD", "intCerrarBloqueo", int16_t{0}, [&]() -> int16_t {
    const std::string propio = CodigoPropio();
    if (propio.empty() || !objBD_) return 0;
    return objBD_->intSQLEjecutar(BorradoDe(propio) + " AND " +
                                  CondicionClave(p_strEntidad, p_strClave));
  });
}

int16_t clsBloqueadorBD::intCerrarBloqueosProceso(const std::string& p_strProceso) {
  return plataforma::Atrapar("clsBloqueadorBD", "intCerrarBloqueosProceso", int16_t{0},
                             [&]() -> int16_t {
                               const std::string propio = CodigoPropio();
                               if (propio.empty() || !objBD_) return 0;
                               return objBD_->intSQLEjecutar(BorradoDe(propio) + " AND " +
                                                             Igual("bqProceso", p_strProceso));
                             });
}

// The one release that accepts another instance's code, as booRecogerUsuarioTerminado needs for an
// ended holder. This instance must still have a code of its own, even when it clears somebody
// else's rows.
int16_t clsBloqueadorBD::intBorrarBloqueos(const std::string& p_strUsuario) {
  return plataforma::Atrapar("clsBloqueadorBD", "intBorrarBloqueos", int16_t{0}, [&]() -> int16_t {
    const std::string propio = CodigoPropio();
    if (propio.empty() || !objBD_) return 0;
    const std::string usuario = booStrVacio(p_strUsuario) ? propio : p_strUsuario;
    return objBD_->intSQLEjecutar(BorradoDe(usuario));
  });
}

}  // namespace QZDatos::interno
