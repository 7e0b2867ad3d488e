#pragma once

#include <memory>
#include <string>

namespace QZDatos {
class clsConexionBD;
class clsServApp;
}  // namespace QZDatos

// The example host's road through one dossier of the office `notaria`,
// driven through the declaration controller: it lists the dossiers stored,
// draws a new number, creates the office's dossier of that number with one
// declaration, two transferors and an urban
// property, recalculates and liquidates it, validates it into a report,
// saves it, reloads it and prints a summary in Spanish. The server and the
// two connections are the host's, open; the road hands them to the library
// in the context collection. False, with the reason on standard error, when
// a step failed.
bool RecorrerExpediente(const std::shared_ptr<QZDatos::clsServApp>& servidor,
                        const std::shared_ptr<QZDatos::clsConexionBD>& trabajo,
                        const std::shared_ptr<QZDatos::clsConexionBD>& envios,
                        const std::string& notaria);

// Opens the submissions database of the work folder as the host does; null
// when it did not open.
std::shared_ptr<QZDatos::clsConexionBD> AbrirEnvios(const std::string& carpeta);
