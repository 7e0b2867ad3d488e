#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "copias/clsGestorCopiaSeguridad.h"
#include "copias/iDialogosCopia.h"
#include "plataforma/MsgBox.h"
#include "plataforma/formas/Constantes.h"
#include "plataforma/formas/Screen.h"
#include "pruebas/CarpetaPrueba.h"

namespace QZCopias::prueba {

// Answers the two backup windows from queues, as a user would, and keeps
// what the manager handed to them.
class DialogosPrueba : public iDialogosCopia {
 public:
  struct Llamada {
    std::string strIdioma;
    std::string strPathDefecto;
    std::string strArchivoDefecto;
    std::vector<FiltroCopia> filtros;
  };

  RespuestaDialogoCopia Elegir(const std::string& strIdioma, const std::string& strPathDefecto,
                               const std::vector<FiltroCopia>& filtros) override {
    elegir.push_back({strIdioma, strPathDefecto, "", filtros});
    return Siguiente();
  }
  RespuestaDialogoCopia Guardar(const std::string& strIdioma, const std::string& strPathDefecto,
                                const std::string& strArchivoDefecto) override {
    guardar.push_back({strIdioma, strPathDefecto, strArchivoDefecto, {}});
    return Siguiente();
  }

  // Queues an accepted answer with that path, or a cancel.
  void Aceptar(const std::string& ruta) { respuestas.push_back({true, ruta}); }
  void Cancelar() { respuestas.push_back({false, ""}); }

  std::deque<RespuestaDialogoCopia> respuestas;
  std::vector<Llamada> elegir;
  std::vector<Llamada> guardar;

 private:
  RespuestaDialogoCopia Siguiente() {
    if (respuestas.empty()) return {};
    RespuestaDialogoCopia r = respuestas.front();
    respuestas.pop_front();
    return r;
  }
};

// A test folder that stands for drive C:, with the base folder C:\DATOS, the
// temporary folder C:\TMP, a manager wired to DialogosPrueba and a recorder
// of message boxes.
class EntornoCopias : public ::testing::Test {
 protected:
  EntornoCopias() : raiz_("QZ_RAIZ_UNIDAD", carpeta_()), tmp_("TMPDIR", carpeta_("TMP")) {
    std::filesystem::create_directories(carpeta_("DATOS"));
    std::filesystem::create_directories(carpeta_("TMP"));
    std::filesystem::create_directories(carpeta_("COPIAS"));
    gestor = std::make_shared<clsGestorCopiaSeguridad>();
    gestor->strRuta("C:\\DATOS");
    gestor->strClave("CLAVE");
    gestor->strModelo("600");
    gestor->intEjercicio(2004);
    gestor->EstablecerDialogos(dialogos);
    // The hourglass needs the screen's runtime, which keeps a folder of its
    // own in the temporary folder: it starts before the test looks at the
    // folders.
    plataforma::formas::Screen::MousePointer(plataforma::formas::vbDefault);
  }

  // Creates C:\DATOS\<relativa> and lists it in the manager.
  void Fichero(const std::string& subruta, const std::string& nombre, const std::string& bytes) {
    carpeta_.Crear(Local(subruta, nombre), bytes);
    std::string s = subruta, n = nombre;
    ASSERT_TRUE(gestor->booAgregarFichero(s, n));
  }
  static std::string Local(const std::string& subruta, const std::string& nombre) {
    std::string relativa = "DATOS/" + (subruta.empty() ? "" : subruta + "/") + nombre;
    std::replace(relativa.begin(), relativa.end(), '\\', '/');
    return relativa;
  }

  // Saves into C:\COPIAS\<nombre> through the save window.
  bool Salvar(const std::string& nombre = "COPIA.QRT") {
    dialogos->Aceptar("C:\\COPIAS\\" + nombre);
    std::string fichero;
    bool cancelado = true;
    const bool r = gestor->booSalvar(fichero, cancelado);
    EXPECT_FALSE(cancelado);
    return r;
  }
  bool Restaurar(const std::string& nombre = "COPIA.QRT") {
    dialogos->Aceptar("C:\\COPIAS\\" + nombre);
    bool cancelado = true;
    const bool r = gestor->booRestaurar(cancelado);
    EXPECT_FALSE(cancelado);
    return r;
  }

  std::string Leer(const std::string& relativa) const { return carpeta_.Leer(relativa); }
  void Escribir(const std::string& relativa, const std::string& bytes) const {
    carpeta_.Crear(relativa, bytes);
  }
  std::string Ruta(const std::string& relativa = "") const { return carpeta_(relativa); }
  std::vector<std::string> Nombres(const std::string& relativa) const {
    return std::filesystem::exists(carpeta_(relativa)) ? carpeta_.Nombres(relativa)
                                                       : std::vector<std::string>{};
  }
  // Every file under the folder with its bytes, to prove that nothing moved.
  std::vector<std::pair<std::string, std::string>> Foto(
      const std::string& relativa = "DATOS") const {
    std::vector<std::pair<std::string, std::string>> foto;
    for (const auto& e : std::filesystem::recursive_directory_iterator(carpeta_(relativa))) {
      foto.emplace_back(
          e.path().string(),
          e.is_regular_file()
              ? carpeta_.Leer(std::filesystem::relative(e.path(), carpeta_()).string())
              : "<carpeta>");
    }
    std::sort(foto.begin(), foto.end());
    return foto;
  }

  plataforma::pruebas::CarpetaPrueba carpeta_;
  plataforma::pruebas::VariableEntorno raiz_;
  plataforma::pruebas::VariableEntorno tmp_;
  plataforma::GrabadorMensajes cajas;
  std::shared_ptr<DialogosPrueba> dialogos = std::make_shared<DialogosPrueba>();
  std::shared_ptr<clsGestorCopiaSeguridad> gestor;
};

}  // namespace QZCopias::prueba
