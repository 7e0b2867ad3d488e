#include "host/RecorridoNotaria.h"

#include <iostream>

#include "datos/modelo/clsAccesoBD.h"
#include "datos/modelo/clsDefAccesoBD.h"
#include "datos/modelo/clsDefRegistro.h"
#include "datos/modelo/clsRegistro.h"
#include "datos/servidor/clsConexionBD.h"
#include "datos/servidor/clsServApp.h"
#include "host/FormNotaria.h"
#include "pantallas/FormTablaValores.h"
#include "plataforma/Variant.h"
#include "plataforma/formas/Constantes.h"
#include "plataforma/impresora/AplicacionQt.h"

namespace {

using plataforma::Variant;
using plataforma::formas::ConductorPrueba;
using plataforma::formas::Form;

// What a user does in the window without a display: a word added after the
// name, the abbreviation PS picked from its table (a click on its row, then
// Enter), then Guardar and Salir from the menu.
void EditarSinPantalla(QZHost::FormNotaria& ventana) {
  ConductorPrueba conductor([&](Form& f) {
    if (auto* tabla = dynamic_cast<QZPantallas::FormTablaValores*>(&f)) {
      auto& grid = *tabla->grdTablaValores;
      for (int32_t fila = grid.FixedRows(); fila < grid.Rows(); ++fila) {
        if (grid.TextMatrix(fila, 0) == "PS") grid.ClicCelda(fila, 0);
      }
      tabla->PulsarTecla(13);
      return;
    }
    // The edit is put in the control as typing leaves it (the text, marked
    // changed): keys sent offscreen leave the input method's state to a
    // race with the end of the process.
    ventana.txtCampo(1).Text(ventana.txtCampo(1).Text() + " II");
    ventana.txtCampo(1).booChanged(true);
    ventana.txtCampo(2).Clic();
    ventana.cmdSiglas->Value(true);
    ventana.mnuArchivo(1).Elegir();
    ventana.mnuArchivo(4).Elegir();
  });
  ventana.Show(plataforma::formas::vbModal);
}

}  // namespace

bool RecorrerNotaria(const std::shared_ptr<QZDatos::clsServApp>& servidor,
                     const std::shared_ptr<QZDatos::clsConexionBD>& trabajo,
                     const std::string& codigo) {
  plataforma::qt::AsegurarAplicacion();
  auto ventana = std::make_shared<QZHost::FormNotaria>(servidor, trabajo, codigo);
  ventana->Load();
  std::cout << "Ventana de la notaría sobre " << ventana->txtCampo(0).Text() << ": "
            << ventana->txtCampo(1).Text() << "\n";
  if (plataforma::qt::HayPantalla()) {
    ventana->Show(plataforma::formas::vbModal);
  } else {
    EditarSinPantalla(*ventana);
  }
  if (ventana->intGuardados() != 1) {
    std::cerr << "qzhost: la ventana de la notaría no ha guardado la notaría\n";
    return false;
  }
  auto guardada = servidor->objGetDefRegistro("NOTARIA")->objCrearRegistro();
  auto acceso = servidor->objGetDefAccesoBD("NOTARIA")->objCrearAccesoBD();
  acceso->intClaveActiva(1);
  acceso->strValorClave(Variant("CODIGO"), codigo);
  if (trabajo->intLoadRegistro(guardada, acceso) != 1) return false;
  std::cout << "Ventana de la notaría: " << guardada->strValor(Variant("CODIGO"))
            << " guardada como " << guardada->strValor(Variant("NOMBRE")) << " (siglas de la calle "
            << guardada->strValor(Variant("SIGLAS")) << ")\n";
  return true;
}
