#include "plataforma/Ficheros.h"

namespace plataforma {

int32_t GetAttr(std::string_view) { return 0; }
bool ExisteRuta(std::string_view) { return false; }
bool EsCarpeta(std::string_view) { return false; }
int64_t FileLen(std::string_view) { return 0; }
void FileCopy(std::string_view, std::string_view) {}
void Name(std::string_view, std::string_view) {}
void Reemplazar(std::string_view, std::string_view) {}
void Kill(std::string_view) {}
void MkDir(std::string_view) {}
void RmDir(std::string_view) {}
std::string LeerBytes(std::string_view) { return {}; }
void EscribirBytes(std::string_view, std::string_view) {}
std::unique_ptr<Archivo> Archivo::Abrir(std::string_view, ModoArchivo, bool) { return nullptr; }
Archivo::~Archivo() {}
void Archivo::Escribir(std::string_view) {}
std::string Archivo::Leer(size_t) { return {}; }
std::string Archivo::LeerTodo() { return {}; }
int64_t Archivo::Longitud() const { return 0; }
void Archivo::Posicionar(int64_t) {}
void Archivo::Truncar(int64_t) {}
void Archivo::Sincronizar() {}
void Archivo::Cerrar() {}
bool RetenidoPorOtro(std::string_view) { return false; }
int32_t NumeroErrorDeErrno(int, bool) { return 0; }

}  // namespace plataforma
