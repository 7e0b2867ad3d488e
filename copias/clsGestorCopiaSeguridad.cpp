#include "copias/clsGestorCopiaSeguridad.h"

#include <filesystem>
#include <memory>

#include "copias/interno/Cuerpos.h"
#include "copias/interno/DialogosPropios.h"
#include "copias/interno/FormatoCopia.h"
#include "copias/interno/KMV_FIC.h"
#include "copias/interno/Temporales.h"
#include "copias/interno/TextosCopia.h"
#include "plataforma/Atrapar.h"
#include "plataforma/Cadenas.h"
#include "plataforma/ErrorVB.h"
#include "plataforma/Ficheros.h"
#include "plataforma/MsgBox.h"
#include "plataforma/Reloj.h"
#include "plataforma/Rutas.h"
#include "plataforma/formas/RelojDeArena.h"

namespace QZCopias {

namespace {

namespace fs = std::filesystem;
namespace textos = interno::textos;
using plataforma::MsgBox;
using plataforma::vbInformation;

constexpr const char* kClase = "clsGestorCopiaSeguridad";

[[noreturn]] void Rechazar(const std::string& descripcion) {
  plataforma::Raise(plataforma::vbErrLlamadaNoValida, "", descripcion);
}

// The path with its links and "." resolved, as far as it exists.
fs::path Resuelta(const std::string& ruta) { return fs::path(plataforma::RutaResuelta(ruta)); }

bool Dentro(const fs::path& ruta, const fs::path& carpeta) {
  auto r = ruta.begin();
  for (auto c = carpeta.begin(); c != carpeta.end(); ++c, ++r) {
    if (c->empty()) continue;  // the trailing separator of a folder
    if (r == ruta.end() || *r != *c) return false;
  }
  return r != ruta.end();
}

// A target that expanding onto would refuse (read-only, or held by another
// opener) is refused before any file is replaced.
bool Sustituible(const std::string& destino) {
  if (!plataforma::ExisteRuta(destino)) return true;
  return (plataforma::GetAttr(destino) & plataforma::vbReadOnly) == 0 &&
         !plataforma::RetenidoPorOtro(destino);
}

using plataforma::Archivo;
using plataforma::ModoArchivo;

}  // namespace

clsGestorCopiaSeguridad::clsGestorCopiaSeguridad() = default;
clsGestorCopiaSeguridad::~clsGestorCopiaSeguridad() = default;

bool clsGestorCopiaSeguridad::booAgregarFichero(std::string& p_strSubRuta,
                                                std::string& p_strArchivo) {
  return plataforma::Atrapar(
      kClase, "booAgregarFichero", false,
      [&] {
        colFicheros_.push_back({p_strSubRuta, p_strArchivo});
        return true;
      },
      [] { plataforma::MostrarDescripcionEnCurso("Agregar fichero"); });
}

bool clsGestorCopiaSeguridad::booSalvar(std::string& p_strFichero, bool& p_booCancelado) {
  interno::Temporales temporales;
  return plataforma::Atrapar(
      kClase, "booSalvar", false,
      [&] {
        p_booCancelado = false;
        ComprobarClave();
        const RespuestaDialogoCopia respuesta =
            Dialogos().Guardar(strIdioma_, strRuta_, strArchivoPorDefecto());
        if (!respuesta.booAceptar) {
          p_booCancelado = true;
        } else {
          p_strFichero = respuesta.strArchivoEscogido;
          const bool basco = plataforma::UCase(plataforma::Trim(strIdioma_)) == "E";
          if (KMV_FIC::booExisteFichero(p_strFichero) &&
              MsgBox(basco ? textos::kSobreescribirEus : textos::kSobreescribirCas,
                     plataforma::vbYesNo + plataforma::vbQuestion,
                     textos::kTituloQrt) == plataforma::vbNo) {
            p_booCancelado = true;
          }
        }
        if (p_booCancelado) return true;
        const plataforma::formas::RelojDeArena espera;
        colCabeceras_.clear();
        ComprobarListaFicheros(p_strFichero);
        return EscribirCopia(p_strFichero, temporales);
      },
      [] { plataforma::MostrarDescripcionEnCurso("Salvar fichero"); });
}

bool clsGestorCopiaSeguridad::booRestaurar(bool& p_booCancelado) {
  interno::Temporales temporales;
  return plataforma::Atrapar(
      kClase, "booRestaurar", false,
      [&] {
        p_booCancelado = false;
        // An empty base folder would put every file at the root of the drive.
        if (plataforma::Trim(strRuta_).empty()) Rechazar(textos::kSinCarpeta);
        const RespuestaDialogoCopia respuesta = Dialogos().Elegir(
            strIdioma_, strRuta_, {{"*.QRT", "Copia de seguridad", "Segurtasun  kopia"}});
        if (!respuesta.booAceptar) {
          p_booCancelado = true;
          return true;
        }
        const plataforma::formas::RelojDeArena espera;
        const std::string archivo = respuesta.strArchivoEscogido;
        if (plataforma::Trim(archivo).empty()) return false;
        colCabeceras_.clear();
        int64_t tamanoCabecera = 0;
        interno::SumaLeida suma;
        if (!interno::RecuperarCabeceras(archivo, strClave_, colCabeceras_, tamanoCabecera, &suma))
          return false;
        return RecomponerFicheros(archivo, tamanoCabecera, suma, Modo::Restaurar, temporales);
      },
      [] { plataforma::MostrarDescripcionEnCurso("Restaurar"); });
}

void clsGestorCopiaSeguridad::EstablecerDialogos(std::shared_ptr<iDialogosCopia> p_dialogos) {
  dialogos_ = std::move(p_dialogos);
}

iDialogosCopia& clsGestorCopiaSeguridad::Dialogos() {
  if (!dialogos_) dialogos_ = interno::CrearDialogosPropios();
  if (!dialogos_) plataforma::Raise(429);
  return *dialogos_;
}

// The names keep the letters the host gave them: the file layer finds a name
// written in other letter case only when the exact one does not exist.
std::string clsGestorCopiaSeguridad::ComponerRuta(const std::string& p_strPrimera,
                                                  const std::string& p_strSegunda) {
  std::string ruta;
  plataforma::Ejecutar(
      kClase, "ComponerRuta",
      [&] {
        std::string primera = plataforma::Trim(p_strPrimera);
        std::string segunda = plataforma::Trim(p_strSegunda);
        if (plataforma::Right(primera, 1) != "\\") primera += "\\";
        if (plataforma::Left(segunda, 1) == "\\") segunda = plataforma::Mid(segunda, 2);
        ruta = primera + segunda;
      },
      [] { plataforma::MostrarDescripcionEnCurso("Componer Ruta"); });
  return ruta;
}

std::string clsGestorCopiaSeguridad::RutaFichero(const std::string& subruta,
                                                 const std::string& nombre) {
  return ComponerRuta(strRuta_, ComponerRuta(subruta, nombre));
}

std::string clsGestorCopiaSeguridad::strArchivoPorDefecto() {
  return "Copia Seguridad " + strModelo_ + " " + std::to_string(intEjercicio_);
}

bool clsGestorCopiaSeguridad::booExisteRuta(const std::string& ruta) {
  return !plataforma::Trim(ruta).empty() && plataforma::ExisteRuta(plataforma::Trim(ruta));
}

// A line break in the key would break line 1 of the backup.
void clsGestorCopiaSeguridad::ComprobarClave() {
  if (strClave_.find_first_of("\r\n") != std::string::npos) Rechazar(textos::kClaveConSalto);
}

// Refuses a path that leaves the base folder, also through a link.
void clsGestorCopiaSeguridad::ComprobarDestino(const std::string& ruta) {
  if (!Dentro(Resuelta(ruta), Resuelta(ComponerRuta(strRuta_, ""))))
    Rechazar(textos::kRutaFuera + ruta);
}

// Everything that the format could not hold stops the save before anything
// is written. Reading through a linked sub-folder is harmless: only what a
// restore writes must stay under the base folder.
void clsGestorCopiaSeguridad::ComprobarListaFicheros(const std::string& copia) {
  interno::ComprobarRepresentable(strClave_, "La clave");
  if (colFicheros_.size() > static_cast<size_t>(interno::kMaximoEntradas)) {
    Rechazar(textos::kDemasiadasEntradas);
  }
  for (const Fichero& f : colFicheros_) {
    interno::ComprobarCampo(f.SUBRUTINA, interno::kAnchoSubruta,
                            "La carpeta " + plataforma::Trim(f.SUBRUTINA));
    interno::ComprobarCampo(f.NOMBRE, interno::kAnchoNombre,
                            "El nombre " + plataforma::Trim(f.NOMBRE));
    interno::ComprobarRutaEntrada(plataforma::Trim(f.SUBRUTINA), plataforma::Trim(f.NOMBRE));
    const std::string ruta = RutaFichero(f.SUBRUTINA, f.NOMBRE);
    if (plataforma::MismoFichero(ruta, copia)) Rechazar(textos::kCopiaEsFichero + copia);
  }
}

// Writes the backup beside the chosen file under a temporary name, the
// bodies first and then the header before them, and puts it in place only
// once it has been verified, so that a failed save leaves an existing
// backup as it was.
bool clsGestorCopiaSeguridad::EscribirCopia(std::string& p_strFichero,
                                            interno::Temporales& temporales) {
  const auto fallo = [&] {
    plataforma::MostrarDescripcionEnCurso("Crear fichero");
    p_strFichero = "";
  };
  std::string nueva;
  const bool escrita = plataforma::Atrapar(
      kClase, "EscribirCopia", false,
      [&] {
        nueva = temporales.CrearJunto(p_strFichero);
        auto salida = Archivo::Abrir(nueva, ModoArchivo::Binary);
        salida->Posicionar(interno::TamanoCabecera(static_cast<int64_t>(colFicheros_.size())));
        uint32_t suma = 0;
        if (!ComprimirFicheros(*salida, suma)) return false;
        const interno::DatosCabecera cabecera{strClave_, plataforma::Now(),
                                              static_cast<int32_t>(colFicheros_.size()), suma};
        if (!interno::CrearFichero(*salida, cabecera, colCabeceras_)) {
          p_strFichero = "";
          return false;
        }
        salida->Cerrar();
        return true;
      },
      fallo);
  if (!escrita || !ComprobarCopiaSeguridad(nueva, temporales)) return false;
  return plataforma::Atrapar(
      kClase, "EscribirCopia", false,
      [&] {
        // A new backup stays readable by its owner alone: it holds the key.
        if (plataforma::ExisteRuta(p_strFichero)) interno::PermisosDeDestino(nueva, p_strFichero);
        plataforma::Reemplazar(nueva, p_strFichero);
        temporales.Soltar(nueva);
        return true;
      },
      fallo);
}

// Compresses every listed file onto the backup, entering each in the header
// list; `suma` receives the backup's checksum. A failure to write the
// backup is raised.
bool clsGestorCopiaSeguridad::ComprimirFicheros(Archivo& salida, uint32_t& suma) {
  uint32_t crc = 0;
  int64_t longitud = 0;
  for (const Fichero& f : colFicheros_) {
    const std::optional<interno::CuerpoEscrito> cuerpo =
        interno::ComprimirCuerpo(RutaFichero(f.SUBRUTINA, f.NOMBRE), salida);
    if (!cuerpo) {
      MsgBox(strIdioma_ == "C" ? textos::kNoComprimidoCas : textos::kNoComprimidoEus, vbInformation,
             textos::kTituloQrt);
      return false;
    }
    if (!RellenarCabeceras(f.SUBRUTINA, f.NOMBRE, cuerpo->tamComp, cuerpo->tamOrig)) return false;
    crc = interno::Crc32Unido(crc, cuerpo->crc, cuerpo->tamOrig);
    longitud += cuerpo->tamOrig;
  }
  suma = interno::SumaDeCopia(colCabeceras_, crc, longitud);
  return true;
}

bool clsGestorCopiaSeguridad::RellenarCabeceras(const std::string& subruta,
                                                const std::string& nombre, int64_t tamComp,
                                                int64_t tamOrig) {
  return plataforma::Atrapar(
      kClase, "RellenarCabeceras", false,
      [&] {
        // A size of ten digits would be cut, and every body after it lost.
        if (tamComp > interno::kMaximoTamano || tamOrig > interno::kMaximoTamano) {
          Rechazar(textos::kDemasiadoGrande + plataforma::Trim(nombre));
        }
        colCabeceras_.push_back(
            {subruta, nombre, std::to_string(tamComp), std::to_string(tamOrig)});
        return true;
      },
      [] { plataforma::MostrarDescripcionEnCurso("Rellenar cabeceras"); });
}

bool clsGestorCopiaSeguridad::ComprobarCopiaSeguridad(const std::string& copia,
                                                      interno::Temporales& temporales) {
  return plataforma::Atrapar(
      kClase, "ComprobarCopiaSeguridad", false,
      [&] {
        colCabeceras_.clear();
        int64_t tamanoCabecera = 0;
        interno::SumaLeida suma;
        return interno::RecuperarCabeceras(copia, strClave_, colCabeceras_, tamanoCabecera,
                                           &suma) &&
               RecomponerFicheros(copia, tamanoCabecera, suma, Modo::Comparar, temporales);
      },
      [] { plataforma::MostrarDescripcionEnCurso("Comprobar Copia Seguridad"); });
}

// Goes through the bodies in entry order. A restore expands every entry
// beside its target and checks the backup's checksum before the first
// target is replaced, so that a damaged backup changes nothing.
bool clsGestorCopiaSeguridad::RecomponerFicheros(const std::string& copia, int64_t tamanoCabecera,
                                                 const interno::SumaLeida& suma, Modo modo,
                                                 interno::Temporales& temporales) {
  return plataforma::Atrapar(
      kClase, "RecomponerFicheros", false,
      [&] {
        if (modo == Modo::Restaurar) {
          for (const interno::Cabecera& c : colCabeceras_)
            ComprobarDestino(RutaFichero(c.SUBRUTINA, c.NOMBRE));
        }
        auto entrada = Archivo::Abrir(copia, ModoArchivo::Input);
        std::vector<Preparado> preparados;
        int64_t inicio = tamanoCabecera;
        uint32_t crc = suma.entradas;
        for (const interno::Cabecera& c : colCabeceras_) {
          const std::string destino = RutaFichero(c.SUBRUTINA, c.NOMBRE);
          const bool correcto =
              modo == Modo::Comparar
                  ? CompararBD(*entrada, inicio, c, destino, crc)
                  : DescomprimirFichero(destino, *entrada, inicio, c, crc, temporales, preparados);
          if (!correcto) return false;
          inicio += interno::TamanoDeColumna(c.TAMCOMP);
        }
        entrada->Cerrar();
        if (suma.esperada && *suma.esperada != crc) Rechazar(textos::kCopiaDanada);
        return modo == Modo::Comparar || SustituirFicheros(preparados, temporales);
      },
      [] { plataforma::MostrarDescripcionEnCurso("Recomponer ficheros"); });
}

// Expands one entry and compares it with its file on disk as it goes: equal
// only when the file has the recorded size and the same bytes.
bool clsGestorCopiaSeguridad::CompararBD(Archivo& copia, int64_t inicio,
                                         const interno::Cabecera& entrada,
                                         const std::string& destino, uint32_t& crc) {
  return plataforma::Atrapar(
      kClase, "CompararBD", false,
      [&] {
        auto fichero = Archivo::Abrir(destino, ModoArchivo::Input);
        const int64_t tamOrig = interno::TamanoDeColumna(entrada.TAMORIG);
        if (fichero->Longitud() != tamOrig) return false;
        bool iguales = true;
        const bool expandido = interno::ExpandirCuerpo(
            copia, inicio, interno::TamanoDeColumna(entrada.TAMCOMP), tamOrig,
            [&](std::string_view pieza) {
              iguales = iguales && fichero->Leer(pieza.size()) == pieza;
            },
            crc);
        return expandido && iguales;
      },
      [] { plataforma::MostrarDescripcionEnCurso("CompararBD"); });
}

// Expands one entry beside its target; the target itself is replaced only
// by SustituirFicheros, once every entry is ready.
bool clsGestorCopiaSeguridad::DescomprimirFichero(const std::string& destino, Archivo& copia,
                                                  int64_t inicio, const interno::Cabecera& entrada,
                                                  uint32_t& crc, interno::Temporales& temporales,
                                                  std::vector<Preparado>& preparados) {
  return plataforma::Atrapar(
      kClase, "DescomprimirFichero", false,
      [&] {
        if (!Sustituible(destino)) {
          MensajeNoDescomprimido();
          return false;
        }
        const std::string temporal = temporales.CrearJunto(destino);
        auto salida = Archivo::Abrir(temporal, ModoArchivo::Output);
        const bool expandido = interno::ExpandirCuerpo(
            copia, inicio, interno::TamanoDeColumna(entrada.TAMCOMP),
            interno::TamanoDeColumna(entrada.TAMORIG),
            [&](std::string_view pieza) { salida->Escribir(pieza); }, crc);
        salida->Cerrar();
        if (!expandido) {
          MensajeNoDescomprimido();
          return false;
        }
        preparados.push_back({destino, plataforma::RutaLocal(destino), temporal, "", false});
        return true;
      },
      [] { plataforma::MostrarDescripcionEnCurso("Descomprimir fichero"); });
}

void clsGestorCopiaSeguridad::MensajeNoDescomprimido() {
  MsgBox(strIdioma_ == "C" ? textos::kNoDescomprimidoCas : textos::kNoDescomprimidoEus,
         vbInformation, textos::kTituloQrt);
}

// Puts every restored file in place: an existing target is first renamed
// away as its safety copy, then the restored file is renamed over its name.
// Any failure puts back what was replaced, so that the files are either all
// restored or all as they were. The old files are never written to, so they
// stay whole in "_bak" whatever happens to the new ones.
bool clsGestorCopiaSeguridad::SustituirFicheros(std::vector<Preparado>& preparados,
                                                interno::Temporales& temporales) {
  return plataforma::Atrapar(
      kClase, "SustituirFicheros", false,
      [&] {
        for (Preparado& p : preparados) {
          interno::PermisosDeDestino(p.temporal, p.local);
          if (booExisteRuta(p.local)) p.respaldo = CopiaDeRespaldo(p.destino, p.local);
          plataforma::Reemplazar(p.temporal, p.local, true);
          temporales.Soltar(p.temporal);
          p.colocado = true;
        }
        return true;
      },
      [&] {
        plataforma::MostrarDescripcionEnCurso("Descomprimir fichero");
        Deshacer(preparados);
      });
}

// The old file itself becomes the safety copy, renamed away into "_bak"
// under the first free number: never a second name of a file that stays in
// use. Returns the copy's path on this machine. The numbers are tried by
// their exact names, so that a folder of many copies is not searched again
// for each one; anything at a name, a link too, makes it taken.
std::string clsGestorCopiaSeguridad::CopiaDeRespaldo(const std::string& destino,
                                                     const std::string& local) {
  const std::string carpeta = KMV_FIC::strExtraerRuta(destino) + "_bak";
  KMV_FIC::CrearCarpeta(carpeta);
  ComprobarDestino(carpeta);
  const std::string carpetaLocal = plataforma::RutaLocal(carpeta);
  const std::string nombre = plataforma::UCase(KMV_FIC::strNombreSinExtension(destino));
  for (int32_t n = 1; n <= interno::kMaximoEntradas; ++n) {
    const std::string candidata = carpetaLocal + "/" + nombre + std::to_string(n) + ".BAK";
    if (plataforma::TipoDeRuta(candidata, true) != plataforma::TipoRuta::Ninguna) continue;
    plataforma::Name(local, candidata, true);
    return candidata;
  }
  plataforma::Raise(plataforma::vbErrDesbordamiento);
}

// Puts the old files back in the place of those already restored (or
// removes the restored ones that had no old file). A safety copy whose
// return fails stays in "_bak", the only copy of that old file.
void clsGestorCopiaSeguridad::Deshacer(std::vector<Preparado>& preparados) {
  // A file whose return fails is left as it is: the old file is still in
  // "_bak".
  for (Preparado& p : preparados) {
    plataforma::Ignorar([&] {
      if (!p.respaldo.empty()) {
        plataforma::Reemplazar(p.respaldo, p.local, true);
      } else if (p.colocado) {
        plataforma::Kill(p.local);
      }
    });
  }
}

}  // namespace QZCopias
