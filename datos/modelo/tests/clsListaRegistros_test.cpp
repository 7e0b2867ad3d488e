/*
 * Exercises lists of records: inserting, removing, sorting, searching, copying and export to an
 * INI file. Positions start at 1, and 0 asks objAddRegistro and intAddRegistro to append. The list
 * holds shared pointers, so a record reached through it is the one that was put in, while objCopia
 * makes new ones. A changed flag runs through many tests: helpers clear it after filling a list so
 * that a later call can be seen to set it or leave it.
 */
#include "datos/modelo/clsListaRegistros.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "datos/modelo/clsDefRegistro.h"
#include "datos/modelo/clsRegistro.h"
#include "datos/modelo/tests/Ayudas.h"
#include "plataforma/Ficheros.h"
#include "plataforma/Ini.h"
#include "plataforma/MsgBox.h"
#include "pruebas/CarpetaPrueba.h"

namespace QZDatos {
namespace {

using plataforma::Variant;
using pruebas::Definicion;
using pruebas::EsperarError;

const Variant kC("C");

// The fields have different types so that type errors, numeric searches and sorting on O can be
// tried on one definition.
std::shared_ptr<clsDefRegistro> DefLista() {
  return Definicion("LISTA", {{"C", "TX"}, {"N", "NE"}, {"D", "ND"}, {"B", "BO"}, {"O", "OBJ"}});
}

// A list of records whose field C holds each text.
std::shared_ptr<clsListaRegistros> Lista(const std::shared_ptr<clsDefRegistro>& def,
                                         std::initializer_list<const char*> textos) {
  auto lista = def->objCrearListaRegistros();
  for (const char* t : textos) lista->objAddRegistro(0)->strValor(kC, t);
  // Adding records sets the changed flag; clearing it gives each test a list that looks untouched.
  lista->booChanged(false);
  return lista;
}

std::string Textos(const clsListaRegistros& lista) {
  std::string s;
  // An empty text is shown as _, so its place in the sequence stays visible.
  for (const auto& r : lista) s += r->strValor(kC).empty() ? "_" : r->strValor(kC);
  return s;
}

TEST(clsListaRegistros, InsertsAtPosition) {
  auto def = DefLista();
  struct {
    int16_t indice;
    const char* resultado;
    int16_t posicion;
  } casos[] = {{0, "ABCD", 4}, {4, "ABCD", 4}, {9, "ABCD", 4}, {3, "ABDC", 3}, {1, "DABC", 1}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.indice);
    auto lista = Lista(def, {"A", "B", "C"});
    auto d = def->objCrearRegistro();
    d->strValor(kC, "D");
    EXPECT_EQ(c.posicion, lista->intAddRegistro(c.indice, d));
    EXPECT_EQ(c.resultado, Textos(*lista));
    EXPECT_TRUE(lista->booChanged());
    // The list holds the very record passed in, not a copy.
    EXPECT_EQ(d, lista->objRegistro(c.posicion));
  }
}

TEST(clsListaRegistros, InsertsNewRecordForNone) {
  auto lista = DefLista()->objCrearListaRegistros();
  std::shared_ptr<clsRegistro> ninguno;
  EXPECT_EQ(1, lista->intAddRegistro(0, ninguno));
  // The record is created inside the list and the caller's pointer stays empty, so it must be
  // fetched through objRegistro.
  EXPECT_FALSE(ninguno);
  ASSERT_TRUE(lista->objRegistro(1));
  // Positions outside the list, 0 included, give an empty pointer and no error.
  EXPECT_FALSE(lista->objRegistro(0));
  EXPECT_FALSE(lista->objRegistro(2));
}

TEST(clsListaRegistros, HoldsSameRecordAtTwoPositions) {
  auto def = DefLista();
  auto lista = def->objCrearListaRegistros();
  auto r = def->objCrearRegistro();
  lista->intAddRegistro(0, r);
  lista->intAddRegistro(0, r);
  // Both positions share one record, so a write through the first shows through the second.
  lista->strValor(1, kC, "x");
  EXPECT_EQ("x", lista->strValor(2, kC));
}

TEST(clsListaRegistros, RefusesRecordOfAnotherDefinitionAndBadPositions) {
  auto lista = Lista(DefLista(), {"A"});
  EsperarError(
      [&] {
        // This definition has a field C too and a name that differs just in case, yet its records
        // are refused.
        lista->intAddRegistro(0, Definicion("lista", {{"C", "TX"}})->objCrearRegistro());
      },
      plataforma::vbErrTipos);
  // A negative position raises, unlike one past the end, which appends.
  EsperarError([&] { lista->intAddRegistro(-1, nullptr); }, plataforma::vbErrSubindice);
  EsperarError([&] { lista->intRemove(0); }, plataforma::vbErrSubindice);
  // Position 2 has no record, so the failure is the missing object and not the index.
  EsperarError([&] { lista->strValor(2, kC); }, plataforma::vbErrObjeto);
  EsperarError([&] { lista->strValor(1, Variant("N")); }, plataforma::vbErrTipos);
  // None of the failed calls has changed the records or the flag.
  EXPECT_EQ(1, lista->intCount());
  EXPECT_FALSE(lista->booChanged());
}

TEST(clsListaRegistros, RemovesByPosition) {
  auto lista = Lista(DefLista(), {"A", "B", "C"});
  // Past the end, intRemove returns 0 and leaves the flag alone, while position 0 raises.
  EXPECT_EQ(0, lista->intRemove(5));
  EXPECT_FALSE(lista->booChanged());
  EXPECT_EQ(2, lista->intRemove(2));
  EXPECT_EQ("AC", Textos(*lista));
  EXPECT_TRUE(lista->booChanged());
  lista->booChanged(false);
  lista->Clear();
  EXPECT_EQ(0, lista->intCount());
  // Clear empties the list without setting the flag, unlike intRemove.
  EXPECT_FALSE(lista->booChanged());
}

// Texts are compared by character code, so B comes before a and the empty text comes first;
// descending order reverses that.
TEST(clsListaRegistros, SortsStablyOnField) {
  auto def = DefLista();
  struct {
    std::initializer_list<const char*> textos;
    bool descendente;
    const char* resultado;
  } casos[] = {
      {{"b", "B", "a", ""}, false, "_Bab"},
      {{"b", "B", "a", ""}, true, "baB_"},
      {{"A", "B", "C"}, false, "ABC"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.resultado);
    auto lista = def->objCrearListaRegistros();
    for (const char* t : c.textos) {
      auto r = lista->objAddRegistro(0);
      // The empty case is left unassigned, so the sort also meets a field that was never written.
      if (*t) r->strValor(kC, t);
    }
    lista->Ordenar(kC, c.descendente);
    EXPECT_EQ(c.resultado, Textos(*lista));
  }
  auto numeros = def->objCrearListaRegistros();
  // P and R share the value 5. Ascending order gives S(1), Q(3), P(5), R(5), with P ahead of R
  // because it was added first.
  for (auto [texto, n] : {std::pair{"P", 5}, {"Q", 3}, {"R", 5}, {"S", 1}}) {
    auto r = numeros->objAddRegistro(0);
    r->strValor(kC, texto);
    r->lngValor(Variant("N"), n);
  }
  numeros->booChanged(false);
  numeros->Ordenar(Variant("n"), false);
  EXPECT_EQ("SQPR", Textos(*numeros));
  EXPECT_TRUE(numeros->booChanged());
}

TEST(clsListaRegistros, SortLeavesFlagWhenNothingMoves) {
  auto def = DefLista();
  auto lista = Lista(def, {"A", "B"});
  lista->Ordenar(kC, false);
  // The list was already in order, so no record moved and the flag stays off.
  EXPECT_FALSE(lista->booChanged());
  auto desordenada = Lista(def, {"B", "A"});
  // Sorting on the object field leaves B before A and raises no error.
  desordenada->Ordenar(Variant("O"), false);
  EXPECT_EQ("BA", Textos(*desordenada));
  EXPECT_FALSE(desordenada->booChanged());
  EsperarError([&] { desordenada->Ordenar(Variant("FALTA"), false); }, plataforma::vbErrObjeto);
  // On an empty list even an unknown field passes, although the same name raises on a list with
  // records.
  def->objCrearListaRegistros()->Ordenar(Variant("FALTA"), false);
}

TEST(clsListaRegistros, FindsFirstEqualValue) {
  auto lista = Lista(DefLista(), {"abc", "ABC", "x"});
  lista->lngValor(3, Variant("D"), 5);
  // The value was stored as an integer and is searched as 5.0, so numbers are compared by value
  // and not by their Variant type.
  EXPECT_EQ(3, lista->intBuscar(Variant("D"), Variant(5.0)));
  // The search respects case: ABC matches position 2 and skips abc at 1, and Abc matches nothing.
  EXPECT_EQ(2, lista->intBuscar(kC, Variant("ABC")));
  EXPECT_EQ(0, lista->intBuscar(kC, Variant("Abc")));
  // A number never written counts as 0, so the first record matches.
  EXPECT_EQ(1, lista->intBuscar(Variant("D"), Variant(int32_t{0})));
  // An unknown field gives 0, the same answer as a value not found, whereas Ordenar raises for it.
  EXPECT_EQ(0, lista->intBuscar(Variant("FALTA"), Variant("x")));
}

TEST(clsListaRegistros, CopiesRecordsIntoNewList) {
  auto def = DefLista();
  auto lista = Lista(def, {"A", "B"});
  lista->booChanged(true);
  auto copia = lista->objCopia(false);
  ASSERT_TRUE(copia);
  EXPECT_EQ("AB", Textos(*copia));
  // The copy starts unchanged even though the source is flagged as changed.
  EXPECT_FALSE(copia->booChanged());
  EXPECT_NE(lista->objRegistro(1), copia->objRegistro(1));
  auto vacia = def->objCrearListaRegistros()->objCopia(false);
  // Copying an empty list gives an empty list that keeps the definition; an empty pointer would
  // mean failure.
  ASSERT_TRUE(vacia);
  EXPECT_EQ(0, vacia->intCount());
  EXPECT_EQ(def, vacia->objDefinicion());
}

TEST(clsListaRegistros, CopyFailureShowsBox) {
  // The recorder has to exist before the copy so that the message box ends up in it.
  plataforma::GrabadorMensajes grabador;
  auto lista = Lista(DefLista(), {"A"});
  // Taking the definition away makes the copy fail with error 91. objCopia does not pass the error
  // on: it shows it in a box and returns an empty pointer.
  lista->objDefinicion(nullptr);
  EXPECT_FALSE(lista->objCopia(false));
  ASSERT_EQ(1u, grabador->cajas.size());
  EXPECT_EQ("[91]:" + plataforma::DescripcionError(91), grabador->cajas[0].texto);
  EXPECT_EQ(10, grabador->cajas[0].botones);
  EXPECT_EQ("[ListaRegistros]objCopia", grabador->cajas[0].titulo);
}

TEST(clsListaRegistros, ExportsToIniFile) {
  plataforma::pruebas::CarpetaPrueba carpeta;
  auto def = Definicion("DECLARA", {{"CODIGO", "TX"}, {"FECHA", "FE"}, {"NUMERO", "NE"}});
  auto lista = def->objCrearListaRegistros();
  const std::string xml = carpeta("xml.ini");
  // Asking for XML writes nothing at all, and no error is raised.
  lista->SaveToFile(xml, regSaveXML);
  EXPECT_FALSE(std::filesystem::exists(xml));
  const std::string vacia = carpeta("vacia.ini");
  lista->SaveToFile(vacia, regSaveINI);
  // An empty list still writes its section with a count of zero.
  EXPECT_EQ("[DECLARA]\r\nNUMREGISTROS=0\r\n", pruebas::LeerFichero(vacia));
  auto r1 = lista->objAddRegistro(0);
  r1->strValor(Variant("CODIGO"), "A");
  r1->lngValor(Variant("NUMERO"), 7);
  lista->objAddRegistro(0)->strValor(Variant("CODIGO"), "B");
  const std::string fichero = carpeta("lista.ini");
  lista->SaveToFile(fichero, regSaveINI);
  // FECHA was never given a value and is left out, but the unset NUMERO of the second record is
  // written as 0.
  EXPECT_EQ(
      "[DECLARA]\r\nNUMREGISTROS=2\r\n"
      "[Registro 1]\r\nCODIGO=A\r\nNUMERO=7\r\n"
      "[Registro 2]\r\nCODIGO=B\r\nNUMERO=0\r\n",
      pruebas::LeerFichero(fichero));
}

std::string LeerIni(const std::string& fichero, const std::string& seccion,
                    const std::string& clave) {
  std::string valor;
  // The default text marks a missing key, which an empty result could not tell from a key without
  // a value.
  plataforma::GetPrivateProfileString(seccion, clave, "(ninguno)", valor, 255, fichero);
  return valor;
}

// Regression: a text holding a NUL was dropped without a word (the file
// kept its old value), and each key rewrote the whole file, so that long
// lists took minutes.
TEST(clsListaRegistros, IniExportWritesTheFileOnceAndReportsWhatItCouldNotWrite) {
  plataforma::pruebas::CarpetaPrueba carpeta;
  const std::string fichero = carpeta("lista.ini");
  // An old value is already in the file, so the test can tell a key that was removed from one left
  // as it was.
  plataforma::WritePrivateProfileString("Registro 2", "NOMBRE", "antiguo", fichero);
  static const char* kNombres[] = {"NOMBRE", "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9"};
  auto def = Definicion("GRANDE", {{"NOMBRE", "TX"},
                                   {"F1", "TX"},
                                   {"F2", "TX"},
                                   {"F3", "TX"},
                                   {"F4", "TX"},
                                   {"F5", "TX"},
                                   {"F6", "TX"},
                                   {"F7", "TX"},
                                   {"F8", "TX"},
                                   {"F9", "TX"}});
  auto lista = def->objCrearListaRegistros();
  // Each text is the field name followed by the record number: F9 of record 800 holds F9800 and F1
  // of record 2 holds F12.
  for (int i = 1; i <= 800; ++i) {
    auto r = lista->objAddRegistro(0);
    for (const char* nombre : kNombres)
      r->strValor(Variant(nombre), std::string(nombre) + std::to_string(i));
  }
  // The explicit length of 8 keeps the NUL and what follows; without it the text would end at
  // "con".
  lista->objRegistro(2)->strValor(Variant("NOMBRE"), std::string("con\0nulo", 8));
  int reemplazos = 0;
  auto anterior = plataforma::EstablecerFallosFicheros(
      [&](plataforma::OperacionFichero op, const std::string& ruta) {
        // Renames onto lista.ini are counted to see how often the file is replaced. Returning 0
        // lets the operations go ahead.
        if (op == plataforma::OperacionFichero::Renombrado &&
            ruta.find("lista.ini") != std::string::npos)
          ++reemplazos;
        return 0;
      });
  // The error names the section and key that failed, and it is raised after the rest has been
  // written, as the reads below show.
  EsperarError([&] { lista->SaveToFile(fichero, regSaveINI); }, plataforma::vbErrLlamadaNoValida,
               plataforma::DescripcionError(5) + ": no se pudo escribir [Registro 2] NOMBRE",
               "QZDatos");
  // The earlier handler goes back before the checks, because this one refers to local variables of
  // the test.
  plataforma::EstablecerFallosFicheros(anterior);
  EXPECT_EQ(1, reemplazos);
  EXPECT_EQ("800", LeerIni(fichero, "GRANDE", "NUMREGISTROS"));
  EXPECT_EQ("F9800", LeerIni(fichero, "Registro 800", "F9"));
  EXPECT_EQ("F12", LeerIni(fichero, "Registro 2", "F1"));
  // The key is gone: neither the text with the NUL nor "antiguo" remains.
  EXPECT_EQ("(ninguno)", LeerIni(fichero, "Registro 2", "NOMBRE"));
}

TEST(clsListaRegistros, ReleasesRecordsThenCount) {
  auto def = DefLista();
  auto lista = Lista(def, {"A", "B"});
  std::weak_ptr<clsRegistro> registro = lista->objRegistro(1);
  // Two records and the list itself make 3.
  EXPECT_EQ(3, def->lngDependenciasActivas());
  EXPECT_EQ(def->objDefItem(Variant("N"))->objTipo(), lista->objTipo(Variant("N")));
  EXPECT_EQ(2, lista->intDefIndice(Variant("N")));
  lista.reset();
  // The weak pointer shows that the list was the last owner of its records, whose release also
  // takes them off the count.
  EXPECT_TRUE(registro.expired());
  EXPECT_EQ(0, def->lngDependenciasActivas());
}

}  // namespace
}  // namespace QZDatos
