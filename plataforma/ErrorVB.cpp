/*
 * Creates the runtime's numbered errors and translates other C++ exceptions into them. Raise
 * throws an ErrorVB, taking the standard text from a sorted table when the caller gives none.
 * ErrorEnCurso works in the other direction: called while an exception is being handled, it
 * returns an ErrorVB for it and lets nothing escape, even when memory has run out.
 */
#include "plataforma/ErrorVB.h"

#include <algorithm>
#include <iterator>
#include <new>
#include <stdexcept>
#include <utility>

namespace plataforma {

namespace {

// The text points to a string literal, so entries own nothing and the table needs no construction
// at run time.
struct TextoError {
  int32_t numero;
  const char* texto;
};

// The runtime's standard texts, sorted by number for the binary search.
constexpr TextoError kTextos[] = {
    {3, "Return sin GoSub"},
    {5, "Llamada a procedimiento o argumento no válidos"},
    {6, "Desbordamiento"},
    {7, "Memoria insuficiente"},
    {9, "El subíndice está fuera del intervalo"},
    {10, "Esta matriz está fija o bloqueada temporalmente"},
    {11, "División por cero"},
    {13, "No coinciden los tipos"},
    {14, "Espacio de cadena insuficiente"},
    {16, "Expresión demasiado compleja"},
    {17, "No se puede realizar la operación requerida"},
    {18, "Se ha producido una interrupción por parte del usuario"},
    {20, "Reanudar sin error"},
    {28, "Espacio de pila insuficiente"},
    {35, "No se ha definido Sub o Function"},
    {47, "Demasiados clientes de aplicaciones DLL"},
    {48, "Error al cargar la DLL"},
    {49, "Convención de llamadas a DLL incorrecta"},
    {51, "Error interno"},
    {52, "Nombre o número de archivo incorrecto"},
    {53, "No se ha encontrado el archivo"},
    {54, "Modo de archivo incorrecto"},
    {55, "El archivo ya está abierto"},
    {57, "Error de E/S de dispositivo"},
    {58, "El archivo ya existe"},
    {59, "Longitud de registro incorrecta"},
    {61, "Disco lleno"},
    {62, "La entrada sobrepasa el final del archivo"},
    {63, "Número de registro incorrecto"},
    {67, "Demasiados archivos"},
    {68, "Dispositivo no disponible"},
    {70, "Permiso denegado"},
    {71, "El disco no está listo"},
    {74, "No se puede cambiar el nombre con una unidad de disco distinta"},
    {75, "Error de acceso a la ruta o el archivo"},
    {76, "No se ha encontrado la ruta de acceso"},
    {91, "Variable de tipo Object o la variable de bloque With no está establecida"},
    {92, "El bucle For no está inicializado"},
    {93, "La cadena de modelo no es válida"},
    {94, "Uso no válido de Null"},
    {326, "No se encontró el recurso con el identificador especificado"},
    {327, "No se encontró el valor de datos con nombre"},
    {340, "El elemento de la matriz de controles no existe"},
    {343, "El objeto no es una matriz"},
    {360, "El objeto ya está cargado"},
    {362, "No se pueden descargar los controles creados en tiempo de diseño"},
    {380, "El valor de la propiedad no es válido"},
    {387, "No se puede establecer la propiedad"},
    {400, "El formulario ya se muestra; no se puede mostrar como modal"},
    {401, "No se puede mostrar un formulario no modal cuando se muestra un formulario modal"},
    {424, "Se requiere un objeto"},
    {429, "El componente ActiveX no puede crear el objeto"},
    {438, "El objeto no admite esta propiedad o método"},
    {440, "Error de automatización"},
    {445, "El objeto no admite esta acción"},
    {446, "El objeto no acepta argumentos con nombre"},
    {448, "No se ha encontrado el argumento con nombre"},
    {449, "El argumento no es opcional"},
    {450, "Número de argumentos incorrecto o asignación de propiedad no válida"},
    {451,
     "El procedimiento Property Let no está definido y el procedimiento Property Get no "
     "devolvió un objeto"},
    {457, "Esta clave ya está asociada con un elemento de esta colección"},
    {458, "La variable utiliza un tipo de automatización no admitido en Visual Basic"},
    {481, "Imagen no válida"},
    {482, "Error de impresora"},
    {730, "No se encontró el control"},
    {35600, "El índice está fuera de los límites"},
    {35601, "No se encontró el elemento"},
    {35602, "La clave no es única en la colección"},
};

// Given for a number that the table does not list, such as 1000.
constexpr const char* kTextoDesconocido = "Error definido por la aplicación o el objeto";

}  // namespace

// The texts are taken by value and moved, so a caller's temporary is not copied again.
ErrorVB::ErrorVB(int32_t numero, std::string descripcion, std::string origen)
    : numero_(numero), descripcion_(std::move(descripcion)), origen_(std::move(origen)) {}

std::string DescripcionError(int32_t numero) {
  // Finds the first entry whose number is not below the one asked for, which depends on the table
  // staying in ascending order; an entry added out of place could hide itself or others.
  auto it = std::lower_bound(std::begin(kTextos), std::end(kTextos), numero,
                             [](const TextoError& t, int32_t n) { return t.numero < n; });
  // The search also stops on a neighbour: 12 lands on the entry for 13, so the number must be
  // compared. A number above 35602 lands on the end, which must be ruled out before reading the
  // entry.
  if (it != std::end(kTextos) && it->numero == numero) return it->texto;
  return kTextoDesconocido;
}

// An empty description means "use the standard text", so an error cannot be raised through here
// with a deliberately blank one.
void Raise(int32_t numero, const std::string& origen, const std::string& descripcion) {
  throw ErrorVB(numero, descripcion.empty() ? DescripcionError(numero) : descripcion, origen);
}

namespace {

// The error of a standard number; without its text when even that cannot be
// had (no memory left for it). The trapping shapes rest on this translation,
// so it catches for itself.
ErrorVB ErrorEstandar(int32_t numero) noexcept {
  // Building the text may allocate and throw, and an exception leaving a noexcept function would
  // end the program.
  try {
    return ErrorVB(numero, DescripcionError(numero));
  } catch (...) {
    // An empty string needs no allocation, so the number still gets through when memory is
    // exhausted.
    return ErrorVB(numero, std::string());
  }
}

}  // namespace

// Rethrows the failure in hand to read it; the trapping shapes rest on it.
ErrorVB ErrorEnCurso() noexcept {
  // The bare throw needs an exception in flight. Call this only from a catch handler or from code
  // that one calls; with nothing to rethrow, the program terminates.
  try {
    throw;
  } catch (const ErrorVB& e) {
    // Returning the error copies its strings, which can itself fail. The inner handler then keeps
    // the number and gives up the description and the origin.
    try {
      return e;
    } catch (...) {  // no memory left to copy the description
      return ErrorVB(e.Number(), std::string());
    }
  } catch (const std::bad_alloc&) {
    // Exhausted memory becomes error 7, with its text when that can still be built.
    return ErrorEstandar(vbErrSinMemoria);
  } catch (const std::length_error&) {
    // A text or a list that cannot grow is the runtime's "out of memory".
    return ErrorEstandar(vbErrSinMemoria);
  } catch (...) {
    // Any other exception is reported as error 5 with the standard text; its own message is not
    // carried over.
    return ErrorEstandar(vbErrLlamadaNoValida);
  }
}

}  // namespace plataforma
