#pragma once

#include <QWidget>

namespace plataforma::formas {
class Form;
}

namespace plataforma::formas::interno {

// The client area of a form, where its controls stand.
QWidget* VentanaDe(const Form& form);

}  // namespace plataforma::formas::interno
