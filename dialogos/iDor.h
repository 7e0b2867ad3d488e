#pragma once

#include <string>

#include "dialogos/Exporta.h"

namespace QZDIALOGOS_API QZDialogos {
namespace iDor {

// The library's name for its string table and pictures.
inline constexpr const char* kBiblioteca = "QZDialogos";

// Icon and bitmap resources of the library.
enum Recurso : int32_t {
  kIconoVentana = 1000,
  kIconoPregunta = 1001,
  kIconoInformacion = 1002,
  kIconoAviso = 1003,
  kIconoError = 1004,
  kIconoImpresora = 1005,
  kBitmapEuro = 1006,
  kBitmapBotonLista = 1501,
  kBitmapInterrogacion = 1502,
};

// Runs the library's start-up once, on first use: the string table, the
// pictures and the default message language "CAS".
void Main();

// The default message language, shared by every user of the library.
std::string IdiomaMensajes();
void IdiomaMensajes(const std::string& idioma);

// Entry n (Spanish) or 100 + n (Basque) of the string table.
std::string Cadena(int32_t id);

}  // namespace iDor
}  // namespace QZDialogos
