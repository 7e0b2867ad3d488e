#pragma once

#include <QStyle>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace plataforma::formas::interno {

// A check box or option button (`Boton`, drawn as `control` with its text in
// `contenido`) whose caption wraps onto the lines that its height leaves
// room for, as the system's do; the whole box takes the click.
template <class Boton, QStyle::ControlElement control, QStyle::SubElement contenido>
class BotonAjustado : public Boton {
 protected:
  void paintEvent(QPaintEvent*) override {
    QStylePainter p(this);
    QStyleOptionButton opcion;
    this->initStyleOption(&opcion);
    const QString texto = opcion.text;
    opcion.text.clear();
    p.drawControl(control, opcion);
    const QRect caja = this->style()->subElementRect(contenido, &opcion, this);
    p.setPen(this->palette().color(this->isEnabled() ? QPalette::Active : QPalette::Disabled,
                                   QPalette::WindowText));
    p.drawText(caja, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap | Qt::TextShowMnemonic,
               texto);
  }
  bool hitButton(const QPoint& punto) const override { return this->rect().contains(punto); }
};

}  // namespace plataforma::formas::interno
