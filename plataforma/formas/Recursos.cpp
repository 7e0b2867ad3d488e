/*
 * Keeps strings and pictures in tables keyed by library name and number, for the whole process.
 * Registering fills the tables and loading reads them, each under the same mutex. A picture is
 * registered as a way to draw it and is made only when first loaded.
 */
#include "plataforma/formas/Recursos.h"

#include <map>
#include <mutex>

#include "plataforma/ErrorVB.h"

namespace plataforma::formas {

namespace {

struct ImagenRegistrada {
  Dibujo dibujo;
  int32_t pixeles;
  // Null until the first load, then the picture that later loads share.
  std::shared_ptr<Picture> hecha;
};

struct Tablas {
  std::mutex cerrojo;
  std::map<std::pair<std::string, int32_t>, std::string> cadenas;
  std::map<std::pair<std::string, int32_t>, ImagenRegistrada> imagenes;
};

Tablas& LasTablas() {
  // Created on first use, so a library can register from its own static initialisers whatever
  // order they run in.
  static Tablas t;
  return t;
}

}  // namespace

void Recursos::RegistrarCadenas(const std::string& biblioteca,
                                const std::vector<std::pair<int32_t, std::string>>& cadenas) {
  Tablas& t = LasTablas();
  std::lock_guard<std::mutex> guarda(t.cerrojo);
  // A number registered again takes the new text; the library's other strings stay.
  for (const auto& [id, texto] : cadenas) t.cadenas[{biblioteca, id}] = texto;
}

void Recursos::RegistrarImagen(const std::string& biblioteca, int32_t id, Dibujo dibujo,
                               int32_t pixeles) {
  Tablas& t = LasTablas();
  std::lock_guard<std::mutex> guarda(t.cerrojo);
  // Registering again also forgets the picture already made, so the next load draws the new one.
  // Pictures handed out earlier stay valid through their shared pointers.
  t.imagenes[{biblioteca, id}] = ImagenRegistrada{dibujo, pixeles, nullptr};
}

std::string Recursos::LoadResString(const std::string& biblioteca, int32_t id) {
  Tablas& t = LasTablas();
  std::lock_guard<std::mutex> guarda(t.cerrojo);
  auto it = t.cadenas.find({biblioteca, id});
  if (it == t.cadenas.end()) Raise(326, biblioteca);
  return it->second;
}

std::shared_ptr<Picture> Recursos::LoadResPicture(const std::string& biblioteca, int32_t id,
                                                  int16_t tipo) {
  // The type is only checked for range. It isn't part of the key, so a bitmap and an icon of one
  // library can't share a number.
  if (tipo < vbResBitmap || tipo > vbResCursor) Raise(vbErrValorPropiedad, biblioteca);
  Tablas& t = LasTablas();
  std::lock_guard<std::mutex> guarda(t.cerrojo);
  auto it = t.imagenes.find({biblioteca, id});
  if (it == t.imagenes.end()) Raise(326, biblioteca);
  // Pictures are immutable: every load of one resource shares one drawing.
  if (!it->second.hecha) it->second.hecha = Picture::Dibujar(it->second.dibujo, it->second.pixeles);
  return it->second.hecha;
}

}  // namespace plataforma::formas
