#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "plataforma/Despacho.h"
#include "plataforma/formas/Constantes.h"
#include "plataforma/formas/Exporta.h"

namespace plataforma {
namespace PLATAFORMA_FORMAS_API formas {

class Control;
class MatrizBase;
class Menu;
class Picture;
class CommandButton;

// What became of a key once KeyDown saw it: used up (Tab, Enter or Esc taken
// by the default or cancel button, KeyDown set it to 0), acted on by the
// control itself, or left to the control's text editor.
enum class DestinoTecla { Usada, Control, Editor };

// A window of the system. A form is a class deriving from Form that declares
// its controls as members (Matriz<T> and Unico<T>), in the order they are
// enumerated, and overrides the Form_ events it handles. Made with
// std::make_shared. Load makes it ready without showing it; Show shows it
// modeless or modal (a nested event loop until it hides or unloads); Unload
// hides it and keeps the object and its values until it is released.
// Positions and sizes are of the client area, in twips.
class Form : public Despachable, public std::enable_shared_from_this<Form> {
 public:
  explicit Form(std::string nombre);
  ~Form() override;
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;

  const std::string& Name() const { return nombre_; }

  std::string Caption() const;
  void Caption(const std::string& titulo);
  int32_t Left() const;
  void Left(int32_t twips);
  int32_t Top() const;
  void Top(int32_t twips);
  int32_t Width() const;
  void Width(int32_t twips);
  int32_t Height() const;
  void Height(int32_t twips);
  int32_t ScaleWidth() const { return Width(); }
  // The height below the menu bar, when the form has one.
  int32_t ScaleHeight() const;
  void Move(int32_t left, int32_t top, int32_t width, int32_t height);
  // 0 none, 1 fixed single, 2 sizable, 3 fixed dialog.
  int16_t BorderStyle() const { return borde_; }
  void BorderStyle(int16_t estilo);
  bool ControlBox() const { return cajaControl_; }
  void ControlBox(bool b);
  bool MinButton() const { return botonMin_; }
  void MinButton(bool b);
  bool MaxButton() const { return botonMax_; }
  void MaxButton(bool b);
  // False: the window is not shown in the task bar (a tool window of the
  // form it stands over).
  bool ShowInTaskbar() const { return enBarra_; }
  void ShowInTaskbar(bool b) { enBarra_ = b; }
  // False: the user cannot move the window.
  bool Moveable() const { return movible_; }
  void Moveable(bool b) { movible_ = b; }
  int32_t BackColor() const;
  void BackColor(int32_t color);
  int16_t StartUpPosition() const { return posicionInicial_; }
  void StartUpPosition(int16_t posicion);
  // True: the form sees KeyDown and KeyPress before the control with the focus.
  bool KeyPreview() const { return previsualizar_; }
  void KeyPreview(bool b) { previsualizar_ = b; }
  std::shared_ptr<Picture> Icon() const { return icono_; }
  void Icon(std::shared_ptr<Picture> icono);
  bool Enabled() const;
  void Enabled(bool b);
  bool Visible() const;
  const std::string& Tag() const { return tag_; }
  void Tag(const std::string& tag) { tag_ = tag; }
  int16_t MousePointer() const { return puntero_; }
  void MousePointer(int16_t puntero);
  // The window's handle; reading it loads the form without showing it.
  int32_t hWnd();
  // The window stays above every window that is not topmost.
  void SiempreEncima();
  // The form whose window has that handle, or null.
  static Form* DeHandle(int32_t handle);

  bool Loaded() const { return cargado_; }
  // Loads the form (Form_Load) without showing it; nothing when loaded.
  void Load();
  // Shows the form; vbModal blocks until it hides or unloads. A modal form
  // stands over `propietario` (or the modal form shown last). In tests the
  // registered driver acts on it instead of the event loop; whatever the
  // driver leaves open is closed as by its close box.
  void Show(int16_t modo = vbModeless, Form* propietario = nullptr);
  void Hide();
  // Runs QueryUnload and Unload (either may cancel) and hides the form; its
  // object, controls and values stay readable. Safe inside its handlers.
  void Unload();
  void Refresh();
  // Shows `menu`'s elements as a pop-up menu at the mouse pointer (or at x, y
  // in twips) and runs the chosen element's Click before it returns. The
  // menu may belong to another form, which is loaded for it.
  void PopupMenu(Menu& menu, int16_t flags = 0, float x = -1, float y = -1,
                 Menu* negrita = nullptr);
  void SetFocus();

  // Controls in the order the form declares them (array elements by index,
  // elements loaded at run time last).
  std::vector<Control*> Controls() const;
  int32_t ControlsCount() const;
  // The array or control of that name (any case), or null.
  MatrizBase* BuscarMatriz(std::string_view nombre) const;
  // The control of that name and index (-1: not an array); raises 340, 343
  // and 730 (no such control) as the runtime does.
  Control& Control_(std::string_view nombre, int16_t indice = -1) const;
  Control* ActiveControl() const { return activo_; }
  // The user control whose children this form holds, or null for a window.
  Control* Anfitrion() const { return anfitrion_; }
  // Moves the focus to the next (or previous) tab stop, as the Tab key does;
  // this is the runtime's Enter-as-Tab, no key is sent.
  void SiguienteControl(bool atras = false);
  // Moves the focus to `destino`, running Validate, LostFocus and GotFocus;
  // false when the control with the focus refused to let it go.
  bool MoverFoco(Control* destino);

  // What a person does to the window: the close box, a key press sent to
  // the control with the focus (or the form), a text typed into it.
  void CerrarConAspa();
  void PulsarTecla(int16_t codigo, int16_t shift = 0);
  void Teclear(std::string_view texto);
  // Saves a picture of the window as it would appear on the screen (PNG);
  // false when it cannot be written. Loads the form when needed.
  bool GuardarImagen(const std::string& ruta);

  Variant Invocar(std::string_view miembro, Invocacion tipo, Argumentos& args,
                  const Variant& valor) override;
  // Sets one property of the window's design, as Invocar's Let does but
  // without loading the form, design-only ones (BorderStyle, ControlBox,
  // MinButton, ...) included; raises 438 naming an unknown property.
  void AsignarDiseno(std::string_view propiedad, const Variant& valor);

  // A reference to the form or one of its parts that keeps the form alive
  // (none when the form was not made with make_shared).
  std::shared_ptr<Objeto> Referencia(Objeto* objeto);

  // For the runtime.
  struct Impl;
  Impl& impl() const { return *impl_; }
  // The steps of a key press: KeyDown with the key code by reference (after
  // it `codigo` holds what KeyDown left), then KeyPress of the character and
  // the control's own use of it; no character follows a key used up.
  DestinoTecla ProcesarTecla(Control* control, int16_t& codigo, int16_t shift);
  void ProcesarCaracter(Control* control, int16_t ascii);
  void ProcesarTeclaSoltada(Control* control, int16_t codigo, int16_t shift);
  // Presses the first control in tab order whose caption has `letra` as its
  // access key ("&Aceptar": "a"); false when none has it.
  bool PulsarAcceso(const std::string& letra);
  // True when a control of the form takes typed text (a text box).
  bool EntraTexto() const;
  // Moves the focus to the first control after `control` in tab order that
  // can take it, as the access key of a label or frame does.
  void EnfocarTrasControl(const Control& control);

 protected:
  virtual void Form_Load() {}
  virtual void Form_Activate() {}
  virtual void Form_Deactivate() {}
  virtual void Form_Resize() {}
  virtual void Form_QueryUnload(int16_t& /*Cancel*/, int16_t /*UnloadMode*/) {}
  virtual void Form_Unload(int16_t& /*Cancel*/) {}
  virtual void Form_KeyPress(int16_t& /*KeyAscii*/) {}
  virtual void Form_KeyDown(int16_t& /*KeyCode*/, int16_t /*Shift*/) {}
  virtual void Form_KeyUp(int16_t& /*KeyCode*/, int16_t /*Shift*/) {}
  virtual void Form_Click() {}
  virtual void Form_MouseMove(int16_t /*Button*/, int16_t /*Shift*/, float /*X*/, float /*Y*/) {}

 private:
  friend class Control;
  friend class MatrizBase;
  friend class UserControl;
  friend class Menu;
  void RegistrarMatriz(MatrizBase& matriz);
  void RegistrarControl(Control& control);
  void QuitarControl(Control& control);
  void ColocarAlMostrar(Form* propietario);
  void Activar();
  void FocoInicial();
  bool Descargar(int16_t modo);
  void TerminarBucle();
  void MostrarModal(Form* propietario);
  void SalirDeModal();
  CommandButton* BotonConBandera(bool porDefecto) const;
  // Draws the menu bar again once pending events are handled.
  void MenusCambiados();
  void ConstruirBarra();

  std::string nombre_;
  std::unique_ptr<Impl> impl_;
  std::vector<MatrizBase*> matrices_;
  std::vector<Control*> controles_;
  std::vector<Control*> ordenTab_;
  Control* activo_ = nullptr;
  Control* anfitrion_ = nullptr;  // the user control this form is the surface of
  std::string tag_;
  std::shared_ptr<Picture> icono_;
  int16_t borde_ = vbSizable;
  int16_t posicionInicial_ = vbStartUpWindowsDefault;
  int16_t puntero_ = 0;
  bool cajaControl_ = true;
  bool botonMin_ = true;
  bool botonMax_ = true;
  bool movible_ = true;
  bool enBarra_ = true;
  bool previsualizar_ = false;
  bool cargado_ = false;
  bool cargando_ = false;
  bool modal_ = false;
};

// The driver of tests: it acts on each modal form as it opens, as a person
// would; the runtime then closes the form if it is still open. The pop-up
// driver chooses an element of each pop-up menu (null: none). Installed for
// the life of the guard; guards nest.
class ConductorPrueba {
 public:
  using Conductor = std::function<void(Form&)>;
  using ConductorMenus = std::function<Menu*(Menu&)>;
  explicit ConductorPrueba(Conductor conductor, ConductorMenus menus = nullptr);
  ~ConductorPrueba();
  ConductorPrueba(const ConductorPrueba&) = delete;
  ConductorPrueba& operator=(const ConductorPrueba&) = delete;

 private:
  Conductor anterior_;
  ConductorMenus anteriorMenus_;
};

// Lets the window system handle its pending events (the runtime's DoEvents).
void DoEvents();

}  // namespace formas
}  // namespace plataforma
