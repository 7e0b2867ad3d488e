#include "copias/interno/FormatoCopia.h"

#include <algorithm>
#include <cstdio>
#include <memory>

#include "copias/interno/Cuerpos.h"
#include "copias/interno/TextosCopia.h"
#include "plataforma/Atrapar.h"
#include "plataforma/Cadenas.h"
#include "plataforma/Conversiones.h"
#include "plataforma/ErrorVB.h"
#include "plataforma/Fechas.h"
#include "plataforma/MsgBox.h"

namespace QZCopias::interno {

namespace {

using plataforma::Archivo;
using plataforma::ModoArchivo;

constexpr const char* kComentario = "Comentario";
// The comment columns of a backup with a checksum: the word, this mark and
// the CRC-32 in eight hexadecimal digits.
constexpr const char* kMarcaSuma = " CRC-32 ";

// The routines of the file format are the backup manager's own.
constexpr const char* kClase = "clsGestorCopiaSeguridad";

// Structural faults found while reading end here as one error with one text. It never returns, so
// the code after a check can rely on what was checked.
[[noreturn]] void Danada() {
  plataforma::Raise(plataforma::vbErrLlamadaNoValida, "", textos::kCopiaDanada);
}

// Empty text and signs are refused too, so the std::stoll calls that follow have digits to
// convert.
bool SoloDigitos(const std::string& texto) {
  return !texto.empty() &&
         std::all_of(texto.begin(), texto.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Control characters (C0, DEL and C1) cannot be part of a file name.
bool TieneControl(const std::string& texto) {
  // The walk goes by character and not by byte: in UTF-8 a C1 code takes two bytes, and byte
  // values from 80 to 9F also occur inside ordinary letters.
  for (int32_t i = 1; i <= plataforma::Len(texto); ++i) {
    const int32_t c = plataforma::AscW(plataforma::Mid(texto, i, 1));
    if (c < 0x20 || (c >= 0x7F && c <= 0x9F)) return true;
  }
  return false;
}

// The entry as a path, with its control characters shown as "?".
std::string Visible(const std::string& subruta, const std::string& nombre) {
  std::string texto = subruta.empty() ? nombre : subruta + "\\" + nombre;
  std::string visible;
  for (int32_t i = 1; i <= plataforma::Len(texto); ++i) {
    const std::string c = plataforma::Mid(texto, i, 1);
    const int32_t codigo = plataforma::AscW(c);
    visible += (codigo < 0x20 || (codigo >= 0x7F && codigo <= 0x9F)) ? std::string("?") : c;
  }
  return visible;
}

// The separator added at the end closes the last component, so "a\.." is split into "a" and ".."
// and is caught. Only a whole component counts: "a..b" passes. Both kinds of slash separate.
bool SubidaDeCarpeta(const std::string& subruta) {
  std::string componente;
  for (char c : subruta + "\\") {
    if (c == '\\' || c == '/') {
      if (componente == "..") return true;
      componente.clear();
    } else {
      componente += c;
    }
  }
  return false;
}

// The key starts at column 11, after the 10 columns of the size. The given key is trimmed and cut
// to 40 characters as the writer does it, so both sides have the same shape before they are
// compared without regard to case.
bool ClaveCoincide(const std::string& linea1, const std::string& clave) {
  const std::string escrita = plataforma::Trim(plataforma::Mid(linea1, 11, kAnchoClave));
  return plataforma::IgualesSinCaso(escrita, plataforma::RTrim(Ajustar(clave, kAnchoClave)));
}

int32_t NumeroEntradas(const std::string& linea1) {
  const std::string texto = plataforma::Trim(plataforma::Right(linea1, kAnchoEntradas));
  if (!SoloDigitos(texto)) plataforma::Raise(plataforma::vbErrTipos);
  const int64_t n = std::stoll(texto);
  if (n > kMaximoEntradas) plataforma::Raise(plataforma::vbErrDesbordamiento);
  return static_cast<int32_t>(n);
}

// A checksum of 1A2B hexadecimal gives "Comentario CRC-32 00001A2B", 26 characters, which fit the
// 40 columns. The buffer holds eight digits and the closing null.
std::string Comentario(const std::optional<uint32_t>& suma) {
  if (!suma) return kComentario;
  char hex[9];
  std::snprintf(hex, sizeof hex, "%08X", static_cast<unsigned>(*suma));
  return std::string(kComentario) + kMarcaSuma + hex;
}

// The checksum in the comment columns of line 1: none for the plain word
// that every backup held before; damage for anything else.
std::optional<uint32_t> SumaDeComentario(const std::string& linea1) {
  // The size, key, date and time take 10 + 40 + 12 + 10 = 72 columns, so the comment starts at 73.
  const std::string comentario = plataforma::RTrim(plataforma::Mid(linea1, 73, kAnchoComentario));
  if (comentario == kComentario) return std::nullopt;
  const std::string prefijo = std::string(kComentario) + kMarcaSuma;
  // The minimum keeps substr within range when the comment is shorter than the prefix; the digits
  // are then empty and the test below refuses them. Lower-case digits are refused as well, since
  // the writer uses upper case.
  const std::string hex = comentario.substr(std::min(prefijo.size(), comentario.size()));
  if (comentario.compare(0, prefijo.size(), prefijo) != 0 || hex.size() != 8 ||
      !std::all_of(hex.begin(), hex.end(),
                   [](char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'); })) {
    Danada();
  }
  return static_cast<uint32_t>(std::stoul(hex, nullptr, 16));
}

// Each line has 30 + 15 + 9 + 9 = 63 characters plus CR LF, the 65 of kLongitudEntrada.
// TextoCabecera and SumaDeCopia both use this text, so the checksum covers the very lines that are
// written.
std::string TextoEntradas(const ListaCabeceras& cabeceras) {
  std::string entradas;
  for (const Cabecera& c : cabeceras) {
    entradas += Ajustar(c.SUBRUTINA, kAnchoSubruta) + Ajustar(c.NOMBRE, kAnchoNombre) +
                Ajustar(c.TAMCOMP, kAnchoTamComp) + Ajustar(c.TAMORIG, kAnchoTamOrig) + "\r\n";
  }
  return entradas;
}

Cabecera LeerEntrada(const std::string& linea) {
  using plataforma::Mid;
  Cabecera c{Mid(linea, 1, kAnchoSubruta), Mid(linea, 31, kAnchoNombre),
             Mid(linea, 46, kAnchoTamComp), Mid(linea, 55, kAnchoTamOrig)};
  ComprobarRutaEntrada(plataforma::Trim(c.SUBRUTINA), plataforma::Trim(c.NOMBRE));
  // Called just for its check; the number is not needed here. TAMCOMP gets the same check in
  // LeerEntradas, where it is added up.
  TamanoDeColumna(c.TAMORIG);
  return c;
}

// Reads the entry lines that follow line 1 and checks that every body lies
// within the file.
ListaCabeceras LeerEntradas(Archivo& copia, int32_t n, int64_t tamanoCabecera, uint32_t& crc) {
  const std::string bytes = copia.Leer(static_cast<size_t>(kLongitudEntrada * n));
  if (static_cast<int64_t>(bytes.size()) != kLongitudEntrada * n) Danada();
  // The CRC is taken over the raw bytes, before decoding, to match the one computed by the writer
  // over Windows-1252 text.
  crc = Crc32(0, bytes);
  ListaCabeceras lista;
  int64_t fin = tamanoCabecera;
  for (int32_t i = 0; i < n; ++i) {
    const std::string linea = bytes.substr(static_cast<size_t>(kLongitudEntrada * i),
                                           static_cast<size_t>(kLongitudEntrada));
    // The first CR or LF must be at offset 63, so a line break inside the columns counts as
    // damage.
    if (linea.compare(63, 2, "\r\n") != 0 || linea.find_first_of("\r\n") != 63) Danada();
    lista.push_back(LeerEntrada(plataforma::DeWindows1252(linea.substr(0, 63))));
    // The running end of the bodies starts at the header size. With one entry the header takes 185
    // bytes, so a TAMCOMP of 1000 needs a file of at least 1185.
    fin += TamanoDeColumna(lista.back().TAMCOMP);
    if (fin > copia.Longitud()) Danada();
  }
  return lista;
}

}  // namespace

std::string Ajustar(const std::string& texto, int32_t ancho) {
  // A failure gives the text built so far.
  std::string resultado;
  plataforma::Ejecutar(
      kClase, "Ajustar",
      [&] {
        resultado = plataforma::Trim(texto);
        const int32_t longitud = plataforma::Len(resultado);
        // With a width of 4, " ab " becomes "ab" and two blanks, and "abcdef" becomes "abcd". The
        // cut is silent; ComprobarCampo is the check that refuses such a text.
        if (longitud >= ancho) {
          resultado = plataforma::Left(resultado, ancho);
          return;
        }
        resultado += plataforma::Space(ancho - longitud);
      },
      [] { plataforma::MostrarDescripcionEnCurso("Ajustar"); });
  return resultado;
}

// The entry lines come first in the checksum but hold compressed sizes, known only after the
// contents have been processed. The two CRCs are therefore computed apart and joined, without
// reading the contents again.
uint32_t SumaDeCopia(const ListaCabeceras& cabeceras, uint32_t crcContenidos,
                     int64_t longitudContenidos) {
  const uint32_t crcEntradas = Crc32(0, plataforma::AWindows1252(TextoEntradas(cabeceras)));
  return Crc32Unido(crcEntradas, crcContenidos, longitudContenidos);
}

// The `entradas` count in `datos` must equal the number of `cabeceras`: the reader works out the
// expected size from the count and refuses a header whose recorded size differs.
std::string TextoCabecera(const DatosCabecera& datos, const ListaCabeceras& cabeceras) {
  const std::string entradas = TextoEntradas(cabeceras);
  std::string linea1 = Ajustar(datos.clave, kAnchoClave) +
                       Ajustar(plataforma::FormatFecha(datos.momento, "dd/mm/yyyy"), kAnchoFecha) +
                       Ajustar(plataforma::FormatFecha(datos.momento, "h:nn:ss"), kAnchoHora) +
                       Ajustar(Comentario(datos.suma), kAnchoComentario) +
                       Ajustar(std::to_string(datos.entradas), kAnchoEntradas) + "\r\n";
  // Every field has its fixed width, so the size is known before writing.
  const int32_t tamano = plataforma::Len(linea1) + kAnchoTamano + plataforma::Len(entradas);
  return Ajustar(std::to_string(tamano), kAnchoTamano) + linea1 + entradas;
}

void ComprobarCampo(const std::string& texto, int32_t ancho, const std::string& que) {
  // Trimming first, as Ajustar does, keeps outer blanks from counting against the width.
  const std::string recortado = plataforma::Trim(texto);
  if (plataforma::Len(recortado) > ancho) {
    plataforma::Raise(plataforma::vbErrLlamadaNoValida, "", que + textos::kNoCabe);
  }
  ComprobarRepresentable(recortado, que);
}

void ComprobarRepresentable(const std::string& texto, const std::string& que) {
  const std::string recortado = plataforma::Trim(texto);
  // A character that Windows-1252 lacks does not survive the round trip, so any difference means
  // that the text cannot be stored unchanged.
  if (plataforma::DeWindows1252(plataforma::AWindows1252(recortado)) != recortado) {
    plataforma::Raise(plataforma::vbErrLlamadaNoValida, "", que + textos::kNoRepresentable);
  }
}

// LeerEntrada applies this to entries read from a file, before they reach the caller's list. An
// empty sub-folder is valid, and it is tested before its first character is looked at.
void ComprobarRutaEntrada(const std::string& subruta, const std::string& nombre) {
  const bool valida = !plataforma::Trim(nombre).empty() && nombre != "." && nombre != ".." &&
                      nombre.find_first_of("\\/:") == std::string::npos &&
                      subruta.find(':') == std::string::npos &&
                      (subruta.empty() || (subruta[0] != '\\' && subruta[0] != '/')) &&
                      !SubidaDeCarpeta(subruta) && !TieneControl(subruta) && !TieneControl(nombre);
  if (!valida) {
    plataforma::Raise(plataforma::vbErrLlamadaNoValida, "",
                      textos::kRutaNoValida + Visible(subruta, nombre));
  }
}

bool CrearFichero(Archivo& copia, const DatosCabecera& cabecera, const ListaCabeceras& cabeceras) {
  return plataforma::Atrapar(
      kClase, "CrearFichero", false,
      [&] {
        // The header overwrites the start in place, so its length must be the TamanoCabecera on
        // which the bodies were positioned; a longer one would run over the first body.
        copia.Posicionar(0);
        copia.Escribir(plataforma::AWindows1252(TextoCabecera(cabecera, cabeceras)));
        return true;
      },
      [] { plataforma::MostrarDescripcionEnCurso("Crear fichero"); });
}

bool RecuperarCabeceras(const std::string& copia, const std::string& clave,
                        ListaCabeceras& cabeceras, int64_t& tamanoCabecera, SumaLeida* suma) {
  return plataforma::Atrapar(
      kClase, "RecuperarCabeceras", false,
      [&] {
        auto entrada = Archivo::Abrir(copia, ModoArchivo::Input);
        const std::string inicio = entrada->Leer(static_cast<size_t>(kLongitudLinea1));
        const size_t fin = inicio.find_first_of("\r\n");
        const std::string linea1 = plataforma::DeWindows1252(inicio.substr(0, fin));
        // The key is compared before the structure is checked, so a mismatch gets its own message
        // and not the one for damage.
        if (!ClaveCoincide(linea1, clave)) {
          plataforma::MsgBox(textos::kClaveNoCoincide, plataforma::vbInformation,
                             textos::kTituloClave);
          return false;
        }
        const int32_t n = NumeroEntradas(linea1);
        if (fin != 118 || inicio.compare(118, 2, "\r\n") != 0) Danada();
        const int64_t tamano = TamanoDeColumna(plataforma::Left(linea1, kAnchoTamano));
        // The recorded size must agree with the count: two entries require 120 + 2 * 65 = 250.
        if (tamano != TamanoCabecera(n) || tamano > entrada->Longitud()) Danada();
        const std::optional<uint32_t> esperada = SumaDeComentario(linea1);
        uint32_t crcEntradas = 0;
        ListaCabeceras leidas = LeerEntradas(*entrada, n, tamano, crcEntradas);
        if (suma != nullptr) *suma = {esperada, crcEntradas};
        // The entries are appended, so whatever the caller's list already holds stays in front.
        // `cabeceras` and `tamanoCabecera` are left alone by the failures before this point.
        cabeceras.insert(cabeceras.end(), leidas.begin(), leidas.end());
        tamanoCabecera = tamano;
        return true;
      },
      [] { plataforma::MostrarDescripcionEnCurso("Recuperar cabeceras"); });
}

int64_t TamanoDeColumna(const std::string& columna) {
  const std::string texto = plataforma::Trim(columna);
  if (!SoloDigitos(texto) || texto.size() > 10) Danada();
  return std::stoll(texto);
}

}  // namespace QZCopias::interno
