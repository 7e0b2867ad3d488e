/*
 * Runs the SQL builders of clsAccesos against the test database and checks the text and values of
 * the statements they build. The values come from a memory, a Collection of records keyed by
 * entity name: a test fills a record through clsMemoria, a builder turns it into a clsSentencia,
 * and the connection executes that. CargarFila goes the other way, from a row read to a record.
 * The fixture prepares the connection before memoria_ and accesos_ connect to it, and the
 * statement just built is expected at position 1.
 */
#include "tramites/marco/clsAccesos.h"

#include <gtest/gtest.h>

#include "plataforma/Cadenas.h"
#include "plataforma/Conversiones.h"
#include "tramites/marco/clsMemoria.h"
#include "tramites/marco/clsSentencia.h"
#include "tramites/marco/tests/Ayudas.h"

namespace {

using namespace QZTramites;
using plataforma::Collection;
using plataforma::Variant;

// The round trip covers just the names listed here, so a new definition is tested only once its
// name is added. The place in the list, counted from 1, also gives the key values.
const char* const kAccesos[] = {"CABECERA_REQUERIMIENTO",
                                "CONTESTACION_REQUERIMIENTO",
                                "REQ_ALEGACION",
                                "REQ_DOCUMENTACION",
                                "PERSONA_CONTRIBUYENTE_REQ",
                                "PERSONA_REPRESENTANTE_REQ",
                                "CABECERA_RECTIFICACION",
                                "ESCRITO_RECTIFICACION",
                                "REC_ALEGACION",
                                "REC_DOCUMENTACION",
                                "PERSONA_CONTRIBUYENTE_REC",
                                "PERSONA_REPRESENTANTE_REC",
                                "RECURSO_REPOSICION",
                                "RECURSO_IDENTIFICACION",
                                "RECURSO_SOLICITUD",
                                "RECURSO_ALEGACION",
                                "RECURSO_DOCUMENTACION",
                                "PERSONA_RECURRENTE_RECURSO",
                                "PERSONA_REPRESENTANTE_RECURSO"};

class clsAccesosTest : public pruebas::ConexionAbierta {
 protected:
  // The base class goes first because both objects connect to its conexion_. A failed ASSERT here
  // keeps the test body from running.
  void SetUp() override {
    ConexionAbierta::SetUp();
    ASSERT_TRUE(memoria_.booConectar(conexion_));
    ASSERT_TRUE(accesos_.booConectar(conexion_));
  }
  // A memory holding a blank record of the entity.
  std::shared_ptr<Collection> Memoria(const std::string& entidad) {
    auto registro = std::make_shared<Collection>();
    memoria_.NuevoRegistro(entidad, *registro);
    auto memoria = std::make_shared<Collection>();
    memoria->Add(Variant(registro), Variant(entidad));
    return memoria;
  }
  // Gives the record inside the memory, not a copy, so what is written through the reference is
  // what the builders read later. The memory has to outlive the reference.
  static Collection& Registro(Collection& memoria, const std::string& entidad) {
    return *memoria.Item(Variant(entidad)).Objeto_<Collection>();
  }
  // A value of the field's type that tells the round (and the field) apart.
  Variant Valor(const std::string& entidad, const std::string& campo, int ronda) {
    std::string tipo = memoria_.strTipoCampo(entidad, campo);
    if (tipo == "ENTERO") return Variant(int32_t{2000 + ronda});
    if (tipo == "IMPORTE") return Variant(plataforma::Currency{1234500 + ronda});
    int32_t largo = memoria_.DefCampo(entidad, campo).lngLongitud;
    // The quote, the line end and the ñ would upset a statement that pasted the text into its SQL.
    // The round comes first, so even a text cut to one character differs between rounds 1 and 2.
    std::string texto = std::to_string(ronda) + "'" + campo + "\r\nñ";
    // A length of 0 leaves the text whole. For a field named NIF with length 6, "1'NIF\r\nñ" is
    // cut to "1'NIF\r" and then loses its CR, which leaves "1'NIF".
    if (largo > 0) texto = plataforma::Left(texto, largo);
    // A cut between CR and LF would be written as a whole line end, one
    // character longer than its column takes.
    if (!texto.empty() && texto.back() == '\r') texto.pop_back();
    return Variant(texto);
  }
  bool Ejecutar(bool (clsAccesos::*sql)(const std::string&, Collection&, const clsMemoria&,
                                        Collection&) const,
                const std::string& acceso, Collection& memoria) {
    // A fresh collection, so item 1 can only be the statement just built. The answer is true only
    // when exactly one row was affected: an UPDATE whose key finds no row answers false even if it
    // executes without error.
    Collection sentencias;
    EXPECT_TRUE((accesos_.*sql)(acceso, memoria, memoria_, sentencias));
    EXPECT_TRUE(conexion_->booEjecutar(sentencias.Item(Variant(int32_t{1})), true, 0))
        << conexion_->strErrorUltimo();
    return conexion_->lngRegistrosAfectados() == 1;
  }
  clsMemoria memoria_;
  clsAccesos accesos_;
};

TEST_F(clsAccesosTest, EveryAccessDefinitionRoundTrips) {
  int secuencia = 0;
  for (const char* nombre : kAccesos) {
    SCOPED_TRACE(nombre);
    const auto& def = accesos_.DefAcceso(nombre);
    auto memoria = Memoria(def.strEntidad);
    Collection& registro = Registro(*memoria, def.strEntidad);
    ++secuencia;
    // The fifth name, PERSONA_CONTRIBUYENTE_REQ, for example, writes its row under the NIF "N5".
    for (const auto& item : def.colItems) {
      // Key values differ from one definition to the next, so that the
      // person rows (keyed by NIF) do not meet.
      Variant v = !item.booClave                   ? Valor(def.strEntidad, item.strCampo, 1)
                  : item.strColumna == "SECUENCIA" ? Variant(int32_t{secuencia})
                                                   : Variant("N" + std::to_string(secuencia));
      memoria_.EscribirCampo(def.strEntidad, item.strCampo, v, registro);
    }
    EXPECT_TRUE(Ejecutar(&clsAccesos::booSQLInsert, nombre, *memoria));

    // Round 2 changes only the fields outside the key; the UPDATE needs the old key to find the
    // row just inserted.
    for (const auto& item : def.colItems) {
      if (!item.booClave)
        memoria_.EscribirCampo(def.strEntidad, item.strCampo,
                               Valor(def.strEntidad, item.strCampo, 2), registro);
    }
    EXPECT_TRUE(Ejecutar(&clsAccesos::booSQLUpdate, nombre, *memoria));

    // The second memory receives the keys and nothing else, so any other value found in it after
    // CargarFila must have come from the database.
    auto leida = Memoria(def.strEntidad);
    Collection& nuevo = Registro(*leida, def.strEntidad);
    for (const auto& item : def.colItems) {
      if (item.booClave)
        memoria_.EscribirCampo(def.strEntidad, item.strCampo, registro.Item(Variant(item.strCampo)),
                               nuevo);
    }
    Collection sentencias, filas;
    ASSERT_TRUE(accesos_.booSQLSelect(nombre, *leida, memoria_, sentencias));
    ASSERT_TRUE(conexion_->booConsultar(sentencias.Item(Variant(int32_t{1})), filas, 0));
    ASSERT_EQ(1, filas.Count());
    accesos_.CargarFila(nombre, *filas.Item(Variant(int32_t{1})).Objeto_<Collection>(), *leida,
                        memoria_);
    for (const auto& item : def.colItems) {
      SCOPED_TRACE(item.strCampo);
      EXPECT_EQ(plataforma::CStr(registro.Item(Variant(item.strCampo))),
                plataforma::CStr(nuevo.Item(Variant(item.strCampo))));
    }
  }
}

TEST_F(clsAccesosTest, BuildsStatementsWithValuesAsParameters) {
  auto memoria = Memoria("CONTESTACION");
  Collection& registro = Registro(*memoria, "CONTESTACION");
  memoria_.EscribirCampo("CONTESTACION", "CONT_SECUENCIA", Variant(int32_t{7}), registro);
  memoria_.EscribirCampo("CONTESTACION", "CONT_CON_ALEG", Variant("x'); DROP TABLE PERSONAS; --"),
                         registro);
  Collection sentencias;
  // An entry already in the collection shows where a builder puts its statement: in front, at
  // position 1, with the older ones kept behind it.
  sentencias.Add(Variant("anterior"));
  ASSERT_TRUE(accesos_.booSQLUpdate("REQ_ALEGACION", *memoria, memoria_, sentencias));
  auto s = sentencias.Item(Variant(int32_t{1})).Objeto_<clsSentencia>();
  ASSERT_TRUE(s);
  EXPECT_EQ("UPDATE [REQUERIMIENTO] SET [ALEGACIONES] = ? WHERE [SECUENCIA] = ?", s->strSQL());
  ASSERT_EQ(2u, s->colValores().size());
  EXPECT_EQ("x'); DROP TABLE PERSONAS; --", s->colValores()[0].Texto());
  EXPECT_EQ(7, s->colValores()[1].Long());
  // The name in lower case finds its definition too. The count of 3 further down is this SELECT,
  // the UPDATE and "anterior".
  ASSERT_TRUE(accesos_.booSQLSelect("persona_contribuyente_req", *memoria, memoria_, sentencias));
  EXPECT_EQ(
      "SELECT [NIF], [NOMBRE], [VIA], [NUM], [PISO], [ESC], [PTA], [CPO], [MUN], [PRO], [TEL], "
      "[EMAIL] "
      "FROM [PERSONAS] WHERE [NIF] = ?",
      sentencias.Item(Variant(int32_t{1})).Objeto_<clsSentencia>()->strSQL());
  EXPECT_EQ(3, sentencias.Count());
  // The order matters: the INSERT supplies the row with key 7 that the UPDATE must hit to count as
  // done. The query after them fails if PERSONAS is gone, that is, if the text was executed as
  // SQL.
  EXPECT_TRUE(Ejecutar(&clsAccesos::booSQLInsert, "CABECERA_REQUERIMIENTO", *memoria));
  EXPECT_TRUE(Ejecutar(&clsAccesos::booSQLUpdate, "REQ_ALEGACION", *memoria));
  Collection filas;
  EXPECT_TRUE(conexion_->booConsultar(Variant("SELECT NIF FROM PERSONAS"), filas, 0));
}

TEST_F(clsAccesosTest, UnknownDefinitionOrMissingRecordRaises) {
  // The memory holds a RECURSO record only, so REQ_ALEGACION, which reads from CONTESTACION, is a
  // known definition without its record.
  auto memoria = Memoria("RECURSO");
  Collection sentencias;
  std::string texto;
  EXPECT_EQ(5, NumeroError([&] { accesos_.booSQLSelect("OTRO", *memoria, memoria_, sentencias); },
                           &texto));
  EXPECT_EQ("No existe el acceso OTRO", texto);
  EXPECT_EQ(5, NumeroError(
                   [&] { accesos_.booSQLSelect("REQ_ALEGACION", *memoria, memoria_, sentencias); },
                   &texto));
  EXPECT_EQ("La memoria no tiene el registro CONTESTACION", texto);
  // Both errors are raised before anything is added to the caller's collection.
  EXPECT_EQ(0, sentencias.Count());
}

}  // namespace
