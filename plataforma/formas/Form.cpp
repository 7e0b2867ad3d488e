/*
 * Runs a form on top of a Qt window: geometry in twips, loading and unloading, modal and modeless
 * display, focus, keys, menus and access to members by name. Load raises Form_Load,
 * ColocarAlMostrar prepares the window for its first display, and Activar passes the activation
 * from form to form. Closing by code or by the close box ends in Descargar, whose handlers may
 * refuse. Forms share one global state with the handle map, the active form, the modal stack and
 * the test drivers. Event handlers run in the middle of these paths and may hide, unload or
 * refocus, so the state is checked again after them.
 */
#include "plataforma/formas/Form.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QEventLoop>
#include <QFont>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPainter>
#include <QPalette>
#include <QScreen>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>
#include <map>

#include "plataforma/Atrapar.h"
#include "plataforma/Cadenas.h"
#include "plataforma/Conversiones.h"
#include "plataforma/ErrorVB.h"
#include "plataforma/formas/CommandButton.h"
#include "plataforma/formas/Control.h"
#include "plataforma/formas/Matriz.h"
#include "plataforma/formas/Menu.h"
#include "plataforma/formas/Picture.h"
#include "plataforma/formas/interno/DeDiseno.h"
#include "plataforma/formas/interno/Global.h"
#include "plataforma/formas/interno/Menus.h"
#include "plataforma/formas/interno/Teclas.h"
#include "plataforma/formas/interno/Ventana.h"
#include "plataforma/formas/interno/Vista.h"
#include "plataforma/impresora/AplicacionQt.h"

namespace plataforma::formas {

using interno::APixeles;
using interno::ATwips;

namespace {

// The window of a form: the close box and the user's resizing and moving go
// to the form's own paths.
class VentanaForm : public QWidget {
 public:
  explicit VentanaForm(Form& form) : form_(form) {}
  bool cerrandoPorCodigo = false;

 protected:
  void closeEvent(QCloseEvent* e) override {
    // Ignoring the event keeps Qt from hiding the window by itself; Descargar hides it once the
    // form's handlers have agreed.
    e->ignore();
    form_.CerrarConAspa();
  }
  // Keys of the window itself; those a control's widget left unused come
  // here too, and are not the window's.
  void keyPressEvent(QKeyEvent* e) override {
    if (form_.ActiveControl() == nullptr && interno::TeclaDeVentana(form_, e)) return;
    QWidget::keyPressEvent(e);
  }
  // Tab follows the runtime's tab order, never Qt's.
  bool focusNextPrevChild(bool) override { return false; }

 private:
  Form& form_;
};

// The font the windows were laid out in: a sans serif of 11 pixels a
// character (8.25 points), the original platform's default, whose lines are
// 13 pixels apart. The controls take it from their form.
QFont FuentePorDefecto() {
  QFont f(QStringLiteral("Liberation Sans"));
  f.setPointSizeF(8.25);
  return f;
}

}  // namespace

// The Qt side of a form. Position and size are kept here in twips and only converted on their way
// to the window, so reading Width gives back the number assigned and not one rounded through
// pixels.
struct Form::Impl {
  // Becomes null if Qt destroys the window first, which Visible and the destructor rely on.
  QPointer<QWidget> ventana;
  // Where the controls stand: the window below its menu bar.
  QWidget* cliente = nullptr;
  // Null until the form has its first main menu; ConstruirBarra creates it.
  QMenuBar* barra = nullptr;
  bool barraPendiente = false;
  // Points to a local variable of MostrarModal, so it must be null again before that function
  // leaves the block holding the loop.
  QEventLoop* bucle = nullptr;
  std::string caption;
  int32_t left = 0;
  int32_t top = 0;
  int32_t width = 4800;
  int32_t height = 3600;
  int32_t handle = 0;
  // True once ColocarAlMostrar has run; Load and MostrarModal clear it so that flags and position
  // are worked out again.
  bool colocado = false;
  // True once the first activation after a Load has given the initial focus.
  bool activado = false;
  bool encima = false;
  bool enabled = true;
};

namespace interno {

QWidget* VentanaDe(const Form& form) { return form.impl().ventana; }
QWidget* ClienteDe(const Form& form) { return form.impl().cliente; }

// The static lives inside the function, so it is built at the first call, whichever code asks for
// it first.
EstadoGlobal& Global() {
  static EstadoGlobal estado;
  return estado;
}

}  // namespace interno

// Leaves a window that is hidden and a form that is not loaded: Form_Load waits for Load. The form
// can be found by its handle from here on.
Form::Form(std::string nombre) : nombre_(std::move(nombre)), impl_(std::make_unique<Impl>()) {
  // Qt ends the program if a widget is created before the application object exists.
  qt::AsegurarAplicacion();
  impl_->ventana = new VentanaForm(*this);
  impl_->ventana->setWindowTitle(QString());
  impl_->ventana->setFont(FuentePorDefecto());
  auto* disposicion = new QVBoxLayout(impl_->ventana);
  disposicion->setContentsMargins(0, 0, 0, 0);
  disposicion->setSpacing(0);
  // Without this the layout would impose its own minimum size on the window, and a small Width or
  // Height would not hold.
  disposicion->setSizeConstraint(QLayout::SetNoConstraint);
  impl_->cliente = new QWidget(impl_->ventana);
  disposicion->addWidget(impl_->cliente);
  impl_->handle = ++interno::Global().ultimoHandle;
  interno::Global().formas[impl_->handle] = this;
  impl_->ventana->resize(APixeles(impl_->width), APixeles(impl_->height));
}

// Takes the raw pointers to this form out of the global state before the window goes, so that
// later activations and modal displays do not reach a dead form.
Form::~Form() {
  auto& g = interno::Global();
  g.formas.erase(impl_->handle);
  if (g.activa == this) g.activa = nullptr;
  g.pilaModal.erase(std::remove(g.pilaModal.begin(), g.pilaModal.end(), this), g.pilaModal.end());
  TerminarBucle();
  // Child widgets, menu bar and layout go with the window. If Qt has already destroyed it the
  // pointer is null, and deleting null does nothing.
  delete impl_->ventana.data();
}

// The result points to `objeto` but shares the ownership of the form, so holding a control keeps
// its whole form alive. The form must itself be held by a shared_ptr: otherwise the result points
// to the object and owns nothing.
std::shared_ptr<Objeto> Form::Referencia(Objeto* objeto) {
  return std::shared_ptr<Objeto>(weak_from_this().lock(), objeto);
}

void Form::RegistrarMatriz(MatrizBase& matriz) { matrices_.push_back(&matriz); }

// The same control enters two lists: controles_ serves Controls and its indexes, ordenTab_ the
// movement of the focus. Both start in order of creation.
void Form::RegistrarControl(Control& control) {
  controles_.push_back(&control);
  ordenTab_.push_back(&control);
}

void Form::QuitarControl(Control& control) {
  controles_.erase(std::remove(controles_.begin(), controles_.end(), &control), controles_.end());
  ordenTab_.erase(std::remove(ordenTab_.begin(), ordenTab_.end(), &control), ordenTab_.end());
}

std::string Form::Caption() const { return impl_->caption; }

void Form::Caption(const std::string& titulo) {
  impl_->caption = titulo;
  impl_->ventana->setWindowTitle(interno::QTexto(titulo));
}

int32_t Form::Left() const { return impl_->left; }
// Each of the four setters calls Move with the other three values as they stand, so the size
// check, the window's limits and Form_Resize are handled in one place.
void Form::Left(int32_t twips) { Move(twips, impl_->top, impl_->width, impl_->height); }
int32_t Form::Top() const { return impl_->top; }
void Form::Top(int32_t twips) { Move(impl_->left, twips, impl_->width, impl_->height); }
int32_t Form::Width() const { return impl_->width; }
void Form::Width(int32_t twips) { Move(impl_->left, impl_->top, twips, impl_->height); }
int32_t Form::Height() const { return impl_->height; }
void Form::Height(int32_t twips) { Move(impl_->left, impl_->top, impl_->width, twips); }

// The height left below the menu bar, in twips and never negative.
int32_t Form::ScaleHeight() const {
  const QMenuBar* b = impl_->barra;
  // isHidden tells whether the bar itself was put away; isVisible would also be false while the
  // window is not yet on screen.
  const int barra = b != nullptr && !b->isHidden() ? b->sizeHint().height() : 0;
  return std::max(0, impl_->height - ATwips(barra));
}

// A negative size raises before anything is stored, so a failed Move changes nothing. Negative
// positions are allowed and place the window partly off the screen.
void Form::Move(int32_t left, int32_t top, int32_t width, int32_t height) {
  if (width < 0 || height < 0) Raise(vbErrValorPropiedad, nombre_);
  // Compared before the fields are overwritten. On a new form Height 3600 is no change of size,
  // while Height 4000 is.
  const bool otroTamano = width != impl_->width || height != impl_->height;
  impl_->left = left;
  impl_->top = top;
  impl_->width = width;
  impl_->height = height;
  QWidget* v = impl_->ventana;
  v->move(APixeles(left), APixeles(top));
  if (borde_ == vbSizable) {
    // A fixed size left by another border style would still limit the window, so the limits are
    // lifted before resizing.
    v->setMinimumSize(0, 0);
    v->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    v->resize(APixeles(width), APixeles(height));
  } else {
    // Equal minimum and maximum keep the user from resizing a form whose border is not sizable.
    v->setFixedSize(APixeles(width), APixeles(height));
  }
  // Changes made while Form_Load runs raise nothing here; ColocarAlMostrar raises Form_Resize once
  // for the first display.
  if (otroTamano && cargado_ && !cargando_) Form_Resize();
}

namespace {

// Chooses the window type first and its decorations after. Staying out of the taskbar wins over
// modal, so a modal form with enBarra false is a Tool and not a Dialog. The minimize and maximize
// buttons need the control box: with caja false, min and max have no effect, and without a border
// all three are ignored.
Qt::WindowFlags Banderas(int16_t borde, bool caja, bool min, bool max, bool modal, bool encima,
                         bool enBarra) {
  Qt::WindowFlags f = !enBarra ? Qt::Tool : modal ? Qt::Dialog : Qt::Window;
  if (borde == vbBSNone) {
    f |= Qt::FramelessWindowHint;
  } else {
    // CustomizeWindowHint turns off Qt's default title bar buttons, so only those added below
    // appear.
    f |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (caja) {
      f |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
      if (min) f |= Qt::WindowMinimizeButtonHint;
      if (max) f |= Qt::WindowMaximizeButtonHint;
    }
  }
  if (encima) f |= Qt::WindowStaysOnTopHint;
  return f;
}

}  // namespace

void Form::BorderStyle(int16_t estilo) {
  if (estilo < 0 || estilo > 5) Raise(vbErrValorPropiedad, nombre_);
  borde_ = estilo;
  // The numbers do not change, so no Form_Resize comes from this; the call makes the window fixed
  // or resizable according to the new style.
  Move(impl_->left, impl_->top, impl_->width, impl_->height);
}
// These three only store the value. Banderas reads it when ColocarAlMostrar sets the flags, so a
// change shows at the next placement.
void Form::ControlBox(bool b) { cajaControl_ = b; }
void Form::MinButton(bool b) { botonMin_ = b; }
void Form::MaxButton(bool b) { botonMax_ = b; }

// The window's palette is where the color is kept; there is no copy in Impl.
int32_t Form::BackColor() const {
  return interno::ColorVB(impl_->ventana->palette().color(QPalette::Window));
}

void Form::BackColor(int32_t color) {
  QPalette p = impl_->ventana->palette();
  p.setColor(QPalette::Window, interno::ColorQt(color));
  impl_->ventana->setPalette(p);
  impl_->ventana->setAutoFillBackground(true);
}

void Form::StartUpPosition(int16_t posicion) {
  if (posicion < 0 || posicion > 3) Raise(vbErrValorPropiedad, nombre_);
  posicionInicial_ = posicion;
}

// A null picture removes the icon. The picture is also kept because GuardarImagen draws it in its
// title bar.
void Form::Icon(std::shared_ptr<Picture> icono) {
  icono_ = std::move(icono);
  impl_->ventana->setWindowIcon(icono_ ? QIcon(icono_->pixeles().pixmap) : QIcon());
}

bool Form::Enabled() const { return impl_->enabled; }
void Form::Enabled(bool b) {
  impl_->enabled = b;
  impl_->ventana->setEnabled(b);
}

// Asks the window itself and does not load the form, so a form never shown answers false.
bool Form::Visible() const { return impl_->ventana && impl_->ventana->isVisible(); }

void Form::MousePointer(int16_t puntero) {
  // Accepts 0 to 15 and vbCustom. Only the hourglass changes the Qt cursor; the other values are
  // stored and give the default one.
  if (puntero < 0 || (puntero > 15 && puntero != vbCustom)) Raise(vbErrValorPropiedad, nombre_);
  puntero_ = puntero;
  if (puntero == vbHourglass) {
    impl_->ventana->setCursor(Qt::WaitCursor);
  } else {
    impl_->ventana->unsetCursor();
  }
}

// The number is the form's own, from the global counter, and DeHandle turns it back into the form.
// It is not the window system's handle.
int32_t Form::hWnd() {
  Load();
  return impl_->handle;
}

void Form::SiempreEncima() {
  // Kept because ColocarAlMostrar builds the flags from nothing and would otherwise lose this one.
  impl_->encima = true;
  // Changing a window flag hides the window in Qt, so its visibility is read before and restored
  // after.
  const bool visible = Visible();
  impl_->ventana->setWindowFlag(Qt::WindowStaysOnTopHint, true);
  if (visible) impl_->ventana->show();
}

// Null for a number never given out and for a form already destroyed.
Form* Form::DeHandle(int32_t handle) {
  auto& formas = interno::Global().formas;
  auto it = formas.find(handle);
  return it == formas.end() ? nullptr : it->second;
}

// Does nothing on a loaded form. Form_Load may unload the form again, so a caller that needs it
// loaded must look at cargado_ afterwards, as Show does.
void Form::Load() {
  // cargando_ also stops a Load asked for inside Form_Load after that handler has unloaded the
  // form.
  if (cargado_ || cargando_) return;
  cargando_ = true;
  impl_->colocado = false;
  impl_->activado = false;
  activo_ = nullptr;
  // Set before Form_Load so that the handler can use the form's members, which call Load
  // themselves, and can unload the form, which Descargar only does when it is loaded.
  cargado_ = true;
  DeshacerSiFalla([&] { Form_Load(); }, [&] { cargando_ = false; });
  cargando_ = false;
}

// The work of a first display: flags, menu bar, position and Form_Resize. It leaves showing the
// window to the caller, which must do it afterwards because setting window flags hides it.
void Form::ColocarAlMostrar(Form* propietario) {
  if (impl_->colocado) return;
  // Marked first, so that a handler that shows the form from Form_Resize does not start the
  // placement again.
  impl_->colocado = true;
  impl_->ventana->setWindowFlags(
      Banderas(borde_, cajaControl_, botonMin_, botonMax_, modal_, impl_->encima, enBarra_));
  ConstruirBarra();
  Move(impl_->left, impl_->top, impl_->width, impl_->height);
  if (posicionInicial_ == vbStartUpOwner && propietario != nullptr) {
    // Centers on the owner. An owner at Left 1000 with Width 8000 and a form of Width 4800 give
    // 1000 + (8000 - 4800) / 2 = 2600. Without an owner the form is centered on the screen
    // instead.
    Move(propietario->Left() + (propietario->Width() - impl_->width) / 2,
         propietario->Top() + (propietario->Height() - impl_->height) / 2, impl_->width,
         impl_->height);
  } else if (posicionInicial_ == vbStartUpScreen || posicionInicial_ == vbStartUpOwner) {
    const QRect pantalla = QGuiApplication::primaryScreen()->geometry();
    Move((ATwips(pantalla.width()) - impl_->width) / 2,
         (ATwips(pantalla.height()) - impl_->height) / 2, impl_->width, impl_->height);
  }
  // Raised without comparing sizes: the moves above keep the size, and those of Form_Load were
  // silent, so the handler would otherwise never see the first layout.
  Form_Resize();
}

// Raises Form_Deactivate on the form that was active and then Form_Activate on this one. If this
// form is already active neither is raised.
void Form::Activar() {
  auto& g = interno::Global();
  if (g.activa != this) {
    Form* anterior = g.activa;
    // Changed before the handlers run, so that they see the new active form and a change of theirs
    // can be noticed below.
    g.activa = this;
    if (anterior != nullptr && anterior->cargado_) anterior->Form_Deactivate();
    // The other form's Form_Deactivate may have activated a third form or unloaded this one; then
    // this activation is over.
    if (g.activa != this || !cargado_) return;
    Form_Activate();
  }
  // Form_Activate may have unloaded the form, so cargado_ is asked again.
  if (!impl_->activado && cargado_) {
    impl_->activado = true;
    FocoInicial();
  }
}

void Form::FocoInicial() {
  // A focus already set by Form_Load or Form_Activate stands.
  if (activo_ != nullptr) return;
  for (Control* c : ordenTab_) {
    if (c->TabStop() && c->PuedeRecibirFoco()) {
      MoverFoco(c);
      return;
    }
  }
}

// A modal display returns only when the form has closed or hidden; a modeless one returns at once.
// Showing a visible form as modal raises 400, and showing without modality a form that is now
// modal raises 401.
void Form::Show(int16_t modo, Form* propietario) {
  if (modo != vbModeless && modo != vbModal) Raise(vbErrValorPropiedad, nombre_);
  Load();
  // Form_Load unloaded the form, so there is nothing to show and no error.
  if (!cargado_) return;
  if (modo == vbModal) {
    if (Visible()) Raise(400, nombre_);
    MostrarModal(propietario);
    return;
  }
  if (modal_) Raise(401, nombre_);
  ColocarAlMostrar(propietario);
  impl_->ventana->show();
  Activar();
}

// Shows the form over its owner and waits. Hide and Descargar end the wait through TerminarBucle;
// after it the form leaves the modal stack and a visible owner becomes active again.
void Form::MostrarModal(Form* propietario) {
  auto& g = interno::Global();
  // Without an explicit owner the innermost modal form is taken, and failing that the active form.
  if (propietario == nullptr && !g.pilaModal.empty()) propietario = g.pilaModal.back();
  if (propietario == nullptr) propietario = g.activa;
  auto guarda = weak_from_this().lock();  // alive while shown, even if released inside
  modal_ = true;
  // Banderas depends on modal_, so a form placed before as modeless must have its flags built
  // again.
  impl_->colocado = false;
  ColocarAlMostrar(propietario);
  impl_->ventana->setWindowModality(Qt::ApplicationModal);
  if (propietario != nullptr && propietario->impl_->ventana) {
    // winId forces the native windows into existence; until then windowHandle returns null. The
    // transient parent keeps the modal window above its owner.
    impl_->ventana->winId();
    propietario->impl_->ventana->winId();
    impl_->ventana->windowHandle()->setTransientParent(propietario->impl_->ventana->windowHandle());
  }
  // On the stack before it is shown, so that a modal form opened from Form_Activate takes this one
  // as its owner.
  g.pilaModal.push_back(this);
  // An error that ends the modal display takes the form off the screen and
  // off the modal stack on its way out, so that it can be shown again.
  DeshacerSiFalla(
      [&] {
        impl_->ventana->show();
        Activar();
        if (g.conductor) {
          // A copy, because the driver may create or destroy a ConductorPrueba and so replace the
          // global function while it runs.
          auto conductor = g.conductor;
          if (Visible()) conductor(*this);
        } else if (qt::HayPantalla()) {
          QEventLoop bucle;
          impl_->bucle = &bucle;
          // Form_Activate may already have hidden the form. There was no loop to end at that
          // moment, so entering it now would wait for a quit that has already gone by.
          if (Visible()) bucle.exec();
          impl_->bucle = nullptr;
        }
        // Nobody can answer a modal form without a display, and a driver may
        // leave one open: it closes as by its close box, and hides if refused.
        if (Visible()) CerrarConAspa();
      },
      [&] {
        impl_->bucle = nullptr;
        impl_->ventana->hide();
        SalirDeModal();
      });
  if (Visible()) impl_->ventana->hide();
  SalirDeModal();
  // Raised by hand because SalirDeModal has left no active form, so the owner's Activar finds no
  // previous form to deactivate.
  Form_Deactivate();
  if (propietario != nullptr && propietario->Visible()) propietario->Activar();
}

// Shared by the normal and the failing exit of MostrarModal. It removes the form wherever it
// stands in the stack and clears the active form only if it is this one.
void Form::SalirDeModal() {
  auto& g = interno::Global();
  g.pilaModal.erase(std::remove(g.pilaModal.begin(), g.pilaModal.end(), this), g.pilaModal.end());
  impl_->ventana->setWindowModality(Qt::NonModal);
  modal_ = false;
  if (g.activa == this) g.activa = nullptr;
}

void Form::MenusCambiados() {
  interno::DibujarLuego(impl_->ventana, impl_->barraPendiente, [this] { ConstruirBarra(); });
}

// Creates the bar with the first main menu and then keeps it: when the menus are gone it is
// hidden, not deleted, and ScaleHeight stops counting it.
void Form::ConstruirBarra() {
  const bool hay = !interno::MenusPrincipales(*this).empty();
  if (!hay && impl_->barra == nullptr) return;
  if (impl_->barra == nullptr) {
    impl_->barra = new QMenuBar(impl_->ventana);
    impl_->ventana->layout()->setMenuBar(impl_->barra);
  }
  interno::LlenarBarra(*impl_->barra, *this);
  impl_->barra->setVisible(hay);
  // Lays the window out at once, so that the client area already has its new place when this
  // returns.
  impl_->ventana->layout()->activate();
}

void Form::TerminarBucle() {
  if (impl_->bucle != nullptr) impl_->bucle->quit();
}

// Loads a form that was not loaded, running Form_Load, and leaves it loaded but out of sight. A
// modal display waiting on it returns.
void Form::Hide() {
  Load();
  impl_->ventana->hide();
  TerminarBucle();
}

// True when the form ends up unloaded, also if it already was. Form_QueryUnload gets the reason in
// `modo` and Form_Unload follows; a nonzero `cancelar` from either leaves the form loaded. The
// object and its controls survive, so a later Load starts again with Form_Load.
bool Form::Descargar(int16_t modo) {
  if (!cargado_) return true;
  int16_t cancelar = 0;
  Form_QueryUnload(cancelar, modo);
  if (cancelar != 0) return false;
  Form_Unload(cancelar);
  if (cancelar != 0) return false;
  impl_->ventana->hide();
  // Cleared only after both handlers: while they run, using a member must not load the form anew.
  cargado_ = false;
  // The focus is dropped without Validate or LostFocus.
  activo_ = nullptr;
  if (interno::Global().activa == this) interno::Global().activa = nullptr;
  TerminarBucle();
  return true;
}

void Form::Unload() { Descargar(vbFormCode); }

void Form::CerrarConAspa() { Descargar(vbFormControlMenu); }

void Form::Refresh() { impl_->ventana->repaint(); }

void Form::SetFocus() {
  if (!Visible() || !impl_->enabled) Raise(vbErrLlamadaNoValida, nombre_);
  Activar();
}

// Controls register as they are made: the design's in the order the form
// declares them, elements loaded at run time after them.
std::vector<Control*> Form::Controls() const { return controles_; }

int32_t Form::ControlsCount() const { return static_cast<int32_t>(controles_.size()); }

// Finds a name without regard to case, or null. Single controls are found here too: each belongs
// to a MatrizBase whose EsMatriz is false.
MatrizBase* Form::BuscarMatriz(std::string_view nombre) const {
  for (MatrizBase* m : matrices_) {
    if (IgualesSinCaso(m->Name(), nombre)) return m;
  }
  return nullptr;
}

Control& Form::Control_(std::string_view nombre, int16_t indice) const {
  MatrizBase* m = BuscarMatriz(nombre);
  if (m == nullptr) Raise(730, std::string(nombre));
  return m->Item(indice);
}

// Goes round the tab order from the active control and stops at the first one that accepts the
// focus. If none does, nothing moves.
void Form::SiguienteControl(bool atras) {
  const size_t n = ordenTab_.size();
  if (n == 0) return;
  auto it = std::find(ordenTab_.begin(), ordenTab_.end(), activo_);
  // With no active control the start is chosen so that the first step lands on an end. With n = 3,
  // forward starts at 2 and (2 + 1) % 3 = 0; backward starts at 0 and (0 + 3 - 1) % 3 = 2.
  size_t actual =
      it == ordenTab_.end() ? (atras ? 0 : n - 1) : static_cast<size_t>(it - ordenTab_.begin());
  for (size_t paso = 1; paso <= n; ++paso) {
    // Adding n before subtracting keeps the unsigned sum from going below zero.
    const size_t i = atras ? (actual + n - paso) % n : (actual + paso) % n;
    Control* c = ordenTab_[i];
    if (c->TabStop() && c->PuedeRecibirFoco()) {
      MoverFoco(c);
      return;
    }
  }
}

// Changes the focus in a fixed order: Validate and LostFocus on the old control, then GotFocus on
// the new one. Null just takes the focus away. False means that Validate refused, that a LostFocus
// handler sent the focus elsewhere, or that the host control could not take it.
bool Form::MoverFoco(Control* destino) {
  if (destino == activo_) return true;
  if (activo_ != nullptr) {
    Control* anterior = activo_;
    bool cancelar = false;
    anterior->eventos().Validate(anterior->indice_, cancelar);
    if (cancelar) {
      // Puts Qt's focus back on the control that refused, so that the widget with the keys and
      // activo_ agree.
      if (anterior->vista().widget) anterior->vista().widget->setFocus();
      return false;
    }
    // A LostFocus handler may move the focus itself; that move stands.
    activo_ = nullptr;
    // With activo_ already null, a MoverFoco called from this handler does not raise Validate and
    // LostFocus a second time.
    anterior->eventos().LostFocus(anterior->indice_);
    anterior->AlPerderFoco();
    if (activo_ != nullptr) return activo_ == destino;
  }
  // A control of a user control's surface takes the focus for its host.
  if (destino != nullptr && anfitrion_ != nullptr &&
      anfitrion_->Parent().ActiveControl() != anfitrion_ &&
      !anfitrion_->Parent().MoverFoco(anfitrion_)) {
    return false;
  }
  // Giving the focus to the host may have focused this same control already; GotFocus must not be
  // raised twice.
  if (destino != nullptr && activo_ == destino) return true;
  // Set before the widget gets Qt's focus, so that a MoverFoco to this control arriving from there
  // returns at once.
  activo_ = destino;
  if (destino != nullptr) {
    if (destino->vista().widget) destino->vista().widget->setFocus();
    destino->eventos().GotFocus(destino->indice_);
    // A GotFocus handler may have passed the focus on; then this control no longer acts on it.
    if (activo_ == destino) destino->AlRecibirFoco();
  }
  return true;
}

// Returns the first button in creation order with Default set, or with Cancel set when porDefecto
// is false; null if there is none.
CommandButton* Form::BotonConBandera(bool porDefecto) const {
  for (Control* c : controles_) {
    auto* b = dynamic_cast<CommandButton*>(c);
    if (b != nullptr && (porDefecto ? b->Default() : b->Cancel())) return b;
  }
  return nullptr;
}

// Offers a key in order to Tab, to the default and cancel buttons, to the form if it previews
// keys, to the control's KeyDown and to the control's own action. A handler that sets `codigo` to
// 0 swallows the key. The result tells the caller whether the key is spent, belongs to the control
// or is left to the editor.
DestinoTecla Form::ProcesarTecla(Control* control, int16_t& codigo, int16_t shift) {
  // Only Shift may accompany Tab here; Ctrl+Tab goes on as an ordinary key.
  if (codigo == vbKeyTab && (shift & ~vbShiftMask) == 0) {
    SiguienteControl((shift & vbShiftMask) != 0);
    return DestinoTecla::Usada;
  }
  if ((codigo == vbKeyReturn || codigo == vbKeyEscape) && (shift & ~vbShiftMask) == 0) {
    CommandButton* boton = BotonConBandera(codigo == vbKeyReturn);
    const bool enBoton = dynamic_cast<CommandButton*>(control) != nullptr;
    // Enter on a focused command button is not handed to the default button, while Escape still
    // reaches the cancel button. If the button found is disabled or hidden, the key goes on to the
    // handlers below.
    if (boton != nullptr && boton->Enabled() && boton->Visible() &&
        !(enBoton && codigo == vbKeyReturn)) {
      static_cast<Control*>(boton)->AccionClic();
      return DestinoTecla::Usada;
    }
  }
  if (previsualizar_) Form_KeyDown(codigo, shift);
  if (control != nullptr && codigo != 0)
    control->eventos().KeyDown(control->indice_, codigo, shift);
  if (codigo == 0) return DestinoTecla::Usada;
  // If KeyDown moved the focus, the old control does not carry out its action for this key.
  if (control == nullptr || activo_ != control) return DestinoTecla::Control;
  return control->AccionTecla(codigo, shift) ? DestinoTecla::Control : DestinoTecla::Editor;
}

// The form sees the character first when it previews keys, then the control. Setting it to 0 drops
// it, and a KeyPress that moves the focus also keeps it from being typed.
void Form::ProcesarCaracter(Control* control, int16_t ascii) {
  if (previsualizar_) Form_KeyPress(ascii);
  if (ascii == 0 || control == nullptr) return;
  control->eventos().KeyPress(control->indice_, ascii);
  if (ascii == 0 || activo_ != control) return;
  control->AccionCaracter(ascii);
}

void Form::ProcesarTeclaSoltada(Control* control, int16_t codigo, int16_t shift) {
  int16_t tecla = codigo;
  if (previsualizar_) Form_KeyUp(tecla, shift);
  // A form handler that sets the code to 0 keeps the release from the control.
  if (control != nullptr && tecla != 0) control->eventos().KeyUp(control->indice_, tecla, shift);
}

namespace {

// The access key of a caption: the character after a single "&", in lower
// case; empty when it has none.
std::string LetraDeAcceso(const std::string& caption) {
  const int32_t n = Len(caption);
  // Stops before the last character, so a final "&" marks nothing. In "A&&B &Cerrar" the pair at 2
  // and 3 is skipped as a literal ampersand and the one at 6 gives "c".
  for (int32_t i = 1; i < n; ++i) {
    if (Mid(caption, i, 1) != "&") continue;
    const std::string siguiente = Mid(caption, i + 1, 1);
    if (siguiente != "&") return LCase(siguiente);
    ++i;
  }
  return {};
}

}  // namespace

// Presses the first reachable control in tab order whose access key matches, without regard to
// case. When two controls share a letter, the later one is not reached while the first is.
bool Form::PulsarAcceso(const std::string& letra) {
  // Captions without an access key also give an empty letter, so an empty one would match them.
  if (letra.empty()) return false;
  const std::string buscada = LCase(letra);
  QWidget* ventana = impl_->ventana;
  for (Control* c : std::vector<Control*>(ordenTab_)) {
    // A control in a hidden or disabled frame or tab is out of reach too.
    QWidget* w = c->vista().widget;
    if (w == nullptr || !w->isVisibleTo(ventana) || !w->isEnabledTo(ventana)) continue;
    if (LetraDeAcceso(c->Rotulo()) != buscada) continue;
    c->PulsarAcceso();
    return true;
  }
  return false;
}

bool Form::EntraTexto() const {
  return std::any_of(controles_.begin(), controles_.end(),
                     [](const Control* c) { return c->Visible() && c->EntraTexto(); });
}

// Unlike SiguienteControl, it ignores TabStop and never comes back to the starting control. A
// control outside the tab order does nothing.
void Form::EnfocarTrasControl(const Control& control) {
  auto it = std::find(ordenTab_.begin(), ordenTab_.end(), &control);
  if (it == ordenTab_.end()) return;
  const size_t desde = static_cast<size_t>(it - ordenTab_.begin());
  for (size_t paso = 1; paso < ordenTab_.size(); ++paso) {
    Control* c = ordenTab_[(desde + paso) % ordenTab_.size()];
    if (c->PuedeRecibirFoco()) {
      MoverFoco(c);
      return;
    }
  }
}

namespace {

// The widget that gets the keys of a form: that of the control with the
// focus, inside a user control the one of its child with the focus; the
// window when no control has it.
QWidget* WidgetDeTeclas(const Form& form) {
  Control* c = form.ActiveControl();
  if (c == nullptr) return interno::VentanaDe(form);
  // Each pass goes one level further into nested user controls, from a host to the active control
  // of the form it hosts, until no hosted form has one.
  for (bool dentro = true; dentro;) {
    dentro = false;
    for (const auto& [handle, f] : interno::Global().formas) {
      if (f->Anfitrion() == c && f->ActiveControl() != nullptr) {
        c = f->ActiveControl();
        dentro = true;
        break;
      }
    }
  }
  return c->vista().widget;
}

// Presses and releases a key in `w`, as the window system does.
void EnviarTecla(QPointer<QWidget> w, int tecla, Qt::KeyboardModifiers m, const QString& texto) {
  if (!w) return;
  QKeyEvent pulsa(QEvent::KeyPress, tecla, m, texto);
  QApplication::sendEvent(w, &pulsa);
  // The press may have closed the form and destroyed the widget; the release is then not sent.
  if (!w) return;
  QKeyEvent suelta(QEvent::KeyRelease, tecla, m, texto);
  QApplication::sendEvent(w, &suelta);
}

// The key that types a character: its letter or digit key, the space bar,
// or none (the character comes with the key's text alone).
int TeclaDeCaracter(char32_t c) {
  // Qt numbers letter keys by their capital, so 'a' (97) becomes 65, Qt::Key_A. A letter such as
  // "ñ" gives Key_unknown and arrives through the text alone.
  if (c >= 'a' && c <= 'z') return static_cast<int>(c - 'a' + 'A');
  if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ' ') return static_cast<int>(c);
  return Qt::Key_unknown;
}

}  // namespace

void Form::PulsarTecla(int16_t codigo, int16_t shift) {
  EnviarTecla(WidgetDeTeclas(*this), interno::TeclaQt(codigo), interno::ModificadoresQt(shift),
              interno::TextoDeTecla(codigo, shift));
}

void Form::Teclear(std::string_view texto) {
  for (char32_t c : interno::QTexto(std::string(texto)).toUcs4()) {
    const Qt::KeyboardModifiers m = (c >= 'A' && c <= 'Z') ? Qt::ShiftModifier : Qt::NoModifier;
    const QString caracter = QString::fromUcs4(&c, 1);
    // A line feed is sent as the Return key would send it, with a carriage return as text.
    const QString textoTecla = c == '\n' ? QStringLiteral("\r") : caracter;
    const int tecla =
        c == '\n' || c == '\r' ? static_cast<int>(Qt::Key_Return) : TeclaDeCaracter(c);
    // The widget is looked up for each character because the previous one may have moved the
    // focus.
    EnviarTecla(WidgetDeTeclas(*this), tecla, m, textoTecla);
  }
}

// Draws the form into a PNG whether or not it is on screen, loading and placing it first if
// needed. False if the file could not be written.
bool Form::GuardarImagen(const std::string& ruta) {
  Load();
  if (!impl_->colocado) ColocarAlMostrar(nullptr);
  QWidget* v = impl_->ventana;
  // Delivers the redraws and layout changes still in the queue, so that the picture shows the
  // current state.
  QCoreApplication::sendPostedEvents();
  v->ensurePolished();
  const QPixmap cliente = v->grab();
  // A title bar of our own drawing, so that the picture shows the caption.
  const int barra = borde_ == vbBSNone ? 0 : 24;
  // The title bar takes 24 pixels above, and a border of one pixel runs along the other sides: a
  // window of 320 by 240 gives 322 by 265. Without a border the picture is exactly the window.
  QPixmap imagen(cliente.width() + (barra ? 2 : 0), cliente.height() + barra + (barra ? 1 : 0));
  imagen.fill(QColor(90, 90, 90));
  QPainter p(&imagen);
  if (barra) {
    p.fillRect(1, 1, imagen.width() - 2, barra - 1, QColor(0, 84, 166));
    p.setPen(Qt::white);
    int x = 6;
    if (icono_) {
      p.drawPixmap(QRect(4, 4, 16, 16), icono_->pixeles().pixmap);
      x = 24;
    }
    // A caption longer than the bar ends in an ellipsis, as window managers draw it.
    const QRect titulo(x, 1, imagen.width() - x - 30, barra - 1);
    p.drawText(titulo, Qt::AlignVCenter | Qt::AlignLeft,
               p.fontMetrics().elidedText(interno::QTexto(impl_->caption), Qt::ElideRight,
                                          titulo.width()));
    if (cajaControl_) {
      p.drawText(QRect(imagen.width() - 24, 1, 20, barra - 1), Qt::AlignCenter, "x");
    }
  }
  p.drawPixmap(barra ? 1 : 0, barra, cliente);
  // The painter must let go of the pixmap before it is saved.
  p.end();
  return imagen.save(interno::QTexto(ruta), "PNG");
}

// Handles the events already waiting and returns without waiting for more. Handlers run inside
// this call, so the caller's form may be hidden or unloaded when it comes back.
void DoEvents() {
  qt::AsegurarAplicacion();
  QCoreApplication::processEvents(QEventLoop::AllEvents);
}

// While this object lives, modal displays and popup menus call these functions in place of Qt's
// loops; an empty one leaves the usual path. The previous pair is kept and put back by the
// destructor, so nested drivers must end in the reverse order of their creation.
ConductorPrueba::ConductorPrueba(Conductor conductor, ConductorMenus menus)
    : anterior_(std::move(interno::Global().conductor)),
      anteriorMenus_(std::move(interno::Global().conductorMenus)) {
  interno::Global().conductor = std::move(conductor);
  interno::Global().conductorMenus = std::move(menus);
}

ConductorPrueba::~ConductorPrueba() {
  interno::Global().conductor = std::move(anterior_);
  interno::Global().conductorMenus = std::move(anteriorMenus_);
}

// `x` and `y` are twips within the client area. If either is negative the menu opens at the mouse
// pointer. With neither a driver nor a display, nothing is chosen.
void Form::PopupMenu(Menu& menu, int16_t flags, float x, float y, Menu* negrita) {
  // A menu of another form may pop up over this one (a form that only
  // carries menus); the chosen element's Click runs on its own form.
  menu.Parent().Load();
  if (menu.Elementos().empty()) Raise(vbErrLlamadaNoValida, menu.Name());
  Menu* elegido = nullptr;
  auto& g = interno::Global();
  if (g.conductorMenus) {
    auto conductor = g.conductorMenus;
    elegido = conductor(menu);
  } else if (qt::HayPantalla()) {
    QMenu qmenu(impl_->ventana);
    std::map<QAction*, Menu*> acciones;
    interno::LlenarMenu(qmenu, menu, negrita,
                        [&acciones](QAction& a, Menu& m) { acciones[&a] = &m; });
    QPoint donde = (x >= 0 && y >= 0)
                       ? impl_->cliente->mapToGlobal(QPoint(APixeles(static_cast<int32_t>(x)),
                                                            APixeles(static_cast<int32_t>(y))))
                       : QCursor::pos();
    // The menu is not shown yet, so its width comes from the size hint. With 120 pixels, a point
    // at 500 moves to 380 when right aligned and to 440 when centered.
    const QSize tam = qmenu.sizeHint();
    if (flags & vbPopupMenuRightAlign) {
      donde.rx() -= tam.width();
    } else if (flags & vbPopupMenuCenterAlign) {
      donde.rx() -= tam.width() / 2;
    }
    QAction* a = qmenu.exec(donde);
    // The action is null when the user closes the menu without choosing.
    if (a != nullptr && acciones.count(a) != 0) elegido = acciones[a];
  }
  // By now the Qt menu has been destroyed, so the Click handler may open another menu.
  if (elegido != nullptr) elegido->Elegir();
}

namespace {

// The form's Controls collection as the runtime hands it out by name.
class ColeccionControles : public Despachable {
 public:
  explicit ColeccionControles(Form& form) : form_(form) {}
  Variant Invocar(std::string_view miembro, Invocacion tipo, Argumentos& args,
                  const Variant&) override {
    if (tipo == Invocacion::Get || tipo == Invocacion::Metodo) {
      if (IgualesSinCaso(miembro, "Count")) return Variant(form_.ControlsCount());
      if (IgualesSinCaso(miembro, "Item") || miembro.empty()) {
        const Variant& clave = Argumento(args, 0);
        // A text looks the control up by name; any other value is an index from 0 in creation
        // order, checked against the current count.
        if (clave.EsTexto()) return Variant(form_.Referencia(&form_.Control_(clave.Texto())));
        const std::vector<Control*> todos = form_.Controls();
        const int32_t i = CLng(clave);
        if (i < 0 || i >= static_cast<int32_t>(todos.size())) Raise(vbErrSubindice, "Controls");
        return Variant(form_.Referencia(todos[static_cast<size_t>(i)]));
      }
    }
    RaiseMiembroNoAdmitido(miembro);
  }

 private:
  Form& form_;
};

// Built at the first call and shared by all forms; each entry receives the form it works on.
// Properties listed with only a getter have no way to be written through this table.
const TablaMiembros<Form>& MiembrosForm() {
  static const TablaMiembros<Form> tabla = [] {
    TablaMiembros<Form> t;
    auto L = [](const Variant& v) { return CLng(v); };
    t.Propiedad("Name", [](Form& f, Argumentos&) { return Variant(f.Name()); })
        .Propiedad(
            "Caption", [](Form& f, Argumentos&) { return Variant(f.Caption()); },
            [](Form& f, Argumentos&, const Variant& v) { f.Caption(CStr(v)); })
        .Propiedad(
            "Left", [](Form& f, Argumentos&) { return Variant(f.Left()); },
            [L](Form& f, Argumentos&, const Variant& v) { f.Left(L(v)); })
        .Propiedad(
            "Top", [](Form& f, Argumentos&) { return Variant(f.Top()); },
            [L](Form& f, Argumentos&, const Variant& v) { f.Top(L(v)); })
        .Propiedad(
            "Width", [](Form& f, Argumentos&) { return Variant(f.Width()); },
            [L](Form& f, Argumentos&, const Variant& v) { f.Width(L(v)); })
        .Propiedad(
            "Height", [](Form& f, Argumentos&) { return Variant(f.Height()); },
            [L](Form& f, Argumentos&, const Variant& v) { f.Height(L(v)); })
        .Propiedad("ScaleWidth", [](Form& f, Argumentos&) { return Variant(f.ScaleWidth()); })
        .Propiedad("ScaleHeight", [](Form& f, Argumentos&) { return Variant(f.ScaleHeight()); })
        .Propiedad("BorderStyle", [](Form& f, Argumentos&) { return Variant(f.BorderStyle()); })
        .Propiedad("ControlBox", [](Form& f, Argumentos&) { return Variant(f.ControlBox()); })
        .Propiedad("MDIChild", [](Form&, Argumentos&) { return Variant(false); })
        .Propiedad("ShowInTaskbar", [](Form& f, Argumentos&) { return Variant(f.ShowInTaskbar()); })
        .Propiedad(
            "KeyPreview", [](Form& f, Argumentos&) { return Variant(f.KeyPreview()); },
            [](Form& f, Argumentos&, const Variant& v) { f.KeyPreview(CBool(v)); })
        .Propiedad(
            "BackColor", [](Form& f, Argumentos&) { return Variant(f.BackColor()); },
            [L](Form& f, Argumentos&, const Variant& v) { f.BackColor(L(v)); })
        .Propiedad(
            "Enabled", [](Form& f, Argumentos&) { return Variant(f.Enabled()); },
            [](Form& f, Argumentos&, const Variant& v) { f.Enabled(CBool(v)); })
        .Propiedad(
            "Visible", [](Form& f, Argumentos&) { return Variant(f.Visible()); },
            [](Form& f, Argumentos&, const Variant& v) {
              // Writing Visible goes through Show and Hide, so it loads the form and raises their
              // events.
              if (CBool(v)) {
                f.Show();
              } else {
                f.Hide();
              }
            })
        .Propiedad(
            "Tag", [](Form& f, Argumentos&) { return Variant(f.Tag()); },
            [](Form& f, Argumentos&, const Variant& v) { f.Tag(CStr(v)); })
        .Propiedad(
            "MousePointer", [](Form& f, Argumentos&) { return Variant(f.MousePointer()); },
            [](Form& f, Argumentos&, const Variant& v) { f.MousePointer(CInt(v)); })
        .Propiedad("hWnd", [](Form& f, Argumentos&) { return Variant(f.hWnd()); })
        .Propiedad(
            "Icon", [](Form& f, Argumentos&) { return Variant(f.Icon()); },
            [](Form& f, Argumentos&, const Variant& v) { f.Icon(PictureDe(v, f.Name())); })
        .Propiedad("ActiveControl",
                   [](Form& f, Argumentos&) {
                     if (f.ActiveControl() == nullptr) Raise(vbErrObjeto, f.Name());
                     return Variant(f.Referencia(f.ActiveControl()));
                   })
        .Propiedad("Controls",
                   [](Form& f, Argumentos& a) {
                     auto coleccion = std::make_shared<ColeccionControles>(f);
                     if (a.empty()) return Variant(coleccion);
                     // With arguments, Controls("x") gives the same as Controls.Item("x").
                     return coleccion->Invocar("Item", Invocacion::Get, a, Variant());
                   })
        .Metodo("Show",
                [](Form& f, Argumentos& a) {
                  Form* propietario = nullptr;
                  if (a.size() > 1 && a[1].IsObject()) propietario = a[1].Objeto_<Form>().get();
                  f.Show(a.empty() ? int16_t{vbModeless} : CInt(a[0]), propietario);
                  return Variant();
                })
        .Metodo("Hide",
                [](Form& f, Argumentos&) {
                  f.Hide();
                  return Variant();
                })
        .Metodo("Refresh",
                [](Form& f, Argumentos&) {
                  f.Refresh();
                  return Variant();
                })
        .Metodo("SetFocus",
                [](Form& f, Argumentos&) {
                  f.SetFocus();
                  return Variant();
                })
        .Metodo("Move",
                [](Form& f, Argumentos& a) {
                  // Top, width and height keep their current values when left out, so a Move with
                  // two arguments changes only the position.
                  f.Move(ArgumentoLong(a, 0), a.size() > 1 ? ArgumentoLong(a, 1) : f.Top(),
                         a.size() > 2 ? ArgumentoLong(a, 2) : f.Width(),
                         a.size() > 3 ? ArgumentoLong(a, 3) : f.Height());
                  return Variant();
                })
        .Metodo("PopupMenu", [](Form& f, Argumentos& a) {
          auto menu = Argumento(a, 0).Objeto_<Menu>();
          if (!menu) Raise(vbErrTipos, f.Name());
          const int16_t flags = a.size() > 1 && !a[1].IsEmpty() ? CInt(a[1]) : 0;
          // A missing coordinate becomes -1, which PopupMenu reads as the mouse pointer's
          // position. Giving only one of the two has the same result.
          const float x = a.size() > 2 && !a[2].IsEmpty() ? static_cast<float>(CDbl(a[2])) : -1;
          const float y = a.size() > 3 && !a[3].IsEmpty() ? static_cast<float>(CDbl(a[3])) : -1;
          f.PopupMenu(*menu, flags, x, y);
          return Variant();
        });
    return t;
  }();
  return tabla;
}

}  // namespace

// Tries the design properties first and then the writable run-time ones; a name found in neither
// raises.
void Form::AsignarDiseno(std::string_view propiedad, const Variant& valor) {
  // None of these has a setter in the run-time table, so the design is the only place where they
  // can be assigned by name.
  static constexpr interno::DeDiseno<Form> kDeDiseno[] = {
      {"BorderStyle", [](Form& f, const Variant& v) { f.BorderStyle(CInt(v)); }},
      {"ControlBox", [](Form& f, const Variant& v) { f.ControlBox(CBool(v)); }},
      {"MinButton", [](Form& f, const Variant& v) { f.MinButton(CBool(v)); }},
      {"MaxButton", [](Form& f, const Variant& v) { f.MaxButton(CBool(v)); }},
      {"ShowInTaskbar", [](Form& f, const Variant& v) { f.ShowInTaskbar(CBool(v)); }},
      {"Moveable", [](Form& f, const Variant& v) { f.Moveable(CBool(v)); }},
      {"StartUpPosition", [](Form& f, const Variant& v) { f.StartUpPosition(CInt(v)); }},
  };
  if (interno::AsignarDeDiseno(*this, kDeDiseno, propiedad, valor)) return;
  // The table's Let, not Invocar's: laying out a window must not load it.
  Argumentos sinArgumentos;
  Variant r;
  if (!MiembrosForm().Invocar(*this, propiedad, Invocacion::Let, sinArgumentos, valor, r)) {
    RaiseMiembroNoAdmitido(propiedad);
  }
}

// The form's own members come first, so a control with the name of a member is not reached this
// way. Controls can only be read, not assigned.
Variant Form::Invocar(std::string_view miembro, Invocacion tipo, Argumentos& args,
                      const Variant& valor) {
  // Reaching a member of a form that is not loaded loads it, unshown.
  Load();
  Variant r;
  if (MiembrosForm().Invocar(*this, miembro, tipo, args, valor, r)) return r;
  MatrizBase* matriz = BuscarMatriz(miembro);
  if (matriz == nullptr || (tipo != Invocacion::Get && tipo != Invocacion::Metodo)) {
    RaiseMiembroNoAdmitido(miembro);
  }
  // A control that is not an array is handed out directly, and an index on it raises. An array
  // without arguments gives the array itself, and with one its element.
  if (!matriz->EsMatriz()) {
    if (!args.empty()) Raise(vbErrNoEsMatriz, matriz->Name());
    return Variant(Referencia(&matriz->Item(-1)));
  }
  if (args.empty()) return Variant(Referencia(matriz));
  return Variant(Referencia(&matriz->Item(CInt(args[0]))));
}

}  // namespace plataforma::formas
