/*
 * Checks Disenar, which lays out the controls a form already owns from a table of rows, with an
 * optional leading entry for the window itself. Each row finds a control by name and index, checks
 * its kind, then applies place, container, caption and properties. The tests read the outcome back
 * through the typed controls. They also cover menus, whose container column names the parent menu,
 * and the errors raised by faulty tables.
 */
#include "plataforma/formas/Diseno.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "plataforma/ErrorVB.h"
#include "plataforma/formas/ComboBox.h"
#include "plataforma/formas/CommandButton.h"
#include "plataforma/formas/FlexGrid.h"
#include "plataforma/formas/Form.h"
#include "plataforma/formas/Frame.h"
#include "plataforma/formas/Label.h"
#include "plataforma/formas/Line.h"
#include "plataforma/formas/Matriz.h"
#include "plataforma/formas/Menu.h"
#include "plataforma/formas/TextBox.h"
#include "pruebas/ErrorEsperado.h"

namespace plataforma::formas {
namespace {

// The controls exist as soon as the form is constructed; the table only arranges them. The second
// elements of the arrays give the tests pieces that the table leaves out or names only as
// containers.
class FormTabla : public Form {
 public:
  FormTabla() : Form("FormTabla") {}
  Matriz<Frame> Fra{*this, "Fra", {0, 1}};
  Matriz<Label> Lbl{*this, "Lbl", {0, 1}};
  Unico<TextBox> txtNotas{*this, "txtNotas"};
  Unico<ComboBox> cbo{*this, "cbo"};
  Matriz<CommandButton> Cmd{*this, "Cmd", {0, 1}};
  Unico<Line> Line1{*this, "Line1"};
  Unico<FlexGrid> grd{*this, "grd"};

 protected:
  // Counts loads, so a test can show that laying out the form didn't trigger one.
  void Form_Load() override { ++cargas; }

 public:
  int cargas = 0;
};

// The members are declared flat, with no hierarchy among the menus; that comes from the table
// alone. The frame is here to serve as a parent that a menu can't have.
class FormMenus : public Form {
 public:
  FormMenus() : Form("FormMenus") {}
  Unico<Menu> mnuArchivo{*this, "mnuArchivo"};
  Matriz<Menu> mnuOpcion{*this, "mnuOpcion", {0, 1}};
  Unico<Frame> fra{*this, "fra"};
};

// A row reads kind, name, index, left, top, width, height, container, caption and properties.
// Index -1 stands for a control that isn't in an array, and a null container puts the control
// directly on the form. A null caption sets none, which kinds without a caption need, while ""
// sets an empty one. The line has kSinMover in place of a left position and gets its ends from X1
// to Y2.
void DisenoDePrueba(FormTabla& f) {
  // clang-format off
  Disenar(f,
          {0, 0, 4650, 2085, "Impresión",
           {{"BorderStyle", vbFixedDialog}, {"MinButton", false}, {"KeyPreview", true}}},
          {
              {"Frame", "Fra", 0, 60, 60, 4545, 1485, nullptr, ""},
              {"Label", "Lbl", 0, 300, 255, 855, 195, "Fra(0)", "&Fecha",
               {{"Alignment", 2}, {"FontBold", true}, {"Tag", "MSG1"}}},
              {"TextBox", "txtNotas", -1, 270, 450, 930, 600, "Fra(0)", nullptr,
               {{"MultiLine", true}, {"ScrollBars", 2}, {"MaxLength", 40}, {"TabIndex", 0}}},
              {"ComboBox", "cbo", -1, 120, 1695, 2175, 285, nullptr, nullptr, {{"Style", 2}}},
              {"CommandButton", "Cmd", 1, 3510, 1635, 1095, 375, nullptr, "Cancelar",
               {{"Cancel", true}, {"FontSize", 6.75}}},
              {"Line", "Line1", -1, kSinMover, 0, 0, 0, "Fra(1)", nullptr,
               {{"X1", 10}, {"Y1", 20}, {"X2", 500}, {"Y2", 20}}},
              {"MSFlexGrid", "grd", -1, 60, 2100, 4500, 900, nullptr, nullptr,
               {{"Cols", 3}, {"Rows", 4}, {"FixedRows", 1}, {"FixedCols", 0}}},
          });
  // clang-format on
}

TEST(Disenar, LaysOutTheWindowAndEachPieceFromTheTable) {
  FormTabla f;
  // Gives Cmd(0) a place before the layout, so that the check on Left below would notice if the
  // table's row for Cmd(1) also touched its neighbour.
  f.Cmd(0).Move(11, 12, 13, 14);
  DisenoDePrueba(f);

  EXPECT_EQ(0, f.cargas) << "laying out a window must not load it";
  EXPECT_EQ("Impresión", f.Caption());
  EXPECT_EQ(4650, f.Width());
  EXPECT_EQ(2085, f.Height());
  EXPECT_EQ(vbFixedDialog, f.BorderStyle());
  EXPECT_FALSE(f.MinButton());
  EXPECT_TRUE(f.KeyPreview());

  // A null container means the frame stands on the form itself.
  EXPECT_EQ(nullptr, f.Fra(0).Container());
  EXPECT_EQ("", f.Fra(0).Caption());
  Label& lbl = f.Lbl(0);
  EXPECT_EQ(&f.Fra(0), lbl.Container());
  // Compares the four numbers as one array, so a failure shows the whole rectangle and not just
  // one side.
  EXPECT_EQ((std::array{300, 255, 855, 195}),
            (std::array{lbl.Left(), lbl.Top(), lbl.Width(), lbl.Height()}));
  EXPECT_EQ("&Fecha", lbl.Caption());
  EXPECT_EQ(2, lbl.Alignment());
  EXPECT_TRUE(lbl.FontBold());
  EXPECT_EQ("MSG1", lbl.Tag());
  // An untouched label shows its own name as caption, so "Lbl" here means that nothing was written
  // to it.
  EXPECT_EQ("Lbl", f.Lbl(1).Caption()) << "a piece not in the table stays as it was";

  TextBox& txt = *f.txtNotas;
  EXPECT_EQ(&f.Fra(0), txt.Container());
  EXPECT_TRUE(txt.MultiLine());
  EXPECT_EQ(2, txt.ScrollBars());
  EXPECT_EQ(40, txt.MaxLength());
  EXPECT_EQ(0, txt.TabIndex());
  EXPECT_EQ(2, f.cbo->Style());
  EXPECT_EQ("Cancelar", f.Cmd(1).Caption());
  EXPECT_TRUE(f.Cmd(1).Cancel());
  EXPECT_DOUBLE_EQ(6.75, f.Cmd(1).FontSize());
  EXPECT_EQ(11, f.Cmd(0).Left()) << "a control not in the table keeps its place";
  // The line goes into the second frame, which has no row of its own: a container only has to
  // exist on the form.
  EXPECT_EQ(&f.Fra(1), f.Line1->Container());
  EXPECT_EQ((std::array{10, 20, 500, 20}),
            (std::array{f.Line1->X1(), f.Line1->Y1(), f.Line1->X2(), f.Line1->Y2()}));
  EXPECT_EQ((std::array{3, 4, 1, 0}),
            (std::array{f.grd->Cols(), f.grd->Rows(), f.grd->FixedRows(), f.grd->FixedCols()}));
}

// Disenar may set these properties, but the path by which programs reach members by name must
// refuse them with the same error as a member that doesn't exist.
TEST(Disenar, DesignOnlyPropertiesStayReadOnlyForThePrograms) {
  FormTabla f;
  Argumentos sin;
  for (const char* propiedad : {"MultiLine", "ScrollBars"}) {
    SCOPED_TRACE(propiedad);
    EXPECT_EQ(vbErrMiembro, pruebas::NumeroDeError([&] {
                f.txtNotas->Invocar(propiedad, Invocacion::Let, sin, Variant(true));
              }));
  }
  EXPECT_EQ(vbErrMiembro, pruebas::NumeroDeError([&] {
              // The window's own BorderStyle follows the same rule as the design-only properties
              // of the controls.
              f.Invocar("BorderStyle", Invocacion::Let, sin, Variant(int16_t{0}));
            }));
}

TEST(Disenar, MenuElementsStandUnderTheMenuTheTableNames) {
  FormMenus f;
  // clang-format off
  Disenar(f, {
      {"Menu", "mnuArchivo", -1, kSinMover, 0, 0, 0, nullptr, "&Archivo"},
      {"Menu", "mnuOpcion", 0, kSinMover, 0, 0, 0, "mnuArchivo", "A & B",
       {{"SinTeclaAcceso", true}}},
      {"Menu", "mnuOpcion", 1, kSinMover, 0, 0, 0, "mnuArchivo", "&Salir"},
  });
  // clang-format on
  EXPECT_EQ(nullptr, f.mnuArchivo->MenuPadre());
  // Asserted and not just expected, because the next line indexes the list.
  ASSERT_EQ(2u, f.mnuArchivo->Elementos().size());
  EXPECT_EQ(&f.mnuOpcion(0), f.mnuArchivo->Elementos()[0]);
  EXPECT_EQ(&*f.mnuArchivo, f.mnuOpcion(1).MenuPadre());
  // Only the first option's row carries this property, so it must not spread to the other element
  // of the array.
  EXPECT_TRUE(f.mnuOpcion(0).SinTeclaAcceso());
  EXPECT_FALSE(f.mnuOpcion(1).SinTeclaAcceso());
  EXPECT_EQ("&Salir", f.mnuOpcion(1).Caption());

  // The failing layouts get a form of their own, apart from the menus already arranged on f.
  FormMenus g;
  pruebas::EsperarError(
      [&] {
        Disenar(g, {{"Menu", "mnuArchivo", -1, kSinMover, 0, 0, 0, "fra"}});
      },
      vbErrTipos, "El menú mnuArchivo no puede estar en fra", "Disenar");
  // A menu can't stand under itself. The container is of the right kind here, so the error is
  // about the value and not the type.
  pruebas::EsperarError(
      [&] {
        Disenar(g, {{"Menu", "mnuArchivo", -1, kSinMover, 0, 0, 0, "mnuArchivo"}});
      },
      vbErrValorPropiedad);
}

// Each case lays out a table with a single fault. The expected source is "Disenar" when the kind
// or the container text is wrong, the property's name when the control or window doesn't have that
// property, and the control's name for a bad value or a missing element.
TEST(Disenar, AFaultInTheTableRaisesNamingIt) {
  struct Caso {
    const char* que;
    std::function<void(FormTabla&)> disenar;
    int32_t numero;
    std::string descripcion;
    std::optional<std::string> origen;
  } casos[] = {
      {"kind mismatch",
       [](FormTabla& f) {
         // Cmd(0) exists but is a button, so the row fails on the kind it states.
         Disenar(f, {{"Label", "Cmd", 0, 0, 0, 10, 10}});
       },
       vbErrTipos, "El control Cmd(0) es CommandButton, no Label", "Disenar"},
      {"unknown property",
       // clang-format off
       [](FormTabla& f) { Disenar(f, {{"ComboBox", "cbo", -1, 0, 0, 10, 10, nullptr, nullptr,
                                       {{"Stlye", 2}}}}); },
       // clang-format on
       vbErrMiembro, "", "Stlye"},
      {"property of another kind",
       // clang-format off
       [](FormTabla& f) { Disenar(f, {{"Label", "Lbl", 0, 0, 0, 10, 10, nullptr, nullptr,
                                       {{"MultiLine", true}}}}); },
       // clang-format on
       vbErrMiembro, "", "MultiLine"},
      {"caption of a kind without one",
       [](FormTabla& f) {
         // A text box has no Caption, so any non-null caption in its row fails just as an unknown
         // property would.
         Disenar(f, {{"TextBox", "txtNotas", -1, 0, 0, 10, 10, nullptr, "x"}});
       },
       vbErrMiembro, "", "Caption"},
      {"unknown window property",
       [](FormTabla& f) {
         // Uses the form of the call that takes a window entry, with no control rows. The property
         // name must stay misspelt, as "Stlye" must above, or the case would raise nothing.
         Disenar(f, {0, 0, 10, 10, nullptr, {{"MaxButon", false}}}, {});
       },
       vbErrMiembro, "", "MaxButon"},
      {"bad value",
       // clang-format off
       [](FormTabla& f) { Disenar(f, {{"TextBox", "txtNotas", -1, 0, 0, 10, 10, nullptr, nullptr,
                                       {{"ScrollBars", 7}}}}); },
       // clang-format on
       vbErrValorPropiedad, "", "txtNotas"},
      {"element the array lacks",
       [](FormTabla& f) {
         // Lbl has only elements 0 and 1.
         Disenar(f, {{"Label", "Lbl", 5, 0, 0, 10, 10}});
       },
       vbErrElementoMatriz, "", "Lbl"},
      {"container text of another shape",
       [](FormTabla& f) {
         // The text in brackets must be an index; "x" can't be one, although Fra itself exists.
         Disenar(f, {{"Label", "Lbl", 0, 0, 0, 10, 10, "Fra(x)"}});
       },
       vbErrTipos, "El contenedor Fra(x) no es válido", "Disenar"},
      {"control the form lacks",
       [](FormTabla& f) {
         Disenar(f, {{"Label", "lblNada", -1, 0, 0, 10, 10}});
       },
       730, "", std::nullopt},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    // A new form for each case, so nothing that a failed layout had already applied can reach the
    // next one.
    FormTabla f;
    pruebas::EsperarError([&] { c.disenar(f); }, c.numero, c.descripcion, c.origen);
  }
}

}  // namespace
}  // namespace plataforma::formas
