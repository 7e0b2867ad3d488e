#include "datos/servidor/interno/Reconstruccion.h"

#include "datos/modelo/interno/LiteralSQL.h"
#include "plataforma/Conversiones.h"
#include "plataforma/ErrorVB.h"
#include "plataforma/Ficheros.h"
#include "plataforma/dao/DBEngine.h"
#include "plataforma/dao/Database.h"
#include "plataforma/dao/ErroresDAO.h"
#include "plataforma/dao/Recordset.h"
#include "plataforma/dao/Workspace.h"

namespace QZDatos::interno {

namespace pf = plataforma;
namespace dao = plataforma::dao;

namespace {

bool EsTablaDelMotor(const std::string& nombre) { return nombre.compare(0, 4, "MSys") == 0; }

std::string Copia(const std::string& tabla, const std::string& destino) {
  return "Insert into " + NombreSQL(tabla) + " in " + LiteralTexto(destino) + " Select * from " +
         NombreSQL(tabla);
}

}  // namespace

Reconstruccion::Reconstruccion(std::string p_strNueva, std::string p_strMaestra)
    : strNueva_(std::move(p_strNueva)),
      strMaestra_(std::move(p_strMaestra)),
      espacio_(dao::DBEngine::Instancia()->CreateWorkspace("Reconstruccion", "admin", "")) {}

Reconstruccion::~Reconstruccion() {
  try {
    Cerrar();
  } catch (...) {
  }
}

void Reconstruccion::VaciarNueva() {
  auto nueva = espacio_->OpenDatabase(strNueva_, true, false);
  for (const auto& tabla : nueva->TableDefs()) {
    if (!EsTablaDelMotor(tabla->Name())) nueva->Execute("Delete from " + NombreSQL(tabla->Name()));
  }
  nueva->Close();
}

bool Reconstruccion::CompletarConMaestra() {
  auto maestra = espacio_->OpenDatabase(strMaestra_, false, false);
  for (const auto& tabla : maestra->TableDefs()) {
    const std::string& nombre = tabla->Name();
    if (EsTablaDelMotor(nombre)) continue;
    try {
      maestra->Execute(Copia(nombre, strNueva_));
    } catch (const pf::ErrorVB& e) {
      if (e.Number() != dao::daoErrClaveDuplicada) return false;
      // The copy is all or nothing: with a key that a data row holds
      // already, the master's rows go one by one and the colliding ones stay
      // out.
      CompletarFilaAFila(*maestra, nombre, strNueva_);
    }
  }
  maestra->Close();
  return true;
}

void Reconstruccion::CompletarFilaAFila(dao::Database& maestra, const std::string& p_strTabla,
                                        const std::string& p_strDestino) {
  auto filas = maestra.OpenRecordset("SELECT rowid FROM " + NombreSQL(p_strTabla), dao::dbOpenForwardOnly);
  for (; !filas->Eof(); filas->MoveNext()) {
    const std::string fila = std::to_string(pf::CLng(filas->Fields(0)->Value()));
    try {
      maestra.Execute(Copia(p_strTabla, p_strDestino) + " WHERE rowid = " + fila);
    } catch (const pf::ErrorVB& e) {
      if (e.Number() != dao::daoErrClaveDuplicada) throw;
    }
  }
  filas->Close();
}

void Reconstruccion::Cerrar() {
  if (espacio_) espacio_->Close();
}

// The engine leaves a lock file beside each file it opened; the working
// files are private to the rebuild, so theirs go too.
void Reconstruccion::Limpiar(const std::string& p_strNueva, const std::string& p_strMaestra) {
  for (const std::string& ruta : {p_strNueva, p_strMaestra, p_strNueva + ".lck", p_strMaestra + ".lck"}) {
    try {
      if (pf::ExisteRuta(ruta)) pf::Kill(ruta);
    } catch (...) {
    }
  }
}

}  // namespace QZDatos::interno
