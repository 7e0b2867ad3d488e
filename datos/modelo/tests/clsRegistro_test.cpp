/*
 * Checks records through their public accessors: which field types each accessor takes, how values
 * convert and round, what counts as null or empty, and how values are copied, loaded and saved.
 * Most tests create a record from a definition with one field per storage type, store through one
 * accessor and read back through another. Several tables run against a single record, so a row can
 * depend on the rows before it. Currency amounts are whole ten-thousandths: 12345 stands for
 * 1.2345.
 */
#include "datos/modelo/clsRegistro.h"

#include <gtest/gtest.h>

#include "datos/modelo/clsDefRegistro.h"
#include "datos/modelo/clsListaRegistros.h"
#include "datos/modelo/tests/Ayudas.h"
#include "pruebas/CarpetaPrueba.h"

namespace QZDatos {
namespace {

using plataforma::Currency;
using plataforma::Fecha;
using plataforma::Variant;
using pruebas::Definicion;
using pruebas::EsperarError;

const Variant kTX("TX"), kNE("NE"), kND("ND"), kNB("NB"), kIM("IM"), kFE("FE"), kBO("BO"),
    kOBJ("OBJ"), kLREG("LREG"), kREG("REG");

// Each field is named after its type key, and the order counts: a later test expects ND at index
// 3. The digits source decides how many decimals an IM amount is rounded to; tests that do not
// look at rounding leave it null.
std::shared_ptr<clsDefRegistro> DefTodos(std::shared_ptr<iDigitosImporte> digitos = nullptr) {
  return Definicion("TODOS",
                    {{"TX", "TX"},
                     {"NE", "NE"},
                     {"ND", "ND"},
                     {"NB", "NB"},
                     {"IM", "IM"},
                     {"FE", "FE"},
                     {"BO", "BO"},
                     {"OBJ", "OBJ"},
                     {"LREG", "LREG"},
                     {"REG", "REG"}},
                    std::move(digitos));
}

// Fills an OBJ field where null would not do: a held object is what makes the emptiness test
// raise.
class Cosa : public plataforma::Objeto {};

TEST(clsRegistro, NewRecordIsEmptyAndUnchanged) {
  auto r = DefTodos()->objCrearRegistro();
  EXPECT_FALSE(r->booChanged());
  for (const char* campo : {"TX", "NE", "ND", "NB", "IM", "FE", "BO", "OBJ", "LREG", "REG"}) {
    SCOPED_TRACE(campo);
    EXPECT_TRUE(r->booNulo(Variant(campo)));
    EXPECT_TRUE(r->booVacio(Variant(campo)));
  }
  EXPECT_EQ("", r->strValor(kTX));
  EXPECT_EQ(0, r->lngValor(kNE));
  EXPECT_EQ(0, r->curValor(kND).valor);
  EXPECT_EQ(0.0, r->dblValor(kNB));
  EXPECT_EQ(0.0, r->datValor(kFE).serial);
  EXPECT_FALSE(r->booValor(kBO));
  EXPECT_FALSE(r->objValor(kOBJ));
  EXPECT_FALSE(r->objSubLista(kLREG));
  EXPECT_FALSE(r->objSubRegistro(kREG));
}

// The field lookup has to come before the type check, since a missing field must raise the object
// error and not a type mismatch. impValor takes IM alone, while the other numeric accessors share
// the four number types.
TEST(clsRegistro, TypedAccessorsAcceptOnlyTheirStorageTypes) {
  auto r = DefTodos()->objCrearRegistro();
  struct {
    const char* acceso;
    std::function<void(const Variant&)> llamada;
    const char* aceptados;
  } casos[] = {
      {"strValor let", [&](const Variant& c) { r->strValor(c, "x"); }, "TX"},
      {"strValor get", [&](const Variant& c) { r->strValor(c); }, "TX"},
      {"lngValor let", [&](const Variant& c) { r->lngValor(c, 1); }, "NE ND NB IM"},
      {"lngValor get", [&](const Variant& c) { r->lngValor(c); }, "NE ND NB IM"},
      {"curValor let", [&](const Variant& c) { r->curValor(c, Currency{1}); }, "NE ND NB IM"},
      {"curValor get", [&](const Variant& c) { r->curValor(c); }, "NE ND NB IM"},
      {"dblValor let", [&](const Variant& c) { r->dblValor(c, 1.5); }, "NE ND NB IM"},
      {"dblValor get", [&](const Variant& c) { r->dblValor(c); }, "NE ND NB IM"},
      {"impValor let", [&](const Variant& c) { r->impValor(c, Currency{1}); }, "IM"},
      {"impValor get", [&](const Variant& c) { r->impValor(c); }, "IM"},
      {"datValor let", [&](const Variant& c) { r->datValor(c, Fecha{1}); }, "FE"},
      {"datValor get", [&](const Variant& c) { r->datValor(c); }, "FE"},
      {"booValor let", [&](const Variant& c) { r->booValor(c, true); }, "BO"},
      {"booValor get", [&](const Variant& c) { r->booValor(c); }, "BO"},
      {"objValor set", [&](const Variant& c) { r->objValor(c, nullptr); }, "OBJ"},
      {"objValor get", [&](const Variant& c) { r->objValor(c); }, "OBJ"},
      {"objSubLista set", [&](const Variant& c) { r->objSubLista(c, nullptr); }, "LREG"},
      {"objSubLista get", [&](const Variant& c) { r->objSubLista(c); }, "LREG"},
      {"objSubRegistro set", [&](const Variant& c) { r->objSubRegistro(c, nullptr); }, "REG"},
      {"objSubRegistro get", [&](const Variant& c) { r->objSubRegistro(c); }, "REG"},
  };
  for (const auto& c : casos) {
    for (const char* campo : {"TX", "NE", "ND", "NB", "IM", "FE", "BO", "OBJ", "LREG", "REG"}) {
      SCOPED_TRACE(std::string(c.acceso) + " on " + campo);
      // The spaces around the list and the name make the search match whole names; without them
      // REG would be found inside LREG and the objSubLista rows would expect it to be accepted.
      const bool aceptado =
          std::string(" ").append(c.aceptados).append(" ").find(std::string(" ") + campo + " ") !=
          std::string::npos;
      if (aceptado) {
        EXPECT_NO_THROW(c.llamada(Variant(campo)));
      } else {
        EsperarError([&] { c.llamada(Variant(campo)); }, plataforma::vbErrTipos);
      }
    }
    SCOPED_TRACE(std::string(c.acceso) + " on a missing field");
    EsperarError([&] { c.llamada(Variant("FALTA")); }, plataforma::vbErrObjeto);
  }
}

// The type check must run before anything is written, so a refused store leaves both the value and
// the changed flag alone.
TEST(clsRegistro, RefusedStoreChangesNothing) {
  auto r = DefTodos()->objCrearRegistro();
  EsperarError([&] { r->strValor(kNE, "5"); }, plataforma::vbErrTipos);
  EXPECT_FALSE(r->booChanged());
  EXPECT_TRUE(r->booNulo(kNE));
}

// A numeric field keeps its own kind whichever accessor stores into it. The integer 5 reads back
// from ND as 50000 ten-thousandths, and 2.5 stored in NE becomes 2, because a half goes to the
// even neighbour.
TEST(clsRegistro, NumericAccessorsConvertBetweenKinds) {
  auto r = DefTodos()->objCrearRegistro();
  r->lngValor(kND, 5);
  EXPECT_EQ(50000, r->curValor(kND).valor);
  EXPECT_TRUE(r->booChanged());
  r->dblValor(kNE, 2.5);
  EXPECT_EQ(2, r->lngValor(kNE));
  r->curValor(kNB, Currency{12345});
  EXPECT_DOUBLE_EQ(1.2345, r->dblValor(kNB));
}

// A tie goes towards the larger value, not away from zero. With two decimals the step is 100, so
// 2850 becomes 2900 but -1250 becomes -1200. With none the step is 10000: -25000 goes to -20000,
// while -25001 is already past the tie and goes to -30000. The extremes end in 5808 and 5807, so
// both move to a multiple of 100 ending in 5800, which still fits.
TEST(clsRegistro, RoundsAmountsHalfUpToCurrencyDecimals) {
  struct {
    uint8_t decimales;
    int64_t valor;
    int64_t guardado;
  } casos[] = {
      {2, 101250, 101300},
      {0, 105000, 110000},
      {2, 2850, 2900},
      {2, -1250, -1200},
      {0, -25000, -20000},
      {0, -25001, -30000},
      {4, 12345, 12345},
      {3, 5, 10},
      {2, 2849, 2800},
      {2, INT64_MIN, INT64_MIN + 8},
      {2, INT64_MAX, INT64_MAX - 7},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::to_string(c.valor) + " at " + std::to_string(c.decimales));
    auto r = DefTodos(std::make_shared<pruebas::DigitosFijos>(13, c.decimales))->objCrearRegistro();
    r->impValor(kIM, Currency{c.valor});
    EXPECT_EQ(c.guardado, r->curValor(kIM).valor);
    EXPECT_EQ(c.guardado, r->impValor(kIM).valor);
  }
}

// Rounding the smallest amount overflowed a 64-bit product on the way, and
// an amount that rounds beyond the range must raise the overflow error.
TEST(clsRegistro, RoundingBeyondTheCurrencyRangeRaisesOverflow) {
  // With no decimals the extremes, about -922337203685477.58 and 922337203685477.58, lie past the
  // half and would round to a whole part ending in 478, which a 64-bit count of ten-thousandths
  // cannot hold.
  auto r = DefTodos(std::make_shared<pruebas::DigitosFijos>(13, 0))->objCrearRegistro();
  for (int64_t valor : {INT64_MIN, INT64_MAX}) {
    SCOPED_TRACE(valor);
    EsperarError([&] { r->impValor(kIM, Currency{valor}); }, plataforma::vbErrDesbordamiento);
  }
}

// 0.285 has no exact double; rounding through one gave 0.28.
TEST(clsRegistro, RoundsExactAmountNotItsDouble) {
  auto digitos = std::make_shared<pruebas::DigitosFijos>(13, 2);
  auto r = DefTodos(digitos)->objCrearRegistro();
  r->impValor(kIM, Currency{2850});
  EXPECT_EQ(2900, r->impValor(kIM).valor);
  r->curValor(kIM, Currency{10050});
  EXPECT_EQ(10100, r->impValor(kIM).valor);
  // The getter rounds with the digits in force at the time of the call: the amount stored as 1.005
  // read as 1.01 with two decimals and reads as 1 with none.
  digitos->Cambiar(13, 0);
  EXPECT_EQ(10000, r->impValor(kIM).valor);
}

// Emptiness depends on the type: blank text, zero, date serial 0, false, a list without records or
// no object. A sub-record counts as filled once attached, even a fresh one with no values.
TEST(clsRegistro, TellsEmptyValuesByStorageType) {
  auto def = DefTodos();
  auto r = def->objCrearRegistro();
  auto lista = def->objCrearListaRegistros();
  struct {
    const char* campo;
    std::function<void()> guardar;
    bool vacio;
  } casos[] = {
      {"TX", [&] { r->strValor(kTX, "   "); }, true},
      {"TX", [&] { r->strValor(kTX, " a "); }, false},
      {"NE", [&] { r->lngValor(kNE, 0); }, true},
      {"NE", [&] { r->lngValor(kNE, 3); }, false},
      {"ND", [&] { r->curValor(kND, Currency{0}); }, true},
      {"NB", [&] { r->dblValor(kNB, 0); }, true},
      {"NB", [&] { r->dblValor(kNB, 0.1); }, false},
      {"IM", [&] { r->curValor(kIM, Currency{1}); }, false},
      {"FE", [&] { r->datValor(kFE, Fecha{0}); }, true},
      {"FE", [&] { r->datValor(kFE, Fecha{38046}); }, false},
      {"BO", [&] { r->booValor(kBO, false); }, true},
      {"BO", [&] { r->booValor(kBO, true); }, false},
      {"LREG", [&] { r->objSubLista(kLREG, lista); }, true},
      {"LREG", [&] { lista->objAddRegistro(0); }, false},
      {"REG", [&] { r->objSubRegistro(kREG, def->objCrearRegistro()); }, false},
      {"OBJ", [&] { r->objValor(kOBJ, nullptr); }, true},
  };
  // The rows must run in order. The first LREG row attaches an empty list and the second adds a
  // record to that same list, so the answer changes without a new store in the field.
  for (const auto& c : casos) {
    SCOPED_TRACE(c.campo);
    c.guardar();
    EXPECT_EQ(c.vacio, r->booVacio(Variant(c.campo)));
  }
  r->objSubLista(kLREG, nullptr);
  EXPECT_TRUE(r->booNulo(kLREG));
  // The lambdas only refer to these variables and own nothing, so after both resets the
  // definition's count must be back at 0.
  r.reset();
  lista.reset();
  EXPECT_EQ(0, def->lngDependenciasActivas());
}

TEST(clsRegistro, EmptinessOfObjectHoldingOneRaises) {
  auto r = DefTodos()->objCrearRegistro();
  r->objValor(kOBJ, std::make_shared<Cosa>());
  EXPECT_FALSE(r->booNulo(kOBJ));
  EsperarError([&] { r->booVacio(kOBJ); }, plataforma::vbErrTipos);
}

TEST(clsRegistro, CollectsEmptyMandatoryFields) {
  auto def =
      Definicion("D", {{"A", "TX", true}, {"B", "TX"}, {"C", "NE", true}, {"D", "TX", true}});
  auto r = def->objCrearRegistro();
  r->strValor(Variant("D"), "x");
  struct {
    bool todos;
    std::vector<std::string> nombres;
  } casos[] = {{false, {"A"}}, {true, {"A", "C"}}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.todos);
    auto campos = std::make_shared<plataforma::Collection>();
    EXPECT_FALSE(r->booValObligatorios(campos, c.todos));
    std::vector<std::string> nombres;
    for (const auto& e : *campos) nombres.push_back(e.valor.Texto());
    EXPECT_EQ(c.nombres, nombres);
  }
  r->strValor(Variant("A"), "x");
  r->lngValor(Variant("C"), 1);
  EXPECT_TRUE(r->booValObligatorios(nullptr, true));
}

// booVacio raises for a field that holds an object; here that error must turn into a plain false.
TEST(clsRegistro, MandatoryCheckAbsorbsErrors) {
  auto def = Definicion("D", {{"O", "OBJ", true}});
  auto r = def->objCrearRegistro();
  r->objValor(Variant("O"), std::make_shared<Cosa>());
  EXPECT_FALSE(r->booValObligatorios(nullptr, true));
}

// The copy has its own texts but shares the list objects, so a record added through the copy shows
// up in the original. It starts unchanged even though its source was stored to.
TEST(clsRegistro, CopySharesListsAndCopiesValues) {
  auto def = DefTodos();
  auto r = def->objCrearRegistro();
  r->strValor(kTX, "a");
  r->objSubLista(kLREG, def->objCrearListaRegistros());
  auto copia = r->objCopia(true);
  EXPECT_FALSE(copia->booChanged());
  EXPECT_EQ(def, copia->objDefinicion());
  copia->strValor(kTX, "b");
  copia->objSubLista(kLREG)->objAddRegistro(0);
  EXPECT_EQ("a", r->strValor(kTX));
  EXPECT_EQ(1, r->objSubLista(kLREG)->intCount());
}

// The definitions are matched by name, with case, and not by identity: mismo comes from another
// definition object and is taken, while EXPEDIENTE is refused. A null source raises nothing, and
// copying does not set the changed flag.
TEST(clsRegistro, CopiesValuesOnlyFromSameDefinitionName) {
  auto r = Definicion("Expediente", {{"C", "TX"}})->objCrearRegistro();
  auto mismo = Definicion("Expediente", {{"C", "TX"}})->objCrearRegistro();
  auto otro = Definicion("EXPEDIENTE", {{"C", "TX"}})->objCrearRegistro();
  mismo->strValor(Variant("C"), "x");
  otro->strValor(Variant("C"), "y");
  EsperarError([&] { r->objRegistro(otro); }, plataforma::vbErrTipos);
  EXPECT_EQ("", r->strValor(Variant("C")));
  r->objRegistro(nullptr);
  r->objRegistro(mismo);
  EXPECT_EQ("x", r->strValor(Variant("C")));
  EXPECT_FALSE(r->booChanged());
}

// Text stored in an OBJ field replaces the object it held, and since that type reads no value from
// text, the field ends up null.
TEST(clsRegistro, StoredFormAccessSkipsTypeCheck) {
  auto r = DefTodos()->objCrearRegistro();
  r->objValor(kOBJ, std::make_shared<Cosa>());
  r->strXValor(kOBJ, "cualquier cosa");
  EXPECT_TRUE(r->booNulo(kOBJ));
  r->strXValor(kFE, "20040229");
  EXPECT_EQ("20040229", r->strXValor(kFE));
  EXPECT_EQ(38046.0, r->datValor(kFE).serial);
  EXPECT_EQ("", r->strXValor(kBO));
  EXPECT_EQ("0", r->strXValor(kNE));
  EsperarError([&] { r->strXValor(Variant("FALTA")); }, plataforma::vbErrObjeto);
}

// All rows load into one record, so a skipped value shows as the one left by an earlier row: the
// blank date keeps 20040229 and the Null number keeps 7.
TEST(clsRegistro, LoadsDatabaseValues) {
  auto r = DefTodos()->objCrearRegistro();
  struct {
    const char* campo;
    Variant valor;
    std::string xvalor;
  } casos[] = {
      {"FE", Variant("20040229"), "20040229"},
      {"FE", Variant("  "), "20040229"},
      {"BO", Variant("S"), "0"},
      {"BO", Variant("1"), "1"},
      {"TX", Variant(int32_t{12}), "12"},
      {"NE", Variant(7.0), "7"},
      {"ND", Variant(1.25), "1.25"},
      {"NE", Variant::Null(), "7"},
      {"OBJ", Variant("x"), ""},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.campo);
    r->CargarValorBD(Variant(c.campo), c.valor);
    EXPECT_EQ(c.xvalor, r->strXValor(Variant(c.campo)));
  }
  EXPECT_TRUE(r->booChanged());
  // Only a fresh record can show that a skipped load leaves the changed flag down, as the other
  // rows have already raised it above.
  auto vacio = DefTodos()->objCrearRegistro();
  vacio->CargarValorBD(kFE, Variant("  "));
  EXPECT_TRUE(vacio->booNulo(kFE));
  EXPECT_FALSE(vacio->booChanged());
}

// Clear removes the values but does not lower the changed flag. The index lookup counts from 1 and
// ignores case, and varValor answers Empty for a missing field where the typed getters raise.
TEST(clsRegistro, ClearEmptiesValuesAndKeepsFlag) {
  auto r = DefTodos()->objCrearRegistro();
  r->strValor(kTX, "a");
  r->Clear();
  EXPECT_TRUE(r->booNulo(kTX));
  EXPECT_TRUE(r->booChanged());
  EXPECT_TRUE(r->varValor(Variant("FALTA")).IsEmpty());
  EXPECT_EQ(3, r->intDefIndice(Variant("nd")));
}

TEST(clsRegistro, ExportsFieldsToIniSection) {
  plataforma::pruebas::CarpetaPrueba carpeta;
  const std::string fichero = carpeta("registro.ini");
  auto def = Definicion(
      "D", {{"CODIGO", "TX"}, {"FECHA", "FE"}, {"NOTA", "TX"}, {"NUMERO", "NE"}, {"SI", "BO"}});
  auto r = def->objCrearRegistro();
  r->strValor(Variant("CODIGO"), "A1");
  r->strValor(Variant("NOTA"), "uno\r\ndos\ntres\rcuatro");
  // This key is planted so that the test can see it go: a null date must remove what an earlier
  // save left behind. The XML mode leaves it in place.
  plataforma::WritePrivateProfileString("DATOS", "FECHA", "19990101", fichero);
  r->SaveToFile(fichero, "DATOS", regSaveXML);
  EXPECT_EQ("[DATOS]\r\nFECHA=19990101\r\n", pruebas::LeerFichero(fichero));
  // An INI value has to fit on one line, so CR LF, LF and a lone CR each become a backslash and an
  // n, with the pair counted once. The number that was never stored is still written, as 0.
  r->SaveToFile(fichero, "DATOS", regSaveINI);
  EXPECT_EQ("[DATOS]\r\nCODIGO=A1\r\nNOTA=uno\\ndos\\ntres\\ncuatro\r\nNUMERO=0\r\n",
            pruebas::LeerFichero(fichero));
}

}  // namespace
}  // namespace QZDatos
