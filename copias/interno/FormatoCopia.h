#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "plataforma/Ficheros.h"
#include "plataforma/Variant.h"

// The backup file: a text header in Windows-1252 (line 1 of 118 characters,
// then one line of 63 characters per entry, each closed by CR LF) followed by
// the compressed body of every entry, back to back. Routines of the backup
// manager; each traps its own failures and shows them in an information box
// titled with its own name.
namespace QZCopias::interno {

inline constexpr int32_t kAnchoTamano = 10;
inline constexpr int32_t kAnchoClave = 40;
inline constexpr int32_t kAnchoFecha = 12;
inline constexpr int32_t kAnchoHora = 10;
inline constexpr int32_t kAnchoComentario = 40;
inline constexpr int32_t kAnchoEntradas = 6;
inline constexpr int32_t kAnchoSubruta = 30;
inline constexpr int32_t kAnchoNombre = 15;
inline constexpr int32_t kAnchoTamComp = 9;
inline constexpr int32_t kAnchoTamOrig = 9;
inline constexpr int64_t kLongitudLinea1 = 120;
inline constexpr int64_t kLongitudEntrada = 65;
// The count is read back as a 16-bit number.
inline constexpr int32_t kMaximoEntradas = 32767;
// Nine digits: the largest size a TAMCOMP or TAMORIG column can hold.
inline constexpr int64_t kMaximoTamano = 999999999;

// One entry of the header list: the four column texts of an entry line.
// Entries made for writing hold the trimmed texts and the sizes in decimal;
// entries read from a file hold the columns exactly as read.
struct Cabecera {
  std::string SUBRUTINA;
  std::string NOMBRE;
  std::string TAMCOMP;
  std::string TAMORIG;
};
using ListaCabeceras = std::vector<Cabecera>;

// What the writer puts into line 1 besides the sizes. With a checksum, the
// comment columns hold it after the word "Comentario" (see SumaDeCopia).
struct DatosCabecera {
  std::string clave;
  plataforma::Fecha momento;
  int32_t entradas = 0;
  std::optional<uint32_t> suma;
};

// The checksum of a backup: the CRC-32 of its entry lines (as written, CR LF
// included) followed by the original bytes of every entry, in entry order.
// `crcContenidos` and `longitudContenidos` are those of the original bytes.
uint32_t SumaDeCopia(const ListaCabeceras& cabeceras, uint32_t crcContenidos,
                     int64_t longitudContenidos);

// What the reader found of the checksum: the one recorded, absent in a
// backup written without it, and the CRC-32 of the entry lines read, from
// which the reader goes on over the restored bytes.
struct SumaLeida {
  std::optional<uint32_t> esperada;
  uint32_t entradas = 0;
};

// Returns the text without blanks around it, padded with blanks or cut to
// `ancho` characters.
std::string Ajustar(const std::string& texto, int32_t ancho);

// Returns the header (line 1 with its size, then the entry lines) as it is
// written, in UTF-8.
std::string TextoCabecera(const DatosCabecera& datos, const ListaCabeceras& cabeceras);

// Refuses (error 5) a text that the field would cut or that Windows-1252
// cannot hold; `que` names it in the description.
void ComprobarCampo(const std::string& texto, int32_t ancho, const std::string& que);
// Refuses (error 5) a text that Windows-1252 cannot hold.
void ComprobarRepresentable(const std::string& texto, const std::string& que);
// Refuses (error 5) an entry whose sub-folder or name could reach outside the
// base folder: "..", a leading separator, a drive letter or any ":", control
// characters, a separator in the name, or a blank name.
void ComprobarRutaEntrada(const std::string& subruta, const std::string& nombre);

// Where the first body of a backup of `entradas` entries begins.
inline int64_t TamanoCabecera(int64_t entradas) {
  return kLongitudLinea1 + kLongitudEntrada * entradas;
}

// Writes the header at the start of the open backup file `copia`, whose
// bodies already follow it.
bool CrearFichero(plataforma::Archivo& copia, const DatosCabecera& cabecera,
                  const ListaCabeceras& cabeceras);

// Reads the header of `copia` into `cabeceras` after checking the key and
// every size: all columns are validated and every body must lie within the
// file. `tamanoCabecera` receives H, where the first body begins.
// `suma`, when given, receives the checksum; a comment that is neither the
// plain word nor a checksum counts as damage.
bool RecuperarCabeceras(const std::string& copia, const std::string& clave,
                        ListaCabeceras& cabeceras, int64_t& tamanoCabecera,
                        SumaLeida* suma = nullptr);

// The number in a size column (digits with blanks around them).
int64_t TamanoDeColumna(const std::string& columna);

}  // namespace QZCopias::interno
