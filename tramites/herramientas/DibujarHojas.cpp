// Writes the printed-form definitions and page images of the procedures into
// the data folder given as the only argument.
#include <cstdio>
#include <exception>

#include "tramites/herramientas/HojasImpresas.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "uso: %s CARPETA_DATOS\n", argv[0]);
    return 2;
  }
  try {
    QZTramites::herramientas::GenerarHojas(argv[1]);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
  return 0;
}
