/*
 * Holds the library's message language in one shared string and registers its texts and pictures
 * with the platform under kBiblioteca. The language functions and Cadena call Main before they
 * touch either, so callers need no start-up call of their own.
 */
#include "dialogos/iDor.h"

#include <mutex>

#include "plataforma/formas/Recursos.h"

namespace QZDialogos::iDor {

namespace {

using plataforma::formas::Dibujo;
using plataforma::formas::Recursos;

// A function-local static is built on first use, so it is ready even for a caller that runs during
// static initialisation. The reference lets Main and the setter write to it.
std::string& Idioma() {
  static std::string idioma;
  return idioma;
}

void RegistrarRecursos() {
  Recursos::RegistrarCadenas(kBiblioteca, {
                                              {1, "&Aceptar"},
                                              {2, "&Cancelar"},
                                              {3, "Sí"},
                                              {4, "No"},
                                              {5, "&Reintentar"},
                                              {6, "Sí a &Todo"},
                                              {7, "La fecha no es correcta"},
                                              {8, "Localidad"},
                                              {9, "Fecha"},
                                              {101, "&Onartu"},
                                              {102, "&Utzi"},
                                              {103, "Bai"},
                                              {104, "Ez"},
                                              {105, "@&Reintentar"},
                                              {106, "@Sí a &Todo"},
                                              {107, "Data ez da zuzena"},
                                              {108, "Udalerria"},
                                              {109, "Data"},
                                          });
  Recursos::RegistrarImagen(kBiblioteca, kIconoVentana, Dibujo::Aplicacion);
  Recursos::RegistrarImagen(kBiblioteca, kIconoPregunta, Dibujo::Pregunta);
  Recursos::RegistrarImagen(kBiblioteca, kIconoInformacion, Dibujo::Informacion);
  Recursos::RegistrarImagen(kBiblioteca, kIconoAviso, Dibujo::Aviso);
  Recursos::RegistrarImagen(kBiblioteca, kIconoError, Dibujo::Error);
  Recursos::RegistrarImagen(kBiblioteca, kIconoImpresora, Dibujo::Impresora);
  Recursos::RegistrarImagen(kBiblioteca, kBitmapEuro, Dibujo::Euro, 48);
  Recursos::RegistrarImagen(kBiblioteca, kBitmapBotonLista, Dibujo::BotonLista, 16);
  Recursos::RegistrarImagen(kBiblioteca, kBitmapInterrogacion, Dibujo::Interrogacion, 16);
}

}  // namespace

// Threads that arrive during the first run wait for it to end. If registration throws, the flag
// stays unset and the next call tries again.
void Main() {
  static std::once_flag una;
  std::call_once(una, [] {
    RegistrarRecursos();
    Idioma() = "CAS";
  });
}

std::string IdiomaMensajes() {
  Main();
  return Idioma();
}

// Main must come first: otherwise its first run, triggered by a later call, would put "CAS" over
// the language just set. The value is stored as given, without a check.
void IdiomaMensajes(const std::string& idioma) {
  Main();
  Idioma() = idioma;
}

// The id alone picks the language, whatever IdiomaMensajes holds: 8 gives "Localidad" and 108
// gives "Udalerria".
std::string Cadena(int32_t id) {
  Main();
  return Recursos::LoadResString(kBiblioteca, id);
}

}  // namespace QZDialogos::iDor
