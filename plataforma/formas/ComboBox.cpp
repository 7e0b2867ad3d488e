/*
 * Keeps the combo box's entries, selected index and text in its own fields and redraws the Qt
 * widget from them. Picks and edits made in the widget come back to the same fields through
 * connected slots, and mostrando_ tells them from the signals of a redraw. Selecting by mouse,
 * arrow key, letter or code goes through ListIndex, which raises its events once the state is
 * complete. Access by member name ends in the same methods.
 */
#include "plataforma/formas/ComboBox.h"

#include <QComboBox>
#include <QLineEdit>

#include "plataforma/Cadenas.h"
#include "plataforma/Conversiones.h"
#include "plataforma/ErrorVB.h"
#include "plataforma/formas/Constantes.h"
#include "plataforma/formas/Matriz.h"
#include "plataforma/formas/interno/DeDiseno.h"
#include "plataforma/formas/interno/MiembrosLista.h"
#include "plataforma/formas/interno/Vista.h"

namespace plataforma::formas {

ComboBox::ComboBox(MatrizBase& matriz, int16_t indice)
    : Control(matriz, indice, std::make_unique<interno::Vista>(new QComboBox())) {
  auto* c = static_cast<QComboBox*>(vista().widget.data());
  c->setEditable(true);
  QObject::connect(c, qOverload<int>(&QComboBox::activated), c, [this](int i) {
    if (!mostrando_) ListIndex(i);
  });
  Mostrar();
}

void ComboBox::Mostrar() {
  auto* c = static_cast<QComboBox*>(vista().widget.data());
  if (c == nullptr) return;
  // Clearing and refilling the widget makes it emit signals too. Without the flag the editor's
  // slot would take these passing texts for typing, overwrite texto_ and raise Change.
  mostrando_ = true;
  c->setEditable(estilo_ == 0);
  // setEditable can give the widget a new editor, for instance when the style goes from 2 to 0, so
  // the connections are checked on each redraw.
  VigilarEditor();
  c->clear();
  for (const Entrada& e : lista_) c->addItem(interno::QTexto(e.texto));
  c->setCurrentIndex(indiceLista_);
  // Comes after setCurrentIndex, which changes the editor's text: a typed text that matches no
  // entry would otherwise vanish from view.
  if (estilo_ == 0 && c->lineEdit() != nullptr) c->lineEdit()->setText(interno::QTexto(texto_));
  mostrando_ = false;
}

// The editor of an editable combo box: its edits become the text, and
// what is pasted or dropped on it goes the runtime's way.
void ComboBox::VigilarEditor() {
  auto* c = static_cast<QComboBox*>(vista().widget.data());
  QLineEdit* editor = c->lineEdit();
  if (editor == nullptr || editor->property("vigilado").toBool()) return;
  // Marks the editor as connected, since each redraw calls this method and the same editor must
  // not be connected again.
  editor->setProperty("vigilado", true);
  QObject::connect(editor, &QLineEdit::textChanged, editor, [this](const QString& t) {
    if (mostrando_ || interno::Texto(t) == texto_) return;
    texto_ = interno::Texto(t);
    eventos().Change(IndiceEvento());
  });
  interno::Vigilar(editor, *this);
}

void ComboBox::Style(int16_t estilo) {
  if (estilo != 0 && estilo != 2) Raise(vbErrValorPropiedad, Name());
  estilo_ = estilo;
  Mostrar();
}

void ComboBox::Posicion(int32_t posicion, bool paraAnadir) const {
  // With 3 entries, 0 to 3 are places to insert at, but only 0 to 2 name an entry.
  const int32_t limite = ListCount() + (paraAnadir ? 1 : 0);
  if (posicion < 0 || posicion >= limite) Raise(vbErrValorPropiedad, Name());
}

void ComboBox::AddItem(const std::string& texto, int32_t posicion) {
  if (posicion == -1) posicion = ListCount();
  Posicion(posicion, true);
  lista_.insert(lista_.begin() + posicion, Entrada{texto, 0});
  // The selection stays with its entry: inserting at 1 while 1 is selected moves the index to 2,
  // without a Click.
  if (indiceLista_ >= posicion) ++indiceLista_;
  Mostrar();
}

void ComboBox::RemoveItem(int32_t posicion) {
  Posicion(posicion, false);
  lista_.erase(lista_.begin() + posicion);
  if (indiceLista_ == posicion) {
    indiceLista_ = -1;
    // Losing the selected entry empties the text of a drop-down list, while an editable box keeps
    // its text.
    if (estilo_ == 2) texto_.clear();
  } else if (indiceLista_ > posicion) {
    --indiceLista_;
  }
  Mostrar();
}

void ComboBox::Clear() {
  lista_.clear();
  indiceLista_ = -1;
  texto_.clear();
  Mostrar();
}

void ComboBox::ListIndex(int32_t indice) {
  if (indice < -1 || indice >= ListCount()) Raise(vbErrValorPropiedad, Name());
  // Click depends on the index, Change on the text. Selecting the current entry again after its
  // text was edited restores that text and raises Change alone. An index of -1 deselects and
  // empties the text.
  const bool cambia = indice != indiceLista_;
  indiceLista_ = indice;
  const std::string anterior = texto_;
  texto_ = indice >= 0 ? lista_[static_cast<size_t>(indice)].texto : std::string();
  Mostrar();
  if (cambia) eventos().Click(IndiceEvento());
  if (estilo_ == 0 && texto_ != anterior) eventos().Change(IndiceEvento());
}

std::string ComboBox::List(int32_t posicion) const {
  // Unlike the other members that take a position, this read gives an empty text outside the list
  // instead of an error.
  if (posicion < 0 || posicion >= ListCount()) return "";
  return lista_[static_cast<size_t>(posicion)].texto;
}

void ComboBox::List(int32_t posicion, const std::string& texto) {
  Posicion(posicion, false);
  lista_[static_cast<size_t>(posicion)].texto = texto;
  Mostrar();
}

int32_t ComboBox::ItemData(int32_t posicion) const {
  Posicion(posicion, false);
  return lista_[static_cast<size_t>(posicion)].dato;
}

void ComboBox::ItemData(int32_t posicion, int32_t dato) {
  Posicion(posicion, false);
  lista_[static_cast<size_t>(posicion)].dato = dato;
}

std::string ComboBox::Text() const { return texto_; }

void ComboBox::Text(const std::string& texto) {
  if (estilo_ == 2) {
    // A drop-down list takes only a text of its list: it selects that entry.
    for (size_t i = 0; i < lista_.size(); ++i) {
      // The first entry equal without regard to case wins, and ListIndex then stores that entry's
      // own spelling.
      if (IgualesSinCaso(lista_[i].texto, texto)) {
        ListIndex(static_cast<int32_t>(i));
        return;
      }
    }
    Raise(383, Name(), "La propiedad Text es de sólo lectura");
  }
  const bool cambia = texto != texto_;
  texto_ = texto;
  Mostrar();
  if (cambia) eventos().Change(IndiceEvento());
}

bool ComboBox::AccionTecla(int16_t codigo, int16_t /*shift*/) {
  if (codigo == vbKeyDown && indiceLista_ + 1 < ListCount()) ListIndex(indiceLista_ + 1);
  if (codigo == vbKeyUp && indiceLista_ > 0) ListIndex(indiceLista_ - 1);
  // The other keys of an editable one are its editor's.
  return estilo_ != 0 || codigo == vbKeyDown || codigo == vbKeyUp;
}

void ComboBox::AccionCaracter(int16_t ascii) {
  if (estilo_ == 2) {
    // A drop-down list moves to the next entry that starts with the letter.
    const std::string letra = Chr(ascii);
    for (int32_t paso = 1; paso <= ListCount(); ++paso) {
      // Starts after the selection and wraps round: with 4 entries and 2 selected it tries 3, 0,
      // 1, 2. With nothing selected, -1, it begins at 0. An empty list skips the loop, so the
      // remainder never divides by zero.
      const int32_t i = (indiceLista_ + paso) % ListCount();
      if (IgualesSinCaso(plataforma::Left(lista_[static_cast<size_t>(i)].texto, 1), letra)) {
        ListIndex(i);
        return;
      }
    }
    return;
  }
  // Changes made through the editor set off its textChanged slot, which updates texto_ and raises
  // Change, so neither is done here.
  QLineEdit* editor = static_cast<QComboBox*>(vista().widget.data())->lineEdit();
  if (editor == nullptr) return;
  if (ascii == vbKeyBack) {
    editor->backspace();
  } else if (ascii >= 32) {
    editor->insert(interno::QTexto(Chr(ascii)));
  }
}

Variant ComboBox::Invocar(std::string_view miembro, Invocacion tipo, Argumentos& args,
                          const Variant& valor) {
  static const TablaMiembros<ComboBox> tabla = [] {
    TablaMiembros<ComboBox> t;
    // Style is registered without a setter, so this table only reads it; AsignarDiseno is the way
    // to write it by name.
    t.Propiedad("Style", [](ComboBox& c, Argumentos&) { return Variant(c.Style()); })
        .Propiedad("ListCount", [](ComboBox& c, Argumentos&) { return Variant(c.ListCount()); })
        .Propiedad(
            "ListIndex", [](ComboBox& c, Argumentos&) { return Variant(c.ListIndex()); },
            [](ComboBox& c, Argumentos&, const Variant& v) { c.ListIndex(CLng(v)); })
        .Propiedad(
            "Text", [](ComboBox& c, Argumentos&) { return Variant(c.Text()); },
            [](ComboBox& c, Argumentos&, const Variant& v) { c.Text(CStr(v)); })
        .Propiedad(
            "List", [](ComboBox& c, Argumentos& a) { return Variant(c.List(ArgumentoLong(a, 0))); },
            [](ComboBox& c, Argumentos& a, const Variant& v) {
              c.List(ArgumentoLong(a, 0), CStr(v));
            })
        .Propiedad(
            "ItemData",
            [](ComboBox& c, Argumentos& a) { return Variant(c.ItemData(ArgumentoLong(a, 0))); },
            [](ComboBox& c, Argumentos& a, const Variant& v) {
              c.ItemData(ArgumentoLong(a, 0), CLng(v));
            });
    interno::MetodosDeLista(t);
    return t;
  }();
  Variant r;
  if (tabla.Invocar(*this, miembro, tipo, args, valor, r)) return r;
  return Control::Invocar(miembro, tipo, args, valor);
}

bool ComboBox::AsignarDiseno(std::string_view propiedad, const Variant& valor) {
  static constexpr interno::DeDiseno<ComboBox> kDeDiseno[] = {
      {"Style", [](ComboBox& c, const Variant& v) { c.Style(CInt(v)); }},
  };
  return interno::AsignarDeDiseno(*this, kDeDiseno, propiedad, valor);
}

}  // namespace plataforma::formas
