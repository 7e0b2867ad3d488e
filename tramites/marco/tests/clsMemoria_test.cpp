/*
 * Tests clsMemoria, which knows the fields of three procedure kinds and keeps a record as a keyed
 * Collection. NuevoRegistro comes first in the tests that touch a record: it fills the Collection
 * with the fields of one kind. EscribirCampo then converts a value to the field's type and stores
 * it, and LeerCampo converts it back into the type of the caller's variable.
 * CargarValoresImpresion copies a finished record into a second Collection under the K_ keys used
 * for printing. The remaining calls answer questions about the definitions, such as type, caption,
 * screen and mandatory fields, and need no record.
 */
#include "tramites/marco/clsMemoria.h"

#include <gtest/gtest.h>

#include "plataforma/Conversiones.h"
#include "tramites/marco/tests/Ayudas.h"

namespace {

using namespace QZTramites;
using plataforma::Collection;
using plataforma::Currency;
using plataforma::Variant;

class clsMemoriaTest : public pruebas::ConexionAbierta {
 protected:
  // The base SetUp has to run first, because booConectar takes the conexion_ inherited from it.
  // ASSERT ends the setup on a failed connection, so no test body runs on an unconnected object.
  void SetUp() override {
    ConexionAbierta::SetUp();
    ASSERT_TRUE(memoria_.booConectar(conexion_));
  }
  clsMemoria memoria_;
};

// The fields every procedure kind must have, by its prefix and infix.
TEST_F(clsMemoriaTest, EveryEntityHasTheFieldsOfItsKind) {
  // The names for aleg and doc are written out in full because they follow no common pattern:
  // CONTESTACION and RECTIFICACION put the infix in them, while RECURSO has RECU_ALEGACION and
  // RECU_DOC without it.
  struct {
    const char* entidad;
    const char* p;
    const char* infijo;
    const char* aleg;
    const char* doc;
  } tipos[] = {{"CONTESTACION", "CONT_", "CON_", "CONT_CON_ALEG", "CONT_CON_DOC"},
               {"RECTIFICACION", "RECT_", "CON_", "RECT_CON_ALEG", "RECT_CON_DOC"},
               {"RECURSO", "RECU_", "REC_", "RECU_ALEGACION", "RECU_DOC"}};
  for (const auto& t : tipos) {
    SCOPED_TRACE(t.entidad);
    Collection r;
    // A leftover element goes in before NuevoRegistro, so the count check further down also proves
    // that the call empties the Collection: a surviving "resto" would make it one too many.
    r.Add(Variant("resto"));
    memoria_.NuevoRegistro(t.entidad, r);
    std::vector<std::string> campos = {"SECUENCIA", "ORGANO",  "CONC_IMP", "EJERCICIO",
                                       "PERIODO",   "PER_DES", "FIRMA_FEC"};
    for (const char* clave :
         {"NIF", "NOM", "VIA", "NUM", "PISO", "CPO", "MUN", "PRO", "TEL", "EMAIL", "ESC", "PTA"}) {
      // Each key gives two names, one with the infix of the kind and one with REP_. For
      // CONTESTACION, NIF becomes CON_NIF and REP_NIF here, and CONT_CON_NIF and CONT_REP_NIF once
      // the prefix is added below.
      campos.push_back(std::string(t.infijo) + clave);
      campos.push_back(std::string("REP_") + clave);
    }
    for (const auto& c : campos) {
      std::string campo = t.p + c;
      SCOPED_TRACE(campo);
      EXPECT_TRUE(r.Contiene(campo));
      // A field of a new record must count as empty whatever its type, and that includes the
      // integer SECUENCIA.
      EXPECT_TRUE(memoria_.booCampoVacio(t.entidad, campo, r));
      EXPECT_FALSE(memoria_.strEtiquetaCampo(t.entidad, campo, "C").empty());
      EXPECT_FALSE(memoria_.strEtiquetaCampo(t.entidad, campo, "E").empty());
    }
    EXPECT_TRUE(r.Contiene(t.aleg));
    EXPECT_TRUE(r.Contiene(t.doc));
    // The record holds exactly the defined fields, so a definition added without its element, or
    // the reverse, fails here.
    EXPECT_EQ(static_cast<int32_t>(memoria_.Campos(t.entidad).size()), r.Count());
    EXPECT_EQ(t.p + std::string("SECUENCIA"), r.begin()->clave);
    // CPO is text although it holds digits: as a number, "01001" would lose its leading zero.
    EXPECT_EQ("TEXTO", memoria_.strTipoCampo(t.entidad, std::string(t.p) + t.infijo + "CPO"));
    EXPECT_EQ("ENTERO", memoria_.strTipoCampo(t.entidad, std::string(t.p) + "SECUENCIA"));
  }
  // These fields belong to RECURSO alone in this test, so they are checked by full name outside
  // the loop.
  Collection r;
  memoria_.NuevoRegistro("RECURSO", r);
  for (const char* campo :
       {"RECU_LIQ_ING_DEV", "RECU_PROV_APRE", "RECU_EMBARGOS", "RECU_VALORACION", "RECU_COMPENSA",
        "RECU_SANCION", "RECU_OTROS", "RECU_DEPOSITO", "RECU_AVAL", "RECU_FIANZA", "RECU_SEGURO",
        "RECU_IMP_GARAN", "RECU_REC_CODENT", "RECU_REC_CODSUC", "RECU_REC_DIGCON",
        "RECU_REC_NUMCTA", "RECU_NUM_LIQ", "RECU_IMP_LIQ"}) {
    EXPECT_TRUE(r.Contiene(campo)) << campo;
  }
  EXPECT_EQ("IMPORTE", memoria_.strTipoCampo("RECURSO", "RECU_IMP_GARAN"));
  // Kind and field are given in lower case here and must still be found: the lookup ignores case.
  EXPECT_EQ("Importe garantizado", memoria_.strEtiquetaCampo("recurso", "recu_imp_garan", "C"));
  EXPECT_EQ("Bermatutako zenbatekoa", memoria_.strEtiquetaCampo("RECURSO", "RECU_IMP_GARAN", "E"));
}

TEST_F(clsMemoriaTest, MandatoryFieldsInOrderWithTheirScreens) {
  Collection obligatorios;
  memoria_.ListaCamposObligatorios("CONTESTACION", obligatorios);
  std::vector<std::string> nombres;
  // The names come back as the values of the elements, not as their keys. Comparing vectors makes
  // the order part of the contract too.
  for (const auto& e : obligatorios) nombres.push_back(e.valor.Texto());
  std::vector<std::string> esperados = {"CONT_CON_NIF",   "CONT_CON_NOM", "CONT_CON_VIA",
                                        "CONT_CON_CPO",   "CONT_CON_MUN", "CONT_CON_PRO",
                                        "CONT_ORGANO",    "CONT_NUM_REQ", "CONT_CONC_IMP",
                                        "CONT_EJERCICIO", "CONT_PERIODO"};
  EXPECT_EQ(esperados, nombres);
  EXPECT_EQ("F_REQ_PERSONAS", memoria_.strPantallaCampo("CONTESTACION", "CONT_CON_NIF"));
  EXPECT_EQ("F_CAB_REQ", memoria_.strPantallaCampo("CONTESTACION", "CONT_NUM_REQ"));
  EXPECT_EQ("F_SOL_SUSPENSION", memoria_.strPantallaCampo("RECURSO", "RECU_IMP_GARAN"));
}

// Line breaks that came in as a lone LF or CR used to be stored as they
// came, and the printed wrapping then lost a character after each.
TEST_F(clsMemoriaTest, StoresLineBreaksAsCrLf) {
  Collection r;
  memoria_.NuevoRegistro("RECURSO", r);
  // The text mixes a lone LF, a CRLF, a lone CR and a final CRLF. The pairs already complete must
  // come out unchanged, not doubled.
  memoria_.EscribirCampo("RECURSO", "RECU_ALEGACION", Variant("uno\ndos\r\ntres\rcuatro\r\n"), r);
  std::string texto;
  memoria_.LeerCampo("RECURSO", "RECU_ALEGACION", texto, r);
  EXPECT_EQ("uno\r\ndos\r\ntres\r\ncuatro\r\n", texto);
}

TEST_F(clsMemoriaTest, ConvertsValuesToTheFieldType) {
  Collection r;
  memoria_.NuevoRegistro("RECURSO", r);
  memoria_.EscribirCampo("RECURSO", "RECU_EJERCICIO", Variant(" 2024 "), r);
  // The dot groups thousands and the comma marks decimals, so this is 1234.5. Currency holds
  // ten-thousandths in valor, hence 12345000.
  memoria_.EscribirCampo("RECURSO", "RECU_IMP_GARAN", Variant("1.234,5"), r);
  memoria_.EscribirCampo("RECURSO", "RECU_REP_CPO", Variant("01001"), r);
  memoria_.EscribirCampo("RECURSO", "RECU_PERIODO", Variant(int32_t{3}), r);
  // Null written to a text field is stored as an empty string, so later reads find text and not
  // Null.
  memoria_.EscribirCampo("RECURSO", "RECU_DOC", Variant::Null(), r);
  EXPECT_EQ(2024, r.Item(Variant("RECU_EJERCICIO")).Long());
  EXPECT_EQ(12345000, r.Item(Variant("RECU_IMP_GARAN")).Moneda().valor);
  EXPECT_EQ("01001", r.Item(Variant("RECU_REP_CPO")).Texto());
  EXPECT_EQ("3", r.Item(Variant("RECU_PERIODO")).Texto());
  EXPECT_EQ("", r.Item(Variant("RECU_DOC")).Texto());
  int32_t cpo = 0;
  // The type of the variable decides the conversion on reading: the stored text "01001" arrives as
  // the number 1001, while the record keeps its zero.
  memoria_.LeerCampo("RECURSO", "RECU_REP_CPO", cpo, r);
  EXPECT_EQ(1001, cpo);
  Currency importe{};
  memoria_.LeerCampo("RECURSO", "RECU_IMP_GARAN", importe, r);
  EXPECT_EQ(12345000, importe.valor);
  std::string texto;
  memoria_.LeerCampo("RECURSO", "RECU_EJERCICIO", texto, r);
  EXPECT_EQ("2024", texto);
  // Text that is no number raises error 13, type mismatch. The conversion has to fail before the
  // record is touched, which is why the earlier 2024 must still be there afterwards.
  EXPECT_EQ(13, NumeroError([&] {
              memoria_.EscribirCampo("RECURSO", "RECU_EJERCICIO", Variant("dos mil"), r);
            }));
  EXPECT_EQ(2024, r.Item(Variant("RECU_EJERCICIO")).Long());
  std::string error;
  // An unknown field and an unknown kind both raise error 5, and for the field the message names
  // the field and the kind.
  EXPECT_EQ(
      5, NumeroError([&] { memoria_.EscribirCampo("RECURSO", "NO_HAY", Variant(""), r); }, &error));
  EXPECT_EQ("No existe el campo NO_HAY de RECURSO", error);
  EXPECT_EQ(5, NumeroError([&] { memoria_.NuevoRegistro("OTRA", r); }));
}

TEST_F(clsMemoriaTest, PrintValuesUnderTheirKeys) {
  Collection r;
  memoria_.NuevoRegistro("RECURSO", r);
  memoria_.EscribirCampo("RECURSO", "RECU_REC_NIF", Variant("12345678Z"), r);
  memoria_.EscribirCampo("RECURSO", "RECU_IMP_GARAN", Variant("1234567,891"), r);
  memoria_.EscribirCampo("RECURSO", "RECU_EJERCICIO", Variant(int32_t{2023}), r);
  Collection valores;
  // K_1 already holds an old value, which the load must replace instead of failing on the
  // duplicate key.
  valores.Add(Variant("viejo"), Variant("K_1"));
  memoria_.CargarValoresImpresion(r, "RECURSO", valores, false);
  EXPECT_EQ("12345678Z", valores.Item(Variant("K_1")).Texto());
  // Amounts print with grouped thousands and two decimals: 1234567,891 becomes 1.234.567,89.
  EXPECT_EQ("1.234.567,89", valores.Item(Variant("K_46")).Texto());
  EXPECT_EQ("2023", valores.Item(Variant("K_39")).Texto());
  // A field that was not filled in still gets its key, with empty text, so a lookup by key does
  // not fail.
  EXPECT_EQ("", valores.Item(Variant("K_41")).Texto());
  for (const char* clave : {"K_104", "K_112", "K_113", "K_47"})
    EXPECT_TRUE(valores.Contiene(clave)) << clave;
  EXPECT_FALSE(valores.Contiene("K_103"));
}

}  // namespace
