#pragma once

#include <memory>
#include <string>

namespace QZDatos {
class clsConexionBD;
class clsServApp;
}  // namespace QZDatos

// The example host's road through its office window: the window opens on
// the office `codigo` of the working database through the screen agent.
// With a display the user edits it and saves it with Guardar; without one
// the road adds a word after the name, picks the street abbreviation from
// its value table and saves, as a user would. Either way it prints what the
// working database then holds for the office. False, with the reason on
// standard error, when the office was not saved.
bool RecorrerNotaria(const std::shared_ptr<QZDatos::clsServApp>& servidor,
                     const std::shared_ptr<QZDatos::clsConexionBD>& trabajo,
                     const std::string& codigo);
