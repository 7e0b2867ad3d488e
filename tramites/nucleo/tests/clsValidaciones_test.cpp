/*
 * Runs the validation rules of clsValidaciones on records held in memory and checks what each
 * refusal leaves behind. The usual path is a record built by Registro, one rule called with a
 * fresh error list and a preset field name, and then the returned bool, the field name and the
 * single list item compared together. Unico flattens that item to one line, so a case can state
 * its whole expectation as text. Registro works through V::objMemoria, which must be set up before
 * a test body runs. The last test covers the other kind of failure, a field that cannot be read,
 * and looks at the message boxes gathered in cajas_.
 */
#include "tramites/nucleo/clsValidaciones.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include "plataforma/Conversiones.h"
#include "tramites/nucleo/PRINCIPAL.h"
#include "tramites/nucleo/VARGLOBAL.h"
#include "tramites/tests/CarpetaTramites.h"

namespace {

using namespace QZTramites;
using plataforma::Collection;
using plataforma::Variant;
namespace V = QZTramites::VARGLOBAL;

class clsValidacionesTest : public pruebas::ContextoIniciado {
 protected:
  using Valores = std::vector<std::pair<const char*, Variant>>;
  // Builds a record of the entity and overwrites only the listed fields. The others stay as
  // NuevoRegistro left them, and the rules must see those as empty: a contestation with just NIF
  // and name is refused at CONT_CON_VIA.
  Collection Registro(const std::string& entidad, const Valores& valores) {
    Collection r;
    // The fields have to exist before they are read. A Collection that skips this step makes the
    // rules fail with a message instead of finding an empty value.
    V::objMemoria->NuevoRegistro(entidad, r);
    for (const auto& [campo, valor] : valores)
      V::objMemoria->EscribirCampo(entidad, campo, valor, r);
    return r;
  }
  // The only item of the list as "TIP COD OBJ CMP1 CMP2"; "" for an empty list.
  static std::string Unico(const Collection& errores) {
    if (errores.Count() == 0) return "";
    // An EXPECT, because the ASSERT macros can only be used in functions that return void. A
    // second item marks the test as failed, but the text of the first one is still returned for
    // the comparison.
    EXPECT_EQ(1, errores.Count());
    // Positions in a Collection count from 1, and the int32_t makes this a position and not a text
    // key.
    auto item = errores.Item(Variant(int32_t{1})).Objeto_<Collection>();
    EXPECT_EQ(5, item->Count());
    // The separators stay even when a part is empty, so the expected texts end in blanks that
    // matter: one when only CMP2 is empty, as in "GRV 1 RECURSO RECU_DOC ", two when CMP1 is empty
    // as well, as in "AVI 1 RECURSO  ".
    return item->Item(Variant("TIP")).Texto() + " " +
           std::to_string(item->Item(Variant("COD")).Long()) + " " +
           item->Item(Variant("OBJ")).Texto() + " " + item->Item(Variant("CMP1")).Texto() + " " +
           item->Item(Variant("CMP2")).Texto();
  }
  // GoogleTest builds a new fixture for each test, but the cases of one table share this object,
  // so a case must not depend on what an earlier one left in it.
  clsValidaciones v_;
};

// The same half-filled record is judged under four screen names, and the first empty field depends
// on the screen. F_CAB_REQ stops at CONT_ORGANO, and F_ALEG_DOCU finds nothing missing and passes.
// The name in lower case with blanks around it must be accepted and stops at CONT_CON_VIA, as the
// empty name does.
TEST_F(clsValidacionesTest, CamposObligatoriosStopsAtTheFirstEmptyFieldOfTheScreen) {
  Collection r = Registro(
      "CONTESTACION", {{"CONT_CON_NIF", Variant("12345678Z")}, {"CONT_CON_NOM", Variant("Ana")}});
  struct {
    const char* pantalla;
    bool bien;
    const char* campo;
  } casos[] = {{"", false, "CONT_CON_VIA"},
               {" f_req_personas ", false, "CONT_CON_VIA"},
               {"F_CAB_REQ", false, "CONT_ORGANO"},
               {"F_ALEG_DOCU", true, "antes"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.pantalla);
    Collection errores;
    // A marker that is no field name: a passing rule must leave it alone, and a refusing one must
    // replace it with the field at fault.
    std::string prop = "antes";
    EXPECT_EQ(c.bien, v_.booCamposObligatorios("CONTESTACION", prop, c.pantalla, r, errores));
    EXPECT_EQ(c.campo, prop);
    EXPECT_EQ(c.bien ? "" : std::string("GRV 1 CONTESTACION ") + c.campo + " ", Unico(errores));
  }
}

// Here prop is an input as well, since it names the field to check, and a refusal leaves it
// unchanged. Both calls share one list, so the single item found at the end also proves that the
// first call added none.
TEST_F(clsValidacionesTest, CampoObligatorio) {
  Collection r = Registro("RECURSO", {{"RECU_ORGANO", Variant("Diputación")}});
  Collection errores;
  std::string prop = "RECU_ORGANO";
  EXPECT_TRUE(v_.booCampoObligatorio("RECURSO", prop, r, errores));
  prop = "RECU_EJERCICIO";
  EXPECT_FALSE(v_.booCampoObligatorio("RECURSO", prop, r, errores));
  EXPECT_EQ("RECU_EJERCICIO", prop);
  EXPECT_EQ("GRV 1 RECURSO RECU_EJERCICIO ", Unico(errores));
}

// An empty NIF is refused for the contributor but accepted for the representative, who is
// optional. A NIF that is present needs the right letter in both cases: 12345678 divided by 23
// leaves 14, which gives Z, so the same number with A fails.
TEST_F(clsValidacionesTest, NifCorrecto) {
  struct {
    const char* nif;
    bool contribuyente;
    bool bien;
  } casos[] = {{"12345678Z", true, true}, {"12345678A", true, false}, {"", true, false},
               {"", false, true},         {"87654321X", false, true}, {"8765", false, false}};
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.nif) + (c.contribuyente ? " con" : " rep"));
    // Only the field chosen by the flag is written, so a rule that read the other person's field
    // would find it empty and give the wrong answer.
    Collection r = Registro("RECTIFICACION",
                            {{c.contribuyente ? "RECT_CON_NIF" : "RECT_REP_NIF", Variant(c.nif)}});
    Collection errores;
    std::string prop = "antes";
    EXPECT_EQ(c.bien, v_.booNIF_Correcto("RECTIFICACION", prop, r, errores, c.contribuyente));
    std::string campo = c.contribuyente ? "RECT_CON_NIF" : "RECT_REP_NIF";
    EXPECT_EQ(c.bien ? "antes" : campo, prop);
    EXPECT_EQ(c.bien ? "" : "GRV 2 RECTIFICACION " + campo + " ", Unico(errores));
  }
}

// An account left blank or made of zeros passes; anything else must be complete and agree with its
// check digits. For 2100 0418 the weighted sum is 95, which leaves 7 over 11 and gives 4; for
// 0200051332 it is 105, which leaves 6 and gives 5. So 45 passes and 44 fails on the second digit.
// Whatever part is wrong, the refusal names the account number field.
TEST_F(clsValidacionesTest, DatosBancarios) {
  struct {
    const char* ent;
    const char* suc;
    const char* dc;
    const char* cta;
    bool bien;
  } casos[] = {{"", "", "", "", true},
               {"0000", "0000", "00", "0000000000", true},
               {"2100", "0418", "45", "0200051332", true},
               {"2100", "0418", "44", "0200051332", false},
               {"", "", "", "12", false}};
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.ent) + c.suc + c.dc + c.cta);
    Collection r = Registro("RECURSO", {{"RECU_REC_CODENT", Variant(c.ent)},
                                        {"RECU_REC_CODSUC", Variant(c.suc)},
                                        {"RECU_REC_DIGCON", Variant(c.dc)},
                                        {"RECU_REC_NUMCTA", Variant(c.cta)}});
    Collection errores;
    std::string prop = "antes";
    EXPECT_EQ(c.bien, v_.booDatosBancarios_Correctos("RECURSO", prop, r, errores));
    EXPECT_EQ(c.bien ? "antes" : "RECU_REC_NUMCTA", prop);
    EXPECT_EQ(c.bien ? "" : "GRV 3 RECURSO RECU_REC_NUMCTA ", Unico(errores));
  }
}

// Either text is enough, and blanks alone do not count as text. The refusal is of type AVI and its
// item names no field, although prop still points to RECU_ALEGACION.
TEST_F(clsValidacionesTest, AlegDocRellenas) {
  struct {
    const char* aleg;
    const char* doc;
    bool bien;
  } casos[] = {{"", "", false}, {"  ", " ", false}, {"texto", "", true}, {"", "escritura", true}};
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.aleg) + "|" + c.doc);
    Collection r =
        Registro("RECURSO", {{"RECU_ALEGACION", Variant(c.aleg)}, {"RECU_DOC", Variant(c.doc)}});
    Collection errores;
    std::string prop = "antes";
    EXPECT_EQ(c.bien, v_.booAlegDocRellenas("RECURSO", prop, r, errores));
    EXPECT_EQ(c.bien ? "antes" : "RECU_ALEGACION", prop);
    EXPECT_EQ(c.bien ? "" : "AVI 1 RECURSO  ", Unico(errores));
  }
}

// A representative may be missing altogether, but a single filled field, even just the phone or
// the postcode, makes the rest mandatory. The NIF is asked for first, then the name.
TEST_F(clsValidacionesTest, DatosRepresentante) {
  using L = Valores;
  // Varies only the representative's NIF over otherwise complete data, so that the NIF alone
  // decides the result. The contributor keeps 12345678Z, and " 12345678z " must count as the same
  // person in spite of the blanks and the lower case.
  auto completo = [](const char* nif) {
    return L{{"CONT_CON_NIF", Variant("12345678Z")}, {"CONT_REP_NIF", Variant(nif)},
             {"CONT_REP_NOM", Variant("Jon")},       {"CONT_REP_VIA", Variant("Kalea")},
             {"CONT_REP_CPO", Variant("20001")},     {"CONT_REP_MUN", Variant("Donostia")},
             {"CONT_REP_PRO", Variant("Gipuzkoa")}};
  };
  struct {
    const char* nombre;
    Collection registro;
    const char* error;
  } casos[] = {
      {"none", Registro("CONTESTACION", {{"CONT_CON_NIF", Variant("12345678Z")}}), ""},
      {"phone only", Registro("CONTESTACION", {{"CONT_REP_TEL", Variant("943000000")}}),
       "GRV 1 CONTESTACION CONT_REP_NIF "},
      {"postcode only", Registro("CONTESTACION", {{"CONT_REP_CPO", Variant("01001")}}),
       "GRV 1 CONTESTACION CONT_REP_NIF "},
      {"same nif", Registro("CONTESTACION", completo(" 12345678z ")),
       "GRV 6 CONTESTACION CONT_REP_NIF "},
      {"nothing but nif", Registro("CONTESTACION", {{"CONT_REP_NIF", Variant("87654321X")}}),
       "GRV 1 CONTESTACION CONT_REP_NOM "},
      {"complete", Registro("CONTESTACION", completo("87654321X")), ""},
  };
  for (auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    Collection errores;
    std::string prop = "antes";
    bool bien = v_.booDatosRepresentanteCorrectos("CONTESTACION", prop, c.registro, errores);
    // An empty expected text stands for a case that passes, so one column of the table drives both
    // checks.
    EXPECT_EQ(std::string(c.error).empty(), bien);
    EXPECT_EQ(c.error, Unico(errores));
  }
  // Blanks one field of a complete representative after the record is built. The refusal must
  // point to that field even though the NIF, the name and the rest are present.
  Collection sinMunicipio = Registro("CONTESTACION", completo("87654321X"));
  V::objMemoria->EscribirCampo("CONTESTACION", "CONT_REP_MUN", Variant(""), sinMunicipio);
  Collection errores;
  std::string prop;
  EXPECT_FALSE(v_.booDatosRepresentanteCorrectos("CONTESTACION", prop, sinMunicipio, errores));
  EXPECT_EQ("CONT_REP_MUN", prop);
  // Data that breaks a rule goes to the error list only. A box here would mean that some field
  // could not be read.
  EXPECT_TRUE(cajas_->cajas.empty());
}

// Two equal marks are refused, while one S beside one X passes; a change in how the marks are
// counted has to keep both results. A lower case s is no mark at all. Every refusal sets prop to
// RECU_LIQ_ING_DEV, whichever marks were given, and its item names no field.
TEST_F(clsValidacionesTest, ActoRecurrido) {
  struct {
    const char* nombre;
    Valores marcas;
    bool bien;
  } casos[] = {
      {"one S", {{"RECU_EMBARGOS", Variant("S")}}, true},
      {"S and X", {{"RECU_EMBARGOS", Variant("S")}, {"RECU_OTROS", Variant("X")}}, true},
      {"one X", {{"RECU_SANCION", Variant("X")}}, true},
      {"two S", {{"RECU_EMBARGOS", Variant("S")}, {"RECU_OTROS", Variant("S")}}, false},
      {"two X", {{"RECU_EMBARGOS", Variant("X")}, {"RECU_OTROS", Variant("X")}}, false},
      {"none", {{"RECU_EMBARGOS", Variant("N")}}, false},
      {"lower case", {{"RECU_EMBARGOS", Variant("s")}}, false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    Collection r = Registro("RECURSO", c.marcas);
    Collection errores;
    std::string prop = "antes";
    EXPECT_EQ(c.bien, v_.booActoRecurrido(prop, r, errores));
    EXPECT_EQ(c.bien ? "antes" : "RECU_LIQ_ING_DEV", prop);
    EXPECT_EQ(c.bien ? "" : "GRV 4 RECURSO  ", Unico(errores));
  }
}

// The amount matters only when the mark is S or X, and then it must be above zero, with an empty
// amount treated like zero. The case "0,01" guards the decimal comma: a reading that stopped at
// the comma would get 0 and refuse it.
TEST_F(clsValidacionesTest, Garantia) {
  struct {
    const char* marca;
    const char* importe;
    bool bien;
  } casos[] = {{"S", "0", false},
               {"X", "", false},
               {"S", "0,01", true},
               {"N", "0", true},
               {"S", "1500", true}};
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.marca) + " " + c.importe);
    Collection r = Registro(
        "RECURSO", {{"RECU_AVAL", Variant(c.marca)}, {"RECU_IMP_GARAN", Variant(c.importe)}});
    Collection errores;
    std::string prop = "antes";
    EXPECT_EQ(c.bien, v_.booGarantia(prop, r, errores));
    EXPECT_EQ(c.bien ? "antes" : "RECU_IMP_GARAN", prop);
    EXPECT_EQ(c.bien ? "" : "GRV 5 RECURSO RECU_IMP_GARAN ", Unico(errores));
  }
}

// A rule whose reading failed used to count its condition as met and could
// pass data it never read.
TEST_F(clsValidacionesTest, FailureShowsItsBoxAddsItsItemAndFails) {
  Collection incompleto;  // a record without the fields the rules read
  struct {
    const char* titulo;
    // The rules differ in their parameters, so each is wrapped to one common form. The lambdas
    // hold incompleto by reference, which works because it is declared before the table and
    // outlives it.
    std::function<bool(std::string&, Collection&)> regla;
    const char* error;
  } casos[] = {
      {"NIF correcto",
       [&](std::string& p, Collection& e) {
         // The false asks for the representative's NIF, which may be empty. The refusal can
         // therefore come only from the failed reading and not from an empty value.
         return v_.booNIF_Correcto("RECURSO", p, incompleto, e, false);
       },
       "GRV 2 RECURSO RECU_REP_NIF "},
      {"Datos bancarios correctos",
       [&](std::string& p, Collection& e) {
         return v_.booDatosBancarios_Correctos("RECURSO", p, incompleto, e);
       },
       "GRV 3 RECURSO RECU_REC_NUMCTA "},
      {"Alegaciones/documentación rellenas",
       [&](std::string& p, Collection& e) {
         return v_.booAlegDocRellenas("RECURSO", p, incompleto, e);
       },
       "AVI 1 RECURSO  "},
      {"Acto recurrido",
       [&](std::string& p, Collection& e) { return v_.booActoRecurrido(p, incompleto, e); },
       "GRV 4 RECURSO  "},
      {"Garantía", [&](std::string& p, Collection& e) { return v_.booGarantia(p, incompleto, e); },
       "GRV 5 RECURSO RECU_IMP_GARAN "},
      {"Campos obligatorios",
       [&](std::string& p, Collection& e) {
         return v_.booCamposObligatorios("RECURSO", p, "", incompleto, e);
       },
       "GRV 1 RECURSO RECU_REC_NIF "},
      {"Campo obligatorio",
       [&](std::string& p, Collection& e) {
         // The loop starts with an empty prop, and this rule takes from it the name of the field
         // to check.
         p = "RECU_DOC";
         return v_.booCampoObligatorio("RECURSO", p, incompleto, e);
       },
       "GRV 1 RECURSO RECU_DOC "},
      {"Datos del representante correctos",
       [&](std::string& p, Collection& e) {
         return v_.booDatosRepresentanteCorrectos("RECURSO", p, incompleto, e);
       },
       "GRV 1 RECURSO RECU_REP_NIF "},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.titulo);
    // The boxes pile up across the cases. Without this, back() could return one from an earlier
    // case and hide a rule that showed none.
    cajas_->cajas.clear();
    Collection errores;
    std::string prop;
    EXPECT_FALSE(c.regla(prop, errores));
    EXPECT_EQ(c.error, Unico(errores));
    // An ASSERT, since back() on an empty list is undefined and the checks below must not run
    // then.
    ASSERT_FALSE(cajas_->cajas.empty());
    EXPECT_EQ(c.titulo, cajas_->cajas.back().titulo);
    // A result of 0 means that the text begins with these words. The field name that follows is
    // left open, as it differs from rule to rule.
    EXPECT_EQ(0u, cajas_->cajas.back().texto.find("El registro no tiene el campo "));
    EXPECT_EQ(plataforma::vbInformation, cajas_->cajas.back().botones);
  }
}

}  // namespace
