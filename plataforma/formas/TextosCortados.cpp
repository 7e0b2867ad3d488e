/*
 * Finds the texts that a form's visible controls cannot show whole. TextosCortados loads the form,
 * lets Qt finish its pending work and passes each control's widget to Cortados, which picks by
 * widget type the room the text has and how it is laid out. Cabe then measures the text against
 * that room; tree rows are measured cell by cell instead. A widget of another type yields nothing.
 */
#include "plataforma/formas/TextosCortados.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTreeWidget>

#include "plataforma/formas/Control.h"
#include "plataforma/formas/interno/Ventana.h"
#include "plataforma/formas/interno/Vista.h"

namespace plataforma::formas {

namespace {

// Whether `texto`, laid out with `banderas` in the widget's font, fits in
// `caja`.
bool Cabe(const QWidget& w, const QRect& caja, const QString& texto, int banderas) {
  if (texto.isEmpty()) return true;
  const QFontMetrics m(w.font());
  // The height is in effect unlimited, so wrapped text grows downwards and is then compared with
  // the real height. The width is checked too, since one word longer than a line does not wrap.
  const QRect r = m.boundingRect(QRect(0, 0, caja.width(), 100000), banderas, texto);
  return r.width() <= caja.width() && r.height() <= caja.height();
}

QRect Contenido(const QAbstractButton& b, QStyle::SubElement elemento) {
  QStyleOptionButton opcion;
  opcion.initFrom(&b);
  opcion.text = b.text();
  opcion.icon = b.icon();
  opcion.iconSize = b.iconSize();
  return b.style()->subElementRect(elemento, &opcion, &b);
}

// The texts of a widget that do not fit, in the order it shows them.
std::vector<QString> Cortados(const QWidget& w) {
  const int mnemonico = Qt::TextShowMnemonic;
  if (const auto* l = qobject_cast<const QLabel*>(&w)) {
    const int banderas = static_cast<int>(l->alignment()) | (l->wordWrap() ? Qt::TextWordWrap : 0);
    if (!Cabe(*l, l->contentsRect(), l->text(), banderas)) return {l->text()};
    return {};
  }
  if (const auto* c = qobject_cast<const QCheckBox*>(&w)) {
    // The system's check boxes and option buttons wrap their caption.
    const QRect caja = Contenido(*c, QStyle::SE_CheckBoxContents);
    if (!Cabe(*c, caja, c->text(), Qt::TextWordWrap | mnemonico)) return {c->text()};
    return {};
  }
  if (const auto* o = qobject_cast<const QRadioButton*>(&w)) {
    const QRect caja = Contenido(*o, QStyle::SE_RadioButtonContents);
    if (!Cabe(*o, caja, o->text(), Qt::TextWordWrap | mnemonico)) return {o->text()};
    return {};
  }
  if (const auto* b = qobject_cast<const QPushButton*>(&w)) {
    if (!b->icon().isNull()) return {};
    if (!Cabe(*b, Contenido(*b, QStyle::SE_PushButtonContents), b->text(), mnemonico))
      return {b->text()};
    return {};
  }
  if (const auto* g = qobject_cast<const QGroupBox*>(&w)) {
    // The title stands on the top border, a few pixels in from each side.
    const QRect caja(0, 0, g->width() - 16, g->height());
    if (!Cabe(*g, caja, g->title(), mnemonico)) return {g->title()};
    return {};
  }
  std::vector<QString> r;
  if (const auto* t = qobject_cast<const QTreeWidget*>(&w)) {
    // Brings the layout up to date, because visualRect below reads it.
    const_cast<QTreeWidget*>(t)->doItemsLayout();
    const QWidget* vista = t->viewport();
    const bool sinBarra = !t->verticalScrollBar()->isVisible();
    const QFontMetrics m(t->font());
    for (QTreeWidgetItemIterator it(const_cast<QTreeWidget*>(t)); *it != nullptr; ++it) {
      const QTreeWidgetItem* item = *it;
      if (item->isHidden()) continue;
      bool cortado = false;
      for (int c = 0; c < t->columnCount() && !cortado; ++c) {
        if (t->isColumnHidden(c)) continue;
        const QRect celda = t->visualRect(t->indexFromItem(item, c));
        const int icono = item->icon(c).isNull() ? 0 : t->iconSize().width() + 4;
        // A text of 50 pixels with a 16-pixel icon needs 50 + 20 + 6 = 76. right() is the last
        // pixel inside, so a cell from 0 to 74 ends at 75; one pixel of excess is allowed, so 76
        // fits and 77 is cut.
        const int ancho = m.horizontalAdvance(item->text(c)) + icono + 6;
        // The last column, or any column under a hidden header, also ends at the viewport's edge.
        const int derecha = c == t->columnCount() - 1 || t->header()->isHidden()
                                ? std::min(celda.right() + 1, vista->width())
                                : celda.right() + 1;
        cortado = celda.left() + ancho > derecha + 1 ||
                  (sinBarra && celda.bottom() + 1 > vista->height());
      }
      // A row is reported once, by its first column's text, whichever column is cut.
      if (cortado) r.push_back(item->text(0));
    }
  }
  return r;
}

std::string NombreDe(const Control& c) {
  return c.EsElementoMatriz() ? c.Name() + "(" + std::to_string(c.Index()) + ")" : c.Name();
}

}  // namespace

std::vector<TextoCortado> TextosCortados(Form& form) {
  form.Load();
  QWidget* ventana = interno::VentanaDe(form);
  // Pending events and the style's polish can change sizes and fonts, so both come before
  // measuring.
  QCoreApplication::sendPostedEvents();
  ventana->ensurePolished();
  std::vector<TextoCortado> cortados;
  for (Control* c : form.Controls()) {
    const QWidget* w = c->vista().widget;
    // isVisibleTo asks whether the control would show along with its window, so a window not on
    // screen does not rule it out.
    if (w == nullptr || !w->isVisibleTo(ventana)) continue;
    for (const QString& texto : Cortados(*w))
      cortados.push_back({NombreDe(*c), interno::Texto(texto)});
  }
  return cortados;
}

}  // namespace plataforma::formas
