/*
 * Fixes how the validation report behaves as an ordered collection. AddNota builds a note from its
 * parts and Add files a note made elsewhere, with or without a key; Item and Remove then reach
 * notes by position from 1, and Item also by key. Misuse raises a numbered error, which
 * NumeroDeError turns into a value to compare. The last test checks which classes the factory
 * creates by name.
 */
#include "declaracion/clsValidacionInforme.h"

#include <gtest/gtest.h>

#include "declaracion/Fabrica.h"
#include "declaracion/cls600Presenta.h"
#include "declaracion/clsValidacionNota.h"
#include "plataforma/ErrorVB.h"
#include "pruebas/ErrorEsperado.h"

namespace QZDeclaracion {
namespace {

using plataforma::Variant;

using plataforma::pruebas::NumeroDeError;

TEST(clsValidacionInforme, NewReportIsEmpty) {
  clsValidacionInforme informe;
  EXPECT_EQ(0, informe.intCount());
  EXPECT_TRUE(informe.NewEnum().empty());
}

TEST(clsValidacionInforme, AddNotaKeepsValuesInCallOrderAndOnlyRealTags) {
  // A tag of blanks alone is stored as "", but one with text keeps its surrounding blanks.
  struct {
    const char* tag;
    const char* guardado;
  } casos[] = {{"", ""}, {"   ", ""}, {" A ", " A "}};
  clsValidacionInforme informe;
  for (const auto& c : casos) informe.AddNota("URBANA", 0, "NUMFIJO", "URBANA", "00001", c.tag);
  informe.AddNota("URBANA", 0, "NUMFIJO", "URBANA", "00001", " A ");
  ASSERT_EQ(4, informe.intCount());
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    const auto nota = informe.Item(Variant(int32_t{i + 1}));
    EXPECT_EQ("URBANA", nota->strEntidad());
    EXPECT_EQ(0, nota->intRegistro());
    EXPECT_EQ("NUMFIJO", nota->strCampo());
    EXPECT_EQ("URBANA", nota->strBloque());
    EXPECT_EQ("00001", nota->strCodigo());
    EXPECT_EQ(casos[i].guardado, nota->strTag());
  }
  // Identical calls give two distinct notes.
  EXPECT_NE(informe.Item(Variant(int32_t{3})), informe.Item(Variant(int32_t{4})));
}

TEST(clsValidacionInforme, AddFilesTheNoteItselfUnderAnyNonEmptyKey) {
  clsValidacionInforme informe;
  auto sinClave = std::make_shared<clsValidacionNota>();
  auto blanco = std::make_shared<clsValidacionNota>();
  auto k = std::make_shared<clsValidacionNota>();
  // An empty key files the note without one, whereas a single blank is a real key and can clash.
  informe.Add(sinClave, "");
  informe.Add(blanco, " ");
  informe.Add(k, "K");
  // The clash is about the key, not about the note being filed twice, and it leaves the count at
  // 3.
  EXPECT_EQ(plataforma::vbErrClaveRepetida, NumeroDeError([&] { informe.Add(sinClave, " "); }));
  ASSERT_EQ(3, informe.intCount());
  EXPECT_EQ(blanco, informe.Item(Variant(" ")));
  // Keys are found regardless of case.
  EXPECT_EQ(k, informe.Item(Variant("k")));
  // The report shares the note and holds no copy, so a later change through k shows in it.
  k->strCampo("NIF");
  EXPECT_EQ("NIF", informe.Item(Variant(int32_t{3}))->strCampo());
  EXPECT_EQ(std::vector<std::shared_ptr<clsValidacionNota>>({sinClave, blanco, k}),
            informe.NewEnum());
}

TEST(clsValidacionInforme, RemoveMovesLaterNotesForwardAndBadIndexesFail) {
  clsValidacionInforme informe;
  informe.AddNota("A", 0, "", "", "1");
  informe.AddNota("B", 0, "", "", "2");
  informe.AddNota("C", 0, "", "", "3");
  informe.Remove(Variant(int32_t{1}));
  ASSERT_EQ(2, informe.intCount());
  EXPECT_EQ("B", informe.Item(Variant(int32_t{1}))->strEntidad());
  // Position 3 was valid before the removal. A bad position and an unknown key raise different
  // errors.
  EXPECT_EQ(plataforma::vbErrSubindice, NumeroDeError([&] { informe.Item(Variant(int32_t{3})); }));
  EXPECT_EQ(plataforma::vbErrSubindice,
            NumeroDeError([&] { informe.Remove(Variant(int32_t{0})); }));
  EXPECT_EQ(plataforma::vbErrLlamadaNoValida, NumeroDeError([&] { informe.Item(Variant("X")); }));
  EXPECT_EQ(2, informe.intCount());
}

}  // namespace
}  // namespace QZDeclaracion

namespace {

TEST(QZDeclaracion_CrearObjeto, CreatesTheReportAndThePresenterRulesByName) {
  std::shared_ptr<plataforma::Objeto> objeto;
  ASSERT_TRUE(QZDeclaracion_CrearObjeto("clsValidacionInforme", &objeto));
  EXPECT_NE(nullptr, std::dynamic_pointer_cast<QZDeclaracion::clsValidacionInforme>(objeto));
  ASSERT_TRUE(QZDeclaracion_CrearObjeto("CLS600PRESENTA", &objeto));
  EXPECT_NE(nullptr, std::dynamic_pointer_cast<QZDeclaracion::cls600Presenta>(objeto));
  // Emptied so that the last check shows that a refused name leaves the pointer null.
  objeto.reset();
  // Notes come only from a report, and the other rules from the controller.
  EXPECT_FALSE(QZDeclaracion_CrearObjeto("clsValidacionNota", &objeto));
  EXPECT_FALSE(QZDeclaracion_CrearObjeto("cls600Declaracion", &objeto));
  EXPECT_EQ(nullptr, objeto);
}

}  // namespace
