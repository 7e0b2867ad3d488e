#include "datos/servidor/interno/Reconstruccion.h"

#include <cstdio>
#include <unordered_map>
#include <vector>

#include "datos/modelo/interno/LiteralSQL.h"
#include "plataforma/Atrapar.h"
#include "plataforma/Cadenas.h"
#include "plataforma/Conversiones.h"
#include "plataforma/ErrorVB.h"
#include "plataforma/Fechas.h"
#include "plataforma/Ficheros.h"
#include "plataforma/Reloj.h"
#include "plataforma/dao/DBEngine.h"
#include "plataforma/dao/Database.h"
#include "plataforma/dao/ErroresDAO.h"
#include "plataforma/dao/Field.h"
#include "plataforma/dao/Recordset.h"
#include "plataforma/dao/Workspace.h"

namespace QZDatos::interno {

namespace pf = plataforma;
namespace dao = plataforma::dao;

namespace {

const char kOrigen[] = "[DAOBaseDatos]";
// The working files are the system's own, in a folder others may share.
const char kSinEnlaces[] = ";NOFOLLOW";

bool EsTablaDelMotor(const std::string& nombre) { return nombre.compare(0, 4, "MSys") == 0; }

struct Columna {
  std::string nombre;
  dao::DataTypeEnum tipo;
};

std::vector<Columna> ColumnasDe(dao::Database& base, const std::string& tabla) {
  auto vacia = base.OpenRecordset("SELECT * FROM " + NombreSQL(tabla) + " WHERE 1 = 0",
                                  dao::dbOpenForwardOnly);
  std::vector<Columna> columnas;
  for (int32_t c = 0; c < vacia->FieldsCount(); ++c) {
    columnas.push_back({vacia->Fields(c)->Name(), vacia->Fields(c)->Type()});
  }
  vacia->Close();
  return columnas;
}

bool TieneColumna(const std::vector<Columna>& columnas, const std::string& nombre) {
  for (const auto& c : columnas) {
    if (pf::IgualesSinCaso(c.nombre, nombre)) return true;
  }
  return false;
}

bool TieneTabla(dao::Database& base, const std::string& nombre) {
  for (const auto& tabla : base.TableDefs()) {
    if (pf::IgualesSinCaso(tabla->Name(), nombre)) return true;
  }
  return false;
}

// The engine's type name of a column of that kind; a column of no known
// kind is added without a type, which keeps its values as they are.
std::string NombreTipo(dao::DataTypeEnum tipo) {
  switch (tipo) {
    case dao::dbBoolean:
      return " YESNO";
    case dao::dbByte:
      return " BYTE";
    case dao::dbInteger:
      return " SHORT";
    case dao::dbLong:
      return " LONG";
    case dao::dbCurrency:
      return " CURRENCY";
    case dao::dbDouble:
      return " DOUBLE";
    case dao::dbDate:
      return " DATETIME";
    case dao::dbText:
      return " TEXT(255)";
    case dao::dbMemo:
      return " MEMO";
  }
  return "";
}

// A value as a text that two files give alike exactly when the value is the
// same: kinds of number compare by their value, texts by their bytes.
void AnadirHuella(std::string& huella, const pf::Variant& valor) {
  if (valor.IsNull() || valor.IsEmpty()) {
    huella += "N;";
  } else if (valor.EsTexto()) {
    huella += "T" + std::to_string(valor.Texto().size()) + ":" + valor.Texto() + ";";
  } else {
    char numero[40];
    std::snprintf(numero, sizeof numero, "D%.17g;", pf::CDbl(valor));
    huella += numero;
  }
}

// Counts the rows of the statement by their values: +1 each with `suma`,
// -1 each that is still counted without it.
void ContarFilas(dao::Database& base, const std::string& sql,
                 std::unordered_map<std::string, int64_t>& cuentas, bool suma) {
  auto filas = base.OpenRecordset(sql, dao::dbOpenForwardOnly);
  const int32_t columnas = filas->FieldsCount();
  for (; !filas->Eof(); filas->MoveNext()) {
    std::string huella;
    for (int32_t c = 0; c < columnas; ++c) AnadirHuella(huella, filas->Fields(c)->Value());
    if (suma) {
      ++cuentas[huella];
    } else if (auto it = cuentas.find(huella); it != cuentas.end() && it->second > 0) {
      --it->second;
    }
  }
  filas->Close();
}

std::string SufijoFechado() {
  const pf::Fecha f = pf::Now();
  char texto[40];
  std::snprintf(texto, sizeof texto, ".anterior-%04d%02d%02d-%02d%02d%02d", pf::Year(f),
                pf::Month(f), pf::Day(f), pf::Hour(f), pf::Minute(f), pf::Second(f));
  return texto;
}

// The two files, then the engine's files beside them, each kind for both.
std::vector<std::string> ArchivosDeTrabajo(const std::string& p_strNueva,
                                           const std::string& p_strMaestra) {
  std::vector<std::string> archivos = {p_strNueva, p_strMaestra};
  const auto deNueva = dao::DBEngine::ArchivosAuxiliares(p_strNueva);
  const auto deMaestra = dao::DBEngine::ArchivosAuxiliares(p_strMaestra);
  for (size_t i = 0; i < deNueva.size(); ++i) {
    archivos.push_back(deNueva[i]);
    archivos.push_back(deMaestra[i]);
  }
  return archivos;
}

}  // namespace

Reconstruccion::Reconstruccion(std::string p_strNueva, std::string p_strMaestra)
    : strNueva_(std::move(p_strNueva)),
      strMaestra_(std::move(p_strMaestra)),
      espacio_(dao::DBEngine::Instancia()->CreateWorkspace("Reconstruccion", "admin", "")) {}

Reconstruccion::~Reconstruccion() {
  pf::Ignorar([&] { Cerrar(); });
}

void Reconstruccion::PrepararNueva(dao::Database& p_objDatos) {
  auto nueva = espacio_->OpenDatabase(strNueva_, true, false, kSinEnlaces);
  for (const auto& tabla : nueva->TableDefs()) {
    if (!EsTablaDelMotor(tabla->Name())) nueva->Execute("Delete from " + NombreSQL(tabla->Name()));
  }
  for (const auto& tabla : p_objDatos.TableDefs()) {
    const std::string& nombre = tabla->Name();
    if (EsTablaDelMotor(nombre) || !TieneTabla(*nueva, nombre)) continue;
    const auto propias = ColumnasDe(*nueva, nombre);
    for (const auto& columna : ColumnasDe(p_objDatos, nombre)) {
      if (TieneColumna(propias, columna.nombre)) continue;
      nueva->Execute("ALTER TABLE " + NombreSQL(nombre) + " ADD COLUMN " +
                     NombreSQL(columna.nombre) + NombreTipo(columna.tipo));
    }
  }
  nueva->Close();
}

bool Reconstruccion::CompletarConMaestra() {
  auto maestra = espacio_->OpenDatabase(strMaestra_, false, false, kSinEnlaces);
  for (const auto& tabla : maestra->TableDefs()) {
    const std::string& nombre = tabla->Name();
    if (EsTablaDelMotor(nombre)) continue;
    try {
      maestra->Execute(strCopia(nombre, strNueva_));
    } catch (const pf::ErrorVB& e) {
      if (e.Number() != dao::daoErrClaveDuplicada) return false;
      // The copy is all or nothing: with a key that a data row holds
      // already, the master's rows go one by one and the colliding ones stay
      // out.
      maestra->CopiarFilasSinDuplicados(nombre, strNueva_);
    }
  }
  maestra->Close();
  return true;
}

std::string Reconstruccion::strCopia(const std::string& p_strTabla,
                                     const std::string& p_strDestino) {
  return "Insert into " + NombreSQL(p_strTabla) + " in " + LiteralTexto(p_strDestino) +
         " Select * from " + NombreSQL(p_strTabla);
}

// The master's rows are in the new file too, so the data rows must be
// found among its rows, each as often as the data file holds it.
void Reconstruccion::ComprobarCopia(dao::Database& p_objDatos) {
  auto nueva = espacio_->OpenDatabase(strNueva_, false, true, kSinEnlaces);
  for (const auto& tabla : p_objDatos.TableDefs()) {
    const std::string& nombre = tabla->Name();
    if (EsTablaDelMotor(nombre)) continue;
    std::vector<std::string> columnas;
    for (const auto& columna : ColumnasDe(p_objDatos, nombre)) columnas.push_back(columna.nombre);
    const std::string sql = "SELECT " + ListaNombresSQL(columnas) + " FROM " + NombreSQL(nombre);
    std::unordered_map<std::string, int64_t> cuentas;
    ContarFilas(p_objDatos, sql, cuentas, true);
    ContarFilas(*nueva, sql, cuentas, false);
    for (const auto& [huella, cuenta] : cuentas) {
      if (cuenta > 0) RaiseIncompleta(nombre);
    }
  }
  nueva->Close();
}

void Reconstruccion::Cerrar() {
  if (espacio_) espacio_->Close();
}

void Reconstruccion::QuitarRestos(const std::string& p_strNueva, const std::string& p_strMaestra) {
  for (const std::string& ruta : ArchivosDeTrabajo(p_strNueva, p_strMaestra)) {
    try {
      if (pf::EsCarpeta(ruta)) pf::Raise(pf::vbErrAccesoRuta);
      pf::Kill(ruta);
    } catch (const pf::ErrorVB& e) {
      if (e.Number() == pf::vbErrArchivoNoEncontrado) continue;
      pf::Raise(e.Number(), kOrigen,
                "No se puede borrar '" + ruta +
                    "', que dejó una reconstrucción anterior: " + e.Description());
    }
  }
}

// Kill removes a link itself, never what it leads to.
void Reconstruccion::Limpiar(const std::string& p_strNueva, const std::string& p_strMaestra) {
  for (const std::string& ruta : ArchivosDeTrabajo(p_strNueva, p_strMaestra)) {
    pf::Ignorar([&] { pf::Kill(ruta); });
  }
}

void Reconstruccion::GuardarAnterior(const std::string& p_strDatos) {
  const std::string base = p_strDatos + SufijoFechado();
  std::string nombre = base;
  for (int n = 2; pf::ExisteRuta(nombre); ++n) nombre = base + "-" + std::to_string(n);
  pf::FileCopy(p_strDatos, nombre);
}

void Reconstruccion::RaiseIncompleta(const std::string& p_strTabla) {
  pf::Raise(pf::vbErrLlamadaNoValida, kOrigen,
            "La tabla '" + p_strTabla +
                "' no ha pasado entera a la base de datos reconstruida; el archivo de datos queda "
                "como estaba.");
}

}  // namespace QZDatos::interno
