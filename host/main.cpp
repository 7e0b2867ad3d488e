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
  std::cout << "Definición de registro " << defRegistro->strNombre() << ": "
            << defRegistro->intCount() << " campos; definición de acceso sobre la tabla "
            << defAcceso->strTabla() << "\n";
  auto registro = defRegistro->objCrearRegistro();
  registro->strValor(plataforma::Variant("CODIGO"), codigo);
  registro->strValor(plataforma::Variant("NOMBRE"), nombre);
  auto acceso = defAcceso->objCrearAccesoBD();
  acceso->intClaveActiva(1);
  acceso->strValorClave(plataforma::Variant("CODIGO"), codigo);
  const int16_t guardados =
      trabajo.intSaveRegistro(registro, acceso, QZDatos::accbdInsertSinoUpdate);
  std::cout << "Notaría " << codigo << " guardada (" << guardados
            << (guardados == 1 ? " fila)\n" : " filas)\n");
  auto copia = defRegistro->objCrearRegistro();
  if (trabajo.intLoadRegistro(copia, acceso) != 1) return false;
  leido = copia->strValor(plataforma::Variant("NOMBRE"));
  std::cout << "Notaría " << copia->strValor(plataforma::Variant("CODIGO")) << " leída: " << leido
            << "\n";
  return true;
}

// Shows message 0GENERAL/00020 in both languages; false, with the language
// named on standard error, when one of them could not be read.
bool MostrarMensajes(clsServApp& servidor) {
  bool leidos = true;
  for (const char* idioma : {"CAS", "EUS"}) {
    const std::string texto = servidor.strMensaje("0GENERAL", "00020", idioma);
    if (texto.empty()) {
      std::cerr << "qzhost: no se ha podido leer el mensaje 0GENERAL/00020 en " << idioma << "\n";
      leidos = false;
      continue;
    }
    std::cout << "Mensaje 0GENERAL/00020 en " << idioma << ": " << texto << "\n";
  }
  return leidos;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) return Fallo("uso: qzhost CARPETA_DE_TRABAJO");
  // The database layer takes full paths, as the system's own hosts give it.
  const std::string carpeta = std::filesystem::absolute(argv[1]).lexically_normal().string();

  auto servidor = ArrancarServidor(carpeta);
  if (!servidor) return Fallo("no se ha iniciado el servidor de aplicación");
  std::cout << "Servidor de aplicación abierto: idioma " << servidor->strIdioma() << ", moneda "
            << servidor->strMoneda() << "\n";

  auto trabajo = AbrirTrabajo(carpeta);
  if (!trabajo) return Fallo("no se ha abierto la base de datos de trabajo");
  std::cout << "Base de datos de trabajo abierta (código de usuario "
            << trabajo->strUsuarioBloqueo() << ")\n";

  const std::string nombre = "Notaría de ejemplo";
  std::string leido;
  const std::string notaria = "001";
  const bool guardado = GuardarYLeer(*servidor, *trabajo, notaria, nombre, leido);
  const bool ventana = guardado && RecorrerNotaria(servidor, trabajo, notaria);

  const bool mensajes = MostrarMensajes(*servidor);

  auto envios = AbrirEnvios(carpeta);
  const bool expediente = envios && RecorrerExpediente(servidor, trabajo, envios, notaria);

  if (envios) envios->booCerrar();
  trabajo->booCerrar();
  servidor->Cerrar();
  const bool tramite = RecorrerTramite(carpeta);
  if (!guardado || leido != nombre) return Fallo("la notaría no se ha leído tal como se guardó");
  if (!ventana) return Fallo("la ventana de la notaría no ha guardado la notaría");
  if (!mensajes) return Fallo("no se han podido leer los mensajes");
  if (!envios) return Fallo("no se ha abierto la base de datos de envíos");
  if (!expediente) return Fallo("el recorrido del expediente no ha terminado");
  if (!tramite) return Fallo("el recorrido del trámite no ha terminado");
  std::cout << "Terminado.\n";
  return EXIT_SUCCESS;
}
