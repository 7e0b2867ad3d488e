#pragma once

#include <QWidget>

namespace plataforma::formas {
class Form;
}

namespace plataforma::formas::interno {

// The window of a form.
QWidget* VentanaDe(const Form& form);
// The client area of a form, where its controls stand: the window below its
// menu bar.
QWidget* ClienteDe(const Form& form);

}  // namespace plataforma::formas::interno
