/*
 * Checks how presentation types convert between the stored form X, the display form P and the edit
 * form E, through the public members of clsTipoPublico. A test loads a type into a Catalogo from
 * property columns, attaches a value list where one is needed, and hands the type with a table of
 * cases to Comprobar, which runs them through Convertir and compares the texts. Two tests chain
 * the conversions instead, feeding one result into the next.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "datos/modelo/clsListaValores.h"
#include "datos/modelo/clsTipoPublico.h"
#include "datos/modelo/tests/AyudasTipos.h"

namespace QZDatos {
namespace {

using plataforma::Variant;
using pruebas::Catalogo;
using pruebas::Columna;

enum class Forma { XtoP, PtoX, PtoE, EtoP };

// One conversion and its expected text. longitud reaches only P->E and E->P, and mostrarCero only
// X->P and E->P; on other forms they change nothing but the trace. A row that sets mostrarCero
// must also write the length before it, as in {XP, "0", "0,00", 0, true}.
struct Caso {
  Forma forma;
  const char* entrada;
  const char* salida;
  int16_t longitud = 0;
  bool mostrarCero = false;
};

std::string Convertir(const clsTipoPublico& tipo, const Caso& c) {
  switch (c.forma) {
    case Forma::XtoP:
      return tipo.strXtoPValor(c.entrada, c.mostrarCero);
    case Forma::PtoX:
      return tipo.strPtoXValor(c.entrada);
    case Forma::PtoE:
      return tipo.strPtoEValor(c.entrada, c.longitud);
    case Forma::EtoP:
      return tipo.strEtoPValor(c.entrada, c.longitud, c.mostrarCero);
  }
  // Reached only by a value outside the enumeration. No row expects "?", so such a case fails
  // instead of passing as an empty result.
  return "?";
}

const char* Nombre(Forma forma) {
  switch (forma) {
    case Forma::XtoP:
      return "X->P ";
    case Forma::PtoX:
      return "P->X ";
    case Forma::PtoE:
      return "P->E ";
    case Forma::EtoP:
      return "E->P ";
  }
  return "";
}

void Comprobar(const clsTipoPublico& tipo, std::initializer_list<Caso> casos) {
  for (const Caso& c : casos) {
    // The rows of a table share one EXPECT_EQ line, so the trace is what tells which row failed.
    // The check is not fatal, and the remaining rows still run.
    SCOPED_TRACE(std::string(Nombre(c.forma)) + "[" + c.entrada + "] len " +
                 std::to_string(c.longitud) + (c.mostrarCero ? " show-zero" : ""));
    EXPECT_EQ(c.salida, Convertir(tipo, c));
  }
}

constexpr Forma XP = Forma::XtoP;
constexpr Forma PX = Forma::PtoX;
constexpr Forma PE = Forma::PtoE;
constexpr Forma EP = Forma::EtoP;

// An initializer_list only refers to its elements. Initialised at namespace scope, its array lasts
// as long as the program, so several tests can share it.
const std::initializer_list<Columna> kDecimal = {
    {"DECIMALES", 2}, {"SEPARADORMILES", "."}, {"SEPARADORDECIMAL", ","}};

TEST(TiposFormatos, DecimalNumberForms) {
  Catalogo catalogo;
  // Missing decimals are filled and surplus ones cut: 1234.5 shows as 1.234,50 and 1234.567 as
  // 1.234,56, not ,57. An empty text becomes zero towards E and X, but stays empty towards P,
  // where zero itself is hidden unless asked for. Edit text may use either mark for decimals, so
  // 1234,5 and 1234.5 read alike, and a typed plus sign is kept.
  Comprobar(*catalogo.Tipo("ND", kDecimal), {{XP, "1234.5", "1.234,50"},
                                             {XP, "-1234.5", "-1.234,50"},
                                             {XP, "0.5", "0,50"},
                                             {XP, "1234.567", "1.234,56"},
                                             {XP, "1234567.1", "1.234.567,10"},
                                             {XP, "0", ""},
                                             {XP, "0", "0,00", 0, true},
                                             {XP, "", ""},
                                             {XP, "abc", ""},
                                             {PE, "1.234,50", "1234,50"},
                                             {PE, "", "0,00"},
                                             {PE, "   ", "0,00"},
                                             {PX, "1.234,50", "1234.50"},
                                             {PX, "", "0.00"},
                                             {PX, "abc", ""},
                                             {EP, "1234,5", "1.234,50"},
                                             {EP, "1234.5", "1.234,50"},
                                             {EP, "+5", "+5,00"},
                                             {EP, "-0,5", "-0,50"},
                                             {EP, "0", ""},
                                             {EP, "0", "0,00", 0, true}});
}

TEST(TiposFormatos, ShowZeroAndMaximum) {
  Catalogo catalogo;
  // With the property set, even an empty or unreadable text shows a zero, but a bare "0" without
  // decimals; a real zero gets its two decimals.
  Comprobar(*catalogo.Tipo("ND", {{"DECIMALES", 2},
                                  {"SEPARADORMILES", "."},
                                  {"SEPARADORDECIMAL", ","},
                                  {"MostrarCero", "S"}}),
            {{XP, "", "0"}, {XP, "0", "0,00"}, {EP, "x", "0"}});
  // The flag is case-sensitive: "s" counts as not set.
  Comprobar(*catalogo.Tipo("ND", {{"DECIMALES", 2},
                                  {"SEPARADORMILES", "."},
                                  {"SEPARADORDECIMAL", ","},
                                  {"MostrarCero", "s"}}),
            {{XP, "", ""}, {XP, "0", ""}});
  // The maximum is inclusive: 1000 is shown, while 1500 is treated like a zero, hidden by default
  // and shown as 0,00 when the caller or the property asks for zeros.
  Comprobar(
      *catalogo.Tipo(
          "ND",
          {{"DECIMALES", 2}, {"SEPARADORMILES", "."}, {"SEPARADORDECIMAL", ","}, {"Maximo", 1000}}),
      {{XP, "1500", ""}, {XP, "1000", "1.000,00"}, {XP, "1500", "0,00", 0, true}});
  Comprobar(*catalogo.Tipo("ND", {{"DECIMALES", 2},
                                  {"SEPARADORMILES", "."},
                                  {"SEPARADORDECIMAL", ","},
                                  {"Maximo", 1000},
                                  {"MostrarCero", "S"}}),
            {{XP, "1500", "0,00"}});
}

TEST(TiposFormatos, IntegerAndAmountForms) {
  Catalogo catalogo(13, 2);
  // An integer type cuts the fraction, 12.7 to 12, and turns an empty text into "0" without
  // decimals. With no thousands separator defined, the dot in 1.234 is not grouping and stays in
  // the text.
  Comprobar(*catalogo.Tipo("NE", {}), {{XP, "1234", "1234"},
                                       {XP, "12.7", "12"},
                                       {XP, "-7", "-7"},
                                       {PE, "1234", "1234"},
                                       {PE, "", "0"},
                                       {PX, "", "0"},
                                       {PX, "1.234", "1.234"},
                                       {EP, "1234", "1234"}});
  Comprobar(*catalogo.Tipo("NE", {{"SEPARADORMILES", "."}}),
            {{XP, "1234567", "1.234.567"}, {PE, "1.234.567", "1234567"}, {PX, "1.234", "1234"}});
  // An empty separator column acts like a missing one: no grouping is added or removed.
  Comprobar(*catalogo.Tipo("NE", {{"SEPARADORMILES", ""}}),
            {{XP, "1234", "1234"}, {PE, "1.234", "1.234"}});
  // No DECIMALES column here: the two decimals match the currency digits given to the Catalogo
  // above.
  Comprobar(*catalogo.Tipo("IM", {{"SEPARADORMILES", "."}, {"SEPARADORDECIMAL", ","}}),
            {{XP, "1234.5", "1.234,50"}, {PX, "1.234,50", "1234.50"}, {PX, "", "0.00"}});
  // Cut at three decimals, 0.12345 gives 0,123. Exponent notation is not read as a number, so 1E+3
  // shows as empty.
  Comprobar(*catalogo.Tipo("NB", {{"DECIMALES", 3}, {"SEPARADORDECIMAL", ","}}),
            {{XP, "0.12345", "0,123"}, {XP, "1E+3", ""}, {PX, "0,125", "0.125"}});
}

// A text the kind cannot read exactly gives no stored form, whatever the
// kind; one it reads gives its own.
TEST(TiposFormatos, WhatTheKindCannotReadGivesNoStoredForm) {
  Catalogo catalogo(13, 2);
  // The lists are members of an aggregate initialised with braces, so their arrays live as long as
  // the tipos array. Giving this struct a constructor would leave the lists pointing at destroyed
  // elements once it returned.
  struct Tipo {
    const char* clase;
    std::initializer_list<Columna> columnas;
    std::initializer_list<Caso> casos;
  };
  // A second decimal mark makes a number unreadable, as in 1,2,3, but repeated dots in edit text
  // are grouping: 1.234.567 shows as 1.234.567,00. P->X does not pad decimals, so 12,5 is stored
  // as 12.5. For dates the day must exist, which rules out 31/02/2024.
  const Tipo tipos[] = {
      {"ND",
       kDecimal,
       {{PX, "1,2,3", ""},
        {PX, "12,,5", ""},
        {PX, ",", ""},
        {PX, "abc", ""},
        {PX, "12,5", "12.5"},
        {EP, "1.234.567", "1.234.567,00"},
        {EP, "1.234,56", "1.234,56"},
        {EP, "1,2,3", ""}}},
      {"IM",
       {{"SEPARADORMILES", "."}, {"SEPARADORDECIMAL", ","}},
       {{PX, "1,2,3", ""}, {PX, "-1.234,5", "-1234.5"}}},
      {"NE",
       {{"SEPARADORMILES", "."}},
       {{PX, "12a", ""}, {PX, "1.234", "1234"}, {EP, "1.234.567", "1.234.567"}}},
      {"NB",
       {{"DECIMALES", 3}, {"SEPARADORDECIMAL", ","}},
       {{PX, "1e3", ""}, {PX, "0,125", "0.125"}}},
      {"BO", {}, {{PX, "abc", ""}, {PX, "1", "1"}, {PX, "0", "0"}, {PX, "", ""}}},
      {"FE", {{"SEPARADOR", "/"}}, {{PX, "31/02/2024", ""}, {PX, "01/02/2025", "20250201"}}},
  };
  for (const Tipo& t : tipos) {
    SCOPED_TRACE(t.clase);
    Comprobar(*catalogo.Tipo(t.clase, t.columnas), t.casos);
  }
}

TEST(TiposFormatos, DecimalSeparatorColumnMissingOrNull) {
  Catalogo catalogo;
  // With the column missing altogether, the conversions give the empty text, even for an empty
  // input that would otherwise become a zero.
  Comprobar(*catalogo.Tipo("ND", {{"DECIMALES", 2}}),
            {{XP, "12.5", ""}, {PE, "", ""}, {PX, "", ""}, {EP, "12", ""}});
  // A Null column is present and acts as an empty separator: 12.5 is written as 12, nothing, 50,
  // and the empty edit form 0,00 becomes 000.
  Comprobar(*catalogo.Tipo("ND", {{"DECIMALES", 2}, {"SEPARADORDECIMAL", Variant::Null()}}),
            {{XP, "12.5", "1250"}, {PE, "", "000"}, {PX, "1250", "1250"}});
}

TEST(TiposFormatos, NumberWithValueList) {
  Catalogo catalogo;
  auto abierta = catalogo.Tipo("NE", {{"LISTAVALORES", "NIVELES"}});
  // LISTAVALORES only names a list; the entries come from this call. X->P goes from internal to
  // external value, 1 to A, and P->X goes back. A number not in the list shows as empty even
  // though the list is open, but edit text such as 7 is still accepted.
  abierta->objListaValores(pruebas::Lista({{"Uno", "A", "1"}, {"Dos", "B", "2"}}));
  Comprobar(*abierta,
            {{XP, "1", "A"}, {XP, "3", ""}, {PX, "B", "2"}, {PX, "Z", ""}, {EP, "7", "7"}});
  auto fija = catalogo.Tipo("NE", {{"LISTAVALORES", "NIVELES"}, {"LISTAFIJA", "S"}});
  // These entries have no internal value, and the external one serves in both directions.
  // LISTAFIJA makes E->P refuse 7, which the open list above lets through.
  fija->objListaValores(pruebas::Lista({{"Uno", "1", ""}, {"Dos", "2", ""}}));
  Comprobar(*fija, {{XP, "1", "1"}, {XP, "3", ""}, {EP, "2", "2"}, {EP, "7", ""}, {PX, "2", "2"}});
  // A list named but not attached makes the lookups of X->P and P->X come out empty; P->E and E->P
  // still work without it.
  auto sinLista = catalogo.Tipo("NE", {{"LISTAVALORES", "NIVELES"}});
  Comprobar(*sinLista, {{XP, "1", ""}, {PX, "A", ""}, {PE, "A", "A"}, {EP, "7", "7"}});
}

TEST(TiposFormatos, DateForms) {
  Catalogo catalogo;
  // Days and months are padded and a two-digit year is completed, so 6/5/04 is stored as 20040506.
  // Separators already in a full-width edit text are kept, even dashes in a slash type, while
  // eight bare digits receive the type's own. An empty date becomes a mask of blanks, and the
  // blank mask reads back as no date.
  Comprobar(*catalogo.Tipo("FE", {{"SEPARADOR", "/"}}), {{XP, "20040506", "06/05/2004"},
                                                         {XP, "", ""},
                                                         {XP, "20040230", ""},
                                                         {PE, "06/05/2004", "06/05/2004"},
                                                         {PE, "", "  /  /    "},
                                                         {PX, "06/05/2004", "20040506"},
                                                         {PX, "6/5/04", "20040506"},
                                                         {PX, "  /  /    ", ""},
                                                         {PX, "", ""},
                                                         {EP, "06-05-2004", "06-05-2004"},
                                                         {EP, " 6/5/2004 ", "06/05/2004"},
                                                         {EP, "06052004", "06/05/2004"},
                                                         {EP, "31/02/2004", ""},
                                                         {EP, "  /  /    ", ""}});
  // CONSIGLO "N" drops the century in E->P, while X->P still shows four year digits.
  Comprobar(*catalogo.Tipo("FE", {{"SEPARADOR", "/"}, {"CONSIGLO", "N"}}),
            {{EP, "06-05-2004", "06-05-04"}, {XP, "20040506", "06/05/2004"}});
  Comprobar(*catalogo.Tipo("FE", {{"SEPARADOR", "-"}}),
            {{XP, "20040506", "06-05-2004"}, {PE, "", "  -  -    "}});
  // With a blank separator the two directions differ: X->P falls back to slashes, and E->P writes
  // the digits with nothing between them.
  Comprobar(*catalogo.Tipo("FE", {{"SEPARADOR", " "}}),
            {{XP, "20040506", "06/05/2004"}, {EP, "06.05.2004", "06052004"}});
  // Without a separator column the forms are eight bare digits and the mask eight blanks.
  Comprobar(*catalogo.Tipo("FE", {}), {{XP, "20040506", "06052004"},
                                       {PE, "", "        "},
                                       {EP, "6/5/2004", "06052004"},
                                       {PX, "06052004", "20040506"}});
  Comprobar(*catalogo.Tipo("FE", {{"CONSIGLO", "N"}}), {{EP, "6/5/2004", "060504"}});
}

TEST(TiposFormatos, YearFirstDateForms) {
  Catalogo catalogo;
  // The mask follows the field order, with four blanks first for the year. A blank mask laid out
  // day first is still taken as no date.
  Comprobar(*catalogo.Tipo("FE", {{"SEPARADOR", "/"}, {"FORMATO", "AMD"}}),
            {{XP, "20040506", "2004/05/06"},
             {PE, "2004/05/06", "2004/05/06"},
             {PE, "", "    /  /  "},
             {PX, "2004/05/06", "20040506"},
             {PX, "  /  /    ", ""},
             {EP, "2004-05-06", "2004-05-06"}});
  Comprobar(*catalogo.Tipo("FE", {{"SEPARADOR", "/"}, {"FORMATO", "AMD"}, {"CONSIGLO", "N"}}),
            {{EP, "2004/05/06", "04/05/06"}});
  Comprobar(*catalogo.Tipo("FE", {{"FORMATO", "AMD"}}),
            {{XP, "20040506", "20040506"}, {EP, "2004/05/06", "20040506"}});
  Comprobar(*catalogo.Tipo("FE", {{"FORMATO", "AMD"}, {"CONSIGLO", "N"}}),
            {{EP, "2004/05/06", "040506"}});
  // FORMATO is case-sensitive as well: "amd" leaves the type day first.
  Comprobar(*catalogo.Tipo("FE", {{"SEPARADOR", "/"}, {"FORMATO", "amd"}}),
            {{XP, "20040506", "06/05/2004"}});
}

// Regression: the edit text of a year-first type was read day first, so the
// unchanged display form 2004/05/06 came back from editing as the empty text.
TEST(TiposFormatos, YearFirstTypeReadsEditTextYearFirst) {
  Catalogo catalogo;
  auto tipo = catalogo.Tipo("FE", {{"SEPARADOR", "/"}, {"FORMATO", "AMD"}});
  const std::string p = tipo->strXtoPValor("20040506", false);
  // Fatal, because the later steps start from this text and would only repeat the failure.
  ASSERT_EQ("2004/05/06", p);
  const std::string e = tipo->strPtoEValor(p, 10);
  EXPECT_EQ("2004/05/06", e);
  EXPECT_EQ("2004/05/06", tipo->strEtoPValor(e, 10));
  // Dashes typed in place of slashes are kept, as in day-first types.
  EXPECT_EQ("2004-05-06", tipo->strEtoPValor("2004-05-06", 10));
  EXPECT_EQ("20040506", tipo->strPtoXValor(tipo->strEtoPValor(e, 10)));
}

// The user's digits typed into an edit mask, one per blank place.
std::string Teclear(std::string mascara, const std::string& cifras) {
  size_t siguiente = 0;
  // Separators are not blanks and stay in place: "  /  /  " with 040506 gives 04/05/06. Places
  // left when the digits run out stay blank.
  for (char& c : mascara) {
    if (c == ' ' && siguiente < cifras.size()) c = cifras[siguiente++];
  }
  return mascara;
}

// Regression: the empty mask of a year-first type was laid out day first, so
// a date typed into an empty field read as no date and the record stored
// none; and its six-digit form (040506) was erased when written back.
TEST(TiposFormatos, YearFirstDateTypedIntoTheEmptyMaskIsKept) {
  Catalogo catalogo;
  // The digits must match the blank places of the mask: eight with the century, six without it.
  struct {
    const char* separador;
    const char* consiglo;
    const char* cifras;
    const char* mascara;
  } casos[] = {
      {"/", "S", "20040506", "    /  /  "},
      {"/", "N", "040506", "  /  /  "},
      {"", "S", "20040506", "        "},
      {"", "N", "040506", "      "},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string("[") + c.separador + "] " + c.consiglo);
    auto tipo = catalogo.Tipo(
        "FE", {{"SEPARADOR", c.separador}, {"FORMATO", "AMD"}, {"CONSIGLO", c.consiglo}});
    const std::string mascara = tipo->strPtoEValor("", 10);
    EXPECT_EQ(c.mascara, mascara);
    const std::string mostrada = tipo->strEtoPValor(Teclear(mascara, c.cifras), 10);
    EXPECT_EQ("20040506", tipo->strPtoXValor(mostrada));
    // Opening the shown date for editing again and storing it must not lose or reorder anything.
    EXPECT_EQ("20040506", tipo->strPtoXValor(tipo->strPtoEValor(mostrada, 10)));
  }
  // Six bare digits are also read year first: 040506 is 6 May 2004, where a day-first reading
  // would give 4 May 2006. In 041306 the month would be 13, so nothing is stored.
  auto tipo = catalogo.Tipo("FE", {{"FORMATO", "AMD"}, {"CONSIGLO", "N"}});
  EXPECT_EQ("20040506", tipo->strPtoXValor("040506"));
  EXPECT_EQ("040506", tipo->strEtoPValor("040506", 10));
  EXPECT_EQ("", tipo->strPtoXValor("041306"));
}

TEST(TiposFormatos, TextFill) {
  Catalogo catalogo;
  // The fill applies to E->P alone. It brings the text to the given length, and a longer one keeps
  // its right end: 12345678 becomes 345678. Length 0 and empty or blank texts are left as they
  // are.
  Comprobar(*catalogo.Tipo("TX", {{"RellenoIzq", "0"}}), {{EP, "123", "000123", 6},
                                                          {EP, "12345678", "345678", 6},
                                                          {EP, "ab", "ab", 0},
                                                          {EP, "   ", "   ", 6},
                                                          {EP, "", "", 6},
                                                          {XP, "123", "123"},
                                                          {PX, "123", "123"},
                                                          {PE, "123", "123"}});
  // Just the first character of the property is used as fill.
  Comprobar(*catalogo.Tipo("TX", {{"RellenoIzq", "*-"}}), {{EP, "ab", "**ab", 4}});
  // "D" fills with zeros on a side chosen by the text: AB1 is filled on the right and ABCDEFGH
  // keeps its left end, while 12, ab and Ñ1 are filled on the left. Ñ counts as one place, hence
  // four zeros before Ñ1.
  Comprobar(*catalogo.Tipo("TX", {{"RellenoIzq", "D"}}), {{EP, "AB1", "AB1000", 6},
                                                          {EP, "12", "000012", 6},
                                                          {EP, "ab", "0000ab", 6},
                                                          {EP, "Ñ1", "0000Ñ1", 6},
                                                          {EP, "ABCDEFGH", "ABCDEF", 6},
                                                          {EP, "12345678", "345678", 6}});
  // Upper case is applied before the side is chosen: ab becomes AB and is filled on the right,
  // whereas ÑB still goes to the left.
  Comprobar(*catalogo.Tipo("TX", {{"RellenoIzq", "D"}, {"MAYUSCULAS", "S"}}),
            {{EP, "ab", "AB0000", 6}, {EP, "ñb", "0000ÑB", 6}});
  // Accented letters are converted too, but in E->P only; X->P leaves ab alone.
  Comprobar(*catalogo.Tipo("TX", {{"MAYUSCULAS", "S"}}),
            {{EP, "García", "GARCÍA", 6}, {XP, "ab", "ab"}});
  Comprobar(*catalogo.Tipo("TX", {{"RellenoIzq", ""}}), {{EP, "12", "12", 6}});
}

TEST(TiposFormatos, TextWithValueList) {
  Catalogo catalogo;
  auto lista = pruebas::Lista({{"Casado", "C", "1"}, {"Soltero", "S", "2"}, {"Viudo", "V", "3"}});
  // An inactive entry counts as absent in both directions: 3 no longer shows V, and V is neither
  // stored nor accepted from editing.
  lista->booActivo(Variant("V"), false);
  auto fija = catalogo.Tipo("TX", {{"LISTAVALORES", "ESTADO"}, {"LISTAFIJA", "S"}});
  fija->objListaValores(lista);
  // Lookups ignore case, so c is stored as 1, but E->P returns the accepted text as typed: s stays
  // s. P->E does not consult the list and lets X through.
  Comprobar(*fija, {{XP, "1", "C"},
                    {XP, "9", ""},
                    {XP, "3", ""},
                    {PX, "C", "1"},
                    {PX, "c", "1"},
                    {PX, "X", ""},
                    {PX, "V", ""},
                    {PE, "X", "X"},
                    {EP, "X", ""},
                    {EP, "V", ""},
                    {EP, "s", "s"}});
  auto abierta = catalogo.Tipo("TX", {{"LISTAVALORES", "ESTADO"}});
  abierta->objListaValores(lista);
  // An open text list passes unknown values on unchanged, unlike the open number list, which shows
  // them as empty.
  Comprobar(*abierta,
            {{XP, "1", "C"}, {XP, "9", "9"}, {PX, "S", "2"}, {PX, "X", "X"}, {EP, "X", "X"}});
  auto sinLista = catalogo.Tipo("TX", {{"LISTAVALORES", "ESTADO"}, {"LISTAFIJA", "S"}});
  Comprobar(*sinLista, {{XP, "1", ""}, {PX, "C", ""}, {EP, "C", ""}, {PE, "C", "C"}});
  // A list name of blanks counts as no list, so LISTAFIJA has nothing to enforce.
  auto listaDeBlancos = catalogo.Tipo("TX", {{"LISTAVALORES", "  "}, {"LISTAFIJA", "S"}});
  Comprobar(*listaDeBlancos, {{XP, "1", "1"}, {EP, "X", "X"}});
}

TEST(TiposFormatos, BooleanForms) {
  Catalogo catalogo;
  auto conLista = catalogo.Tipo("BO", {{"LISTAVALORES", "SINO"}, {"MAYUSCULAS", "S"}});
  conLista->objListaValores(pruebas::Lista({{"Sí", "S", "1"}, {"No", "N", "0"}}));
  // The list is strict without LISTAFIJA: 2 and X come out empty. Upper case applies to the
  // accepted edit text, s to S.
  Comprobar(*conLista, {{XP, "1", "S"},
                        {XP, "0", "N"},
                        {XP, "", ""},
                        {XP, "2", ""},
                        {PX, "S", "1"},
                        {PX, "n", "0"},
                        {PX, "X", ""},
                        {PE, "S", "S"},
                        {EP, "s", "S"},
                        {EP, "X", ""}});
  // With no list named, the values pass through; with one named but not attached, as in the next
  // check, all but P->E give the empty text.
  Comprobar(*catalogo.Tipo("BO", {}),
            {{XP, "1", "1"}, {PX, "0", "0"}, {PE, "", ""}, {EP, "s", "s"}});
  Comprobar(*catalogo.Tipo("BO", {{"LISTAVALORES", "SINO"}}),
            {{XP, "1", ""}, {EP, "S", ""}, {PE, "S", "S"}});
}

TEST(TiposFormatos, ObjectKindsReturnTheInputUnchanged) {
  Catalogo catalogo;
  for (const char* privado : {"OBJ", "LREG", "REG"}) {
    SCOPED_TRACE(privado);
    // Fill and separator are set to show that these kinds ignore them: 1 with length 6 gets no
    // zeros, and an empty text gets no date mask.
    Comprobar(*catalogo.Tipo(privado, {{"RellenoIzq", "0"}, {"SEPARADOR", "/"}}),
              {{XP, "abc", "abc"}, {PX, "abc", "abc"}, {PE, "", ""}, {EP, "1", "1", 6}});
  }
}

// A type whose storage type is missing converts as text in every direction.
TEST(TiposFormatos, TypeWithoutStorageTypeConvertsAsText) {
  Catalogo catalogo;
  // ZZ is not among the storage keys the Catalogo loads, so the type loads without a storage type;
  // the assertion below confirms that premise before the conversions run.
  auto tipo =
      catalogo.Tipo("ZZ", {{"RellenoIzq", "0"}, {"DECIMALES", 2}, {"SEPARADORDECIMAL", ","}});
  ASSERT_EQ(nullptr, tipo->objTipoPrivado());
  // The number columns have no effect, so 1234.5 stays as it is, while the text fill does apply:
  // 12 becomes 000012.
  Comprobar(*tipo, {{XP, "1234.5", "1234.5"},
                    {PX, "1.234,5", "1.234,5"},
                    {PE, "", ""},
                    {EP, "12", "000012", 6}});
}

}  // namespace
}  // namespace QZDatos
