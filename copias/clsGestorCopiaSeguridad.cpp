#include "copias/clsGestorCopiaSeguridad.h"

#include <filesystem>
#include <memory>

#include "copias/clsCompresorPkware.h"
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

namespace QZCopias {

namespace {

namespace fs = std::filesystem;
namespace textos = interno::textos;
using plataforma::MsgBox;
using plataforma::vbInformation;

void MostrarFallo(const char* titulo) {
  plataforma::MostrarDescripcionEnCurso(titulo);
}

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

// A dangling link counts as taken, so that no copy is written through it.
bool Ocupada(const std::string& ruta) { return plataforma::ExisteRuta(ruta) || plataforma::EsEnlace(ruta); }

// A target that expanding onto would refuse (read-only, or held by another
// opener) is refused before any file is replaced.
bool Sustituible(const std::string& destino) {
  if (!plataforma::ExisteRuta(destino)) return true;
  return (plataforma::GetAttr(destino) & plataforma::vbReadOnly) == 0 &&
         !plataforma::RetenidoPorOtro(destino);
}

// The safety copy is a second name of the file, made without copying its
// bytes: the target is renamed over right after, so that name alone keeps
// the old file. A file system without links gets a plain copy.
void CopiarRespaldo(const std::string& destino, const std::string& copia) {
  if (!plataforma::EnlazarFichero(destino, copia)) plataforma::FileCopy(destino, copia);
}

}  // namespace

clsGestorCopiaSeguridad::clsGestorCopiaSeguridad() = default;
clsGestorCopiaSeguridad::~clsGestorCopiaSeguridad() = default;

bool clsGestorCopiaSeguridad::booAgregarFichero(std::string& p_strSubRuta,
                                                std::string& p_strArchivo) {
  try {
    colFicheros_.push_back({p_strSubRuta, p_strArchivo});
    return true;
  } catch (...) {
    MostrarFallo("Agregar fichero");
    return false;
  }
}

bool clsGestorCopiaSeguridad::booSalvar(std::string& p_strFichero, bool& p_booCancelado) {
  interno::Temporales temporales;
  try {
    const std::string datos = temporales.Crear();
    p_booCancelado = false;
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
    colCabeceras_.clear();
    ComprobarListaFicheros(p_strFichero);
    IniciarProgreso(2 * colFicheros_.size());
    return ComprimirFicheros(datos, temporales) && EscribirCopia(datos, p_strFichero, temporales);
  } catch (...) {
    MostrarFallo("Salvar fichero");
    return false;
  }
}

bool clsGestorCopiaSeguridad::booRestaurar(bool& p_booCancelado) {
  interno::Temporales temporales;
  try {
    p_booCancelado = false;
    // An empty base folder would put every file at the root of the drive.
    if (plataforma::Trim(strRuta_).empty()) Rechazar(textos::kSinCarpeta);
    const RespuestaDialogoCopia respuesta = Dialogos().Elegir(
        strIdioma_, strRuta_, {{"*.QRT", "Copia de seguridad", "Segurtasun  kopia"}});
    if (!respuesta.booAceptar) {
      p_booCancelado = true;
      return true;
    }
    const std::string archivo = respuesta.strArchivoEscogido;
    if (plataforma::Trim(archivo).empty()) return false;
    colCabeceras_.clear();
    int64_t tamanoCabecera = 0;
    if (!interno::RecuperarCabeceras(archivo, strClave_, colCabeceras_, tamanoCabecera))
      return false;
    IniciarProgreso(2 * colCabeceras_.size());
    return RecomponerFicheros(archivo, tamanoCabecera, Modo::Restaurar, temporales);
  } catch (...) {
    MostrarFallo("Restaurar");
    return false;
  }
}

void clsGestorCopiaSeguridad::EstablecerDialogos(std::shared_ptr<iDialogosCopia> p_dialogos) {
  dialogos_ = std::move(p_dialogos);
}

iDialogosCopia& clsGestorCopiaSeguridad::Dialogos() {
  if (!dialogos_) dialogos_ = interno::CrearDialogosPropios();
  if (!dialogos_) plataforma::Raise(429);
  return *dialogos_;
}

std::string clsGestorCopiaSeguridad::ComponerRuta(const std::string& p_strPrimera,
                                                  const std::string& p_strSegunda) {
  std::string ruta;
  try {
    std::string primera = plataforma::UCase(plataforma::Trim(p_strPrimera));
    std::string segunda = plataforma::UCase(plataforma::Trim(p_strSegunda));
    if (plataforma::Right(primera, 1) != "\\") primera += "\\";
    if (plataforma::Left(segunda, 1) == "\\") segunda = plataforma::Mid(segunda, 2);
    ruta = primera + segunda;
  } catch (...) {
    MostrarFallo("Componer Ruta");
  }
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

// Refuses a path that leaves the base folder, also through a link.
void clsGestorCopiaSeguridad::ComprobarDestino(const std::string& ruta) {
  if (!Dentro(Resuelta(ruta), Resuelta(ComponerRuta(strRuta_, ""))))
    Rechazar(textos::kRutaFuera + ruta);
}

// Everything that the format could not hold, or that a restore would refuse,
// stops the save before anything is written.
void clsGestorCopiaSeguridad::ComprobarListaFicheros(const std::string& copia) {
  interno::ComprobarCampo(strClave_, interno::kAnchoClave, "La clave");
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
    ComprobarDestino(ruta);
    if (plataforma::MismoFichero(ruta, copia)) Rechazar(textos::kCopiaEsFichero + copia);
  }
}

bool clsGestorCopiaSeguridad::ComprimirFicheros(const std::string& datos,
                                                interno::Temporales& temporales) {
  for (const Fichero& f : colFicheros_) {
    const std::string ruta = RutaFichero(f.SUBRUTINA, f.NOMBRE);
    const std::string comprimido = temporales.Crear();
    clsCompresorPkware compresor;
    if (!compresor.bPKWCompress(ruta, comprimido)) {
      MsgBox(strIdioma_ == "C" ? textos::kNoComprimidoCas : textos::kNoComprimidoEus, vbInformation,
             textos::kTituloQrt);
      return false;
    }
    if (!RellenarCabeceras(f.SUBRUTINA, f.NOMBRE, plataforma::FileLen(comprimido),
                           plataforma::FileLen(ruta)) ||
        !interno::AgregarFicheroBinario(datos, comprimido)) {
      return false;
    }
    temporales.Borrar(comprimido);
    Avanzar();
  }
  return true;
}

bool clsGestorCopiaSeguridad::RellenarCabeceras(const std::string& subruta,
                                                const std::string& nombre, int64_t tamComp,
                                                int64_t tamOrig) {
  try {
    // A size of ten digits would be cut, and every body after it lost.
    if (tamComp > interno::kMaximoTamano || tamOrig > interno::kMaximoTamano) {
      Rechazar(textos::kDemasiadoGrande + plataforma::Trim(nombre));
    }
    colCabeceras_.push_back({subruta, nombre, std::to_string(tamComp), std::to_string(tamOrig)});
    return true;
  } catch (...) {
    MostrarFallo("Rellenar cabeceras");
    return false;
  }
}

// Writes the backup beside the chosen file under a temporary name and puts
// it in place only once it has been verified, so that a failed save leaves
// an existing backup as it was.
bool clsGestorCopiaSeguridad::EscribirCopia(const std::string& datos, std::string& p_strFichero,
                                            interno::Temporales& temporales) {
  std::string nueva;
  try {
    nueva = temporales.CrearJunto(p_strFichero);
  } catch (...) {
    MostrarFallo("Crear fichero");
  }
  const interno::DatosCabecera cabecera{strClave_, plataforma::Now(),
                                        static_cast<int32_t>(colFicheros_.size())};
  if (nueva.empty() || !interno::CrearFichero(datos, nueva, cabecera, colCabeceras_)) {
    p_strFichero = "";
    return false;
  }
  if (!ComprobarCopiaSeguridad(nueva, temporales)) return false;
  try {
    interno::PermisosDeDestino(nueva, p_strFichero);
    plataforma::Reemplazar(nueva, p_strFichero);
    temporales.Soltar(nueva);
    return true;
  } catch (...) {
    MostrarFallo("Crear fichero");
    p_strFichero = "";
    return false;
  }
}

bool clsGestorCopiaSeguridad::ComprobarCopiaSeguridad(const std::string& copia,
                                                      interno::Temporales& temporales) {
  try {
    colCabeceras_.clear();
    int64_t tamanoCabecera = 0;
    return interno::RecuperarCabeceras(copia, strClave_, colCabeceras_, tamanoCabecera) &&
           RecomponerFicheros(copia, tamanoCabecera, Modo::Comparar, temporales);
  } catch (...) {
    MostrarFallo("Comprobar Copia Seguridad");
    return false;
  }
}

bool clsGestorCopiaSeguridad::RecomponerFicheros(const std::string& copia, int64_t tamanoCabecera,
                                                 Modo modo, interno::Temporales& temporales) {
  try {
    // Every target is checked before the first one is written beside.
    for (const interno::Cabecera& c : colCabeceras_)
      ComprobarDestino(RutaFichero(c.SUBRUTINA, c.NOMBRE));
    auto entrada = plataforma::Archivo::Abrir(copia, plataforma::ModoArchivo::Input);
    entrada->Posicionar(tamanoCabecera);
    std::vector<Preparado> preparados;
    for (const interno::Cabecera& c : colCabeceras_) {
      const std::string destino = RutaFichero(c.SUBRUTINA, c.NOMBRE);
      const std::string cortado = temporales.Crear();
      interno::CortarCuerpo(*entrada, interno::TamanoDeColumna(c.TAMCOMP), cortado);
      const bool correcto =
          modo == Modo::Comparar
              ? CompararBD(cortado, destino, temporales)
              : DescomprimirFichero(destino, cortado, interno::TamanoDeColumna(c.TAMORIG),
                                    temporales, preparados);
      temporales.Borrar(cortado);
      if (!correcto) return false;
      Avanzar();
    }
    entrada->Cerrar();
    return modo == Modo::Comparar || SustituirFicheros(preparados, temporales);
  } catch (...) {
    MostrarFallo("Recomponer ficheros");
    return false;
  }
}

bool clsGestorCopiaSeguridad::CompararBD(const std::string& cortado, const std::string& destino,
                                         interno::Temporales& temporales) {
  try {
    const std::string expandido = temporales.Crear();
    clsCompresorPkware compresor;
    const bool iguales = compresor.bPKWExtract(cortado, expandido) &&
                         KMV_FIC::booCompararFicheros(expandido, destino);
    temporales.Borrar(expandido);
    return iguales;
  } catch (...) {
    MostrarFallo("CompararBD");
    return false;
  }
}

// Expands one entry beside its target and checks its length; the target
// itself is replaced only by SustituirFicheros, once every entry is ready.
bool clsGestorCopiaSeguridad::DescomprimirFichero(const std::string& destino,
                                                  const std::string& cortado, int64_t tamOrig,
                                                  interno::Temporales& temporales,
                                                  std::vector<Preparado>& preparados) {
  try {
    const std::string temporal = temporales.CrearJunto(destino);
    clsCompresorPkware compresor;
    if (!Sustituible(destino) || !compresor.bPKWExtract(cortado, temporal) ||
        plataforma::FileLen(temporal) != tamOrig) {
      MsgBox(strIdioma_ == "C" ? textos::kNoDescomprimidoCas : textos::kNoDescomprimidoEus,
             vbInformation, textos::kTituloQrt);
      return false;
    }
    preparados.push_back({destino, temporal, ""});
    return true;
  } catch (...) {
    MostrarFallo("Descomprimir fichero");
    return false;
  }
}

// Takes the safety copy of every existing target, then renames each
// restored file over its target. Any failure puts back what was replaced,
// so that the files are either all restored or all as they were.
bool clsGestorCopiaSeguridad::SustituirFicheros(std::vector<Preparado>& preparados,
                                                interno::Temporales& temporales) {
  size_t hechos = 0;
  try {
    for (Preparado& p : preparados) {
      if (booExisteRuta(p.destino)) p.respaldo = CopiaDeRespaldo(p.destino);
    }
    for (Preparado& p : preparados) {
      interno::PermisosDeDestino(p.temporal, p.destino);
      plataforma::Reemplazar(p.temporal, p.destino);
      temporales.Soltar(p.temporal);
      ++hechos;
      Avanzar();
    }
    return true;
  } catch (...) {
    MostrarFallo("Descomprimir fichero");
    Deshacer(preparados, hechos);
    return false;
  }
}

std::string clsGestorCopiaSeguridad::CopiaDeRespaldo(const std::string& destino) {
  const std::string carpeta = KMV_FIC::strExtraerRuta(destino) + "_bak";
  KMV_FIC::CrearCarpeta(carpeta);
  const std::string nombre = KMV_FIC::strNombreSinExtension(destino);
  for (int32_t n = 1; n <= interno::kMaximoEntradas; ++n) {
    const std::string candidata = carpeta + "\\" + nombre + std::to_string(n) + ".BAK";
    if (Ocupada(candidata)) continue;
    ComprobarDestino(candidata);
    CopiarRespaldo(destino, candidata);
    return candidata;
  }
  plataforma::Raise(plataforma::vbErrDesbordamiento);
}

// Puts back the first `hechos` targets from their safety copies (or removes
// the ones that did not exist). The safety copies are kept when any of it
// fails, since they are then the only copy of the old files.
void clsGestorCopiaSeguridad::Deshacer(const std::vector<Preparado>& preparados, size_t hechos) {
  bool completo = true;
  for (size_t i = 0; i < hechos; ++i) {
    const Preparado& p = preparados[i];
    try {
      if (p.respaldo.empty()) {
        plataforma::Kill(p.destino);
      } else {
        plataforma::FileCopy(p.respaldo, p.destino);
      }
    } catch (...) {
      completo = false;
    }
  }
  if (!completo) return;
  for (const Preparado& p : preparados) {
    if (!p.respaldo.empty()) KMV_FIC::booBorrarFichero(p.respaldo);
  }
}

void clsGestorCopiaSeguridad::IniciarProgreso(size_t pasos) {
  pasosTotales_ = pasos;
  pasosHechos_ = 0;
  ultimoProgreso_ = -1;
  NotificarProgreso();
}

void clsGestorCopiaSeguridad::Avanzar() {
  if (pasosHechos_ < pasosTotales_) ++pasosHechos_;
  NotificarProgreso();
}

void clsGestorCopiaSeguridad::NotificarProgreso() {
  const int16_t progreso =
      pasosTotales_ == 0 ? int16_t{100} : static_cast<int16_t>(100 * pasosHechos_ / pasosTotales_);
  if (progreso == ultimoProgreso_ || observadores_.empty()) return;
  ultimoProgreso_ = progreso;
  plataforma::Variant datos(progreso);
  setChanged();
  notifyObservers(datos);
}

void clsGestorCopiaSeguridad::addObserver(std::shared_ptr<QZBase::iObserver> p_obs,
                                          const std::string& p_strClave) {
  if (p_obs) observadores_.emplace_back(p_strClave, std::move(p_obs));
}

void clsGestorCopiaSeguridad::deleteObserver(std::shared_ptr<QZBase::iObserver> p_obj,
                                             const std::string& p_strClave) {
  std::erase_if(observadores_, [&](const auto& o) {
    return p_strClave.empty() ? o.second == p_obj : plataforma::IgualesSinCaso(o.first, p_strClave);
  });
}

void clsGestorCopiaSeguridad::deleteObservers() { observadores_.clear(); }

int16_t clsGestorCopiaSeguridad::countObserver() {
  return static_cast<int16_t>(observadores_.size());
}

void clsGestorCopiaSeguridad::setChanged() { cambiado_ = true; }

void clsGestorCopiaSeguridad::clearChanged() { cambiado_ = false; }

bool clsGestorCopiaSeguridad::hasChanged() { return cambiado_; }

void clsGestorCopiaSeguridad::notifyObservers(plataforma::Variant& p_varDatos) {
  if (!cambiado_) return;
  clearChanged();
  // A copy, so that an observer may remove itself while being told.
  const auto observadores = observadores_;
  for (const auto& o : observadores) o.second->obsUpdate(p_varDatos);
}

}  // namespace QZCopias
