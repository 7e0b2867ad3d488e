/*
 * Checks that the definitions in the application database agree with the tables the scripts create
 * and with what the engine does with them. The loading and saving tests read the definition names
 * straight through SQLite and ask the server for each one, so a definition added to a script is
 * covered without a change here. For an access definition they look up the database that holds its
 * table, fill keys and fields with a sample for the storage type, and run the engine on it. The
 * other tests compare mandatory fields, code tables, value lists, messages and the counter row
 * with fixed expected values.
 */
#include <gtest/gtest.h>

#include <set>

#include "datos/modelo/clsAccesoBD.h"
#include "datos/modelo/clsDefAccesoBD.h"
#include "datos/modelo/clsDefAccesoBDItem.h"
#include "datos/modelo/clsDefRegistroItem.h"
#include "datos/modelo/clsListaValores.h"
#include "datos/modelo/clsTipoPrivado.h"
#include "datos/servidor/clstablaValores.h"
#include "declaracion/tests/EntornoModelo600.h"
#include "plataforma/Conversiones.h"

namespace QZDeclaracion::pruebas {
namespace {

using QZDatos::clsAccesoBD;
using QZDatos::clsDefAccesoBD;

class Definiciones : public EntornoModelo600 {
 protected:
  // Used with queries of a single column, so each row is the bare name with no bar in it.
  std::vector<std::string> Nombres(const char* sql) { return Filas("aplicacion", sql); }

  // The connection whose database holds the table.
  std::shared_ptr<QZDatos::clsConexionBD> ConexionDe(const std::string& tabla) {
    // SQLite compares the name with case, so strTabla must spell it exactly as the script created
    // it.
    const std::string sql =
        "SELECT name FROM sqlite_master WHERE type='table' AND name='" + tabla + "'";
    // The first database that has the table wins, in the order trabajo, envios, aplicacion. Each
    // lookup opens a read-only connection of its own and closes it again.
    if (!Filas("trabajo", sql).empty()) return trabajo_;
    if (!Filas("envios", sql).empty()) return envios_;
    if (!Filas("aplicacion", sql).empty()) return servidor_->objAppBD();
    ADD_FAILURE() << "no database holds " << tabla;
    return nullptr;
  }

  // A value in stored form of each storage type.
  static std::string Muestra(const std::string& tipo) {
    // No sample is empty, so a field lost on the way to the table or back differs from what was
    // written. A type not listed here falls through to a single letter.
    if (tipo == "NE") return "7";
    if (tipo == "ND") return "12.5";
    if (tipo == "IM") return "1234.56";
    if (tipo == "FE") return "20260314";
    if (tipo == "BO") return "1";
    return "X";
  }

  // Where definitions compare several items with one column; they are read,
  // never written.
  static bool booDeSeleccion(const clsDefAccesoBD& definicion) {
    // The second member of insert's result is false for a column already seen: two items on column
    // C give true at the second one, while distinct columns run to the end and give false.
    std::set<std::string> columnas;
    for (const auto& item : definicion) {
      if (!columnas.insert(item->strField()).second) return true;
    }
    return false;
  }
};

TEST_F(Definiciones, EveryRecordDefinitionLoadsWithItsSubDefinitions) {
  const auto nombres = Nombres("SELECT DISTINCT drNombre FROM DefRegistros");
  // The loop below visits only what the table holds, so a definition missing from the script would
  // go unnoticed without this list.
  for (const char* n :
       {"EXPEDIENTE", "DECLARACION", "TRANSMITENTE", "URBANA", "RUSTICA", "NOTARIA", "LISTANOTARIA",
        "PRESENTA", "PRESENTADOR", "PRESENTACION", "ENVIO", "ENVIOGES", "BLOQUEO", "CONTROL",
        "OPERACIONSEL", "EXPSELECCION", "GPSELEXP", "OPERACION", "SIGLASCALLE"}) {
    EXPECT_NE(nombres.end(), std::find(nombres.begin(), nombres.end(), n)) << n;
  }
  for (const auto& n : nombres) {
    SCOPED_TRACE(n);
    auto definicion = servidor_->objGetDefRegistro(n, true);
    ASSERT_NE(nullptr, definicion);
    for (const auto& item : *definicion) {
      ASSERT_NE(nullptr, item->objTipo()) << item->strNombre();
      // An item of this type names another record definition, which must be obtainable too.
      if (item->objTipo()->strClave() == "LREG") {
        EXPECT_NE(nullptr, servidor_->objGetDefRegistro(item->strDefinicion()));
      }
    }
  }
  EXPECT_TRUE(Cajas().empty());
}

// Each record is checked while still empty, so its mandatory fields are all reported as missing.
// The names are compared as a sequence: reporting CODIGO before CODIGONOTARIA fails just as an
// added or dropped field does.
TEST_F(Definiciones, MandatoryFieldsAreThoseAUserFillsIn) {
  struct {
    const char* registro;
    std::vector<std::string> campos;
  } casos[] = {{"EXPEDIENTE", {"CODIGONOTARIA", "CODIGO", "TIPO", "EJERCICIO"}},
               {"DECLARACION", {"MODALIDAD", "CODOPER", "FECHADEVENGO", "NIF", "NOMBRE", "MONEDA"}},
               {"TRANSMITENTE", {"NOMBRE"}},
               {"URBANA", {"MUNICIPIO"}},
               {"RUSTICA", {"MUNICIPIO"}},
               {"NOTARIA", {"CODIGO"}},
               {"PRESENTA", {"NIF", "NOMBRE"}},
               {"PRESENTACION", {"FECHAPRESENTACION", "CODDESTINO"}}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.registro);
    auto faltan = std::make_shared<plataforma::Collection>();
    Registro(c.registro)->booValObligatorios(faltan, true);
    std::vector<std::string> campos;
    for (const auto& e : *faltan) campos.push_back(plataforma::CStr(e.valor));
    EXPECT_EQ(c.campos, campos);
  }
}

TEST_F(Definiciones, EveryKeyOfEveryAccessDefinitionRunsOnTheScriptsTables) {
  for (const auto& n : Nombres("SELECT DISTINCT daNombre FROM DefAccesoBD")) {
    SCOPED_TRACE(n);
    auto definicion = servidor_->objGetDefAccesoBD(n);
    ASSERT_NE(nullptr, definicion);
    auto conexion = ConexionDe(definicion->strTabla());
    ASSERT_NE(nullptr, conexion);
    // Key 0 runs with no key value set. The others run only if some item belongs to them: with
    // items in key 1 alone, keys 2 to 9 are skipped.
    for (int16_t clave = 0; clave <= 9; ++clave) {
      auto acceso = definicion->objCrearAccesoBD();
      acceso->intClaveActiva(clave);
      bool usada = clave == 0;
      int16_t posicion = 0;
      for (const auto& item : *definicion) {
        // Counted before the skip, so it is the item's place in the whole definition, from 1: with
        // three key items, one found at place 4 fails the check below.
        ++posicion;
        if (clave == 0 || !item->booEsClave(clave)) continue;
        usada = true;
        // Key items stand first: the statements stop after the last one.
        EXPECT_LE(posicion, definicion->intNumItemsClave()) << item->strNombre();
        acceso->strXValorClave(Variant(item->strNombre()), Muestra(item->objTipo()->strClave()));
      }
      if (!usada) continue;
      // The number of rows is not checked, only that the statement runs. A failure that ends in a
      // box instead of an exception is left to the check after the loop.
      auto lista = Lista(n);
      EXPECT_NO_THROW(conexion->intLoadListaRegistros(lista, acceso, nullptr)) << "key " << clave;
    }
  }
  EXPECT_TRUE(Cajas().empty()) << (Cajas().empty() ? ""
                                                   : Cajas()[0].titulo + " " + Cajas()[0].texto);
}

TEST_F(Definiciones, EveryStoredFieldIsWrittenAndReadBack) {
  for (const auto& n : Nombres("SELECT DISTINCT daNombre FROM DefAccesoBD")) {
    auto definicion = servidor_->objGetDefAccesoBD(n);
    auto conexion = ConexionDe(definicion->strTabla());
    // The application database is opened read-only, so its tables cannot take the write.
    if (conexion == servidor_->objAppBD() || booDeSeleccion(*definicion)) continue;
    SCOPED_TRACE(n);
    auto registro = Registro(n);
    for (const auto& item : *definicion) {
      registro->strXValor(Variant(item->strNombre()), Muestra(item->objTipo()->strClave()));
    }
    auto acceso = definicion->objCrearAccesoBD();
    // The same access object, on key 1, serves the save and the load, so the row read back is the
    // one just written.
    acceso->intClaveActiva(1);
    for (const auto& item : *definicion) {
      if (item->booEsClave(1) && !item->booTieneValorFijo())
        acceso->strXValorClave(Variant(item->strNombre()), Muestra(item->objTipo()->strClave()));
    }
    EXPECT_EQ(1, conexion->intSaveRegistro(registro, acceso, QZDatos::accbdInsertSinoUpdate));
    // A fresh record, so that nothing compared below is left over from the one saved.
    auto leido = Registro(n);
    ASSERT_EQ(1, conexion->intLoadRegistro(leido, acceso));
    for (const auto& item : *definicion) {
      // Items with a fixed value got a sample above like the rest, but it need not be what is
      // stored, so they are not compared.
      if (item->booTieneValorFijo()) continue;
      const Variant campo(item->strNombre());
      // The expected value is what the saved record gives back, not the sample, so a conversion
      // made on setting it does not count as a difference.
      EXPECT_EQ(registro->strXValor(campo), leido->strXValor(campo)) << item->strNombre();
    }
  }
  EXPECT_TRUE(Cajas().empty()) << (Cajas().empty() ? ""
                                                   : Cajas()[0].titulo + " " + Cajas()[0].texto);
}

// The language is chosen here by the table's name, not by the server's language. The unknown code
// X99 must give an empty text.
TEST_F(Definiciones, CodeTablesAnswerInBothLanguages) {
  struct {
    const char* tabla;
    const char* codigo;
    const char* descripcion;
  } casos[] = {{"OPERACION", "T01", "Compraventa de bienes inmuebles"},
               {"OPERACIONEUS", "t01", "Ondasun higiezinen salerosketa"},
               {"SIGLASCALLE", "AV", "Avenida"},
               {"SIGLASCALLEEUS", "AV", "Etorbidea"},
               {"OPERACION", "X99", ""}};
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.tabla) + " " + c.codigo);
    EXPECT_EQ(c.descripcion, plataforma::CStr(servidor_->objTablaValores(c.tabla)->strDescripcion(
                                 c.codigo, nullptr)));
  }
  // The operation filter of the controller: codes from T (included) to U.
  auto operaciones = servidor_->objGetDefAccesoBD("OPERACION")->objCrearAccesoBD();
  // The last check reads by position, counted from 1, so without this order the fifth row need not
  // be T05.
  operaciones->booOrderBy("CODIGO", true);
  auto donde = servidor_->objGetDefAccesoBD("OPERACIONSEL")->objCrearAccesoBD();
  donde->intClaveActiva(1);
  // Compared as text, T01 sorts after T and before U, while a code such as N01 sorts before T and
  // stays out.
  donde->strValorClave(Variant("CODIGO"), "T");
  donde->strValorClave(Variant("CODIGO2"), "U");
  auto lista = Lista("OPERACION");
  EXPECT_EQ(5, servidor_->objAppBD()->intLoadListaRegistros(lista, operaciones, donde));
  EXPECT_EQ("T05", lista->strValor(5, Variant("CODIGO")));
}

TEST_F(Definiciones, ValueListsAndMessagesHaveBothLanguages) {
  struct {
    const char* lista;
    const char* valor;
    const char* castellano;
    const char* euskera;
  } listas[] = {{"EXENCION", "02", "Familia numerosa", "Familia ugaria"},
                {"TIPOEXP", "1", "Documento notarial", "Notario-agiria"},
                {"DESTINO", "01", "Hacienda Foral de Bizkaia", "Bizkaiko Foru Ogasuna"}};
  const auto mensajes =
      Filas("aplicacion",
            "SELECT meBloque, meCodigo FROM Mensajes WHERE meBloque <> '0GENERAL' ORDER BY 1, 2");
  // Keeps the loop below from passing on an empty or shortened result; the number changes with
  // each message added outside 0GENERAL.
  EXPECT_EQ(18u, mensajes.size());
  for (const char* idioma : {"CAS", "EUS"}) {
    // One server answers in both languages in turn, so a text kept from the CAS pass would fail in
    // the EUS one.
    servidor_->strIdioma(idioma);
    for (const auto& l : listas) {
      SCOPED_TRACE(std::string(idioma) + " " + l.lista);
      auto lista = servidor_->objGetListaValores(l.lista, "ListasValores", true);
      ASSERT_NE(nullptr, lista);
      EXPECT_EQ(std::string(idioma) == "CAS" ? l.castellano : l.euskera,
                lista->strValorIntToTexto(l.valor));
    }
    for (const auto& m : mensajes) {
      SCOPED_TRACE(std::string(idioma) + " " + m);
      // Filas joins the two columns with a bar: DECLARACION|00003 splits at 11 into DECLARACION
      // and 00003.
      const auto barra = m.find('|');
      EXPECT_NE("", servidor_->strMensaje(m.substr(0, barra), m.substr(barra + 1)));
    }
  }
  // The loop leaves the server in EUS, so a Spanish answer here shows that the language passed as
  // argument prevails.
  EXPECT_NE(std::string::npos, servidor_->strMensaje("DECLARACION", "00003", "CAS")
                                   .find("¿Desea revisarla antes de continuar?"));
  EXPECT_EQ("600 eredua", servidor_->strMensaje("MODELO600", "00002", "EUS"));
}

// The query has no filter, so a second row would fail too. Starting from 0 makes 1 the first
// number strNuevoCodExp draws.
TEST_F(Definiciones, TheCounterRowIsSeeded) {
  EXPECT_EQ((std::vector<std::string>{"00001|0"}),
            Filas("trabajo", "SELECT CLAVE, CODEXP FROM CONTROL"));
}

}  // namespace
}  // namespace QZDeclaracion::pruebas
