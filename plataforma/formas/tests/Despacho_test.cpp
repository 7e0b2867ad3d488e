/*
 * Drives forms, controls, control arrays and grids by member name through Variants, then checks
 * the result on the typed C++ objects behind them. LeerMiembro reads, AsignarMiembro writes and
 * LlamarMiembro calls, and a read may return another object that the next call works on. The host
 * form answers for its own members first and leaves other names to Form. Failures are checked by
 * the error number that ErrorVB carries.
 */
#include "plataforma/Despacho.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "plataforma/Conversiones.h"
#include "plataforma/ErrorVB.h"
#include "plataforma/formas/CommandButton.h"
#include "plataforma/formas/FlexGrid.h"
#include "plataforma/formas/Form.h"
#include "plataforma/formas/Label.h"
#include "plataforma/formas/Matriz.h"
#include "plataforma/formas/TabStrip.h"
#include "pruebas/ErrorEsperado.h"

namespace plataforma::formas {
namespace {

// A host form that publishes a member of its own, with an argument passed
// by reference, as the forms reached by name do.
class FormHost : public Form {
 public:
  FormHost() : Form("frmHost") {}
  // Declaration order matters: the controls enter the form's Controls list in this order, and an
  // array enters it element by element.
  Matriz<CommandButton> cmd{*this, "cmd", {0, 1}};
  Unico<FlexGrid> grdLista{*this, "grdLista"};
  Unico<TabStrip> tbs{*this, "tbs"};
  Unico<Label> lbl{*this, "lbl"};
  int32_t lngSecuencia = 0;

  Variant Invocar(std::string_view miembro, Invocacion tipo, Argumentos& args,
                  const Variant& valor) override {
    // Built on the first call and then shared by every FormHost, so the handlers take the form as
    // a parameter and must not capture one.
    static const TablaMiembros<FormHost> tabla = [] {
      TablaMiembros<FormHost> t;
      t.Propiedad(
           "lngSecuencia", [](FormHost& f, Argumentos&) { return Variant(f.lngSecuencia); },
           [](FormHost& f, Argumentos&, const Variant& v) { f.lngSecuencia = CLng(v); })
          .Metodo("Duplicar", [](FormHost&, Argumentos& a) {
            // Writes the result back into the caller's argument list, which is how a by-reference
            // argument returns its value: 21 goes in and 42 comes out.
            a.at(0) = Variant(CLng(Argumento(a, 0)) * 2);
            return Variant(true);
          });
      return t;
    }();
    Variant r;
    // The table's Invocar tells by its return value whether it handled the name, and puts the
    // result in r. Names it doesn't hold, such as "Controls" or "grdLista", go on to Form.
    if (tabla.Invocar(*this, miembro, tipo, args, valor, r)) return r;
    return Form::Invocar(miembro, tipo, args, valor);
  }
};

using pruebas::NumeroDeError;

TEST(Despacho, ReachesFormsControlsAndIndexedMembersByName) {
  auto f = std::make_shared<FormHost>();
  const Variant form(f);
  // The name differs in case from the "lngSecuencia" in the table, and must still match.
  AsignarMiembro(form, "LNGSECUENCIA", Variant(int32_t{7}));
  EXPECT_EQ(7, f->lngSecuencia);
  // Needs to be a named list, because the test reads the changed argument from it after the call.
  Argumentos porReferencia{Variant(int32_t{21})};
  EXPECT_TRUE(CBool(LlamarMiembro(form, "duplicar", porReferencia)));
  EXPECT_EQ(42, CLng(porReferencia[0]));

  // With an index the array's name gives one element. Without one, as in the Count check below, it
  // gives the array itself.
  const Variant boton = LeerMiembro(form, "CMD", {Variant(int16_t{1})});
  AsignarMiembro(boton, "caption", Variant("&Salir"));
  EXPECT_EQ("&Salir", f->cmd(1).Caption());
  EXPECT_EQ(1, CInt(LeerMiembro(boton, "Index")));
  EXPECT_EQ(2, CInt(LeerMiembro(LeerMiembro(form, "cmd"), "Count")));
  // Position 4 counts from zero: cmd(0), cmd(1), grdLista, tbs, lbl.
  EXPECT_EQ("lbl", CStr(LeerMiembro(LeerMiembro(form, "Controls", {Variant(int32_t{4})}), "Name")));

  const Variant grid = LeerMiembro(form, "grdLista");
  AsignarMiembro(grid, "Cols", Variant(int32_t{4}));
  // The value comes before the index arguments, so this sets the width of column 3 to 0. That
  // column exists only because Cols was set to 4 first.
  AsignarMiembro(grid, "ColWidth", Variant(int32_t{0}), {Variant(int32_t{3})});
  AsignarMiembro(grid, "TextMatrix", Variant("celda"), {Variant(int32_t{1}), Variant(int32_t{2})});
  EXPECT_EQ(0, f->grdLista->ColWidth(3));
  EXPECT_EQ("celda",
            CStr(LeerMiembro(grid, "textmatrix", {Variant(int32_t{1}), Variant(int32_t{2})})));
  Argumentos fila{Variant("a\tb\tc")};
  LlamarMiembro(grid, "AddItem", fila);
  // AddItem appends one row to the two the grid starts with.
  EXPECT_EQ(3, f->grdLista->Rows());

  Argumentos pestana{Variant(), Variant("k"), Variant("Uno")};
  LlamarMiembro(LeerMiembro(LeerMiembro(form, "tbs"), "Tabs"), "Add", pestana);
  const Variant tab = LeerMiembro(LeerMiembro(form, "tbs"), "Tabs", {Variant(int32_t{1})});
  AsignarMiembro(tab, "Caption", Variant("Primera"));
  // Tabs are numbered from 1, and the typed Item(1) must be the same tab that was renamed by name.
  EXPECT_EQ("Primera", f->tbs->Tabs().Item(1).Caption());
}

TEST(Despacho, LoadsAndUnloadsControlArrayElementsByName) {
  auto f = std::make_shared<FormHost>();
  const Variant matriz = LeerMiembro(Variant(f), "cmd");
  Argumentos indice{Variant(int16_t{5})};
  LlamarMiembro(matriz, "Load", indice);
  // Elemento returns null for an index the array doesn't have, so it can test for presence without
  // raising.
  EXPECT_NE(nullptr, f->cmd.Elemento(5));
  LlamarMiembro(matriz, "Unload", indice);
  EXPECT_EQ(nullptr, f->cmd.Elemento(5));
  // Element 0 comes from the form's declaration and not from Load, so unloading it must raise 362.
  Argumentos deDiseno{Variant(int16_t{0})};
  try {
    LlamarMiembro(matriz, "Unload", deDiseno);
    ADD_FAILURE();
  } catch (const ErrorVB& e) {
    EXPECT_EQ(362, e.Number());
  }
}

TEST(Despacho, RaisesTheRuntimesErrors) {
  auto f = std::make_shared<FormHost>();
  const Variant form(f);
  const Variant grid = LeerMiembro(form, "grdLista");
  // Each action runs against the same form and grid, captured by reference. An index missing from
  // a control array gives 340, while an index on a control that is no array gives 343. Writing a
  // read-only member gives the same 438 as an unknown name.
  struct {
    const char* caso;
    std::function<void()> accion;
    int32_t numero;
  } casos[] = {
      {"member", [&] { LeerMiembro(form, "NoExiste"); }, 438},
      {"read-only", [&] { AsignarMiembro(form, "hWnd", Variant(int32_t{1})); }, 438},
      {"nothing", [&] { LeerMiembro(Variant(std::shared_ptr<Objeto>()), "Caption"); }, 91},
      {"empty", [&] { LeerMiembro(Variant(), "Caption"); }, 91},
      {"type", [&] { AsignarMiembro(grid, "Rows", Variant("muchas")); }, 13},
      {"element", [&] { LeerMiembro(form, "cmd", {Variant(int16_t{5})}); }, 340},
      {"not an array", [&] { LeerMiembro(form, "lbl", {Variant(int16_t{0})}); }, 343},
      {"value", [&] { AsignarMiembro(grid, "Row", Variant(int32_t{99})); }, 380},
      {"argument", [&] { LeerMiembro(grid, "ColWidth"); }, 449},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    EXPECT_EQ(c.numero, NumeroDeError(c.accion));
  }
  // The first case above already requires this read to raise, so only the text is checked here.
  try {
    LeerMiembro(form, "NoExiste");
  } catch (const ErrorVB& e) {
    EXPECT_EQ("El objeto no admite esta propiedad o método", e.Description());
  }
}

TEST(Despacho, GridMembersAreReachedByDispatchIdentifier) {
  auto f = std::make_shared<FormHost>();
  const Variant grid = LeerMiembro(Variant(f), "grdLista");
  FlexGrid& g = *f->grdLista;
  // WordWrap must start false, or the later write of true would prove nothing.
  EXPECT_FALSE(g.WordWrap());
  // NombrePorIdentificador turns a number into a name that the ordinary calls accept. The checks
  // below tie 24 to HighLight, 25 to Redraw and 51 to WordWrap.
  AsignarMiembro(grid, NombrePorIdentificador(24), Variant(int32_t{0}));
  AsignarMiembro(grid, NombrePorIdentificador(25), Variant(false));
  AsignarMiembro(grid, NombrePorIdentificador(51), Variant(true));
  EXPECT_EQ(0, g.HighLight());
  EXPECT_FALSE(g.Redraw());
  EXPECT_TRUE(g.WordWrap());
  EXPECT_TRUE(CBool(LeerMiembro(grid, NombrePorIdentificador(51))));
  EXPECT_EQ(0, CLng(LeerMiembro(grid, NombrePorIdentificador(24))));
  // Another control publishes no member under these numbers.
  const Variant etiqueta = LeerMiembro(Variant(f), "lbl");
  EXPECT_EQ(438, NumeroDeError([&] { LeerMiembro(etiqueta, NombrePorIdentificador(51)); }));
}

}  // namespace
}  // namespace plataforma::formas
