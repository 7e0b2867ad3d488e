/*
 * Places a form inside a control: the form's window becomes a child of the control's widget,
 * follows its size and holds the children. Characters, keys and focus that reach the control are
 * passed to the form, which works on its active child.
 */
#include "plataforma/formas/UserControl.h"

#include "plataforma/formas/Matriz.h"
#include "plataforma/formas/interno/Ventana.h"
#include "plataforma/formas/interno/Vista.h"

namespace plataforma::formas {

UserControl::UserControl(MatrizBase& matriz, int16_t indice, std::string tipo)
    : Control(matriz, indice, std::make_unique<interno::Vista>(new QWidget())),
      tipo_(std::move(tipo)),
      superficie_(std::make_shared<Form>(matriz.Name())) {
  superficie_->anfitrion_ = this;
  QWidget* ventana = interno::VentanaDe(*superficie_);
  ventana->setParent(vista().widget);
  ventana->setWindowFlags(Qt::Widget);
  superficie_->BorderStyle(vbSizable);
  Redimensionado();
  // setParent and setWindowFlags hide the window, so it is shown again at the end.
  ventana->show();
}

UserControl::~UserControl() = default;

void UserControl::Redimensionado() {
  if (superficie_) superficie_->Move(0, 0, Width(), Height());
}

void UserControl::AccionCaracter(int16_t ascii) {
  superficie_->ProcesarCaracter(superficie_->ActiveControl(), ascii);
}

bool UserControl::AccionTecla(int16_t codigo, int16_t shift) {
  return superficie_->ProcesarTecla(superficie_->ActiveControl(), codigo, shift) !=
         DestinoTecla::Editor;
}

bool UserControl::EntraTexto() const { return superficie_->EntraTexto(); }

bool UserControl::TomaSaltos() const {
  const Control* c = superficie_->ActiveControl();
  return c != nullptr && c->TomaSaltos();
}

void UserControl::AlRecibirFoco() {
  // A child that is already active keeps the focus.
  if (superficie_->ActiveControl() == nullptr) superficie_->FocoInicial();
}

void UserControl::AlPerderFoco() { superficie_->MoverFoco(nullptr); }

}  // namespace plataforma::formas
