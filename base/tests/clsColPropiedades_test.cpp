/*
 * Builds one row of keyed values, among them Null, Empty, the empty text and two halves, and reads
 * it back through the typed getters of clsColPropiedades, which take their data from the row
 * handed to colPropiedades. Null reads as the default of the type asked for, while a text that is
 * not a number raises an error. Without a row the typed getters still give defaults, but Propiedad
 * raises.
 */
#include "base/clsColPropiedades.h"

#include <gtest/gtest.h>

#include "plataforma/ErrorVB.h"
#include "pruebas/ErrorEsperado.h"

namespace QZBase {
namespace {

using plataforma::Variant;

std::shared_ptr<plataforma::Collection> Fila() {
  auto fila = std::make_shared<plataforma::Collection>();
  fila->Add(Variant(int32_t{12}), Variant("LONGITUD"));
  fila->Add(Variant::Null(), Variant("NULO"));
  fila->Add(Variant(""), Variant("VACIO"));
  fila->Add(Variant("palabra"), Variant("TEXTO"));
  fila->Add(Variant(2.5), Variant("DOSYMEDIO"));
  fila->Add(Variant(3.5), Variant("TRESYMEDIO"));
  fila->Add(Variant(), Variant("EMPTY"));
  return fila;
}

TEST(clsColPropiedades, ReadsNumberColumnInEveryType) {
  clsColPropiedades p;
  p.colPropiedades(Fila());
  EXPECT_EQ(12, p.intPropiedad("LONGITUD"));
  EXPECT_EQ(12, p.lngPropiedad("longitud"));
  EXPECT_EQ("12", p.strPropiedad("Longitud"));
  // Currency is held as a whole number scaled by 10000, so 12 shows as 120000.
  EXPECT_EQ(120000, p.curPropiedad("LONGITUD").valor);
  EXPECT_DOUBLE_EQ(12.0, p.dblPropiedad("LONGITUD"));
  EXPECT_TRUE(p.booExiste("LONGITUD"));
  EXPECT_TRUE(p.booTieneValor("LONGITUD"));
  EXPECT_EQ(12, p.Propiedad("LONGITUD").Long());
}

TEST(clsColPropiedades, NullAndEmptyValues) {
  clsColPropiedades p;
  p.colPropiedades(Fila());
  Variant valor("sin tocar");
  EXPECT_TRUE(p.booExiste("NULO"));
  // The out argument is written only when there is a value, so the text set above survives here.
  // booExiste further down does overwrite it, with the Empty it finds.
  EXPECT_FALSE(p.booTieneValor("NULO", &valor));
  EXPECT_EQ("sin tocar", valor.Texto());
  EXPECT_EQ("", p.strPropiedad("NULO"));
  EXPECT_EQ(0, p.lngPropiedad("NULO"));
  EXPECT_FALSE(p.booTieneValor("EMPTY"));
  EXPECT_TRUE(p.booExiste("EMPTY", &valor));
  EXPECT_TRUE(valor.IsEmpty());
  // The empty text is a value.
  EXPECT_TRUE(p.booTieneValor("VACIO", &valor));
  EXPECT_EQ("", p.strPropiedad("VACIO"));
  EXPECT_EQ(13, plataforma::pruebas::NumeroDeError([&] { p.lngPropiedad("VACIO"); }))
      << "the empty text does not convert to a number";
  EXPECT_THROW(p.intPropiedad("TEXTO"), plataforma::ErrorVB);
}

TEST(clsColPropiedades, RoundsHalvesToEven) {
  clsColPropiedades p;
  p.colPropiedades(Fila());
  // Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
  EXPECT_EQ(2, p.intPropiedad("DOSYMEDIO"));
  EXPECT_EQ(4, p.intPropiedad("TRESYMEDIO"));
  EXPECT_EQ("2,5", p.strPropiedad("DOSYMEDIO"));
}

TEST(clsColPropiedades, MissingNamesAndNoRowGiveDefaults) {
  clsColPropiedades p;
  for (int vuelta = 0; vuelta < 2; ++vuelta) {
    SCOPED_TRACE(vuelta);
    EXPECT_EQ("", p.strPropiedad("FALTA"));
    EXPECT_EQ(0, p.lngPropiedad("FALTA"));
    EXPECT_EQ(0, p.intPropiedad("FALTA"));
    EXPECT_EQ(0, p.curPropiedad("FALTA").valor);
    EXPECT_DOUBLE_EQ(0.0, p.dblPropiedad("FALTA"));
    EXPECT_FALSE(p.booExiste("FALTA"));
    EXPECT_FALSE(p.booTieneValor("FALTA"));
    // Error 91 means that no row is set; 5 means that the row lacks the name.
    EXPECT_EQ(vuelta == 0 ? 91 : 5,
              plataforma::pruebas::NumeroDeError([&] { p.Propiedad("FALTA"); }))
        << "Propiedad raises for a missing name";
    // Setting the row last makes the second pass repeat the same checks with a row.
    p.colPropiedades(Fila());
  }
}

TEST(clsColPropiedades, ReadsByPosition) {
  clsColPropiedades p;
  p.colPropiedades(Fila());
  // Numbers are positions counted from 1, in the order of adding.
  EXPECT_EQ(12, p.lngPropiedad(Variant(int32_t{1})));
  EXPECT_FALSE(p.booExiste(Variant(int32_t{99})));
}

}  // namespace
}  // namespace QZBase
