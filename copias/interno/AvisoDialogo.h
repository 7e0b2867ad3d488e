#pragma once

#include <functional>
#include <string>

// How the backup file windows run their steps: a step that fails shows the
// error's description in a box with the information icon, titled after the
// step, and the window goes on with the next one.
namespace QZCopias::interno {

void PasoConAviso(const std::string& titulo, const std::function<void()>& paso);

// A step whose failure is ignored (a drive or folder that cannot be read
// leaves the lists where they were).
void PasoCallado(const std::function<void()>& paso);

}  // namespace QZCopias::interno
