#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "plataforma/MsgBox.h"
#include "plataforma/formas/Constantes.h"
#include "plataforma/formas/Form.h"
#include "plataforma/formas/TextosCortados.h"
#include "pruebas/CarpetaPrueba.h"

namespace QZCopias::prueba {

// A test folder that stands for drive C:, with C:\DATOS holding A.QRT,
// b.qrt, C.MDB and the folders SUB (with Z.QRT) and VACIA, and a recorder
// of message boxes.
class EntornoDialogos : public ::testing::Test {
 protected:
  EntornoDialogos() : raiz_("QZ_RAIZ_UNIDAD", carpeta_()) {
    carpeta_.Crear("DATOS/A.QRT", "a");
    carpeta_.Crear("DATOS/b.qrt", "b");
    carpeta_.Crear("DATOS/C.MDB", "c");
    carpeta_.Crear("DATOS/SUB/Z.QRT", "z");
    std::filesystem::create_directories(carpeta_("DATOS/VACIA"));
  }

  // Shows a window of kind F modally after `preparar`; the driver acts on
  // it as the user would (nothing: the runtime closes it as by its close box).
  template <class F>
  std::shared_ptr<F> Mostrar(const std::function<void(F&)>& preparar,
                             const std::function<void(F&)>& conducir) {
    auto dialogo = std::make_shared<F>();
    if (preparar) preparar(*dialogo);
    plataforma::formas::ConductorPrueba conductor([&](plataforma::formas::Form& form) {
      if (conducir) conducir(dynamic_cast<F&>(form));
    });
    dialogo->Show(plataforma::formas::vbModal);
    return dialogo;
  }

  // Saves a picture of the window under build/.../imagenes.
  static void Retratar(plataforma::formas::Form& form, const std::string& nombre) {
    std::filesystem::create_directories("imagenes");
    const std::string ruta = "imagenes/" + nombre + ".png";
    std::filesystem::remove(ruta);
    EXPECT_TRUE(form.GuardarImagen(ruta));
    EXPECT_GT(std::filesystem::file_size(ruta), 500u) << ruta;
    EXPECT_EQ(std::vector<plataforma::formas::TextoCortado>{},
              plataforma::formas::TextosCortados(form))
        << ruta;
  }

  plataforma::pruebas::CarpetaPrueba carpeta_;
  plataforma::pruebas::VariableEntorno raiz_;
  plataforma::GrabadorMensajes cajas;
};

}  // namespace QZCopias::prueba
