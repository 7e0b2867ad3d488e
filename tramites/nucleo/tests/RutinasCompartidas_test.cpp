/*
 * Exercises the shared routines of PRINCIPAL that the forms rely on: loading a record, showing
 * validation errors, cutting text into lines, looking up people and periods, and reading the print
 * options. The fixture's helpers build the nested collections these routines take, and the global
 * objects must already be started when they run. Most routines hand results back through reference
 * arguments, so the tests preset those variables to tell an overwritten value from an untouched
 * one. Message boxes are recorded, and scripted answers stand in for the user.
 */
#include <gtest/gtest.h>

#include <map>

#include "plataforma/Conversiones.h"
#include "plataforma/ErrorVB.h"
#include "tramites/nucleo/PRINCIPAL.h"
#include "tramites/nucleo/VARGLOBAL.h"
#include "tramites/nucleo/iDialogoImpresion.h"
#include "tramites/tests/CarpetaTramites.h"

namespace {

using namespace QZTramites;
using plataforma::Collection;
using plataforma::Variant;
namespace V = QZTramites::VARGLOBAL;

// Memoria needs V::objMemoria, so it can be called only once the base fixture has started the
// global objects.
class RutinasTest : public pruebas::ContextoIniciado {
 protected:
  // A memory with a blank record of the entity under its name.
  static std::shared_ptr<Collection> Memoria(const std::string& entidad,
                                             std::shared_ptr<Collection>& registro) {
    registro = std::make_shared<Collection>();
    V::objMemoria->NuevoRegistro(entidad, *registro);
    auto memoria = std::make_shared<Collection>();
    // The collection holds the same record that registro points to, so a field written through
    // registro is seen by the routine, and what the routine loads can be read back from it.
    memoria->Add(Variant(registro), Variant(entidad));
    return memoria;
  }
  // Builds one validation error: code, entity, up to two fields and the type that is looked up
  // with the code. The entity is fixed to CONTESTACION, as the field labels are taken from there.
  static std::shared_ptr<Collection> Error(int32_t cod, const std::string& campo1,
                                           const std::string& tipo,
                                           const std::string& campo2 = "") {
    auto item = std::make_shared<Collection>();
    item->Add(Variant(cod), Variant("COD"));
    item->Add(Variant("CONTESTACION"), Variant("OBJ"));
    item->Add(Variant(campo1), Variant("CMP1"));
    item->Add(Variant(campo2), Variant("CMP2"));
    item->Add(Variant(tipo), Variant("TIP"));
    return item;
  }
};

TEST_F(RutinasTest, RecuperarDatosLoadsTheFirstRow) {
  Ejecutar(
      "INSERT INTO REQUERIMIENTO (SECUENCIA, ORGANO, NUM_REQ, CONC_IMP, EJERCICIO, PERIODO, "
      "PER_DES) "
      "VALUES (3, 'Hacienda', 'R-77', 'Modelo 600', 2024, '1', 'Anual')");
  std::shared_ptr<Collection> registro;
  auto memoria = Memoria("CONTESTACION", registro);
  // The access finds its row by the key already in the record, so the sequence has to be written
  // before the call.
  V::objMemoria->EscribirCampo("CONTESTACION", "CONT_SECUENCIA", Variant(int32_t{3}), *registro);
  ASSERT_TRUE(PRINCIPAL::booRecuperarDatos("CABECERA_REQUERIMIENTO", *memoria, V::objAccesos,
                                           V::objMemoria));
  EXPECT_EQ("R-77", registro->Item(Variant("CONT_NUM_REQ")).Texto());
  EXPECT_EQ(2024, registro->Item(Variant("CONT_EJERCICIO")).Long());

  // No row has sequence 4. The routine answers false without a box, and the values loaded for row
  // 3 stay in the record.
  V::objMemoria->EscribirCampo("CONTESTACION", "CONT_SECUENCIA", Variant(int32_t{4}), *registro);
  EXPECT_FALSE(PRINCIPAL::booRecuperarDatos("CABECERA_REQUERIMIENTO", *memoria, V::objAccesos,
                                            V::objMemoria, V::objConexion));
  EXPECT_EQ("R-77", registro->Item(Variant("CONT_NUM_REQ")).Texto());
  EXPECT_TRUE(cajas_->cajas.empty());

  // An unknown access is an error and not an empty result: the answer is false too, but with a
  // box.
  EXPECT_FALSE(PRINCIPAL::booRecuperarDatos("NO_EXISTE", *memoria, V::objAccesos, V::objMemoria));
  ASSERT_EQ(1u, cajas_->cajas.size());
  EXPECT_EQ("Recuperar datos conexion", cajas_->cajas[0].titulo);
  EXPECT_EQ("No existe el acceso NO_EXISTE", cajas_->cajas[0].texto);
}

TEST_F(RutinasTest, MostrarErrorValidacionShowsMessageAndLabel) {
  struct {
    std::shared_ptr<Collection> item;
    const char* idioma;
    bool prefijo;
    const char* texto;
    int32_t botones;
    // The first field of the error, handed back to the caller; empty when the error names none.
    const char* campo;
  } casos[] = {
      {Error(2, "CONT_CON_NIF", "GRV"), "C", false, "El NIF no es correcto:\nNIF del contribuyente",
       64, "CONT_CON_NIF"},
      {Error(2, "CONT_CON_NIF", "GRV"), "E", false, "IFZ ez da zuzena:\nIFZ (zergaduna)", 64,
       "CONT_CON_NIF"},
      {Error(4, "", "GRV"), "C", false, "Debe marcar un único acto recurrido", 64, ""},
      {Error(2, "CONT_CON_NIF", "GRV"), "C", true,
       "Campo: NIF del contribuyente\rError: El NIF no es correcto", 48, "CONT_CON_NIF"},
      {Error(1, "CONT_REP_NOM", "GRV", "CONT_REP_VIA"), "C", false,
       "Falta un dato obligatorio:\nApellidos y nombre del representante,Domicilio fiscal del "
       "representante",
       64, "CONT_REP_NOM"},
  };
  // The table covers a message with one label, the same in Basque, a message without a field, the
  // prefixed layout, and two labels joined by a comma. The prefixed layout also changes the button
  // value from 64 to 48.
  for (const auto& c : casos) {
    SCOPED_TRACE(c.texto);
    Collection errores;
    errores.Add(Variant(c.item));
    // A second error that must not appear: one box is shown, for the first item alone.
    errores.Add(Variant(Error(6, "CONT_REP_NIF", "GRV")));
    // Preset so that the case without a field shows the argument being emptied, not just left
    // alone.
    std::string campo = "x";
    bool respuesta = false;
    cajas_->cajas.clear();
    PRINCIPAL::MostrarErrorValidacion(errores, "CONTESTACION", c.idioma,
                                      "Contestación a Requerimiento", campo, c.prefijo, false,
                                      respuesta);
    ASSERT_EQ(1u, cajas_->cajas.size());
    EXPECT_EQ(c.texto, cajas_->cajas[0].texto);
    EXPECT_EQ(c.botones, cajas_->cajas[0].botones);
    EXPECT_EQ("Contestación a Requerimiento", cajas_->cajas[0].titulo);
    EXPECT_EQ(c.campo, campo);
    EXPECT_FALSE(respuesta);
  }
}

TEST_F(RutinasTest, MostrarErrorValidacionAsksInQuestionMode) {
  Collection errores;
  errores.Add(Variant(Error(1, "", "AVI")));
  std::string campo;
  bool respuesta = false;
  // Answers are used in order, so the first call gets No and the second Yes. The same variable
  // then shows respuesta following the button.
  cajas_->respuestas = {plataforma::vbNo, plataforma::vbYes};
  PRINCIPAL::MostrarErrorValidacion(errores, "CONTESTACION", "C", "T", campo, false, true,
                                    respuesta);
  EXPECT_FALSE(respuesta);
  PRINCIPAL::MostrarErrorValidacion(errores, "CONTESTACION", "C", "T", campo, false, true,
                                    respuesta);
  EXPECT_TRUE(respuesta);
  ASSERT_EQ(2u, cajas_->cajas.size());
  EXPECT_EQ("No ha rellenado ni las alegaciones ni la documentación. ¿Desea continuar?",
            cajas_->cajas[0].texto);
  EXPECT_EQ(36, cajas_->cajas[0].botones);
}

TEST_F(RutinasTest, TextoAColeccionCutsLines) {
  struct {
    const char* nombre;
    std::string texto;
    // Limit for the whole collection, counting the lines it held before the call.
    int16_t maximo;
    // Width in characters. "aa bb cc" at 6 is cut after the second blank, giving "aa bb " and
    // "cc"; a word with no blank to cut at is split at the width itself.
    int16_t ancho;
    // Lines put in the collection beforehand.
    int ya;
    std::vector<std::string> lineas;
    // What did not fit. "uno dos tres" at two lines of 4 leaves "tres" with a CR added; it is
    // empty when the text fits.
    std::string resto;
  } casos[] = {
      {"short", "abc", 16, 95, 0, {"abc"}, ""},
      {"crlf", "uno\r\ndos", 16, 95, 0, {"uno", "dos"}, ""},
      {"blank", "aa bb cc", 16, 6, 0, {"aa bb ", "cc"}, ""},
      {"long word", "abcdefghij", 16, 4, 0, {"abcd", "efgh", "ij"}, ""},
      {"limit", "uno dos tres", 2, 4, 0, {"uno ", "dos "}, "tres\r"},
      {"full", "  abc", 2, 95, 2, {}, "abc\r"},
      // A lone CR is a break; the character after it is text and stays.
      {"lone cr", "uno\rdos", 16, 95, 0, {"uno", "dos"}, ""},
      {"ñ", "ñañaña ñoño", 16, 7, 0, {"ñañaña ", "ñoño"}, ""},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    Collection lineas;
    for (int i = 0; i < c.ya; ++i) lineas.Add(Variant("previa"));
    // Preset to show that resto is cleared when nothing is left over.
    std::string resto = "x";
    PRINCIPAL::TextoAColeccion(lineas, c.texto, c.maximo, c.ancho, resto);
    ASSERT_EQ(static_cast<int32_t>(c.lineas.size()) + c.ya, lineas.Count());
    for (size_t i = 0; i < c.lineas.size(); ++i) {
      // Collection counts from 1 and the earlier lines come first: with two of them, the first new
      // line would be item 3.
      EXPECT_EQ(c.lineas[i], lineas.Item(Variant(static_cast<int32_t>(c.ya + i + 1))).Texto());
    }
    EXPECT_EQ(c.resto, resto);
  }
  EXPECT_TRUE(cajas_->cajas.empty());
}

TEST_F(RutinasTest, ExistePersonaMatchesTheNifLiterally) {
  // The doubled quotes are SQL escapes, so the stored NIF is O'B with a single quote.
  Ejecutar(
      "INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('12345678Z', 'Garmendia'), ('O''B', 'O''Brien')");
  EXPECT_TRUE(PRINCIPAL::booExistePersona("12345678Z"));
  EXPECT_TRUE(PRINCIPAL::booExistePersona("O'B"));
  // The quotes and the OR are part of the value compared, so it matches no row.
  EXPECT_FALSE(PRINCIPAL::booExistePersona("X' OR '1'='1"));
  EXPECT_FALSE(PRINCIPAL::booExistePersona("00000000T"));
  EXPECT_TRUE(cajas_->cajas.empty());
}

TEST_F(RutinasTest, DescripcionPeriodoByLanguage) {
  EXPECT_EQ("Segundo trimestre", PRINCIPAL::strDescripcionPeriodo("3", "C"));
  // An unknown language falls back to the Spanish text.
  EXPECT_EQ("Segundo trimestre", PRINCIPAL::strDescripcionPeriodo("3", "X"));
  // A blank before the code is accepted.
  EXPECT_EQ("Bigarren hiruhilekoa", PRINCIPAL::strDescripcionPeriodo(" 3", "E"));
  EXPECT_EQ("Diciembre", PRINCIPAL::strDescripcionPeriodo("17", "C"));
  // Text that is not a number, like a number without a period, gives an empty string and no error.
  EXPECT_EQ("", PRINCIPAL::strDescripcionPeriodo("abc", "C"));
  EXPECT_EQ("", PRINCIPAL::strDescripcionPeriodo("99", "E"));
}

TEST_F(RutinasTest, ObtenerModeloAndCompletarPersona) {
  std::string concepto = "  Modelo 6 0 0 - Transmisiones  ";
  // The digits are joined across the blanks, "6 0 0" giving "600", and the argument itself comes
  // back trimmed at both ends.
  EXPECT_EQ("600", PRINCIPAL::strObtenerModelo(concepto));
  EXPECT_EQ("Modelo 6 0 0 - Transmisiones", concepto);
  std::string vacio;
  EXPECT_EQ("", PRINCIPAL::strObtenerModelo(vacio));

  Collection persona;
  persona.Add(Variant("12345678Z"), Variant("NIF"));
  // Adds the missing keys with empty values and keeps the NIF that was there.
  PRINCIPAL::CompletarPersona(persona);
  // Has to stop the test on failure, because the loop below indexes an array of twelve names.
  ASSERT_EQ(12, persona.Count());
  // Keys are found whatever their case: stored as "NIF", read as "nif".
  EXPECT_EQ("12345678Z", persona.Item(Variant("nif")).Texto());
  const char* orden[] = {"NIF", "NOM", "VIA", "NUM",   "PISO", "CPO",
                         "MUN", "PRO", "TEL", "EMAIL", "ESC",  "PTA"};
  int i = 0;
  for (const auto& e : persona) {
    EXPECT_EQ(orden[i++], e.clave);
    // i has already moved on, so this skips only the first entry, the NIF, which has a value.
    if (i > 1) {
      EXPECT_EQ("", e.valor.Texto());
    }
  }
}

// A print dialog without a window: it records what it is told, counts how often it is shown and
// answers from a map. Removing an entry from the map makes that option raise a VB error when read.
class DialogoFalso : public iDialogoImpresion {
 public:
  void strIdioma(const std::string& i) override { idioma = i; }
  void booAdministracion(bool a) override { administracion = a; }
  void MostrarModal() override { ++mostrado; }
  bool booAceptarPulsado() const override { return aceptado; }
  std::string strValorParametro(const std::string& p) const override {
    auto v = valores.find(p);
    if (v == valores.end()) plataforma::Raise(plataforma::vbErrLlamadaNoValida, "F_IMPRESORA");
    return v->second;
  }
  std::string idioma;
  // Starts as true so that the false set by the routine can be noticed.
  bool administracion = true;
  int mostrado = 0;
  bool aceptado = true;
  std::map<std::string, std::string> valores{
      {"LOC", "BILBAO"}, {"FEC", "01/02/2025"}, {"IMP", "PDF"}, {"INT", "2"}};
};

TEST_F(RutinasTest, RecuperarDatosImpresionReadsTheAcceptedOptions) {
  DialogoFalso dialogo;
  std::string lugar, fecha, impresora;
  int16_t copias = 0;
  ASSERT_TRUE(PRINCIPAL::booRecuperarDatosImpresion(dialogo, "E", lugar, fecha, impresora, copias));
  EXPECT_EQ("E", dialogo.idioma);
  EXPECT_FALSE(dialogo.administracion);
  EXPECT_EQ(1, dialogo.mostrado);
  EXPECT_EQ("BILBAO", lugar);
  EXPECT_EQ("01/02/2025", fecha);
  EXPECT_EQ("PDF", impresora);
  EXPECT_EQ(2, copias);

  dialogo.aceptado = false;
  // After a cancel the answer is false and the output arguments keep what they held.
  lugar = "sin tocar";
  EXPECT_FALSE(
      PRINCIPAL::booRecuperarDatosImpresion(dialogo, "C", lugar, fecha, impresora, copias));
  EXPECT_EQ("sin tocar", lugar);
  EXPECT_TRUE(cajas_->cajas.empty());
}

// An option that could not be read used to answer True, and the document was
// printed with whatever the variables held.
TEST_F(RutinasTest, RecuperarDatosImpresionStopsWhenAnOptionCannotBeRead) {
  DialogoFalso dialogo;
  dialogo.valores.erase("IMP");
  std::string lugar = "antes", fecha, impresora;
  int16_t copias = 5;
  EXPECT_FALSE(
      PRINCIPAL::booRecuperarDatosImpresion(dialogo, "C", lugar, fecha, impresora, copias));
  // LOC could be read, yet lugar is unchanged: the outputs are assigned only once the options have
  // been read, so a failure never leaves a mixture.
  EXPECT_EQ("antes", lugar);
  EXPECT_EQ(5, copias);
  ASSERT_EQ(1u, cajas_->cajas.size());
  EXPECT_EQ("Recuperar Datos impresión", cajas_->cajas[0].titulo);
}

}  // namespace
