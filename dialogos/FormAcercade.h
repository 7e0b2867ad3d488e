#pragma once

#include <cstdint>
#include <string>

#include "dialogos/Exporta.h"
#include "plataforma/formas/CommandButton.h"
#include "plataforma/formas/Form.h"
#include "plataforma/formas/Frame.h"
#include "plataforma/formas/Label.h"
#include "plataforma/formas/Matriz.h"
#include "plataforma/formas/PictureBox.h"

namespace QZDIALOGOS_API QZDialogos {

// The about window: the logo with the Spanish and Basque titles over it and
// two footers, and an OK button shown only when booBtnAceptar is True
// (without it the window is cut off above the button, as a loading screen).
class FormAcercade : public plataforma::formas::Form {
 public:
  FormAcercade();

  void strCASTitulo(const std::string& s) { casTitulo_ = s; }
  void strEUSTitulo(const std::string& s) { eusTitulo_ = s; }
  void strPieIzqdo(const std::string& s) { pieIzqdo_ = s; }
  void strPieDcho(const std::string& s) { pieDcho_ = s; }
  void strIdioma(const std::string& s) { desplazamiento_ = s == "EUS" ? 100 : 0; }
  void booBtnAceptar(bool b) { btnAceptar_ = b; }
  // Puts the texts into their labels and repaints the window.
  void Refrescar();

  plataforma::formas::Unico<plataforma::formas::Frame> Frame1{*this, "Frame1"};
  plataforma::formas::Unico<plataforma::formas::Image> imgLogo{*this, "imgLogo"};
  plataforma::formas::Unico<plataforma::formas::Label> lblCASTitulo{*this, "lblCASTitulo"};
  plataforma::formas::Unico<plataforma::formas::Label> lblEUSTitulo{*this, "lblEUSTitulo"};
  plataforma::formas::Unico<plataforma::formas::Label> lblPieIzq{*this, "lblPieIzq"};
  plataforma::formas::Unico<plataforma::formas::Label> lblPieDer{*this, "lblPieDer"};
  plataforma::formas::Unico<plataforma::formas::CommandButton> cmdAceptar{*this, "cmdAceptar"};

 protected:
  void Form_Load() override;

 private:
  std::string casTitulo_, eusTitulo_, pieIzqdo_, pieDcho_;
  int32_t desplazamiento_ = 0;
  bool btnAceptar_ = false;
};

}  // namespace QZDialogos
