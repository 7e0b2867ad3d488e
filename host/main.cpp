// Example host program. Given a work folder that holds the application
// database (aplicacion.mdb) and the working database (trabajo.mdb), it
// starts the application server as the host does (server, its connection
// opened on the application database, Abrir), opens the working database,
// saves a notary office through the server's record and access definitions,
// reads it back, opens it in the office window (FormNotaria: shown to the
// user with a display, edited and saved by the program without one) and
// shows a message in both languages. Then it opens the
// submissions database (envios.mdb) and walks one dossier of form 600
// through the declaration controller (RecorridoExpediente), and one answer
// to a requirement through QZTramites (RecorridoTramite). It prints each
// step and ends with status 0 when every step worked, non-zero when any
// failed.

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>

#include "datos/modelo/clsAccesoBD.h"
#include "datos/modelo/clsDefAccesoBD.h"
#include "datos/modelo/clsDefRegistro.h"
#include "datos/modelo/clsRegistro.h"
#include "datos/servidor/clsConexionBD.h"
#include "datos/servidor/clsServApp.h"
#include "host/RecorridoExpediente.h"
#include "host/RecorridoNotaria.h"
#include "host/RecorridoTramite.h"
#include "plataforma/Variant.h"

namespace {

using QZDatos::clsConexionBD;
using QZDatos::clsServApp;

int Fallo(const std::string& texto) {
  std::cerr << "qzhost: " << texto << "\n";
  return EXIT_FAILURE;
}

// Steps 1 to 3 of the start-up: the server, its connection opened on the
// application database, and Abrir.
std::shared_ptr<clsServApp> ArrancarServidor(const std::string& carpeta) {
  auto servidor = std::make_shared<clsServApp>();
  auto& app = *servidor->objAppBD();
  app.strNombre("QZAPP");
  app.strOrigenDatos(carpeta + "/aplicacion.mdb");
  app.strPathDeTrabajo(carpeta);
  app.booSoloLectura(true);
  if (!app.booAbrir().Boolean()) return nullptr;
  servidor->Abrir();
  if (servidor->lngErrNum() != 0) return nullptr;
  return servidor;
}

std::shared_ptr<clsConexionBD> AbrirTrabajo(const std::string& carpeta) {
  auto trabajo = std::make_shared<clsConexionBD>();
  trabajo->strNombre("QZ");
  trabajo->strOrigenDatos(carpeta + "/trabajo.mdb");
  trabajo->strPathDeTrabajo(carpeta);
  if (!trabajo->booAbrir().Boolean()) return nullptr;
  return trabajo;
}

// Saves the office under its code, then reads it into a new record and gives
// the name read back; false when a step failed.
bool GuardarYLeer(clsServApp& servidor, clsConexionBD& trabajo, const std::string& codigo,
                  const std::string& nombre, std::string& leido) {
  auto defRegistro = servidor.objGetDefRegistro("NOTARIA");
  auto defAcceso = servidor.objGetDefAccesoBD("NOTARIA");
  if (!defRegistro || !defAcceso) return false;
  std::cout << "Record definition " << defRegistro->strNombre() << ": " << defRegistro->intCount()
            << " fields; access definition on table " << defAcceso->strTabla() << "\n";
  auto registro = defRegistro->objCrearRegistro();
  registro->strValor(plataforma::Variant("CODIGO"), codigo);
  registro->strValor(plataforma::Variant("NOMBRE"), nombre);
  auto acceso = defAcceso->objCrearAccesoBD();
  acceso->intClaveActiva(1);
  acceso->strValorClave(plataforma::Variant("CODIGO"), codigo);
  const int16_t guardados = trabajo.intSaveRegistro(registro, acceso, QZDatos::accbdInsertSinoUpdate);
  std::cout << "Saved office " << codigo << " (" << guardados << " row)\n";
  auto copia = defRegistro->objCrearRegistro();
  if (trabajo.intLoadRegistro(copia, acceso) != 1) return false;
  leido = copia->strValor(plataforma::Variant("NOMBRE"));
  std::cout << "Loaded office " << copia->strValor(plataforma::Variant("CODIGO")) << ": " << leido << "\n";
  return true;
}

// Shows message 0GENERAL/00020 in both languages; false, with the language
// named on standard error, when one of them could not be read.
bool MostrarMensajes(clsServApp& servidor) {
  bool leidos = true;
  for (const char* idioma : {"CAS", "EUS"}) {
    const std::string texto = servidor.strMensaje("0GENERAL", "00020", idioma);
    if (texto.empty()) {
      std::cerr << "qzhost: message 0GENERAL/00020 in " << idioma << " could not be read\n";
      leidos = false;
      continue;
    }
    std::cout << "Message 0GENERAL/00020 in " << idioma << ": " << texto << "\n";
  }
  return leidos;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) return Fallo("usage: qzhost WORK_FOLDER");
  // The database layer takes full paths, as the system's own hosts give it.
  const std::string carpeta = std::filesystem::absolute(argv[1]).lexically_normal().string();

  auto servidor = ArrancarServidor(carpeta);
  if (!servidor) return Fallo("the application server did not start");
  std::cout << "Application server open: language " << servidor->strIdioma() << ", currency "
            << servidor->strMoneda() << "\n";

  auto trabajo = AbrirTrabajo(carpeta);
  if (!trabajo) return Fallo("the working database did not open");
  std::cout << "Working database open (user code " << trabajo->strUsuarioBloqueo() << ")\n";

  const std::string nombre = "Notaría de ejemplo";
  std::string leido;
  const bool guardado = GuardarYLeer(*servidor, *trabajo, "001", nombre, leido);
  const bool ventana = guardado && RecorrerNotaria(servidor, trabajo, "001");

  const bool mensajes = MostrarMensajes(*servidor);

  auto envios = AbrirEnvios(carpeta);
  const bool expediente = envios && RecorrerExpediente(servidor, trabajo, envios);

  if (envios) envios->booCerrar();
  trabajo->booCerrar();
  servidor->Cerrar();
  const bool tramite = RecorrerTramite(carpeta);
  if (!guardado || leido != nombre) return Fallo("the office did not come back as it was saved");
  if (!ventana) return Fallo("the office window did not save the office");
  if (!mensajes) return Fallo("the messages could not be read");
  if (!envios) return Fallo("the submissions database did not open");
  if (!expediente) return Fallo("the dossier's road did not end");
  if (!tramite) return Fallo("the procedure's road did not end");
  std::cout << "Done.\n";
  return EXIT_SUCCESS;
}
