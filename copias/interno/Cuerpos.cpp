/*
 * Streams file contents into and out of a backup as PKWARE-compressed bodies, piece by piece. Both
 * directions draw input through one bounded reader and take the CRC-32 of the uncompressed bytes:
 * compression returns one per body, for joining with Crc32Unido, while expansion advances a
 * running value that the caller carries from body to body in order. The start and sizes of a body
 * come from the caller.
 */
#include "copias/interno/Cuerpos.h"

#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <memory>

#include "plataforma/ErrorVB.h"
#include "plataforma/pkware/Pkware.h"

namespace QZCopias::interno {

namespace {

using plataforma::Archivo;

constexpr uint32_t kDiccionario = 4096;
constexpr size_t kBloque = plataforma::kBufferPkware;

// Raised inside the expansion's writer to stop it at once.
struct Excedido {};

// Reads at most `resto` bytes of `archivo` in pieces, counting them into
// `crc` when one is given.
plataforma::FuentePkware Fuente(Archivo& archivo, int64_t& resto, uint32_t* crc) {
  return [&archivo, &resto, crc](char* destino, size_t maximo) -> size_t {
    const size_t n = static_cast<size_t>(std::min<int64_t>(resto, static_cast<int64_t>(maximo)));
    // Zero ends the input, so expansion cannot read on into the next body.
    if (n == 0) return 0;
    const std::string bloque = archivo.Leer(n);
    std::memcpy(destino, bloque.data(), bloque.size());
    // Counts the bytes obtained, not those requested: ComprimirCuerpo derives the original size
    // from what remains.
    resto -= static_cast<int64_t>(bloque.size());
    if (crc != nullptr) *crc = Crc32(*crc, bloque);
    return bloque.size();
  };
}

}  // namespace

uint32_t Crc32(uint32_t crc, std::string_view bytes) {
  while (!bytes.empty()) {
    const size_t n = std::min<size_t>(bytes.size(), 1u << 30);
    crc = static_cast<uint32_t>(::crc32_z(crc, reinterpret_cast<const Bytef*>(bytes.data()), n));
    bytes.remove_prefix(n);
  }
  return crc;
}

uint32_t Crc32Unido(uint32_t crcA, uint32_t crcB, int64_t longitudB) {
  // Gives the CRC of A followed by B without rereading either; `longitudB` is B's uncompressed
  // length.
  return static_cast<uint32_t>(::crc32_combine64(crcA, crcB, longitudB));
}

std::optional<CuerpoEscrito> ComprimirCuerpo(const std::string& origen, Archivo& salida) {
  std::unique_ptr<Archivo> entrada;
  try {
    entrada = Archivo::Abrir(origen, plataforma::ModoArchivo::Input);
  } catch (const plataforma::ErrorVB&) {
    return std::nullopt;
  }
  CuerpoEscrito cuerpo;
  const int64_t longitud = entrada->Longitud();
  int64_t resto = longitud;
  bool leido = true;
  const plataforma::FuentePkware fuente = Fuente(*entrada, resto, &cuerpo.crc);
  const auto resultado = plataforma::ImplodeFlujo(
      [&](char* destino, size_t maximo) -> size_t {
        try {
          return fuente(destino, maximo);
        } catch (const plataforma::ErrorVB&) {
          // The error ends the input like a normal end of file; the flag keeps the cut body from
          // passing as complete. Errors writing `salida` are not caught here and reach the caller.
          leido = false;
          return 0;
        }
      },
      plataforma::LiteralesPkware::Codificados, kDiccionario,
      [&](std::string_view pieza) {
        salida.Escribir(pieza);
        cuerpo.tamComp += static_cast<int64_t>(pieza.size());
      });
  if (!leido || resultado != plataforma::ResultadoPkware::Correcto) return std::nullopt;
  // What was read, also of a file that shrank meanwhile; the verification
  // then finds it changed.
  cuerpo.tamOrig = longitud - resto;
  return cuerpo;
}

bool ExpandirCuerpo(Archivo& copia, int64_t inicio, int64_t tamComp, int64_t limite,
                    const DestinoCuerpo& escribir, uint32_t& crc) {
  copia.Posicionar(inicio);
  int64_t resto = tamComp;
  int64_t escritos = 0;
  try {
    const auto resultado =
        plataforma::ExplodeFlujo(Fuente(copia, resto, nullptr), [&](std::string_view pieza) {
          // Checked before writing: with limit 100 and 90 written, a piece of 11 stops the
          // expansion and none of it is written.
          if (static_cast<int64_t>(pieza.size()) > limite - escritos) throw Excedido{};
          escritos += static_cast<int64_t>(pieza.size());
          crc = Crc32(crc, pieza);
          escribir(pieza);
        });
    // A body that expands to fewer bytes than recorded fails too.
    return resultado == plataforma::ResultadoPkware::Correcto && escritos == limite;
  } catch (const Excedido&) {
    return false;
  }
}

}  // namespace QZCopias::interno
