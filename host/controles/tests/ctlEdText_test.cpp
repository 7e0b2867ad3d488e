/*
 * Exercises the edit-text control and the editing grid on a small form. Members are reached by
 * name through the dispatch functions, as the agent reaches them, or directly on the C++ object
 * where a test only sets rules up. Typing goes through a callback handed to ConductorPrueba before
 * Show(vbModal): it sends keys while the form is open, and the stored text is checked once Show
 * returns.
 */
#include "host/controles/ctlEdText.h"

#include <gtest/gtest.h>

#include "datos/servidor/clsDefGridItem.h"
#include "host/controles/ctlEdGrid.h"
#include "plataforma/Conversiones.h"
#include "plataforma/Despacho.h"
#include "plataforma/ErrorVB.h"
#include "plataforma/formas/Constantes.h"
#include "plataforma/formas/Form.h"
#include "plataforma/formas/Matriz.h"
#include "plataforma/formas/TextBox.h"
#include "plataforma/formas/interno/Vista.h"
#include "plataforma/impresora/AplicacionQt.h"

namespace QZHost {
namespace {

using namespace plataforma::formas;
using plataforma::Variant;

struct FormPrueba : Form {
  FormPrueba() : Form("frmPrueba") {
    txt(0).Move(100, 100, 2000, 330);
    txt(1).Move(100, 500, 2000, 330);
  }
  Matriz<ctlEdText> txt{*this, "txt", {0, 1}};
  Unico<TextBox> txtOtro{*this, "txtOtro"};
  Unico<ctlEdGrid> edg{*this, "edg"};
};

TEST(ctlEdText, NotesWhatTheUserTypesAndKeepsItToTheFieldsKind) {
  plataforma::qt::AsegurarAplicacion();
  auto f = std::make_shared<FormPrueba>();
  const Variant control = plataforma::LeerMiembro(Variant(f), "txt", {Variant(int16_t{0})});
  plataforma::AsignarMiembro(control, "Text", Variant("12"));
  plataforma::AsignarMiembro(control, "TipoDato", Variant(int32_t{1}));
  plataforma::AsignarMiembro(control, "EnterAsTab", Variant(true));
  // A text written by code is a change as well.
  EXPECT_TRUE(plataforma::CBool(plataforma::LeerMiembro(control, "booChanged")));
  // Cleared so that the true expected after Show comes from typing and not from the "12" written
  // above.
  plataforma::AsignarMiembro(control, "booChanged", Variant(false));
  EXPECT_TRUE(plataforma::CBool(plataforma::LeerMiembro(control, "booEtoPValor")));
  Control* activo = nullptr;
  ConductorPrueba conductor([&](Form& form) {
    // The keys land after the "12" already there: 3 is taken, a is refused because TipoDato is 1,
    // and 4 is taken, giving "1234". Enteros is 0 here and four digits still pass, so zero sets no
    // limit on them.
    form.Teclear("3a4");
    form.PulsarTecla(vbKeyReturn);
    // Read while the form is still open; EnterAsTab has turned Return into a move to the next
    // field, txt(1).
    activo = form.ActiveControl();
  });
  f->Show(vbModal);
  EXPECT_EQ("1234", plataforma::CStr(plataforma::LeerMiembro(control, "Text")));
  EXPECT_TRUE(plataforma::CBool(plataforma::LeerMiembro(control, "booChanged")));
  // Without a type, leaving the field keeps its text as typed.
  EXPECT_TRUE(plataforma::CBool(plataforma::LeerMiembro(control, "booEtoPValor")));
  EXPECT_EQ(&f->txt(1), activo);
  plataforma::AsignarMiembro(control, "booChanged", Variant(false));
  EXPECT_FALSE(f->txt(0).booChanged());
}

// Typed through the window system, a number keeps to its integer and decimal
// digits and a date to its mask.
TEST(ctlEdText, KeepsWhatTheUserTypesToItsDigitsAndMask) {
  plataforma::qt::AsegurarAplicacion();
  struct Caso {
    const char* nombre;
    int32_t tipo;
    int16_t enteros;
    int16_t decimales;
    const char* mascara;
    bool signo;
    const char* tecleado;
    const char* esperado;
  };
  // Each row starts from an empty field. With 5 integer and 2 decimal digits, "1234567" stops at
  // "12345" and "12,345" loses its last digit. With 0 decimals the comma is still taken but the 5
  // after it is not, hence "12,". In "1a5/-0320249" the a and the minus are refused, the second
  // slash is put in by the mask, and the final 9 is dropped because "##/##/####" is full at ten
  // characters.
  const Caso casos[] = {
      {"integer digits", 1, 5, 2, "", false, "1234567", "12345"},
      {"decimal digits", 1, 5, 2, "", false, "12,345", "12,34"},
      {"one decimal comma", 1, 5, 2, "", false, "1,2,3", "1,23"},
      {"a full stop alone", 1, 5, 2, "", false, "12.50", "12.50"},
      {"thousands marks", 1, 9, 2, "", false, "1.234.567", "1.234.567"},
      {"no decimals", 1, 5, 0, "", false, "12,5", "12,"},
      {"no sign", 1, 5, 2, "", false, "-5", "5"},
      {"sign in front", 1, 5, 2, "", true, "-5-5", "-55"},
      {"mask puts its separators", 2, 0, 0, "##/##/####", false, "15032024", "15/03/2024"},
      {"mask takes its separators", 2, 0, 0, "##/##/####", false, "15/03/2024", "15/03/2024"},
      {"mask refuses the rest", 2, 0, 0, "##/##/####", false, "1a5/-0320249", "15/03/2024"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    // A new form for each row, so no text, rule or changed mark carries over from the one before.
    auto f = std::make_shared<FormPrueba>();
    ctlEdText& campo = f->txt(0);
    campo.TipoDato = c.tipo;
    campo.Enteros = c.enteros;
    campo.Decimales = c.decimales;
    campo.Mascara = c.mascara;
    campo.Signo = c.signo;
    ConductorPrueba conductor([&](Form& form) {
      campo.SetFocus();
      form.Teclear(c.tecleado);
      // Ends the modal Show. The field can still be read afterwards because f keeps the form
      // alive.
      form.Unload();
    });
    f->Show(vbModal);
    EXPECT_EQ(c.esperado, campo.Text());
    EXPECT_TRUE(campo.booChanged());
  }
}

TEST(ctlEdText, PublishesTheMembersTheAgentSets) {
  plataforma::qt::AsegurarAplicacion();
  auto f = std::make_shared<FormPrueba>();
  const Variant control = plataforma::LeerMiembro(Variant(f), "txt", {Variant(int16_t{1})});
  const char* textos[] = {"strNombreCampo", "SeparadorDecimal", "Mascara", "SeparadorFecha"};
  for (const char* m : textos) {
    SCOPED_TRACE(m);
    plataforma::AsignarMiembro(control, m, Variant("x"));
    EXPECT_EQ("x", plataforma::CStr(plataforma::LeerMiembro(control, m)));
  }
  const char* numeros[] = {"TabIndex", "MaxLength", "Alignment", "TipoDato",
                           "Enteros",  "Decimales", "Caracteres"};
  for (const char* m : numeros) {
    SCOPED_TRACE(m);
    plataforma::AsignarMiembro(control, m, Variant(int16_t{1}));
    EXPECT_EQ(1, plataforma::CInt(plataforma::LeerMiembro(control, m)));
  }
  const char* banderas[] = {"VisibleBoton", "Signo",      "Mayusculas",
                            "Enabled",      "EnterAsTab", "booChanged"};
  for (const char* m : banderas) {
    SCOPED_TRACE(m);
    plataforma::AsignarMiembro(control, m, Variant(true));
    EXPECT_TRUE(plataforma::CBool(plataforma::LeerMiembro(control, m)));
  }
  // EstablecerMiembro assigns an object reference: a null one is accepted and leaves no type,
  // while a text is rejected with ErrorVB.
  plataforma::EstablecerMiembro(control, "objTipo", Variant(std::shared_ptr<plataforma::Objeto>()));
  EXPECT_EQ(nullptr, plataforma::LeerMiembro(control, "objTipo").Object());
  EXPECT_THROW(plataforma::EstablecerMiembro(control, "objTipo", Variant("texto")),
               plataforma::ErrorVB);
  plataforma::LlamarMiembro(control, "EtoPValor");
  EXPECT_TRUE(plataforma::CBool(plataforma::LeerMiembro(control, "booEtoPValor")));
}

TEST(ctlEdGrid, TakesItsColumnsFromTheDefinitionAndEditsTheCurrentCell) {
  auto f = std::make_shared<FormPrueba>();
  auto definicion = std::make_shared<plataforma::Collection>();
  const char* etiquetas[] = {"Nº", "Operación"};
  for (int i = 0; i < 2; ++i) {
    auto item = std::make_shared<QZDatos::clsDefGridItem>();
    item->strEtiqueta(etiquetas[i]);
    // Column 0 is for output only and column 1 can be edited.
    item->booDeSalida(i == 0);
    definicion->Add(Variant(item));
  }
  const Variant control = plataforma::LeerMiembro(Variant(f), "edg");
  // The headings come from Definicion, so asking for them before it is set raises an error.
  EXPECT_THROW(plataforma::LlamarMiembro(control, "RellenarEtiquetas"), plataforma::ErrorVB);
  plataforma::EstablecerMiembro(control, "Definicion", Variant(definicion));
  plataforma::LlamarMiembro(control, "RellenarEtiquetas");
  ctlEdGrid& g = *f->edg;
  ASSERT_EQ(2, g.grd->Cols());
  EXPECT_EQ("Operación", g.grd->TextMatrix(0, 1));
  g.grd->Rows(2);
  ConductorPrueba conductor([&](Form& form) {
    g.grd->ClicCelda(1, 1);
    // The backspace removes the X and the 1 follows, giving "T01". Clicking the other cell leaves
    // this one, and the 9 typed there is not kept because its column is for output only.
    form.Teclear("T0X");
    form.PulsarTecla(vbKeyBack);
    form.Teclear("1");
    g.grd->ClicCelda(1, 0);
    form.Teclear("9");
  });
  f->Show(vbModal);
  EXPECT_EQ("T01", g.grd->TextMatrix(1, 1));
  EXPECT_EQ("", g.grd->TextMatrix(1, 0));
}

}  // namespace
}  // namespace QZHost
