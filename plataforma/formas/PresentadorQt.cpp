/*
 * Shows a message box in Qt and returns the number of the button that was chosen. The helpers turn
 * the flags into a caption and an icon, while BotonesDe and BotonPorDefecto supply the buttons and
 * the default answer. A static initialiser installs the presenter at load time.
 */
#include "plataforma/formas/PresentadorQt.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QPushButton>

#include <map>

#include "plataforma/App.h"
#include "plataforma/formas/interno/Global.h"
#include "plataforma/formas/interno/Ventana.h"
#include "plataforma/formas/interno/Vista.h"
#include "plataforma/impresora/AplicacionQt.h"

namespace plataforma::formas {

namespace {

// The ampersand marks the letter that works as the keyboard shortcut. An unknown number gets the
// caption of vbOK.
const char* Texto(int32_t boton) {
  switch (boton) {
    case vbOK:
      return "Aceptar";
    case vbCancel:
      return "Cancelar";
    case vbAbort:
      return "&Anular";
    case vbRetry:
      return "&Reintentar";
    case vbIgnore:
      return "&Omitir";
    case vbYes:
      return "&Sí";
    case vbNo:
      return "&No";
  }
  return "Aceptar";
}

QMessageBox::Icon Icono(int32_t botones) {
  // The icon is one value in bits 4 to 6, not a set of separate flags: vbExclamation (48) contains
  // the bits of vbCritical (16) and vbQuestion (32). So the whole field is compared: 36, yes and
  // no with a question, gives 32.
  switch (botones & 0x70) {
    case vbCritical:
      return QMessageBox::Critical;
    case vbQuestion:
      return QMessageBox::Question;
    case vbExclamation:
      return QMessageBox::Warning;
    case vbInformation:
      return QMessageBox::Information;
  }
  return QMessageBox::NoIcon;
}

// Puts the presenter in place when the runtime is loaded, unless a program
// or test already chose another one.
const bool kInstalado = [] {
  auto anterior = EstablecerPresentador(std::make_shared<PresentadorQt>());
  // The previous presenter is known only once it has been replaced, so it is put back when it
  // turns out not to be the console one.
  if (!std::dynamic_pointer_cast<PresentadorConsola>(anterior)) EstablecerPresentador(anterior);
  return true;
}();

}  // namespace

int32_t PresentadorQt::Mostrar(const std::string& texto, int32_t botones,
                               const std::string& titulo) {
  qt::AsegurarAplicacion();
  if (!qt::HayPantalla()) return PresentadorConsola().Mostrar(texto, botones, titulo);
  Form* activa = interno::Global().activa;
  QMessageBox caja(Icono(botones), interno::QTexto(titulo.empty() ? App::Title() : titulo),
                   interno::QTexto(texto), QMessageBox::NoButton,
                   activa != nullptr ? interno::VentanaDe(*activa) : nullptr);
  // Qt reports the clicked button as a pointer; this map leads back to its number.
  std::map<QAbstractButton*, int32_t> respuestas;
  const int32_t porDefecto = BotonPorDefecto(botones);
  for (int32_t b : BotonesDe(botones)) {
    QPushButton* boton = caja.addButton(QString::fromUtf8(Texto(b)), QMessageBox::AcceptRole);
    respuestas[boton] = b;
    if (b == porDefecto) caja.setDefaultButton(boton);
    // Escape answers Cancel, or OK when that is the only button. For a Yes and No box no escape
    // button is set here.
    if (b == vbCancel || (b == vbOK && BotonesDe(botones).size() == 1)) caja.setEscapeButton(boton);
  }
  if (botones & vbSystemModal) caja.setWindowFlag(Qt::WindowStaysOnTopHint, true);
  caja.exec();
  auto it = respuestas.find(caja.clickedButton());
  // If the box closes without one of these buttons, the default one is the answer.
  return it == respuestas.end() ? porDefecto : it->second;
}

}  // namespace plataforma::formas
